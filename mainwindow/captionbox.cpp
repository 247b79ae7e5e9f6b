/*
 * Builds a text box without frame or scroll bars that blends into the window, and filters what is
 * pasted or dropped into it. Both mime data methods ask offersData first and leave the rest to
 * QPlainTextEdit.
 */
#include "captionbox.h"

#include "colors.h"
#include "widgetaccessibility.h"

#include <QMimeData>

namespace {

// A null source and one without formats both count as offering nothing.
bool offersData(const QMimeData *source)
{
    return source != nullptr && !source->formats().isEmpty();
}

} // namespace

CaptionBox::CaptionBox(const QString &text, const QFont &font, QWidget *parent)
    : QPlainTextEdit(text, parent)
{
    setFont(font);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    installWidgetAccessibility();
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(0);
    setViewportMargins(1, 0, 0, 0);

    // palette() returns a const reference, so a copy is changed and set back.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor::fromRgb(colors::clBtnFace));
    setPalette(colours);
}

bool CaptionBox::canInsertFromMimeData(const QMimeData *source) const
{
    return offersData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void CaptionBox::insertFromMimeData(const QMimeData *source)
{
    if (offersData(source))
        QPlainTextEdit::insertFromMimeData(source);
}
