#pragma once
// What the client archive hands the output engine: the columns of its
// export grid.

#include "output/ArchiveGrids.h"

namespace dossiera::ClientOutput {

// One column per field shown, in the order of the export screen.
const ArchiveGrids::Definition &grid();

} // namespace dossiera::ClientOutput
