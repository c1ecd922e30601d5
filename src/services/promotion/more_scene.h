#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace gh {

class Image;

// Shows what MoreManager has fetched. Where a picture came damaged, the template's own stays.
class MoreScene final : public Component {
public:
    static void Declare(Declaration<MoreScene>& d);

    void OnClickGame(int slot);
    void OnClickMore();
    void OnClickStart();

private:
    void OnCreated() override;
    void FillSlots();

    Ref<Image> _imgBackground, _imgMore, _imgStart, _imgClose;
    // Each has the images "Icon" and "GotIt" below it.
    std::vector<Ref<Image>> _imgSlots;
    std::vector<std::string> _packageOfSlot;
};

}  // namespace gh
