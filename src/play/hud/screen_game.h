#pragma once

#include <vector>

#include "core/ui/screens/ui_screen.h"
#include "engine/resources/sprites/sprite.h"
#include "play/tutorial/tutorial_table.h"
#include "turn/stage_host.h"

namespace gh {

class Animator;
class Image;
class ItemUI;
class MissionUI;
class ParticleSystem;
class QelStage;
class QelStageManager;
class SpriteAnimation;
class Text;

// The display around the board: goals, moves, items, the fox, tutorial overlays and the loading cover.
class ScreenGame final : public UIScreen {
public:
    static void Declare(Declaration<ScreenGame>& d);
    bool Backkey() override;

    // For each stage that is loaded: shows the loading cover, and starts the stage once that has gone.
    void InitUI(QelStageManager& manager);
    void SetLoadingState(bool isLoading);
    void SetMove(int movesLeft);

    // --- Goals

    // Shows the layout for that many goals, which the calls below then mean.
    void SetMissionInfoActive(int missionNum);
    void SetMissionSprite(int missionIndex, Sprite sprite);
    void SetMissionValue(int missionIndex, int missionValue);
    int GetMissionValue(int missionIndex) const;
    Vec2 GetMissionGoalPosition(int missionIndex) const;
    void StartMissionParticle(int missionIndex);

    // --- The fox

    // Turned off, it still finishes the fidget that it is in.
    void SetIsUneasy(bool isUneasy);
    void SetIdleSpine();

    // --- Dimming and tutorials

    // The dimming laid over the board, and each bar's place among its siblings (0 is below it).
    void SetActiveItemBackground(bool isActive);
    void ChangeTopUISiblingIndex(int index);
    void ChangBottomUISiblingIndex(int index);
    // The text of a tutorial's step, and with `isSetBackGround` the dimming.
    void SetTutoDefault(bool isActive, int index, int level, bool isSetBackGround);
    // The bar that a step is about, lifted above the dimming, and the arrow that points at it.
    void SetTutoUI(TutorialType type, bool isActive);
    Node& TutoCamera() const;

    // --- Popups

    void ShowClearPopup();
    void ShowMoveEndPopup(MoveEndReason reason);
    void ShowRetryPopup();
    void ShowEndPopup();

    // --- Items (items.cpp), by ITEM_TYPE

    // Shows an item's count. With `isClick` it also selects the item.
    void SetItemNum(int index, int num, bool isClick);
    // The item has been used: closes its view and spends one.
    void SetItemBackgroundActive(int index);
    // A tutorial does not allow it.
    void CancelItem();
    // The glow behind the item that would help. -1 is none.
    void SetRecommendItem(int index);
    // Without `isReset` it is only hidden, until ContinueRecommendItem.
    void EndRecommendItem(bool isReset);
    void ContinueRecommendItem();

    // --- Sequences (sequences.cpp)

    void OnActiveFiveMoveDesc();

private:
    struct TutoTextStruct {
        static void Declare(Declaration<TutoTextStruct>& d);
        std::vector<Ref<Node>> Texts;
    };
    struct TutoUIStruct {
        static void Declare(Declaration<TutoUIStruct>& d);
        TutorialType Type = TutorialType::None;
        std::vector<Ref<Node>> GOS;
    };

    void OnCreated() override;
    void OnDestroyed() override;
    void SetLevel(int level);
    void ShowLoadingCover();
    MissionUI& Mission(int missionIndex) const;
    void PlayFox(std::string animation);
    void PlayUneasy();
    void LiftAboveBackground(Node& bar, bool isLifted);
    void DimAllButTopBar();
    void ShowPopup(std::string_view name, int extra = 0);
    void ShowInGameSettingPopup();

    // items.cpp
    void ItemRefresh();
    void OnClickItem(int index);
    void OnClickCancelItem();
    void SelectItem(int index);
    void SetItemTutoUI(int index);
    void CloseItemView();

    // sequences.cpp
    Routine StageStartRoutine(Ref<QelStage> stage);
    Routine OneMapMove(Vec2 home);
    Routine SeveralMapsMove(std::vector<Vec2> boards);
    void PlaceBars(float progress);
    Routine FiveMoveRoutine();
    void HideFiveMoveDesc();

    // Of the scene
    Ref<Node> _cameraParent;
    Ref<Node> _renderCamera;  // draws the board above the dimming while an item is selected
    Ref<Node> _tutoCamera;

    Ref<Node> _topUI;
    Ref<Node> _goBottom;
    Ref<Node> _background;
    Ref<Image> _bottomProp;
    // These two by difficulty.
    std::vector<Ref<Node>> _LevelUI;
    std::vector<Ref<SpriteAnimation>> _spriteAnimation;
    // The layouts for one to four goals. The children of each are its goals.
    std::vector<Ref<Node>> _IGTMissionChildList;
    Ref<Text> _missionMoveText;
    Ref<Animator> _moveAnimator;

    std::vector<Ref<ItemUI>> _itemUI;
    std::vector<Ref<ParticleSystem>> _recommendItem;
    Ref<Node> _itemBackground;
    Ref<Node> _itemTuto;
    Ref<Image> _itemImage;
    Ref<Text> _itemName;
    Ref<Text> _itemExp;

    Ref<Node> _loadingPopup;
    Ref<Image> _loadingBackground;
    std::vector<Sprite> _loadingSprite;
    // Each is put together from the board's own pictures, with a line of text.
    std::vector<Ref<Node>> _loadingHintSprite;

    std::vector<TutoTextStruct> _tutoText;
    std::vector<TutoUIStruct> _tutoUIList;
    Ref<ParticleSystem> _fiveMoveParticle;
    Ref<Node> _fiveMoveDesc;
    Ref<Animator> _fiveMoveBG;

    Ref<QelStageManager> _manager;
    Ref<Node> _missionLayout;
    int _level = 0;
    bool _isUneasy = false;
    int _nowRecommendItemIndex = -1;
};

}  // namespace gh
