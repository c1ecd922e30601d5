#pragma once

#include "core/ui/widgets/reusable_scroll.h"

namespace gh {

class RankLine;

// The loaded ranking, below the gold pass's banner while that is shown.
class RankScroll final : public ReusableScroll {
public:
    static void Declare(Declaration<RankScroll>& d);

    int GetMaxIndex() override;
    // Makes room for so many entries, and goes to the first.
    void SetItemNum(int num);

private:
    void OnHidden() override { ResetPosition(); }
};

class RankScrollItem final : public ReusableScrollItem {
public:
    static void Declare(Declaration<RankScrollItem>& d);

    void SetIndex(int index) override;
    void OnClickGoldPassBanner();

private:
    Ref<RankLine> _line;
    Ref<Node> _goldPassBanner;
};

}  // namespace gh
