// The reference for start-up and paste figures: a plain Qt window with the
// same three controls in the same places, whose Go shows a fixed text.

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
    window.resize(312, 213);

    auto *go = new QPushButton(QStringLiteral("&Go"), &window);
    go->setObjectName(QStringLiteral("Command_Go"));
    go->setGeometry(94, 128, 109, 29);
    auto *input = new QLineEdit(&window);
    input->setObjectName(QStringLiteral("Text_Input"));
    input->setGeometry(24, 40, 265, 19);
    input->setMaxLength(std::numeric_limits<int>::max());
    auto *output = new QLineEdit(&window);
    output->setObjectName(QStringLiteral("Text_Output"));
    output->setGeometry(24, 62, 265, 19);
    output->setMaxLength(std::numeric_limits<int>::max());
    go->setFocus();

    QObject::connect(go, &QPushButton::clicked, output,
                     [output] { output->setText(QStringLiteral("00000000000000000000000000000000")); });

    window.show();
    return app.exec();
}
