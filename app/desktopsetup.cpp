#include "app/desktopsetup.h"

#include "help/qt/userenvironment.h"
#include "text/catalogue.h"
#include "text/qt/toqstring.h"
#include "text/quotedinput.h"
#include "text/utf8text.h"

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

bool displayNamed()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.startsWith(u"xcb"))
        return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!platform.isEmpty())
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

namespace {

// "DISPLAY=:99", and so on for each variable that tells Qt where to show windows.
QString displaysTried()
{
    QStringList tried;
    for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            tried << QLatin1String(variable) + u'=' + toQString(escapedInput(qgetenv(variable).toStdString()));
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

// The text between the first two quotation marks after `after` in one of
// Qt's messages, or a null string.
QString quotedAfter(const QString &message, QLatin1StringView after)
{
    const qsizetype start = message.indexOf(after);
    const qsizetype open = start < 0 ? -1 : message.indexOf(u'"', start + after.size());
    const qsizetype close = open < 0 ? -1 : message.indexOf(u'"', open + 1);
    return close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

// Qt's last word when no platform could start, which it aborts right after:
// a platform it has no plugin for is named, with the ones it has; otherwise
// the display could not be reached.
QString noPlatformLine(const QString &fatal)
{
    QString unknownPlatform;
    {
        const std::lock_guard lock(heldMutex);
        for (const HeldMessage &message : heldMessages) {
            if (unknownPlatform.isNull())
                unknownPlatform = quotedAfter(message.text, QLatin1StringView("Could not find the Qt platform plugin"));
        }
    }
    if (unknownPlatform.isNull())
        return toQString(filledText(TextKey::DisplayUnreachable, {displaysTried().toStdU16String()}));
    const std::u16string line = filledText(TextKey::NoSuchPlatform, {quotedInput(unknownPlatform.toStdString())});
    const QLatin1StringView available("Available platform plugins are: ");
    const qsizetype list = fatal.indexOf(available);
    if (list < 0)
        return toQString(line);
    QString names = fatal.mid(list + available.size()).trimmed();
    if (names.endsWith(u'.'))
        names.chop(1);
    return toQString(filledText(TextKey::PlatformsAvailable, {line, escapedInput(names.toStdString())}));
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const QString line = QStringLiteral("oscilora: ") + noPlatformLine(text) + u'\n';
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
        const std::string line = "oscilora: " + toUtf8(text(TextKey::NoDisplayNamed)) + "\n";
        std::fputs(line.c_str(), stderr);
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
    const std::u16string why = filledText(TextKey::ScreenTooShallow,
                                          {displaysTried().toStdU16String(), fromUtf8(std::to_string(screen->depth())),
                                           fromUtf8(std::to_string(minimumDepth))});
    const QString line = QStringLiteral("oscilora: ") + toQString(why) + u'\n';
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

bool windowsSeen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && !platform.startsWith(u"minimal");
}

void installQtTranslations(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_") + QString::fromLatin1(catalogue().language),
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
