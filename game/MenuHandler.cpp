#include "game/MenuHandler.hpp"

#include "game/MenuScene.hpp"

MenuHandler::MenuHandler() : SelectionHandler("MenuHandler", MenuScene::instance()) {}
