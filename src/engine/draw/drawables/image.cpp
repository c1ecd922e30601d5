/*
 * Draws a sprite or plain colour over a rectangle, whole or filled in part. Draw takes the
 * rectangle from Bounds, shrinks it if the aspect is to be kept, and then chooses by the fill: a
 * full one goes to DrawWhole, a radial one to DrawRadial, a gauge is sliced into a shorter
 * rectangle, and the others are drawn whole behind a crop.
 */
#include "engine/draw/drawables/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/template/declaration.h"

namespace gh {
namespace {

// The stretch of the unit square that a fill along `axis` has reached.
Rect FilledPart(int axis, float amount, bool isReversed) {
    Rect part{{0, 0}, {1, 1}};
    part.size[axis] = amount;
    if (isReversed) part.min[axis] = 1 - amount;
    return part;
}

Rect PartOf(const Rect& whole, const Rect& part) {
    return {whole.min + whole.size * part.min, whole.size * part.size};
}

// Where a ray from the centre of the unit square leaves it, `turns` clockwise from the top.
Vec2 RimPoint(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    // Dividing by the longer side pushes the ray out to the square's edge. For an eighth of a turn
    // the ray is (0.71, 0.71), which becomes (0.5, 0.5) and, once centred, the top right corner
    // (1, 1).
    return ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))) + 0.5f;
}

}  // namespace

void ReadField(const Value& value, ImageType& out, const FieldContext&) {
    out = static_cast<ImageType>(ReadChoice(value, {"sliced", "simple", "tiled"}));
}

void ReadField(const Value& value, ImageFill& out, const FieldContext&) {
    out = static_cast<ImageFill>(ReadChoice(value, {"none", "horizontal", "vertical", "radial", "gauge"}));
}

void Image::Declare(Declaration<Image>& d) {
    d.Base<Graphic>();
    d.Optional("sprite", &Image::sprite);
    d.Field("type", &Image::type);
    d.Field("blend", &Image::blend);
    d.Field("preserveAspect", &Image::preserveAspect);
    d.Field("fill", &Image::fill);
    d.Field("fillAmount", &Image::fillAmount);
    d.Field("fillReversed", &Image::fillReversed);
}
GH_COMPONENT(Image);

void Image::OnCreated() {
    if (sprite && IsUnsized()) SetNativeSize();
}

bool Image::IsUnsized() const {
    const Node& node = GetNode();
    // A zero delta means no size only where the anchors coincide, since anchors that are apart
    // stretch the node with its parent.
    return node.SizeDelta() == Vec2{} && node.AnchorMin() == node.AnchorMax();
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite.Size());
}

Rect Image::Bounds() const {
    if (IsUnsized()) return {-GetNode().Pivot() * sprite.Size(), sprite.Size()};
    return GetNode().LocalRect();
}

void Image::Draw(DrawList& list) {
    Rect rect = Bounds();
    // Written as a negation so that a size that is not a number is refused too.
    if (!(rect.size.x > 0 && rect.size.y > 0)) return;
    if (preserveAspect && sprite) {
        // The smaller ratio fits both axes, and the pivot shares out the spare room. A 50 by 50
        // sprite in 200 by 100 has ratios 4 and 2, so it becomes 100 by 100, and a pivot of 0.5
        // moves it 50 to the right.
        const Vec2 ratio = rect.size / sprite.Size();
        const Vec2 fitted = sprite.Size() * std::min(ratio.x, ratio.y);
        rect = {rect.min + (rect.size - fitted) * GetNode().Pivot(), fitted};
    }

    const float amount = fill == ImageFill::None ? 1 : Clamp01(fillAmount);
    if (amount == 0) return;
    if (amount == 1) return DrawWhole(list, rect);
    if (fill == ImageFill::Radial) return DrawRadial(list, rect, amount);

    const Rect filled = PartOf(rect, FilledPart(fill == ImageFill::Vertical ? 1 : 0, amount, fillReversed));
    if (fill == ImageFill::Gauge) return list.AddSliced(sprite, filled, color, blend);
    // The sprite is laid out over the full rectangle and then cut, so its picture does not squeeze
    // as the fill grows.
    list.CropTo(filled);
    DrawWhole(list, rect);
}

void Image::DrawWhole(DrawList& list, const Rect& rect) const {
    switch (type) {
        case ImageType::Sliced: return list.AddSliced(sprite, rect, color, blend);
        case ImageType::Simple: return list.AddStretched(sprite, rect, color, blend);
        case ImageType::Tiled: return list.AddTiled(sprite, rect, color, blend);
    }
}

// One quad to a quadrant: the centre, where the quadrant begins, its corner, and where it ends.
void Image::DrawRadial(DrawList& list, const Rect& rect, float amount) const {
    // Stopping each point at the amount folds up what lies beyond it. At 0.3 the second quad runs
    // from 0.25 to 0.3, with its last two corners together. A negative turn mirrors the sweep.
    const auto rim = [&](float turns) { return RimPoint(std::min(turns, amount) * (fillReversed ? -1 : 1)); };
    for (float start = 0; start < amount; start += 0.25f) {
        // The middle point, an eighth of a turn on, is the square's corner, without which the
        // quadrant would be cut off diagonally.
        const Quad part{Vec2{0.5f, 0.5f}, rim(start), rim(start + 0.125f), rim(start + 0.25f)};
        Quad corners = part;
        for (Vec2& corner : corners) corner = rect.min + rect.size * corner;
        list.AddQuad(sprite, corners, part, color, blend);
    }
}

}  // namespace gh
