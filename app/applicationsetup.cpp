#include "applicationsetup.h"

#include "desktopsetup.h"
#include "productinfo.h"
#include "resourcepaths.h"

#include <QIcon>
#include <QStyleFactory>

std::unique_ptr<QApplication> createApplication(int &argc, char *argv[])
{
    // All of this has to be in place before the application object exists.
    if (!desktopsetup::prepare())
        return nullptr;
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

    auto application = std::make_unique<QApplication>(argc, argv);
    desktopsetup::installQtTranslations(*application);
    QApplication::setApplicationName(productinfo::programTitle());
    QGuiApplication::setDesktopFileName(productinfo::desktopId());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(resourcepaths::icon()));
    return application;
}
