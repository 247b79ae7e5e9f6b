#pragma once

#include <QCoreApplication>

// What the program asks of the desktop, around the creation of the application object.
namespace desktopsetup {

// Before the application object: false, after one line on standard error, when
// no graphical display can be reached (Qt would abort). Also fixes the rules
// that have to be in place before that object: the windows are laid out in
// fixed pixels and drawn pixel for pixel, whatever the desktop's dots per inch.
bool prepare();

// After it: Qt's own texts (the text boxes' context menus, standard buttons)
// in Polish, like the rest of the interface, whatever the system locale.
void installQtTranslations(QCoreApplication &application);

} // namespace desktopsetup
