#pragma once

#include "board/model/cell_contents.h"
#include "board/objects/qel_object_interface.h"

namespace gh {

class SpriteRenderer;

// The number of the border picture, and of the mask tile, for the four cells around a corner point.
int FrameCode(const MapContents& map, CellIndex point);

// The piece of a map's border that lies on one corner point.
class QelFrame final : public QelObjectInterface {
public:
    static void Declare(Declaration<QelFrame>& d);
    void Dispose(bool isForce) override;

    void InitFrame(Node& map, CellIndex point, int code);
    int Value() const { return _value; }

private:
    Ref<SpriteRenderer> _spriteRenderer;
    int _value = -1;
};

}  // namespace gh
