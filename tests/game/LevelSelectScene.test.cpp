/*
 * Drives the level select scene with key presses and checks its objects, the selected button, the
 * sounds and the scene that follows. A test opens the scene, presses keys, then reads the result
 * from the scene, its handler or the world. Sounds are loaded before the scene is opened where a
 * test listens for them. Level files are written before the key that starts a level, because
 * starting one reads its file.
 */
#include "MenuTestWorld.hpp"

#include "engine/display/ViewObject.hpp"
#include "game/Level.hpp"
#include "game/LevelOneScene.hpp"
#include "game/LevelSelectScene.hpp"
#include "game/LevelThreeScene.hpp"
#include "game/LevelTwoScene.hpp"
#include "game/MenuScene.hpp"

#include <vector>

using namespace ttj;

namespace {

class LevelSelectSceneTest : public gametest::MenuTestWorld {
protected:
    // Switches directly, without passing through the main menu or running a frame.
    void openLevelSelect() { zp::GameManager::instance().switchToScene(LevelSelectScene::instance()); }

    static LevelSelectScene& levelSelect() { return LevelSelectScene::instance(); }
};

TEST_F(LevelSelectSceneTest, LoadsHandlerHeadingAndThreeLevelButtonsWithLevelOneSelected)
{
    // Loaded before the scene opens, so that the handler has an activate sound to be checked
    // below.
    loadMenuSounds();
    openLevelSelect();
    EXPECT_EQ(levelSelect().getName(), "");
    // The indexes used below depend on the order in which the scene adds its objects: 0 handler, 1
    // heading, 2 to 4 buttons, 5 level information. An object inserted earlier would shift them
    // and make the casts wrong.
    const zp::ObjectList& listed = *levelSelect().getObjects();
    // The handler, the heading, the three buttons, then the levels' information under them.
    ASSERT_EQ(listed.getCount(), 6);
    EXPECT_EQ(listed[5]->getType(), "LevelInfoView");
    EXPECT_EQ(listed[0]->getType(), "LevelSelectHandler");
    EXPECT_EQ(listed[0]->getSolidity(), zp::Solidity::Intangible);
    EXPECT_NE(static_cast<SelectionHandler*>(listed[0])->getActivateSound(), nullptr);

    const auto* heading = static_cast<zp::ViewObject*>(listed[1]);
    EXPECT_EQ(heading->getType(), "ViewObject");
    EXPECT_EQ(heading->getLabel(), "Select Level");
    EXPECT_EQ(heading->getColor(), zp::Color::White);
    EXPECT_TRUE(heading->getBorder());
    EXPECT_FALSE(heading->getShowValue());
    EXPECT_EQ(heading->getPosition(), (zp::Vector{40.0f, 1.0f}));

    struct ButtonCase {
        const char* label;
        zp::ViewLocation location;
        float x;
        bool selected;
    };
    const std::vector<ButtonCase> cases = {
        {"Level 1", zp::ViewLocation::CenterLeft, 13.3333f, true},
        {"Level 2", zp::ViewLocation::Center, 40.0f, false},
        {"Level 3", zp::ViewLocation::CenterRight, 66.6667f, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Buttons start at index 2, after the handler and the heading, so case 0 is listed[2].
        const auto* button = static_cast<zp::Button*>(listed[static_cast<int>(i) + 2]);
        const ButtonCase& c = cases[i];
        EXPECT_EQ(button->getType(), "Button");
        EXPECT_EQ(button->getLabel(), c.label);
        EXPECT_EQ(button->getLocation(), c.location) << c.label;
        // The expected x values are rounded to four decimals, hence the tolerance. The buttons
        // stand 26.6667 apart around the middle at 40.
        EXPECT_NEAR(button->getPosition().x, c.x, 0.0001f) << c.label;
        EXPECT_FLOAT_EQ(button->getPosition().y, 12.0f) << c.label;
        EXPECT_EQ(button->getNormalColor(), zp::Color::White) << c.label;
        EXPECT_EQ(button->getSelectedColor(), zp::Color::Green) << c.label;
        EXPECT_TRUE(button->getBorder()) << c.label;
        EXPECT_FALSE(button->getShowValue()) << c.label;
        EXPECT_EQ(button->isSelected(), c.selected) << c.label;
    }
}

TEST_F(LevelSelectSceneTest, ArrowsCycleThroughTheLevelsBothWays)
{
    struct Case {
        std::vector<zp::Key> keys;
        std::vector<std::string> selectedAfterEach;
    };
    // Three presses each way make a full circle back to Level 1. Right wraps at the third press,
    // from Level 3 to Level 1; left wraps at the first, from Level 1 to Level 3.
    const std::vector<Case> cases = {
        {{zp::Key::RightArrow, zp::Key::RightArrow, zp::Key::RightArrow}, {"Level 2", "Level 3", "Level 1"}},
        {{zp::Key::LeftArrow, zp::Key::LeftArrow, zp::Key::LeftArrow}, {"Level 3", "Level 2", "Level 1"}},
    };
    openLevelSelect();
    for (const Case& c : cases) {
        // Starts each sequence from a new scene with Level 1 selected, so the second case does not
        // depend on where the first one ended.
        reload(levelSelect());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            press(c.keys[i]);
            release(c.keys[i]);
            EXPECT_EQ(selectedLabel(levelSelect().getSelectedButton()), c.selectedAfterEach[i]) << i;
            // Exactly one button may be selected: moving on has to clear the old button as well as
            // mark the new one.
            EXPECT_EQ(selectedCount(), 1);
        }
    }
}

TEST_F(LevelSelectSceneTest, ArrowsPlayTheChangeSoundAndOtherKeysDoNothing)
{
    loadMenuSounds();
    openLevelSelect();
    SelectionHandler& selectHandler = *handler("LevelSelectHandler");
    // Escape and Enter are among the keys that must do nothing here: Escape does not leave this
    // scene, and Space, not Enter, activates.
    for (const zp::Key key : {zp::Key::Escape, zp::Key::UpArrow, zp::Key::DownArrow, zp::Key::Enter})
        press(key);
    EXPECT_EQ(selectedLabel(levelSelect().getSelectedButton()), "Level 1");
    EXPECT_FALSE(isPlaying(selectHandler.getChangeSound()));
    EXPECT_FALSE(isPlaying(selectHandler.getActivateSound()));
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &levelSelect());
    // The arrow comes last, on the same handler, and shows that the sound can be heard at all;
    // otherwise the silence checked above would prove nothing.
    press(zp::Key::RightArrow);
    EXPECT_TRUE(isPlaying(selectHandler.getChangeSound()));
    EXPECT_FALSE(isPlaying(selectHandler.getActivateSound()));
}

TEST_F(LevelSelectSceneTest, SpaceStartsTheSelectedLevel)
{
    struct Case {
        int rights;
        LevelScene* scene;
        const char* file;
        int notes;
    };
    // Each file holds a different number of notes, so the note count alone tells which file the
    // started level has read.
    const std::vector<Case> cases = {
        {0, &LevelOneScene::instance(), "levels\\level1.txt", 1},
        {1, &LevelTwoScene::instance(), "levels\\level2.txt", 2},
        {2, &LevelThreeScene::instance(), "levels\\level3.txt", 3},
    };
    loadMenuSounds();
    // All three files are written up front. With notes = 3 the lines are "1 100", "1 101" and "1
    // 102".
    for (const Case& c : cases) {
        std::string contents = "song.ogg\n";
        for (int i = 0; i < c.notes; ++i)
            contents += "1 " + std::to_string(100 + i) + "\n";
        gametest::writeFile(c.file, contents);
    }
    for (const Case& c : cases) {
        // The previous round ended inside a level, so the level select is opened afresh and the
        // presses to the right count from Level 1 again.
        reload(levelSelect());
        for (int i = 0; i < c.rights; ++i)
            press(zp::Key::RightArrow);
        // Silences the change sound of the arrows and anything left from the round before, so a
        // sound found playing afterwards was started by Space.
        stopSounds();
        press(zp::Key::Space);
        EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), c.scene) << c.file;
        EXPECT_TRUE(isPlaying(zp::ResourceManager::instance().findSound("menu_activate_selection"))) << c.file;
        // Counted after a world update, by which time the old scene's handler must be gone and a
        // single Level must be left.
        zp::WorldManager::instance().update();
        const zp::ObjectList levels = zp::WorldManager::instance().objectsWithType("Level");
        // ASSERT, because the next line reads levels[0], which an empty list would not have.
        ASSERT_EQ(levels.getCount(), 1) << c.file;
        EXPECT_EQ(static_cast<Level*>(levels[0])->getNoteCount(), c.notes) << c.file;
        EXPECT_EQ(countOfType("LevelSelectHandler"), 0) << c.file;
    }
}

TEST_F(LevelSelectSceneTest, OpeningItAgainAfterALevelSelectsLevelOne)
{
    // Just the third file is needed: one press to the left wraps from Level 1 to Level 3.
    gametest::writeFile("levels\\level3.txt", "song.ogg\n1 100\n");
    zp::GameManager::instance().switchToScene(MenuScene::instance());
    press(zp::Key::Space); // Start
    // A frame runs after each key that changes the scene, so the change is complete before the
    // next key arrives.
    runFrames(1);
    press(zp::Key::LeftArrow);
    ASSERT_EQ(selectedLabel(levelSelect().getSelectedButton()), "Level 3");
    press(zp::Key::Space);
    runFrames(1);
    ASSERT_EQ(zp::GameManager::instance().getCurrentScene(), &LevelThreeScene::instance());
    press(zp::Key::Escape);
    runFrames(1);
    ASSERT_EQ(zp::GameManager::instance().getCurrentScene(), &MenuScene::instance());
    EXPECT_EQ(selectedLabel(MenuScene::instance().getSelectedButton()), "Start");
    press(zp::Key::Space);
    runFrames(1);
    // Level 3 was selected when this scene was left. Opening it again must start at Level 1 and
    // not remember that choice.
    EXPECT_EQ(selectedLabel(levelSelect().getSelectedButton()), "Level 1");
    EXPECT_EQ(selectedCount(), 1);
}

TEST_F(LevelSelectSceneTest, MissingSoundsLeaveTheLevelSelectWorking)
{
    // The menu sounds are deliberately not loaded in this test, so the handler's change sound is
    // null. Both the arrow and Space must still do their work when there is nothing to play.
    gametest::writeFile("levels\\level2.txt", "song.ogg\n1 100\n");
    openLevelSelect();
    EXPECT_EQ(handler("LevelSelectHandler")->getChangeSound(), nullptr);
    press(zp::Key::RightArrow);
    EXPECT_EQ(selectedLabel(levelSelect().getSelectedButton()), "Level 2");
    press(zp::Key::Space);
    EXPECT_EQ(zp::GameManager::instance().getCurrentScene(), &LevelTwoScene::instance());
}

} // namespace
