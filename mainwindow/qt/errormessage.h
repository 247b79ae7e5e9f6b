#pragma once

#include <QString>

// The standard error message box: caption "Error", error icon, one OK button,
// centred on the screen, modal.
void showErrorMessage(const QString &text);
