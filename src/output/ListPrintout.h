#pragma once
// The printout of a list screen: the list's title, its lines unchanged and
// in the order shown, in a fixed-pitch font on as many landscape pages as
// they need, and the date of printing after the last line.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace dossiera {

void printList(QWidget *owner, const QString &title, const QStringList &lines);

// Makes the list screen's `btnStampa` print the lines that `lines` gives at
// the moment of the click, under the title of that screen (by its name,
// "frmTrovaClienti" prints "Riepilogo Clienti").
void connectListPrintout(QWidget *screen, std::function<QStringList()> lines);

} // namespace dossiera
