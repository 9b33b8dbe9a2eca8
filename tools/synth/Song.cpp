/*
 * Turns a song description into a checked list of timed events. parse() hands each line's words to
 * readLine(), which fills the open pattern or, outside one, handles a setting. A play line copies
 * patterns into songEvents from step totalSteps on, so a pattern must be defined before it is
 * played. Times stay in steps until chartNotes() converts them to frames. The first error ends the
 * parse, and a song is returned only once its settings and chart have passed the checks at the end
 * of the file.
 */
#include "tools/synth/Song.hpp"

#include "tools/synth/Pitch.hpp"

#include <algorithm>
#include <set>
#include <sstream>

namespace synth {

namespace {

// Held voices accept '-' to lengthen a note; struck ones reject it, so their events stay one step
// long. A new voice must join one of these sets and also get a level in SongRenderer.cpp, where a
// missing entry makes at() throw.
const std::set<std::string> kHeldVoices{"bass", "lead", "bell", "pad"};
const std::set<std::string> kStruckVoices{"kick", "snare", "hat", "chart"};
// Also the upper limit for steps per beat.
constexpr int kMaxFramesPerBeat = 120;

// Words up to a comment; a comment is a word that starts with '#' (so C#4 is a note).
std::vector<std::string> splitWords(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word && word[0] != '#';)
        words.push_back(word);
    return words;
}

// Accepts only text that is a number to its last character: for "12x" stoi returns 12 but uses two
// of three characters, so it is refused. Text without a number, or one too large for int, makes
// stoi throw.
bool readPositive(const std::string& text, int& value)
{
    std::size_t used = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size() && value > 0;
}

bool validChartToken(const std::string& token)
{
    std::set<char> zones;
    // Every character is one zone digit. insert() reports a repeated digit through its second
    // member, so "11" fails.
    for (const char zone : token)
        if (zone < '1' || zone > '0' + ttj::kZoneCount || !zones.insert(zone).second)
            return false;
    return !token.empty() && token.size() <= 2; // two hands, at most two zones at once
}

bool validStruckToken(const std::string& voice, const std::string& token)
{
    if (voice == "chart")
        return validChartToken(token);
    if (voice == "hat")
        return token == "x" || token == "X" || token == "o";
    return token == "x" || token == "X";
}

// Checks by doing the real conversion, so SongRenderer::sound() can later dereference the result
// for the same token without testing it.
bool validHeldToken(const std::string& voice, const std::string& token)
{
    if (voice == "pad")
        return Pitch::chordFrequencies(token).has_value();
    return Pitch::noteFrequency(token).has_value();
}

} // namespace

std::optional<Song> Song::parse(std::istream& in, std::string& error)
{
    Song song;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::string what;
        if (!song.readLine(splitWords(line), what)) {
            error = "line " + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        }
    }
    std::string what;
    // The order matters: checkChart() needs framesPerStep(), which divides by stepsPerBeat, so
    // missing settings must be caught before it.
    if (song.inPattern)
        what = "pattern '" + song.openPattern + "' has no end";
    else if (song.music.empty() || song.beatFrames == 0 || song.stepsPerBeat == 0)
        what = "music, beat and steps must all be given";
    else if (song.totalSteps == 0)
        what = "nothing to play";
    else
        song.checkChart(what);
    // An empty text means that every check passed; checkChart() reports through the text as well.
    if (!what.empty()) {
        error = "end of file: " + what;
        return std::nullopt;
    }
    return song;
}

bool Song::readLine(const std::vector<std::string>& words, std::string& error)
{
    // Blank lines and pure comment lines arrive here without words, also inside a pattern.
    if (words.empty())
        return true;
    const std::string& keyword = words[0];
    // While a pattern is open, every keyword but "end" is taken as a voice, so settings cannot
    // appear there.
    if (inPattern) {
        if (keyword == "end")
            return closePattern(error);
        if (kHeldVoices.count(keyword) == 0 && kStruckVoices.count(keyword) == 0) {
            error = "unknown voice '" + keyword + "'";
            return false;
        }
        // Tokens are appended, so a voice may be spread over several lines of its pattern.
        auto& tokens = patterns[openPattern].voices[keyword];
        tokens.insert(tokens.end(), words.begin() + 1, words.end());
        return true;
    }
    // splitWords() has cut the text at blanks; it is joined again with single spaces, so longer
    // gaps shrink to one.
    if ((keyword == "title" || keyword == "artist" || keyword == "difficulty") && words.size() >= 2) {
        std::string text = words[1];
        for (std::size_t i = 2; i < words.size(); ++i)
            text += " " + words[i];
        (keyword == "title" ? title : keyword == "artist" ? artist : difficulty) = text;
        return true;
    }
    if (keyword == "music" && words.size() == 2) {
        music = words[1];
        return true;
    }
    if ((keyword == "beat" || keyword == "steps") && words.size() == 2) {
        int& target = keyword == "beat" ? beatFrames : stepsPerBeat;
        if (!readPositive(words[1], target) || target > kMaxFramesPerBeat) {
            error = keyword + " needs a whole number from 1 to " + std::to_string(kMaxFramesPerBeat);
            return false;
        }
        // Beat and steps may come in either order; the test takes effect once both are known. 16
        // frames in 4 steps give 4 frames each, while 15 frames in 4 steps are refused, since the
        // integer division in framesPerStep() would lose time.
        if (beatFrames > 0 && stepsPerBeat > 0 && beatFrames % stepsPerBeat != 0) {
            error = "a beat of " + std::to_string(beatFrames) + " frames does not split into " +
                    std::to_string(stepsPerBeat) + " whole-frame steps";
            return false;
        }
        return true;
    }
    if (keyword == "gain" && words.size() == 3) {
        try {
            gains[words[1]] = std::stof(words[2]);
        } catch (const std::exception&) {
            error = "gain needs a number";
            return false;
        }
        return true;
    }
    if (keyword == "pattern" && words.size() == 2) {
        if (patterns.count(words[1]) != 0) {
            error = "pattern '" + words[1] + "' is defined twice";
            return false;
        }
        openPattern = words[1];
        patterns[openPattern];
        inPattern = true;
        return true;
    }
    if (keyword == "play" && words.size() >= 2) {
        // Events are counted in steps, so the beat length may still follow after this line.
        if (stepsPerBeat == 0) {
            error = "play comes before steps";
            return false;
        }
        return arrange({words.begin() + 1, words.end()}, error);
    }
    error = "cannot read '" + keyword + "' with " + std::to_string(words.size() - 1) + " values";
    return false;
}

// The beat length is a divisor below, so it must not be zero.
std::optional<ttj::SongInfo> Song::info() const
{
    if (title.empty() || difficulty.empty() || beatFrames == 0)
        return std::nullopt;
    constexpr int kMsPerMinute = 60000;
    const int beatMs = beatFrames * ttj::kFrameMs;
    ttj::SongInfo info;
    info.title = title;
    info.artist = artist;
    // Adding half the divisor rounds to the nearest whole number. With 33 ms frames, a beat of 14
    // frames lasts 462 ms: 60231 / 462 gives 130, where plain division would cut 129.87 to 129.
    info.tempo = (kMsPerMinute + beatMs / 2) / beatMs;
    info.difficulty = difficulty;
    return info;
}

bool Song::closePattern(std::string& error)
{
    inPattern = false;
    const Pattern& pattern = patterns[openPattern];
    std::size_t length = 0;
    // The first voice with tokens sets the length that the voices after it, in name order, must
    // match. arrange() relies on this when it advances the song by one length for the whole
    // pattern.
    for (const auto& [voice, tokens] : pattern.voices) {
        if (length != 0 && tokens.size() != length) {
            error = "voices of pattern '" + openPattern + "' differ in length (" + voice + " has " +
                    std::to_string(tokens.size()) + " steps, expected " + std::to_string(length) + ")";
            return false;
        }
        length = tokens.size();
    }
    if (length == 0) {
        error = "pattern '" + openPattern + "' is empty";
        return false;
    }
    return true;
}

// Appends each named pattern at the end of the song so far; a name given twice plays twice.
bool Song::arrange(const std::vector<std::string>& names, std::string& error)
{
    for (const std::string& name : names) {
        const auto pattern = patterns.find(name);
        if (pattern == patterns.end()) {
            error = "no pattern '" + name + "'";
            return false;
        }
        std::size_t length = 0;
        // All voices of a pattern start at the same totalSteps, which therefore moves on only
        // after the loop. Events end up grouped by voice within a pattern, not sorted by step.
        for (const auto& [voice, tokens] : pattern->second.voices) {
            if (!addVoiceEvents(voice, tokens, error)) {
                error = "in pattern '" + name + "': " + error;
                return false;
            }
            length = tokens.size();
        }
        totalSteps += static_cast<int>(length);
    }
    return true;
}

// Converts one voice's tokens to events. From totalSteps 16, the bass tokens "C2 - - ." become a
// single event at step 16 with length 3.
bool Song::addVoiceEvents(const std::string& voice, const std::vector<std::string>& tokens, std::string& error)
{
    const bool held = kHeldVoices.count(voice) != 0;
    // The note that a '-' would extend. It starts as null on each call, so a note cannot be held
    // across a pattern boundary.
    Event* sounding = nullptr;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        const int step = totalSteps + static_cast<int>(i);
        if (token == ".") {
            // A rest ends the note; a '-' after it is an error.
            sounding = nullptr;
        } else if (token == "-" && held) {
            if (sounding == nullptr) {
                error = voice + " holds '-' at step " + std::to_string(i + 1) + " with nothing sounding";
                return false;
            }
            ++sounding->length;
        } else if (held ? validHeldToken(voice, token) : validStruckToken(voice, token)) {
            songEvents.push_back({voice, step, 1, token});
            // push_back may move the events and invalidate older pointers, so the pointer is taken
            // afresh after each one.
            sounding = held ? &songEvents.back() : nullptr;
        } else {
            error = voice + " cannot play '" + token + "' (step " + std::to_string(i + 1) + ")";
            return false;
        }
    }
    return true;
}

float Song::gain(const std::string& voice) const
{
    const auto found = gains.find(voice);
    // A voice without a gain line plays at its normal level.
    return found == gains.end() ? 1.0f : found->second;
}

std::vector<Song::ChartNote> Song::chartNotes() const
{
    std::vector<ChartNote> notes;
    // Each digit of a token becomes its own note: with 4 frames per step, "13" at step 10 gives
    // zones 1 and 3, both arriving on frame 40.
    for (const Event& event : songEvents)
        if (event.voice == "chart")
            for (const char zone : event.token)
                notes.push_back({zone - '0', event.step * framesPerStep()});
    // Being stable, the sort keeps the written order of notes that share a frame.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const ChartNote& a, const ChartNote& b) { return a.arrivalFrame < b.arrivalFrame; });
    return notes;
}

bool Song::checkChart(std::string& error) const
{
    const std::vector<ChartNote> notes = chartNotes();
    if (notes.empty()) {
        error = "the chart has no notes";
        return false;
    }
    // Maps each zone to its latest arrival. As the notes come sorted by frame, comparing with that
    // one entry finds the smallest gap to earlier notes of the zone.
    std::map<int, int> lastArrival;
    for (const ChartNote& note : notes) {
        // LevelFileWriter subtracts this delay from the arrival, so an earlier note would get a
        // negative frame count.
        if (note.arrivalFrame < ttj::kArrivalDelayFrames) {
            error = "a note arrives on frame " + std::to_string(note.arrivalFrame) +
                    ", before a note can fly in (frame " + std::to_string(ttj::kArrivalDelayFrames) + ")";
            return false;
        }
        const auto last = lastArrival.find(note.zone);
        if (last != lastArrival.end() && note.arrivalFrame - last->second < ttj::kMinSameZoneFrames) {
            error = "zone " + std::to_string(note.zone) + " has notes on frames " + std::to_string(last->second) +
                    " and " + std::to_string(note.arrivalFrame) + ", closer than " +
                    std::to_string(ttj::kMinSameZoneFrames) + " frames";
            return false;
        }
        lastArrival[note.zone] = note.arrivalFrame;
    }
    return true;
}

} // namespace synth
