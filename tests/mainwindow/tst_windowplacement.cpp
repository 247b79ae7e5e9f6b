#include <QTest>

#include "mainwindow/qt/windowplacement.h"

// Where the window's frame goes on screens of every size.
class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void framePosition_data();
    void framePosition();
};

void TestWindowPlacement::framePosition_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("position");
    // The main window framed by openbox: 632 x 453 inside borders of 1 and a title bar of 20.
    const QSize framed(634, 474);
    QTest::addRow("room to spare: centred") << QRect(0, 0, 1024, 768) << framed << QPoint(195, 147);
    QTest::addRow("odd room: the odd pixel right and below") << QRect(0, 0, 1025, 769) << framed << QPoint(195, 147);
    QTest::addRow("panel above and left: centred on the rest")
        << QRect(48, 30, 976, 738) << framed << QPoint(48 + 171, 30 + 132);
    QTest::addRow("second screen left of the first") << QRect(-1280, 0, 1280, 1024) << framed << QPoint(-957, 275);
    QTest::addRow("640 x 480: fits, centred") << QRect(0, 0, 640, 480) << framed << QPoint(3, 3);
    QTest::addRow("exactly the size") << QRect(0, 0, 634, 474) << framed << QPoint(0, 0);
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
    QCOMPARE(::framePosition(available, frame), position);
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
