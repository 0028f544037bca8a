dossiera_add_test(tst_text storage/tst_text.cpp CORE)
dossiera_add_test(tst_archivefile storage/tst_archivefile.cpp support/FailingSysCalls.h CORE)
dossiera_add_test(tst_recordcursor storage/tst_recordcursor.cpp support/FailingSysCalls.h CORE)
dossiera_add_test(tst_searchengine storage/tst_searchengine.cpp support/FailingSysCalls.h CORE)
