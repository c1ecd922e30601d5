/*
 * Gives compile-time constants for scenes, board geometry and item ids, and sorts the kinds of
 * board objects into layers. LayerObjectTypes lists each layer's kinds in lookup order, and
 * LayerObjectTypesMask folds the same lists into one bit mask per layer, so the masks follow
 * whenever a list changes. Both tables are indexed by ObjectLayerType and depend on its order.
 */
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/constants/enums.h"

namespace gh {

// The kinds of one layer. Their order matters: a lookup that wants one kind takes the first present.
class LayerKinds {
public:
    // Copies the kinds into a fixed array so that the lists can be constexpr. The array has 19
    // slots, one for each real kind; a longer list would run past its end, which a constant
    // initializer rejects at compile time.
    constexpr LayerKinds(std::initializer_list<QelGOType> kinds) : _count(kinds.size()) {
        std::copy(kinds.begin(), kinds.end(), _kinds.begin());
    }
    constexpr const QelGOType* begin() const { return _kinds.data(); }
    // Ends after the kinds that were given, not at the end of the array: the slots behind them
    // hold 0, which is no kind.
    constexpr const QelGOType* end() const { return _kinds.data() + _count; }
    constexpr std::size_t size() const { return _count; }

private:
    std::array<QelGOType, ToInt(QelGOType::Cnt)> _kinds{};
    std::size_t _count;
};

template <class T>
struct ByLayer {
    static constexpr int kCount = ToInt(ObjectLayerType::ExcludeCeramic) + 1;
    // A layer outside the table throws here, or fails to compile in a constant expression, where
    // plain indexing would read past the array.
    constexpr const T& operator[](ObjectLayerType layer) const { return values.at(ToInt(layer)); }
    std::array<T, kCount> values;
};

namespace ConstantData {

inline constexpr char SCENE_LOGO[] = "LogoScene";
inline constexpr char SCENE_TITLE[] = "TitleScene";
inline constexpr char SCENE_MAIN[] = "MainScene";
inline constexpr char SCENE_PLAY[] = "PlayScene";
inline constexpr char SCENE_AGREE[] = "AgreeScene";
inline constexpr float LOGO_CHANGE_TIME = 2;

inline constexpr float CELL_SIZE_WIDTH = 76;
inline constexpr float CELL_SIZE_HEIGHT = 76;
inline constexpr float CELL_BUTTON_SIZE_WIDTH = 76;
inline constexpr float CELL_BUTTON_SIZE_HEIGHT = 76;
// Written out, not computed: 760 equals ten cells of 76, and 694 equals nine cells plus twice
// FRAME_SIZE. Changing the cell size leaves them as they are.
inline constexpr float MAP_SIZE_WIDTH = 760;
inline constexpr float MAP_SIZE_HEIGHT = 760;
inline constexpr float BOARD_SIZE_WIDTH = 694;
inline constexpr float BOARD_SIZE_HEIGHT = 694;
inline constexpr float FRAME_SIZE = 5;
inline constexpr float CAMERA_DEPTH = -10;

inline constexpr int CELL_NUM = 9;    // along a map's side
inline constexpr int POINT_NUM = 10;  // corners along a map's side
// These repeat enum counts by hand: 6 is NORMAL_JEWELRY_TYPE::MAX_JEWELRY_TYPE_NUM, 9 is
// MISSION_JEWELRY_TYPE::CNT and 4 is DIRECTION_TYPE::CNT. Nothing ties them together, so a new
// enumerator has to be matched here.
inline constexpr int MAX_NORMAL_JEWELRY_TYPE_NUM = 6;
inline constexpr int MAX_MISSION_JEWELRY_TYPE_NUM = 9;
inline constexpr int DIRECTION_NUM = 4;
inline constexpr int MISSION_NUM = 4;
inline constexpr int RESERVED_VALUE_NUM = 4;

inline constexpr int ITEM_GOLD = 10000;
inline constexpr int ITEM_SAFEBOX_HALF = 2900;
inline constexpr int ITEM_SAFEBOX_FULL = 2901;

inline constexpr char INAPP_PID_CHEERUP_PACKAGE[] = "qel_cheeruppackage_2200";
inline constexpr char INAPP_PID_GOLDPASS[] = "qel_goldpass_10000";

inline constexpr char BUNDLE_NAME_IMAGE[] = "image";
inline constexpr char BUNDLE_NAME_FORMAT_ROOM[] = "roombundle_{0}";
inline constexpr char ROOM_ATLAS_NAME_FORMAT[] = "Atlas_Room_{0}";

inline constexpr char SIBLING_APPLICATION_ID[] = "com.quenlor.brov";

inline constexpr std::array JewelryType{QelGOType::Puzzle, QelGOType::Transverse, QelGOType::Length,
                                        QelGOType::Bomb, QelGOType::Rainbow};
// The five bits of JewelryType, 1 + 2 + 4 + 8 + 16, to be changed together with it. Rainbow & 31
// is 16, so it counts as jewelry; TrashCan & 31 is 0.
inline constexpr int JewelryTypeMask = 31;

// Rows belong to layers by position alone; the names beside them are not checked. A row left out
// at the end would still compile, as an empty layer. Order differs on purpose between rows: for a
// cell with both Grass and Ceramic, BottomObject gives Ceramic first and BottomDestroyObject gives
// Grass.
inline constexpr ByLayer<LayerKinds> LayerObjectTypes = [] {
    using enum QelGOType;
    return ByLayer<LayerKinds>{{{
        /* Jewelry */ {Puzzle, Length, Transverse, Bomb, Rainbow},
        /* BottomObject */ {Ceramic, Grass, Carpet},
        /* BottomDestroyObject */ {Grass, Ceramic},
        /* MiddleObject */
        {Can, Box, Spoon, Puzzle, Length, Transverse, Bomb, Rainbow, Lamp, TeddyBear, PostBox, Stone,
         Refrigerator},
        /* MiddleBlock */ {Can, Box, Spoon, TeddyBear, Stone},
        /* MiddleDestroyBlock */ {Can, Box, PostBox, TeddyBear, Stone},
        /* TopObject */ {Ice, Chain},
        /* Single */ {TrashCan, PostBox},
        /* MoveableObject */ {Puzzle, Length, Transverse, Bomb, Rainbow, Lamp, TeddyBear},
        /* MoveableBlock */ {Lamp, TeddyBear},
        /* Block */ {Can, Box, Spoon, TrashCan, PostBox, Ice, Chain, Stone, Refrigerator},
        /* DestroyBlock */ {Can, Box, Spoon, TrashCan, PostBox, Ice, Chain, TeddyBear, Lamp, Stone},
        /* LineColor */ {Can, Box, Lamp, Ice, Chain, Grass, Ceramic, TeddyBear, PostBox, Stone, Refrigerator},
        /* Object */
        {Can, Box, Spoon, TrashCan, PostBox, Ice, Chain, TeddyBear, Lamp, Puzzle, Length, Transverse, Bomb,
         Rainbow, Stone, Refrigerator},
        /* ExcludeGrass */
        {Can, Box, Spoon, TrashCan, Ice, Chain, Grass, Ceramic, TeddyBear, PostBox, Stone, Refrigerator},
        /* ExcludeCan */
        {Ceramic, Carpet, TeddyBear, PostBox, Grass, Can, TrashCan, Spoon, Box, Chain, Lamp, Ice, Stone,
         Refrigerator},
        /* ExcludeCeramic */ {Ceramic, Carpet, PostBox, Grass, Can, TrashCan, Stone, Refrigerator},
    }}};
}();

// Answers whether a kind is in a layer with one AND. MoveableBlock, for example, is Lamp 16384 |
// TeddyBear 4096 = 20480. The order of the kinds is lost here, so a lookup that needs the first
// one present must use LayerObjectTypes.
inline constexpr ByLayer<int> LayerObjectTypesMask = [] {
    ByLayer<int> masks{};
    for (int layer = 0; layer < masks.kCount; ++layer) {
        for (const QelGOType kind : LayerObjectTypes.values[layer]) masks.values[layer] |= ToInt(kind);
    }
    return masks;
}();

}  // namespace ConstantData

// The ids of the item table and of rewards. The numbered boosters are timed.
namespace InGameTable {

inline constexpr int Hammer = 1000;
inline constexpr int Brush = 1001;
inline constexpr int Glove = 1002;
inline constexpr int Rainbow = 1003;
inline constexpr int Missile = 2000;
inline constexpr int Bomb = 2001;
inline constexpr int Plasma = 2002;
// Each timed set lies 100 above the one before and keeps its booster's last digit: Bomb is 2001,
// Bomb15 2101, Bomb30 2201. The last set stops at Bomb60, so Plasma plus 300 is not an id of this
// table.
inline constexpr int Missile15 = 2100;
inline constexpr int Bomb15 = 2101;
inline constexpr int Plasma15 = 2102;
inline constexpr int Missile30 = 2200;
inline constexpr int Bomb30 = 2201;
inline constexpr int Plasma30 = 2202;
inline constexpr int Missile60 = 2300;
inline constexpr int Bomb60 = 2301;
inline constexpr int Gold = 10000;
inline constexpr int Star = 10001;
inline constexpr int GoldPassKey = 10002;
inline constexpr int BlockBreakPoint = 10003;
inline constexpr int Medal = 10004;

}  // namespace InGameTable

}  // namespace gh
