add_executable(bench_export output/bench_export.cpp output/ClientRecords.h)
target_link_libraries(bench_export PRIVATE dossiera_core)
target_include_directories(bench_export PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/output)
