#pragma once
// The printout of a list screen: the list's title, its lines unchanged and
// in the order shown, in a fixed-pitch font on as many landscape pages as
// they need, and the date of printing after the last line.

#include <QString>
#include <QStringList>

class QWidget;

namespace dossiera {

void printList(QWidget *owner, const QString &title, const QStringList &lines);

} // namespace dossiera
