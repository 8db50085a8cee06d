#include "shell/TopicForm.h"

#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "platform/TabOrder.h"
#include "platform/Timer.h"
#include "shell/LateBinding.h"
#include "shell/OutputRedraw.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"
#include "shell/WindowServices.h"

#include <QFont>
#include <QScopedValueRollback>
#include <QPalette>
#include <utility>

namespace {

// The frame's layout in pixels: margins, the drawing area, the calculations
// page, the value panel with its pairs (button above label) and action
// buttons, and the caption strip.
constexpr int Margin = 8;
constexpr QSize DrawingAreaSize(705, 409);
constexpr QSize CalcPageSize(417, 346);
constexpr QSize ValuePanelSize(705, 73);
constexpr QSize CaptionStripSize(81, 73);
constexpr QSize ButtonSize(97, 25);
constexpr int PairSpacing = 96;
constexpr int ButtonRowTop = 8;
constexpr int LabelRowTop = 40;
constexpr int TriggerLefts[] = {600, 504, 408};
// The smallest client area that keeps the value panel's buttons whole and
// some of the drawing area: narrowing the window stops there.
constexpr QSize SmallestClientSize(Margin + TriggerLefts[0] + ButtonSize.width() + 4, 220);

const QColor DrawingBackground(255, 255, 255);
const QColor CalcPageBackground(255, 255, 192);
const QColor ValueLabelBackground(192, 255, 255);

// Sets the flag variable for a toolbar bit of the mask.
int16_t maskFlag(int16_t mask, int bit)
{
    return (mask & bit) ? int16_t(-1) : int16_t(0);
}

// The busy pointer for the lifetime of a redraw.
class BusyPointer {
public:
    BusyPointer() { Form::setBusyPointer(true); }
    ~BusyPointer() { Form::setBusyPointer(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

TopicForm::TopicForm(const QString& name, int16_t formNumber, const QString& heading, QWidget* parent)
    : Form(name, parent)
    , m_formNumber(formNumber)
    , m_heading(heading)
{
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    setMinimumSize(SmallestClientSize);
    resize(DrawingAreaSize.width() + 2 * Margin, DrawingAreaSize.height() + ValuePanelSize.height() + 40);

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(Margin, Margin);
    Picture1->setPixelSize(DrawingAreaSize.width(), DrawingAreaSize.height());
    Picture1->setBackColour(DrawingBackground);
    connect(Picture1, &PictureBox::clicked, this, &TopicForm::pictureClicked);

    Calcbox = new PictureBox(this);
    Calcbox->setObjectName(QStringLiteral("Calcbox"));
    Calcbox->hide();
    Calcbox->setPixelSize(CalcPageSize.width(), CalcPageSize.height());
    Calcbox->setBackColour(CalcPageBackground);

    Panel3D1 = new Panel(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setGeometry(Margin, Margin + DrawingAreaSize.height() + 7, ValuePanelSize.width(),
                          ValuePanelSize.height());

    SSPanel1 = new Panel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(0, 0, CaptionStripSize.width(), CaptionStripSize.height());
}

TopicForm::~TopicForm() = default;

int16_t TopicForm::storedSubTopic() const
{
    if (m_formNumber < 0 || m_formNumber >= FormNumberCount)
        return 0;
    return SelectedSubTopic[static_cast<size_t>(m_formNumber)];
}

int16_t TopicForm::subTopic() const
{
    return keepsOwnSetUp() ? m_ownSubTopic : storedSubTopic();
}

QString TopicForm::subTopicCaption() const
{
    const int sub = subTopic();
    const QString title = (sub >= 0 && sub < subTopicCount()) ? subTopicSetup(sub).title : QString();
    return m_heading + QStringLiteral(":   ") + title;
}

// ---- Controls -------------------------------------------------------------

void TopicForm::createValuePairs(int count)
{
    for (int index = 0; index < count; ++index) {
        const int left = Margin + PairSpacing * index;
        auto* button = new CommandButton(Panel3D1);
        button->setGeometry(QRect(QPoint(left, ButtonRowTop), ButtonSize));
        SelectButton.add(index, button);
        connect(button, &CommandButton::clicked, this, [this, index] { pressValueButton(index); });

        auto* label = new Label(Panel3D1);
        label->setGeometry(QRect(QPoint(left, LabelRowTop), ButtonSize));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        QPalette pale = label->palette();
        pale.setColor(QPalette::Window, ValueLabelBackground);
        label->setPalette(pale);
        // A value of many figures prints smaller rather than cut.
        label->setShrinksToFit(true);
        label->hide();
        InputLabel.add(index, label);
        connect(label, &Label::changed, this, [this, index] { inputLabelChanged(index); });
    }
}

void TopicForm::createTriggers(int count)
{
    for (int index = 0; index < count; ++index) {
        const int left = index < 3 ? TriggerLefts[index] : TriggerLefts[2] - PairSpacing * (index - 2);
        auto* button = new CommandButton(Panel3D1);
        button->setGeometry(QRect(QPoint(left, LabelRowTop), ButtonSize));
        Trigger.add(index, button);
        connect(button, &CommandButton::clicked, this, [this, index] { pressTrigger(index); });
    }
}

// ---- Frame events -------------------------------------------------------

void TopicForm::onLoad()
{
    // Tab goes through the value buttons and the action buttons as they are
    // seen, left to right (the action buttons are created right to left).
    orderTabsByPosition(*this);
    m_loaded = true;
    InputSuppressed = -1;
    Proc_1();
}

void TopicForm::onActivate()
{
    NumberFormatMode = 0;
    ActiveTopicForm = this;
    applyStoredToolbarState();
    focusFirstValueButton();
    // The animations paused while another window was active go on.
    const QList<QPointer<Timer>> paused = std::exchange(m_pausedTimers, {});
    for (const QPointer<Timer>& timer : paused) {
        if (timer && !m_closed)
            timer->setEnabled(true);
    }
}

void TopicForm::onDeactivate()
{
    for (const QPointer<Timer>& timer : m_timers) {
        if (timer && timer->isRunning()) {
            timer->setEnabled(false);
            m_pausedTimers.append(timer);
        }
    }
}

void TopicForm::onResize()
{
    if (!m_loaded || m_closed)
        return;
    const OutputRedrawScope resizing;
    const LayoutRedrawScope layoutOnly;
    ActiveTopicForm = this;
    LayoutTopicForm();
    // A set-up draws once, when its size and labels are in place; the
    // resize event Qt held back while the window was hidden comes at the
    // size drawn already.
    if (m_applyingSetUpSize || size() == m_drawnSize)
        return;
    results();
    m_drawnSize = size();
}

void TopicForm::onQueryUnload(bool& /*cancel*/)
{
    HideToolbarWhenNoTopics();
}

void TopicForm::onUnload()
{
    stopTimers();
    m_closed = true;
    // A closed window is no longer the one the shell's commands act on.
    if (ActiveTopicForm == this)
        ActiveTopicForm = nullptr;
}

// The toolbar state stored under the window's form number; a number
// without an entry applies nothing.
void TopicForm::applyStoredToolbarState()
{
    if (keepsOwnSetUp()) {
        ApplyToolbarState(m_ownToolbarMask);
        return;
    }
    if (m_formNumber >= 0 && m_formNumber < FormNumberCount)
        ApplyToolbarState(static_cast<int16_t>(ToolbarStateByForm[static_cast<size_t>(m_formNumber)]));
}

// ---- Public operations ----------------------------------------------------

void TopicForm::Proc_1()
{
    m_ownSubTopic = storedSubTopic();
    const int sub = subTopic();
    // Setting up redraws the window as it takes its size and once more at
    // the end: a message of the drawing shows once.
    const OutputRedrawScope settingUp;
    // The shell's services act on the active window: this one.
    ActiveTopicForm = this;
    // A sub-topic starts with no animation of the one before running.
    stopTimers();
    setDefaults(sub);
    CurrentPicture = Picture1;

    const SubTopicSetup setup = (sub >= 0 && sub < subTopicCount()) ? subTopicSetup(sub) : SubTopicSetup{};
    setCaption(m_heading + QStringLiteral(":   ") + setup.title);
    ToolbarFlag1 = maskFlag(setup.toolbarMask, 1);
    ToolbarFlag2 = maskFlag(setup.toolbarMask, 2);
    ToolbarFlag3 = maskFlag(setup.toolbarMask, 4);
    ToolbarFlag4 = maskFlag(setup.toolbarMask, 8);
    ToolbarFlag5 = maskFlag(setup.toolbarMask, 16);

    SelectButton.forEach([&](int index, CommandButton* button) {
        button->setCaption(setup.buttonCaptions.value(index));
    });
    // Writing the value labels must not count as an entered value, whatever
    // state an earlier value entry left.
    InputSuppressed = -1;
    setValueLabels(sub);
    const bool hasValueButtons = SelectButton.count() > 0;
    if (hasValueButtons)
        InputPairCount = setup.inputPairCount;
    Trigger.forEach([&](int index, CommandButton* button) {
        button->setCaption(setup.triggerCaptions.value(index));
    });

    if (Trigger.count() > 0) {
        auto shown = [&](int index) -> int16_t { return setup.triggerCaptions.value(index).isEmpty() ? 0 : -1; };
        SetTriggerButtons(shown(0), shown(1), shown(2));
    }
    SaveToolbarState(m_formNumber);
    if (m_formNumber >= 0 && m_formNumber < FormNumberCount)
        m_ownToolbarMask = static_cast<int16_t>(ToolbarStateByForm[static_cast<size_t>(m_formNumber)]);
    {
        const QScopedValueRollback applyingSize(m_applyingSetUpSize, true);
        applyStoredToolbarState();
    }
    if (hasValueButtons)
        ShowInputPairs(static_cast<int16_t>(SelectButton.count()));
    {
        const UserActionScope openingState;
        results();
    }
    m_drawnSize = size();
    m_firstFocusDue = true;
    focusFirstValueButton();
}

void TopicForm::focusFirstValueButton()
{
    if (!m_firstFocusDue || !isVisible())
        return;
    m_firstFocusDue = false;
    CommandButton* first = SelectButton(0);
    if (first && first->isVisibleTo(this))
        first->setFocus(Qt::OtherFocusReason);
}

void TopicForm::results()
{
    if (m_closed)
        return;
    CurrentPicture = Calcbox;
    if (Calcbox)
        Calcbox->cls();
    CurrentPicture = Picture1;
    if (Picture1)
        Picture1->cls();

    const int sub = subTopic();
    TextOffsetX = drawingOffset(sub);
    TextScaleY = DrawingScaleY;
    InputSuppressed = 0;
    {
        BusyPointer busy;
        const DrawingMessages messages(m_messageAnswers, LayoutRedrawScope::inProgress());
        // The drawing and the calculations page are their default-size
        // pictures scaled to their areas, texts included (the layout sets
        // their text scales), so they draw at zoom step 0.
        {
            const BaseTextSizeScope atBaseSize;
            if (sub >= 0 && sub < subTopicCount())
                drawSubTopic(sub);
        }
        TextOffsetX = restingOffset();
    }
    updateCaptionStrip();
    ActiveTopicForm = this;
    InputSuppressed = -1;
}

// The caption strip shows the window caption while the value panel shows
// and the strip has room beside it to show the caption whole.
void TopicForm::updateCaptionStrip()
{
    if (!SSPanel1)
        return;
    if (Panel3D1 && !Panel3D1->isHidden())
        SSPanel1->setCaption(caption());
    ShowCaptionStripWhenReadable(SSPanel1, Panel3D1, clientWidth());
}

void TopicForm::TheoryButton()
{
    ActiveTopicForm = this;
    if (Form* notes = shell::referWindow(QStringLiteral("Theory")))
        notes->setCaption(caption());
    const QStringList paragraphs = notes(subTopic());
    TheoryText1 = paragraphs.value(0);
    TheoryText2 = paragraphs.value(1);
    TheoryText3 = paragraphs.value(2);
    TheoryText4 = paragraphs.value(3);
}

// ---- Timers ---------------------------------------------------------------

Timer* TopicForm::createTimer(int interval, std::function<void()> tick)
{
    auto* timer = new Timer(Picture1);
    timer->setEnabled(false);
    timer->setInterval(interval);
    m_timers.append(timer);
    connect(timer, &Timer::tick, this, [this, tick = std::move(tick)] {
        if (m_closed)
            return;
        const TopicDrawingState drawing(*this);
        tick();
    });
    return timer;
}

void TopicForm::stopTimers()
{
    m_pausedTimers.clear();
    for (const QPointer<Timer>& timer : m_timers) {
        if (timer)
            timer->setEnabled(false);
    }
}

// ---- Value entry ----------------------------------------------------------

void TopicForm::pressValueButton(int index)
{
    shell::hideWindow(QStringLiteral("CalcForm"));
    if (shell::windowShown(QStringLiteral("Theory")))
        shell::bringWindowToFront(QStringLiteral("Theory"));

    ActiveTopicForm = this;
    InputSuppressed = -1;
    ActiveInputLabel = InputLabel(index);
    const QString kind = valueKind(index);
    if (!kind.isEmpty())
        InputValueType = kind;
    OpenValueInput(InputValueType, static_cast<int16_t>(index));
    InputSuppressed = 0;
}

void TopicForm::inputLabelChanged(int index)
{
    // While the window takes a value, its own writes to a label are no new
    // entries.
    if (InputSuppressed != 0 || m_takingValue || m_closed)
        return;
    m_takingValue = true;
    ActiveTopicForm = this;
    const BaseTextSizeScope atBaseSize; // draws as results does
    valueEntered(index, LeadingNumber(InputValueText()));
    m_takingValue = false;
}

void TopicForm::pressTrigger(int index)
{
    ActiveTopicForm = this;
    // An action draws over the figure as results draws it, at zoom step 0.
    const BaseTextSizeScope atBaseSize;
    triggerPressed(index);
}

void TopicForm::pictureClicked()
{
    shell::hideWindow(QStringLiteral("Theory"));
    shell::hideWindow(QStringLiteral("CalcForm"));
    if (fillsGraphWindow())
        shell::hideWindow(QStringLiteral("Plotform"));
}

// ---- The window's own drawing state ----------------------------------------

TopicDrawingState::TopicDrawingState(TopicForm& window)
    : m_activeForm(ActiveTopicForm)
    , m_picture(CurrentPicture)
    , m_offsetX(TextOffsetX)
    , m_scaleY(TextScaleY)
{
    ActiveTopicForm = &window;
    CurrentPicture = window.Picture1;
    TextOffsetX = window.drawingOffset(window.subTopic());
    TextScaleY = TopicForm::DrawingScaleY;
}

TopicDrawingState::~TopicDrawingState()
{
    ActiveTopicForm = m_activeForm;
    CurrentPicture = m_picture;
    TextOffsetX = m_offsetX;
    TextScaleY = m_scaleY;
}

// ---- Calculations page ----------------------------------------------------

CalculationsPage::CalculationsPage(TopicForm& window, int pageHeight)
    : CalculationsPage(window)
{
    if (window.Calcbox) {
        window.Calcbox->setPixelSize(window.Calcbox->width(), pageHeight);
        ScaleCalcbox();
    }
}

CalculationsPage::CalculationsPage(TopicForm& window)
    : m_picture(CurrentPicture)
    , m_offsetX(TextOffsetX)
    , m_scaleY(TextScaleY)
{
    if (window.Calcbox) {
        CurrentPicture = window.Calcbox;
        // Enlarged as its scale is: one unit is one pixel at zoom step 0.
        window.Calcbox->setTextScale(std::abs(window.Calcbox->pixelsPerUnitX()));
    }
    TextOffsetX = 0;
    TextScaleY = 1;
}

CalculationsPage::~CalculationsPage()
{
    CurrentPicture = m_picture;
    TextOffsetX = m_offsetX;
    TextScaleY = m_scaleY;
}

