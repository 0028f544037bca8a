dossiera_add_test(tst_diaryrules diary/tst_diaryrules.cpp diary/DeadlineFile.h CORE)
dossiera_add_test(tst_frmscadenzario diary/tst_frmscadenzario.cpp diary/DeadlineFile.h)
dossiera_add_test(tst_diarylists diary/tst_diarylists.cpp diary/DeadlineFile.h)
dossiera_add_test(tst_finddeadlines diary/tst_finddeadlines.cpp support/FailingSysCalls.h support/ListScreens.h)
