/*
 * Hands out the pools of board objects, cells, maps, frames, goals and effects, each built from
 * its template when first asked for. The getters share Prepared, which fills an empty optional
 * once and returns the same pool from then on. WarmEffects estimates from a map's contents how
 * many effects a big blast needs and fills those pools ahead. AllDispose and Count go through
 * ForEachPool, which passes over pools that nobody has asked for.
 */
#include "board/object_pool_manager.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "board/map/qel_frame.h"
#include "board/map/qel_map.h"
#include "board/model/stage_file.h"
#include "board/objects/goal_object.h"
#include "board/objects/qel_particle.h"
#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "engine/template/declaration.h"

namespace gh {

GH_COMPONENT(ObjectPoolManager);

// The source is either a member of DesignData or a function on it; std::invoke takes both. A
// missing template throws before the pool is made, so the optional stays empty and a later call
// looks again.
template <class T, class Source>
ObjectPool<T>& ObjectPoolManager::Prepared(Pool<T>& pool, Source source) {
    if (!pool) {
        const Template found = std::invoke(source, DesignData::Instance());
        if (!found) throw std::runtime_error("no template for a pool of " + SimpleClassName(typeid(T)));
        pool.emplace().Init(found, &GetNode());
    }
    return *pool;
}

ObjectPool<QelGO>& ObjectPoolManager::ObjectPoolQelGO() {
    return Prepared(_opQelGO, &DesignData::boardObjectPrefab);
}

ObjectPool<QelCell>& ObjectPoolManager::ObjectPoolQelCell() {
    return Prepared(_opQelCell, &DesignData::cellPrefab);
}

ObjectPool<QelMap>& ObjectPoolManager::ObjectPoolMap() {
    return Prepared(_opQelMap, &DesignData::mapPrefab);
}

ObjectPool<QelFrame>& ObjectPoolManager::ObjectPoolFrame() {
    return Prepared(_opQelFrame, &DesignData::framePrefab);
}

ObjectPool<GoalObject>& ObjectPoolManager::ObjectPoolGoalObject() {
    return Prepared(_opGoalObject, &DesignData::goalObjectPrefab);
}

ObjectPool<QelParticle>& ObjectPoolManager::ObjectPoolParticle(AnimationType type) {
    return Prepared(_opQelParticle.at(ToInt(type)),
                    [type](DesignData& data) { return data.GetAnimationObjetct(type); });
}

// Works in three steps: it tallies the destroy effects of the objects in visible cells, adds the
// blasts that the jewels' colours allow, and then warms one pool for each type with a count. The
// tallies add up, so a type that is both a destroy effect and a blast gets the sum.
void ObjectPoolManager::WarmEffects(const MapRecord& map) {
    using enum AnimationType;
    // An obstacle of several levels is hit by as many blasts at once in a combination, each with its effect.
    constexpr int kHitsAtOnce = 3;
    constexpr int kFew = 4;
    std::array<int, ToInt(Cnt)> counts{};
    std::array<int, kDrawableColours> jewelsOfColour{};
    bool hasRainbow = false;
    int visibleCells = 0;

    const auto& table = GameManager::Instance().ParticleInfos();
    // Needs a row for exactly this type and level; otherwise the answer is None.
    const auto destroyEffect = [&](QelGOType type, int level) {
        const auto row = std::ranges::find_if(
            table, [&](const auto& info) { return info.Type == type && info.Level == level; });
        return row == table.end() ? None : row->DestroyParticle;
    };
    for (const CellRecord& cell : map.cells) {
        if (!cell.isVisible) continue;
        ++visibleCells;
        for (const auto& [type, level] : cell.objects) {
            const bool isJewel = IsJewel(type);
            // The level is tested because a jewel's code can also stand for a colour that is not
            // drawn, which has no place in this array.
            if (isJewel && level >= 0 && level < kDrawableColours) ++jewelsOfColour.at(level);
            hasRainbow |= type == QelGOType::Rainbow;
            const AnimationType effect = destroyEffect(type, level);
            if (effect == None) continue;
            // A jewel counts once. An obstacle of level 2 counts twice, one of level 5 is held to
            // 3, and one of level 0 still counts once.
            counts.at(ToInt(effect)) += isJewel ? 1 : std::clamp(level, 1, kHitsAtOnce);
            if (isJewel) continue;
            // A long combination brings it down through its lower levels, and some of them break with an
            // effect of their own.
            std::vector<AnimationType> lower;
            // From level 3 this looks at 2, 1 and 0. An effect that several lower levels share is
            // added once for the object, and its own effect is left out, as it has been counted
            // above.
            for (int below = level - 1; below >= 0; --below) {
                const AnimationType other = destroyEffect(type, below);
                if (other != None && other != effect && std::ranges::find(lower, other) == lower.end())
                    lower.push_back(other);
            }
            for (const AnimationType other : lower) ++counts.at(ToInt(other));
        }
    }
    for (int colour = 0; colour < kDrawableColours; ++colour) {
        // A colour missing from the map warms none of its own effects.
        if (jewelsOfColour.at(colour) == 0) continue;
        for (const AnimationType family : {Length0Fire, Length0Make, Transverse0Make, Boom0Make, Color0Make,
                                           DoubleLine0, LineBoom0, DoubleBoom0}) {
            counts.at(ToInt(EffectOfColour(family, colour))) += kFew;
        }
    }
    // A rainbow swapped with a special turns all the jewels of a colour into that special, and sets them off;
    // two rainbows strike every cell.
    const int rainbowTargets = hasRainbow ? std::ranges::max(jewelsOfColour) : 0;
    // With 12, 9 and 15 jewels of three colours and a rainbow on the map, each of these gets 4 +
    // 15 = 19 more. Without a rainbow it gets 4.
    for (const AnimationType blast : {BoomFire, ColorLine}) counts.at(ToInt(blast)) += kFew + rainbowTargets;
    counts.at(ToInt(ColorHit)) += kFew + (hasRainbow ? visibleCells : 0);
    for (const AnimationType blast : {BoomBigFire, DoubleColor, ExplosionRainbow})
        counts.at(ToInt(blast)) += kFew;

    for (int type = 0; type < ToInt(Cnt); ++type) {
        const auto effect = static_cast<AnimationType>(type);
        // Some kinds have no effect of their own, and asking for their pool would log that.
        if (counts.at(type) == 0 || !Template::Find(fmt::format("Effects/{}", NameOf(effect)))) continue;
        // However full the map is, no type is warmed for more than three effects per map cell.
        ObjectPoolParticle(effect).Warm(std::min(counts.at(type), kHitsAtOnce * kMapCells));
    }
}

// Holders come before what they hold.
template <class Visit>
void ObjectPoolManager::ForEachPool(Visit visit) {
    // Tests the optional directly, because going through a getter would set the pool up.
    const auto visitIfUsed = [&](auto& pool) {
        if (pool) visit(*pool);
    };
    visitIfUsed(_opQelMap);
    visitIfUsed(_opQelCell);
    visitIfUsed(_opQelGO);
    for (auto& pool : _opQelParticle) visitIfUsed(pool);
    visitIfUsed(_opQelFrame);
    visitIfUsed(_opGoalObject);
}

void ObjectPoolManager::AllDispose() {
    ForEachPool([](auto& pool) {
        // The list is taken out of the pool first, so the loop walks its own copy whatever Dispose
        // does to the pool's list. The idle test comes right before each call, so an object that
        // has gone back in the meantime is not returned twice.
        for (const auto& object : std::exchange(pool.RunningObject(), {})) {
            if (object && !pool.IsIdle(*object)) object->Dispose(true);
        }
    });
}

ObjectPoolManager::Census ObjectPoolManager::Count() {
    Census census;
    ForEachPool([&](auto& pool) {
        const Census one = CountOf(pool);
        census.out += one.out;
        census.idle += one.idle;
        census.spare += one.spare;
    });
    return census;
}

}  // namespace gh
