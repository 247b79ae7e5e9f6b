#include "mainwindow/qt/widgetaccessibility.h"

#include "mainwindow/qt/captionbox.h"
#include "mainwindow/qt/captionboxaccessible.h"
#include "mainwindow/qt/imageview.h"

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
    static const bool installed = [] {
        QAccessible::installFactory(programWidget);
        return true;
    }();
    Q_UNUSED(installed);
}
