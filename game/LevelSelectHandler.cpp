#include "game/LevelSelectHandler.hpp"

#include "game/LevelSelectScene.hpp"

LevelSelectHandler::LevelSelectHandler() : SelectionHandler("LevelSelectHandler", LevelSelectScene::instance()) {}
