target_sources(dossiera_core PRIVATE
  src/storage/AppPaths.h src/storage/AppPaths.cpp
  src/storage/Formats.h src/storage/Formats.cpp
  src/storage/FileReplace.h src/storage/FileReplace.cpp
  src/storage/Folders.h src/storage/Folders.cpp
  src/storage/ArchiveFile.h src/storage/ArchiveFile.cpp
  src/storage/RecordCursor.h src/storage/RecordCursor.cpp
  src/storage/RecordLayout.h src/storage/RecordLayout.cpp
  src/storage/LockFile.h src/storage/LockFile.cpp
  src/storage/RewriteJournal.h src/storage/RewriteJournal.cpp
  src/storage/SysCalls.h src/storage/SysCalls.cpp
  src/storage/Text.h src/storage/Text.cpp
  src/storage/RowList.h src/storage/RowList.cpp
  src/storage/MappedRecords.h src/storage/MappedRecords.cpp
  src/storage/RecordSearch.h src/storage/RecordSearch.cpp
  src/storage/ListFinder.h src/storage/ListFinder.cpp)
# The process's locale stands in for the system's (Formats.cpp).
target_link_libraries(dossiera_core PRIVATE Qt6::CorePrivate)
