#pragma once
// The one-page printouts of a single record, filled from the screen's
// controls as they are (saved or not): an archive's card (the archive says
// what its card holds), the client card as "Cliente.pdf", and the document
// list of a case.

#include "output/Printouts.h"

class QWidget;

namespace dossiera::RecordPrintouts {

enum class Action { Print, Preview };

// An archive's card read from the controls of its screen.
using CardOf = Printouts::CardValues (*)(const ControlValues &screen);

void card(QWidget *screen, CardOf cardOf, Action action);

// Writes the card into "Cliente.pdf" in the program's folder (replacing it
// whole or not at all), then offers to open it.
void clientPdf(QWidget *screen, CardOf cardOf);

// The case's main data from the case screen, the lines from the dialog.
void documentList(QWidget *dialog, QWidget *caseScreen, Action action);

} // namespace dossiera::RecordPrintouts
