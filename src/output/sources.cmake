# Export and printing: the spreadsheet format and the archive grids (core);
# the export procedure and the export screens (gui).
target_sources(dossiera_core PRIVATE
  src/output/Spreadsheet.h src/output/Spreadsheet.cpp
  src/output/ExportSheets.h src/output/ExportSheets.cpp
  src/output/TextGrid.h src/output/TextGrid.cpp
  src/output/ArchiveGrids.h src/output/ArchiveGrids.cpp
  src/output/ICalendar.h src/output/ICalendar.cpp)
target_sources(dossiera_gui PRIVATE
  src/output/ExportProcedure.h src/output/ExportProcedure.cpp
  src/output/TextGridModel.h src/output/TextGridModel.cpp
  src/output/ArchiveExportDialog.h src/output/ArchiveExportDialog.cpp
  src/output/TfrmExpClienti.h src/output/TfrmExpClienti.cpp
  src/output/TfrmExpPratiche.h src/output/TfrmExpPratiche.cpp
  src/output/TfrmExpScadenzario.h src/output/TfrmExpScadenzario.cpp)
target_sources(dossiera_core PRIVATE
  src/output/ExportHelp.h src/output/ExportHelp.cpp)
