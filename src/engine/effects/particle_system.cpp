/*
 * Puts an emitter on a node and ties it to the world's clock. Play stores a start time and a fresh
 * seed, from which Draw has the emitter compute the particles anew each time. Stopping or hiding
 * clears the start time, and everything that asks whether the system is alive goes by it.
 */
#include "engine/effects/particle_system.h"

#include "engine/draw/list/draw_list.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

// Apart from the world's generator, so that changing an effect never changes a game.
struct ParticleSeeds {
    Random random;
};

}  // namespace

void ParticleSystem::Declare(Declaration<ParticleSystem>& d) {
    d.Base<Drawable>();
    d.Field("autoplay", &ParticleSystem::_playsWhenShown);
    d.Field("additive", &ParticleSystem::_isAdditive);
    // A short form for a single picture. It fills the same list as "sprites", cutting it to one
    // entry.
    d.Custom("sprite", [](ParticleSystem& system, const Value& value, const FieldContext& context) {
        system.sprites.resize(1);
        ReadField(value, system.sprites.front(), context);
    });
    // Emitter does not declare itself, so a field added there can be authored only once it is
    // listed here too.
    d.Field("sprites", &Emitter::sprites);
    d.Field("frames", &Emitter::frames);
    d.Field("delay", &Emitter::delay);
    d.Field("count", &Emitter::count);
    d.Field("rate", &Emitter::rate);
    d.Field("duration", &Emitter::duration);
    d.Field("looping", &Emitter::looping);
    d.Field("prewarm", &Emitter::prewarm);
    d.Field("lifetime", &Emitter::lifetime);
    d.Field("endless", &Emitter::endless);
    d.Field("area", &Emitter::area);
    d.Field("direction", &Emitter::direction);
    d.Field("spread", &Emitter::spread);
    d.Field("even", &Emitter::even);
    d.Field("radius", &Emitter::radius);
    d.Field("speed", &Emitter::speed);
    d.Field("gravity", &Emitter::gravity);
    d.Field("drag", &Emitter::drag);
    d.Field("orbit", &Emitter::orbit);
    d.Field("sway", &Emitter::sway);
    d.Field("size", &Emitter::size);
    d.Field("scale", &Emitter::scale);
    d.Field("scaleX", &Emitter::scaleX);
    d.Field("scaleY", &Emitter::scaleY);
    d.Field("alpha", &Emitter::alpha);
    d.Field("color", &Emitter::color);
    d.Field("tints", &Emitter::tints);
    d.Field("angle", &Emitter::angle);
    d.Field("spin", &Emitter::spin);
    d.Field("align", &Emitter::align);
    d.Field("flutter", &Emitter::flutter);
}
GH_COMPONENT(ParticleSystem);

// All systems reached get the same start time, so their delays stay in step with one another, but
// each gets a seed of its own, so two alike do not emit identical particles. A system that already
// runs is simply given new values, which drops its old particles.
void ParticleSystem::Play() {
    World& world = World::Current();
    for (const Ref<ParticleSystem>& system : GetNode().GetAllInTree<ParticleSystem>()) {
        // Not IsShown: when a parent plays as it is shown, those below it have yet to be told.
        if (!system->IsEnabled() || !system->GetNode().IsActiveInTree()) continue;
        system->_startTime = world.Time();
        system->_seed = world.State<ParticleSeeds>().random.Next();
    }
}

void ParticleSystem::Stop() {
    // Unlike Play, this takes in disabled and inactive systems too.
    for (const Ref<ParticleSystem>& system : GetNode().GetAllInTree<ParticleSystem>())
        system->_startTime.reset();
}

bool ParticleSystem::IsAlive() const {
    return IsAliveAlone() || GetNode().AnyInTree<ParticleSystem>(
                                 [](const ParticleSystem& system) { return system.IsAliveAlone(); });
}

bool ParticleSystem::IsAliveAlone() const {
    // Started at 10 with a length of 3, it is alive up to but not including 13. A looping or
    // endless one has infinite length and lives until it is stopped or hidden.
    return _startTime && World::Current().Time() - *_startTime < Length();
}

void ParticleSystem::OnShown() {
    // Without autoplay a system stays blank until Play is called. Since hiding cleared the start
    // time, showing it again never resumes the old run.
    if (_playsWhenShown) Play();
}

void ParticleSystem::Draw(DrawList& list) {
    // Also guards the start time read below, which is empty before Play and after Stop.
    if (!IsAliveAlone()) return;
    ForEachParticle(_seed, World::Current().Time() - *_startTime, [&](const Particle& particle) {
        list.AddSprite(*particle.sprite, Affine::Of(particle.position, particle.rotation, particle.scale),
                       particle.color, _isAdditive ? Blend::Additive : Blend::Normal);
    });
}

}  // namespace gh
