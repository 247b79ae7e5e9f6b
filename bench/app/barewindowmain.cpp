// The bare window on its own, as a program: the baseline of
// bench/startup_instructions.sh.

#include "bench/app/barewindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
