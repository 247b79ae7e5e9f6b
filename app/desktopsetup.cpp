#include "desktopsetup.h"

#include "userenvironment.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace desktopsetup {

namespace {

// The platforms that need a display server; any other one chosen in
// QT_QPA_PLATFORM (offscreen, vnc, ...) finds its own output.
bool displayReachable()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.startsWith(u"xcb"))
        return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!platform.isEmpty())
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

bool prepare()
{
    if (!displayReachable()) {
        std::fputs("oscilora: potrzebny jest ekran graficzny, a żaden nie jest dostępny "
                   "(nie ustawiono DISPLAY ani WAYLAND_DISPLAY)\n",
                   stderr);
        return false;
    }
    // No scaling of the device pixels, and points converted at 96 dots per inch,
    // so that texts set in points (Qt's message boxes and menus, the description)
    // keep their size on a high-resolution desktop like everything else.
    userenvironment::setUnlessGiven("QT_ENABLE_HIGHDPI_SCALING", "0");
    userenvironment::setUnlessGiven("QT_FONT_DPI", "96");
    return true;
}

void installQtTranslations(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_pl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace desktopsetup
