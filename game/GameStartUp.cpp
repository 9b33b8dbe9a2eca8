#include "game/GameStartUp.hpp"

#include "engine/core/GameManager.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "game/MenuScene.hpp"

#include <array>

namespace ttj {

namespace {
constexpr const char* kGameTitle = MenuScene::kTitle;

struct StartUpResource {
    const char* label;
    const char* file;
};

constexpr std::array<StartUpResource, 7> kSprites = {{
    {"hand_left", "sprites\\LARGE-HAND-left.txt"},
    {"hand_right", "sprites\\LARGE-HAND-right.txt"},
    {"player", "sprites\\Single Head.txt"},
    {"note_zone_1", "sprites\\note_zone_1.txt"},
    {"note_zone_2", "sprites\\note_zone_2.txt"},
    {"note_zone_3", "sprites\\note_zone_3.txt"},
    {"note_zone_4", "sprites\\note_zone_4.txt"},
}};

constexpr std::array<StartUpResource, 2> kSounds = {{
    {"menu_change_selection", "sounds\\menu-navigate.wav"},
    {"menu_activate_selection", "sounds\\menu-select.wav"},
}};
} // namespace

void startGame()
{
    // Without a window (the display failed to start) there is no title to set; the game goes
    // on, and its failure is already in the log.
    zp::DisplayManager::instance().setTitle(kGameTitle);
    zp::LogManager::instance().setFlushEachLine(true);

    // A file that fails to load leaves the loader's own log line; the game carries on without it.
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    for (const StartUpResource& sprite : kSprites)
        resources.loadSprite(sprite.file, sprite.label);
    for (const StartUpResource& sound : kSounds)
        resources.loadSound(sound.file, sound.label);

    zp::GameManager::instance().switchToScene(MenuScene::instance());
}

} // namespace ttj
