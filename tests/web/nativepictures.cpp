// The pictures the desktop's core draws after a sequence of actions, for the
// browser tests to compare the page's canvases with: the pendulum's and then
// the chart's pixels as bytes R, G, B, A on standard output.
//
// The actions are those of nativeactions.h.

#include "tests/web/nativeactions.h"

#include <cstdio>

namespace {

void write(const Canvas &canvas)
{
    const PixelBuffer &pixels = canvas.pixels();
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const Rgb pixel = pixels.pixel(x, y);
            const unsigned char rgba[4] = {static_cast<unsigned char>(rgb::red(pixel)),
                                           static_cast<unsigned char>(rgb::green(pixel)),
                                           static_cast<unsigned char>(rgb::blue(pixel)),
                                           static_cast<unsigned char>(rgb::alpha(pixel))};
            std::fwrite(rgba, 1, sizeof rgba, stdout);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    NativeWindow window;
    for (int i = 1; i < argc; ++i) {
        if (!window.act(argv[i])) {
            std::fprintf(stderr, "unknown action: %s\n", argv[i]);
            return 2;
        }
    }
    write(window.cycle.wykres1());
    write(window.cycle.wykres2());
    return 0;
}
