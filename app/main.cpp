#include "app/applicationsetup.h"
#include "app/commandline.h"
#include "app/desktopsetup.h"
#include "mainwindow/qt/errormessage.h"
#include "mainwindow/qt/startupsetup.h"
#include "mainwindow/qt/tform1.h"
#include "text/qt/toqstring.h"

int main(int argc, char *argv[])
{
    // The program's own options first: a wrong one, or one that needs no
    // window, ends the program before it looks for a display.
    const CommandLineOutcome options = handleCommandLine(argc, argv);
    if (options.exitStatus) {
        // Started from a launcher, standard error goes where nobody looks: a
        // wrong option is shown in a box as well, when there is a display.
        if (!options.usageError.empty() && desktopsetup::displayNamed()) {
            const std::unique_ptr<QApplication> application = createApplication(argc, argv);
            if (application && desktopsetup::windowsSeen()) {
                // Non-breaking hyphens: the box wraps its text, and "--tlumienie"
                // must not break after its dashes.
                showErrorMessage(toQString(options.usageError).replace(u'-', QChar(0x2011)));
            }
        }
        return *options.exitStatus;
    }
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    if (!application)
        return desktopsetup::noDisplayStatus;
    TForm1 window;
    applyStartupSetup(window.controls(), options.setup);
    const int status = QApplication::exec();
    desktopsetup::endNowOnWayland(status);
    return status;
}
