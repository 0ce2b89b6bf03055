#include "AboutBox.h"

#include <QMessageBox>

namespace tavolent {

namespace {

const QString lineBreak = QStringLiteral("\r\n");
const QString title = QStringLiteral("Acerca...");

} // namespace

QString aboutMessage() {
    return "Tavolent " + lineBreak + lineBreak + " por:" + lineBreak + "      Equipo Tavolent " +
           lineBreak + lineBreak + "tavolent@example.org" + lineBreak +
           "https://tavolent.example.org";
}

void ShowAbout(QWidget* parent) {
    // Qt breaks lines at LF alone and would draw the CR as a glyph.
    QString shown = aboutMessage();
    shown.replace(lineBreak, "\n");
    QMessageBox box(QMessageBox::Question, title, shown, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tavolent
