#pragma once

namespace zp {

// SFML aborts the process when it cannot reach an X server, even for a window it only
// constructs; ask X first so that the failure can be logged instead.
bool displayReachable();

} // namespace zp
