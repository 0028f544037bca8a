# The backup benchmark compares a backup with Info-ZIP's zip on the same files.
add_executable(bench_backup backup/bench_backup.cpp
               search/ArchiveGenerator.h search/ArchiveGenerator.cpp)
target_link_libraries(bench_backup PRIVATE dossiera_core)
