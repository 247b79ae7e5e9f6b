#pragma once

#include "help/fontstyle.h"

#include <QDialog>
#include <QRgb>

class LinkLabel;
class QLabel;
class QPushButton;
class RichEditBox;

// The description window: the physics of damped and creeping motion and how
// to use the program, with a link to the home page. Shown modally by its owner.
class Tform3 : public QDialog {
    Q_OBJECT
public:
    explicit Tform3(QWidget *owner);

    // Controls, named as in the layout
    QLabel *Image1;
    QLabel *StaticText1, *StaticText2;
    RichEditBox *RichEdit1;
    QLabel *StaticText8;
    QLabel *Label3;
    QPushButton *OKButton;
    LinkLabel *Label2;

    // Text building at RichEdit1's insertion point
    void czcionka(int charset, const QString &face, int size);
    void kolor(QRgb color, FontStyles style);
    void indeks(int position);
    void pisz(const QString &text);

    // Event handlers
    void Label1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
};
