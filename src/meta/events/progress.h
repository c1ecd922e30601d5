#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/routine.h"

// What the events' gauges, countdowns and flourishes are made of.
namespace gh {

class ParticleSystem;

// On the game clock; negative once the deadline has passed.
int SecondsLeft(std::int64_t deadline);

// At most 1. A goal of zero or less counts as reached.
float FillRatio(int value, int goal);
// "3/5", never more than the goal.
std::string ProgressText(int value, int goal);

// Calls `show` in each frame of one second with the share of it that has passed, from 0 to 1.
Routine OverOneSecond(std::function<void(float)> show);

void ShowAndPlay(ParticleSystem& effect);

}  // namespace gh
