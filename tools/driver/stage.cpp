/*
 * Tells the driver whether the game waits for the player, where a cell lies on the screen and what
 * the board holds. IsSettled looks for a sheet first, then for the top popup and, if there is
 * none, at the stage. UntilSettled steps until that holds and then gives entrance motions a little
 * time to end. Moves on the board become ordinary taps and drags at points that the camera works
 * out from the cells.
 */
#include <bit>
#include <nlohmann/json.hpp>

#include "core/ui/screens/ui_manager.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/draw/views/camera.h"
#include "platform/desktop/sheets/sheet.h"
#include "play/popups/widgets/stage_popup.h"
#include "play/qel_stage_manager.h"
#include "tools/driver/driver.h"
#include "tools/gestures/gestures.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

using Json = nlohmann::ordered_json;

// Picked by the number of the host's state, so the order must be that of the state's enum.
constexpr std::array kStateNames{"Idle", "Loading", "DirectionFlow", "Play", "Fail", "Cnt", "None"};
// By the bit of each kind.
constexpr std::array kKindNames{"Puzzle",   "Transverse", "Length",    "Bomb",        "Rainbow",
                                "TrashCan", "Can",        "Carpet",    "Ceramic",     "Grass",
                                "Chain",    "Ice",        "TeddyBear", "PostBox",     "Lamp",
                                "Spoon",    "Box",        "Stone",     "Refrigerator"};

QelStage* FindStage() {
    const QelStageManager* manager = QelStageManager::Find();
    return manager ? manager->Stage() : nullptr;
}

Json CellsOf(const QelStage& stage) {
    Json cells = Json::object();
    for (const Ref<QelCell>& cell : stage.NowCells()) {
        if (!cell->IsVisibleBoard()) continue;
        // Made before the objects are listed, so a visible cell with nothing in it still appears,
        // as an empty object.
        Json& objects = cells[cell->Index().ToString()] = Json::object();
        for (const Ref<QelGO>& object : cell->QelGOs()) {
            // The place of the type's lowest set bit picks the name: a type of 8 has bit 3 set and
            // gives "Bomb". A type of zero counts 32 places, beyond the names, and at() throws.
            objects[kKindNames.at(std::countr_zero(static_cast<unsigned>(object->Type())))] = object->Level();
        }
    }
    return cells;
}

// A sheet keeps its node across scenes, so it is among the first root's children: looking there, rather than
// through the whole tree, keeps this cheap enough to ask every frame.
bool IsSheetShown() {
    const Node& kept = *World::Current().Root().Children().front();
    return std::ranges::any_of(kept.Children(), [](const std::unique_ptr<Node>& node) {
        const Ref<Sheet> sheet = node->Get<Sheet>();
        return sheet && sheet->IsShown();
    });
}

bool IsSomethingEntering() {
    return std::ranges::any_of(
        World::Current().ActiveScene().GetAllInTree<Animator>(), [](const Ref<Animator>& motion) {
            return motion->IsShown() && motion->IsPlaying() && motion->StateName() == "In";
        });
}

Vec2 PointOf(CellIndex index) {
    const QelStage* stage = FindStage();
    if (!stage) throw std::runtime_error("no stage is running");
    return Camera::Main()->WorldToScreenPoint(stage->GetBlockPosition(index));
}

CellIndex OnGrid(CellIndex index) {
    if (!index.IsOnGrid()) throw std::runtime_error("there is no such cell");
    return index;
}

}  // namespace

bool Driver::IsSettled() const {
    // An advert, say, which covers whatever the game shows.
    if (IsSheetShown()) return true;
    const std::vector<std::string> popups = UIManager::Instance().PopupNames();
    if (popups.empty()) {
        const QelStageManager* manager = QelStageManager::Find();
        // Without a popup, only a stage that waits for a move is settled. In a scene with neither,
        // UntilSettled runs on until something appears or patience ends.
        return manager && manager->IsWaitingForMove();
    }
    const Ref<Node> top = World::Current().FindNode(popups.back());
    const Ref<StagePopup> stagePopup = top ? top->Get<StagePopup>() : nullptr;
    // A stage popup says itself when it is ready, and until then its buttons are not asked about.
    // Other popups go straight on to the buttons.
    if (stagePopup && !stagePopup->IsWaitingForAnswer()) return false;
    // Buttons lists only what a press can reach, so a popup whose buttons are all covered does not
    // count as waiting. This is the costly test, with its search of the tree and its hit map, and
    // therefore comes last.
    return std::ranges::any_of(Buttons(), [&](const ButtonInfo& button) {
        return button.path.find(popups.back()) != std::string::npos;
    });
}

void Driver::UntilSettled() {
    StepUntil([this] { return IsSettled(); }, "settled stage");
    // So that a picture taken now shows what the player is answering.
    constexpr int kLongestEntrance = 30;
    // The limit of 30 frames, half a second at 60 to a second, keeps a motion that never leaves
    // its "In" state from holding up the driver.
    for (int frames = 0; frames < kLongestEntrance && IsSomethingEntering(); ++frames) Step();
}

void Driver::TapCell(CellIndex index) {
    Tap(PointOf(OnGrid(index)));
}

void Driver::Swap(CellIndex index, CellIndex direction) {
    // Only the starting cell has to be on the grid. The far end merely gives the drag its
    // direction, so a swap towards the edge is still carried out as a drag.
    Drag(PointOf(OnGrid(index)), PointOf(index + direction));
}

std::string Driver::StageJson() const {
    const QelStage* stage = FindStage();
    // JSON's own null, as text, so that the caller can parse it like any other answer.
    if (!stage) return "null";
    const Json state{{"state", kStateNames.at(ToInt(stage->Host().State()))},
                     {"moves", stage->MoveRetain()},
                     {"map", stage->MapIndex()},
                     {"missionsLeft", stage->MissionRetainValues()},
                     {"cells", CellsOf(*stage)}};
    return state.dump();
}

}  // namespace gh
