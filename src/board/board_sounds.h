#pragma once

#include "core/constants/effect_types.h"
#include "core/constants/enums.h"

namespace gh {

void PlayBoardSound(SoundType type);
// The sound of a new special; other kinds have none.
void PlayMakeSound(QelGOType type);
// While a stage loads, and for an effect that was told to be quiet, only the winning streak is heard.
void PlayEffectSound(AnimationType type, bool isQuiet);

}  // namespace gh
