/*
 * Turns a song into a level in a fixed order: decode, analyse, chart, check the targets, write. A
 * step that has to refuse throws Failure, which run() turns into one line on err and exit status
 * 1. The checks come before the writes because nothing takes a finished write back. The level is
 * written last, when its music and the backup of the old level are in place.
 */
#include "tools/chart/MakeCommand.hpp"

#include "engine/resources/AudioFileDecoder.hpp"
#include "tools/chart/DataFolder.hpp"
#include "tools/chart/SongAnalyzer.hpp"
#include "tools/chart/SongFileName.hpp"
#include "tools/chart/TimeText.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace chart {

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "thump-chart: ";

// Not derived from std::exception, so run() needs a catch of its own for it.
struct Failure {
    std::string what;
};

std::string quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool sameContents(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    // A failed file_size gives the largest possible value, so one failure already makes the sizes
    // differ; testing error catches both failing. Equal sizes are needed before either file is
    // read.
    if (fs::file_size(a, error) != fs::file_size(b, error) || error)
        return false;
    return readAll(a) == readAll(b);
}

// Whether a file can be made in the folder, tried with a file that is removed at once.
void checkWritable(const fs::path& folder)
{
    // mkstemp replaces the X's in place, so the string has to be writable, and it then holds the
    // name to unlink.
    std::string pattern = (folder / ".thump-chart-XXXXXX").string();
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        throw Failure{"cannot write to " + quoted(folder) + ": " + std::strerror(errno)};
    ::close(descriptor);
    ::unlink(pattern.c_str());
}

// The first of level1.txt.bak, level1.txt.bak2, ... that is free.
fs::path backupName(const fs::path& level)
{
    std::error_code error;
    for (int n = 1;; ++n) {
        fs::path candidate = level;
        candidate += n == 1 ? ".bak" : ".bak" + std::to_string(n);
        // exists() follows links and is false for one that points nowhere; the second test keeps
        // such a name from counting as free.
        if (!fs::exists(candidate, error) && !fs::is_symlink(candidate, error))
            return candidate;
    }
}

// Writes through a temporary file beside the target, renamed into place once complete.
void writeFile(const fs::path& target, const std::string& contents)
{
    // Being in the same folder keeps the rename within one file system, so the target goes from
    // old to complete with no half-written state between.
    fs::path temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        // Closed before the test, since an error in flushing the last bytes shows only then.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw Failure{"cannot write " + quoted(target)};
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        throw Failure{"cannot write " + quoted(target)};
    }
}

// The layout LevelLint reads back: the music's name, then one note a line, such as "3 120" for
// zone 3 at frame count 120.
std::string levelText(const std::string& music, const std::vector<ChartMaker::Note>& notes)
{
    std::ostringstream text;
    text << music << '\n';
    for (const ChartMaker::Note& note : notes)
        text << note.zone << ' ' << note.frameCount << '\n';
    return text.str();
}

std::string bpmText(double bpm)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f BPM", bpm);
    return text;
}

std::string noteText(const ChartMaker::Note& note)
{
    return TimeText::of(note.seconds) + " (zone " + std::to_string(note.zone) + ", frame count " +
           std::to_string(note.frameCount) + ")";
}

zp::AudioFileDecoder::MonoAudio decodeSong(const fs::path& song)
{
    std::string reason;
    std::optional<zp::AudioFileDecoder::MonoAudio> audio = zp::AudioFileDecoder::decode(song.string(), reason);
    if (!audio)
        throw Failure{"cannot decode " + quoted(song) + ": " + reason};
    // Measured before the length, so a file that decodes to no samples at all has peak 0 and is
    // reported as silent, not as too short.
    float peak = 0.0f;
    for (const float sample : audio->samples)
        peak = std::max(peak, std::abs(sample));
    if (peak < MakeCommand::kSilentPeak)
        throw Failure{quoted(song) + " is silent"};
    if (audio->seconds() < MakeCommand::kMinSongSeconds) {
        char length[64];
        std::snprintf(length, sizeof length, "%.1f s, at least %.0f s are needed", audio->seconds(),
                      MakeCommand::kMinSongSeconds);
        throw Failure{quoted(song) + " is too short: " + length};
    }
    // Without the move the samples would be copied, since *audio is not a local variable.
    return std::move(*audio);
}

void printAnalysis(const fs::path& song, const SongAnalysis& analysis, std::ostream& out)
{
    out << song.filename().string() << ": " << TimeText::of(analysis.seconds);
    if (analysis.clearBeat && !analysis.beats.empty())
        out << ", " << bpmText(analysis.mainBpm()) << ", first beat at " << TimeText::of(analysis.beats.front())
            << '\n';
    else
        out << '\n' << "no clear beat: the notes follow the strongest onsets, not a beat\n";
    // A single part is left out, as the BPM printed above already gives it.
    if (analysis.clearBeat && analysis.tempo.size() > 1) {
        out << "tempo changes:";
        for (std::size_t i = 0; i < analysis.tempo.size(); ++i)
            out << (i == 0 ? " " : ", ") << bpmText(analysis.tempo[i].bpm) << " from "
                << TimeText::of(analysis.tempo[i].startSeconds);
        out << '\n';
    }
}

void checkReplace(const fs::path& target, bool force, const std::string& advice)
{
    std::error_code error;
    if (!force && (fs::exists(target, error) || fs::is_symlink(target, error)))
        throw Failure{quoted(target) + " exists; add --force to replace it" + advice};
}

int make(const ChartCommandLine& line, std::ostream& out)
{
    const fs::path data = line.dataFolder.value_or(DataFolder::gameDefault());
    std::error_code error;
    // Tested before the song is decoded, so a wrong folder is reported without that wait.
    if (!fs::is_directory(data, error))
        throw Failure{"no data folder " + quoted(data)};

    const zp::AudioFileDecoder::MonoAudio audio = decodeSong(line.input);
    const SongAnalysis analysis = SongAnalyzer::analyze(audio.samples, audio.sampleRate);
    printAnalysis(line.input, analysis, out);

    std::vector<ChartMaker::Note> chosen;
    out << "notes:";
    // All three difficulties are charted to show their note counts, but only the chosen one is
    // kept. Easy has to stay first, because the separator is chosen by it.
    for (const auto difficulty :
         {ChartMaker::Difficulty::Easy, ChartMaker::Difficulty::Normal, ChartMaker::Difficulty::Hard}) {
        std::vector<ChartMaker::Note> notes = ChartMaker::make(analysis, difficulty);
        out << (difficulty == ChartMaker::Difficulty::Easy ? " " : ", ") << ChartMaker::name(difficulty) << ' '
            << notes.size();
        if (difficulty == line.difficulty)
            chosen = std::move(notes);
    }
    out << '\n';
    // Has to come before the report at the end, which calls front() and back() on these notes.
    if (chosen.empty())
        throw Failure{"found no notes to chart in " + quoted(line.input)};

    // Named as the user named the data folder: "levels/level1.txt" for ".".
    const fs::path levels = (data / "levels").lexically_normal();
    const fs::path sounds = (data / "sounds").lexically_normal();
    const std::string music = SongFileName::forSong(line.input, line.level);
    const fs::path level = levels / ("level" + std::to_string(line.level) + ".txt");
    const fs::path copy = sounds / music;
    // A folder that does not exist yet is to be made inside data, so then data is the one that
    // must be writable.
    checkWritable(fs::is_directory(levels, error) ? levels : data);
    checkWritable(fs::is_directory(sounds, error) ? sounds : data);
    // Remembered now, because after the writes the level exists in any case.
    const bool levelExists = fs::exists(level, error);
    const fs::path backup = backupName(level);
    checkReplace(level, line.force, " (the old level is kept as " + backup.filename().string() + ")");
    // An identical copy is left alone, so charting the same song again needs no --force on its
    // account.
    const bool copyNeeded = !fs::exists(copy, error) || !sameContents(line.input, copy);
    if (copyNeeded)
        checkReplace(copy, line.force, "");

    // Errors are not tested here: a folder that could not be made turns up as a failed write
    // below.
    fs::create_directories(levels, error);
    fs::create_directories(sounds, error);
    if (copyNeeded)
        writeFile(copy, readAll(line.input));
    if (levelExists) {
        // Copied rather than renamed, so the old level stays in place until the new one replaces
        // it. copy_file without options fails if the backup name has been taken meanwhile.
        fs::copy_file(level, backup, error);
        if (error)
            throw Failure{"cannot keep the old level as " + quoted(backup) + ": " + error.message()};
    }
    writeFile(level, levelText(music, chosen));

    out << "level " << line.level << " (" << ChartMaker::name(line.difficulty) << "): " << chosen.size()
        << " notes, the first over its zone at " << noteText(chosen.front()) << ", the last at "
        << noteText(chosen.back()) << '\n';
    out << "wrote " << level.string() << " and " << copy.string();
    if (levelExists)
        out << "; the old level is kept as " << backup.string();
    out << '\n';
    return 0;
}

} // namespace

int MakeCommand::run(const ChartCommandLine& line, std::ostream& out, std::ostream& err)
{
    try {
        return make(line, out);
    } catch (const Failure& failure) {
        err << kProgram << failure.what << '\n';
    } catch (const std::exception& exception) {
        err << kProgram << exception.what() << '\n';
    }
    return 1;
}

} // namespace chart
