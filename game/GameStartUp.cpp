#include "game/GameStartUp.hpp"

#include "engine/core/LogManager.hpp"
#include "engine/display/DisplayManager.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

namespace {
constexpr const char* kGameTitle = "Thump & Tap & Jab";
}

void startGame()
{
    if (sf::RenderWindow* window = zp::DisplayManager::instance().renderWindow())
        window->setTitle(kGameTitle);
    zp::LogManager::instance().setFlushEachLine(true);
}
