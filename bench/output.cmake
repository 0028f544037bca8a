add_executable(bench_export output/bench_export.cpp output/ClientRecords.h)
target_link_libraries(bench_export PRIVATE dossiera_core)
target_include_directories(bench_export PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/output)
# The list printout of 10,000 and 100,000 clients against bare PDF drawing.
add_executable(bench_print output/bench_print.cpp
               support/ArchiveGenerator.h support/ArchiveGenerator.cpp)
target_link_libraries(bench_print PRIVATE dossiera_gui)
target_include_directories(bench_print PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
