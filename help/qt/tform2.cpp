/*
 * Builds the about window entirely in its constructor. setUpHelpWindow prepares the dialog and
 * returns the area, and the controls are then created on it at the places helplayout::form2 names.
 * Texts come from productinfo and helpwindowtext, so a change of wording or position is made there
 * and not here.
 */
#include "help/qt/tform2.h"

#include "drawing/colors.h"
#include "drawing/qt/widgetfonts.h"
#include "help/helplayout.h"
#include "help/helpwindowtext.h"
#include "help/qt/helpwindow.h"
#include "help/qt/productinfo.h"
#include "text/qt/toqstring.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

Tform2::Tform2(QWidget *owner)
    : QDialog(owner)
{
    QWidget *area = setUpHelpWindow(this, toQString(helpwindowtext::aboutCaption()),
                                    helplayout::form2, makeFont(QStringLiteral("MS Sans Serif"), 9));

    const QString verdana = QStringLiteral("Verdana");
    const QString arial = QStringLiteral("Arial");

    // The place is looked up by the control's name, so the string must match the name used in the
    // layout.
    OKButton = makeOkButton(this, area, placeOf(helplayout::form2, "OKButton"));
    Image1 = makeStrip(area, placeOf(helplayout::form2, "Image1").topLeft());
    StaticText1 = makeStaticText(area, QStringLiteral("StaticText1"), productinfo::seriesLabel(),
                                 makeFont(verdana, 22, true), colors::clMaroon,
                                 placeOf(helplayout::form2, "StaticText1"));
    StaticText2 = makeStaticText(area, QStringLiteral("StaticText2"), productinfo::programTitle(),
                                 makeFont(verdana, 12, true), colors::clBlack,
                                 placeOf(helplayout::form2, "StaticText2"));

    // The entries become one text with a line break between them, and an empty entry shows as a
    // blank line.
    Memo1 = new QPlainTextEdit(productinfo::termsOfUse().join(u'\n'), area);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(placeOf(helplayout::form2, "Memo1"));
    Memo1->setFont(makeFont(arial, 11));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With both bars off the box gives no sign of text below its edge, so longer terms need a
    // taller place in the layout.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    QPalette white = Memo1->palette();
    // Base is the role the box fills its background with; setting it keeps the box white whatever
    // the desktop's colours.
    white.setColor(QPalette::Base, QColor::fromRgb(colors::clWhite));
    Memo1->setPalette(white);
    // Both controls must exist by now; Tab then leads from the button to the terms.
    setTabOrder(OKButton, Memo1);

    Label2 = makeCopyrightLabel(area, QStringLiteral("Label2"), placeOf(helplayout::form2, "Label2"));
    StaticText8 = makeStaticText(area, QStringLiteral("StaticText8"), toQString(helpwindowtext::freeware()),
                                 makeFont(arial, 11), colors::clRed, placeOf(helplayout::form2, "StaticText8"));
}
