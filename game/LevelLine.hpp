#pragma once

#include <string>

namespace ttj {

// One note line of a level file, read by position: the zone number from the first character,
// the frame count from the third to the end, each as leading white space, an optional sign
// and decimal digits, whatever follows the digits ignored. Lines the grammar cannot give a
// frame count are marked with the reason, so the loader can skip and report them.
class LevelLine {
public:
    enum class Fault {
        None,
        Blank,
        TooShort,
        NoFrameCount,
        FrameCountOutOfRange,
    };

    // The line without its line end.
    static LevelLine parse(const std::string& line);

    bool isNote() const { return fault == Fault::None; }
    // Why the line is not a note, for the loader's log line; empty for a note.
    const char* faultText() const;

    // No leading digits give zone 0; a zone too large for an int is held at the nearest limit.
    int zone = 0;
    int frameCount = 0;
    Fault fault = Fault::None;
};

} // namespace ttj
