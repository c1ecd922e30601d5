#pragma once

namespace gh {

// Quadratic easing from `began` to `end` as `delta` goes from 0 to 1.
struct Ease {
    static constexpr float In(float began, float end, float delta) {
        return delta < 1 ? began + (end - began) * delta * delta : end;
    }
    static constexpr float Out(float began, float end, float delta) {
        return delta < 1 ? began - (end - began) * (delta - 2) * delta : end;
    }
};

}  // namespace gh
