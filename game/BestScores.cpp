/*
 * Keeps a table of best plays by level in memory and moves it to and from a small text file.
 * load() runs the file through parse(), which accepts it whole or not at all, so one bad line
 * sends the file down the damaged path. offer() changes just the table; the caller has to call
 * save() afterwards for a new best to reach the disk. format() writes the lines that parse()
 * reads, so the two must agree on the layout.
 */
#include "game/BestScores.hpp"

#include "engine/core/LogManager.hpp"
#include "game/LevelResult.hpp"
#include "game/UserFolders.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace ttj {

namespace {
constexpr const char* kFileName = "scores";
constexpr const char* kNewSuffix = ".new";
constexpr const char* kDamagedSuffix = ".damaged";
constexpr const char* kHeader = "# Thump & Tap & Jab: best accuracy and grade per level";
constexpr int kMaxLevel = 999;
constexpr int kMaxTenths = 1000;
constexpr const char* kGrades = "SABCD";

std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix)
{
    return path.string() + suffix;
}

// "97.5": digits, a point, one digit.
std::optional<int> readTenths(const std::string& text)
{
    const std::size_t point = text.find('.');
    // The three-digit limit keeps std::stoi() within int, and the point has to be the last
    // character but one: "97.5" passes, while "97", ".5" and "97.50" do not.
    if (point == std::string::npos || point == 0 || point > 3 || point + 2 != text.size() ||
        text.find_first_not_of("0123456789.") != std::string::npos || text.find('.', point + 1) != std::string::npos)
        return std::nullopt;
    // "97.5" gives 97 * 10 + 5 = 975; "100.0" gives 1000, the highest taken, and "100.1" gives
    // 1001 and is refused.
    const int tenths = std::stoi(text.substr(0, point)) * 10 + (text[point + 1] - '0');
    return tenths <= kMaxTenths ? std::optional<int>(tenths) : std::nullopt;
}

std::optional<int> readLevel(const std::string& text)
{
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int level = std::stoi(text);
    return level >= 1 && level <= kMaxLevel ? std::optional<int>(level) : std::nullopt;
}

// The whole text written and flushed to the disk, or false with errno telling why.
bool writeWhole(const std::filesystem::path& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < text.size()) {
        // write() may take just part of the text, so each round goes on from the first byte not
        // yet written.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // close() may change errno, which save() reads for its log line.
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // The bytes must be on the disk before save() renames the file, or a crash could leave the
    // final name on unwritten contents.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    return ::close(fd) == 0;
}
} // namespace

std::filesystem::path BestScores::filePath()
{
    const std::filesystem::path folder = userDataFolder();
    // Joining an empty folder would give the relative path "scores" in the working directory, so
    // empty stays empty for load() and save() to test.
    return folder.empty() ? folder : folder / kFileName;
}

std::optional<BestScores::Table> BestScores::parse(std::istream& in)
{
    Table table;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string levelWord, levelText, accuracyWord, accuracyText, gradeWord, gradeText, extra;
        words >> levelWord >> levelText >> accuracyWord >> accuracyText >> gradeWord >> gradeText;
        // Reading extra succeeds when a seventh word follows, which refuses the line; a line of
        // spaces alone is refused too, as it yields no words.
        if (!words || words >> extra || levelWord != "level" || accuracyWord != "accuracy" || gradeWord != "grade" ||
            gradeText.size() != 1 || std::strchr(kGrades, gradeText[0]) == nullptr)
            return std::nullopt;
        const std::optional<int> level = readLevel(levelText);
        const std::optional<int> tenths = readTenths(accuracyText);
        // emplace() does not overwrite, so a level listed twice refuses the whole file instead of
        // letting one line win.
        if (!level || !tenths || !table.emplace(*level, Best{*tenths, gradeText[0]}).second)
            return std::nullopt;
    }
    return table;
}

std::string BestScores::format() const
{
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [level, best] : scores)
        text += "level " + std::to_string(level) + " accuracy " + LevelResult::percentText(best.accuracyTenths) +
                " grade " + std::string(1, best.grade) + "\n";
    return text;
}

BestScores BestScores::load()
{
    BestScores loaded;
    const std::filesystem::path path = filePath();
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error))
        return loaded;
    std::ifstream in(path, std::ios::binary);
    std::optional<Table> table;
    if (in)
        table = parse(in);
    if (table) {
        loaded.scores = std::move(*table);
        return loaded;
    }
    const std::filesystem::path aside = withSuffix(path, kDamagedSuffix);
    std::filesystem::rename(path, aside, error);
    if (error) {
        zp::LogManager::instance().logMessage(
            "BestScores::load(): Damaged scores file '%s' could not be kept aside: %s", path.c_str(),
            error.message().c_str());
        // Nothing is saved here, since that would overwrite the damaged file still in place.
        return loaded;
    }
    zp::LogManager::instance().logMessage("BestScores::load(): Damaged scores file '%s' kept as '%s'", path.c_str(),
                                          aside.c_str());
    loaded.save();
    return loaded;
}

std::optional<BestScores::Best> BestScores::best(int level) const
{
    const auto found = scores.find(level);
    return found == scores.end() ? std::nullopt : std::optional<Best>(found->second);
}

// Callers must pass a level from 1 to 999 and a grade from kGrades, the values parse() accepts
// when the file is read back.
bool BestScores::offer(int level, Best play)
{
    const auto found = scores.find(level);
    if (found != scores.end() && found->second.accuracyTenths >= play.accuracyTenths)
        return false;
    scores[level] = play;
    return true;
}

bool BestScores::save() const
{
    const std::filesystem::path path = filePath();
    zp::LogManager& log = zp::LogManager::instance();
    if (path.empty()) {
        log.logMessage("BestScores::save(): No folder for the scores: neither XDG_DATA_HOME nor HOME is set");
        return false;
    }
    std::error_code error;
    // A failure here needs no check of its own: opening the new file in a missing folder fails as
    // well, and that is logged.
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path fresh = withSuffix(path, kNewSuffix);
    if (!writeWhole(fresh, format())) {
        const std::string why = std::strerror(errno);
        std::filesystem::remove(fresh, error);
        log.logMessage("BestScores::save(): Could not write '%s': %s", fresh.c_str(), why.c_str());
        return false;
    }
    std::filesystem::rename(fresh, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        log.logMessage("BestScores::save(): Could not replace '%s': %s", path.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

} // namespace ttj
