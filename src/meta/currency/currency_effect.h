#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace gh {

class ParticleSystem;

// For gold that has landed on its counter, which never shows more than the balance.
void RaiseDisplayGold(int gained);

// A piece of currency that flies from where it is to its counter, and raises the displayed amount there.
class CurrencyEffect : public Component {
public:
    // Shows the piece and sends it off, carrying `value`.
    void SetEffect(int value);

    // Until a second after it has landed.
    bool IsEffectPlaying = false;

protected:
    // The middle control point of the flight, from its start.
    virtual Vec2 Swing() const = 0;
    virtual void Display(int gained) const = 0;

    Ref<Node> _picture;
    Ref<ParticleSystem> _eftIn;
    Ref<Node> _targetPos;
    AudioClip _soundIn;
    AudioClip _soundCreate;

private:
    void OnCreated() override;
    void OnShown() override;
    Routine Move(int value);

    Vec2 _home{};
};

// The template Main/FlyingGold.
class GoldEffect final : public CurrencyEffect {
public:
    static void Declare(Declaration<GoldEffect>& d);

private:
    Vec2 Swing() const override;
    void Display(int gained) const override;
};

class StarEffect final : public CurrencyEffect {
public:
    static void Declare(Declaration<StarEffect>& d);

private:
    Vec2 Swing() const override { return {100, -150}; }
    void Display(int gained) const override;
};

}  // namespace gh
