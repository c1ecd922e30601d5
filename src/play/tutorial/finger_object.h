#pragma once

#include "engine/scene/node.h"
#include "play/tutorial/tutorial_table.h"

namespace gh {

class ParticleSystem;
class QelStageManager;

// The hand that shows a tutorial's move: it stands on a cell, or slides to its neighbour again and again.
class FingerObject final : public Component {
public:
    static void Declare(Declaration<FingerObject>& d);
    void InitObject(QelStageManager& manager, FingerMoveInfo moveInfo);

private:
    Routine MoveFinger(Ref<QelStageManager> manager, Vec2 pivotPosition, Vec2 targetPosition);

    Ref<ParticleSystem> _particleSystem;
};

}  // namespace gh
