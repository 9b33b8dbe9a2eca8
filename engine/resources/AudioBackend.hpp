#pragma once

namespace zp::detail {

// Makes sure audio objects can be created safely on this machine. Without a playback
// device SFML 2's OpenAL spins and floods standard error, so such machines are switched to
// OpenAL's silent null device before the first audio object exists. Idempotent.
void prepareAudioBackend();

} // namespace zp::detail
