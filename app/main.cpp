#include "app/applicationsetup.h"
#include "app/desktopsetup.h"
#include "mainwindow/qt/tform1.h"

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    if (!application)
        return desktopsetup::noDisplayStatus;
    TForm1 window;
    const int status = QApplication::exec();
    desktopsetup::endNowOnWayland(status);
    return status;
}
