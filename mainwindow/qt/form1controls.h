#pragma once

#include <string_view>
#include <utility>
#include <vector>

class CaptionBox;
class ImageView;
class QAction;
class QLabel;
class QMenu;
class QObject;
class QScrollBar;
class QTimer;
class QWidget;
class RadioGroup;

// The main window's controls, named as in the layout. Each also carries its
// name as its object name.
struct Form1Controls {
    RadioGroup *opcje1;
    CaptionBox *Memo1, *Memo2, *Memo3, *Memo4;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label6, *Label7, *Label8;
    QLabel *lwah, *theta, *beta;
    QScrollBar *dlugosc, *wychyl, *tlumienie;
    ImageView *wykres1, *wykres2;
    QTimer *Timer1;

    QAction *Start1, *Wyczy1, *Pauza1, *Kontynuacja1, *Koniec1;
    QMenu *Pomoc1;
    QAction *Opisprogramu1, *Oprogramie1;

    // Every control but the timer with its name.
    std::vector<std::pair<std::string_view, QObject *>> named() const;
    // The control of that name, or null (a menu entry is no widget).
    QWidget *widget(std::string_view name) const;
};
