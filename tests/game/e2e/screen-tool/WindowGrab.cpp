/*
 * Copies the current contents of an X window into an RGB image. grabWindow asks the server for the
 * window's size, fetches that area, and converts each pixel through the image's own channel masks,
 * so it does not assume one fixed pixel layout. Each early return closes the display connection
 * first.
 */
#include "tests/game/e2e/screen-tool/WindowGrab.hpp"

// Xlib defines macros such as None and Status, so it stays alone in this file.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The shift that brings the lowest set bit of a channel mask to bit 0.
int maskShift(unsigned long mask)
{
    int shift = 0;
    // The test for zero ends the loop for an empty mask, which would otherwise shift forever.
    while (mask != 0 && (mask & 1UL) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

std::uint8_t channel(unsigned long pixel, unsigned long mask)
{
    // Scales a channel of any width to 0 to 255. With mask 0xF800 the shift is 11 and the maximum
    // 31, so a channel value of 16 gives 16 * 255 / 31 = 131.
    const unsigned long value = (pixel & mask) >> maskShift(mask);
    const unsigned long maximum = mask >> maskShift(mask);
    return static_cast<std::uint8_t>(maximum == 0 ? 0 : value * 255 / maximum);
}

} // namespace

bool grabWindow(unsigned long windowId, RgbImage& image, std::string& error)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        error = "cannot open the display";
        return false;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, windowId, &attributes) == 0) {
        error = "cannot read the window's attributes";
        XCloseDisplay(display);
        return false;
    }
    XImage* shot = XGetImage(display, windowId, 0, 0, static_cast<unsigned int>(attributes.width),
                             static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
    if (shot == nullptr) {
        error = "XGetImage failed (is the window mapped?)";
        XCloseDisplay(display);
        return false;
    }
    image.width = attributes.width;
    image.height = attributes.height;
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    std::size_t at = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.pixels[at++] = channel(pixel, shot->red_mask);
            image.pixels[at++] = channel(pixel, shot->green_mask);
            image.pixels[at++] = channel(pixel, shot->blue_mask);
        }
    // Frees the pixel data along with the image structure, so the shot must not be read after
    // this.
    XDestroyImage(shot);
    XCloseDisplay(display);
    return true;
}
