#pragma once

namespace gh {

// The last act of buying or restyling a piece: saves and redraws the room, then tells the piece's story if
// that is still untold, and otherwise brings the icons back.
void FinishWithPiece(int furnitureIndex);

}  // namespace gh
