#pragma once

#include <array>

#include "board/model/cell_contents.h"

namespace gh {
class QelStage;
}

namespace gh::bot {

// One object, and how many hits it has left.
struct Thing {
    QelGOType type = QelGOType::None;
    int hits = 0;

    bool Is(QelGOType other) const { return type == other; }
    explicit operator bool() const { return type != QelGOType::None; }
};

struct SeenCell {
    bool isVisible = false;
    bool hasCarpet = false;
    int colour = -1;  // also for a rainbow
    Thing floor;      // grass or a tile
    Thing piece;
    Thing chain;
    Thing ice;

    bool IsSpecial() const { return IsJewel(piece.type) && !piece.Is(QelGOType::Puzzle); }
    bool IsFree() const { return isVisible && !chain && !ice; }
    bool CanBeDragged() const {
        return IsFree() &&
               (IsJewel(piece.type) || piece.Is(QelGOType::Lamp) || piece.Is(QelGOType::TeddyBear));
    }
    int MatchColour() const { return ice ? -1 : colour; }
};

using SeenBoard = std::array<SeenCell, kMapCells>;

// What a player can tell from the screen, and what the goals make each thing worth. A plain jewel is worth 1.
struct Sight {
    explicit Sight(const QelStage& stage);

    float WorthOfHit(QelGOType type) const;

    SeenBoard board;
    std::array<float, kUndrawnColour> colourWorth{};
    float carpetWorth = 0;
    // Of emptying a cell: it stirs the board near the goals, and lets down the lamps above it.
    std::array<float, kMapCells> placeWorth{};
    // How far a lamp there would be from leaving.
    std::array<int, kMapCells> stepsToExit{};
    float lampStepWorth = 0;

private:
    void WeighGoals(const QelStage& stage);
    void WeighPlaces(const QelStage& stage);
    void WeighLamps(const QelStage& stage);
    float& Wanted(QelGOType type);

    std::array<float, 32> _wanted{};  // by the bit of the kind
};

}  // namespace gh::bot
