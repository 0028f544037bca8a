#pragma once
// What the case archive hands the output engine: the columns of its export
// grid.

#include "output/ArchiveGrids.h"

namespace dossiera::CaseOutput {

// One column per field shown, in the order of the export screen.
const ArchiveGrids::Definition &grid();

} // namespace dossiera::CaseOutput
