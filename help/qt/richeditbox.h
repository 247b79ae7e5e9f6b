#pragma once

#include <QTextCharFormat>
#include <QTextEdit>

// A rich-text box addressed the way a classic rich edit control is: text goes
// in at the insertion point and takes the insertion point's character format;
// character heights and vertical offsets are whole twentieths of a point.
// The raw values are kept on each format as properties, next to the Qt
// attributes that show them.
class RichEditBox : public QTextEdit {
    Q_OBJECT
public:
    enum FormatProperty {
        FaceProperty = QTextFormat::UserProperty,  // face name as asked for, e.g. "Symbol"
        CharsetProperty,                           // character set number
        HeightProperty,                            // twentieths of a point
        OffsetProperty,                            // twentieths of a point, positive raises
    };

    explicit RichEditBox(QWidget *parent = nullptr);

    // The character format of the insertion point.
    QTextCharFormat selAttributes() const;
    void setSelAttributes(const QTextCharFormat &format);

    int selHeight() const;
    int selOffset() const;
    void setSelHeightOffset(int height, int offset);

    // Base font size of the whole box, in points: the height of all text
    // whose format sets none.
    void setBaseFontSize(int points);

    // Inserts text at the insertion point, which then follows it.
    void insertAtSelection(const QString &text);

    // Appends a paragraph to the end of the box, in the format in force at the
    // end of the text; the insertion point moves to its end.
    void linesAdd(const QString &line);

    // Height and offset of a stored format, in twentieths of a point.
    int heightOf(const QTextCharFormat &format) const;
    static int offsetOf(const QTextCharFormat &format);
};
