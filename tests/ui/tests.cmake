dossiera_add_test(tst_recordnavigator ui/tst_recordnavigator.cpp)
dossiera_add_test(tst_helptopic ui/tst_helptopic.cpp CORE)
dossiera_add_test(tst_frmguida ui/tst_frmguida.cpp)
