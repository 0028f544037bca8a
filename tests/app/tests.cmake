dossiera_add_test(tst_crypt app/tst_crypt.cpp CORE)
dossiera_add_test(tst_shelltarget app/tst_shelltarget.cpp CORE)
dossiera_add_test(tst_login app/tst_login.cpp)
dossiera_add_test(tst_startup app/tst_startup.cpp)
# Reads the copy of Qt's Italian texts that the build puts next to the program.
target_compile_definitions(tst_startup PRIVATE DOSSIERA_PROGRAM_FOLDER="${DOSSIERA_RUNTIME_DIR}")
add_dependencies(tst_startup dossiera)
dossiera_add_test(tst_archivekeyboard app/tst_archivekeyboard.cpp)
dossiera_add_test(tst_helptopics app/tst_helptopics.cpp)
dossiera_add_test(tst_frminfo app/tst_frminfo.cpp)
dossiera_add_test(tst_commandline app/tst_commandline.cpp CORE)
dossiera_add_test(tst_archivefolder app/tst_archivefolder.cpp)
# The version the program must show: the one project() declares.
target_compile_definitions(tst_frminfo PRIVATE DOSSIERA_EXPECTED_VERSION="${PROJECT_VERSION}")
target_compile_definitions(tst_commandline PRIVATE DOSSIERA_EXPECTED_VERSION="${PROJECT_VERSION}")
dossiera_add_test(tst_manual app/tst_manual.cpp CORE)
target_compile_definitions(tst_manual PRIVATE
  DOSSIERA_MANUAL_PDF="${DOSSIERA_RUNTIME_DIR}/Guida.pdf"
  DOSSIERA_MANUAL_PICTURES="${CMAKE_SOURCE_DIR}/docs/manuale/immagini")
add_dependencies(tst_manual dossiera_guide)
dossiera_add_test(tst_accessibility app/tst_accessibility.cpp)
