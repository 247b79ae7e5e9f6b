/*
 * Compares two pictures pixel by pixel and words the result for a test's failure message, an empty
 * string meaning no difference. referenceDifferences() loads the expected picture, hands both to
 * pixelDifferences() and puts the file names around its text.
 */
#include "tests/drawing/imagecompare.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

QString colorName(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace

QString pixelDifferences(const QImage &actual, const QImage &expected)
{
    // Checked first because the loops below read `actual` at coordinates taken from `expected`.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    QStringList first;
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // The mask drops alpha, so pictures stored with and without an alpha channel compare
            // by colour alone.
            const QRgb a = actual.pixel(x, y) & 0xffffff;
            const QRgb e = expected.pixel(x, y) & 0xffffff;
            if (a == e)
                continue;
            // Counting goes on past the twelfth difference; only the list of positions stops.
            if (++count <= 12)
                first << QStringLiteral("(%1,%2) %3 expected %4").arg(x).arg(y).arg(colorName(a), colorName(e));
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ: %2").arg(count).arg(first.join(QStringLiteral("; ")));
}

QString referenceDifferences(const QImage &actual, const QString &reference)
{
    const QImage expected(reference);
    if (expected.isNull())
        return QStringLiteral("cannot read ") + reference;
    const QString differences = pixelDifferences(actual, expected);
    if (differences.isEmpty())
        return {};
    const QString saved = QDir::temp().filePath(QStringLiteral("actual-") + QFileInfo(reference).fileName());
    actual.save(saved);
    return QStringLiteral("%1: %2 (ours saved as %3)").arg(reference, differences, saved);
}
