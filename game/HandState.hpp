#pragma once

namespace ttj {

// What a zone's hand is doing.
enum class HandState : int {
    Hidden = 0,     // below the view, still
    Striking = 1,   // over its zone, still
    Retracting = 2, // sliding straight down, one cell per frame
};

} // namespace ttj
