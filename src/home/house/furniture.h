#pragma once

#include "engine/base/geometry.h"
#include "engine/resources/sprites/sprite_atlas.h"

namespace gh {

// What a piece shows. From 1 on, a theme is the number of the variant that is installed.
inline constexpr int kThemeTrashPreview = -2;  // only ever an event's argument
inline constexpr int kThemeNotInstalled = -1;
inline constexpr int kThemeCleaned = 0;
inline constexpr int kFirstTheme = 1;

inline constexpr int kNoScenario = -1;

// A row of Data/HousingData.
struct Furniture {
    int Index = 0;
    int FurnitureName = 0;  // names its sprites
    int RoomIndex = 0;      // a room's id, not its position
    int Kind = 0;
    bool IsTrash = false;
    int ThemeCount = 0;
    int GroupIndex = 0;
    int GroupUnitIndex = 0;
    int Cost = 0;
    int ScenarioId = kNoScenario;
    int Layer = 0;
    int OpenLevel = 0;  // the room's level at which it is offered
    int Level = 0;      // while it is not owned, the room stays below this level, unless it is negative
    int SeniorId = -1;  // a piece that must be owned first
    Vec2 Offset{};      // of its icons, from its picture's centre
    int IconLocation = 0;

    bool PopsInWhenRoomCompletes() const { return Kind == 1; }
    // Theme 0 is the picture of a piece of trash.
    Sprite GetSprite(const SpriteAtlas& atlas, int theme) const;
    // Where it stands, or will stand, in its room.
    Vec2 Center(const SpriteAtlas& atlas) const;
};

// From the middle of the room's picture to the middle of a sprite that was cut from it; zero for none.
Vec2 ConvertCenterPosition(const Sprite& sprite);

}  // namespace gh
