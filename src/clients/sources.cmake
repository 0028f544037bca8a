target_sources(dossiera_core PRIVATE
  src/clients/Provinces.h src/clients/Provinces.cpp
  src/clients/SchedaCliente.h src/clients/SchedaCliente.cpp
  src/clients/ClientLists.h src/clients/ClientLists.cpp
  src/clients/ClientOutput.h src/clients/ClientOutput.cpp)
target_sources(dossiera_gui PRIVATE
  src/clients/TfrmClienti.h src/clients/TfrmClienti.cpp
  src/clients/TfrmTrovaClienti.h src/clients/TfrmTrovaClienti.cpp
  src/clients/TfrmRicontatta.h src/clients/TfrmRicontatta.cpp
  src/clients/TfrmExpClienti.h src/clients/TfrmExpClienti.cpp)
# Attachments of client and case records: the folder and copy rules (core),
# the dialog and what it needs of its caller (gui).
target_sources(dossiera_core PRIVATE
  src/clients/Attachments.h src/clients/Attachments.cpp)
target_sources(dossiera_gui PRIVATE
  src/clients/AttachmentHolder.h src/clients/AttachmentHolder.cpp
  src/clients/TfrmAllegaCartella.h src/clients/TfrmAllegaCartella.cpp)
list(APPEND DOSSIERA_ART resources/allegati/cancella.svg)
target_sources(dossiera_core PRIVATE
  src/clients/ClientHelp.h src/clients/ClientHelp.cpp)
