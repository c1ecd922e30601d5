/*
 * Names the kinds, layers, missions and events that the game shares, with ToInt to turn them into
 * numbers. QelGOType and BLOCK_KIND give each kind a bit, so that several fit in one mask, while
 * the other enums count up from 0. Numbers end up in stage files and serve as positions in tables,
 * so inserting or reordering enumerators changes what existing data means.
 */
#pragma once

#include <type_traits>

namespace gh {

// Being constexpr, it can size arrays, as ByLayer does. The constraint makes a call with a plain
// int fail to compile.
template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

// One bit for each kind of board object. Cnt and None are plain values, not bits.
enum class QelGOType {
    Puzzle = 1,
    Transverse = 2,
    Length = 4,
    Bomb = 8,
    Rainbow = 16,
    TrashCan = 32,
    Can = 64,
    Carpet = 128,
    Ceramic = 256,
    Grass = 512,
    Chain = 1024,
    Ice = 2048,
    TeddyBear = 4096,
    PostBox = 8192,
    Lamp = 16384,
    Spoon = 32768,
    Box = 65536,
    Stone = 131072,
    Refrigerator = 262144,
    // The 19 kinds fill bits 0 to 18. As masks these two values would mislead: 19 is 16 + 2 + 1
    // and would match Rainbow, Transverse and Puzzle, and 20 would match Rainbow and Length. Rule
    // them out before testing bits.
    Cnt = 19,
    None = 20
};

// Cnt is the number of real values, 3 here, and None lies beyond it at 4, so None must not index
// an array of Cnt entries. A zeroed value reads as Match, not as None.
enum class DestroyType { Match, NearHit, UnderHit, Cnt, None };

enum class ProliferationType { Match, DontDestroy, Cnt, None };

enum class ObjectLayerType {
    Jewelry,
    BottomObject,
    BottomDestroyObject,
    MiddleObject,
    MiddleBlock,
    MiddleDestroyBlock,
    TopObject,
    Single,
    MoveableObject,
    MoveableBlock,
    Block,
    DestroyBlock,
    LineColor,
    Object,
    ExcludeGrass,
    ExcludeCan,
    ExcludeCeramic
};

enum class ITEM_TYPE { ITEM_HAMMER, ITEM_CROSS_LINE, ITEM_GLOVE, ITEM_COLOR, ITEM_CNT, ITEM_NONE };

// The first three index GameManager's StageBoostItem and ReduceBoostItem. Those are declared with
// a literal 3, so a further booster has to widen them too.
enum class BOOST_TYPE { BOOST_LINE, BOOST_BOOM, BOOST_COLOR, BOOST_CNT, BOOST_NONE };

enum class MATCH_TYPE {
    NONE,
    THREE,
    FOUR,
    LT,
    FIVE,
    RAINBOW,
    LINELINE,
    LINEBOOM,
    LINERAINBOW,
    BOOMBOOM,
    BOOMRAINBOW,
    RAINBOWRAINBOW
};

// Stage files hold the numbers of the enums from here to BLOCK_KIND.
enum class MISSION_TYPE {
    MISSION_NONE,
    MISSION_SCORE,
    MISSION_BLOCK,
    MISSION_WOOD,
    MISSION_MINI,
    MISSION_MIRROR,
    MISSION_GRASS,
    MISSION_SWAMP,
    MISSION_ICE,
    MISSION_TOTEM,
    MISSION_EGG,
    MISSION_POST,
    MISSION_STONE,
    MISSION_DRINK,
    CNT
};

enum class MISSION_JEWELRY_TYPE {
    JEWELRY_0,
    JEWELRY_1,
    JEWELRY_2,
    JEWELRY_3,
    JEWELRY_4,
    JEWELRY_5,
    JEWELRY_RANDOM_LINE,
    JEWELRY_RANDOM_BOOM,
    JEWELRY_COLOR,
    CNT
};

// Agrees with MISSION_JEWELRY_TYPE only from 0 to 5. After that the same number differs in
// meaning: 6 is JEWELRY_RANDOM here and JEWELRY_RANDOM_LINE there.
enum class ADD_JEWELRY_TYPE {
    JEWELRY_0,
    JEWELRY_1,
    JEWELRY_2,
    JEWELRY_3,
    JEWELRY_4,
    JEWELRY_5,
    JEWELRY_RANDOM,
    JEWELRY_NONE,
    MIRROR,
    EGG0,
    EGG1,
    CNT
};

enum class NORMAL_JEWELRY_TYPE {
    JEWELRY_0,
    JEWELRY_1,
    JEWELRY_2,
    JEWELRY_3,
    JEWELRY_4,
    JEWELRY_5,
    MAX_JEWELRY_TYPE_NUM
};

enum class DIRECTION_TYPE { DOWN, LEFT, UP, RIGHT, CNT };

enum class CELL_TYPE { NONE, NORMALOUT, WARPOUT, WARPIN, OUTPUT, CNT };

enum class STAGE_GAME_OBJECT_TYPE {
    NONE,
    GRASS,
    ICE,
    WOOD,
    TOTEM,
    SWAMP,
    SWAMP_GENERATOR,
    POSTBOX,
    MINI,
    MIRROR,
    JEWELRY,
    EGG,
    STEEL,
    CRYSTAL,
    WARP,
    WARP_IN,
    WARP_OUT,
    ESCAPE,
    POST,
    BEAR,
    POINT,
    NORMAL_WARP,
    OUTPUT,
    FRAME,
    MASK,
    HINT_JEWERLY,
    BOARD,
    CNT
};

// Its bits are not those of QelGOType: 128 is grass here but Carpet there, where Grass is 512.
// Convert kind by kind, never by a cast.
enum class BLOCK_KIND {
    block_main_kind_jewel = 1,
    block_main_kind_mini = 2,
    block_main_kind_mirror = 4,
    block_main_kind_steel = 8,
    block_main_kind_totem = 16,
    block_main_kind_crystal = 32,
    block_main_kind_wood = 64,
    block_main_kind_grass = 128,
    block_main_kind_swamp = 256,
    block_main_kind_ice = 512,
    block_main_kind_swampgen = 1024,
    block_main_kind_egg = 2048,
    block_main_kind_postbox = 4096,
    block_main_kind_stone = 8192,
    block_main_kind_refrigerator = 16384
};

enum class EventType {
    None,
    Length,
    Vertical,
    Bomb,
    Rainbow,
    DoubleBomb,
    DoubleLine,
    LineBomb,
    RainbowLine,
    RainbowBomb,
    DoubleRainbow,
    CrossLine,
    Plasma,
    Cnt
};

// Not interchangeable with EventType: 3 is CROSS_LINE here and Bomb there. The RAINBOW_JEWELRY
// values run without a gap from 11 to 16, in the order of NORMAL_JEWELRY_TYPE.
enum class EVENT_TYPE {
    NONE,
    HORIZONTAL,
    VERTICAL,
    CROSS_LINE,
    BOOM,
    BOOM_SECOND,
    HORIZONTAL_BOOM,
    VERTICAL_BOOM,
    LINE_BOOM,
    DOUBLE_BOOM,
    DOUBLE_BOOM_SECOND,
    RAINBOW_JEWELRY_0,
    RAINBOW_JEWELRY_1,
    RAINBOW_JEWELRY_2,
    RAINBOW_JEWELRY_3,
    RAINBOW_JEWELRY_4,
    RAINBOW_JEWELRY_5,
    ALLREMOVE,
    CNT
};

}  // namespace gh
