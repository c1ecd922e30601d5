#pragma once

#include <optional>

#include "tools/stage_harness/stage_harness.h"

namespace gh::bot {

// The swap that an attentive player would make; none on a dead board. It follows from the board and the goals
// alone: the bot draws on no chance, and pays no heed to the moves that it has left.
std::optional<StageMove> ChooseMove(const QelStage& stage);

}  // namespace gh::bot
