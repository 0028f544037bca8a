# Export: the spreadsheet file and the archive grids (core only), the export
# screens driven as a user drives them, and the files read back by LibreOffice.
dossiera_add_test(tst_spreadsheet output/tst_spreadsheet.cpp support/FailingSysCalls.h CORE)
target_compile_definitions(tst_spreadsheet PRIVATE
  DOSSIERA_OUTPUT_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/output/fixtures")
dossiera_add_test(tst_exportscreens output/tst_exportscreens.cpp diary/DeadlineFile.h support/FailingSysCalls.h)
# The calendar's time stamps are checked as literal UTC texts of Rome's time.
set_property(TEST tst_exportscreens APPEND PROPERTY ENVIRONMENT "TZ=Europe/Rome")
dossiera_add_test(tst_libreoffice output/tst_libreoffice.cpp CORE)
# The diary as a calendar, read back by libical where it is installed.
dossiera_add_test(tst_icalendar output/tst_icalendar.cpp diary/DeadlineFile.h CORE)
set_property(TEST tst_icalendar APPEND PROPERTY ENVIRONMENT "TZ=Europe/Rome")
target_compile_definitions(tst_icalendar PRIVATE
  DOSSIERA_OUTPUT_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/output/fixtures")
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(DOSSIERA_LIBICAL QUIET IMPORTED_TARGET libical)
endif()
if(DOSSIERA_LIBICAL_FOUND)
  target_link_libraries(tst_icalendar PRIVATE PkgConfig::DOSSIERA_LIBICAL)
  target_compile_definitions(tst_icalendar PRIVATE DOSSIERA_HAVE_LIBICAL)
endif()
# Printing: the report layout and the printouts' contents (core only).
dossiera_add_test(tst_report output/tst_report.cpp CORE)
# The printouts through the real screens, read back from PDF.
dossiera_add_test(tst_printouts output/tst_printouts.cpp support/FailingSysCalls.h)
