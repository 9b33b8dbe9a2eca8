#include "engine/display/DisplayManager.hpp"
#include "engine/display/GlyphBatch.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/EngineConstants.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/display/XDisplayProbe.hpp"
#include "engine/world/WorldManager.hpp"

#include <SFML/Config.hpp>
#include <SFML/System/String.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace zp {

namespace {

constexpr unsigned int kBitsPerPixel = 32;
// How far a glyph's quad reaches around the place of its character, in character sizes.
constexpr float kGlyphReachBefore = 1.0f;
constexpr float kGlyphReachAfter = 2.0f;

sf::VideoMode videoMode(unsigned int width, unsigned int height)
{
#if SFML_VERSION_MAJOR >= 3
    return sf::VideoMode({width, height}, kBitsPerPixel);
#else
    return sf::VideoMode(width, height, kBitsPerPixel);
#endif
}

// The whole file, or nothing when it cannot be read.
std::vector<char> readWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        bytes.clear();
    return bytes;
}

// The font is read into memory once: FreeType maps a file it opens itself, and a file changed
// or cut short while the game runs would then spoil every glyph not yet drawn, or crash.
bool openFont(sf::Font& font, std::vector<char>& bytes, const std::filesystem::path& path)
{
    // FreeType would wait for ever on a pipe: only a regular file is opened.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::vector<char> fresh = readWholeFile(path);
    if (fresh.empty())
        return false;
    font = sf::Font(); // lets go of the bytes it read from before they are replaced
    bytes = std::move(fresh);
#if SFML_VERSION_MAJOR >= 3
    return font.openFromMemory(bytes.data(), bytes.size());
#else
    return font.loadFromMemory(bytes.data(), bytes.size());
#endif
}

const std::array<sf::Color, kColorRgb.size()> kPalette = [] {
    std::array<sf::Color, kColorRgb.size()> palette;
    for (std::size_t i = 0; i < kColorRgb.size(); ++i)
        palette[i] = sf::Color(kColorRgb[i].red, kColorRgb[i].green, kColorRgb[i].blue, 255);
    return palette;
}();

// Without a window manager SFML 3 puts a new window in the screen's far corner, partly off it.
void centreOnDesktop(sf::RenderWindow& window)
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
#if SFML_VERSION_MAJOR >= 3
    const sf::Vector2i screen(desktop.size);
#else
    const sf::Vector2i screen(static_cast<int>(desktop.width), static_cast<int>(desktop.height));
#endif
    const sf::Vector2i size(window.getSize());
    window.setPosition({std::max(0, (screen.x - size.x) / 2), std::max(0, (screen.y - size.y) / 2)});
}

} // namespace

sf::Color toSfmlColor(Color color)
{
    const int index = static_cast<int>(color);
    if (index < 0 || index >= static_cast<int>(kPalette.size())) {
        LogManager::instance().logMessage("zp::DisplayManager::drawCh(): Invalid Color");
        return kPalette[0];
    }
    return kPalette[static_cast<std::size_t>(index)];
}

DisplayManager::DisplayManager() : batch(std::make_unique<detail::GlyphBatch>()) {}

DisplayManager::~DisplayManager() = default;

DisplayManager& DisplayManager::instance()
{
    static DisplayManager manager;
    return manager;
}

int DisplayManager::startUp()
{
    if (window)
        return 0;
    if (!openWindow()) {
        LogManager::instance().logMessage("zp::DisplayManager::startUp(): Could not allocate RenderWindow");
        return -1;
    }
    // create() resets these, so they are set after it.
    window->setMouseCursorVisible(false);
    window->setVerticalSyncEnabled(true);
    // A new window's buffer holds whatever the driver left there; the first frame must start blank
    // like every later one, which showFrame clears.
    window->clear(backgroundColor);

    if (!openFont(font, fontBytes, dataPath(kFontFile))) {
        LogManager::instance().logMessage("zp::DisplayManager::startUp(): Could not open font file %s", kFontFile);
        return -1;
    }
    started = true;
    return 0;
}

bool DisplayManager::openWindow()
{
    // Held until SFML has its own connection, so the X server never sees its client count drop to zero.
    const detail::XDisplayProbe probe;
    if (!probe.reachable())
        return false;
    window = std::make_unique<sf::RenderWindow>();
    window->create(
        videoMode(static_cast<unsigned int>(windowWidthPixels), static_cast<unsigned int>(windowHeightPixels)),
        kDefaultWindowTitle, sf::Style::Default);
    if (window->isOpen()) {
        centreOnDesktop(*window);
        return true;
    }
    // A window that failed to open must not count as one: the next startUp tries again.
    window.reset();
    return false;
}

int DisplayManager::setTitle(const std::string& title)
{
    if (!window)
        return -1;
    window->setTitle(title);
    return 0;
}

void DisplayManager::shutDown()
{
    if (window) {
        window->close();
        window.reset();
    }
    batch->clear();
    started = false;
}

unsigned int DisplayManager::characterSize() const
{
    return static_cast<unsigned int>(2.0f * std::min(cellWidth(), cellHeight()));
}

sf::Text& DisplayManager::characterText()
{
    if (!text) {
#if SFML_VERSION_MAJOR >= 3
        text = std::make_unique<sf::Text>(font);
#else
        text = std::make_unique<sf::Text>();
        text->setFont(font);
#endif
        text->setStyle(sf::Text::Bold);
    }
    return *text;
}

int DisplayManager::drawCh(Vector position, char ch, Color color)
{
    if (drawListener)
        drawListener(position, ch, color);
    if (!window)
        return -1;

    if (!showsColumn(position.x) || !showsRow(position.y))
        return 0;

    const Vector corner = WorldManager::instance().getView().corner;
    const float x = cellWidth() * (position.x - corner.x);
    const float y = cellHeight() * (position.y - corner.y);

    if (batching) {
        batch->add(font, characterSize(), {x, y}, ch, toSfmlColor(color));
        return 0;
    }
    sf::Text& glyph = characterText();
    glyph.setString(sf::String(ch));
    glyph.setCharacterSize(characterSize());
    glyph.setFillColor(toSfmlColor(color));
    glyph.setPosition({x, y});
    window->draw(glyph);
    return 0;
}

// A glyph's quad stays within one character size above and left of its character's place and
// two below and right of it (its baseline lies one size down); a quad that ends at or before a
// window edge covers no pixel inside.
bool DisplayManager::showsColumn(float x)
{
    if (!window)
        return true;
    const float pixel = cellWidth() * (x - WorldManager::instance().getView().corner.x);
    const float size = static_cast<float>(characterSize());
    return pixel + kGlyphReachAfter * size > 0.0f &&
           pixel - kGlyphReachBefore * size < static_cast<float>(windowWidthPixels);
}

bool DisplayManager::showsRow(float y)
{
    if (!window)
        return true;
    const float pixel = cellHeight() * (y - WorldManager::instance().getView().corner.y);
    const float size = static_cast<float>(characterSize());
    return pixel + kGlyphReachAfter * size > 0.0f &&
           pixel - kGlyphReachBefore * size < static_cast<float>(windowHeightPixels);
}

void DisplayManager::setBatching(bool batched)
{
    flushCharacters(); // what was gathered keeps its place under what comes next
    batching = batched;
}

void DisplayManager::flushCharacters()
{
    if (window)
        batch->flush(*window, font);
}

int DisplayManager::drawText(Vector position, std::string line, Color color)
{
    const int length = static_cast<int>(line.size());
    const float start = position.x - static_cast<float>(length / 2);
    for (int i = 0; i < length; ++i)
        drawCh({start + static_cast<float>(i), position.y}, line[static_cast<std::size_t>(i)], color);
    return 0;
}

void DisplayManager::showFrame()
{
    if (!window)
        return;
    flushCharacters();
    window->display();
    window->clear(backgroundColor);
}

} // namespace zp
