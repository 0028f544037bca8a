# Backups, restore and the check of the archives (core: zip files through
# libzip), and the tools screen that offers them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
target_sources(dossiera_core PRIVATE
  src/backup/ArchiveContents.h src/backup/ArchiveContents.cpp
  src/backup/ArchiveCheck.h src/backup/ArchiveCheck.cpp
  src/backup/Backup.h src/backup/Backup.cpp
  src/backup/BackupCheck.h src/backup/BackupCheck.cpp
  src/backup/BackupManifest.h src/backup/BackupManifest.cpp
  src/backup/BackupSettings.h src/backup/BackupSettings.cpp
  src/backup/HeldArchives.h src/backup/HeldArchives.cpp
  src/backup/Restore.h src/backup/Restore.cpp
  src/backup/ToolsCommands.h src/backup/ToolsCommands.cpp
  src/backup/ZipEntries.h src/backup/ZipEntries.cpp)
target_link_libraries(dossiera_core PRIVATE PkgConfig::LIBZIP)
target_sources(dossiera_core PRIVATE
  src/backup/ToolsHelp.h src/backup/ToolsHelp.cpp)
target_sources(dossiera_gui PRIVATE
  src/backup/TfrmStrumenti.h src/backup/TfrmStrumenti.cpp)
