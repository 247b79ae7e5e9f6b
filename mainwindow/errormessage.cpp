#include "errormessage.h"

#include <QMessageBox>

void showErrorMessage(const QString &text)
{
    // No parent: the box is centred on the screen, not on the window.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
    box.exec();
}
