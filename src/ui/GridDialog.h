#pragma once
// A dialog that shows rows in a grid and writes them to a spreadsheet: the
// grid `grdRecords` in `panContainer`, and along the bottom (`shpSfondo`) the
// hint strip `panInfo` in `shpInfo` with the pictures `cmdEsporta`,
// `cmdGuida` and `cmdEsci`. Moving the mouse over a picture writes its hint
// into the strip; over the background it empties the strip. The deadline
// lists and the archive export screens are built on it.

#include "ui/HelpTopic.h"
#include "ui/ScreenBase.h"

#include <QList>

class QAbstractItemModel;
class QHBoxLayout;
class QLabel;
class QTableView;
class QToolButton;

namespace dossiera {

class GridDialog : public FixedDialog {
    Q_OBJECT
public:
    QTableView *grid() const { return m_grid; }
    QLabel *infoStrip() const { return m_info; }
    QToolButton *exportButton() const { return m_export; }
    QToolButton *helpButton() const { return m_help; }

protected:
    GridDialog(QWidget *owner, const QString &objectName, const QString &caption);

    // The topic cmdGuida shows in a fresh help screen.
    void setHelpTopic(const HelpTopic &topic) { m_helpTopic = topic; }

    // A further command picture right after cmdEsporta.
    QToolButton *addCommandAfterExport(const QString &objectName, const QString &picture,
                                       const QString &caption, const QString &hint);

    // Shows the model in the grid, each column at least as wide as given (in
    // pixels) and wide enough for its header.
    void setGridModel(QAbstractItemModel *model, const QList<int> &widths);

private:
    QTableView *m_grid = nullptr;
    QLabel *m_info = nullptr;
    QToolButton *m_export = nullptr;
    QToolButton *m_help = nullptr;
    HelpTopic m_helpTopic;
    QHBoxLayout *m_commands = nullptr;
};

} // namespace dossiera
