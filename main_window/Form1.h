// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class Notification;
class QLineEdit;
class QPushButton;

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void go();
    void fitFonts();

    QLineEdit *m_input;
    QLineEdit *m_output;
    QPushButton *m_go;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Where Qt cannot announce, what has the new digest heard.
    Notification *m_heard;
#endif
};
