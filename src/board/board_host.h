#pragma once

#include "engine/base/geometry.h"

namespace gh {

enum class PlayState { Idle, Loading, DirectionFlow, Play, Fail, Cnt, None };

// What the board needs of the scene that it is played in.
class BoardHost {
public:
    virtual PlayState State() const = 0;
    // The bonus of a stage that is won is running, and a tap would skip it.
    virtual bool IsAbleSkip() const = 0;
    // Each map calls this with false when its mask is ready.
    virtual void SetLoadingState(bool isLoading) = 0;

    // The goal panel. Positions are in the world; values are the counters as shown, which lag behind the
    // stage's own while icons fly.
    virtual Vec2 GetMissionGoalPosition(int missionIndex) const = 0;
    virtual int GetMissionValue(int missionIndex) const = 0;
    virtual void SetMissionValue(int missionIndex, int value) = 0;
    virtual void StartMissionParticle(int missionIndex) = 0;

protected:
    ~BoardHost() = default;
};

}  // namespace gh
