/*
 * Replays a script of drawing calls, one to a line, on a Canvas and keeps the pictures it is told
 * to save. run() splits the script and hands each line's tokens to execute(), which picks the call
 * by the first token, checks the arguments and draws. The first line that fails ends the run and
 * leaves its reason in m_error. A script starts with "new", as the other calls need the surface it
 * makes.
 */
#include "tests/drawing/callreplay.h"

#include "drawing/qt/canvasimage.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRegularExpression>

namespace {

// The keys are in lower case and without "cl", because color() brings a token to that form before
// looking here.
const QHash<QString, QRgb> &namedColors()
{
    static const QHash<QString, QRgb> names{
        {QStringLiteral("black"), qRgb(0, 0, 0)},
        {QStringLiteral("white"), qRgb(255, 255, 255)},
        {QStringLiteral("silver"), qRgb(192, 192, 192)},
        {QStringLiteral("red"), qRgb(255, 0, 0)},
        {QStringLiteral("blue"), qRgb(0, 0, 255)},
        {QStringLiteral("maroon"), qRgb(128, 0, 0)},
        {QStringLiteral("btnface"), qRgb(240, 240, 240)},
        {QStringLiteral("gray"), qRgb(128, 128, 128)},
        {QStringLiteral("green"), qRgb(0, 128, 0)},
        {QStringLiteral("lime"), qRgb(0, 255, 0)},
        {QStringLiteral("yellow"), qRgb(255, 255, 0)},
    };
    return names;
}

// Integer arguments from `first` on; empty when one is not an integer.
std::optional<QList<int>> integers(const QStringList &tokens, qsizetype first)
{
    // A call without arguments gives an empty list, which is not a failure; the callers check the
    // count.
    QList<int> values;
    for (qsizetype i = first; i < tokens.size(); ++i) {
        bool ok = false;
        values.append(tokens[i].toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    return values;
}

} // namespace

// Tries a name, then #rrggbb, then three decimal numbers with commas, whatever the case: "clRed"
// and "red" are the same. Nothing is reported here; execute() sets the error when no form fits.
std::optional<QRgb> CallReplay::color(const QString &token) const
{
    QString name = token.toLower();
    if (name.startsWith(u"cl"))
        name = name.mid(2);
    if (const auto it = namedColors().constFind(name); it != namedColors().constEnd())
        return *it;
    if (name.startsWith(u'#') && name.size() == 7) {
        bool ok = false;
        // "#ff8000" reads as 0x00ff8000; the alpha bits added below make it the opaque 0xffff8000.
        const uint rgb = name.mid(1).toUInt(&ok, 16);
        if (ok)
            return 0xff000000u | rgb;
    }
    const QStringList parts = name.split(u',');
    // The numbers stand without blanks between them, as in "255,128,0", since run() splits tokens
    // at blanks.
    if (parts.size() == 3) {
        bool ok[3] = {false, false, false};
        const QRgb rgb = qRgb(parts[0].toInt(&ok[0]), parts[1].toInt(&ok[1]), parts[2].toInt(&ok[2]));
        if (ok[0] && ok[1] && ok[2])
            return rgb;
    }
    return std::nullopt;
}

bool CallReplay::run(const QString &script)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList lines = script.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Without the trimming, a leading blank would make the first token empty and the call
        // unknown.
        const QString line = lines[i].trimmed();
        // Only a # at the start of the line marks a comment; further on it belongs to a colour.
        // Skipped lines still count in the number an error gives.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (!execute(line.split(blanks))) {
            // The line and the reason are filled in by one arg() call, so a "%3" in the script's
            // own text stays as it is.
            m_error = QStringLiteral("line %1: %2 (%3)").arg(i + 1).arg(line, m_error);
            return false;
        }
    }
    return true;
}

// On failure m_error holds the bare reason; run() adds the line's number and text. The tokens must
// not be empty, as the first is read at once.
bool CallReplay::execute(const QStringList &tokens)
{
    const QString &call = tokens.front();
    if (call == u"new") {
        const auto size = integers(tokens, 1);
        if (!size || size->size() != 2) {
            m_error = QStringLiteral("bad size");
            return false;
        }
        // A second "new" replaces the surface, while pictures saved earlier stay.
        m_canvas.emplace((*size)[0], (*size)[1]);
        return true;
    }
    if (!m_canvas) {
        m_error = QStringLiteral("no surface yet");
        return false;
    }
    Canvas &canvas = *m_canvas;

    if (call == u"pen" || call == u"brush" || call == u"fill") {
        if (tokens.size() < 2) {
            m_error = QStringLiteral("colour missing");
            return false;
        }
        // "none" is for the brush only; with pen or fill it is looked up as a colour and fails.
        if (call == u"brush" && tokens[1].toLower() == u"none") {
            canvas.setBrushClear();
            return true;
        }
        const auto rgb = color(tokens[1]);
        if (!rgb) {
            m_error = QStringLiteral("unknown colour");
            return false;
        }
        if (call == u"pen") {
            canvas.setPenColor(*rgb);
            // Each "pen" sets both colour and width, so an earlier width does not carry over when
            // this one is left out.
            canvas.setPenWidth(tokens.size() > 2 ? tokens[2].toInt() : 1);
        } else if (call == u"brush") {
            canvas.setBrushColor(*rgb);
        } else {
            canvas.fill(*rgb);
        }
        return true;
    }
    if (call == u"save") {
        if (tokens.size() != 2) {
            m_error = QStringLiteral("file name missing");
            return false;
        }
        // copy() gives the snapshot pixels of its own, so later drawing cannot change it.
        m_snapshots.push_back({tokens[1], canvasImage(canvas).copy()});
        return true;
    }

    // The remaining calls take integers only. They are read before the call's name is checked, so
    // an unknown call with other arguments is reported for its arguments.
    const auto args = integers(tokens, 1);
    if (!args) {
        m_error = QStringLiteral("arguments must be integers");
        return false;
    }
    const QList<int> &a = *args;
    // Sets the error itself, so a branch only has to return false.
    const auto needs = [&](qsizetype count) {
        if (a.size() == count)
            return true;
        m_error = QStringLiteral("expected %1 arguments").arg(count);
        return false;
    };
    if (call == u"rect") {
        if (!needs(4))
            return false;
        canvas.rectangle(a[0], a[1], a[2], a[3]);
    } else if (call == u"moveto" || call == u"lineto") {
        if (!needs(2))
            return false;
        if (call == u"moveto")
            canvas.moveTo(a[0], a[1]);
        else
            canvas.lineTo(a[0], a[1]);
    } else if (call == u"line") {
        if (!needs(4))
            return false;
        // Same as moveto followed by lineto, so it moves the current position too.
        canvas.moveTo(a[0], a[1]);
        canvas.lineTo(a[2], a[3]);
    } else if (call == u"arc") {
        if (!needs(8))
            return false;
        canvas.arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    } else if (call == u"ellipse") {
        if (!needs(4))
            return false;
        canvas.ellipse(a[0], a[1], a[2], a[3]);
    } else if (call == u"polygon") {
        // Zero is even, so it needs its own test; an odd count would make the loop read past the
        // end. 10 20 30 40 gives the points (10, 20) and (30, 40).
        if (a.size() < 2 || a.size() % 2 != 0) {
            m_error = QStringLiteral("polygon needs pairs of coordinates");
            return false;
        }
        std::vector<Point> points;
        for (qsizetype i = 0; i < a.size(); i += 2)
            points.emplace_back(a[i], a[i + 1]);
        canvas.polygon(points);
    } else {
        m_error = QStringLiteral("unknown call");
        return false;
    }
    return true;
}
