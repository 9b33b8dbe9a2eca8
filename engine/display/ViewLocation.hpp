#pragma once

namespace zp {

/// The nine screen anchors of a text view.
enum class ViewLocation : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    CenterLeft = 3,
    Center = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

} // namespace zp
