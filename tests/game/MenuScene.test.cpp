/*
 * Drives the menu scene through simulated key presses and checks what it loads, draws, selects and
 * plays. Tests that look at sounds call loadMenuSounds() before openMenu(), so that the handler
 * finds its sounds when the menu loads. Keys reach the handler as keyboard events; the result is
 * read back from the scene's selected button, the buttons' own flags, the sounds' status and the
 * game manager's current scene. Scenes are singletons shared by the tests, so a test starts by
 * switching to the menu afresh. The last fixture covers input that arrives in the same frame as a
 * scene change.
 */
#include "MenuTestWorld.hpp"

#include <gmock/gmock.h>

#include "engine/display/DisplayManager.hpp"
#include "engine/display/ViewObject.hpp"
#include "game/LevelSelectScene.hpp"
#include "game/LevelThreeScene.hpp"
#include "game/MenuScene.hpp"

#include <vector>

using namespace ttj;

namespace {

class MenuSceneTest : public gametest::MenuTestWorld {
protected:
    void openMenu() { zp::GameManager::instance().switchToScene(MenuScene::instance()); }

    static MenuScene& menu() { return MenuScene::instance(); }
};

TEST_F(MenuSceneTest, LoadsHandlerHelpLineTitleStartAndQuitInThatOrder)
{
    loadMenuSounds();
    openMenu();
    EXPECT_EQ(menu().getName(), "Menu");
    const zp::ObjectList& listed = *menu().getObjects();
    // An ASSERT rather than an EXPECT, because elements 0 to 4 are indexed below.
    ASSERT_EQ(listed.getCount(), 5);
    const std::vector<std::string> types = {"MenuHandler", "ViewObject", "ViewObject", "Button", "Button"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(listed[i]->getType(), types[static_cast<std::size_t>(i)]) << i;
    // The world's update list must hold the same five objects, so nothing was created without
    // being listed in the scene.
    EXPECT_EQ(zp::WorldManager::instance().getUpdates().getCount(), 5);

    const auto* menuHandler = static_cast<SelectionHandler*>(listed[0]);
    EXPECT_EQ(menuHandler->getSolidity(), zp::Solidity::Intangible);
    EXPECT_EQ(menuHandler->getSprite(), nullptr);
    EXPECT_EQ(menuHandler->getChangeSound(), zp::ResourceManager::instance().findSound("menu_change_selection"));
    EXPECT_EQ(menuHandler->getActivateSound(), zp::ResourceManager::instance().findSound("menu_activate_selection"));
    // Two failed lookups would make the equality checks above compare null with null and pass;
    // this rules that out for the change sound.
    EXPECT_NE(menuHandler->getChangeSound(), nullptr);

    struct ViewCase {
        int index;
        const char* label;
        zp::Color color;
        zp::ViewLocation location;
        bool border;
        zp::Vector position;
    };
    // The index is the place in the scene's list, where 0 is the handler. The two buttons lie on
    // row 12 at equal distances from the centre column: 40 - 26.6667 = 13.3333 and 40 + 26.6667 =
    // 66.6667.
    const std::vector<ViewCase> views = {
        {1,
         "Use arrow keys to navigate menu, then space to select.",
         zp::Color::White,
         zp::ViewLocation::BottomCenter,
         false,
         {40.0f, 23.0f}},
        {2, "Thump & Tap & Jab", zp::Color::Red, zp::ViewLocation::TopCenter, true, {40.0f, 1.0f}},
        {3, "Start", zp::Color::White, zp::ViewLocation::CenterLeft, true, {13.3333f, 12.0f}},
        {4, "Quit", zp::Color::White, zp::ViewLocation::CenterRight, true, {66.6667f, 12.0f}},
    };
    for (const ViewCase& c : views) {
        const auto* view = static_cast<zp::ViewObject*>(listed[c.index]);
        EXPECT_EQ(view->getLabel(), c.label);
        EXPECT_EQ(view->getLocation(), c.location) << c.label;
        EXPECT_EQ(view->getBorder(), c.border) << c.label;
        EXPECT_FALSE(view->getShowValue()) << c.label;
        // The buttons' x values are thirds rounded to four places, so 13.3333 stands for
        // 13.33333... and needs a wider tolerance than the whole-numbered y.
        EXPECT_NEAR(view->getPosition().x, c.position.x, 0.0001f) << c.label;
        EXPECT_FLOAT_EQ(view->getPosition().y, c.position.y) << c.label;
        // Entries 3 and 4 are buttons, whose colour follows the selection, so their normal and
        // selected colours are checked separately below.
        if (c.index < 3) {
            EXPECT_EQ(view->getColor(), c.color) << c.label;
        }
    }
    const auto* start = static_cast<zp::Button*>(listed[3]);
    const auto* quit = static_cast<zp::Button*>(listed[4]);
    EXPECT_EQ(start->getNormalColor(), zp::Color::White);
    EXPECT_EQ(start->getSelectedColor(), zp::Color::Green);
    EXPECT_EQ(quit->getNormalColor(), zp::Color::White);
    EXPECT_EQ(quit->getSelectedColor(), zp::Color::Red);
    EXPECT_TRUE(start->isSelected());
    EXPECT_FALSE(quit->isSelected());
    EXPECT_EQ(menu().getSelectedButton(), start);
}

TEST_F(MenuSceneTest, StartIsDrawnGreenAndQuitWhiteUntilTheSelectionMoves)
{
    openMenu();
    std::vector<zp::Color> startColors;
    std::vector<zp::Color> quitColors;
    // The listener holds references to the two local vectors, so it has to be removed before they
    // go out of scope.
    zp::DisplayManager::instance().setDrawListener([&](zp::Vector at, char ch, zp::Color color) {
        // Both buttons share row 12. Characters left of column 40 are counted for Start and the
        // rest for Quit; blanks carry no visible colour and are skipped.
        if (at.y != 12.0f || ch == ' ')
            return;
        (at.x < 40.0f ? startColors : quitColors).push_back(color);
    });
    runFrames(1);
    // With nothing drawn, the comparisons of count with size would be 0 == 0 and prove nothing.
    ASSERT_FALSE(startColors.empty());
    ASSERT_FALSE(quitColors.empty());
    EXPECT_EQ(std::count(startColors.begin(), startColors.end(), zp::Color::Green),
              static_cast<long>(startColors.size()));
    EXPECT_EQ(std::count(quitColors.begin(), quitColors.end(), zp::Color::White), static_cast<long>(quitColors.size()));
    // Drop the first frame's colours, or the counts after the move would mix both selections.
    startColors.clear();
    quitColors.clear();
    press(zp::Key::RightArrow);
    runFrames(1);
    zp::DisplayManager::instance().setDrawListener(nullptr);
    EXPECT_EQ(std::count(startColors.begin(), startColors.end(), zp::Color::White),
              static_cast<long>(startColors.size()));
    EXPECT_EQ(std::count(quitColors.begin(), quitColors.end(), zp::Color::Red), static_cast<long>(quitColors.size()));
}

TEST_F(MenuSceneTest, ShowsTheTitleButtonsAndHelpLine)
{
    openMenu();
    EXPECT_THAT(drawnRow(1.0f), testing::HasSubstr("Thump & Tap & Jab"));
    const std::string buttonRow = drawnRow(12.0f);
    EXPECT_THAT(buttonRow, testing::HasSubstr("Start"));
    EXPECT_THAT(buttonRow, testing::HasSubstr("Quit"));
    // The order on screen matters as well as the presence of both labels: Start has to be to the
    // left.
    EXPECT_LT(buttonRow.find("Start"), buttonRow.find("Quit"));
    EXPECT_THAT(drawnRow(23.0f), testing::HasSubstr("Use arrow keys to navigate menu, then space to select."));
}

TEST_F(MenuSceneTest, ArrowsMoveTheSelectionWithWrapAround)
{
    struct Case {
        std::vector<zp::Key> keys;
        const char* selected;
    };
    // With two buttons, one step either way from Start reaches Quit, and a second step in the same
    // direction wraps back to Start.
    const std::vector<Case> cases = {
        {{zp::Key::RightArrow}, "Quit"},
        {{zp::Key::RightArrow, zp::Key::RightArrow}, "Start"},
        {{zp::Key::LeftArrow}, "Quit"},
        {{zp::Key::LeftArrow, zp::Key::LeftArrow}, "Start"},
        {{zp::Key::RightArrow, zp::Key::LeftArrow}, "Start"},
    };
    openMenu();
    for (const Case& c : cases) {
        // Loading the menu again puts the selection back on Start, so no case depends on where the
        // one before it ended.
        reload(menu());
        for (const zp::Key key : c.keys) {
            press(key);
            release(key);
        }
        EXPECT_EQ(selectedLabel(menu().getSelectedButton()), c.selected) << c.keys.size();
        // Counts the flags on the buttons themselves: a move that selected the new button without
        // clearing the old one would give 2 here, though the scene's selected button looked right.
        EXPECT_EQ(selectedCount(), 1);
    }
}

TEST_F(MenuSceneTest, EachMovePlaysTheChangeSoundAndSpacePlaysTheActivateSound)
{
    loadMenuSounds();
    openMenu();
    SelectionHandler& menuHandler = *handler("MenuHandler");
    press(zp::Key::RightArrow);
    EXPECT_TRUE(isPlaying(menuHandler.getChangeSound()));
    EXPECT_FALSE(isPlaying(menuHandler.getActivateSound()));
    // Silence the first move's sound, or the next check could pass on a sound still playing from
    // before.
    stopSounds();
    press(zp::Key::LeftArrow);
    EXPECT_TRUE(isPlaying(menuHandler.getChangeSound()));
    stopSounds();
    // Right and then Left has brought the selection back to Start, so this leaves the menu. The
    // handler can still be read afterwards because no frame has run to delete it.
    press(zp::Key::Space);
    EXPECT_TRUE(isPlaying(menuHandler.getActivateSound()));
    EXPECT_FALSE(isPlaying(menuHandler.getChangeSound()));
}

TEST_F(MenuSceneTest, OtherKeysReleasesAndHeldArrowsDoNothingAndPlayNoSound)
{
    loadMenuSounds();
    openMenu();
    SelectionHandler& menuHandler = *handler("MenuHandler");
    for (const zp::Key key : {zp::Key::UpArrow, zp::Key::DownArrow, zp::Key::Enter, zp::Key::Escape, zp::Key::E})
        press(key);
    // Broadcast by hand to deliver Released and Held actions for keys that the handler does react
    // to when they are pressed.
    zp::WorldManager::instance().broadcast(zp::EventKeyboard(zp::Key::RightArrow, zp::KeyAction::Released));
    zp::WorldManager::instance().broadcast(zp::EventKeyboard(zp::Key::RightArrow, zp::KeyAction::Held));
    zp::WorldManager::instance().broadcast(zp::EventKeyboard(zp::Key::Space, zp::KeyAction::Held));
    EXPECT_EQ(selectedLabel(menu().getSelectedButton()), "Start");
    EXPECT_FALSE(isPlaying(menuHandler.getChangeSound()));
    EXPECT_FALSE(isPlaying(menuHandler.getActivateSound()));
    // A held Space that counted as a press would have activated Start and changed the scene.
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &menu());
    EXPECT_FALSE(zp::GameManager::instance().getGameOver());
}

TEST_F(MenuSceneTest, HoldingTheRightArrowMovesTheSelectionOnce)
{
    openMenu();
    press(zp::Key::RightArrow);
    // If the held key also moved the selection in each of the five frames, that would make six
    // moves in all and end on Start, so Quit shows that there was one.
    runFrames(5);
    EXPECT_EQ(selectedLabel(menu().getSelectedButton()), "Quit");
}

TEST_F(MenuSceneTest, SpaceOnStartOpensTheLevelSelectWhichDoesNotSeeThatPress)
{
    loadMenuSounds();
    openMenu();
    press(zp::Key::Space);
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &LevelSelectScene::instance());
    // Leaving takes effect within the key event: the menu has already dropped its list and its
    // selection before any frame has run.
    EXPECT_EQ(menu().getObjects(), nullptr);
    EXPECT_EQ(menu().getSelectedButton(), nullptr);
    runFrames(1);
    // Had the new scene also reacted to that Space, it would have activated Level 1, its first
    // selection, and the current scene would be a different one.
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &LevelSelectScene::instance());
    EXPECT_EQ(countOfType("MenuHandler"), 0);
    // The frame has deleted the menu's two buttons, leaving the three of the level select.
    EXPECT_EQ(countOfType("Button"), 3);
    EXPECT_EQ(selectedLabel(LevelSelectScene::instance().getSelectedButton()), "Level 1");
}

TEST_F(MenuSceneTest, SpaceOnQuitEndsTheGameAfterTheCurrentFrame)
{
    loadMenuSounds();
    openMenu();
    press(zp::Key::RightArrow);
    press(zp::Key::Space);
    EXPECT_TRUE(zp::GameManager::instance().getGameOver());
    // Quitting raises the game-over flag without switching scenes, so the menu stays loaded and
    // its handler can still be looked up.
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &menu());
    EXPECT_NE(menu().getObjects(), nullptr);
    EXPECT_TRUE(isPlaying(handler("MenuHandler")->getActivateSound()));
}

TEST_F(MenuSceneTest, ReturningToTheMenuSelectsStartAgain)
{
    openMenu();
    press(zp::Key::RightArrow);
    ASSERT_EQ(selectedLabel(menu().getSelectedButton()), "Quit");
    reload(menu());
    EXPECT_EQ(selectedLabel(menu().getSelectedButton()), "Start");
    EXPECT_EQ(selectedCount(), 1);
    // A count of 4 would mean that the first visit's buttons had outlived the reload.
    EXPECT_EQ(buttons().size(), 2u);
}

TEST_F(MenuSceneTest, MissingSoundsLeaveTheMenuWorking)
{
    openMenu(); // no sounds were loaded
    SelectionHandler& menuHandler = *handler("MenuHandler");
    EXPECT_EQ(menuHandler.getChangeSound(), nullptr);
    EXPECT_EQ(menuHandler.getActivateSound(), nullptr);
    // From here on, moving both ways and activating have to get past null sounds.
    press(zp::Key::LeftArrow);
    EXPECT_EQ(selectedLabel(menu().getSelectedButton()), "Quit");
    press(zp::Key::RightArrow);
    EXPECT_EQ(selectedLabel(menu().getSelectedButton()), "Start");
    press(zp::Key::Space);
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &LevelSelectScene::instance());
}

TEST_F(MenuSceneTest, ArrowWithTheSelectionNotAmongTheButtonsChangesNothing)
{
    loadMenuSounds();
    openMenu();
    SelectionHandler& menuHandler = *handler("MenuHandler");
    // Take the selection away, so that the handler's search for the current button has nothing to
    // find.
    menu().selectButton(nullptr);
    // Called directly to see the return value: -1 reports that the arrow had no starting point
    // from which to move.
    EXPECT_EQ(menuHandler.handleEvent(zp::EventKeyboard(zp::Key::RightArrow, zp::KeyAction::Pressed)), -1);
    EXPECT_EQ(menu().getSelectedButton(), nullptr);
    EXPECT_EQ(selectedCount(), 0);
    // The sound comes first, whatever follows.
    EXPECT_TRUE(isPlaying(menuHandler.getChangeSound()));
    // Space with nothing selected returns 0, unlike the arrow, and leaves the scene as it is.
    EXPECT_EQ(menuHandler.handleEvent(zp::EventKeyboard(zp::Key::Space, zp::KeyAction::Pressed)), 0);
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &menu());
}

} // namespace

namespace {

class MenuSameFrameTest : public gametest::MenuTestWorld {};

TEST_F(MenuSameFrameTest, ArrowInTheFrameThatOpenedTheLevelSelectNeverSelectsAMenuButton)
{
    // A small level for the last step, which opens Level 3. The first line names the music, and
    // each further line gives a note's zone and its FrameCount.
    gametest::writeFile("levels\\level3.txt", "song.ogg\n1 100\n");
    zp::GameManager::instance().switchToScene(MenuScene::instance());
    press(zp::Key::Space);
    // The menu's buttons are still in the world, scheduled for deletion, in front of the new ones.
    ASSERT_EQ(countOfType("Button"), 5);
    // The world lists Start, Quit, Level 1, Level 2, Level 3. A step left from Level 1 through all
    // five would land on Quit; kept to the scene's own buttons, it wraps to Level 3.
    press(zp::Key::LeftArrow);
    EXPECT_EQ(selectedLabel(LevelSelectScene::instance().getSelectedButton()), "Level 3");
    runFrames(1);
    // Once the old buttons are gone, two steps right from Level 3 go through Level 1 to Level 2.
    press(zp::Key::RightArrow);
    press(zp::Key::RightArrow);
    EXPECT_EQ(selectedLabel(LevelSelectScene::instance().getSelectedButton()), "Level 2");
    press(zp::Key::LeftArrow);
    EXPECT_EQ(selectedLabel(LevelSelectScene::instance().getSelectedButton()), "Level 1");
    // From Level 1 this wraps to Level 3 again, which Space then opens.
    press(zp::Key::LeftArrow);
    press(zp::Key::Space);
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &LevelThreeScene::instance());
}

} // namespace
