#pragma once

#include <QFont>
#include <QGuiApplication>

// Makes `font` the application font while it lives. A text box lays its empty
// document out once in the application font while it is being built, before it
// takes its own font: built inside this scope with a font the window already
// uses, it loads no other font. Loading the desktop's default font only for that
// would be a sizeable part of the start-up. Nothing visible changes.
class ApplicationFontScope {
public:
    explicit ApplicationFontScope(const QFont &font)
        : m_previous(QGuiApplication::font())
    {
        QGuiApplication::setFont(font);
    }
    ~ApplicationFontScope() { QGuiApplication::setFont(m_previous); }

    ApplicationFontScope(const ApplicationFontScope &) = delete;
    ApplicationFontScope &operator=(const ApplicationFontScope &) = delete;

private:
    QFont m_previous;
};
