/*
 * Checks the program's pictures for what their use depends on: the window icon's PNG header and
 * palette, the JPEG strip's size and shading, and the desktop icons in six sizes. Each test loads
 * its own picture and shares no state with the others, so their order does not matter. Pixels are
 * probed at fixed places, so a redrawn picture may need new coordinates or limits here.
 */
#include "resources/qt/resourcepaths.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>

namespace {

// The classic 16 Windows colours.
const QList<QRgb> classicColours{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

// Both comparisons are strict, so a grey with three equal channels is not warm, while (200, 180,
// 150) is.
bool isWarm(QRgb colour)
{
    return qRed(colour) > qGreen(colour) && qGreen(colour) > qBlue(colour);
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void windowIcon();
    void strip();
    void desktopIcons_data();
    void desktopIcons();
};

void TestPictures::windowIcon()
{
    QFile file(resourcepaths::icon());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    // IHDR: bit depth 4, colour type 3 (palette).
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    // The signature takes 8 bytes, the chunk's length 4 and its type 4, so the IHDR data begin at
    // byte 16. Width and height fill 8 more, which puts the bit depth at 24 and the colour type at
    // 25.
    QCOMPARE(int(png.at(24)), 4);
    QCOMPARE(int(png.at(25)), 3);

    const QImage icon = QImage::fromData(png);
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 16);
    // A fully transparent entry may have any colour. The others lose their alpha byte before the
    // lookup, as 0xffff0000 becomes 0xff0000, because the list holds colours without alpha.
    for (QRgb entry : icon.colorTable())
        QVERIFY2(qAlpha(entry) == 0 || classicColours.contains(entry & 0xffffff),
                 qPrintable(QString::number(entry, 16)));

    // A transparent background, a yellow board on the right, the lecturer on the left.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(icon.pixel(22, 16), qRgb(0xff, 0xff, 0x00));
    QCOMPARE(icon.pixel(6, 7), qRgb(0xff, 0xff, 0xff));
}

void TestPictures::strip()
{
    QImageReader reader(resourcepaths::strip());
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage strip = reader.read();
    QCOMPARE(strip.size(), QSize(54, 285));

    // Warm beige, darker towards the bottom.
    const QRgb top = strip.pixel(2, 80);
    const QRgb bottom = strip.pixel(2, 280);
    QVERIFY(isWarm(top));
    QVERIFY(isWarm(bottom));
    QVERIFY(qGray(top) > qGray(bottom) + 30);

    // The pictogram near the top stands out of the gradient; below it, nothing does.
    auto darkest = [&strip](int from, int to) {
        // Starts at white so that the first pixel can only lower it; the row given as the end is
        // left out, so 285 takes in the last row, 284.
        int gray = 255;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < strip.width(); ++x)
                gray = std::min(gray, qGray(strip.pixel(x, y)));
        return gray;
    };
    QVERIFY(darkest(5, 60) < 120);
    QVERIFY(darkest(70, 285) > 150);
}

void TestPictures::desktopIcons_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestPictures::desktopIcons()
{
    QFETCH(int, size);
    const QString path = QStringLiteral(OSCILORA_RESOURCES_DIR "/icons/hicolor/%1x%1/apps/"
                                        "io.github.oscilora.Oscilora.png")
                             .arg(size);
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);

    // The yellow board fills the middle of the upper right part.
    const QColor board = icon.pixelColor(size * 22 / 32, size * 14 / 32);
    QVERIFY2(board.red() > 200 && board.green() > 200 && board.blue() < 100,
             qPrintable(board.name()));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
