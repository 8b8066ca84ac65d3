#pragma once

#include <QMessageBox>
#include <QString>

namespace melorin {

// Shows text in a box with one OK button (Enter and Esc both close it) in the
// middle of the primary screen, and returns once it is closed. The box is modal
// to the whole program: no other window takes input meanwhile.
void ShowMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                    QWidget* parent);

}  // namespace melorin
