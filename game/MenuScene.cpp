/*
 * Builds the main menu's objects on each load and hands them to the scene's list. That list is
 * created first, before anything is added. Start is marked as the selected button before it joins
 * the list, and the results view appears only when a finished play is kept.
 */
#include "game/MenuScene.hpp"

#include "engine/display/ViewObject.hpp"
#include "game/MenuHandler.hpp"
#include "game/PlayResults.hpp"
#include "game/QuitButton.hpp"
#include "game/ResultsView.hpp"
#include "game/StartButton.hpp"

namespace ttj {

MenuScene::MenuScene() : SelectionScene(kSceneName) {}

MenuScene& MenuScene::instance()
{
    static MenuScene scene;
    return scene;
}

int MenuScene::load()
{
    createObjectList();
    // The handler's constructor calls MenuScene::instance(), so load() must not run from this
    // scene's constructor, while that static is still being initialised.
    addObject(new MenuHandler);

    auto* help = new zp::ViewObject;
    help->setColor(zp::Color::White);
    help->setLocation(zp::ViewLocation::BottomCenter);
    help->setBorder(false);
    help->setShowValue(false);
    help->setLabel(kHelpText);
    addObject(help);

    auto* title = new zp::ViewObject;
    title->setColor(zp::Color::Red);
    title->setLocation(zp::ViewLocation::TopCenter);
    title->setBorder(true);
    title->setShowValue(false);
    title->setLabel(kTitle);
    addObject(title);

    auto* start = new StartButton;
    start->setLocation(zp::ViewLocation::CenterLeft);
    selectButton(start);
    addObject(start);

    auto* quit = new QuitButton;
    quit->setLocation(zp::ViewLocation::CenterRight);
    addObject(quit);

    // After a level, its results on the free rows below the buttons.
    if (const std::optional<LevelResult>& last = PlayResults::last())
        addObject(new ResultsView(*last));
    return 0;
}

} // namespace ttj
