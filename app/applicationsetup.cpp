#include "applicationsetup.h"

#include "productinfo.h"
#include "resourcepaths.h"

#include <QIcon>
#include <QStyleFactory>

std::unique_ptr<QApplication> createApplication(int &argc, char *argv[])
{
    // Both have to be in place before the application object exists.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(productinfo::programTitle());
    QGuiApplication::setDesktopFileName(productinfo::desktopId());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(resourcepaths::icon()));
    return application;
}
