#include <QTest>

#include "mainwindow/qt/errormessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

// The Error box on a real X display, where Qt sizes it only while showing it.
class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    void centredWithPlainButton();
};

void TestErrorBox::centredWithPlainButton()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    auto centredAt = [&screen](QSize size) {
        return QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    };
    QRect shown;
    bool plainButton = false;
    QTimer::singleShot(0, [&] {
        // The box takes its size and place while it shows: wait until the X
        // server shows it where it belongs, or look at it after the wait.
        QMessageBox *box = nullptr;
        const auto placed = [&] {
            box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return box != nullptr && box->windowHandle()->isExposed() && box->pos() == centredAt(box->size());
        };
        if (!QTest::qWaitFor(placed, 20000))
            qWarning("the box is not centred on the screen");
        if (box == nullptr)
            return;
        shown = box->geometry();
        plainButton = box->button(QMessageBox::Ok)->icon().isNull();
        box->close();
    });
    showErrorMessage(QStringLiteral("Możesz porównać tylko 2 przebiegi !  "
                                    "Wyczyść pole wykresu i nastepnie kontynuuj !"));

    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.topLeft(), centredAt(shown.size()));
    QVERIFY(plainButton);
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
