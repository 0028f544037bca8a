target_sources(dossiera_core PRIVATE
  src/cases/SchedaPratica.h src/cases/SchedaPratica.cpp
  src/cases/CaseLists.h src/cases/CaseLists.cpp
  src/cases/CaseOutput.h src/cases/CaseOutput.cpp)
target_sources(dossiera_gui PRIVATE
  src/cases/TfrmPratica.h src/cases/TfrmPratica.cpp
  src/cases/TfrmDettagli.h src/cases/TfrmDettagli.cpp
  src/cases/TfrmTrovaPratica.h src/cases/TfrmTrovaPratica.cpp
  src/cases/TfrmUrgenti.h src/cases/TfrmUrgenti.cpp
  src/cases/TfrmExpPratiche.h src/cases/TfrmExpPratiche.cpp)
# The case folder: its path (core) and its dialog (gui).
target_sources(dossiera_core PRIVATE
  src/cases/CaseFolder.h src/cases/CaseFolder.cpp)
target_sources(dossiera_gui PRIVATE
  src/cases/TfrmCartella.h src/cases/TfrmCartella.cpp)
list(APPEND DOSSIERA_ART
  resources/cartella/titolo.svg
  resources/cartella/istruzioni.svg
  resources/cartella/cartella.svg
  resources/cartella/copia.svg)
target_sources(dossiera_core PRIVATE
  src/cases/CaseHelp.h src/cases/CaseHelp.cpp)
