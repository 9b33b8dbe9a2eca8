/*
 * Fills the level select with its keyboard handler, heading, three buttons and the rows of level
 * information. Everything is created anew on each load and handed to the scene through addObject,
 * so the information view reads the current best scores each time. The object list has to be
 * created before the first object is added.
 */
#include "game/LevelSelectScene.hpp"

#include "engine/display/ViewObject.hpp"
#include "game/LevelInfoView.hpp"
#include "game/LevelOneSelectButton.hpp"
#include "game/LevelSelectHandler.hpp"
#include "game/LevelThreeSelectButton.hpp"
#include "game/LevelTwoSelectButton.hpp"

namespace ttj {

LevelSelectScene::LevelSelectScene() : SelectionScene("") {}

LevelSelectScene& LevelSelectScene::instance()
{
    static LevelSelectScene scene;
    return scene;
}

int LevelSelectScene::load()
{
    createObjectList();
    addObject(new LevelSelectHandler);

    auto* heading = new zp::ViewObject;
    heading->setLocation(zp::ViewLocation::TopCenter);
    heading->setLabel(kHeading);
    heading->setBorder(true);
    // The heading is plain text, so the view's number is hidden.
    heading->setShowValue(false);
    addObject(heading);

    auto* levelOne = new LevelOneSelectButton;
    levelOne->setLocation(zp::ViewLocation::CenterLeft);
    selectButton(levelOne);
    addObject(levelOne);

    auto* levelTwo = new LevelTwoSelectButton;
    levelTwo->setLocation(zp::ViewLocation::Center);
    addObject(levelTwo);

    auto* levelThree = new LevelThreeSelectButton;
    levelThree->setLocation(zp::ViewLocation::CenterRight);
    addObject(levelThree);

    // Each level's song, notes and best, under its button.
    addObject(new LevelInfoView);
    return 0;
}

} // namespace ttj
