// zp-icon: the game's icon, drawn from one of its own sprites. The sprite's first frame is set
// in the game's font and colour on the game's black screen, each character in a cell of the
// game's proportions (12.8 x 32 pixels at character size 25), the whole centred in a rounded
// square of the requested size.
//
//     zp-icon <font.ttf> <sprite file> <size in pixels> <out.png>

#include "engine/display/Color.hpp"
#include "engine/display/Frame.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "tools/icon/PngWriter.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

namespace {

// FreeType's 26.6 fixed-point pixels.
double fromFixed(FT_Pos value)
{
    return static_cast<double>(value) / 64.0;
}

// The engine's cell and character size, as the display draws them.
constexpr double kCellHeightPerWidth = 32.0 / 12.8;
constexpr double kCharacterSizePerCellHeight = 25.0 / 32.0;
// Room left around the art, and the corner's radius, as fractions of the icon's size.
constexpr double kMargin = 0.08;
constexpr double kCornerRadius = 0.18;

using zp::icon::RgbaImage;

// Coverage of the rounded square at a pixel's centre, smoothed over one pixel at the edge.
double squareCoverage(int x, int y, int size)
{
    const double radius = kCornerRadius * size;
    const double cx = std::clamp(x + 0.5, radius, size - radius);
    const double cy = std::clamp(y + 0.5, radius, size - radius);
    const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
    return std::clamp(radius - distance + 0.5, 0.0, 1.0);
}

void paintBackground(RgbaImage& image, const zp::ColorRgb& color)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* pixel = image.at(x, y);
            pixel[0] = color.red;
            pixel[1] = color.green;
            pixel[2] = color.blue;
            pixel[3] = static_cast<std::uint8_t>(std::lround(255 * squareCoverage(x, y, image.width)));
        }
}

// Blends a glyph's coverage in the given colour over the (opaque) background.
void blendGlyph(RgbaImage& image, const FT_Bitmap& bitmap, int left, int top, const zp::ColorRgb& color)
{
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int x = left + static_cast<int>(column);
            const int y = top + static_cast<int>(row);
            if (x < 0 || y < 0 || x >= image.width || y >= image.height)
                continue;
            const double alpha = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column] / 255.0;
            std::uint8_t* pixel = image.at(x, y);
            const std::uint8_t ink[3] = {color.red, color.green, color.blue};
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] =
                    static_cast<std::uint8_t>(std::lround(pixel[channel] * (1 - alpha) + ink[channel] * alpha));
        }
}

int fail(const std::string& message)
{
    std::cerr << "zp-icon: " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5)
        return fail("usage: zp-icon <font.ttf> <sprite file> <size in pixels> <out.png>");
    const std::string fontFile = argv[1];
    const int size = std::atoi(argv[3]);
    if (size < 8 || size > 1024)
        return fail(std::string("size out of range: ") + argv[3]);

    zp::ResourceManager& resources = zp::ResourceManager::instance();
    resources.startUp();
    if (resources.loadSprite(argv[2], "icon") != 0)
        return fail(std::string("cannot read the sprite ") + argv[2]);
    const zp::Sprite& sprite = *resources.findSprite("icon");
    const zp::Frame& frame = sprite.getFrame(0);
    const zp::ColorRgb ink = zp::kColorRgb[static_cast<std::size_t>(sprite.getColor())];

    const double room = size * (1 - 2 * kMargin);
    const double cellWidth = std::min(room / frame.getWidth(), room / frame.getHeight() / kCellHeightPerWidth);
    const double cellHeight = cellWidth * kCellHeightPerWidth;
    const double left = (size - cellWidth * frame.getWidth()) / 2;
    const double top = (size - cellHeight * frame.getHeight()) / 2;

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile.c_str(), 0, &face) != 0)
        return fail("cannot open the font " + fontFile);
    const auto pixels = static_cast<FT_UInt>(std::max(1L, std::lround(cellHeight * kCharacterSizePerCellHeight)));
    FT_Set_Pixel_Sizes(face, 0, pixels);
    const double ascender = fromFixed(face->size->metrics.ascender);
    const double descender = fromFixed(face->size->metrics.descender);

    RgbaImage image(size, size);
    paintBackground(image, zp::kColorRgb[static_cast<std::size_t>(zp::Color::Black)]);
    const std::string& characters = frame.getCharacters();
    for (int row = 0; row < frame.getHeight(); ++row)
        for (int column = 0; column < frame.getWidth(); ++column) {
            const unsigned char ch = static_cast<unsigned char>(characters[row * frame.getWidth() + column]);
            if (ch == ' ' || FT_Load_Char(face, ch, FT_LOAD_DEFAULT) != 0)
                continue;
            FT_GlyphSlot_Embolden(face->glyph); // the engine draws its characters bold
            if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
                continue;
            const double cellLeft = left + column * cellWidth;
            const double baseline = top + row * cellHeight + (cellHeight - (ascender - descender)) / 2 + ascender;
            const double advance = fromFixed(face->glyph->advance.x);
            const int x =
                static_cast<int>(std::lround(cellLeft + (cellWidth - advance) / 2)) + face->glyph->bitmap_left;
            const int y = static_cast<int>(std::lround(baseline)) - face->glyph->bitmap_top;
            blendGlyph(image, face->glyph->bitmap, x, y, ink);
        }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    resources.shutDown();

    if (!zp::icon::writePng(image, argv[4]))
        return fail(std::string("cannot write ") + argv[4]);
    return 0;
}
