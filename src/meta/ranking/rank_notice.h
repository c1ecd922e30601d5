#pragma once

#include "engine/scene/component.h"

namespace gh {

// Shows a badge on the ranking's button while a week has ended and its prize has not been fetched.
class RankNotice final : public Component {
public:
    static void Declare(Declaration<RankNotice>& d);

private:
    void OnCreated() override { OnStep(); }
    void OnStep() override;

    Ref<Node> _goNotice;
};

}  // namespace gh
