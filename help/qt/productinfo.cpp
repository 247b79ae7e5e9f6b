/*
 * Converts the producttext strings to Qt types on each call and stores nothing; the desktop name
 * alone comes straight from a build macro.
 */
#include "help/qt/productinfo.h"

#include "help/producttext.h"
#include "text/qt/toqstring.h"

namespace productinfo {

QString programTitle()
{
    return toQString(producttext::programTitle());
}

QString desktopId()
{
    return QStringLiteral(OSCILORA_DESKTOP_ID);
}

QString seriesLabel()
{
    return toQString(producttext::seriesLabel());
}

QString owner()
{
    return toQString(producttext::owner());
}

QString copyrightNotice()
{
    return toQString(producttext::copyrightNotice());
}

QString homePageAddress()
{
    return toQString(producttext::homePageAddress());
}

QUrl homePageLink()
{
    const std::string_view link = producttext::homePageLink();
    // A string_view need not end in a zero, so its length is passed along.
    return QUrl(QString::fromLatin1(link.data(), qsizetype(link.size())));
}

QString furtherReading()
{
    return toQString(producttext::furtherReading());
}

QStringList termsOfUse()
{
    QStringList lines;
    // The returned vector lives until the loop ends, which keeps the references valid; empty lines
    // are carried over too.
    for (const std::u16string &line : producttext::termsOfUse())
        lines.append(toQString(line));
    return lines;
}

} // namespace productinfo
