#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

private:
    void go();

    QLineEdit *m_input;
    QLineEdit *m_output;
    QPushButton *m_go;
};
