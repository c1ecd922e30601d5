#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/stage_compiler/stage_compiler.h"

// A stage between its source and its file. Every number here is the one that the file holds.
namespace gh::bake::stage {

inline constexpr int kSide = 9;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kColours = 6;
inline constexpr int kAnyColour = 6;
inline constexpr int kNowhere = -1;

// The bit of each thing in the first two bytes of a cell's record.
enum Thing {
    Jewel,
    Spoon,
    Lamp,
    Chain,
    Box,
    Ice,
    Grass,
    Carpet,
    Can,
    Ceramic,
    TrashCan,
    TeddyBear,
    PostBox,
    Stone,
    Refrigerator,
    ThingCount
};
enum JewelKind { Plain, Across, Upright, Bomb, Rainbow };
enum Direction { Down, Left, Up, Right };
enum class CellType { Ordinary = 0, Link = 1, Warp = 2, Exit = 4 };

struct Cell {
    bool isOnBoard = false;
    std::array<std::optional<int>, ThingCount>
        levels;  // of the things that it holds; a jewel's is its colour
    JewelKind jewelKind = Plain;
    Direction gravity = Down;
    CellType type = CellType::Ordinary;
    int leadsTo = kNowhere;  // of a warp or a link: the cell where things come out
    bool isSpawner = false;
    int flowGroup = 0;  // from 1; 0 shows no arrow
};

enum class Choice { Derived, Outer, Drawn };

struct Map {
    int line = 0;
    int width = 0;
    int height = 0;
    Direction fromPrevious = Down;
    std::array<Cell, kCells> cells;
    Choice spawners = Choice::Derived;
    Choice exits = Choice::Derived;
    Choice flow = Choice::Derived;
};

struct GoalKind {
    std::string_view name;
    int missionType;
    Thing thing;
    bool takesNumber;
    int target = 0;  // of a jewel goal
};

struct Goal {
    GoalKind kind;
    int number = 0;
};

// What spawners drop besides jewels.
struct Drop {
    Thing thing;
    int level = 0;
    int weight = 2;
};

struct Plan {
    std::string title;
    int moves = 0;
    std::array<int, kColours - 1> weights{16, 16, 16, 16, 16};
    std::optional<Drop> drop;
    std::vector<Goal> goals;
    int goalsLine = 0;
    std::vector<Map> maps;

    int Count(Thing thing) const;
};

Plan ParseStage(std::string_view source);
// Settles what the source leaves open.
void CompleteStage(Plan& plan);
// Refuses a completed stage that could not be won.
void CheckGoals(const Plan& plan);

}  // namespace gh::bake::stage
