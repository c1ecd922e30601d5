#include "board/object_pool_manager.h"

#include <functional>
#include <set>

#include "board/map/qel_frame.h"
#include "board/map/qel_map.h"
#include "board/objects/goal_object.h"
#include "board/objects/qel_particle.h"
#include "core/game/design_data.h"
#include "engine/template/declaration.h"

namespace gh {

GH_COMPONENT(ObjectPoolManager);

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

// Holders come before what they hold.
template <class Visit>
void ObjectPoolManager::ForEachPool(Visit visit) {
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
        for (const auto& object : std::exchange(pool.RunningObject(), {})) {
            if (object && !pool.IsIdle(*object)) object->Dispose(true);
        }
    });
}

ObjectPoolManager::Census ObjectPoolManager::Count() {
    Census census;
    ForEachPool([&](auto& pool) {
        std::set<const Component*> out;
        for (const auto& object : pool.RunningObject()) {
            if (object && !pool.IsIdle(*object)) out.insert(object.Get());
        }
        census.out += static_cast<int>(out.size());
        census.idle += static_cast<int>(pool.ObjectPoolQ().size());
    });
    return census;
}

}  // namespace gh
