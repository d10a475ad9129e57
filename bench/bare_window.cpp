// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// The reference for start-up and paste figures: a plain Qt window with the
// same three controls in the same places, whose Go shows a fixed text.

#include "Form1Geometry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setObjectName(QStringLiteral("Form1"));
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(Form1Geometry::window);

    auto *go = new QPushButton(QStringLiteral("&Go"), &window);
    go->setObjectName(QStringLiteral("Command_Go"));
    go->setGeometry(Form1Geometry::go);
    auto *input = new QLineEdit(&window);
    input->setObjectName(QStringLiteral("Text_Input"));
    input->setGeometry(Form1Geometry::input);
    input->setMaxLength(std::numeric_limits<int>::max());
    auto *output = new QLineEdit(&window);
    output->setObjectName(QStringLiteral("Text_Output"));
    output->setGeometry(Form1Geometry::output);
    output->setMaxLength(std::numeric_limits<int>::max());
    go->setFocus();

    QObject::connect(go, &QPushButton::clicked, output,
                     [output] { output->setText(QStringLiteral("00000000000000000000000000000000")); });

    window.show();
    return app.exec();
}
