#include "game/LevelLine.hpp"

#include <climits>
#include <cstddef>

namespace ttj {

namespace {
// The frame count starts after the zone digit and its separator.
constexpr std::size_t kFrameCountIndex = 2;
constexpr std::size_t kShortestNoteLine = kFrameCountIndex + 1;

struct LeadingNumber {
    bool hasDigits = false;
    bool fitsInt = true;
    int value = 0; // held at INT_MIN or INT_MAX when it does not fit
};

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads like the standard string-to-int conversion, from index from, without its locale or errno.
LeadingNumber readLeadingNumber(const std::string& text, std::size_t from)
{
    std::size_t i = from;
    while (i < text.size() && isWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    LeadingNumber number;
    // Accumulated as a magnitude; anything past INT_MAX + 1 no longer fits either way.
    constexpr long long kLargestMagnitude = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        number.hasDigits = true;
        if (magnitude <= kLargestMagnitude)
            magnitude = magnitude * 10 + (text[i] - '0');
    }
    const long long value = negative ? -magnitude : magnitude;
    number.fitsInt = value >= INT_MIN && value <= INT_MAX;
    if (!number.fitsInt)
        number.value = negative ? INT_MIN : INT_MAX;
    else
        number.value = static_cast<int>(value);
    return number;
}
} // namespace

LevelLine LevelLine::parse(const std::string& line)
{
    LevelLine parsed;
    if (line.empty()) {
        parsed.fault = Fault::Blank;
        return parsed;
    }
    if (line.size() < kShortestNoteLine) {
        parsed.fault = Fault::TooShort;
        return parsed;
    }
    const LeadingNumber frames = readLeadingNumber(line, kFrameCountIndex);
    if (!frames.hasDigits) {
        parsed.fault = Fault::NoFrameCount;
        return parsed;
    }
    if (!frames.fitsInt) {
        parsed.fault = Fault::FrameCountOutOfRange;
        return parsed;
    }
    parsed.frameCount = frames.value;
    parsed.zone = readLeadingNumber(line, 0).value;
    return parsed;
}

const char* LevelLine::faultText() const
{
    switch (fault) {
    case Fault::Blank: return "blank line";
    case Fault::TooShort: return "fewer than three characters";
    case Fault::NoFrameCount: return "no frame count";
    case Fault::FrameCountOutOfRange: return "frame count does not fit an int";
    case Fault::None: break;
    }
    return "";
}

} // namespace ttj
