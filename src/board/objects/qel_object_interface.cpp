#include "board/objects/qel_object_interface.h"

#include "board/object_pool_manager.h"

namespace gh {

void QelObjectInterface::Detach() {
    // Not the top of the scene, where a scene load would destroy it.
    Node& loose = ObjectPoolManager::Instance().GetNode();
    if (GetNode().Parent() != &loose) GetNode().SetParentInPlace(&loose);
}

}  // namespace gh
