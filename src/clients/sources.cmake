target_sources(dossiera_gui PRIVATE
  src/clients/TfrmClienti.h src/clients/TfrmClienti.cpp)
