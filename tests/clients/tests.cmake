# The client registry: the client record (core only) and the client screen
# driven as a user drives it.
dossiera_add_test(tst_schedacliente clients/tst_schedacliente.cpp CORE)
dossiera_add_test(tst_frmclienti clients/tst_frmclienti.cpp support/FailingSysCalls.h)
dossiera_add_test(tst_frmclienti_keys clients/tst_frmclienti_keys.cpp)
dossiera_add_test(tst_frmclienti_look clients/tst_frmclienti_look.cpp)
# Attachments: the folder and copy rules (core only) and the dialog driven
# from the client and case windows.
dossiera_add_test(tst_attachments clients/tst_attachments.cpp support/FailingSysCalls.h CORE)
dossiera_add_test(tst_frmallegacartella clients/tst_frmallegacartella.cpp support/FailingSysCalls.h)
dossiera_add_test(tst_findclients clients/tst_findclients.cpp support/FailingSysCalls.h support/ListScreens.h)
dossiera_add_test(tst_listkeyboard clients/tst_listkeyboard.cpp support/ListScreens.h)
