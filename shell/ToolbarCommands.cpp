#include "shell/ToolbarCommands.h"

#include "library/DrawingState.h"
#include "library/Rounding.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "shell/AnswerMode.h"
#include "shell/ClipboardCopy.h"
#include "shell/LateBinding.h"
#include "shell/LayoutRedraw.h"
#include "shell/OutputRedraw.h"
#include "shell/PrintTopic.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "shell/WindowServices.h"

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <functional>

namespace {

constexpr double WidthStep = 1.2;
constexpr double HeightStep = 1.18;
constexpr int ScaledDownPageHeight = 346;

const QString CalcFormName = QStringLiteral("CalcForm");
const QString TheoryName = QStringLiteral("Theory");
const QString PlotformName = QStringLiteral("Plotform");

void results()
{
    shell::callByName(ActiveTopicForm.data(), "results");
}

// Redraws after a zoom.  A maximised window keeps its client area, so no
// resize lays it out for the new zoom step: it is laid out here.  (Its
// frame's twips are its normal frame, which it shows when restored.)
void zoomedResults()
{
    if (ActiveTopicForm && ActiveTopicForm->frameFixed())
        LayoutTopicForm();
    results();
}

void setActiveWidth(double twips)
{
    if (ActiveTopicForm)
        ActiveTopicForm->setWidthTwips(twips);
}

void setActiveHeight(double twips)
{
    if (ActiveTopicForm)
        ActiveTopicForm->setHeightTwips(twips);
}

// The default size at zoom step 0.  The step goes first: each resize lays
// the window out for the step it finds.
void toDefaultSize()
{
    TextSizeIncrease = 0;
    setActiveWidth(DefaultFormWidth);
    setActiveHeight(DefaultFormHeight);
}

// Every command first captions the calculations window with the active
// window's caption (loading it hidden) and refreshes the notes texts.
void commonFirstSteps()
{
    if (!ActiveTopicForm)
        return;
    const QPointer<Form> active = ActiveTopicForm.data();
    if (Form* calculations = shell::referWindow(CalcFormName); calculations && active)
        calculations->setCaption(active->caption());
    shell::callByName(ActiveTopicForm.data(), "TheoryButton");
}

// The active window's size becomes the remembered size (a maximised or
// minimised window's normal size: its frame's twips); all seven buttons are
// enabled.
void commonEnding()
{
    if (ActiveTopicForm) {
        const auto width = toInt16(ActiveTopicForm->widthTwips());
        const auto height = toInt16(ActiveTopicForm->heightTwips());
        if (width)
            RememberedFormWidth = *width;
        if (height)
            RememberedFormHeight = *height;
    }
    if (ShellHost* host = shellHost()) {
        for (int index = 1; index <= ShellHost::ToolbarButtonCount; ++index)
            host->setToolbarButtonEnabled(index, true);
    }
}

// The size output is drawn at: the default size at zoom step 0.  A
// maximised or minimised window stays as it is on the screen; only its
// client area takes the size a default-size frame gives it.
void toOutputSize()
{
    Form* form = ActiveTopicForm.data();
    if (!form || !form->frameFixed()) {
        toDefaultSize();
        return;
    }
    TextSizeIncrease = 0;
    form->setClientGeometry(QRect(form->geometry().topLeft(), DefaultClientSize(*form)));
}

// The active window's frame, client area and zoom step, put back after an
// output redraw.
struct ActiveLayout {
    QPointer<Form> form;
    QRect frame;
    QRect client;
    bool frameFixed = false;
    double zoom = 0;

    static ActiveLayout capture()
    {
        Form* form = ActiveTopicForm.data();
        if (!form)
            return {};
        return {form,
                QRect(form->leftTwips(), form->topTwips(), form->widthTwips(), form->heightTwips()),
                form->geometry(),
                form->frameFixed(),
                TextSizeIncrease};
    }

    // Size first, then place: a default size that had to move the window to
    // stay inside the main window leaves it where it was once it is back at
    // its own size.
    void restore() const
    {
        TextSizeIncrease = zoom;
        if (!form)
            return;
        if (frameFixed) {
            form->setClientGeometry(client);
            return;
        }
        form->setWidthTwips(frame.width());
        form->setHeightTwips(frame.height());
        form->setLeftTwips(frame.left());
        form->setTopTwips(frame.top());
    }
};

// Print and copy: redraw at the default size and zoom step 0 for the
// output, then put the window back at the size, place and zoom step it had
// and redraw.  Both redraws only lay the window out: a message the drawing
// raises was answered when the values were entered and does not come back.
void outputAtDefaultSize(const std::function<void()>& output)
{
    const LayoutRedrawScope layoutOnly;
    Form::setBusyPointer(true);
    const ActiveLayout own = ActiveLayout::capture();
    toOutputSize();
    results();
    output();
    own.restore();
    results();
    Form::setBusyPointer(false);
}

// Asks where the page goes (the print dialog), then prints each copy; a
// failed copy ends the printing.
void printCopies()
{
    const std::optional<int> copies = platform::choosePrintTarget();
    bool printed = true;
    for (int copy = 0; copies && printed && copy < *copies; ++copy)
        outputAtDefaultSize([&printed] { printed = PrintActiveForm(); });
}

void showNotes()
{
    shell::bringWindowToFront(TheoryName);
    shell::bringWindowToFront(CalcFormName);
    shell::showWindow(TheoryName);
}

bool isAlgebraWindow(const QString& name)
{
    static const QStringList names = {QStringLiteral("Simplifying"), QStringLiteral("AlgebraRules"),
                                      QStringLiteral("Laws"), QStringLiteral("MathematicalRules"),
                                      QStringLiteral("Algebra0")};
    return names.contains(name);
}

void showCalculations()
{
    const QString name = ActiveTopicForm ? ActiveTopicForm->formName() : QString();
    if (isAlgebraWindow(name)) {
        ShowAnswers = -1;
        AnswersWindow = ActiveTopicForm.data();
        if (name == QLatin1String("Algebra0"))
            shell::callByName(shell::referWindow(name), "results");
        else
            shell::callByName(ActiveTopicForm.data(), "Proc_1");
        shell::bringWindowToFront(TheoryName);
        return;
    }
    ShowAnswers = 0;
    shell::bringWindowToFront(TheoryName);
    shell::showWindow(CalcFormName);
}

void showGraph()
{
    shell::bringWindowToFront(TheoryName);
    shell::bringWindowToFront(CalcFormName);
    shell::showWindow(PlotformName);
}

// Back to the default size at zoom step 0; stops at its first failure and
// has no common ending.
void scaleDown()
{
    if (!ActiveTopicForm || IsToolForm() == -1)
        return;
    // Zooming lays the window out again: a drawing's message has answered
    // the action that caused it and does not come back.
    const LayoutRedrawScope zooming;
    toDefaultSize();
    if (!ActiveTopicForm)
        return;
    const auto width = toInt16(ActiveTopicForm->widthTwips());
    const auto height = toInt16(ActiveTopicForm->heightTwips());
    if (!width || !height)
        return;
    RememberedFormWidth = *width;
    RememberedFormHeight = *height;
    PictureBox* page = shell::namedControl<PictureBox>(ActiveTopicForm.data(), QStringLiteral("Calcbox"));
    if (!page)
        return;
    page->setPixelSize(page->width(), ScaledDownPageHeight);
    page->setScaleHeight(ScaledDownPageHeight);
    page->setScaleWidth(CalcPageScaleWidth);
    zoomedResults();
}

// One zoom step larger, centred across the top of the main window, while
// the window still fits three quarters of the main window's height.
// Returns false when it stopped (the common ending is then skipped).
bool scaleUp()
{
    ShellHost* host = shellHost();
    if (!ActiveTopicForm || !host)
        return false;
    if (0.75 * static_cast<double>(host->mainHeightTwips()) < static_cast<double>(ActiveTopicForm->heightTwips()))
        return false;
    const LayoutRedrawScope zooming;
    if (!ActiveTopicForm->setWidthTwips(ActiveTopicForm->widthTwips() * WidthStep))
        return false;
    if (!ActiveTopicForm || !ActiveTopicForm->setHeightTwips(ActiveTopicForm->heightTwips() * HeightStep))
        return false;
    TextSizeIncrease = NextZoomStep(TextSizeIncrease);
    if (!ActiveTopicForm)
        return false;
    ActiveTopicForm->setLeftTwips(host->mainWidthTwips() / 2.0 - ActiveTopicForm->widthTwips() / 2.0);
    ActiveTopicForm->setTopTwips(0);
    zoomedResults();
    return true;
}

} // namespace

double NextZoomStep(double step)
{
    const double next = step + 1;
    return next == 1 ? 2.0 : next;
}

void RunToolbarCommand(int16_t code)
{
    // One button press is one action: a message its redraws raise shows once.
    const OutputRedrawScope oneAction;
    commonFirstSteps();
    switch (code) {
    case CommandPrint:
        printCopies();
        break;
    case CommandCopy:
        outputAtDefaultSize(CopyToClipboard);
        break;
    case CommandNotes:
        showNotes();
        break;
    case CommandCalculations:
        showCalculations();
        break;
    case CommandGraph:
        showGraph();
        break;
    case CommandScaleDown:
        scaleDown();
        return;
    case CommandScaleUp:
        if (!scaleUp())
            return;
        break;
    default:
        break;
    }
    commonEnding();
}

void SizeTopicWindowsForScreen(double mainHeightTwips)
{
    RememberedFormWidth = DefaultFormWidth;
    RememberedFormHeight = DefaultFormHeight;
    for (int step = 0; step < 5; ++step) {
        if (!(0.75 * mainHeightTwips >= RememberedFormHeight))
            return;
        const auto width = toInt16(roundHalfEven(RememberedFormWidth * WidthStep));
        const auto height = toInt16(roundHalfEven(RememberedFormHeight * HeightStep));
        if (!width || !height)
            return;
        RememberedFormWidth = *width;
        RememberedFormHeight = *height;
        TextSizeIncrease = NextZoomStep(TextSizeIncrease);
    }
}
