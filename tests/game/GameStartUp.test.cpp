/*
 * Runs the game's start-up against small fixture files and checks what it leaves behind: loaded
 * resources, log lines, the current scene and the window title. One table of labels and files
 * drives the tests: it writes the fixtures, gives the expected loading lines and supplies the file
 * to leave out in the parameterised test. A missing file must cost its own resource and nothing
 * else. The fixture starts no display, so the last test starts the whole engine itself to get a
 * window.
 */
#include "GameTestWorld.hpp"

#include "engine/display/DisplayManager.hpp"
#include "game/GameStartUp.hpp"
#include "game/MenuScene.hpp"

#include <X11/Xlib.h>

#include <vector>

using namespace ttj;

namespace {

// The label is the key under which the resource is looked up after loading; sprite tells the two
// kinds of loader and fixture apart.
struct StartUpFile {
    const char* label;
    const char* file;
    bool sprite;
};

// The order of the sprites is part of the test, because the expected log lines are built from it.
// The seven sprites and two sounds also fix the counts used below.
const std::vector<StartUpFile> kStartUpFiles = {
    {"hand_left", "sprites\\LARGE-HAND-left.txt", true},
    {"hand_right", "sprites\\LARGE-HAND-right.txt", true},
    {"player", "sprites\\Single Head.txt", true},
    {"note_zone_1", "sprites\\note_zone_1.txt", true},
    {"note_zone_2", "sprites\\note_zone_2.txt", true},
    {"note_zone_3", "sprites\\note_zone_3.txt", true},
    {"note_zone_4", "sprites\\note_zone_4.txt", true},
    {"menu_change_selection", "sounds\\menu-navigate.wav", false},
    {"menu_activate_selection", "sounds\\menu-select.wav", false},
};

class GameStartUpTest : public gametest::GameTestWorld {
protected:
    // Writes a 2 x 2 sprite or a 100 ms sound for each entry except the one labelled leftOut. No
    // label is empty, so the default writes all nine.
    static void writeStartUpFiles(const std::string& leftOut = "")
    {
        for (const StartUpFile& entry : kStartUpFiles) {
            if (entry.label == leftOut)
                continue;
            if (entry.sprite)
                gametest::writeFile(entry.file, gametest::spriteText(2, 2, "white"));
            else
                gametest::writeWav(entry.file, 100);
        }
    }

    // Sprites leave such a line when they are loaded and sounds do not, so a full start-up gives
    // seven lines, not nine.
    static std::vector<std::string> loadingLines() { return linesStartingWith("Loading '"); }
};

TEST_F(GameStartUpTest, LoadsTheSevenSpritesAndTwoSoundsInOrderThenOpensTheMenu)
{
    writeStartUpFiles();
    // Flushing each line is the log's default; turned off here so that the start-up must turn it on.
    zp::LogManager::instance().setFlushEachLine(false);
    startGame();
    std::vector<std::string> expected;
    for (const StartUpFile& entry : kStartUpFiles)
        if (entry.sprite)
            expected.push_back(std::string("Loading '") + entry.label + "' from file '" + entry.file + "'");
    EXPECT_EQ(loadingLines(), expected);
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    EXPECT_EQ(resources.getSpriteCount(), 7);
    EXPECT_EQ(resources.getSoundCount(), 2);
    for (const StartUpFile& entry : kStartUpFiles) {
        if (entry.sprite)
            EXPECT_NE(resources.findSprite(entry.label), nullptr) << entry.label;
        else
            EXPECT_NE(resources.findSound(entry.label), nullptr) << entry.label;
    }
    // Two different sounds, not one stored under both labels.
    EXPECT_NE(resources.findSound("menu_change_selection"), resources.findSound("menu_activate_selection"));
    EXPECT_TRUE(zp::LogManager::instance().getFlushEachLine());
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &MenuScene::instance());
    EXPECT_EQ(countOfType("Button"), 2);
}

// Each start-up file missing in turn: its loader's lines, the other eight loaded, the menu open.
class MissingStartUpFile : public GameStartUpTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(MissingStartUpFile, LeavesItsLoaderLineAndTheMenuStillOpens)
{
    // The parameter is an index into the table, so each case leaves out one entry.
    const StartUpFile& missing = kStartUpFiles[GetParam()];
    writeStartUpFiles(missing.label);
    startGame();
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    if (missing.sprite) {
        EXPECT_EQ(countLines(std::string("zp::ResourceManager::loadSprite(): Error: File ") + missing.file +
                             " could not be read."),
                  1);
        EXPECT_EQ(resources.findSprite(missing.label), nullptr);
        EXPECT_EQ(resources.getSpriteCount(), 6);
        EXPECT_EQ(resources.getSoundCount(), 2);
    } else {
        // A missing sound leaves two lines, one from the sound itself and one from the resource
        // manager, where a missing sprite leaves one.
        EXPECT_EQ(countLines(std::string("zp::Sound::loadSound(): Error: Could not open file '") + missing.file + "'"),
                  1);
        EXPECT_EQ(countLines("zp::ResourceManager::loadSound(): Unable to load from file"), 1);
        EXPECT_EQ(resources.findSound(missing.label), nullptr);
        EXPECT_EQ(resources.getSpriteCount(), 7);
        EXPECT_EQ(resources.getSoundCount(), 1);
    }
    // Every load was still tried, in order.
    EXPECT_EQ(loadingLines().size(), 7u);
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &MenuScene::instance());
    EXPECT_EQ(countOfType("Button"), 2);
}

// The end is exclusive, so the indices are 0 to 8. It has to follow the table's size: a tenth
// entry would not be tried as missing, and a removed one would be read past the end.
INSTANTIATE_TEST_SUITE_P(EachFile, MissingStartUpFile, ::testing::Range<std::size_t>(0, 9));

TEST_F(GameStartUpTest, WithoutAWindowStartUpStillOpensTheMenu)
{
    // Makes sure of the precondition: without a window here, the test covers start-up with no
    // display.
    ASSERT_EQ(zp::DisplayManager::instance().renderWindow(), nullptr);
    startGame();
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &MenuScene::instance());
}

TEST_F(GameStartUpTest, NamesTheWindowAfterTheGame)
{
    // The working directory is a new scratch folder, so the font has to be there before the engine
    // starts its display.
    std::filesystem::copy_file(ZEPHRIN_RUN_DIR "/zp-font.ttf", "zp-font.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    zp::GameManager::instance().startUp();
    sf::RenderWindow* window = zp::DisplayManager::instance().renderWindow();
    ASSERT_NE(window, nullptr);
    startGame();
    runFrames(1); // lets the window's connection reach the X server
    // A second connection reads the title back from the X server, so the test sees what other
    // programs would see.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    char* name = nullptr;
#if SFML_VERSION_MAJOR >= 3
    // SFML 3 renamed getSystemHandle() to getNativeHandle(); both give the X window's id here.
    const auto handle = window->getNativeHandle();
#else
    const auto handle = window->getSystemHandle();
#endif
    XFetchName(display, static_cast<::Window>(handle), &name);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Thump & Tap & Jab");
    // Xlib allocated the name, so it is released with XFree rather than free or delete.
    XFree(name);
    XCloseDisplay(display);
}

} // namespace
