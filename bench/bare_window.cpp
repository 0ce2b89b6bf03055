// The references for the start-up benchmark: one fixed-size Qt window and nothing else, or with
// `--buttons` the same window holding eleven captioned push buttons, which is what drawing text
// costs before any of the program's own work.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare Qt window");
    window.setFixedSize(265, 73);
    if (QApplication::arguments().contains("--buttons")) {
        for (int n = 0; n < 11; ++n) {
            auto* button = new QPushButton(QString("D&%1").arg(n), &window);
            button->setGeometry(8 + 24 * n, 16, 22, 17);
        }
    }
    window.show();
    return QApplication::exec();
}
