add_executable(bench_diary diary/bench_diary.cpp)
target_link_libraries(bench_diary PRIVATE dossiera_core)
