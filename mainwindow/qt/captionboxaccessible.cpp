/*
 * Presents a CaptionBox to screen readers as a single editable text. Qt asks interface_cast for
 * the text interface, whose methods then read or change the box through its QTextCursor. Nothing
 * is cached here, so each answer reflects the box's present content. Offsets are document
 * positions, which match indexes into toPlainText() because a paragraph break takes one character
 * in both.
 */
#include "mainwindow/qt/captionboxaccessible.h"

#include "mainwindow/qt/captionbox.h"

#include <QTextCursor>

#include <algorithm>

CaptionBoxAccessible::CaptionBoxAccessible(CaptionBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

CaptionBox *CaptionBoxAccessible::box() const
{
    // The cast holds because the constructor accepts nothing but a CaptionBox.
    return static_cast<CaptionBox *>(widget());
}

QAccessible::State CaptionBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString CaptionBoxAccessible::text(QAccessible::Text kind) const
{
    // The content is the accessible value; name, description and the rest come from the base
    // class.
    if (kind == QAccessible::Value)
        return box()->toPlainText();
    return QAccessibleWidget::text(kind);
}

void *CaptionBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result is a void pointer, so the cast must pick the text interface base first: that base
    // does not start at the same address as the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void CaptionBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const QTextCursor cursor = box()->textCursor();
    // A text box has at most one selection, with index 0; any other index reports an empty range.
    if (selectionIndex != 0 || !cursor.hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int CaptionBoxAccessible::selectionCount() const
{
    return box()->textCursor().hasSelection() ? 1 : 0;
}

void CaptionBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // Replaces an existing selection, as there can be only one.
    setSelection(0, startOffset, endOffset);
}

void CaptionBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    // Drops the selection but keeps the text and the caret position.
    cursor.clearSelection();
    box()->setTextCursor(cursor);
}

void CaptionBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(startOffset);
    // The anchor stays at startOffset and the caret ends up at endOffset. textCursor() returns a
    // copy, so the change shows only after setTextCursor.
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

int CaptionBoxAccessible::cursorPosition() const
{
    return box()->textCursor().position();
}

void CaptionBoxAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(position);
    box()->setTextCursor(cursor);
}

QString CaptionBoxAccessible::text(int startOffset, int endOffset) const
{
    // endOffset is exclusive: 2 and 5 give the characters 2, 3 and 4.
    return box()->toPlainText().mid(startOffset, endOffset - startOffset);
}

int CaptionBoxAccessible::characterCount() const
{
    return static_cast<int>(box()->toPlainText().size());
}

QRect CaptionBoxAccessible::characterRect(int offset) const
{
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(offset);
    const QRect caret = box()->cursorRect(cursor);
    cursor.setPosition(offset + 1);
    const QRect next = box()->cursorRect(cursor);
    // The width is the distance to the next caret: 40 and 47 give 7. If the next caret is on a new
    // line, at 0 say, the difference is -40 and the width becomes 1.
    QRect character(caret.topLeft(), QSize(std::max(1, next.left() - caret.left()), caret.height()));
    // cursorRect works in viewport coordinates, while accessibility expects screen coordinates.
    character.moveTopLeft(box()->viewport()->mapToGlobal(character.topLeft()));
    return character;
}

int CaptionBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
}

void CaptionBoxAccessible::scrollToSubstring(int startIndex, int)
{
    // Scrolling works by moving the caret, so this also drops a selection; the end index is not
    // used.
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(startIndex);
    box()->setTextCursor(cursor);
    box()->ensureCursorVisible();
}

QString CaptionBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}
