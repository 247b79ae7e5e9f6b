/*
 * Checks two placement functions against tables of screens and window sizes worked out by hand.
 * framePosition() places the main window in the available area, and companionPlace() finds room
 * for a second window beside or below it, moving the main window if that helps. Both work on plain
 * rectangles, so no window is opened and no screen is needed.
 */
#include <QTest>

#include "mainwindow/qt/windowplacement.h"

// Where the window's frame goes on screens of every size.
class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void framePosition_data();
    void framePosition();
    void companionPlace_data();
    void companionPlace();
};

void TestWindowPlacement::framePosition_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("position");
    // The main window framed by openbox: 632 x 453 inside borders of 1 and a title bar of 20.
    const QSize framed(634, 474);
    // Half of the spare room goes on each side: (1024 - 634) / 2 = 195 and (768 - 474) / 2 = 147.
    QTest::addRow("room to spare: centred") << QRect(0, 0, 1024, 768) << framed << QPoint(195, 147);
    // 391 spare pixels split into 195 on the left and 196 on the right, 295 into 147 above and 148
    // below.
    QTest::addRow("odd room: the odd pixel right and below") << QRect(0, 0, 1025, 769) << framed << QPoint(195, 147);
    QTest::addRow("panel above and left: centred on the rest")
        << QRect(48, 30, 976, 738) << framed << QPoint(48 + 171, 30 + 132);
    // The offset counts from the area's own corner: -1280 + (1280 - 634) / 2 = -957.
    QTest::addRow("second screen left of the first") << QRect(-1280, 0, 1280, 1024) << framed << QPoint(-957, 275);
    QTest::addRow("640 x 480: fits, centred") << QRect(0, 0, 640, 480) << framed << QPoint(3, 3);
    QTest::addRow("exactly the size") << QRect(0, 0, 634, 474) << framed << QPoint(0, 0);
    // 450 is less than 474, so centring would put the title bar above the screen; the top edge
    // wins and the bottom hangs over.
    QTest::addRow("too low: at the top, centred across") << QRect(0, 0, 800, 450) << framed << QPoint(83, 0);
    QTest::addRow("too low under a panel: just below it") << QRect(0, 24, 800, 456) << framed << QPoint(83, 24);
    QTest::addRow("too narrow: at the left, centred up and down") << QRect(0, 0, 600, 800) << framed << QPoint(0, 163);
    QTest::addRow("too small both ways: the top-left corner")
        << QRect(10, 20, 320, 240) << framed << QPoint(10, 20);
}

void TestWindowPlacement::framePosition()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, position);
    // The test method has the same name, so the leading :: is needed to reach the function under
    // test.
    QCOMPARE(::framePosition(available, frame), position);
}

void TestWindowPlacement::companionPlace_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QPoint>("mainMovedTo");
    QTest::addColumn<QRect>("companion");
    const QSize framed(634, 474);
    const QSize twoTraces(531, 400);
    // The main window ends at 643 + 634 = 1277, and 1277 + 531 = 1808 still fits into 1920.
    QTest::addRow("1920 x 1080: to the right, tops level")
        << QRect(0, 0, 1920, 1080) << QRect(QPoint(643, 303), framed) << twoTraces << QPoint(643, 303)
        << QRect(1277, 303, 531, 400);
    // At y = 303 a height of 900 would run past 1080, so the top moves up to 1080 - 900 = 180.
    QTest::addRow("taller than the room below the top: raised onto the screen")
        << QRect(0, 0, 1920, 1080) << QRect(QPoint(643, 303), framed) << QSize(531, 900) << QPoint(643, 303)
        << QRect(1277, 180, 531, 900);
    // Only 1920 - 1834 = 86 pixels are left on the right; on the left the companion starts at 1200
    // - 531 = 669.
    QTest::addRow("room on the left only")
        << QRect(0, 0, 1920, 1080) << QRect(QPoint(1200, 303), framed) << twoTraces << QPoint(1200, 303)
        << QRect(669, 303, 531, 400);
    // The main window moves just far enough: 1366 - 531 - 634 = 201, and the companion fills the
    // rest from 835.
    QTest::addRow("1366 x 768: the main window moved left to make room")
        << QRect(0, 0, 1366, 768) << QRect(QPoint(366, 147), framed) << twoTraces << QPoint(201, 147)
        << QRect(835, 147, 531, 400);
    // Side by side they need 634 + 531 = 1165 pixels, more than 1024; below, 749 + 250 = 999 fits.
    QTest::addRow("too narrow for both: below, where the room is")
        << QRect(0, 0, 1024, 1024) << QRect(QPoint(195, 275), framed) << QSize(531, 250) << QPoint(195, 275)
        << QRect(195, 749, 531, 250);
    // 1024 - 400 - 474 = 150 is the lowest top edge that leaves the full height below.
    QTest::addRow("too narrow for both: below, the main window moved up")
        << QRect(0, 0, 1024, 1024) << QRect(QPoint(195, 275), framed) << twoTraces << QPoint(195, 150)
        << QRect(195, 624, 531, 400);
    // Neither strip holds the full size. Below, 531 x 294 = 156114 pixels are visible, beside only
    // 390 x 400 = 156000.
    QTest::addRow("1024 x 768: the strip below the main window at the top, which shows more")
        << QRect(0, 0, 1024, 768) << QRect(QPoint(195, 147), framed) << twoTraces << QPoint(195, 0)
        << QRect(195, 474, 531, 294);
    // With 600 wanted rows the strip beside shows 390 x 600 = 234000 pixels, against the same
    // 156114 below.
    QTest::addRow("1024 x 768, a long table: the strip beside it, which shows more")
        << QRect(0, 0, 1024, 768) << QRect(QPoint(195, 147), framed) << QSize(531, 600) << QPoint(0, 147)
        << QRect(634, 147, 390, 600);
    // Just 6 pixels remain in either direction, so the companion takes its least size at x = 640 -
    // 362 = 278.
    QTest::addRow("640 x 480: no strip holds the least size, top-right corner over the sliders")
        << QRect(0, 0, 640, 480) << QRect(QPoint(3, 3), framed) << twoTraces << QPoint(3, 3)
        << QRect(278, 0, 362, 261);
}

// Both lie on the screen; the companion overlaps the main window only where no strip beside it holds the least size.
void TestWindowPlacement::companionPlace()
{
    QFETCH(QRect, available);
    QFETCH(QRect, main);
    QFETCH(QSize, wanted);
    QFETCH(QPoint, mainMovedTo);
    QFETCH(QRect, companion);
    const CompanionPlace place = ::companionPlace(available, main, wanted, QSize(362, 261));
    QCOMPARE(place.main, mainMovedTo);
    QCOMPARE(place.companion, companion);
    QVERIFY(available.contains(place.companion));
    // The main window may be moved but keeps its size. This check holds for the rows here because
    // the main window fits on each of their screens.
    QVERIFY(available.contains(QRect(place.main, main.size())));
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
