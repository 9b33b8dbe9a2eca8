/*
 * Ties the shared selection handling to the one LevelSelectScene instance.
 */
#include "game/LevelSelectHandler.hpp"

#include "game/LevelSelectScene.hpp"

namespace ttj {

LevelSelectHandler::LevelSelectHandler() : SelectionHandler("LevelSelectHandler", LevelSelectScene::instance()) {}

} // namespace ttj
