#include "mainwindow/qt/captionbox.h"

#include "drawing/colors.h"
#include "mainwindow/qt/widgetaccessibility.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {

bool offersData(const QMimeData *source)
{
    return source != nullptr && !source->formats().isEmpty();
}

// What the text control inserts for a key: a paragraph for Return and Enter,
// else the key's text when it begins with a printable character (Tab moves
// the focus instead).
QString insertedText(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return QStringLiteral("\n");
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint() ? text : QString();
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

    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor::fromRgb(colors::clBtnFace));
    setPalette(colours);
}

QString CaptionBox::fitted(const QString &text) const
{
    const QTextCursor cursor = textCursor();
    // characterCount() counts the closing paragraph separator too.
    const qsizetype kept = document()->characterCount() - 1
        - (cursor.selectionEnd() - cursor.selectionStart());
    qsizetype room = qMax<qsizetype>(0, maxLength - kept);
    if (text.size() <= room)
        return text;
    // Never half of a character written as a surrogate pair.
    if (room > 0 && text.at(room - 1).isHighSurrogate())
        --room;
    return text.left(room);
}

bool CaptionBox::canInsertFromMimeData(const QMimeData *source) const
{
    return offersData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void CaptionBox::insertFromMimeData(const QMimeData *source)
{
    // Only text goes into a plain text box.
    if (!offersData(source) || !source->hasText())
        return;
    // Cut before inserting: laying out the whole paste is what would take long.
    QMimeData cut;
    cut.setText(fitted(source->text()));
    QPlainTextEdit::insertFromMimeData(&cut);
}

void CaptionBox::keyPressEvent(QKeyEvent *event)
{
    const QString text = insertedText(event);
    if (!text.isEmpty() && fitted(text) != text) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CaptionBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = fitted(event->commitString());
    if (commit == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
    event->accept();
}
