# Export: the spreadsheet writer, the export grid and its reader, the
# calendar writer (core); the export procedure and the dialog every archive's
# export screen is made of (gui). Each archive says what it exports.
target_sources(dossiera_core PRIVATE
  src/output/Spreadsheet.h src/output/Spreadsheet.cpp
  src/output/TextGrid.h src/output/TextGrid.cpp
  src/output/ArchiveGrids.h src/output/ArchiveGrids.cpp
  src/output/ICalendar.h src/output/ICalendar.cpp)
target_sources(dossiera_gui PRIVATE
  src/output/ExportProcedure.h src/output/ExportProcedure.cpp
  src/output/TextGridModel.h src/output/TextGridModel.cpp
  src/output/ArchiveExportDialog.h src/output/ArchiveExportDialog.cpp)
# Report layout and what each printout puts on its pages (core).
target_sources(dossiera_core PRIVATE
  src/output/Report.h src/output/Report.cpp
  src/output/ReportTemplates.h src/output/ReportTemplates.cpp
  src/output/Printouts.h src/output/Printouts.cpp)
# Painting the pages on a printer, the preview or a PDF, and the printouts'
# buttons (gui).
target_sources(dossiera_gui PRIVATE
  src/output/ReportPainter.h src/output/ReportPainter.cpp
  src/output/ReportOutput.h src/output/ReportOutput.cpp
  src/output/RecordPrintouts.h src/output/RecordPrintouts.cpp
  src/output/ListPrintout.h src/output/ListPrintout.cpp)
list(APPEND DOSSIERA_ART resources/output/logo.svg)
# The wording shared by the export screens' help topics (core).
target_sources(dossiera_core PRIVATE
  src/output/ExportHelp.h src/output/ExportHelp.cpp)
