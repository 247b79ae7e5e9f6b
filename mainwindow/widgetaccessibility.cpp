/*
 * Supplies Qt with accessible interfaces for caption boxes and image views through a factory; a
 * null result leaves other objects to Qt's remaining factories.
 */
#include "widgetaccessibility.h"

#include "captionbox.h"
#include "captionboxaccessible.h"
#include "imageview.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *programWidget(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<CaptionBox *>(object))
        return new CaptionBoxAccessible(box);
    if (auto *view = qobject_cast<ImageView *>(object))
        return new QAccessibleWidget(view, view->accessibleRole());
    return nullptr;
}

} // namespace

void installWidgetAccessibility()
{
    // The static initializer runs once, so repeated calls install the factory once.
    static const bool installed = [] {
        QAccessible::installFactory(programWidget);
        return true;
    }();
    Q_UNUSED(installed);
}
