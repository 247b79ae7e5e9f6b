#include "tests/app/programtestmain.h"

#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/nearestpixels.h"
#include "mainwindow/qt/radiogroup.h"
#include "mainwindow/qt/tform1.h"
#include "tests/e2e/tickedrun.h"
#include "tests/e2e/xdisplay.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The widest run of columns without ink between the first and the last column
// with ink; ink is any colour but the commonest one, the background.
int widestGap(const QImage &text)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x)
            ++counts[text.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > counts.value(background))
            background = count.key();
    }
    int widest = 0, lastInk = -1;
    // A row of one colour, such as a frame's edge, holds no letters.
    QList<int> rows;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 1; x < text.width(); ++x) {
            if (text.pixel(x, y) != text.pixel(0, y)) {
                rows << y;
                break;
            }
        }
    }
    for (int x = 0; x < text.width(); ++x) {
        bool ink = false;
        for (const int y : rows)
            ink = ink || text.pixel(x, y) != background;
        if (!ink)
            continue;
        if (lastInk >= 0)
            widest = std::max(widest, x - lastInk - 1);
        lastInk = x;
    }
    return widest;
}

// Empty when the X server shows the picture as the rule has it: each device
// pixel of its place with the canvas pixel nearestSource gives it, which at a
// whole ratio k makes each canvas pixel a k x k block.
QString pictureFault(const ImageView &view)
{
    const QImage canvas = canvasImage(view.canvas());
    const QRect place = xdisplay::devicePlace(view);
    const QImage shown = xdisplay::shownOnScreen(view);
    if (shown.size() != place.size())
        return QStringLiteral("cannot read the picture's place");
    const QImage expected = nearestPixels(canvas, place.size(), QRect(QPoint(0, 0), place.size()));
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("device pixel (%1, %2) of %3 x %4 is %5, not %6")
                    .arg(x)
                    .arg(y)
                    .arg(shown.width())
                    .arg(shown.height())
                    .arg(shown.pixel(x, y), 6, 16)
                    .arg(expected.pixel(x, y), 6, 16);
        }
    }
    return {};
}

QString picturesFault(const TForm1 &form)
{
    QStringList faults;
    for (const auto &[name, view] : {std::pair{"wykres1", form.controls().wykres1}, std::pair{"wykres2", form.controls().wykres2}}) {
        const QString fault = pictureFault(*view);
        if (!fault.isEmpty())
            faults << QStringLiteral("%1: %2").arg(QLatin1String(name), fault);
    }
    return faults.join(u'\n');
}

// A control's text and where it lies in the control.
struct ShownText {
    const QWidget *widget;
    QString text;
    QRect area;
};

} // namespace

// The program on a desktop scaled by QT_SCALE_FACTOR (CTest runs it at several
// factors), read back from the X server in device pixels.
class TestScaledScreen : public QObject {
    Q_OBJECT
private slots:
    void wordsKeepTheirSpacing_data();
    void wordsKeepTheirSpacing();
    void picturesFollowThePixelRule();
};

void TestScaledScreen::wordsKeepTheirSpacing_data()
{
    QTest::addColumn<std::function<ShownText(const TForm1 &)>>("find");
    QTest::addRow("radio item") << std::function([](const TForm1 &form) {
        const QRadioButton *item = form.controls().opcje1->item(0);
        const QStyle *style = item->style();
        const int left = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item);
        // Only the line of text: the caption boxes lie over the rest, the
        // group's frame over its top.
        const QFontMetrics metrics = item->fontMetrics();
        return ShownText{item, item->text(),
                         QRect(left, (item->height() - metrics.height()) / 2,
                               metrics.horizontalAdvance(item->text()), metrics.height())};
    });
    QTest::addRow("label") << std::function([](const TForm1 &form) {
        return ShownText{form.controls().Label2, form.controls().Label2->text(), form.controls().Label2->contentsRect()};
    });
}

// Against the same words in the same family and size on a plain label, unhinted:
// the widest gap on screen, the one between the words, is as wide, less one
// device pixel at most (letters that eat the space), or wider by one pixel of
// the window's at most.
void TestScaledScreen::wordsKeepTheirSpacing()
{
    QFETCH(std::function<ShownText(const TForm1 &)>, find);
    TForm1 form;
    QVERIFY(QTest::qWaitForWindowExposed(&form, xdisplay::patience));
    const qreal ratio = form.devicePixelRatioF();
    form.controls().dlugosc->setFocus();
    const ShownText shown = find(form);
    QVERIFY(shown.text.contains(u' '));

    QWidget bare;
    auto *label = new QLabel(shown.text, &bare);
    QFont font;
    font.setFamilies(shown.widget->font().families());
    font.setPixelSize(shown.widget->font().pixelSize());
    font.setHintingPreference(QFont::PreferNoHinting);
    label->setFont(font);
    label->adjustSize();
    bare.adjustSize();
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare, xdisplay::patience));

    int gap = 0, referenceGap = 0;
    const bool alike = QTest::qWaitFor(
        [&] {
            gap = widestGap(xdisplay::shownOnScreen(*shown.widget, shown.area));
            referenceGap = widestGap(xdisplay::shownOnScreen(*label, label->contentsRect()));
            return gap >= referenceGap - 1 && gap <= referenceGap + std::ceil(ratio);
        },
        xdisplay::patience);
    QVERIFY2(alike, qPrintable(QStringLiteral("gap between the words: %1 device pixels, on the plain label: %2")
                                   .arg(gap)
                                   .arg(referenceGap)));
}

void TestScaledScreen::picturesFollowThePixelRule()
{
    TForm1 form;
    QVERIFY(QTest::qWaitForWindowExposed(&form, xdisplay::patience));
    QTRY_COMPARE_WITH_TIMEOUT(picturesFault(form), QString(), xdisplay::patience);

    // Painted piece by piece: a whole run, then a creeping run paused half-way.
    runTicked(form);
    QVERIFY(!form.controls().Pauza1->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(picturesFault(form), QString(), xdisplay::patience);
    form.controls().opcje1->item(1)->click();
    runTicked(form, 40);
    form.Pauza1Click();
    QTRY_COMPARE_WITH_TIMEOUT(picturesFault(form), QString(), xdisplay::patience);
}

OSCILORA_PROGRAM_TEST_MAIN(TestScaledScreen)
#include "tst_scaledscreen.moc"
