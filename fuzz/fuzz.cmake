# Fuzz targets over the parsers of stored and typed data. Each target is one
# LLVMFuzzerTestOneInput with a seed corpus in fuzz/corpus/<name>.
#  - DOSSIERA_FUZZ=ON (clang only, see scripts/fuzz) builds them as libFuzzer
#    programs: fuzz_<name>.
#  - With the tests on, each is also linked with a small replay main and its
#    corpus is replayed once by ctest (fuzz_corpus_<name>).
option(DOSSIERA_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
set(DOSSIERA_FUZZ_TARGETS record password parsers checks)

foreach(name ${DOSSIERA_FUZZ_TARGETS})
  set(source ${CMAKE_SOURCE_DIR}/fuzz/fuzz_${name}.cpp ${CMAKE_SOURCE_DIR}/fuzz/FuzzInput.h)
  if(DOSSIERA_FUZZ)
    add_executable(fuzz_${name} ${source})
    target_link_libraries(fuzz_${name} PRIVATE dossiera_core)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  endif()
  if(DOSSIERA_TESTS)
    add_executable(replay_${name} ${source} ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    target_link_libraries(replay_${name} PRIVATE dossiera_core)
    set_target_properties(replay_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME fuzz_corpus_${name} COMMAND replay_${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(fuzz_corpus_${name} PROPERTIES TIMEOUT 300
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
endforeach()
