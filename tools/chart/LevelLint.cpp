#include "tools/chart/LevelLint.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/resources/AudioFileDecoder.hpp"
#include "engine/world/ObjectList.hpp"
#include "game/LevelFileLimits.hpp"
#include "game/LevelLine.hpp"
#include "game/NoteTiming.hpp"
#include "tools/chart/TimeText.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

namespace chart {

namespace {

// The line number travels with the note, so findings made after sorting still point into the file.
struct NoteLine {
    int line = 0;
    int zone = 0;
    int frameCount = 0;
};

// The frame count is when the note spawns, so its flight is added before frames become
// milliseconds and then seconds.
double arrivalSeconds(int frameCount)
{
    return static_cast<double>(frameCount + ttj::kArrivalDelayFrames) * ttj::kFrameMs / 1000.0;
}

// Findings are kept by line and handed out in line order, those about the whole file after them,
// then the summary.
class Findings {
public:
    // Both arguments are kept as references and must outlive this object.
    Findings(LevelLint::Report& into, const std::string& fileName) : report(into), name(fileName) {}
    Findings(const Findings&) = delete;
    Findings& operator=(const Findings&) = delete;

    void warning(int line, const std::string& what) { add(line, "warning", what, report.warnings); }
    void error(int line, const std::string& what) { add(line, "error", what, report.errors); }

    void finish(const std::string& summary)
    {
        for (const auto& [line, text] : byLine)
            if (line > 0)
                report.lines.push_back(text);
        for (const auto& [line, text] : byLine)
            if (line == 0)
                report.lines.push_back(text);
        if (!summary.empty())
            report.lines.push_back(name + ": " + summary);
    }

private:
    // count is one of the report's own counters, so the totals are current before finish() runs.
    // The multimap keeps several findings of one line in the order they were added.
    void add(int line, const char* kind, const std::string& what, int& count)
    {
        ++count;
        byLine.emplace(line, name + (line > 0 ? ":" + std::to_string(line) : "") + ": " + kind + ": " + what);
    }

    LevelLint::Report& report;
    const std::string& name;
    std::multimap<int, std::string> byLine;
};

// A line up to its line feed, without the carriage return before it: the game's rule.
bool readLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// Each test supposes the one before it passed. A size that cannot be read is not an error here;
// opening the file then decides.
bool canOpen(const std::filesystem::path& level, Findings& findings)
{
    std::error_code error;
    if (!std::filesystem::exists(level, error)) {
        findings.error(0, "no such file");
        return false;
    }
    if (!std::filesystem::is_regular_file(level, error)) {
        findings.error(0, "not a regular file: the game reads it as an empty level");
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(level, error);
    if (!error && size > ttj::kMaxLevelFileBytes) {
        findings.error(0, std::to_string(size) + " bytes, more than the " + std::to_string(ttj::kMaxLevelFileBytes) +
                              " the game reads: it reads the file as an empty level");
        return false;
    }
    return true;
}

// The music's length, or nothing when there is none to play.
std::optional<double> checkMusic(const std::string& music, const std::filesystem::path& dataFolder, Findings& findings)
{
    if (music.empty()) {
        findings.error(1, "no music named: the level plays in silence");
        return std::nullopt;
    }
    const std::filesystem::path path = (dataFolder / zp::dataPath(ttj::kLevelMusicFolder + music)).lexically_normal();
    std::string reason;
    const std::optional<zp::AudioFileDecoder::MonoAudio> audio = zp::AudioFileDecoder::decode(path.string(), reason);
    if (!audio) {
        findings.error(1, "music '" + music + "' (" + path.string() + "): " + reason);
        return std::nullopt;
    }
    return audio->seconds();
}

// The two tests are independent: zone 0 with frame count -5 gives two errors. The note stays in
// the caller's list either way.
void checkNote(const NoteLine& note, Findings& findings)
{
    if (note.zone < 1 || note.zone > ttj::kZoneCount)
        findings.error(note.line, "zone " + std::to_string(note.zone) + " is outside 1 to " +
                                      std::to_string(ttj::kZoneCount) + ": no key strikes this note");
    if (note.frameCount < 0)
        findings.error(note.line, "negative frame count " + std::to_string(note.frameCount) +
                                      ": the note never spawns, so the level cannot end by itself");
}

// Takes a copy to sort, because check() still walks its own list in file order afterwards.
void checkSpacing(std::vector<NoteLine> notes, Findings& findings)
{
    // Each zone's notes by frame count, notes of one frame count in file order.
    std::stable_sort(notes.begin(), notes.end(), [](const NoteLine& a, const NoteLine& b) {
        return a.zone != b.zone ? a.zone < b.zone : a.frameCount < b.frameCount;
    });
    // Comparing neighbours is enough, as they are the closest pairs of a zone: notes at 100, 103
    // and 106 are tested as 3 and 3 apart, not as 6.
    for (std::size_t i = 1; i < notes.size(); ++i) {
        const NoteLine& first = notes[i - 1];
        const NoteLine& second = notes[i];
        const int apart = second.frameCount - first.frameCount;
        if (first.zone != second.zone || apart >= ttj::kMinSameZoneFrames)
            continue;
        // The file need not be in frame order, so the note that sorts first may stand on the later
        // line. The finding goes to the later of the two.
        const int earlier = std::min(first.line, second.line);
        const int later = std::max(first.line, second.line);
        findings.warning(later, "zone " + std::to_string(second.zone) + " has notes " + std::to_string(apart) +
                                    " frames apart (lines " + std::to_string(earlier) + " and " +
                                    std::to_string(later) + "), closer than its hit window of " +
                                    std::to_string(ttj::kMinSameZoneFrames) + ": both cannot be struck");
    }
}

} // namespace

LevelLint::Report LevelLint::check(const std::filesystem::path& level, const std::string& shownName,
                                   const std::filesystem::path& dataFolder)
{
    Report report;
    Findings findings(report, shownName);
    std::ifstream in;
    if (canOpen(level, findings))
        in.open(level);
    // The stream is also closed when canOpen() refused the file. That error is already counted, so
    // the general one is added only when nothing else explains the failure.
    if (!in.is_open()) {
        if (report.errors == 0)
            findings.error(0, "cannot be read");
        findings.finish("");
        return report;
    }
    std::string music;
    // An empty file leaves the name empty, which checkMusic() reports, so the result is not needed
    // here.
    readLine(in, music);
    const std::optional<double> musicSeconds = checkMusic(music, dataFolder, findings);

    std::vector<NoteLine> notes;
    std::string text;
    // Skipped lines advance the counter too, which keeps the numbers equal to those in the file.
    for (int line = 2; readLine(in, text); ++line) {
        const ttj::LevelLine parsed = ttj::LevelLine::parse(text);
        if (!parsed.isNote()) {
            findings.warning(line, std::string("the game skips this line: ") + parsed.faultText());
            continue;
        }
        notes.push_back({line, parsed.zone, parsed.frameCount});
        checkNote(notes.back(), findings);
    }
    checkSpacing(notes, findings);

    // -1 means no note that spawns was seen; the summary then gives no arrival time.
    double last = -1.0;
    for (const NoteLine& note : notes) {
        if (note.frameCount < 0)
            continue;
        const double arrival = arrivalSeconds(note.frameCount);
        if (musicSeconds && arrival > *musicSeconds)
            findings.warning(note.line, "the note is over its zone at " + TimeText::of(arrival) +
                                            ", after the music ends (" + TimeText::of(*musicSeconds) + ")");
        last = std::max(last, arrival);
    }
    if (notes.size() > static_cast<std::size_t>(zp::ObjectList::kMaxObjects))
        findings.warning(0, std::to_string(notes.size()) + " notes, more than the " +
                                std::to_string(zp::ObjectList::kMaxObjects) + " the game can track");

    std::string summary = std::to_string(notes.size()) + (notes.size() == 1 ? " note" : " notes");
    if (last >= 0.0)
        summary += ", the last over its zone at " + TimeText::of(last);
    if (musicSeconds)
        summary += "; music " + TimeText::of(*musicSeconds);
    // The counters are read here, so a finding added after this point would be missing from the
    // summary.
    summary += "; " + std::to_string(report.errors) + (report.errors == 1 ? " error, " : " errors, ") +
               std::to_string(report.warnings) + (report.warnings == 1 ? " warning" : " warnings");
    findings.finish(summary);
    return report;
}

} // namespace chart
