dossiera_add_test(tst_crypt app/tst_crypt.cpp CORE)
dossiera_add_test(tst_shelltarget app/tst_shelltarget.cpp CORE)
dossiera_add_test(tst_login app/tst_login.cpp)
dossiera_add_test(tst_startup app/tst_startup.cpp)
