target_sources(dossiera_core PRIVATE
  src/platform/ShellTarget.h src/platform/ShellTarget.cpp)
target_sources(dossiera_gui PRIVATE
  src/platform/Platform.h src/platform/Platform.cpp
  src/platform/QtPlatform.h src/platform/QtPlatform.cpp
  src/platform/TMisc.h src/platform/TMisc.cpp)
