/*
 * Cleans a song's stem and extension apart, so that the dot between them survives, and joins them
 * with the slot number: slot 3 and "My Song (1).OGG" give level3-my-song-1.ogg.
 */
#include "tools/chart/SongFileName.hpp"

namespace chart {

namespace {
constexpr std::size_t kMaxExtensionLength = 8;
}

std::string SongFileName::clean(const std::string& text, std::size_t maxLength)
{
    std::string result;
    for (const char c : text) {
        if (result.size() >= maxLength)
            break;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            result += c;
        else if (c >= 'A' && c <= 'Z')
            result += static_cast<char>(c - 'A' + 'a');
        else if (!result.empty() && result.back() != '-')
            result += '-';
    }
    // The cut at maxLength can fall right after a dash, so trailing dashes go last.
    while (!result.empty() && result.back() == '-')
        result.pop_back();
    return result;
}

std::string SongFileName::forSong(const std::filesystem::path& song, int slot)
{
    const std::string stem = clean(song.stem().string(), kMaxStemLength);
    // The extension's own dot vanishes, as no dash is put first.
    const std::string extension = clean(song.extension().string(), kMaxExtensionLength);
    return "level" + std::to_string(slot) + "-" + (stem.empty() ? "song" : stem) + "." +
           (extension.empty() ? "sound" : extension);
}

} // namespace chart
