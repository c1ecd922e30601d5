#pragma once

#include "engine/resources/sprites/sprite.h"
#include "engine/ui/pointer_handler.h"

// The parts of the game screen that it has several of.
namespace gh {

class Animator;
class Button;
class Image;
class ParticleSystem;
class ScreenGame;
class Text;

// One goal: its picture, and what is left of it or else a tick.
class MissionUI final : public Component {
public:
    static void Declare(Declaration<MissionUI>& d);

    void SetSprite(Sprite sprite);
    int Value() const { return _value; }
    void SetValue(int value);
    Vec2 IconPosition() const;
    // As an icon lands on it.
    void Celebrate();

private:
    Ref<Image> _missionImage;
    Ref<Text> _missionText;
    Ref<Node> _missionCheckImage;
    Ref<ParticleSystem> _missionParticle;
    Ref<Animator> _animator;
    int _value = 0;
};

// One item's button.
class ItemUI final : public Component {
public:
    static void Declare(Declaration<ItemUI>& d);

    // A locked button shows no count.
    void SetLocked(bool isLocked);
    // With none left it offers to buy.
    void SetCount(int count);
    void SetSelected(bool isSelected);

private:
    Ref<Button> _itemButton;
    Ref<Image> _itemButtonImage;
    Ref<Node> _rockImage;
    Ref<Node> _itemImage;
    Ref<Node> _itemNum;
    Ref<Text> _itemNumText;
    Ref<Node> _itemBuyImage;
    Ref<Node> _itemBackgroudButton;
};

// Puts the selected item back: at a press, or else at the release of a press that missed the board.
class ItemCancelArea final : public PointerHandler {
public:
    static void Declare(Declaration<ItemCancelArea>& d);

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    Ref<ScreenGame> _screen;
    bool _isOnPress = false;
};

}  // namespace gh
