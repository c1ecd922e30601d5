/*
 * Finds the sound that belongs to an effect or a new special and plays it. PlayEffectSound looks
 * through one of two tables, PlayMakeSound tests the kind of the special, and both end in
 * PlayBoardSound, which gets the sound from DesignData.
 */
#include "board/board_sounds.h"

#include "board/model/cell_contents.h"
#include "core/game/design_data.h"
#include "core/ui/sound/sound_manager.h"

namespace gh {
namespace {

// A row covers a run of neighbouring AnimationType values that starts at first. The order of that
// enum therefore matters: a value put into the middle of a run shifts what the row matches.
struct EffectSound {
    AnimationType first;
    SoundType sound;
    int kinds = 1;  // how many in a row share it
};

using A = AnimationType;
using S = SoundType;

// Rows with kDrawableColours rely on one effect per colour standing in a row in the enum; rows
// without a number match a single effect.
constexpr EffectSound kSounds[] = {
    {A::Block0Destroy, S::BlockDestory, kDrawableColours},
    {A::Length0Fire, S::LineFire, kDrawableColours},
    {A::BoomFire, S::BombFire},
    {A::BoomBigFire, S::DoubleBombFire},
    {A::ColorLine, S::RainbowLine},
    {A::DoubleLine0, S::DoubleLine, kDrawableColours},
    {A::LineBoom0, S::LineBombCombine, kDrawableColours},
    {A::DoubleBoom0, S::DoubleBombCombine, kDrawableColours},
    {A::DoubleColor, S::RainbowMix},
    {A::HammerAnimation, S::Hammer},
    {A::GloveUpAnimation, S::Glove},
    {A::BrushHorizontal, S::BrushVertical},
    {A::BoxDestroy, S::BoxDestroy},
    {A::CeramicDestroy, S::TileDestroy},
    {A::ChainDestroy, S::ChainDestroy},
    {A::IceDestroy, S::IceDestroy},
    {A::Sand0Destroy, S::GrassDestroy, 2},
    {A::CarpetMake, S::CarpetMake},
    {A::CeramicMake, S::TileMake},
    {A::FlowerDestroy, S::CanDestroy},
    {A::FlowerMake, S::CanMake},
    {A::MailboxHit, S::PostBoxHit},
    {A::TeddyBearDestroy, S::TeddyBearDestroy, 2},
    {A::Plasma1, S::Plaszma},
    {A::Plasma2, S::PlaszmaRainbow},
    {A::DestroyStone, S::StoneDestroy},
    {A::HitRefrigerator, S::RefrigeneratorHit},
};

// These effects are in this table alone, so they are heard just in calls with isQuiet set.
constexpr EffectSound kQuietSounds[] = {
    {A::ToolBox, S::WinnigStreakBox},
    {A::LineBoostEffect, S::WinningStreakBoostItemGo},
    {A::BombBoostEffect, S::WinningStreakBoostItemGo},
    {A::ColorBoostEffect, S::WinningStreakBoostItemGo},
};

}  // namespace

void PlayBoardSound(SoundType type) {
    SoundManager::PlaySound(DesignData::Instance().GetSound(type));
}

void PlayMakeSound(QelGOType type) {
    if (IsLine(type)) PlayBoardSound(S::LineMake);
    if (type == QelGOType::Bomb) PlayBoardSound(S::BombMake);
    if (type == QelGOType::Rainbow) PlayBoardSound(S::RainbowMake);
}

void PlayEffectSound(AnimationType type, bool isQuiet) {
    using Table = std::span<const EffectSound>;
    // One table replaces the other; they are not added up. The end of a run is exclusive:
    // Sand0Destroy with 2 kinds matches itself and the next value, not the one after. The search
    // goes on after a match, so rows that overlap would both play, and an effect in no row is
    // silent.
    for (const auto [first, sound, kinds] : isQuiet ? Table(kQuietSounds) : Table(kSounds)) {
        if (type >= first && ToInt(type) < ToInt(first) + kinds) PlayBoardSound(sound);
    }
}

}  // namespace gh
