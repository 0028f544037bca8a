# The diary: deadline record and year files, diary rules and list rows (core);
# the diary screen and its deadline lists (gui).
target_sources(dossiera_core PRIVATE
  src/diary/SchedaScadenza.h src/diary/SchedaScadenza.cpp
  src/diary/DiaryRules.h src/diary/DiaryRules.cpp
  src/diary/DeadlineList.h src/diary/DeadlineList.cpp
  src/diary/DiaryLists.h src/diary/DiaryLists.cpp
  src/diary/DeadlineOutput.h src/diary/DeadlineOutput.cpp
  src/diary/DiaryCalendar.h src/diary/DiaryCalendar.cpp)
target_sources(dossiera_gui PRIVATE
  src/diary/DeadlineTableModel.h src/diary/DeadlineTableModel.cpp
  src/diary/DeadlineListDialog.h src/diary/DeadlineListDialog.cpp
  src/diary/TfrmScadenzario.h src/diary/TfrmScadenzario.cpp
  src/diary/DiaryStartPanel.h src/diary/DiaryStartPanel.cpp
  src/diary/DeadlineEditor.h src/diary/DeadlineEditor.cpp
  src/diary/TfrmExpImminenti.h src/diary/TfrmExpImminenti.cpp
  src/diary/TfrmExpGiornaliere.h src/diary/TfrmExpGiornaliere.cpp
  src/diary/TfrmExpMensili.h src/diary/TfrmExpMensili.cpp
  src/diary/TfrmExpScadenzario.h src/diary/TfrmExpScadenzario.cpp
  src/diary/TfrmTrovaScadenzario.h src/diary/TfrmTrovaScadenzario.cpp
  src/diary/FlaggedDeadlinesDialog.h src/diary/FlaggedDeadlinesDialog.cpp
  src/diary/TfrmConfermati.h src/diary/TfrmConfermati.cpp
  src/diary/TfrmNonConfermati.h src/diary/TfrmNonConfermati.cpp
  src/diary/TfrmDaConfermare.h src/diary/TfrmDaConfermare.cpp)
list(APPEND DOSSIERA_ART
  resources/diary/presenti.svg
  resources/diary/assenti.svg
  resources/diary/giorno.svg
  resources/diary/mese.svg
  resources/diary/pagati.svg)
target_sources(dossiera_core PRIVATE
  src/diary/DiaryHelp.h src/diary/DiaryHelp.cpp)
