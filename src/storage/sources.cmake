target_sources(dossiera_core PRIVATE
  src/storage/AppPaths.h src/storage/AppPaths.cpp
  src/storage/ArchiveFile.h src/storage/ArchiveFile.cpp
  src/storage/RecordCursor.h src/storage/RecordCursor.cpp
  src/storage/RecordLayout.h src/storage/RecordLayout.cpp
  src/storage/SysCalls.h src/storage/SysCalls.cpp
  src/storage/Text.h src/storage/Text.cpp)
