/*
 * Reads the accessible names and descriptions of the main window's controls and compares them with
 * the expected Polish texts. Qt Test calls init and cleanup around each data row, so each row gets
 * a fresh TForm1 and no slider position carries over. Rows name a control by a string, control()
 * finds that widget in the current form, and accessibleText() asks Qt's accessibility interface
 * for its text. The locale is set once, before the first form is made, because the expected
 * numbers have decimal commas.
 */
#include <QTest>

#include "mainwindow/qt/captionbox.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/radiogroup.h"
#include "mainwindow/qt/tform1.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>

#include <map>
#include <memory>

// What a screen reader gets from the main window's controls, read through QAccessible.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyControlWithoutTextIsDescribed();
    void fixedTexts_data();
    void fixedTexts();
    void slidersSayTheirValues_data();
    void slidersSayTheirValues();
    void dampingFollowsKindOfMotion();

private:
    // The pointer belongs to the current form and is not valid after cleanup.
    QWidget *control(const QString &name) const;

    std::unique_ptr<TForm1> form;
};

namespace {

// A widget without an accessibility interface gives an empty string, so a test fails on the
// comparison instead of crashing on a null pointer.
QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QString();
}

const QString oscillationDamping = QStringLiteral(
    "Suwak tłumienia ruchu drgającego tłumionego: stosunek współczynnika tłumienia beta "
    "do częstości drgań własnych omega zero, od 0 do 1.");
const QString creepingDamping = QStringLiteral(
    "Suwak tłumienia ruchu pełzającego (aperiodycznego): stosunek współczynnika tłumienia beta "
    "do częstości drgań własnych omega zero, od 2 do 5.");

} // namespace

void TestAccessibility::initTestCase()
{
    // Lab machines run in Polish: decimal commas, as the value labels show them.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

void TestAccessibility::init()
{
    form = std::make_unique<TForm1>();
}

void TestAccessibility::cleanup()
{
    form.reset();
}

// The map is built anew at each call because the form, and with it the widgets, changes from row
// to row. A name that is not listed makes at() throw, so a misspelt data row cannot pass
// unnoticed.
QWidget *TestAccessibility::control(const QString &name) const
{
    const std::map<QString, QWidget *> controls{
        {"opcje1", form->controls().opcje1}, {"Memo1", form->controls().Memo1}, {"Memo2", form->controls().Memo2},
        {"Memo3", form->controls().Memo3}, {"Memo4", form->controls().Memo4}, {"wykres1", form->controls().wykres1},
        {"wykres2", form->controls().wykres2}, {"dlugosc", form->controls().dlugosc}, {"wychyl", form->controls().wychyl},
        {"tlumienie", form->controls().tlumienie}};
    return controls.at(name);
}

// Labels show their own text; every other control of the window needs words.
void TestAccessibility::everyControlWithoutTextIsDescribed()
{
    // Only direct children count: widgets nested inside a control, such as buttons inside a group,
    // are not asked for words of their own.
    const auto children = form->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    int described = 0;
    for (QWidget *child : children) {
        // The cast also matches classes derived from QLabel, which are skipped in the same way.
        if (qobject_cast<QLabel *>(child))
            continue;
        // The class name serves as the failure message, since the loop would otherwise not tell
        // which child lacks its text.
        QVERIFY2(!accessibleText(child, QAccessible::Name).isEmpty(), child->metaObject()->className());
        QVERIFY2(!accessibleText(child, QAccessible::Description).isEmpty(),
                 child->metaObject()->className());
        ++described;
    }
    // Without this lower limit the test would pass on a window where the loop found nothing to
    // check.
    QCOMPARE_GE(described, 10);  // radio group, 3 sliders, 4 caption boxes, 2 pictures
}

void TestAccessibility::fixedTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::addRow("opcje1") << "opcje1" << "Rodzaj ruchu"
        << "Ruch drgający tłumiony, gdy beta jest mniejsze od omega zero, albo pełzający "
           "(aperiodyczny), gdy beta jest większe od omega zero.";
    QTest::addRow("Memo3, beta < omega0") << "Memo3" << "beta mniejsze od omega zero"
        << "Warunek ruchu drgającego tłumionego: współczynnik tłumienia beta jest mniejszy "
           "od częstości drgań własnych omega zero.";
    QTest::addRow("Memo4, its subscript") << "Memo4" << "zero, indeks dolny omega"
        << "Dolny indeks w zapisie: beta mniejsze od omega zero.";
    QTest::addRow("Memo1, beta > omega0") << "Memo1" << "beta większe od omega zero"
        << "Warunek ruchu pełzającego (aperiodycznego): współczynnik tłumienia beta jest "
           "większy od częstości drgań własnych omega zero.";
    QTest::addRow("Memo2, its subscript") << "Memo2" << "zero, indeks dolny omega"
        << "Dolny indeks w zapisie: beta większe od omega zero.";
    QTest::addRow("wykres1, pendulum") << "wykres1" << "Rysunek wahadła"
        << "Wahadło odchylone od pionu o kąt theta, ze strzałkami ciężaru Q i siły naciągu nici N.";
    QTest::addRow("wykres2, chart") << "wykres2" << "Wykres wychylenia w czasie"
        << "Kąt wychylenia theta w stopniach, od minus 30 do 30, w zależności od czasu t "
           "w sekundach, od 0 do 10. Pierwszy przebieg jest czerwony, drugi niebieski.";
}

void TestAccessibility::fixedTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // The fetched string hides the method of the same name, so the call has to go through this->.
    QWidget *widget = this->control(control);
    QCOMPARE(accessibleText(widget, QAccessible::Name), name);
    QCOMPARE(accessibleText(widget, QAccessible::Description), description);
}

void TestAccessibility::slidersSayTheirValues_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // Slider positions are whole numbers counted in tenths of a metre, so position 12 reads as 1,2
    // m.
    const QString length = QStringLiteral("Suwak długości wahadła, od 0,5 do 1,5 m co 0,1 m.");
    const QString amplitude = QStringLiteral(
        "Suwak amplitudy, czyli początkowego wychylenia wahadła, od 15 do 25 stopni co 1 stopień.");

    QTest::addRow("length at start") << "dlugosc" << 0 << 5 << "Długość wahadła: 0,5 m" << length;
    QTest::addRow("length 1.2 m") << "dlugosc" << 0 << 12 << "Długość wahadła: 1,2 m" << length;
    QTest::addRow("length 1.5 m") << "dlugosc" << 0 << 15 << "Długość wahadła: 1,5 m" << length;
    QTest::addRow("amplitude at start") << "wychyl" << 0 << 15 << "Amplituda: 15 stopni" << amplitude;
    // Polish changes the noun with the number: 22 takes "stopnie", while 15 and 25 take "stopni".
    // The amplitude rows cover both forms.
    QTest::addRow("amplitude 22, stopnie") << "wychyl" << 0 << 22 << "Amplituda: 22 stopnie" << amplitude;
    QTest::addRow("amplitude 25, stopni") << "wychyl" << 0 << 25 << "Amplituda: 25 stopni" << amplitude;
    QTest::addRow("damping at start") << "tlumienie" << 0 << 0
        << "Tłumienie, beta do omega zero: 0" << oscillationDamping;
    QTest::addRow("damping 35, oscillation") << "tlumienie" << 0 << 35
        << "Tłumienie, beta do omega zero: 0,35" << oscillationDamping;
    QTest::addRow("damping 100, oscillation") << "tlumienie" << 0 << 100
        << "Tłumienie, beta do omega zero: 1" << oscillationDamping;
    QTest::addRow("damping 0, creeping") << "tlumienie" << 1 << 0
        << "Tłumienie, beta do omega zero: 2" << creepingDamping;
    // For this kind the positions 0 to 100 are spread over 2 to 5: position 35 gives 2 + 35 * 3 /
    // 100 = 3,05. For the other kind the same position is 35 / 100 = 0,35.
    QTest::addRow("damping 35, creeping") << "tlumienie" << 1 << 35
        << "Tłumienie, beta do omega zero: 3,05" << creepingDamping;
    QTest::addRow("damping 100, creeping") << "tlumienie" << 1 << 100
        << "Tłumienie, beta do omega zero: 5" << creepingDamping;
}

void TestAccessibility::slidersSayTheirValues()
{
    QFETCH(QString, slider);
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // The kind is chosen with a click, as a user would do it, and before the slider moves, so that
    // the name is read for that kind and value together.
    form->controls().opcje1->item(kind)->click();
    // The cast is unchecked, so a row's "slider" must be one of dlugosc, wychyl and tlumienie.
    auto *bar = static_cast<QScrollBar *>(control(slider));
    bar->setValue(value);
    QCOMPARE(accessibleText(bar, QAccessible::Name), name);
    QCOMPARE(accessibleText(bar, QAccessible::Description), description);
}

// Choosing the other kind of motion renames the damping slider without moving it.
void TestAccessibility::dampingFollowsKindOfMotion()
{
    // The slider is set just this once; the names after both clicks must come from the same
    // position 35.
    form->controls().tlumienie->setValue(35);
    form->controls().opcje1->item(1)->click();
    QCOMPARE(accessibleText(form->controls().tlumienie, QAccessible::Name),
             QStringLiteral("Tłumienie, beta do omega zero: 3,05"));
    QCOMPARE(accessibleText(form->controls().tlumienie, QAccessible::Description), creepingDamping);

    // Going back shows that the name is worked out afresh for each choice and does not keep the
    // range of the last one.
    form->controls().opcje1->item(0)->click();
    QCOMPARE(accessibleText(form->controls().tlumienie, QAccessible::Name),
             QStringLiteral("Tłumienie, beta do omega zero: 0,35"));
    QCOMPARE(accessibleText(form->controls().tlumienie, QAccessible::Description), oscillationDamping);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
