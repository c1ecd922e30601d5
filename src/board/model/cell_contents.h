#pragma once

#include <array>

#include "board/model/cell_index.h"

namespace gh {

// A jewel's level is its colour, 0 to 5, or this while the fill has yet to draw one.
inline constexpr int kUndrawnColour = ConstantData::MAX_NORMAL_JEWELRY_TYPE_NUM;
// The colours that can fall, and that have effects of their own.
inline constexpr int kDrawableColours = 5;

constexpr bool IsJewel(QelGOType type) {
    return type != QelGOType::None && (ToInt(type) & ConstantData::JewelryTypeMask) != 0;
}

constexpr bool IsLine(QelGOType type) {
    return type == QelGOType::Transverse || type == QelGOType::Length;
}

// The kinds of object on one cell.
class KindSet {
public:
    void Add(QelGOType type) { _bits |= BitOf(type); }
    void Remove(QelGOType type) { _bits &= ~BitOf(type); }
    bool Has(QelGOType type) const { return (_bits & BitOf(type)) != 0; }
    bool Has(ObjectLayerType layer) const { return (_bits & ConstantData::LayerObjectTypesMask[layer]) != 0; }
    // A line, a bomb or a rainbow.
    bool HasSpecial() const {
        return (_bits & ConstantData::JewelryTypeMask & ~BitOf(QelGOType::Puzzle)) != 0;
    }

    // The first of these that is here, or None.
    template <class Kinds>
    QelGOType FirstOf(const Kinds& kinds) const {
        for (const QelGOType type : kinds) {
            if (Has(type)) return type;
        }
        return QelGOType::None;
    }
    QelGOType Jewel() const { return FirstOf(ConstantData::JewelryType); }
    QelGOType Movable() const {
        return FirstOf(ConstantData::LayerObjectTypes[ObjectLayerType::MoveableObject]);
    }

private:
    static constexpr int BitOf(QelGOType type) { return type == QelGOType::None ? 0 : ToInt(type); }

    int _bits = 0;
};

// What the searches need to know of a cell, as a plain value.
struct CellContents {
    bool isVisible = false;
    KindSet kinds;
    int colour = -1;  // also for a rainbow

    bool IsEmptyRegion() const { return isVisible && !kinds.Has(ObjectLayerType::Object); }
};

using MapContents = std::array<CellContents, kMapCells>;

inline bool IsSameTypeJewelry(const CellContents& a, const CellContents& b) {
    return a.colour >= 0 && a.colour == b.colour;
}

}  // namespace gh
