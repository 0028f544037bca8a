# The Italian checks: the pure functions (core only) and their dialogs.
dossiera_add_test(tst_checks checks/tst_checks.cpp CORE)
dossiera_add_test(tst_checkdialogs checks/tst_checkdialogs.cpp)
