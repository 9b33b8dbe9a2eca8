// The copied song's name: whatever the song was called, it is a plain file name inside sounds/
// that the level file's first line can hold.

#include "tools/chart/SongFileName.hpp"

#include <gtest/gtest.h>

namespace chart::test {
namespace {

struct Case {
    const char* song;
    int slot;
    const char* name;
};

TEST(SongFileName, IsAPlainNameWhateverTheSongIsCalled)
{
    // Folders are cut off at the last slash, letters become lower case, and a run of other
    // characters becomes one dash: "Track 03 - Intro.FLAC" gives "track-03-intro.flac". An empty
    // stem becomes "song", a missing extension "sound". The last row shows the stem cut to 40
    // characters.
    const Case cases[] = {
        {"My Song.ogg", 1, "level1-my-song.ogg"},
        {"/home/me/Music/Track 03 - Intro.FLAC", 2, "level2-track-03-intro.flac"},
        {"../../../etc/passwd", 3, "level3-passwd.sound"},
        {"..", 1, "level1-song.sound"},
        {".hidden.wav", 1, "level1-hidden.wav"},
        {"a\\..\\..\\b.ogg", 1, "level1-a-b.ogg"},
        {"line\nbreak\r.ogg", 1, "level1-line-break.ogg"},
        {"\xc3\x89t\xc3\xa9 \xe2\x99\xab.wav", 1, "level1-t.wav"},
        {"!!!.ogg", 2, "level2-song.ogg"},
        {"song.o\\g/g", 1, "level1-g.sound"},
        {"song.tar.gz", 1, "level1-song-tar.gz"},
        {"x.ogg ; rm -rf", 1, "level1-x.ogg-rm-r"},
        {"0123456789012345678901234567890123456789ABCDEF.ogg", 1,
         "level1-0123456789012345678901234567890123456789.ogg"},
    };
    for (const Case& c : cases) {
        const std::string name = SongFileName::forSong(c.song, c.slot);
        EXPECT_EQ(name, c.name) << c.song;
        // These checks state the rule itself, so a new row with a wrong expected name still fails.
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-."), std::string::npos) << c.song;
        // Equal only if the name has no folder part, so joining it to sounds/ stays in that
        // folder.
        EXPECT_EQ(std::filesystem::path(name).filename().string(), name) << c.song;
        EXPECT_NE(name.front(), '.') << c.song;
    }
}

} // namespace
} // namespace chart::test
