#pragma once

// Shared by the display tests: a scratch working directory holding the font and the log, a
// recorder of every drawCh call, and a read-back of what the window holds.

#include "engine/core/LogManager.hpp"
#include "engine/display/Color.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/world/Vector.hpp"
#include "engine/world/WorldManager.hpp"

#include <SFML/Config.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zp::test {

// A fresh temporary directory that is the working directory while the object lives.
class ScratchDirectory {
public:
    ScratchDirectory() : previous(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zp-display-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path = pattern;
        std::filesystem::current_path(path);
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& getPath() const { return path; }

    // The font the build puts into the run folder, under the name the engine opens.
    void provideFont() const
    {
        const std::filesystem::path font = std::filesystem::path(ZEPHRIN_RUN_DIR) / "zp-font.ttf";
        if (!std::filesystem::exists(font))
            throw std::runtime_error("the build has not made " + font.string());
        std::filesystem::create_symlink(font, path / "zp-font.ttf");
    }

    void writeFile(const std::string& name, const std::string& contents) const
    {
        std::ofstream out(path / name, std::ios::binary);
        out << contents;
    }

private:
    std::filesystem::path previous;
    std::filesystem::path path;
};

// The lines of zephrin.log in the working directory, without their "hh:mm:ss.mmm | " stamps.
inline std::vector<std::string> logLines()
{
    constexpr std::size_t kStampLength = 15;
    std::ifstream in("zephrin.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.size() >= kStampLength ? line.substr(kStampLength) : line);
    return lines;
}

struct DrawnChar {
    Vector position;
    char ch = 0;
    Color color = Color::Black;
};

inline bool operator==(const DrawnChar& a, const DrawnChar& b)
{
    return a.position == b.position && a.ch == b.ch && a.color == b.color;
}

inline std::ostream& operator<<(std::ostream& out, const DrawnChar& drawn)
{
    return out << "'" << drawn.ch << "' at (" << drawn.position.x << ", " << drawn.position.y << ") colour "
               << static_cast<int>(drawn.color);
}

// Records every drawCh call while it lives.
class DrawRecorder {
public:
    DrawRecorder()
    {
        DisplayManager::instance().setDrawListener([this](Vector position, char ch, Color color) {
            calls.push_back({position, ch, color});
        });
    }
    ~DrawRecorder() { DisplayManager::instance().setDrawListener(nullptr); }
    DrawRecorder(const DrawRecorder&) = delete;
    DrawRecorder& operator=(const DrawRecorder&) = delete;

    const std::vector<DrawnChar>& getCalls() const { return calls; }
    void clear() { calls.clear(); }

    // The calls that drew ch, in order.
    std::vector<DrawnChar> callsFor(char ch) const
    {
        std::vector<DrawnChar> found;
        for (const DrawnChar& call : calls)
            if (call.ch == ch)
                found.push_back(call);
        return found;
    }

private:
    std::vector<DrawnChar> calls;
};

// The pixels drawn into the window since the last showFrame, read before they are presented.
inline sf::Image readBackFrame(const sf::RenderWindow& window)
{
    DisplayManager::instance().flushCharacters(); // batched characters reach the window first
    sf::Texture texture;
#if SFML_VERSION_MAJOR >= 3
    if (!texture.resize(window.getSize()))
        throw std::runtime_error("texture could not be made");
#else
    if (!texture.create(window.getSize().x, window.getSize().y))
        throw std::runtime_error("texture could not be made");
#endif
    texture.update(window);
    return texture.copyToImage();
}

// Text is antialiased: an edge pixel is the colour scaled down over the black background.
// A shade keeps the colour's zero channels at zero and its full channels equal. The faintest
// edge pixels are left out: at a level of 1 or 2 every colour looks alike.
inline bool isShadeOf(sf::Color pixel, sf::Color color)
{
    constexpr int kFaintest = 16;
    const int channels[] = {pixel.r, pixel.g, pixel.b};
    const int wanted[] = {color.r, color.g, color.b};
    int lit = -1;
    for (int i = 0; i < 3; ++i) {
        if (wanted[i] == 0) {
            if (channels[i] != 0)
                return false;
        } else if (lit < 0) {
            lit = channels[i];
        } else if (std::abs(channels[i] - lit) > 1) {
            return false;
        }
    }
    return lit > kFaintest;
}

// Bounds, in whole pixels, of the pixels drawn in shades of one colour.
struct PixelBounds {
    int count = 0;
    int left = 0;
    int top = 0;
    int right = -1; // inclusive
    int bottom = -1;
};

inline PixelBounds boundsOfColor(const sf::Image& image, sf::Color color)
{
    PixelBounds bounds;
    const unsigned int width = image.getSize().x;
    const unsigned int height = image.getSize().y;
    for (unsigned int y = 0; y < height; ++y) {
        for (unsigned int x = 0; x < width; ++x) {
#if SFML_VERSION_MAJOR >= 3
            const sf::Color pixel = image.getPixel({x, y});
#else
            const sf::Color pixel = image.getPixel(x, y);
#endif
            if (!isShadeOf(pixel, color))
                continue;
            const int px = static_cast<int>(x);
            const int py = static_cast<int>(y);
            if (bounds.count == 0) {
                bounds.left = bounds.right = px;
                bounds.top = bounds.bottom = py;
            }
            bounds.left = std::min(bounds.left, px);
            bounds.right = std::max(bounds.right, px);
            bounds.top = std::min(bounds.top, py);
            bounds.bottom = std::max(bounds.bottom, py);
            ++bounds.count;
        }
    }
    return bounds;
}

// For tests that only look at the drawCh calls: a scratch directory with the log and the
// 80 x 24 view, no window (drawCh still reports every call to the listener).
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LogManager::instance().startUp(), 0);
        ASSERT_EQ(WorldManager::instance().startUp(), 0);
    }

    ScratchDirectory scratch;
    DrawRecorder recorder;
};

// Runs each test in a scratch directory with the font, the log, the window and the 80 x 24 view.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch.provideFont();
        ASSERT_EQ(LogManager::instance().startUp(), 0);
        ASSERT_EQ(DisplayManager::instance().startUp(), 0);
        ASSERT_EQ(WorldManager::instance().startUp(), 0);
    }

    sf::RenderWindow& window() { return *DisplayManager::instance().renderWindow(); }

    ScratchDirectory scratch;
};

} // namespace zp::test
