#pragma once

#include <QPlainTextEdit>

// A borderless multi-line text box in the window's colour, used as a caption
// (for Greek letters and subscripts the labels cannot set). Editable and
// reachable with Tab like any text box.
class CaptionBox : public QPlainTextEdit {
    Q_OBJECT
public:
    CaptionBox(const QString &text, const QFont &font, QWidget *parent);
};
