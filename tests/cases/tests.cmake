# The case archive: the case record (core only), the case screen and the
# document list driven as a user drives them.
dossiera_add_test(tst_schedapratica cases/tst_schedapratica.cpp CORE)
dossiera_add_test(tst_frmpratica cases/tst_frmpratica.cpp cases/CaseFile.h support/FailingSysCalls.h)
dossiera_add_test(tst_frmdettagli cases/tst_frmdettagli.cpp cases/CaseFile.h)
dossiera_add_test(tst_frmcartella cases/tst_frmcartella.cpp cases/CaseFile.h support/FailingSysCalls.h)
dossiera_add_test(tst_findcases cases/tst_findcases.cpp support/FailingSysCalls.h support/ListScreens.h)
