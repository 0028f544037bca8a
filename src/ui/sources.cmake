# The shared widget kit: building blocks every screen uses. It imports no
# feature.
target_sources(dossiera_gui PRIVATE
  src/ui/ArchiveKit.h src/ui/ArchiveKit.cpp
  src/ui/AccessibleRole.h src/ui/AccessibleRole.cpp
  src/ui/AlertBanner.h src/ui/AlertBanner.cpp
  src/ui/ClickablePicture.h src/ui/ClickablePicture.cpp
  src/ui/KeyRules.h src/ui/KeyRules.cpp
  src/ui/RecordForm.h src/ui/RecordForm.cpp
  src/ui/RecordNavigator.h src/ui/RecordNavigator.cpp
  src/ui/ScreenBase.h src/ui/ScreenBase.cpp
  src/ui/RecordReceiver.h
  src/ui/RowListModel.h src/ui/RowListModel.cpp
  src/ui/RecordListDialog.h src/ui/RecordListDialog.cpp
  src/ui/RecordSearchDialog.h src/ui/RecordSearchDialog.cpp)
target_sources(dossiera_gui PRIVATE
  src/ui/GridDialog.h src/ui/GridDialog.cpp)
target_sources(dossiera_core PRIVATE
  src/ui/HelpTopic.h src/ui/HelpTopic.cpp)
target_sources(dossiera_gui PRIVATE
  src/ui/LinkLabel.h src/ui/LinkLabel.cpp
  src/ui/TfrmGuida.h src/ui/TfrmGuida.cpp)
