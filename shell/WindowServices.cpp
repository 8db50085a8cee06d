#include "shell/WindowServices.h"

#include "library/BaseTextSize.h"
#include "library/DrawingState.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "platform/Colors.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/TextFit.h"
#include "shell/LateBinding.h"
#include "shell/OutputRedraw.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"

#include <QStringList>
#include <QWidget>
#include <cmath>

namespace {

// Below this width a caption strip would cut its words or shrink them past
// reading.
constexpr int ReadableCaptionStripWidth = 120;
constexpr int ToolboxFormWidth = 8070;

// Drawing area's logical width, its base logical height and its height while
// the value panel is hidden; the extra pixels it then takes.
constexpr double DrawingScaleWidth = 701;
constexpr double DrawingScaleHeight = 405;
constexpr double DrawingScaleHeightNoPanel = 420;
constexpr int NoPanelExtraHeight = 80;

// Calculations page widths: at zoom step 0, and at larger steps with its
// logical width.
constexpr int CalcPageWidth = 449;
constexpr int CalcPageZoomedWidth = 641;

// The mark the toolbox windows show in their example strip until "Test" is
// pressed.
const QString ToolboxMarkText = QStringLiteral("Press Test for a worked example.");

void setToolbarButton(int index, bool visible)
{
    if (ShellHost* host = shellHost())
        host->setToolbarButtonVisible(index, visible);
}

void hideAllToolbarButtons()
{
    for (int index = 1; index <= ShellHost::ToolbarButtonCount; ++index)
        setToolbarButton(index, false);
}

QWidget* arrayElement(const QObject* window, const char* name, int index)
{
    return findArrayElement<QWidget>(window, QString::fromLatin1(name), index);
}

// Sets a picture box's pixel height, keeping its width (the box may be
// hidden, so its image is resized directly).
void setPictureHeight(PictureBox& picture, int height)
{
    picture.setPixelSize(picture.width(), height);
}

// Pixels per drawing unit of a drawing area laid out in a client area of
// `client` pixels; 0 when it has no room.
double drawingPixelsPerUnit(QSize client, bool panelShown, double scaleHeight)
{
    const double width = client.width() - 15;
    const double height = client.height() - 100 + (panelShown ? 0 : NoPanelExtraHeight);
    if (width <= 0 || height <= 0)
        return 0;
    return std::min(width / DrawingScaleWidth, height / scaleHeight);
}

// The frame's border, the frame's size less the client area's, as a window
// that is neither maximised nor minimised has it: a maximised child window
// shows none, yet its picture is the default-size picture scaled, as every
// other window's is.
QSize normalFrameBorder(const Form& window)
{
    static QSize lastNormal(-1, -1);
    const QWidget* frame = window.frameWidget();
    // A child window's frame holds the form within its margins (the form
    // may be larger than what shows when the frame is smaller than the
    // form's least size); a top-level form's frame is the window system's.
    const QMargins margins = frame->contentsMargins();
    const QSize border = frame != &window
        ? QSize(margins.left() + margins.right(), margins.top() + margins.bottom())
        : QSize(qRound(window.widthTwips() / 15.0) - window.width(), qRound(window.heightTwips() / 15.0) - window.height());
    // On its way to maximised a child window drops its border before it
    // reports the state: a framed window without a border is not normal.
    const bool framedChild = frame != &window && !(frame->windowFlags() & Qt::FramelessWindowHint);
    const bool normal = !(frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
        && !(framedChild && border.isEmpty());
    if (normal) {
        lastNormal = border;
        return border;
    }
    return lastNormal.isValid() ? lastNormal : border;
}

// How much larger than their point size the drawing's texts print: as much
// as the drawing is larger than at the default window size, so that the
// picture at any size is the default-size picture scaled, texts included.
double drawingTextScale(const Form& window, const PictureBox& picture, bool panelShown)
{
    const QSize defaultClient = DefaultClientSize(window);
    const double designHeight = panelShown ? DrawingScaleHeight : DrawingScaleHeightNoPanel;
    const double design = drawingPixelsPerUnit(defaultClient, panelShown, designHeight);
    const double now = std::abs(picture.pixelsPerUnitX());
    return design > 0 && now > 0 ? now / design : 1.0;
}

// Puts `first` ahead of every other tab stop of the window.
void putFirstInTabOrder(QWidget& window, QWidget& first)
{
    QList<QWidget*> stops;
    int guard = 0;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window && guard < 100000; w = w->nextInFocusChain(), ++guard) {
        if (w != &first && window.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            stops << w;
    }
    QWidget* previous = &first;
    for (QWidget* stop : stops) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

} // namespace

void SaveToolbarState(int16_t formNumber)
{
    if (CurrentPicture)
        CurrentPicture->setToolTip(QString());
    int32_t mask = 0;
    if (ToolbarFlag1 != 0)
        mask += 1;
    if (ToolbarFlag2 != 0)
        mask += 2;
    if (ToolbarFlag3 != 0)
        mask += 4;
    if (ToolbarFlag4 != 0)
        mask += 8;
    if (ToolbarFlag5 != 0)
        mask += 16;
    if (formNumber < 0 || formNumber >= FormNumberCount)
        return; // no such entry: nothing is stored
    ToolbarStateByForm[static_cast<size_t>(formNumber)] = mask;
}

void ApplyToolbarState(int16_t mask)
{
    if (RememberedFormWidth == 0) {
        RememberedFormWidth = DefaultFormWidth;
        RememberedFormHeight = DefaultFormHeight;
    }
    if (!ActiveTopicForm || IsToolForm() == -1)
        return;

    // The window's own resize handling lays it out and redraws it, twice
    // for one change of size: a message of the drawing shows once.
    const OutputRedrawScope resizing;
    if (ActiveTopicForm)
        ActiveTopicForm->setWidthTwips(RememberedFormWidth);
    if (ActiveTopicForm)
        ActiveTopicForm->setHeightTwips(RememberedFormHeight);
    LayoutTopicForm();

    ToolbarFlag1 = ToolbarFlag2 = ToolbarFlag3 = ToolbarFlag4 = ToolbarFlag5 = 0;
    int m = mask;
    if (m >= 32)
        m -= 32;
    if (m >= 16) {
        ToolbarFlag5 = -1;
        m -= 16;
    }
    if (m >= 8) {
        ToolbarFlag4 = -1;
        m -= 8;
    }
    if (m >= 4) {
        ToolbarFlag3 = -1;
        m -= 4;
    }
    if (m >= 2) {
        ToolbarFlag2 = -1;
        m -= 2;
    }
    if (m >= 1)
        ToolbarFlag1 = -1;

    shell::closeWindow(QStringLiteral("CalcForm"));
    shell::closeWindow(QStringLiteral("Theory"));

    const int16_t flags[] = {ToolbarFlag1, ToolbarFlag2, ToolbarFlag3, ToolbarFlag4, ToolbarFlag5};
    for (int index = 1; index <= 5; ++index)
        setToolbarButton(index, flags[index - 1] != 0);
}

void HideToolbarWhenNoTopics()
{
    FormRegistry* registry = shellRegistry();
    if (!registry)
        return;
    // The main window is not one of the registry's forms: it counts as one.
    const int loadedWindows = registry->loadedCount() + 1;
    if (loadedWindows <= ShellWindowCount)
        hideAllToolbarButtons();
}

void HideToolbarButtons()
{
    TextScaleY = 1.0;
    hideAllToolbarButtons();
}

int16_t IsToolForm()
{
    // Without an active window the name cannot be read; every caller then
    // ends, as it does for a tool window.
    if (!ActiveTopicForm)
        return -1;
    const QString name = ActiveTopicForm->formName();
    bool toolWindow = false;
    if (name.left(3) == QLatin1String("TB_")) {
        HideToolbarWhenNoTopics();
        toolWindow = true;
    }
    static const QStringList toolWindows = {QStringLiteral("Plotform"), QStringLiteral("Programming"),
                                            QStringLiteral("GraphEditor"), QStringLiteral("StatsEditor"),
                                            QStringLiteral("EquationEditor")};
    for (const QString& toolName : toolWindows) {
        if (name == toolName) {
            HideToolbarWhenNoTopics();
            toolWindow = true;
        }
    }
    if (name == QLatin1String("AlgebraEditor")) {
        HideToolbarWhenNoTopics();
        return -1;
    }
    return toolWindow ? -1 : 0;
}

QSize DefaultClientSize(const Form& window)
{
    const QSize border = normalFrameBorder(window);
    return {qRound(DefaultFormWidth / 15.0) - border.width(), qRound(DefaultFormHeight / 15.0) - border.height()};
}

void LayoutTopicForm()
{
    if (!ActiveTopicForm || IsToolForm() == -1)
        return;
    setToolbarButton(6, true);
    setToolbarButton(7, true);

    Form* window = ActiveTopicForm;
    if (!window)
        return;
    const int clientWidth = window->clientWidth();
    const int clientHeight = window->clientHeight();
    PictureBox* picture = shell::namedControl<PictureBox>(window, QStringLiteral("Picture1"));
    QWidget* panel = shell::namedControl<QWidget>(window, QStringLiteral("Panel3D1"));
    QWidget* strip = shell::namedControl<QWidget>(window, QStringLiteral("SSPanel1"));

    // A negative size is refused and that step skipped.
    const int pictureHeight = clientHeight - 100;
    const int pictureWidth = clientWidth - 15;
    auto sizePicture = [&](double scaleHeight) {
        if (!picture)
            return;
        if (pictureHeight >= 0)
            setPictureHeight(*picture, pictureHeight);
        if (pictureWidth >= 0)
            picture->setPixelSize(pictureWidth, picture->height());
        picture->setScaleHeight(scaleHeight);
        picture->setScaleWidth(DrawingScaleWidth);
    };

    const bool panelShown = !panel || !panel->isHidden();
    // A handler that sets its window up again draws at step 0; the layout
    // follows the windows' own step.
    const double scaleHeight =
        panelShown ? DrawingScaleHeight + 4.0 * BaseTextSizeScope::windowStep() : DrawingScaleHeightNoPanel;
    if (panelShown) {
        sizePicture(scaleHeight);
        if (panel && picture)
            panel->move(panel->x(), picture->height() + 20);
        if (strip && panel) {
            strip->move(panel->x() + panel->width() + 10, panel->y());
            const int stripWidth = clientWidth - 23 - panel->width();
            if (stripWidth >= 0)
                strip->resize(stripWidth, strip->height());
            ShowCaptionStripWhenReadable(strip, panel, clientWidth);
        }
    } else {
        sizePicture(scaleHeight);
        if (picture)
            setPictureHeight(*picture, picture->height() + NoPanelExtraHeight);
    }
    if (picture)
        picture->setTextScale(drawingTextScale(*window, *picture, panelShown));
}

void ShowCaptionStripWhenReadable(QWidget* strip, const QWidget* panel, int clientWidth)
{
    if (!strip)
        return;
    const bool panelShown = panel && !panel->isHidden();
    // Read whole: wide enough to read and tall enough for every line.
    const bool readable = strip->width() >= ReadableCaptionStripWidth && strip->geometry().right() < clientWidth
        && captionFits(*strip);
    strip->setVisible(panelShown && readable);
}

void ScaleCalcbox()
{
    PictureBox* page = shell::namedControl<PictureBox>(ActiveTopicForm.data(), QStringLiteral("Calcbox"));
    if (!page)
        return;
    if (TextSizeIncrease < 1) {
        page->setPixelSize(CalcPageWidth, page->height());
        // One unit a pixel, whatever scale width a zoom step left.
        page->setScaleHeight(page->height());
        page->setScaleWidth(CalcPageWidth);
    } else {
        page->setPixelSize(CalcPageZoomedWidth, 2 * page->height());
        // One unit as many pixels down as across.
        page->setScaleHeight(page->height() * CalcPageScaleWidth / CalcPageZoomedWidth);
        page->setScaleWidth(CalcPageScaleWidth);
    }
    // The page at a zoom step is the page of step 0 enlarged, texts
    // included: at step 0 one unit is one pixel.
    page->setTextScale(std::abs(page->pixelsPerUnitX()));
}

void SetTriggerButtons(int16_t show0, int16_t show1, int16_t show2)
{
    const int16_t flags[] = {show0, show1, show2};
    for (int index = 0; index < 3; ++index) {
        if (QWidget* button = arrayElement(ActiveTopicForm.data(), "Trigger", index)) {
            button->setEnabled(flags[index] != 0);
            button->setVisible(flags[index] != 0);
        }
    }
}

void ShowInputPairs(int16_t count)
{
    const Form* window = ActiveTopicForm.data();
    for (int index = 0; index < count; ++index) {
        if (QWidget* button = arrayElement(window, "SelectButton", index))
            button->hide();
        if (QWidget* label = arrayElement(window, "InputLabel", index))
            label->hide();
    }
    for (int index = 0; index <= InputPairCount; ++index) {
        if (QWidget* button = arrayElement(window, "SelectButton", index))
            button->show();
        if (QWidget* label = arrayElement(window, "InputLabel", index))
            label->show();
    }
    InputPairCount = 0;
}

void SetupToolboxForm()
{
    const double saved = static_cast<double>(roundHalfEven(TextSizeIncrease));
    TextSizeIncrease = 0;
    NumberFormatMode = 0;
    TextScaleY = 1.0;
    ToolbarFlag1 = ToolbarFlag2 = ToolbarFlag3 = ToolbarFlag4 = ToolbarFlag5 = 0;
    TextOffsetX = 0;
    ApplyToolbarState(0);

    // A step that fails ends the set-up; the calling window puts the zoom
    // step back itself.
    Form* window = ActiveTopicForm;
    if (!window)
        return;
    window->setWidthTwips(ToolboxFormWidth);
    QWidget* testButton = shell::namedControl<QWidget>(window, QStringLiteral("TestInput"));
    if (!testButton)
        return;
    putFirstInTabOrder(*window, *testButton);
    if (!CurrentPicture)
        return;
    DrawLine(0, 0, 0, 0, 337, 113, platform::ButtonFaceColour, QStringLiteral("BF"));
    Label* example = shell::namedControl<Label>(window, QStringLiteral("TestInputBox"));
    if (!example)
        return;
    example->setCaption(ToolboxMarkText);
    TextSizeIncrease = saved;
}

QString ToolboxMark()
{
    return ToolboxMarkText;
}
