#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about window: the program's title, its series label, the terms of use
// and the copyright notice. Shown modally by its owner.
class Tform2 : public QDialog {
    Q_OBJECT
public:
    explicit Tform2(QWidget *owner);

    // Controls, named as in the layout
    QLabel *Image1;
    QLabel *StaticText1, *StaticText2;
    QPlainTextEdit *Memo1;
    QLabel *Label2;
    QPushButton *OKButton;
    QLabel *StaticText8;
};
