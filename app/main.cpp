#include "resourcepaths.h"
#include "tform1.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    // The windows are laid out in fixed pixels and drawn pixel for pixel: no scaling.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oscilora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.oscilora.Oscilora"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(resourcepaths::icon()));

    TForm1 window;
    return QApplication::exec();
}
