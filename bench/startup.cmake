# Start-up: the program to its login window against a bare Qt dialog of its
# own, both started as processes.
add_executable(bench_bare_dialog startup/bare_dialog.cpp)
target_link_libraries(bench_bare_dialog PRIVATE Qt6::Widgets)
add_executable(bench_startup startup/bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE Qt6::Core)
target_compile_definitions(bench_startup PRIVATE
  DOSSIERA_PROGRAM="$<TARGET_FILE:dossiera>"
  BARE_DIALOG="$<TARGET_FILE:bench_bare_dialog>")
add_dependencies(bench_startup dossiera bench_bare_dialog)
