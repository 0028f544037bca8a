target_sources(dossiera_core PRIVATE
  src/cases/SchedaPratica.h src/cases/SchedaPratica.cpp)
target_sources(dossiera_gui PRIVATE
  src/cases/TfrmPratica.h src/cases/TfrmPratica.cpp
  src/cases/TfrmDettagli.h src/cases/TfrmDettagli.cpp)
