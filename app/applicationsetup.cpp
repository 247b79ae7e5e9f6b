#include "app/applicationsetup.h"

#include "app/desktopsetup.h"
#include "help/qt/productinfo.h"
#include "resources/qt/resourcepaths.h"

#include <QIcon>
#include <QPixmapCache>
#include <QStyleFactory>

std::unique_ptr<QApplication> createApplication(int &argc, char *argv[])
{
    // All of this has to be in place before the application object exists.
    if (!desktopsetup::prepare())
        return nullptr;
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

    std::unique_ptr<QApplication> application;
    {
        const desktopsetup::ConnectionGuard guard;
        application = std::make_unique<QApplication>(argc, argv);
    }
    if (!desktopsetup::screenDeepEnough())
        return nullptr;
    desktopsetup::installQtTranslations(*application);
    QApplication::setApplicationName(productinfo::programTitle());
    QGuiApplication::setDesktopFileName(productinfo::desktopId());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(resourcepaths::icon()));
    // The style would cache the pixmaps it draws controls with, keyed by each
    // window's palette, and trim that cache on a timer that wakes the idle
    // program every 10 to 30 s. These few small controls draw as fast uncached.
    QPixmapCache::setCacheLimit(0);
    return application;
}
