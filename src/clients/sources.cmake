target_sources(dossiera_core PRIVATE
  src/clients/Provinces.h src/clients/Provinces.cpp
  src/clients/SchedaCliente.h src/clients/SchedaCliente.cpp)
target_sources(dossiera_gui PRIVATE
  src/clients/TfrmClienti.h src/clients/TfrmClienti.cpp)
