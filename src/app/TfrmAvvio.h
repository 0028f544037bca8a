#pragma once
// The start menu: the three archives, information, help, the maker's site
// and the exit; an installed program also lets the office choose its
// archives' folder. Closing it ends the program.

#include <QWidget>

class QGridLayout;

namespace dossiera {

class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    // Shows the menu maximised.
    void open();

    static QString makerSite();

public slots:
    void openClienti();
    void openPratiche();
    void openScadenzario();
    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();
    void btnStrumentiClick();
    void btnCartellaArchiviClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void openArchive(const QString &screen);
    void addToolsCommand(QGridLayout *grid);
    QWidget *archiveFolderCommand();
    void showArchiveFolder();
};

} // namespace dossiera
