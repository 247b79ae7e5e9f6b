/*
 * Gives QTextEdit an interface centred on the insertion point. Callers set the format there with
 * setSelAttributes or setSelHeightOffset, and insertAtSelection then writes text in that format.
 * Height and offset are kept as whole numbers on the format itself, so reading them back does not
 * depend on the scaled values Qt draws with.
 */
#include "help/qt/richeditbox.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextCursor>

#include <cmath>

RichEditBox::RichEditBox(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

QTextCharFormat RichEditBox::selAttributes() const
{
    return textCursor().charFormat();
}

void RichEditBox::setSelAttributes(const QTextCharFormat &format)
{
    QTextCursor cursor = textCursor();
    cursor.setCharFormat(format);  // with no selection this sets the insertion point's format
    // textCursor() hands out a copy, so a change takes effect only once the cursor is set back.
    setTextCursor(cursor);
}

int RichEditBox::selHeight() const
{
    return heightOf(selAttributes());
}

int RichEditBox::selOffset() const
{
    return offsetOf(selAttributes());
}

void RichEditBox::setSelHeightOffset(int height, int offset)
{
    QTextCharFormat format = selAttributes();
    format.setFontPointSize(height / 20.0);
    format.setProperty(HeightProperty, height);
    format.setProperty(OffsetProperty, offset);
    if (offset == 0) {
        // Without this, text after a raised or lowered run would keep that run's baseline.
        format.clearProperty(QTextFormat::TextBaselineOffset);
    } else {
        // Qt moves the baseline by a percentage of the font's ascent plus descent.
        const QFont font = format.font().resolve(document()->defaultFont());
        const QFontMetricsF metrics(font);
        const qreal offsetPixels = offset / 20.0 * logicalDpiY() / 72.0;
        // An offset of 60 is 3 points, or 4 pixels at 96 dpi; with ascent plus descent of 20
        // pixels that makes 20 percent.
        format.setBaselineOffset(100.0 * offsetPixels / (metrics.ascent() + metrics.descent()));
    }
    setSelAttributes(format);
}

void RichEditBox::setBaseFontSize(int points)
{
    QFont base = font();
    base.setPointSize(points);
    setFont(base);  // QTextEdit hands its font on as the document's default font
}

void RichEditBox::insertAtSelection(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void RichEditBox::linesAdd(const QString &line)
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat endFormat = cursor.charFormat();
    // A new block is inserted even into an empty box, whose first paragraph then stays empty.
    cursor.insertBlock(cursor.blockFormat(), endFormat);
    cursor.insertText(line, endFormat);
    setTextCursor(cursor);
}

int RichEditBox::heightOf(const QTextCharFormat &format) const
{
    if (format.hasProperty(HeightProperty))
        return format.intProperty(HeightProperty);
    if (format.hasProperty(QTextFormat::FontPointSize))
        return static_cast<int>(std::lrint(format.fontPointSize() * 20));
    const QFont base = document()->defaultFont();
    // pointSizeF() is -1 for a font sized in pixels; QFontInfo then supplies the size in points.
    const qreal points = base.pointSizeF() > 0 ? base.pointSizeF() : QFontInfo(base).pointSizeF();
    return static_cast<int>(std::lrint(points * 20));
}

int RichEditBox::offsetOf(const QTextCharFormat &format)
{
    // A format without the property yields 0, which means text on the baseline.
    return format.intProperty(OffsetProperty);
}
