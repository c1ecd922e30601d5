/*
 * Flies a piece of currency along a curve to its counter and raises the displayed amount on
 * landing. SetEffect shows the piece and starts Move, which does the flight, the landing effects
 * and the return to the starting place. The gold and star classes supply the bend of the curve and
 * the amount to raise. The balance itself is not changed here.
 */
#include "meta/currency/currency_effect.h"

#include <algorithm>
#include <array>

#include "core/profile/player_info.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/animation/motions/bezier.h"
#include "engine/animation/motions/ease.h"
#include "engine/base/numbers.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr float kAfterglow = 1;

// A purchase in the middle of a flight can bring the counter up to date before the piece lands.
int RaisedToward(int balance, int displayed, int gained) {
    // With a balance of 100, a displayed 90 and a gain of 20, the result is 100, not 110. The sum
    // is made in 64 bits so that it cannot overflow before it is cut to an int.
    return std::min(balance, Saturate(std::int64_t{displayed} + gained));
}

}  // namespace

void CurrencyEffect::OnCreated() {
    // Kept because Move changes the node's position and has to put it back for the next flight.
    _home = GetNode().AnchoredPosition();
}

void CurrencyEffect::OnShown() {
    SoundManager::PlaySound(_soundCreate);
}

void CurrencyEffect::SetEffect(int value) {
    GetNode().SetActive(true);
    // The last landing hid the picture separately from the node, so both are switched on.
    _picture->SetActive(true);
    StartRoutine(Move(value));
}

Routine CurrencyEffect::Move(int value) {
    IsEffectPlaying = true;
    Node& node = GetNode();
    const Vec2 from = node.WorldPosition();
    const Vec2 scatter(RandomRange(-70, 70), RandomRange(-20, 20));
    // The scatter shifts the start of the curve, so pieces sent from one place do not all take the
    // same path.
    const std::array path{from + scatter, from + Swing(), _targetPos->WorldPosition()};
    for (float t = 0; t < 1;) {
        // t grows by one a second, so the flight takes about a second. The last step can pass 1,
        // and the exact target is set after the loop.
        t += DeltaTime();
        node.SetWorldPosition(Bezier::GetPosition(path, Ease::In(0, 1, t)));
        co_await NextFrame();
    }

    node.SetWorldPosition(_targetPos->WorldPosition());
    // Hides the picture alone. The node stays active through the afterglow while the routine
    // finishes.
    _picture->SetActive(false);
    SoundManager::PlaySound(_soundIn);
    _eftIn->Play();
    Display(value);

    co_await Seconds(kAfterglow);
    IsEffectPlaying = false;
    node.SetAnchoredPosition(_home);
    node.SetActive(false);
}

void GoldEffect::Declare(Declaration<GoldEffect>& d) {
    d.Field("_goGold", &GoldEffect::_picture);
    d.Field("_eftGoldIn", &GoldEffect::_eftIn);
    d.Field("_targetPos", &GoldEffect::_targetPos);
    d.Field("_soundGoldIn", &GoldEffect::_soundIn);
    d.Field("_soundGoldCreate", &GoldEffect::_soundCreate);
}
GH_COMPONENT(GoldEffect);

Vec2 GoldEffect::Swing() const {
    // The bend differs from piece to piece, while that of a star is fixed.
    return Vec2(RandomRange(-100, 0), -250);
}

void GoldEffect::Display(int gained) const {
    RaiseDisplayGold(gained);
}

void StarEffect::Declare(Declaration<StarEffect>& d) {
    d.Field("_goStar", &StarEffect::_picture);
    d.Field("_eftStarIn", &StarEffect::_eftIn);
    d.Field("_targetPos", &StarEffect::_targetPos);
    d.Field("_soundStarIn", &StarEffect::_soundIn);
    d.Field("_soundStarCreate", &StarEffect::_soundCreate);
}
GH_COMPONENT(StarEffect);

void StarEffect::Display(int gained) const {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetDisplayStar(RaisedToward(player.Star(), player.DisplayStar(), gained));
}

void RaiseDisplayGold(int gained) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetDisplayGold(RaisedToward(player.Gold(), player.DisplayGold(), gained));
}

}  // namespace gh
