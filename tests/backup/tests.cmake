dossiera_add_test(tst_backup backup/tst_backup.cpp backup/BackupFixture.h CORE)
dossiera_add_test(tst_archivecheck backup/tst_archivecheck.cpp backup/BackupFixture.h CORE)
dossiera_add_test(tst_toolscommands backup/tst_toolscommands.cpp backup/BackupFixture.h CORE)
dossiera_add_test(tst_frmstrumenti backup/tst_frmstrumenti.cpp backup/BackupFixture.h)
