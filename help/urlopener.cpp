/*
 * Opens addresses through a replaceable function, at first the desktop's; setUrlOpener returns the
 * previous one, so it can be put back.
 */
#include "urlopener.h"

#include <QDesktopServices>

#include <utility>

namespace {

UrlOpener &currentOpener()
{
    static UrlOpener opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return opener;
}

} // namespace

bool openUrl(const QUrl &url)
{
    return currentOpener()(url);
}

UrlOpener setUrlOpener(UrlOpener opener)
{
    return std::exchange(currentOpener(), std::move(opener));
}
