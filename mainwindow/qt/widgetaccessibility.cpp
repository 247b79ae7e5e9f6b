/*
 * Registers a factory with Qt that picks an accessibility interface by an object's run-time type,
 * so the widgets themselves need no accessibility code beyond the install call.
 */
#include "mainwindow/qt/widgetaccessibility.h"

#include "mainwindow/qt/captionbox.h"
#include "mainwindow/qt/captionboxaccessible.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/texttableview.h"

#include <QAccessibleWidget>

namespace {

// A table read out whole: its name, and its rows as tab-separated lines.
class TextTableAccessible : public QAccessibleWidget {
public:
    explicit TextTableAccessible(TextTableView *view)
        : QAccessibleWidget(view, QAccessible::Table)
    {
    }
    QString text(QAccessible::Text kind) const override
    {
        // Both kinds give the full table text; the name and other kinds come from the base class.
        if (kind == QAccessible::Description || kind == QAccessible::Value)
            return static_cast<const TextTableView *>(widget())->allText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *programWidget(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<CaptionBox *>(object))
        return new CaptionBoxAccessible(box);
    if (auto *view = qobject_cast<ImageView *>(object))
        return new QAccessibleWidget(view, view->accessibleRole());
    if (auto *table = qobject_cast<TextTableView *>(object))
        return new TextTableAccessible(table);
    // Null declines the object, so Qt goes on to its other factories and built-in interfaces.
    return nullptr;
}

} // namespace

void installWidgetAccessibility()
{
    // A local static's initializer runs on the first call only, so repeated calls are harmless.
    static const bool installed = [] {
        QAccessible::installFactory(programWidget);
        return true;
    }();
    Q_UNUSED(installed);
}
