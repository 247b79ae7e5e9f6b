// Looks at a window on the X display of an end-to-end test and acts on it as
// a window manager would.
//
//   x11probe menu WINDOW BAR_HEIGHT       one line per menu-bar entry, left to
//                                          right: "X Y enabled|disabled", X Y its
//                                          centre in window pixels
//   x11probe red WINDOW X Y WIDTH HEIGHT   "COUNT LEFT TOP RIGHT BOTTOM": the pure
//                                          red (255, 0, 0) pixels of the rectangle
//                                          and their bounds, relative to it; "0"
//                                          when there are none
//   x11probe save WINDOW X Y WIDTH HEIGHT FILE
//                                          writes the rectangle as the X server
//                                          shows it to FILE (PNG)
//   x11probe close WINDOW                  sends WM_DELETE_WINDOW, as a click on
//                                          the title bar's close button does
//   x11probe alike FILE FILE              "alike" when the two pictures differ in
//                                          no pixel by more than one step of a
//                                          screen of 16 bits per pixel (5 bits of
//                                          red and blue, 6 of green) in any
//                                          colour, else where they first differ
//   x11probe clipboard SIZE                owns the clipboard with SIZE characters
//                                          of text on one line, prints "ready" once
//                                          it does and serves pastes until killed
//   x11probe paste                         prints the clipboard's text as a paste
//                                          from another program gets it (UTF-8)
//   x11probe frame WINDOW                  "X Y WIDTH HEIGHT X Y WIDTH HEIGHT": the
//                                          window on the screen, then with the
//                                          frame its window manager put round it
//                                          (_NET_FRAME_EXTENTS)
//
// Exit code 0 on success, 2 on a usage or display error.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

namespace {

QTextStream out(stdout);

[[noreturn]] void fail(const QString &message)
{
    QTextStream(stderr) << "x11probe: " << message << Qt::endl;
    std::exit(2);
}

QImage grab(WId window, int x, int y, int width, int height)
{
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(window, x, y, width, height)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        fail(QStringLiteral("cannot grab window %1").arg(window));
    return image;
}

bool differs(QRgb a, QRgb b)
{
    constexpr int threshold = 40;  // well above antialiasing noise on a flat bar
    return qAbs(qRed(a) - qRed(b)) > threshold || qAbs(qGreen(a) - qGreen(b)) > threshold
        || qAbs(qBlue(a) - qBlue(b)) > threshold;
}

// The entries' captions are single words: runs of text columns closer than this
// belong to one caption, wider gaps separate entries.
constexpr int maxGapInCaption = 4;
// Enabled captions are drawn in black, disabled ones in a light grey.
constexpr int maxEnabledGrey = 100;

void printMenu(WId window, int barHeight)
{
    const QImage bar = grab(window, 0, 0, -1, barHeight);
    // The bar's own colour, row by row, taken past the last entry.
    const int backgroundX = bar.width() - 2;

    struct Entry {
        int left, right, darkest;
    };
    QList<Entry> entries;
    int gap = maxGapInCaption + 1;
    // The top and bottom rows may hold the bar's border, not text.
    for (int x = 0; x < backgroundX; ++x) {
        std::optional<int> darkest;
        for (int y = 1; y < bar.height() - 1; ++y) {
            const QRgb pixel = bar.pixel(x, y);
            if (differs(pixel, bar.pixel(backgroundX, y)))
                darkest = qMin(darkest.value_or(255), qGray(pixel));
        }
        if (!darkest) {
            ++gap;
            continue;
        }
        if (gap > maxGapInCaption)
            entries.append({x, x, *darkest});
        entries.last().right = x;
        entries.last().darkest = qMin(entries.last().darkest, *darkest);
        gap = 0;
    }
    for (const Entry &entry : entries)
        out << (entry.left + entry.right) / 2 << ' ' << barHeight / 2 << ' '
            << (entry.darkest <= maxEnabledGrey ? "enabled" : "disabled") << '\n';
}

void printRed(WId window, int x, int y, int width, int height)
{
    const QImage area = grab(window, x, y, width, height);
    int count = 0;
    QRect bounds;
    for (int row = 0; row < area.height(); ++row)
        for (int column = 0; column < area.width(); ++column)
            if ((area.pixel(column, row) & 0xffffff) == 0xff0000) {
                ++count;
                bounds |= QRect(column, row, 1, 1);
            }
    out << count;
    if (count > 0)
        out << ' ' << bounds.left() << ' ' << bounds.top() << ' ' << bounds.right() << ' '
            << bounds.bottom();
    out << '\n';
}

void saveArea(WId window, int x, int y, int width, int height, const QString &file)
{
    if (!grab(window, x, y, width, height).save(file, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(file));
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        fail(QStringLiteral("cannot look up atom %1").arg(QLatin1String(name)));
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        fail(QStringLiteral("not on an X display"));
    return x11->connection();
}

void printFrame(WId window)
{
    xcb_connection_t *connection = x11Connection();
    const auto id = static_cast<xcb_window_t>(window);
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (!geometry)
        fail(QStringLiteral("no window %1").arg(window));
    xcb_translate_coordinates_reply_t *onRoot = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr);
    if (!onRoot)
        fail(QStringLiteral("cannot place window %1 on the screen").arg(window));
    const QRect client(onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height);
    QRect frame = client;
    std::free(onRoot);
    std::free(geometry);

    xcb_get_property_reply_t *extents = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, id, atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    if (extents && extents->format == 32 && xcb_get_property_value_length(extents) == 16) {
        const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(extents));  // left, right, top, bottom
        frame.adjust(-static_cast<int>(sides[0]), -static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                     static_cast<int>(sides[3]));
    }
    std::free(extents);
    out << client.x() << ' ' << client.y() << ' ' << client.width() << ' ' << client.height() << ' '
        << frame.x() << ' ' << frame.y() << ' ' << frame.width() << ' ' << frame.height() << '\n';
}

void sendClose(WId window)
{
    xcb_connection_t *connection = x11Connection();

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so the server has handled the message (or refused it) before we exit.
    const xcb_void_cookie_t cookie =
        xcb_send_event_checked(connection, false, event.window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char *>(&event));
    if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
        const int code = error->error_code;
        std::free(error);
        fail(QStringLiteral("cannot send WM_DELETE_WINDOW to %1: X error %2").arg(window).arg(code));
    }
}

// One step of 16 bits per pixel is what blending rounds differently there.
bool alike(QRgb a, QRgb b)
{
    const auto near = [](int x, int y, int bits) { return qAbs((x >> (8 - bits)) - (y >> (8 - bits))) <= 1; };
    return near(qRed(a), qRed(b), 5) && near(qGreen(a), qGreen(b), 6) && near(qBlue(a), qBlue(b), 5);
}

void compareFiles(const QString &first, const QString &second)
{
    const QImage a = QImage(first).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(second).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull())
        fail(QStringLiteral("cannot read %1 or %2").arg(first, second));
    if (a.size() != b.size()) {
        out << "sizes differ\n";
        return;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!alike(a.pixel(x, y), b.pixel(x, y))) {
                out << "first difference at " << x << ' ' << y << '\n';
                return;
            }
    out << "alike\n";
}

int serveClipboard(qulonglong size)
{
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QString text;
    text.reserve(static_cast<qsizetype>(size));
    while (static_cast<qulonglong>(text.size()) < size)
        text += alphabet.left(static_cast<qsizetype>(qMin<qulonglong>(size - text.size(), 26)));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (!clipboard->ownsClipboard())
        fail(QStringLiteral("cannot own the clipboard"));
    out << "ready" << Qt::endl;
    return QGuiApplication::exec();
}

void printClipboard()
{
    out << QGuiApplication::clipboard()->text();
}

} // namespace

int main(int argc, char *argv[])
{
    // Only an X display makes sense here, whatever the environment asks for.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);

    const QStringList args = QGuiApplication::arguments().mid(1);
    auto number = [&args](int index) {
        bool ok = false;
        const qulonglong value = args.value(index).toULongLong(&ok, 0);
        if (!ok)
            fail(QStringLiteral("not a number: \"%1\"").arg(args.value(index)));
        return value;
    };
    const QString command = args.value(0);
    if (command == QLatin1String("menu") && args.size() == 3)
        printMenu(number(1), static_cast<int>(number(2)));
    else if (command == QLatin1String("red") && args.size() == 6)
        printRed(number(1), static_cast<int>(number(2)), static_cast<int>(number(3)),
                 static_cast<int>(number(4)), static_cast<int>(number(5)));
    else if (command == QLatin1String("save") && args.size() == 7)
        saveArea(number(1), static_cast<int>(number(2)), static_cast<int>(number(3)),
                 static_cast<int>(number(4)), static_cast<int>(number(5)), args.at(6));
    else if (command == QLatin1String("close") && args.size() == 2)
        sendClose(number(1));
    else if (command == QLatin1String("alike") && args.size() == 3)
        compareFiles(args.at(1), args.at(2));
    else if (command == QLatin1String("clipboard") && args.size() == 2)
        return serveClipboard(number(1));
    else if (command == QLatin1String("paste") && args.size() == 1)
        printClipboard();
    else if (command == QLatin1String("frame") && args.size() == 2)
        printFrame(number(1));
    else
        fail(QStringLiteral("usage: x11probe menu WINDOW BAR_HEIGHT | red WINDOW X Y WIDTH HEIGHT"
                            " | save WINDOW X Y WIDTH HEIGHT FILE | close WINDOW"
                            " | alike FILE FILE | clipboard SIZE | paste | frame WINDOW"));
    return 0;
}
