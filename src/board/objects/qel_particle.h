#pragma once

#include <functional>
#include <vector>

#include "board/model/cell_index.h"
#include "board/objects/qel_object_interface.h"
#include "core/constants/effect_types.h"
#include "engine/draw/drawables/drawable.h"

namespace gh {

class ParticleSystem;

using ParticleFunc = std::function<void()>;

// A pooled effect. It is more than a picture: playing a blast starts its sweep, the turn waits for effects
// that are running in the board, and a destroyed object goes back to its pool when its effect ends.
class QelParticle final : public QelObjectInterface {
public:
    static void Declare(Declaration<QelParticle>& d);
    // From its pool. It stays hidden until it is played.
    static QelParticle& Take(AnimationType type, Vec2 position = {});

    void Init() override;
    // Without `isForce`, one that is playing plays out first, and forgets its EndFunc.
    void Dispose(bool isForce) override;

    void Play();
    // It then goes back to its pool by itself.
    void PlayOnce();
    // Hides it and calls EndFunc.
    void Stop();
    // Plays the secondary system, such as an armed bomb's fuse.
    void SubPlay();
    // A special's make effect goes straight to its lasting look.
    void SetSkipMakeParticle();

    AnimationType Type() const { return _type; }
    bool IsPlay() const { return _isPlay; }
    bool IsRunningInBoard() const { return _isRunningInBoard; }
    // Called by a blast's sweep once it has hit its last cell; until then the effect cannot end.
    void EndSweep() { _isParticleDestroyEnd = true; }

    // Turns a line's fire, which is drawn along a row, to run along a column.
    void SetIsLength(bool isLength);
    void SetCameraLayer(int layer) { GetNode().SetLayerRecursively(layer); }
    // The picture that stands in for an object's own while the effect plays; may be none.
    Drawable* OrderRenderer() const { return _orderControlSystem.Get(); }
    void SetOrderLayer(int orderNum);

    ParticleFunc EndFunc;
    CellIndex PivotIndex = CellIndex::None;  // where its blast starts
    bool IsGraw = false;                     // its blast spreads carpet
    bool IsPlaySound = true;

private:
    void OnCreated() override;
    void OnStep() override;
    void StartSweep();
    void End();

    Ref<ParticleSystem> _mainParticleSystem;  // the effect lasts as long as this does
    Ref<ParticleSystem> _subParticleSystem;
    Ref<Drawable> _orderControlSystem;
    std::vector<Ref<ParticleSystem>> _startTimeSystem;
    std::vector<Ref<ParticleSystem>> _delayTimeSystem;
    AnimationType _type = AnimationType::None;
    // Seconds from Play, or 0 for never: until it stops itself, and until the turn stops waiting for it.
    float _endTime = 0;
    float _runningOffTime = 0;

    int _authoredOrder = 0;
    double _startTime = 0;
    bool _isPlay = false;
    bool _isRunningInBoard = false;
    bool _isLength = false;
    bool _isParticleDestroyEnd = true;
};

// The member of a family of five for a jewel colour. The sixth colour borrows yellow's.
AnimationType EffectOfColour(AnimationType first, int colour);

}  // namespace gh
