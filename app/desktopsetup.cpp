#include "app/desktopsetup.h"

#include "help/qt/userenvironment.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace desktopsetup {

namespace {

// The platforms that need a display server; any other one chosen in
// QT_QPA_PLATFORM (offscreen, vnc, ...) finds its own output.
bool displayNamed()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.startsWith(u"xcb"))
        return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!platform.isEmpty())
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// "DISPLAY=:99", and so on for each variable that tells Qt where to show windows.
QString displaysTried()
{
    QStringList tried;
    for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            tried << QLatin1String(variable) + u'=' + qEnvironmentVariable(variable);
    }
    return tried.join(QStringLiteral(", "));
}

// Qt's messages while a ConnectionGuard lives, with what their context points
// to (string literals of Qt's).
struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt's last word when no platform could start: it aborts right after.
    if (type == QtFatalMsg) {
        const QString line = QStringLiteral("oscilora: nie można połączyć się z ekranem graficznym "
                                            "(próbowano: %1)\n")
                                 .arg(displaysTried());
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::_Exit(noDisplayStatus);
    }
    const std::lock_guard lock(heldMutex);
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

bool prepare()
{
    if (!displayNamed()) {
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

bool screenDeepEnough()
{
    constexpr int minimumDepth = 16;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= minimumDepth)
        return true;
    const QString line = QStringLiteral("oscilora: ekran graficzny (%1) ma %2 bitów na piksel, "
                                        "a potrzeba co najmniej %3\n")
                             .arg(displaysTried())
                             .arg(screen->depth())
                             .arg(minimumDepth);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    return false;
}

ConnectionGuard::ConnectionGuard()
{
    previousHandler = qInstallMessageHandler(holdMessage);
}

ConnectionGuard::~ConnectionGuard()
{
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(heldMessages);
    }
    for (const HeldMessage &message : messages)
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function,
                                             message.category),
                          message.text);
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

void endNowOnWayland(int status)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace desktopsetup
