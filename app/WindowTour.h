#pragma once

#include <QSize>
#include <QString>
#include <functional>

class Form;
class FormRegistry;
class MDIForm1;
class PictureBox;
class QImage;

// One state of a window on the tour, drawn and settled.
struct TourStop {
    Form* window = nullptr;
    QString windowName;
    QString title;     // the contents entry or the menu item
    int position = 0;  // the contents position; 0 for windows opened from a menu or by name
    int subTopic = -1; // the sub-topic of a contents position or of a window opened by name
    QString state;     // what was done to the window: "opened", "option E24", ...
};

using TourVisit = std::function<void(const TourStop&)>;

// Topic windows at their default size and zoom step 0, whatever screen the
// start-up saw.
void setDefaultTopicWindowSize(MDIForm1& mainWindow);

// The window sizes the tour looks at: the default size, the size windows
// open with from the contents on a 1280 x 1024 and on a 1024 x 768 screen,
// and maximised on 1280 x 1024.
enum class TourSize { Default, Screen1280x1024, Screen1024x768, Maximised1280x1024 };
inline constexpr TourSize AllTourSizes[] = {TourSize::Default, TourSize::Screen1280x1024, TourSize::Screen1024x768,
                                           TourSize::Maximised1280x1024};
QString tourSizeName(TourSize size);

// The title bar the window system keeps above a maximised main window; a
// maximised window has no other frame.
inline constexpr int MaximisedTitleBarHeight = 19;

// The client area of the main window maximised on a screen of that size.
QSize maximisedMainClientSize(QSize screen);

// Sizes the main window as maximised on that size's screen and the topic
// windows as the start-up sizes them there (the default size for
// TourSize::Default).
void setTourSize(MDIForm1& mainWindow, TourSize size);

// A window just opened, maximised at TourSize::Maximised1280x1024 as a user
// maximises it there; left as it opened at the other sizes.
void showAtTourSize(Form* window, TourSize size);

// Looks at the program as a user would, one state after another:
//  1. every sub-topic position of the contents, opened from the contents,
//     then after each action button it shows, pressed in turn (with a few
//     ticks of an animation it starts) and pressed again while each press
//     shows a state not seen yet, up to six presses, as a user steps
//     through a construction or a sequence; and likewise every sub-topic of
//     the complete topic windows that no contents entry opens, opened by
//     name;
//  2. every calculator of the Toolbox menu, opened from the menu, and every
//     calculator no menu opens, opened by name, as it opens, then in each
//     of its options, each in the other output format as well (with the
//     values the option starts with);
//  3. every editor of the Editors menu as it opens.
// Each window a student can open is looked at as the student sees it once it
// has settled: as it opens, and after each action, a few ticks of its running
// timers pass, so that an animation has stepped and a picture a timer
// finishes is finished (the topic windows no student opens tick only after
// their actions).
// Events are processed after each step, as the event loop would; a window is
// closed when the tour leaves it, and the graph window with it.  Windows not
// built yet are passed over.  At TourSize::Maximised1280x1024 each window is
// maximised as it opens; the other sizes leave windows at the size they open
// with (call setTourSize first).
void tourAllWindows(MDIForm1& mainWindow, FormRegistry& registry, const TourVisit& visit,
                    TourSize size = TourSize::Default);

// A picture as a user sees it: its drawing with the controls that stand on
// it (sliders, small pictures, a chart), each drawn as it shows.  A picture
// that is not shown (the calculations page) is its drawing alone.
QImage shownPicture(PictureBox& picture);
