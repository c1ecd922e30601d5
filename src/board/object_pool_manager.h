#pragma once

#include <array>
#include <optional>
#include <set>

#include "core/constants/effect_types.h"
#include "core/constants/enums.h"
#include "core/objects/manager.h"
#include "core/objects/object_pool.h"

namespace gh {

class GoalObject;
struct MapRecord;
class QelCell;
class QelFrame;
class QelGO;
class QelMap;
class QelParticle;

// The pools that every stage of a run is built from. They fill on demand and never shrink.
class ObjectPoolManager : public Manager<ObjectPoolManager> {
public:
    struct Census {
        int out = 0;
        int idle = 0;
        int spare = 0;  // made ahead, and not yet handed out

        // All that the pools have made and not destroyed.
        int Made() const { return out + idle + spare; }
    };

    // Of one pool.
    template <class T>
    static Census CountOf(ObjectPool<T>& pool);

    // A pool is set up at its first use, which throws when its template is missing.
    ObjectPool<QelGO>& ObjectPoolQelGO();
    ObjectPool<QelCell>& ObjectPoolQelCell();
    ObjectPool<QelMap>& ObjectPoolMap();
    ObjectPool<QelFrame>& ObjectPoolFrame();
    ObjectPool<GoalObject>& ObjectPoolGoalObject();
    ObjectPool<QelParticle>& ObjectPoolParticle(AnimationType type);

    // Makes ahead, while the stage loads, the effects that a big blast on this filled map would otherwise
    // make all in one frame: a destroy effect for each hit that its objects could take at once and one for
    // each other effect of their lower levels, and a few of each blast for its colours. It changes nothing
    // that the game plays (ObjectPool::Warm).
    void WarmEffects(const MapRecord& map);

    // Forces back everything that is still out.
    void AllDispose();
    // Over all the pools.
    Census Count();

private:
    template <class T>
    using Pool = std::optional<ObjectPool<T>>;

    void OnCreated() override { KeepAsOnlyInstance(); }
    template <class T, class Source>
    ObjectPool<T>& Prepared(Pool<T>& pool, Source source);
    template <class Visit>
    void ForEachPool(Visit visit);

    Pool<QelGO> _opQelGO;
    Pool<QelCell> _opQelCell;
    Pool<QelMap> _opQelMap;
    Pool<QelFrame> _opQelFrame;
    Pool<GoalObject> _opGoalObject;
    std::array<Pool<QelParticle>, ToInt(AnimationType::Cnt)> _opQelParticle;
};

template <class T>
ObjectPoolManager::Census ObjectPoolManager::CountOf(ObjectPool<T>& pool) {
    std::set<const T*> out;
    for (const auto& object : pool.RunningObject()) {
        if (object && !pool.IsIdle(*object)) out.insert(object.Get());
    }
    return {static_cast<int>(out.size()), static_cast<int>(pool.ObjectPoolQ().size()), pool.SpareCount()};
}

}  // namespace gh
