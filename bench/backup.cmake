# The backup benchmark compares a backup with Info-ZIP's zip on the same files.
add_executable(bench_backup backup/bench_backup.cpp
               support/ArchiveGenerator.h support/ArchiveGenerator.cpp)
target_link_libraries(bench_backup PRIVATE dossiera_core)
target_include_directories(bench_backup PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
