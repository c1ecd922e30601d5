/*
 * Turns a row of the stage table into a difficulty and uses it to pick a sprite or an outline
 * colour. Both components look it up afresh at each showing, so they follow a change of stage
 * without being told.
 */
#include "play/hud/level_skins.h"

#include "core/game/game_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {

int StageLevel(int stageRow) {
    constexpr int kHardest = 2;
    GameManager& game = GameManager::Instance();
    if (!game.LevelDesignSettings().IsUseMainScene()) return 0;
    const auto& rows = game.StageInfos();
    if (stageRow < 0 || stageRow >= std::ssize(rows)) return 0;
    // Keeps the result usable as an index into lists of three: a Level of 5 reads as 2, and -1 as
    // 0.
    return std::clamp(rows[stageRow].Level, 0, kHardest);
}

void InGameItemButton::Declare(Declaration<InGameItemButton>& d) {
    d.Field("_sprites", &InGameItemButton::_sprites);
    d.Field("_reduceStageNum", &InGameItemButton::_reduceStageNum);
}
GH_COMPONENT(InGameItemButton);

void InGameItemButton::OnShown() {
    GameManager& game = GameManager::Instance();
    const int row = _reduceStageNum != 0 ? game.LoopPreviouseStageNum() : game.LoopStageNum();
    GetNode().Get<Image>()->sprite = _sprites.at(StageLevel(row));
}

void InGameNumText::Declare(Declaration<InGameNumText>& d) {
    d.Field("_fonts", &InGameNumText::_fonts);
}
GH_COMPONENT(InGameNumText);

void InGameNumText::OnShown() {
    Text& text = *GetNode().Get<Text>();
    // _fonts holds outline colours, and at() throws if the difficulty has no entry.
    text.outlineColor = _fonts.at(StageLevel(GameManager::Instance().LoopStageNum()));
    text.color = {};
}

}  // namespace gh
