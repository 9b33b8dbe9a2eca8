/*
 * Reads, holds and writes the player's settings. Loading starts from the defaults and passes each
 * "name = value" line to readValue, so the last line for a name decides. Setting a value changes
 * memory only; it lasts beyond this object once save has rewritten the whole file.
 */
#include "game/Settings.hpp"

#include "engine/core/LogManager.hpp"
#include "game/UserFolders.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace ttj {

namespace {
constexpr const char* kFileName = "settings";

// The carriage return counts as blank, so a file with Windows line ends reads the same. A text of
// blanks only gives an empty one.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A whole decimal integer and nothing else; false for anything else, or one out of long's range.
bool parseInteger(const std::string& text, long& value)
{
    // strtol reports no error for an empty text and leaves end at its start, so the test below
    // would accept it as 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it; an old error would spoil a good number.
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    // The end test refuses trailing text, as in "12ms". strtol skips leading blanks by itself, so
    // they need their own test.
    return errno == 0 && end == text.c_str() + text.size() && text.find_first_of(" \t") == std::string::npos;
}
} // namespace

std::filesystem::path Settings::file()
{
    const std::filesystem::path folder = userConfigFolder();
    // An empty folder is passed on as it is: joined with the name it would become a relative path
    // in the working directory.
    return folder.empty() ? folder : folder / kFileName;
}

Settings Settings::load()
{
    Settings settings;
    const std::filesystem::path path = file();
    if (path.empty())
        return settings;
    // If the file cannot be opened, the loop never runs and the defaults stand.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const std::string content = trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;
        const auto equals = content.find('=');
        if (equals == std::string::npos)
            continue;
        // Only the first equals sign splits the line: "a = b = c" gives the name "a" and the value
        // "b = c".
        settings.readValue(trimmed(content.substr(0, equals)), trimmed(content.substr(equals + 1)), path);
    }
    return settings;
}

void Settings::readValue(const std::string& name, const std::string& value, const std::filesystem::path& path)
{
    // Other names are left for other versions of the game.
    if (name != kAudioOffsetName)
        return;
    zp::LogManager& log = zp::LogManager::instance();
    long parsed = 0;
    if (!parseInteger(value, parsed)) {
        log.logMessage("ttj::Settings::load(): Malformed %s value '%s' in '%s': using %d", kAudioOffsetName,
                       value.c_str(), path.c_str(), kDefaultAudioOffsetMs);
        audioOffsetMs = kDefaultAudioOffsetMs;
        return;
    }
    // Clamped while still a long, so the cast to int below cannot change the value: 450 becomes
    // 300, and -1000 becomes -300.
    const long clamped = std::clamp<long>(parsed, kMinAudioOffsetMs, kMaxAudioOffsetMs);
    if (clamped != parsed)
        log.logMessage("ttj::Settings::load(): %s value %s in '%s' is outside %d to %d: using %ld", kAudioOffsetName,
                       value.c_str(), path.c_str(), kMinAudioOffsetMs, kMaxAudioOffsetMs, clamped);
    audioOffsetMs = static_cast<int>(clamped);
}

void Settings::setAudioOffsetMs(int milliseconds)
{
    audioOffsetMs = std::clamp(milliseconds, kMinAudioOffsetMs, kMaxAudioOffsetMs);
}

bool Settings::save() const
{
    const std::filesystem::path path = file();
    std::error_code error;
    if (!path.empty())
        std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out;
    if (!path.empty() && !error)
        out.open(path, std::ios::trunc);
    if (out.is_open())
        out << kAudioOffsetName << " = " << audioOffsetMs << '\n';
    // Closing flushes the buffered text, so a failed write may show only after it. Closing a file
    // that never opened sets the fail state too.
    out.close();
    if (path.empty() || error || out.fail()) {
        zp::LogManager::instance().logMessage("ttj::Settings::save(): Could not write '%s'", path.c_str());
        return false;
    }
    return true;
}

} // namespace ttj
