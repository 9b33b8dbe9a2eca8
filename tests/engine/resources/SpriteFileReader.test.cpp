/*
 * Feeds sprite files to ResourceManager::loadSprite() and checks the return value, the exact log
 * lines and what is stored afterwards. A file holds five header lines (frame count, width, height,
 * slowdown, colour) and then the rows of each frame in turn. A table of small files covers the
 * format and its size limits, and single tests cover memory use, unreadable files and a full
 * store. All of them work on the one ResourceManager and the one log, so a test that loads other
 * sprites first restarts the log before the load it judges.
 */
#include "engine/resources/SpriteFileReader.hpp"

#include "engine/display/Color.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "support/Unprivileged.hpp"
#include "tests/engine/resources/ResourceFixture.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace zp::test {
namespace {

// Linux gives ru_maxrss in kilobytes. It is the peak of the process so far and does not fall when
// memory is freed, so the difference of two readings shows only growth beyond the earlier peak.
long maxResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Prefix of the loader's messages, except for the "Loading" line. It stands above kCases because
// globals in one file are initialised from top to bottom and the table builds its messages from
// it.
const std::string kLoader = "zp::ResourceManager::loadSprite(): ";

std::string rowError(int line, int length, int width, const std::string& text)
{
    return kLoader + "Error reading line " + std::to_string(line) + ": Length was " + std::to_string(length) +
           ", expected " + std::to_string(width) + ".\n\t" + std::to_string(line) + ": " + text;
}

// The line is quoted as it was read, so an empty header line gives a message that ends with the
// space after "got".
std::string expectedInteger(const std::string& line)
{
    return kLoader + "Error: Expected integer, got " + line;
}

// What a stored sprite must look like. The number of frames is not a field of its own: the size of
// frames is checked against both the frame count and the capacity. Width and height are checked on
// the sprite and again on each frame.
struct ExpectedSprite {
    int width;
    int height;
    int slowdown;
    Color color;
    std::vector<std::string> frames; // characters of each frame, in order
};

struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // The bytes of the file. A literal with NUL bytes in it needs the s suffix, or the string
    // would end at the first one.
    std::string file;
    std::vector<std::string> messages;    // after the "Loading" line
    std::optional<ExpectedSprite> sprite; // none: the load must fail
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Two frames, 3 wide and 2 high, slowdown 4. Rows "abc" and "def" make the first frame, stored as
// "abcdef" with nothing between the rows.
const std::string kGood = "2\n3\n2\n4\ngreen\nabc\ndef\nghi\njkl\n";
const ExpectedSprite kGoodSprite{3, 2, 4, Color::Green, {"abcdef", "ghijkl"}};

std::string repeated(char c, std::size_t count)
{
    return std::string(count, c);
}

// A file that stops early behaves in two ways. After a final line end the next row reads as empty
// and fails: RowsMissingAfterFinalLineEnd needs 2 x 2 rows, has 3, and gets an error for row 4
// with length 0. Without one the last row is read again, so "abc" fills a height of 2 as "abcabc".
// A header number is stricter and is refused when no line end follows it. An unknown colour only
// logs and loads as white, so the load goes on and a later row may add a second message.
const std::vector<Case> kCases = {
    {"GoodFile", kGood, {}, kGoodSprite},
    {"CrLfReadsLikeLf", "2\r\n3\r\n2\r\n4\r\ngreen\r\nabc\r\ndef\r\nghi\r\njkl\r\n", {}, kGoodSprite},
    // Only a carriage return before a line feed ends a line: the last one, with none after it, is a cell.
    {"CarriageReturnEndingTheFileIsACell",
     "1\r\n3\r\n2\r\n1\r\nred\r\nabc\r",
     {rowError(1, 4, 3, "abc\r")},
     std::nullopt},
    {"CarriageReturnEndingTheFileInAWiderRow",
     "1\r\n4\r\n2\r\n1\r\nred\r\nabc\r",
     {},
     ExpectedSprite{4, 2, 1, Color::Red, {"abc\rabc\r"}}},
    {"CarriageReturnInsideRowIsACell", "1\n3\n1\n1\nred\na\rb\n", {}, ExpectedSprite{3, 1, 1, Color::Red, {"a\rb"}}},
    {"UnknownColourLoadsWhite",
     "1\n3\n1\n1\npurple\nabc\n",
     {kLoader + "Invalid Color: purple"},
     ExpectedSprite{3, 1, 1, Color::White, {"abc"}}},
    {"CapitalisedColourIsUnknown",
     "1\n3\n1\n1\nGreen\nabc\n",
     {kLoader + "Invalid Color: Green"},
     ExpectedSprite{3, 1, 1, Color::White, {"abc"}}},
    {"ColourWithTrailingSpaceIsUnknown",
     "1\n3\n1\n1\ngreen \nabc\n",
     {kLoader + "Invalid Color: green "},
     ExpectedSprite{3, 1, 1, Color::White, {"abc"}}},
    {"HeaderNotANumber", "x\n3\n2\n4\ngreen\nabc\ndef\n", {expectedInteger("x")}, std::nullopt},
    {"HeaderSignWithoutDigits", "1\n-\n2\n4\ngreen\nabc\ndef\n", {expectedInteger("-")}, std::nullopt},
    {"EmptyHeaderLine", "1\n3\n\n4\ngreen\nabc\n", {expectedInteger("")}, std::nullopt},
    {"EmptyFile", "", {expectedInteger("")}, std::nullopt},
    {"FileEndsAfterFourthHeaderLine", "2\n3\n2\n4", {expectedInteger("4")}, std::nullopt},
    {"FileEndsAfterHeaderWithLineEnd",
     "1\n3\n1\n4\n",
     {kLoader + "Invalid Color: ", rowError(1, 0, 3, "")},
     std::nullopt},
    {"ShortRowReportsItsFrameLine",
     "2\n3\n3\n1\nred\nabc\ndef\nghi\njkl\nmn\npqr\n",
     {rowError(5, 2, 3, "mn")},
     std::nullopt},
    {"LongRow", "1\n3\n2\n1\nred\nabcd\nefg\n", {rowError(1, 4, 3, "abcd")}, std::nullopt},
    {"RowsMissingAfterFinalLineEnd", "2\n3\n2\n4\ngreen\nabc\ndef\nghi\n", {rowError(4, 0, 3, "")}, std::nullopt},
    {"RowsMissingWithoutFinalLineEndRepeatLastRow",
     "1\n3\n2\n4\ngreen\nabc",
     {},
     ExpectedSprite{3, 2, 4, Color::Green, {"abcabc"}}},
    {"FramesMissingWithoutFinalLineEndRepeatLastRow",
     "2\n3\n2\n4\ngreen\nabc\ndef",
     {},
     ExpectedSprite{3, 2, 4, Color::Green, {"abcdef", "defdef"}}},
    {"ZeroFramesStoresEmptySprite", "0\n3\n2\n4\ngreen\nabc\n", {}, ExpectedSprite{3, 2, 4, Color::Green, {}}},
    {"ZeroHeightStoresEmptyFrames", "2\n3\n0\n4\ngreen\nabc\n", {}, ExpectedSprite{3, 0, 4, Color::Green, {"", ""}}},
    {"RowsBeyondLastFrameIgnored", kGood + "\n# a comment\nnot a row of three\n", {}, kGoodSprite},
    {"HeaderNumberFollowedByWord",
     "1\n12 word\n1\n1\nred\nabcdefghijkl\n",
     {},
     ExpectedSprite{12, 1, 1, Color::Red, {"abcdefghijkl"}}},
    {"HeaderWithWhiteSpaceAndSign", "1\n 3\n+1\n\t2\nblue\nabc\n", {}, ExpectedSprite{3, 1, 2, Color::Blue, {"abc"}}},
    {"LargestIntHeaderNumber",
     "1\n1\n1\n2147483647\ncyan\n#\n",
     {},
     ExpectedSprite{1, 1, 2147483647, Color::Cyan, {"#"}}},
    {"HeaderNumberTooLargeForInt",
     "2147483648\n3\n2\n4\ngreen\n",
     {kLoader + "Error: Number out of range: 2147483648"},
     std::nullopt},
    {"HeaderNumberTooSmallForInt",
     "1\n-2147483649\n2\n4\ngreen\n",
     {kLoader + "Error: Number out of range: -2147483649"},
     std::nullopt},
    {"NegativeFrameCount", "-1\n3\n2\n4\ngreen\n", {kLoader + "Error: Frame count -1 out of range"}, std::nullopt},
    {"FrameCountTooLarge",
     std::to_string(ResourceManager::kMaxSpriteFrames + 1) + "\n1\n0\n1\ngreen\n",
     {kLoader + "Error: Frame count " + std::to_string(ResourceManager::kMaxSpriteFrames + 1) + " out of range"},
     std::nullopt},
    // 65536 x 65536 wraps to 0 in a 32-bit product.
    {"FrameSizeWrappingInIntIsRefused",
     "1\n65536\n65536\n1\ngreen\n",
     {kLoader + "Error: Frame size 65536 x 65536 out of range"},
     std::nullopt},
    {"AbsurdFrameSizeIsRefused",
     "1\n2000000000\n2000000000\n1\ngreen\n",
     {kLoader + "Error: Frame size 2000000000 x 2000000000 out of range"},
     std::nullopt},
    // A negative height reads no rows: the frames are stored without characters.
    {"NegativeHeightStoresFramesWithoutCharacters",
     "2\n3\n-2\n1\ngreen\n",
     {},
     ExpectedSprite{3, -2, 1, Color::Green, {"", ""}}},
    {"NegativeWidthAndHeightStoreFramesWithoutCharacters",
     "1\n-3\n-2\n1\ngreen\nabc\n",
     {},
     ExpectedSprite{-3, -2, 1, Color::Green, {""}}},
    // No row has a negative length: the first row fails, whatever the height asks for.
    {"NegativeWidthFailsTheFirstRow", "1\n-3\n2\n1\ngreen\nabc\n", {rowError(1, 3, -3, "abc")}, std::nullopt},
    {"NegativeWidthWithAHugeHeightFailsTheFirstRow",
     "65536\n-1\n2000000000\n1\ngreen\n\n",
     {rowError(1, 0, -1, "")},
     std::nullopt},
    {"FrameOneCellTooLargeIsRefused",
     "0\n1025\n1024\n1\ngreen\n",
     {kLoader + "Error: Frame size 1025 x 1024 out of range"},
     std::nullopt},
    // One row without a line end would be repeated into every frame: 64 GiB from a tiny file.
    {"RepeatedRowCannotFillHugeSprite",
     "65536\n1024\n1024\n1\ngreen\n" + repeated('x', 1024),
     {kLoader + "Error: Sprite size 65536 frames of 1024 x 1024 out of range"},
     std::nullopt},
    // Empty rows still have to be read: found by fuzzing, 999 frames of 7777977 rows each.
    {"ZeroWidthCannotAskForMillionsOfRows",
     "999\n0\n7777977\n1\ngreen\n",
     {kLoader + "Error: Frame size 0 x 7777977 out of range"},
     std::nullopt},
    {"ZeroWidthRowsCountTowardsTheSpriteSize",
     "65536\n0\n1024\n1\ngreen\n",
     {kLoader + "Error: Sprite size 65536 frames of 0 x 1024 out of range"},
     std::nullopt},
    {"SeventeenLargestFramesAreRefused",
     "17\n1024\n1024\n1\ngreen\n" + repeated('x', 1024),
     {kLoader + "Error: Sprite size 17 frames of 1024 x 1024 out of range"},
     std::nullopt},
    {"NulBytesAreCells", "1\n3\n1\n1\nred\na\0b\n"s, {}, ExpectedSprite{3, 1, 1, Color::Red, {"a\0b"s}}},
    {"NonUtf8BytesAreCells",
     "1\n3\n1\n1\nred\n\xe9\xff\x80\n",
     {},
     ExpectedSprite{3, 1, 1, Color::Red, {"\xe9\xff\x80"}}},
    {"MultiByteCharacterCountsItsBytes", "1\n1\n1\n1\nred\n\xc3\xa9\n", {rowError(1, 2, 1, "\xc3\xa9")}, std::nullopt},
    // The log shows the line up to its first NUL byte.
    {"BinaryJunk",
     "\x7f"
     "ELF\x02\x01\x01\0\0\0\n\xff\xfe\n"s,
     {expectedInteger("\x7f"
                      "ELF\x02\x01\x01")},
     std::nullopt},
};

// The fixture already is a gtest Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class SpriteFileTable : public ResourceFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(SpriteFileTable, LoadsOrRefusesWithItsLogLines)
{
    const Case& c = GetParam();
    ResourceManager& resources = ResourceManager::instance();
    // A sprite stored beforehand shows that a refused file does not disturb the others: the count
    // must then still be 1, and 2 after a good load.
    writeFile("sprites/earlier.txt", kGood);
    ASSERT_EQ(resources.loadSprite("sprites\\earlier.txt", "earlier"), 0);
    ASSERT_EQ(LogManager::instance().startUp(), 0); // the log now starts with the case
    writeFile("sprites/case.txt", c.file);
    // Counted just before the load, so that a file left open on any way out of the loader shows up
    // as a difference.
    const int filesOpen = openFileCount();

    const int result = resources.loadSprite("sprites\\case.txt", "case");

    // This line comes first even for a refused file, as it is logged before anything about the
    // contents.
    std::vector<std::string> expected{"Loading 'case' from file 'sprites\\case.txt'"};
    expected.insert(expected.end(), c.messages.begin(), c.messages.end());
    EXPECT_EQ(logMessages(), expected);
    EXPECT_EQ(openFileCount(), filesOpen);
    ASSERT_NE(resources.findSprite("earlier"), nullptr);
    Sprite* const sprite = resources.findSprite("case");
    // A refused case ends here. Going on would read the empty optional and a null sprite.
    if (!c.sprite) {
        EXPECT_EQ(result, -1);
        EXPECT_EQ(resources.getSpriteCount(), 1);
        EXPECT_EQ(sprite, nullptr);
        return;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(resources.getSpriteCount(), 2);
    ASSERT_NE(sprite, nullptr);
    const ExpectedSprite& want = *c.sprite;
    EXPECT_EQ(sprite->getLabel(), "case");
    EXPECT_EQ(sprite->getWidth(), want.width);
    EXPECT_EQ(sprite->getHeight(), want.height);
    EXPECT_EQ(sprite->getSlowdown(), want.slowdown);
    EXPECT_EQ(sprite->getColor(), want.color);
    // Stands for the frame count in the file's header. Two empty strings, as for a height of 0,
    // mean two frames without characters, while an empty list means no frames at all.
    const int frames = static_cast<int>(want.frames.size());
    EXPECT_EQ(sprite->getFrameCapacity(), frames);
    // Must stop the test on a mismatch, because the loop below asks the sprite for frames by the
    // expected count.
    ASSERT_EQ(sprite->getFrameCount(), frames);
    for (int i = 0; i < frames; ++i) {
        const Frame& frame = sprite->getFrame(i);
        // Holds for odd sizes too: with a height of -2 the sprite and its frames keep -2 and have
        // no characters.
        EXPECT_EQ(frame.getWidth(), want.width) << "frame " << i;
        EXPECT_EQ(frame.getHeight(), want.height) << "frame " << i;
        // Compared inside EXPECT_TRUE, so a failure prints the frame number and not the raw bytes,
        // which may hold NULs or broken UTF-8.
        EXPECT_TRUE(frame.getCharacters() == want.frames[static_cast<std::size_t>(i)]) << "frame " << i;
    }
}

// The last argument turns a case into its name, giving tests such as
// Files/SpriteFileTable.LoadsOrRefusesWithItsLogLines/GoodFile. A single case can then be picked
// with --gtest_filter.
INSTANTIATE_TEST_SUITE_P(Files, SpriteFileTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

using detail::SpriteFileReader;

// Adds nothing to the fixture. It gives the tests that do not fit the table a suite of their own.
class SpriteFileReaderTest : public ResourceFixture {};

TEST_F(SpriteFileReaderTest, EveryColourWordGivesItsColour)
{
    const std::vector<std::pair<std::string, Color>> words = {
        {"black", Color::Black}, {"red", Color::Red},         {"green", Color::Green}, {"yellow", Color::Yellow},
        {"blue", Color::Blue},   {"magenta", Color::Magenta}, {"cyan", Color::Cyan},   {"white", Color::White},
    };
    for (const auto& [word, color] : words) {
        // The word serves as file name, colour line and label at once.
        writeFile("sprites/" + word + ".txt", "1\n1\n1\n1\n" + word + "\n*\n");
        ASSERT_EQ(ResourceManager::instance().loadSprite("sprites\\" + word + ".txt", word), 0) << word;
        const Sprite* sprite = ResourceManager::instance().findSprite(word);
        ASSERT_NE(sprite, nullptr) << word;
        EXPECT_EQ(sprite->getColor(), color) << word;
    }
    // An unknown word would also load, as white, but with an extra "Invalid Color" line. For the
    // word white itself, this count is the only check that can tell the two apart.
    EXPECT_EQ(logMessages().size(), words.size()); // only the Loading lines
}

// The counterpart of the refusals in kCases: each file here sits exactly on a limit that a case
// there passes by one.
TEST_F(SpriteFileReaderTest, LimitsAdmitTheLargestSprites)
{
    ResourceManager& resources = ResourceManager::instance();
    const std::string row(1024, 'x');
    // A height of 0 means no rows to read, so the largest frame count can be tried without
    // reaching the limit on the sprite's total size.
    writeFile("sprites/frames.txt", std::to_string(ResourceManager::kMaxSpriteFrames) + "\n1\n0\n1\ngreen\n");
    // The row has no line end, so it is read again for all 1024 rows: about 1 KB of file becomes
    // 1024 x 1024 = 1048576 cells. The next file does the same for 16 frames, or 16777216 cells,
    // and 17 are refused in the table.
    writeFile("sprites/frame.txt", "1\n1024\n1024\n1\ngreen\n" + row);
    writeFile("sprites/sprite.txt", "16\n1024\n1024\n1\ngreen\n" + row);

    ASSERT_EQ(resources.loadSprite("sprites\\frames.txt", "frames"), 0);
    ASSERT_EQ(resources.loadSprite("sprites\\frame.txt", "frame"), 0);
    ASSERT_EQ(resources.loadSprite("sprites\\sprite.txt", "sprite"), 0);

    EXPECT_EQ(resources.findSprite("frames")->getFrameCount(), ResourceManager::kMaxSpriteFrames);
    const Sprite* frame = resources.findSprite("frame");
    ASSERT_EQ(frame->getFrameCount(), 1);
    EXPECT_EQ(frame->getFrame(0).getCharacters().size(), 1024u * 1024u);
    const Sprite* sprite = resources.findSprite("sprite");
    ASSERT_EQ(sprite->getFrameCount(), 16);
    // Frame 15 is the last one, so the repeated row must have reached the end of the sprite.
    EXPECT_EQ(sprite->getFrame(15).getCharacters(), frame->getFrame(0).getCharacters());
    EXPECT_EQ(logMessages().size(), 3u); // the Loading lines only
}

TEST_F(SpriteFileReaderTest, MillionCharacterRowIsReportedWhole)
{
    // Quoted without a cut, which holds only while SpriteFileReader::kMaxKeptLength is at least
    // 1000000.
    const std::string row(1000000, 'x');
    writeFile("sprites/long.txt", "1\n3\n1\n1\nred\n" + row + "\n");
    EXPECT_EQ(ResourceManager::instance().loadSprite("sprites\\long.txt", "long"), -1);
    EXPECT_EQ(logMessages(),
              (std::vector<std::string>{"Loading 'long' from file 'sprites\\long.txt'", rowError(1, 1000000, 3, row)}));
}

// A hundred megabytes without a line end: its length is reported, but only the part a row
// could ever need is held and quoted.
TEST_F(SpriteFileReaderTest, HundredMegabyteLineCostsBoundedMemory)
{
    // Must be a multiple of the chunk size below, as the loop writes whole chunks: 100 of 1000000
    // bytes. It must also fit an int, because rowError() takes the length as one.
    constexpr std::size_t kLength = 100u * 1000u * 1000u;
    {
        // The inner block closes the stream, so all bytes have left its buffer before the loader
        // opens the file.
        std::ofstream out("long.txt", std::ios::binary);
        out << "1\n3\n1\n1\nred\n";
        // Written in pieces to keep the test's own memory small. One string of the full length
        // would raise the peak before the first reading and hide what the loader uses.
        const std::string chunk(1000000, 'y');
        for (std::size_t written = 0; written < kLength; written += chunk.size())
            out << chunk;
    }
    const long residentBefore = maxResidentKilobytes();

    EXPECT_EQ(ResourceManager::instance().loadSprite("long.txt", "long"), -1);

    // 64 * 1024 kilobytes is 64 MiB, less than the line itself, so a loader that held the whole
    // line would go over it.
    EXPECT_LT(maxResidentKilobytes() - residentBefore, 64 * 1024);
    // Built after the second reading, so that it does not count towards the growth.
    const std::string kept(SpriteFileReader::kMaxKeptLength, 'y');
    EXPECT_EQ(logMessages(), (std::vector<std::string>{"Loading 'long' from file 'long.txt'",
                                                       rowError(1, static_cast<int>(kLength), 3, kept)}));
    EXPECT_EQ(ResourceManager::instance().findSprite("long"), nullptr);
}

TEST_F(SpriteFileReaderTest, OverlongHeaderLineIsQuotedInPart)
{
    // Three times what the reader keeps. The number is out of range either way, and the message
    // must quote the first kMaxKeptLength digits only.
    const std::string digits(3 * SpriteFileReader::kMaxKeptLength, '7');
    writeFile("sprites/digits.txt", digits + "\n3\n1\n1\nred\nabc\n");
    EXPECT_EQ(ResourceManager::instance().loadSprite("sprites\\digits.txt", "digits"), -1);
    EXPECT_EQ(logMessages(), (std::vector<std::string>{"Loading 'digits' from file 'sprites\\digits.txt'",
                                                       kLoader + "Error: Number out of range: " +
                                                           digits.substr(0, SpriteFileReader::kMaxKeptLength)}));
}

TEST_F(SpriteFileReaderTest, MissingFileIsReported)
{
    EXPECT_EQ(ResourceManager::instance().loadSprite("sprites\\absent.txt", "absent"), -1);
    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "Loading 'absent' from file 'sprites\\absent.txt'",
                                 kLoader + "Error: File sprites\\absent.txt could not be read.",
                             }));
    EXPECT_EQ(ResourceManager::instance().getSpriteCount(), 0);
    EXPECT_EQ(ResourceManager::instance().findSprite("absent"), nullptr);
}

// Neither may hang the loader: a folder opens as a stream, and a pipe blocks until written.
TEST_F(SpriteFileReaderTest, FolderOrPipeInPlaceOfFileIsUnreadable)
{
    std::filesystem::create_directories("sprites/folder.txt");
    ASSERT_EQ(mkfifo("sprites/pipe.txt", 0600), 0);
    // Both loads must give back what they opened, even though neither gets as far as reading a
    // header.
    const int filesOpen = openFileCount();

    EXPECT_EQ(ResourceManager::instance().loadSprite("sprites\\folder.txt", "folder"), -1);
    EXPECT_EQ(ResourceManager::instance().loadSprite("sprites\\pipe.txt", "pipe"), -1);

    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "Loading 'folder' from file 'sprites\\folder.txt'",
                                 kLoader + "Error: File sprites\\folder.txt could not be read.",
                                 "Loading 'pipe' from file 'sprites\\pipe.txt'",
                                 kLoader + "Error: File sprites\\pipe.txt could not be read.",
                             }));
    EXPECT_EQ(openFileCount(), filesOpen);
    EXPECT_EQ(ResourceManager::instance().getSpriteCount(), 0);
}

// Root reads every file whatever its mode: the load runs as "nobody".
TEST_F(SpriteFileReaderTest, FileWithoutReadPermissionIsUnreadable)
{
    writeFile("sprites/locked.txt", kGood);
    ASSERT_EQ(chmod("sprites/locked.txt", 0), 0);
    // The other user must be able to pass through both folders. Otherwise the path itself would be
    // out of reach, and the refusal would say nothing about the mode of the file.
    testsupport::letOthersSearch(folder);
    testsupport::letOthersSearch("sprites");
    // The lambda answers with a number: 0 when the load was refused and nothing was stored, 1 when
    // it was not, and 3 when the file turned out to be readable.
    const int result = testsupport::runUnprivileged([] {
        if (access("sprites/locked.txt", R_OK) == 0)
            return 3;
        ResourceManager& resources = ResourceManager::instance();
        const bool refused = resources.loadSprite("sprites\\locked.txt", "locked") == -1 &&
                             resources.findSprite("locked") == nullptr && resources.getSpriteCount() == 0;
        return refused ? 0 : 1;
    });
    // These two checks come first, so that a failed set-up is not taken for a fault in the loader.
    ASSERT_NE(result, testsupport::kCouldNotDropRoot);
    ASSERT_NE(result, 3) << "the file is readable without read permission";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "Loading 'locked' from file 'sprites\\locked.txt'",
                                 kLoader + "Error: File sprites\\locked.txt could not be read.",
                             }));
}

TEST_F(SpriteFileReaderTest, FiveHundredAndFirstSpriteIsRefused)
{
    ResourceManager& resources = ResourceManager::instance();
    writeFile("sprites/dot.txt", "1\n1\n1\n1\nred\n.\n");
    // One file is enough, as each load has its own label. The labels run from dot0 to dot499,
    // which fits the names used below only while kMaxSprites is 500.
    for (int i = 0; i < ResourceManager::kMaxSprites; ++i)
        ASSERT_EQ(resources.loadSprite("sprites\\dot.txt", "dot" + std::to_string(i)), 0) << i;
    // Drops the "Loading" lines of the sprites that filled the store, so the log holds the refused
    // load alone.
    ASSERT_EQ(LogManager::instance().startUp(), 0);

    EXPECT_EQ(resources.loadSprite("sprites\\dot.txt", "dot500"), -1);

    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "Loading 'dot500' from file 'sprites\\dot.txt'",
                                 kLoader + "Sprite Array Full",
                             }));
    EXPECT_EQ(resources.getSpriteCount(), ResourceManager::kMaxSprites);
    EXPECT_EQ(resources.findSprite("dot500"), nullptr);
    // The last sprite that fitted must still be there after the refusal.
    EXPECT_NE(resources.findSprite("dot499"), nullptr);
}

} // namespace
} // namespace zp::test
