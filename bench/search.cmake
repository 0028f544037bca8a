# The search benchmark compares the engine with SQLite (libsqlite3-dev).
find_package(SQLite3)
if(SQLite3_FOUND)
  add_executable(bench_search search/bench_search.cpp
                 support/ArchiveGenerator.h support/ArchiveGenerator.cpp)
  target_link_libraries(bench_search PRIVATE dossiera_gui SQLite::SQLite3)
  target_include_directories(bench_search PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
else()
  message(STATUS "bench_search not built: SQLite3 (libsqlite3-dev) not found")
endif()
