target_sources(dossiera_testsupport PRIVATE
  support/FakePlatform.h support/FakePlatform.cpp
  support/TempDataDir.h support/ModalHelper.h support/FailingSysCalls.h
  support/ShowActive.h support/ListScreens.h support/RequiredTool.h support/FlagRows.h
  support/ArchiveWindowTest.h support/CalendarLines.h)
