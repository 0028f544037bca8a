# The search benchmark compares the engine with SQLite (libsqlite3-dev).
find_package(SQLite3)
if(SQLite3_FOUND)
  add_executable(bench_search search/bench_search.cpp
                 search/ArchiveGenerator.h search/ArchiveGenerator.cpp)
  target_link_libraries(bench_search PRIVATE dossiera_gui SQLite::SQLite3)
else()
  message(STATUS "bench_search not built: SQLite3 (libsqlite3-dev) not found")
endif()
