#pragma once
// The one-page printouts of a single record, filled from the screen's
// controls as they are (saved or not): the client, case and deadline cards,
// the client card as "Cliente.pdf", and the document list of a case.

#include "output/Printouts.h"

class QWidget;

namespace dossiera::RecordPrintouts {

enum class Action { Print, Preview };

void card(QWidget *screen, Printouts::Card card, Action action);

// Writes "Cliente.pdf" into the program's folder (replacing it whole or not
// at all), then offers to open it.
void clientPdf(QWidget *screen);

// The case's main data from the case screen, the lines from the dialog.
void documentList(QWidget *dialog, QWidget *caseScreen, Action action);

} // namespace dossiera::RecordPrintouts
