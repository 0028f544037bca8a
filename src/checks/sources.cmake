target_sources(dossiera_gui PRIVATE
  src/checks/TfrmCarta.h src/checks/TfrmCarta.cpp
  src/checks/TfrmCodFisc.h src/checks/TfrmCodFisc.cpp
  src/checks/TfrmIban.h src/checks/TfrmIban.cpp
  src/checks/TfrmPartitaIva.h src/checks/TfrmPartitaIva.cpp)
