/*
 * Writes the error to stderr before opening the box, since exec() blocks until the user closes it.
 */
#include "PortErrorBox.h"

#include <QMessageBox>
#include <iostream>

namespace tavolent {

void reportPortError(QWidget* parent, const PortError& error) {
    std::cerr << "tavolent: " << error.what() << std::endl;
    QMessageBox box(QMessageBox::Critical, "Tavolent", QString::fromUtf8(error.what()),
                    QMessageBox::Ok, parent);
    // Keeps Qt from taking a device name that contains tags for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tavolent
