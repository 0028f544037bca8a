/*
 * Holds the shared part of the list and search screens: it builds a panel with the find row, the
 * list and the buttons, but leaves placing that panel to the subclass. fill runs a query into the
 * model and remembers the file and record size. A pick later uses these to read the full record at
 * the row's stored position and hand it to the parent window. On the first non-spontaneous show,
 * the finder and find box are reset and the subclass's firstShown runs; done empties the model
 * before closing.
 */
#include "ui/RecordListDialog.h"

#include "platform/Platform.h"
#include "storage/RecordCursor.h"
#include "ui/KeyRules.h"
#include "ui/RecordReceiver.h"
#include "ui/RowListModel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace dossiera {

namespace {

QFont listFont()
{
    // A fixed-pitch font keeps the columns of the row texts aligned.
    QFont font(QStringLiteral("Courier New"), 12);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

} // namespace

QLabel *RecordListDialog::instruction(QWidget *parent, const char *objectName, const char *text)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(true);
    return label;
}

// The constructor only builds the panel; the subclass must call layOutListOnly or place
// listPanel() itself.
RecordListDialog::RecordListDialog(QWidget *owner, const QString &objectName, const QString &caption,
                                   const RecordLayout &layout, const QString &countText)
    : FixedDialog(owner), m_layout(layout), m_countText(countText)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    buildListPanel(countText);
}

void RecordListDialog::buildListPanel(const QString &countText)
{
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("panContainer"));
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);

    column->addWidget(instruction(m_panel, "lblRigo01",
        "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
        "premere il pulsante Trova."));
    auto *findRow = new QHBoxLayout;
    m_find = new QLineEdit(m_panel);
    m_find->setObjectName(QStringLiteral("txtTrova"));
    m_find->setAccessibleName(QStringLiteral("Chiave di ricerca nell'elenco"));
    auto *find = new QPushButton(QStringLiteral("Trova"), m_panel);
    find->setObjectName(QStringLiteral("btnTrova"));
    findRow->addWidget(m_find, 1);
    findRow->addWidget(find);
    column->addLayout(findRow);
    column->addWidget(instruction(m_panel, "lblRigo02",
        "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
        "nuovo clic su Trova."));

    const QFont font = listFont();
    m_model = new RowListModel(font, this);
    m_list = new QListView(m_panel);
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_list->setAccessibleName(QStringLiteral("Elenco delle schede"));
    m_list->setFont(font);
    m_list->setStyleSheet(QStringLiteral("QListView#lstRecords { color: black; }"));
    m_list->setUniformItemSizes(true);
    m_list->setWrapping(false);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setModel(m_model);
    column->addWidget(m_list, 1);

    auto *under = new QHBoxLayout;
    under->addWidget(instruction(m_panel, "lblRigo03",
        "Per richiamare i dati di una scheda, selezionarla con un doppio clic."), 1);
    if (!countText.isEmpty()) {
        // Shows a count of 0 until fill sets the real number. When countText is empty, m_count
        // stays null, and fill checks for that.
        m_count = new QLabel(countText.arg(0), m_panel);
        m_count->setObjectName(QStringLiteral("lblTrovate"));
        under->addWidget(m_count);
    }
    column->addLayout(under);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Printing the list is connected by the printout.
    auto *print = new QPushButton(QStringLiteral("Stampa"), m_panel);
    print->setObjectName(QStringLiteral("btnStampa"));
    // With autoDefault off, a focused Stampa or Chiudi never becomes the dialog's default button.
    print->setAutoDefault(false);
    auto *close = new QPushButton(QStringLiteral("Chiudi"), m_panel);
    close->setObjectName(QStringLiteral("btnChiudi"));
    close->setAutoDefault(false);
    buttons->addWidget(print);
    buttons->addWidget(close);
    column->addLayout(buttons);

    // Enter in the find box only moves the focus to Trova; a search starts when Trova is clicked.
    KeyRules::enterMovesTo(m_find, find);
    connect(find, &QPushButton::clicked, this, &RecordListDialog::btnTrovaClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListView::doubleClicked, this, [this] { lstRecordsDoubleClick(); });
    KeyRules::enterPicks(m_list, [this] { lstRecordsDoubleClick(); });
}

void RecordListDialog::layOutListOnly()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 12, 14, 12);
    outer->addWidget(m_panel);
    setFixedSize(1000, 600);
}

QStringList RecordListDialog::listedLines() const
{
    return m_model->rows().texts();
}

const RowList &RecordListDialog::rows() const
{
    return m_model->rows();
}

bool RecordListDialog::fill(const ListQuery &query)
{
    m_fileName = query.fileName;
    m_recordSize = query.recordSize;
    ListResult result = collectRows(query);
    m_model->setRows(std::move(result.rows));
    if (m_count)
        m_count->setText(m_countText.arg(m_model->rows().size()));
    // Selecting the first row gives Enter and Trova a starting row right away.
    if (m_model->rowCount() > 0)
        selectRow(0);
    // On a partial read, the rows collected so far stay in the list and the message is shown over
    // them.
    if (!result.complete)
        Platform::messages().plain(this, RecordCursor::accessFailureText());
    return result.complete;
}

int RecordListDialog::selectedRow() const
{
    // With SingleSelection, at most one index is selected; -1 means none.
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void RecordListDialog::selectRow(int row)
{
    const QModelIndex index = m_model->index(row);
    m_list->setCurrentIndex(index);
    // Sets the current index and the selection together, so keyboard moves and selectedRow agree.
    m_list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index);
}

void RecordListDialog::btnTrovaClick()
{
    const RowList &rows = m_model->rows();
    // The search starts from the selected row, and m_finder keeps its state between clicks, so
    // clicking Trova again moves to the next match; any outcome other than an empty list selects
    // the row it returns.
    const ListFinder::Result found = m_finder.find(rows.size(), selectedRow(), m_find->text(),
                                                   [&rows](int row) { return rows.text(row); });
    if (found.outcome == ListFinder::Outcome::EmptyList) {
        Platform::messages().plain(this, ListFinder::emptyListText());
        return;
    }
    selectRow(found.row);
}

void RecordListDialog::lstRecordsDoubleClick()
{
    const int row = selectedRow();
    if (row < 0) {
        // Enter is caught by enterPicks only when a row is selected, so this path is reached with
        // no selection only through a direct call; the screen then closes unchanged.
        reject();
        return;
    }
    const int position = m_model->rows().position(row);
    // The record is read again from the file at the row's position; the listed text is not used.
    const std::optional<QByteArray> bytes = readRecord(m_fileName, m_recordSize, position);
    if (!bytes) {
        // The caller's window stays as it was.
        Platform::messages().plain(this, RecordCursor::accessFailureText());
        reject();
        return;
    }
    const Record record(m_layout, *bytes);
    // If the parent window is not a RecordReceiver, nothing is handed over, but the pick still
    // closes with accept.
    if (auto *receiver = dynamic_cast<RecordReceiver *>(parentWidget())) {
        switch (pickMode()) {
        case Pick::Show:
            receiver->showRecord(record, position);
            break;
        case Pick::Import:
            receiver->importRecord(record);
            break;
        case Pick::Nothing:
            break;
        }
    }
    accept();
}

void RecordListDialog::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // m_shown is never reset, so this setup runs once per dialog object; spontaneous shows, such
    // as a restore by the window system, are ignored.
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    m_finder.forget();
    m_find->clear();
    firstShown();
}

void RecordListDialog::done(int result)
{
    // The rows are dropped on every close, whether accepted or rejected.
    m_model->clear();
    FixedDialog::done(result);
}

} // namespace dossiera
