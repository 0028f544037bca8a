# Export: the spreadsheet file and the archive grids (core only), the export
# screens driven as a user drives them, and the files read back by LibreOffice.
dossiera_add_test(tst_spreadsheet output/tst_spreadsheet.cpp support/FailingSysCalls.h CORE)
target_compile_definitions(tst_spreadsheet PRIVATE
  DOSSIERA_OUTPUT_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/output/fixtures")
dossiera_add_test(tst_exportscreens output/tst_exportscreens.cpp diary/DeadlineFile.h support/FailingSysCalls.h)
# The calendar's time stamps are checked as literal UTC texts of Rome's time.
set_property(TEST tst_exportscreens APPEND PROPERTY ENVIRONMENT "TZ=Europe/Rome")
dossiera_add_test(tst_libreoffice output/tst_libreoffice.cpp CORE)
# The calendar file's lines.
dossiera_add_test(tst_icalendar output/tst_icalendar.cpp support/CalendarLines.h CORE)
set_property(TEST tst_icalendar APPEND PROPERTY ENVIRONMENT "TZ=Europe/Rome")
# Printing: the report layout and the printouts' contents (core only).
dossiera_add_test(tst_report output/tst_report.cpp CORE)
# The printouts through the real screens, read back from PDF.
dossiera_add_test(tst_printouts output/tst_printouts.cpp support/FailingSysCalls.h)
