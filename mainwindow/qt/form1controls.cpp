/*
 * Pairs the main window's controls with their names, so that one can be found by name at run time.
 * The list is built afresh on each call from the pointers as they stand, so they must be set
 * before.
 */
#include "mainwindow/qt/form1controls.h"

#include "mainwindow/qt/captionbox.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/radiogroup.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

std::vector<std::pair<std::string_view, QObject *>> Form1Controls::named() const
{
    return {{"Start1", Start1}, {"Wyczy1", Wyczy1}, {"Pauza1", Pauza1},
            {"Kontynuacja1", Kontynuacja1}, {"Koniec1", Koniec1}, {"Pomoc1", Pomoc1},
            {"Opisprogramu1", Opisprogramu1}, {"Oprogramie1", Oprogramie1},
            {"Label2", Label2}, {"lwah", lwah}, {"Label8", Label8}, {"Label6", Label6},
            {"theta", theta}, {"Label7", Label7}, {"Label1", Label1}, {"beta", beta},
            {"Label3", Label3}, {"Label4", Label4}, {"wykres1", wykres1}, {"wykres2", wykres2},
            {"opcje1", opcje1}, {"tlumienie", tlumienie}, {"dlugosc", dlugosc}, {"wychyl", wychyl},
            {"Memo1", Memo1}, {"Memo2", Memo2}, {"Memo3", Memo3}, {"Memo4", Memo4}};
}

QWidget *Form1Controls::widget(std::string_view name) const
{
    for (const auto &[controlName, control] : named()) {
        // The cast gives null for an action such as Start1, just as an unknown name does; Pomoc1
        // is a QMenu, hence a widget, and is returned.
        if (controlName == name)
            return qobject_cast<QWidget *>(control);
    }
    return nullptr;
}
