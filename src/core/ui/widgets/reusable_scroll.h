#pragma once

#include <vector>

#include "engine/ui/pointer_handler.h"

namespace gh {

class ReusableScrollItem : public Component {
public:
    // The index may lie outside the entries, when there are fewer of them than rows: the row then hides.
    virtual void SetIndex(int /*index*/) {}
};

// A vertical list of any length, shown through the few rows that the template lays out below its node.
// Whenever it has moved by one row it jumps back, and each row takes the next entry.
class ReusableScroll : public PointerHandler {
public:
    static void Declare(Declaration<ReusableScroll>& d);

    // The entry of the first row.
    int currentIndex() const { return _currentIndex; }
    // An entry on the last page is moved into view at the end of the frame.
    void SetCurrentIndex(int index);
    // Measures the pitch of the rows. An OnShown that overrides this class's calls it first.
    void InitScrollData();
    void RefreshIndex();
    // The number of entries.
    virtual int GetMaxIndex() { return 10; }

    float ScrollContentHeight() const;
    float ViewPortHeight() const;

protected:
    float RowPitch() const { return _height; }
    void OnShown() override { InitScrollData(); }
    // Stops it, with the first row at the start of the window.
    void ResetPosition();

private:
    void OnStep() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { _isDrag = false; }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    const std::vector<Ref<ReusableScrollItem>>& Rows();
    int LastPage();
    // Travel is the content's y, counted toward later entries whichever way the list runs.
    float Direction() const { return _isReverse ? -1 : 1; }
    float Travel() const;
    void SetTravel(float travel);
    float LongestTravel() const;

    void Coast();
    void EndSpringBack();
    void Reindex();
    void HoldToEnds();
    Routine ShiftRoutine(int index);

    Ref<Node> _viewPort;  // by default the parent
    bool _isReverse = false;
    float _startExtraArea = 0;
    float _lastExtraArea = 0;
    bool _isSpring = true;
    float _springValue = 50;
    std::vector<Ref<ReusableScrollItem>> _goItems;  // by default all those below the node

    int _currentIndex = 0;
    float _height = 0;
    float _deltaValue = 0;  // units to a frame, along y
    float _draggedInFrame = 0;
    bool _isDrag = false;
    bool _isSpringBackZero = false;
    bool _isSpringBackMax = false;
};

}  // namespace gh
