/*
 * Supplies the product's names, notices and addresses as Qt strings, built on each call with no
 * state kept between calls. The title and the desktop name come from build macros, which must be
 * string literals because QStringLiteral pastes a prefix onto them.
 */
#include "productinfo.h"

namespace productinfo {

QString programTitle()
{
    return QStringLiteral(OSCILORA_PROGRAM_NAME);
}

QString desktopId()
{
    return QStringLiteral(OSCILORA_DESKTOP_ID);
}

QString seriesLabel()
{
    return QStringLiteral("ZORVEL");
}

QString owner()
{
    return QStringLiteral("Pracownia Oscilora");
}

QString copyrightNotice()
{
    // Taking the name from owner() keeps this notice and the terms of use in step.
    return QStringLiteral("© 2026 ") + owner();
}

QString homePageAddress()
{
    return QStringLiteral("www.oscilora.example.org");
}

QUrl homePageLink()
{
    return QUrl(QStringLiteral("https://www.oscilora.example.org/"));
}

QString furtherReading()
{
    return QStringLiteral("Wykładów z fizyki (wykład 12: Drgania tłumione)");
}

QStringList termsOfUse()
{
    // An empty entry turns into a blank line once the caller joins the list with line breaks.
    return {
        QStringLiteral("Program ") + programTitle() + QStringLiteral(" jest programem bezpłatnym (freeware)."),
        QStringLiteral("Jego właścicielem jest ") + owner() + u'.',
        QString(),
        QStringLiteral("Program można bezpłatnie używać i przekazywać innym"),
        QStringLiteral("osobom, wyłącznie w jego obecnej postaci, bez zmian."),
        QString(),
        QStringLiteral("Nie wolno go sprzedawać ani rozpowszechniać za opłatą."),
        QString(),
        QStringLiteral("Właściciel programu nie ponosi odpowiedzialności"),
        QStringLiteral("za szkody wynikłe z jego używania."),
    };
}

} // namespace productinfo
