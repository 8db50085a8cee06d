#pragma once

#include <QWidget>

class QToolButton;

// A pair of arrow buttons, up above down.  Each arrow has its own click
// notification; clickUp() and clickDown() press them from the program.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void clickUp();
    void clickDown();

signals:
    void upClicked();
    void downClicked();

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
