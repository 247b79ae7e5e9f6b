// Prints the windows' layout tables as JSON, for the page's tests to hold the
// page to: {"Form1": {"width": ..., "height": ..., "controls": {"Label2": [x, y, w, h], ...}}, ...}.

#include "help/helplayout.h"
#include "mainwindow/windowlayout.h"

#include <cstdio>

namespace {

void print(const WindowLayout &layout, bool last)
{
    std::printf("\"%.*s\": {\"width\": %d, \"height\": %d, \"controls\": {", static_cast<int>(layout.name.size()),
                layout.name.data(), layout.clientWidth, layout.clientHeight);
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        const ControlPlace &entry = layout.controls[i];
        const Rect &place = entry.place;
        std::printf("%s\"%.*s\": [%d, %d, %d, %d]", i == 0 ? "" : ", ", static_cast<int>(entry.name.size()),
                    entry.name.data(), place.x(), place.y(), place.width(), place.height());
    }
    std::printf("}}%s", last ? "" : ", ");
}

} // namespace

int main()
{
    std::printf("{");
    print(windowlayout::form1, false);
    print(helplayout::form3, false);
    print(helplayout::form2, true);
    std::printf("}\n");
    return 0;
}
