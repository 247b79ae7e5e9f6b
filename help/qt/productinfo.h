#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The product texts (producttext.h) as Qt types, and what only the desktop names.
namespace productinfo {

QString programTitle();
QString desktopId();        // the name of its desktop entry, icons and metainfo
QString seriesLabel();
QString owner();
QString copyrightNotice();
QString homePageAddress();
QUrl homePageLink();
QString furtherReading();
QStringList termsOfUse();

} // namespace productinfo
