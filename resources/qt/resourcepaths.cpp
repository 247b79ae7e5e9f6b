/*
 * Gives fixed Qt resource paths; the ":/" prefix addresses data inside the executable.
 */
#include "resources/qt/resourcepaths.h"

namespace resourcepaths {

QString icon()
{
    return QStringLiteral(":/oscilora/icon.png");
}

QString strip()
{
    return QStringLiteral(":/oscilora/strip.jpg");
}

} // namespace resourcepaths
