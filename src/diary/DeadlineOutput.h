#pragma once
// What a year of the diary hands the output engine: the columns of its
// export grid.

#include "output/ArchiveGrids.h"

namespace dossiera::DeadlineOutput {

// One column per field shown, in the order of the export screen.
const ArchiveGrids::Definition &grid();

} // namespace dossiera::DeadlineOutput
