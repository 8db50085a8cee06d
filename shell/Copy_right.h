#pragma once

#include "platform/Form.h"

class Panel;
class PictureBox;
class Timer;

// The splash and about window: a window of its own without a title bar,
// centred on the main window, showing the program's splash picture.  Its
// timer closes it 5000 ms after it was loaded; the about item of the Window
// menu stops the timer so that the window stays until it is closed.
class Copy_right : public Form {
    Q_OBJECT
public:
    static constexpr int TimerInterval = 5000; // ms

    explicit Copy_right(QWidget* parent = nullptr);

    Panel* SSPanel1 = nullptr;
    PictureBox* Picture1 = nullptr;
    Timer* Timer1 = nullptr;

protected:
    void onLoad() override;
    void onUnload() override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Timer1_Timer();
    void closeByUser();
    void drawSplashPicture();
};
