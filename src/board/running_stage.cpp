/*
 * Keeps the stage in play in the current World's state, so that board objects and effects can
 * reach it from anywhere; while nothing is stored there, the play state reads as Loading.
 */
#include "board/running_stage.h"

#include "engine/scene/world.h"

namespace gh {
namespace {

struct CurrentStage {
    Ref<RunningStage> stage;
};

Ref<RunningStage>& Stored() {
    return World::Current().State<CurrentStage>().stage;
}

}  // namespace

RunningStage* RunningStage::Find() {
    return Stored().Get();
}

RunningStage& RunningStage::Current() {
    return *Stored();
}

PlayState RunningStage::CurrentState() {
    const RunningStage* stage = Find();
    return stage ? stage->Host().State() : PlayState::Loading;
}

void RunningStage::SetCurrent(RunningStage* stage) {
    Stored() = stage;
}

}  // namespace gh
