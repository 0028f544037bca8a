target_sources(dossiera_core PRIVATE
  src/app/Formats.h src/app/Formats.cpp)
target_sources(dossiera_gui PRIVATE
  src/app/KeyRules.h src/app/KeyRules.cpp
  src/app/ScreenBase.h src/app/ScreenBase.cpp
  src/app/ScreenShell.h src/app/ScreenShell.cpp
  src/app/Screens.h src/app/Screens.cpp
  src/app/TMisc.h src/app/TMisc.cpp
  src/app/TfrmPassword.h src/app/TfrmPassword.cpp
  src/app/TfrmAvvio.h src/app/TfrmAvvio.cpp
  src/app/TfrmCambiaPassword.h src/app/TfrmCambiaPassword.cpp)
list(APPEND DOSSIERA_ART resources/icons/dossiera.svg)
