// note-timing: the game's note timing facts for the end-to-end scripts, one "name value" line
// each, so that a bot aims where the game judges without a copy of the numbers.
#include "game/NoteTiming.hpp"

#include <iostream>

int main()
{
    std::cout << "kFrameMs " << ttj::kFrameMs << '\n'
              << "kNoteTravelFrames " << ttj::kNoteTravelFrames << '\n'
              << "kArrivalDelayFrames " << ttj::kArrivalDelayFrames << '\n'
              << "kOnBeatFrame " << ttj::kOnBeatFrame << '\n';
    return 0;
}
