/*
 * Binds the selection handling to the single shared menu scene.
 */
#include "game/MenuHandler.hpp"

#include "game/MenuScene.hpp"

namespace ttj {

MenuHandler::MenuHandler() : SelectionHandler("MenuHandler", MenuScene::instance()) {}

} // namespace ttj
