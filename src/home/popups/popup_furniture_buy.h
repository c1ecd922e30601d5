#pragma once

#include "core/ui/screens/ui_screen.h"
#include "engine/ui/pointer_handler.h"
#include "home/house/furniture.h"

namespace gh {

class FurnitureBuyButton;
class Image;
class ParticleSystem;
class Text;

// Previews a piece (extra1) in the room, and buys it when the star is dragged onto it.
class PopupFurnitureBuy final : public UIScreen {
public:
    static void Declare(Declaration<PopupFurnitureBuy>& d);
    void SetExtraValue(int extra1, int extra2) override;
    bool Backkey() override;

    void Cancel();
    void BuyFurniture();

private:
    void OnShown() override;

    void SetFurnitureData(const Furniture& furniture);
    void SetTutorialFinger();
    bool IsAffordable() const;
    void Refuse();
    void CompleteRoom();
    void AdvanceTutorial();
    Routine FingerRoutine();
    Routine StarFlightRoutine();
    Routine ClosingRoutine(bool isTrash);

    Ref<Node> _rtransBuyArea;
    Ref<FurnitureBuyButton> _btnBuy;
    Ref<Image> _imgBuyButton;
    Sprite _sprBuyFurniture;
    Sprite _sprBuyTrash;
    Ref<ParticleSystem> _eftBuy;
    Ref<Node> _goPrice;
    Ref<Text> _txtPrice;
    Ref<Node> _eftStar;
    Ref<ParticleSystem> _eftGetStar;
    Ref<Node> _rtStarPos;
    AudioClip _soundFurnitureInstall;
    AudioClip _soundStarUse;
    Ref<Node> _trFinger;

    int _selectFurnitureIndex = -1;
    // From paying until it has closed itself; it cannot be cancelled meanwhile.
    bool _isPurchased = false;
    Vec2 _midPos{};
    Vec2 _endPos{};
    RoutineHandle _ieFingerMove;
};

// The star that the player drags onto the piece.
class FurnitureBuyButton final : public PointerHandler {
public:
    static void Declare(Declaration<FurnitureBuyButton>& d);
    // Where it rests.
    void SetPosition(Vec2 position);

    bool IsSelected = false;
    Vec2 originAnchoredPosition{};

private:
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { IsSelected = true; }
    void OnPointerUp(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;

    bool IsOverTarget() const;

    Ref<PopupFurnitureBuy> _popup;
    Ref<Node> _target;
    Ref<ParticleSystem> _eftBuyArea;
};

}  // namespace gh
