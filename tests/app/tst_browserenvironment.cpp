#include <QTest>

#include "app/applicationsetup.h"
#include "help/qt/linklabel.h"
#include "help/qt/productinfo.h"
#include "help/qt/tform3.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

// The browser that the description's link starts gets the environment as the
// user gave it, not the settings the program makes for Qt in its own.
class TestBrowserEnvironment : public QObject {
    Q_OBJECT
public:
    explicit TestBrowserEnvironment(const QString &record)
        : m_record(record)
    {
    }

private slots:
    void linkOpensBrowserInUserEnvironment();

private:
    QString m_record;
};

void TestBrowserEnvironment::linkOpensBrowserInUserEnvironment()
{
    Tform3 description(nullptr);
    description.show();
    QVERIFY(QTest::qWaitForWindowExposed(&description));
    QTest::mouseClick(description.Label2, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_record), 30000);

    QFile file(m_record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    QCOMPARE(lines.value(0), productinfo::homePageLink().toString(QUrl::FullyEncoded));
    // Unset by the user, so unset for the browser; set but empty, so kept so.
    QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^QT_ENABLE_HIGHDPI_SCALING="))).isEmpty());
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^QT_FONT_DPI="))),
             QStringList{QStringLiteral("QT_FONT_DPI=")});
    QVERIFY(lines.contains(QStringLiteral("OSCILORA_TEST_MARK=kept")));
    // The program goes on with its own settings.
    QCOMPARE(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), QByteArray("0"));
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("96"));
}

int main(int argc, char *argv[])
{
    // A stand-in for the desktop's opener, first on the PATH, that records its
    // argument and environment; Qt starts it to open a web address.
    QTemporaryDir directory;
    if (!directory.isValid())
        qFatal("cannot make a temporary directory");
    const QString record = directory.filePath(QStringLiteral("record"));
    QFile opener(directory.filePath(QStringLiteral("xdg-open")));
    if (!opener.open(QIODevice::WriteOnly))
        qFatal("cannot write the stand-in opener");
    opener.write(QStringLiteral("#!/bin/sh\n"
                                "{ printf '%s\\n' \"$1\"; env; } >'%1.part' && mv '%1.part' '%1'\n")
                     .arg(record)
                     .toLocal8Bit());
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(directory.path()) + ':' + qgetenv("PATH"));

    // The user's environment: no scaling asked for, font resolution set but empty.
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    qputenv("QT_FONT_DPI", "");
    qputenv("OSCILORA_TEST_MARK", "kept");
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    if (!application)
        return 1;
    TestBrowserEnvironment test(record);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browserenvironment.moc"
