/*
 * Connects a list screen's print button to the list printout, which fills the list template and
 * sends it to printing.
 */
#include "output/ListPrintout.h"

#include "output/Printouts.h"
#include "output/ReportOutput.h"
#include "output/ReportTemplates.h"

#include <QAbstractButton>

namespace dossiera {

void printList(QWidget *owner, const QString &title, const QStringList &lines)
{
    Report report = ReportTemplates::list();
    Printouts::fillList(report, title, lines);
    ReportOutput::print(owner, report);
}

void connectListPrintout(QWidget *screen, std::function<QStringList()> lines)
{
    auto *button = screen->findChild<QAbstractButton *>(QStringLiteral("btnStampa"));
    Q_ASSERT_X(button, "connectListPrintout", "the screen has no btnStampa");
    // Looked up once, when connecting; the lines, instead, are read afresh at each click.
    const QString title = Printouts::listTitle(screen->objectName());
    QObject::connect(button, &QAbstractButton::clicked, screen,
                     [screen, title, lines = std::move(lines)] { printList(screen, title, lines()); });
}

} // namespace dossiera
