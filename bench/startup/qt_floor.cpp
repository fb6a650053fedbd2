// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to put a window with text on screen: the Qt part
// of Tavrel's start-up cost, for bench/startup.sh to show beside Tavrel and xmessage.
// Same size and colours as Tavrel's window, one line of text in the default font.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(334, 253);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(198, 197, 187));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    auto *body = new QWidget(&window);
    body->setGeometry(92, 45, 50, 142);
    palette.setColor(QPalette::Window, QColor(217, 219, 200));
    body->setPalette(palette);
    body->setAutoFillBackground(true);
    auto *text = new QLabel(QStringLiteral("Tavrel"), &window);
    text->move(149, 8);

    window.show();
    return QApplication::exec();
}
