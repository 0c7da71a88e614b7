// SPDX-License-Identifier: MIT
#include "scenario/mapgrid.h"

#include <algorithm>

namespace vk::mapgrid {
namespace {

int wrap_forward(int i) { return i > kLastCell ? 0 : i; }
int stop_backward(int i) { return i < 0 ? 0 : i; }

}  // namespace

int next_x(int i) { return wrap_forward(i + 1); }
int prev_x(int i) { return stop_backward(i - 1); }
int next_y(int i) { return wrap_forward(i + kWidth); }
int prev_y(int i) { return stop_backward(i - kWidth); }

int from_xxyy(int32_t v) {
    const int32_t x = v / 100;  // truncates toward zero: -5 is X 0, Y -5
    const int32_t y = v - 100 * x;
    // Each part is clamped separately, so a bad column leaves the row intact: 12345 splits into X
    // 123 and Y 45, X becomes 109, and the cell is 45 * 110 + 109 = 5059.
    return index(static_cast<int>(std::clamp<int32_t>(x, 0, kWidth - 1)),
                 static_cast<int>(std::clamp<int32_t>(y, 0, kHeight - 1)));
}

}  // namespace vk::mapgrid
