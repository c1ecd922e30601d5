#pragma once

#include "board/board_host.h"
#include "board/model/event_state.h"
#include "board/objects/qel_object_interface.h"

namespace gh {

class QelGO;
class QelMap;
class QelParticle;

// What board objects and effects need of the stage that is being played.
class RunningStage : public QelObjectInterface {
public:
    // Null between stages.
    static RunningStage* Find();
    // Throws between stages.
    static RunningStage& Current();
    // Loading, between stages.
    static PlayState CurrentState();

    virtual BoardHost& Host() const = 0;
    virtual QelMap& NowMap() const = 0;

    // Reports an object that was destroyed, or with `isMake` one that spread.
    virtual void MissionCheck(Vec2 position, QelGOType type, int level, bool isMake) = 0;
    virtual bool IsEndPostMission() const = 0;
    virtual bool IsEndDrinkMission() const = 0;

    // The event disposes of the rainbow when it is over.
    virtual void StartRainbowEvent(const EventState& state, QelGO& rainbow) = 0;
    // A blast's effect starts its sweep, which keeps the effect from ending until the last cell is hit.
    virtual void LineBlockEffectStart(QelParticle& effect, bool isLength) = 0;
    virtual void BombBlockEffectStart(QelParticle& effect, bool isDoubleBomb) = 0;
    virtual void BrushEffectStart(QelParticle& effect, bool isLength) = 0;
    virtual void DoubleRainbowEffectStart(QelParticle& effect) = 0;

protected:
    static void SetCurrent(RunningStage* stage);
};

}  // namespace gh
