#pragma once

#include "mainwindow/captionlimit.h"

#include <QPlainTextEdit>

// A borderless multi-line text box in the window's colour, used as a caption
// (for Greek letters and subscripts the labels cannot set). Editable and
// reachable with Tab like any text box, up to maxLength characters.
class CaptionBox : public QPlainTextEdit {
    Q_OBJECT
public:
    // Qt lays out a whole paragraph again on every key: see captionlimit.h.
    static constexpr int maxLength = captionMaxLength;

    CaptionBox(const QString &text, const QFont &font, QWidget *parent);

protected:
    // Qt 6.4's text control crashes on a clipboard that offers no formats (an X
    // clipboard nobody owns): such a paste is ignored.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // The beginning of text that fits in place of the selection.
    QString fitted(const QString &text) const;
};
