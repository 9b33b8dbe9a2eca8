// screen-tool: the end-to-end tests' eyes.
//   screen-tool grab <window id> <out.ppm>            what the window shows now
//   screen-tool render <font> <width> <height> <out.ppm>  reference text, commands on stdin
#include "tests/game/e2e/screen-tool/GlyphRenderer.hpp"
#include "tests/game/e2e/screen-tool/WindowGrab.hpp"

#include <fstream>
#include <iostream>
#include <string>

namespace {

// Status 2 marks a wrong command line, distinct from the 1 that fail and save return for work that
// went wrong.
int usage()
{
    std::cerr << "usage: screen-tool grab <window id> <out.ppm>\n"
                 "       screen-tool render <font> <width> <height> <out.ppm>  (commands on stdin)\n";
    return 2;
}

int save(const RgbImage& image, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    image.writePpm(out);
    // One check after writing covers both a file that could not be opened and a write that failed,
    // since either leaves the stream in a failed state.
    if (!out) {
        std::cerr << "screen-tool: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}

int fail(const std::string& error)
{
    std::cerr << "screen-tool: " << error << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    RgbImage image;
    std::string error;
    if (mode == "grab" && argc == 4) {
        // Base 0 lets the prefix choose the number base, so 0x1a and 26 name the same window.
        const unsigned long window = std::stoul(argv[2], nullptr, 0);
        return grabWindow(window, image, error) ? save(image, argv[3]) : fail(error);
    }
    // The count of 6 includes the program name and the mode. Drawing commands come from standard
    // input, and nothing is saved unless rendering succeeds.
    if (mode == "render" && argc == 6) {
        const int width = std::stoi(argv[3]);
        const int height = std::stoi(argv[4]);
        return renderGlyphs(argv[2], width, height, std::cin, image, error) ? save(image, argv[5]) : fail(error);
    }
    return usage();
}
