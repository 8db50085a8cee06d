/*
 * Holds what the shell's secondary windows have in common: their registration, the lookup of
 * controls on another window, and their placing and sizing in twips. A window's constructor calls
 * makeSharedWindow and, for a text window, buildNotesFrame; fitNotesFrame then runs on activation,
 * when the text is known. The lookups let printing work on a topic window or a shared window
 * without knowing its class.
 */
#include "shell/SharedWindows.h"

#include "platform/FormRegistry.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "library/DrawingState.h"
#include "shell/CalcForm.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/Printing.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "shell/SubText.h"
#include "shell/Theory.h"
#include "shell/TopicForm.h"

#include <QPalette>
#include <QShortcut>

void registerSharedWindows(FormRegistry& registry)
{
    // The lambdas construct a window only when called. The names are also lookup keys: printing
    // asks for "Plotform" and "Printing" by exactly these strings.
    registry.registerForm(QStringLiteral("CalcForm"), [] { return new CalcForm; });
    registry.registerForm(QStringLiteral("Theory"), [] { return new Theory; });
    registry.registerForm(QStringLiteral("SubText"), [] { return new SubText; });
    registry.registerForm(QStringLiteral("Plotform"), [] { return new Plotform; });
    registry.registerForm(QStringLiteral("Printing"), [] { return new Printing; });
}

PictureBox* pictureNamed(Form* form, const QString& name)
{
    // A topic window holds its pictures as members; any other window is
    // searched by the controls' names.
    if (auto* topic = qobject_cast<TopicForm*>(form)) {
        // A member that is still null, or any other name, falls through to the search by object
        // name below.
        if (name == QLatin1String("Picture1") && topic->Picture1)
            return topic->Picture1;
        if (name == QLatin1String("Calcbox") && topic->Calcbox)
            return topic->Calcbox;
    }
    return shell::namedControl<PictureBox>(form, name);
}

Label* labelNamed(Form* form, const QString& name)
{
    return shell::namedControl<Label>(form, name);
}

Chart* chartOf(Form* form)
{
    if (auto* topic = qobject_cast<TopicForm*>(form); topic && topic->MSChart1)
        return topic->MSChart1;
    return shell::namedControl<Chart>(form, QStringLiteral("MSChart1"));
}

bool showsGraphingChart(const Form* form)
{
    if (!form || form->formName() != QLatin1String("Graphing"))
        return false;
    // Sub-topics count from 0, and a reset state holds 0, so a graphing window counts as showing
    // its drawing until sub-topic 2 to 6 is selected.
    const int16_t subTopic = SelectedSubTopic[GraphingFormNumber];
    return subTopic >= 2 && subTopic <= 6;
}

void centreInMainWindow(Form& window)
{
    const ShellHost* host = shellHost();
    if (!host)
        return;
    // With a main height of 9000 and a window height of 5430 the top is 1785; a window larger than
    // the main one gets a negative position. Dividing by 2.0 keeps the half twip of an odd
    // difference.
    window.setTopTwips((host->mainHeightTwips() - window.heightTwips()) / 2.0);
    window.setLeftTwips((host->mainWidthTwips() - window.widthTwips()) / 2.0);
}

void placeInTwips(QWidget& control, double left, double top, double width, double height)
{
    const auto x = platform::pixelsFromTwips(left);
    const auto y = platform::pixelsFromTwips(top);
    const auto w = platform::pixelsFromTwips(width);
    const auto h = platform::pixelsFromTwips(height);
    // All four values must convert, or the control keeps its old geometry altogether. Width and
    // height are at least one pixel.
    if (x && y && w && h)
        control.setGeometry(*x, *y, qMax(1, *w), qMax(1, *h));
}

void makeSharedWindow(Form& window, double left, double top, double width, double height, KeyClose keyClose)
{
    // Qt tells the main Enter key (Key_Return) from the keypad's (Key_Enter), so both are listed.
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window, [&window, keyClose] {
            if (keyClose == KeyClose::Hide)
                window.hideForm();
            else
                window.unloadForm();
        });
    }
    window.setMdiChild(false);
    // CustomizeWindowHint switches off the default title-bar hints, which leaves just the caption
    // asked for here.
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    window.setLeftTwips(left);
    window.setTopTwips(top);
    window.setWidthTwips(width);
    window.setHeightTwips(height);
}

void buildNotesFrame(PictureBox& picture, Label& label, double labelWidth)
{
    placeInTwips(picture, 120, 120, 8295, 5175);
    picture.setBackColour(Qt::white);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, platform::colourFromValue(platform::WindowBackgroundColour));
    palette.setColor(QPalette::WindowText, platform::colourFromValue(platform::WindowTextColour));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9.75);
    label.setFont(font);
    label.setWordWrap(true);
    // The height of 240 is provisional; fitNotesFrame replaces it once there is text to measure.
    placeInTwips(label, 120, 120, labelWidth, 240);
}

void fitNotesFrame(Form& window, PictureBox& picture, Label& label)
{
    const bool zoomed = TextSizeIncrease >= 1;
    QFont font = label.font();
    font.setPointSizeF(zoomed ? 14 : 10);
    label.setFont(font);
    // The label wraps at its width and grows to the height its text needs.
    placeInTwips(label, 120, 120, zoomed ? 10000 : 7935, 240);
    // The height needed depends on both font and width, so those are set first. qMax covers
    // heightForWidth returning -1 when it has no answer.
    label.resize(label.width(), qMax(1, label.heightForWidth(label.width())));
    const int labelWidth = platform::twipsFromPixels(label.width());
    const int labelHeight = platform::twipsFromPixels(label.height());
    // Sizes are read back from the control in pixels, so the outer ones follow its real size.
    // Apart from pixel rounding, a label 7935 wide gives a picture box of 8185 and a window of
    // 8485; zoomed, 10000 gives 10250 and 10550.
    placeInTwips(picture, 120, 120, labelWidth + 250, labelHeight + 400);
    window.setWidthTwips(platform::twipsFromPixels(picture.width()) + 300);
    window.setHeightTwips(platform::twipsFromPixels(picture.height()) + 700);
}
