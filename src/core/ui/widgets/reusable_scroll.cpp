/*
 * Shows a long list through a few rows by moving the content node and, after a row's worth of
 * travel, moving it back by one pitch and changing _currentIndex. Drags, the wheel and coasting
 * all change the travel. Each step then coasts, ends a finished spring back, reindexes and holds
 * the ends, in that order, and refreshes the rows last. InitScrollData must have measured the
 * pitch before reindexing can work.
 */
#include "core/ui/widgets/reusable_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

// Applied once a step and not scaled by time: a speed of 100 falls to 98, then to about 96.
constexpr float kSpeedKeptEachFrame = 0.98f;
constexpr float kWheelNotch = 80;

}  // namespace

void ReusableScroll::Declare(Declaration<ReusableScroll>& d) {
    d.Optional("_viewPort", &ReusableScroll::_viewPort);
    d.Field("_isReverse", &ReusableScroll::_isReverse);
    d.Field("_startExtraArea", &ReusableScroll::_startExtraArea);
    d.Field("_lastExtraArea", &ReusableScroll::_lastExtraArea);
    d.Field("_isSpring", &ReusableScroll::_isSpring);
    d.Field("_springValue", &ReusableScroll::_springValue);
    d.Field("_goItems", &ReusableScroll::_goItems);
}

void ReusableScroll::SetCurrentIndex(int index) {
    // Tested before the clamp, which loses how far past the last page the index was. With 10
    // entries on 4 rows the last page is 6, so index 8 selects page 6 and a shift of two rows.
    if (index > LastPage()) StartRoutine(ShiftRoutine(index));
    _currentIndex = index < 0 ? 0 : std::min(index, LastPage());
    RefreshIndex();
}

Routine ReusableScroll::ShiftRoutine(int index) {
    co_await EndOfFrame{};
    const float rowsPast = static_cast<float>(index) - static_cast<float>(LastPage());
    SetTravel(std::min(_height * rowsPast, GetNode().SizeDelta().y - ViewPortHeight()));
}

void ReusableScroll::InitScrollData() {
    const auto& rows = Rows();
    // A single row has no neighbour to measure against, so the pitch keeps its value, 0 at first.
    if (rows.size() < 2) return;
    _height = std::abs(rows[1]->GetNode().AnchoredPosition().y - rows[0]->GetNode().AnchoredPosition().y);
}

void ReusableScroll::RefreshIndex() {
    int index = _currentIndex;
    for (const Ref<ReusableScrollItem>& row : Rows()) row->SetIndex(index++);
}

float ReusableScroll::ScrollContentHeight() const {
    return GetNode().Size().y;
}

float ReusableScroll::ViewPortHeight() const {
    return (_viewPort ? *_viewPort : *GetNode().Parent()).Size().y;
}

void ReusableScroll::ResetPosition() {
    _deltaValue = 0;
    SetTravel(0);
}

const std::vector<Ref<ReusableScrollItem>>& ReusableScroll::Rows() {
    // Once found, the rows are kept, so rows added below the node later are not picked up.
    if (_goItems.empty()) _goItems = GetNode().GetAllInTree<ReusableScrollItem>();
    return _goItems;
}

int ReusableScroll::LastPage() {
    return GetMaxIndex() - static_cast<int>(Rows().size());
}

float ReusableScroll::Travel() const {
    // Direction is 1 or -1, so the same factor turns y into travel here and travel into y in
    // SetTravel.
    return GetNode().AnchoredPosition().y * Direction();
}

void ReusableScroll::SetTravel(float travel) {
    GetNode().SetAnchoredPosition({0, travel * Direction()});
}

float ReusableScroll::LongestTravel() const {
    return ScrollContentHeight() - ViewPortHeight() + _lastExtraArea;
}

void ReusableScroll::OnPointerDown(const PointerEvent&) {
    _deltaValue = 0;
    _isDrag = true;
}

void ReusableScroll::OnDrag(const PointerEvent& event) {
    const float delta = DeltaIn(*GetNode().Parent(), event).y;
    SetTravel(Travel() + delta * Direction());
    // A mouse reports several moves in a frame.
    _draggedInFrame += delta;
    // The sum of the frame's moves becomes the coasting speed: moves of 3 and 5 give 8.
    _deltaValue = _draggedInFrame;
}

void ReusableScroll::OnWheel(float notches) {
    _deltaValue = 0;
    // Direction cancels the one in SetTravel, so a positive notch lowers y by 80 whichever way the
    // list runs.
    SetTravel(Travel() - notches * kWheelNotch * Direction());
}

void ReusableScroll::OnStep() {
    const int firstEntry = _currentIndex;
    Coast();
    EndSpringBack();
    Reindex();
    HoldToEnds();
    // Compared over the whole step, so passing several rows at once costs one refresh.
    if (_currentIndex != firstEntry) RefreshIndex();
}

void ReusableScroll::Coast() {
    _draggedInFrame = 0;
    const Input& input = Input::Instance();
    // Any press stops the coasting, even one that did not reach this node; _isDrag then holds it
    // off until the release.
    if (input.WasPointerPressed()) return OnPointerDown({});
    if (!input.IsPointerHeld()) _isDrag = false;
    if (_isDrag) return;
    SetTravel(Travel() + _deltaValue * Direction());
    _deltaValue *= kSpeedKeptEachFrame;
}

void ReusableScroll::EndSpringBack() {
    // HoldToEnds set the flag in an earlier step. Once the travel is back at 0 or beyond, the
    // overshoot is dropped and the list rests exactly at its start.
    if (_isSpringBackZero && Travel() >= 0) {
        _isSpringBackZero = false;
        ResetPosition();
    }
    if (_isSpringBackMax && Travel() <= LongestTravel()) {
        _isSpringBackMax = false;
        _deltaValue = 0;
        SetTravel(LongestTravel());
    }
}

void ReusableScroll::Reindex() {
    const int lastPage = LastPage();
    const float start = _isReverse ? 0 : _startExtraArea;
    float travel = Travel();
    // Each change of index is paid for with one pitch of travel, so entries keep their place on
    // the screen. With pitch 100, start 0 and travel 250 at index 0, the loops end at index 2 with
    // travel 50. On the last page the surplus stays as travel, which brings the final rows into
    // view.
    for (; _currentIndex > 0 && travel < start; --_currentIndex) travel += _height;
    for (; _currentIndex < lastPage && travel > start + _height; ++_currentIndex) travel -= _height;
    // The upper limit is applied last and may be negative: 3 entries on 5 rows give -2, so the
    // first two rows get indexes outside the entries.
    _currentIndex = std::min(std::max(_currentIndex, 0), lastPage);
    SetTravel(travel);
}

void ReusableScroll::HoldToEnds() {
    if (Travel() < 0) {
        if (!_isSpring) return SetTravel(0);
        _isSpringBackZero = true;
        // Set anew on each step spent outside, so the damping in Coast does not wear the spring
        // down. Direction cancels the one in Coast, which makes this always a push toward later
        // entries.
        _deltaValue = _springValue * Direction();
    } else if (ScrollContentHeight() <= ViewPortHeight()) {
        SetTravel(0);
    } else if (Travel() > LongestTravel()) {
        if (!_isSpring) return SetTravel(LongestTravel());
        _isSpringBackMax = true;
        _deltaValue = -_springValue * Direction();
    }
}

}  // namespace gh
