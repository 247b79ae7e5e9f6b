/*
 * Builds the about window in its constructor, with the controls placed by pixel rectangles inside
 * a client area of 396 by 265. The area returned by setUpHelpWindow is the parent of them all, so
 * that call has to come first. The rectangles depend on one another and on the client size, and
 * nothing rearranges them when one is changed.
 */
#include "tform2.h"

#include "colors.h"
#include "widgetfonts.h"
#include "helpwindow.h"
#include "helpwindowtext.h"
#include "productinfo.h"
#include "toqstring.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

Tform2::Tform2(QWidget *owner)
    : QDialog(owner)
{
    QWidget *area = setUpHelpWindow(this, toQString(helpwindowtext::aboutCaption()),
                                    QSize(396, 265), makeFont(QStringLiteral("MS Sans Serif"), 9));

    const QString verdana = QStringLiteral("Verdana");
    const QString arial = QStringLiteral("Arial");

    // Rectangles are x, y, width and height within area: this one ends at 250 across and 258 down.
    OKButton = makeOkButton(this, area, QRect(175, 233, 75, 25));
    Image1 = makeStrip(area, QPoint(0, 0));
    StaticText1 = makeStaticText(area, QStringLiteral("StaticText1"), productinfo::seriesLabel(),
                                 makeFont(verdana, 22, true), colors::clMaroon,
                                 QRect(293, 44, 95, 30));
    StaticText2 = makeStaticText(area, QStringLiteral("StaticText2"), productinfo::programTitle(),
                                 makeFont(verdana, 12, true), colors::clBlack,
                                 QRect(79, 56, 117, 18));

    Memo1 = new QPlainTextEdit(productinfo::termsOfUse().join(u'\n'), area);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Reaches 388 across, level with the right edge of StaticText1, and 227 down, 6 pixels above
    // the button.
    Memo1->setGeometry(79, 80, 309, 147);
    Memo1->setFont(makeFont(arial, 11));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    // Tab moves on to the next control instead of acting inside the text.
    Memo1->setTabChangesFocus(true);
    QPalette white = Memo1->palette();
    white.setColor(QPalette::Base, QColor::fromRgb(colors::clWhite));
    Memo1->setPalette(white);
    setTabOrder(OKButton, Memo1);

    // The notice has 99 pixels of width and wraps within a height of 28.
    Label2 = makeCopyrightLabel(area, QStringLiteral("Label2"), QRect(264, 233, 99, 28));
    StaticText8 = makeStaticText(area, QStringLiteral("StaticText8"), toQString(helpwindowtext::freeware()),
                                 makeFont(arial, 11), colors::clRed, QRect(79, 244, 52, 18));
}
