target_sources(dossiera_core PRIVATE
  src/app/CommandLine.h src/app/CommandLine.cpp
  src/app/Crypt.h src/app/Crypt.cpp
  src/app/PasswordStore.h src/app/PasswordStore.cpp)
target_sources(dossiera_gui PRIVATE
  src/app/AccessDialogLayout.h src/app/AccessDialogLayout.cpp
  src/app/ArchiveFolderSetup.h src/app/ArchiveFolderSetup.cpp
  src/app/LoginRules.h src/app/LoginRules.cpp
  src/app/Screens.h src/app/Screens.cpp
  src/app/TfrmPassword.h src/app/TfrmPassword.cpp
  src/app/TfrmAvvio.h src/app/TfrmAvvio.cpp
  src/app/TfrmCambiaPassword.h src/app/TfrmCambiaPassword.cpp
  src/app/Startup.h src/app/Startup.cpp)
list(APPEND DOSSIERA_ART resources/icons/dossiera.svg
  resources/avvio/anagrafica.svg
  resources/avvio/btn_anagrafica.svg
  resources/avvio/btn_pratiche.svg
  resources/avvio/btn_scadenze.svg
  resources/avvio/copyright.svg
  resources/avvio/esci.svg
  resources/avvio/guida.svg
  resources/avvio/info.svg
  resources/avvio/pratiche.svg
  resources/avvio/scadenze.svg
  resources/avvio/sito.svg
  resources/avvio/sottotitolo.svg
  resources/avvio/titolo.svg
  resources/commands/allega.svg
  resources/commands/anteprima.svg
  resources/commands/appuntamenti.svg
  resources/commands/avanti.svg
  resources/commands/cartella.svg
  resources/commands/controlla.svg
  resources/commands/documenti.svg
  resources/commands/duplica.svg
  resources/commands/elenco.svg
  resources/commands/email.svg
  resources/commands/esci.svg
  resources/commands/esporta.svg
  resources/commands/guida.svg
  resources/commands/importa.svg
  resources/commands/indietro.svg
  resources/commands/nuovo.svg
  resources/commands/oggi.svg
  resources/commands/pagamenti.svg
  resources/commands/pdf.svg
  resources/commands/primo.svg
  resources/commands/ricontatta.svg
  resources/commands/salva.svg
  resources/commands/stampa.svg
  resources/commands/trova.svg
  resources/commands/ultimo.svg
  resources/commands/urgenti.svg)
target_sources(dossiera_core PRIVATE
  src/app/GeneralHelp.h src/app/GeneralHelp.cpp)
target_sources(dossiera_gui PRIVATE
  src/app/MakerDialog.h src/app/MakerDialog.cpp
  src/app/TfrmInfo.h src/app/TfrmInfo.cpp
  src/app/TfrmSplash.h src/app/TfrmSplash.cpp)
list(APPEND DOSSIERA_ART resources/app/web.svg)
