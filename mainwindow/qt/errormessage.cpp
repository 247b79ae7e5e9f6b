#include "mainwindow/qt/errormessage.h"

#include "text/qt/toqstring.h"
#include "text/windowtext.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// Qt centres a message box before the box takes its final size; this one is
// centred on the size it is shown at.
class ErrorBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        move(screen()->availableGeometry().center() - rect().center());
    }
};

} // namespace

void showErrorMessage(const QString &text)
{
    // No parent: the box is centred on the screen, not on the window.
    ErrorBox box(QMessageBox::Critical, toQString(windowtext::errorCaption()), text, QMessageBox::Ok);
    // The platform's standard box has a plain OK button, without a style icon.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}
