#include "app/applicationsetup.h"
#include "app/commandline.h"
#include "app/desktopsetup.h"
#include "mainwindow/qt/startupsetup.h"
#include "mainwindow/qt/tform1.h"

int main(int argc, char *argv[])
{
    // The program's own options first: a wrong one, or one that needs no
    // window, ends the program before it looks for a display.
    const CommandLineOutcome options = handleCommandLine(argc, argv);
    if (options.exitStatus)
        return *options.exitStatus;
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    if (!application)
        return desktopsetup::noDisplayStatus;
    TForm1 window;
    applyStartupSetup(window, options.setup);
    const int status = QApplication::exec();
    desktopsetup::endNowOnWayland(status);
    return status;
}
