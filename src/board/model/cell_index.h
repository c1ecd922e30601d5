#pragma once

#include <array>
#include <bitset>
#include <string>

#include "core/constants/constant_data.h"
#include "engine/base/geometry.h"

namespace gh {

inline constexpr int kMapSide = ConstantData::CELL_NUM;
inline constexpr int kMapCells = kMapSide * kMapSide;
inline constexpr int kMapPoints = ConstantData::POINT_NUM * ConstantData::POINT_NUM;
inline constexpr float kCellSize = ConstantData::CELL_SIZE_WIDTH;

// A cell of a map or a corner point between cells, from the bottom left. Also a direction, and the place of
// a map among its stage's maps.
class CellIndex {
public:
    static const CellIndex None, Zero, Down, Left, Up, Right, LeftUp, RightUp, LeftDown, RightDown;
    // A direction's number, in stage files, sprite names and animations, is its place here.
    static const std::array<CellIndex, 4> FourDirection;
    static const std::array<CellIndex, 4> FourDiagonalDirection;

    constexpr CellIndex() = default;
    constexpr CellIndex(int x, int y, bool isPoint = false) : _x(x), _y(y), _isPoint(isPoint) {}
    static constexpr CellIndex FromKey(int key, bool isPoint = false) {
        return {key % Width(isPoint), key / Width(isPoint), isPoint};
    }

    constexpr int X() const { return _x; }
    constexpr int Y() const { return _y; }
    // The key: row by row from the bottom.
    constexpr int GetIndex() const { return _x + Width(_isPoint) * _y; }
    // Whether the cell that far away lies on the grid.
    constexpr bool IsMovePossible(CellIndex direction) const { return (*this + direction).IsOnGrid(); }
    constexpr bool IsOnGrid() const { return _x >= 0 && _y >= 0 && _x < kMapSide && _y < kMapSide; }
    // Or -1.
    int GetFourDirectionIndex() const;
    // One cell's length along one of the four directions; zero for anything else.
    Vec2 ToVector() const;
    // Within its map, whose origin is the top left of a half-cell margin around the grid.
    Vec2 LocalPosition() const;
    std::string ToString() const { return std::to_string(GetIndex()); }

    constexpr CellIndex operator+(CellIndex other) const { return {_x + other._x, _y + other._y}; }
    constexpr CellIndex operator-(CellIndex other) const { return {_x - other._x, _y - other._y}; }
    constexpr CellIndex operator-() const { return {-_x, -_y}; }
    constexpr CellIndex operator*(int steps) const { return {_x * steps, _y * steps}; }
    constexpr bool operator==(const CellIndex& other) const { return _x == other._x && _y == other._y; }

private:
    static constexpr int Width(bool isPoint) { return isPoint ? ConstantData::POINT_NUM : kMapSide; }

    int _x = 0;
    int _y = 0;
    bool _isPoint = false;
};

inline constexpr CellIndex CellIndex::None{-1, -1};
inline constexpr CellIndex CellIndex::Zero{0, 0};
inline constexpr CellIndex CellIndex::Down{0, -1};
inline constexpr CellIndex CellIndex::Left{-1, 0};
inline constexpr CellIndex CellIndex::Up{0, 1};
inline constexpr CellIndex CellIndex::Right{1, 0};
inline constexpr CellIndex CellIndex::LeftUp{-1, 1};
inline constexpr CellIndex CellIndex::RightUp{1, 1};
inline constexpr CellIndex CellIndex::LeftDown{-1, -1};
inline constexpr CellIndex CellIndex::RightDown{1, -1};
inline constexpr std::array<CellIndex, 4> CellIndex::FourDirection{Down, Left, Up, Right};
inline constexpr std::array<CellIndex, 4> CellIndex::FourDiagonalDirection{LeftUp, RightUp, LeftDown,
                                                                           RightDown};

// By key.
using CellSet = std::bitset<kMapCells>;

}  // namespace gh
