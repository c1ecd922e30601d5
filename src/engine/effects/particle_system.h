#pragma once

#include <optional>

#include "engine/draw/drawables/drawable.h"
#include "engine/effects/emitter.h"

namespace gh {

// Plays an emitter on the board or inside a canvas. Whether it is alive follows from its authored times
// alone, and it takes no steps. Hiding it stops it.
class ParticleSystem final : public Drawable, public Emitter {
public:
    static void Declare(Declaration<ParticleSystem>& d);
    void Draw(DrawList& list) override;
    bool DrawsAlone() const override { return true; }
    // Most of those of an effect have ended, or only keep its time, long before the effect goes.
    bool IsBlank() const override { return sprites.empty() || !IsAliveAlone(); }
    void ListPictures(std::vector<Sprite>& out) const override {
        out.insert(out.end(), sprites.begin(), sprites.end());
    }

    // These three take in the shown systems below this one. Play starts again from the beginning, and
    // does nothing to a hidden system; Stop takes the particles away at once.
    void Play();
    void Stop();
    bool IsAlive() const;

    void SetStartLifetime(float seconds) { lifetime = {seconds, seconds}; }
    void SetStartDelay(float seconds) { delay = seconds; }

private:
    void OnShown() override;
    void OnHidden() override { _startTime.reset(); }

    bool IsAliveAlone() const;

    bool _playsWhenShown = false;
    bool _isAdditive = false;
    std::optional<double> _startTime;
    std::uint64_t _seed = 0;
};

}  // namespace gh
