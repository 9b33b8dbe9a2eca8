#pragma once

#include "engine/core/Manager.hpp"
#include "engine/display/Color.hpp"
#include "engine/world/Vector.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zp {

namespace detail {
class GlyphBatch;
}

/// The engine's only way onto the screen: one 1024 x 768 window showing an 80 x 24 grid of
/// coloured characters. Positions are world cells; the view's corner is taken off.
class DisplayManager : public Manager {
public:
    /// Sees every drawCh call (position in world cells, character, colour); for tests and tools.
    using DrawListener = std::function<void(Vector, char, Color)>;

    static DisplayManager& instance();
    ~DisplayManager() override;

    /// Opens the window and loads the font. -1 without a window, or when the font is missing
    /// (the window then stays open and the manager stays not started).
    int startUp() override;
    void shutDown() override;

    /// One character at a world position; -1 without a window. A character that cannot reach
    /// the window is left out.
    int drawCh(Vector position, char ch, Color color);
    /// Whether a character at this world row, or at this column, can put ink in the window: the
    /// font's glyphs reach a little beyond their cell. Always true without a window.
    bool showsRow(float y);
    bool showsColumn(float x);
    /// A string centred on position.x; always 0.
    int drawText(Vector position, std::string line, Color color);
    /// Presents the frame, then clears the window for the next one.
    void showFrame();
    /// The window's title; -1 without a window.
    int setTitle(const std::string& title);

    /// Characters are gathered into one batch and drawn with a single call when the frame is
    /// shown, instead of one draw call each; the picture is the same either way.
    void setBatching(bool batched);
    bool isBatching() const { return batching; }
    /// Draws the characters gathered so far into the window (showFrame does this itself).
    void flushCharacters();

    sf::RenderWindow* renderWindow() { return window.get(); }
    const sf::Font& getFont() const { return font; }

    int windowWidth() const { return windowWidthPixels; }
    int windowHeight() const { return windowHeightPixels; }
    int gridColumns() const { return columns; }
    int gridRows() const { return rows; }
    float cellWidth() const { return static_cast<float>(windowWidthPixels) / static_cast<float>(columns); }
    float cellHeight() const { return static_cast<float>(windowHeightPixels) / static_cast<float>(rows); }
    /// Character size for the cell: twice the smaller side, fraction dropped (25 by default).
    unsigned int characterSize() const;

    void setDrawListener(DrawListener listener) { drawListener = std::move(listener); }

private:
    DisplayManager();

    bool openWindow();
    sf::Text& characterText();

    // The font file's bytes, which the font reads its glyphs from: declared first, so that it
    // outlives the font.
    std::vector<char> fontBytes;
    sf::Font font;
    std::unique_ptr<sf::RenderWindow> window;
    sf::Color backgroundColor{0, 0, 0, 255};
    int windowWidthPixels = 1024;
    int windowHeightPixels = 768;
    int columns = 80;
    int rows = 24;
    // One text, bound to the font once and reused for every character drawn one by one.
    std::unique_ptr<sf::Text> text;
    std::unique_ptr<detail::GlyphBatch> batch;
    bool batching = true;
    DrawListener drawListener;
};

/// The SFML colour of an engine colour; an invalid one is logged and drawn black.
sf::Color toSfmlColor(Color color);

} // namespace zp
