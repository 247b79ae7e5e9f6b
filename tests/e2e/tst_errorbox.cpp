#include <QTest>

#include "errormessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

// The Error box on a real X display, where Qt sizes it only while showing it.
class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    void centredWithPlainButton();
};

void TestErrorBox::centredWithPlainButton()
{
    QRect shown;
    bool plainButton = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // Let the X server's answers to the box's placement arrive.
        QTest::qWait(200);
        shown = box->geometry();
        plainButton = box->button(QMessageBox::Ok)->icon().isNull();
        box->close();
    });
    showErrorMessage(QStringLiteral("Możesz porównać tylko 2 przebiegi !  "
                                    "Wyczyść pole wykresu i nastepnie kontynuuj !"));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.topLeft(), QPoint((screen.width() - shown.width()) / 2,
                                     (screen.height() - shown.height()) / 2));
    QVERIFY(plainButton);
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
