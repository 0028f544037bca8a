target_sources(dossiera_gui PRIVATE
  src/diary/TfrmScadenzario.h src/diary/TfrmScadenzario.cpp
  src/diary/TfrmExpImminenti.h src/diary/TfrmExpImminenti.cpp
  src/diary/TfrmExpGiornaliere.h src/diary/TfrmExpGiornaliere.cpp
  src/diary/TfrmExpMensili.h src/diary/TfrmExpMensili.cpp)
