/*
 * Builds the program's main window, with its toolbar, menu bar and the area holding the child
 * windows, and runs its start-up and closing rules. The constructor builds the parts and registers
 * the window as shell host; load() then fills the shared program state and shows the first
 * windows. Child windows are reached by name through the registry, and a menu item carries such a
 * name as a property that governs whether it is enabled. A resize closes passing windows only
 * after the start-up timer has run; before that it just recentres the splash.
 */
#include "shell/MDIForm1.h"

#include "library/DrawingState.h"
#include "platform/ChildWindowKeys.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/QtServices.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "shell/AdditionalInformation.h"
#include "shell/Copy_right.h"
#include "shell/LateBinding.h"
#include "shell/MenuAccessKeys.h"
#include "shell/Paging.h"
#include "shell/ShellState.h"
#include "shell/ToolbarCommands.h"
#include "shell/ToolbarIcons.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>

namespace {

const QString ContentsWindow = QStringLiteral("CorvithTreeIndex");
const QString SplashWindow = QStringLiteral("Copy_right");
const QString NotesWindow = QStringLiteral("Theory");

constexpr int ToolbarHeightTwips = 420;
// How long after start-up the window system may still be settling the
// maximised main window; resizes before then close nothing.
constexpr int StartUpSettleMs = 1000;

// Indexed by button number. Buttons count from 1, so the empty first text holds place 0; a new
// button needs its text, its keys and its icon under the same number.
const char* const ToolTips[] = {
    "",
    "Print.",
    "Copy graphics or text to clipboard.",
    "Topic notes.",
    "Show calculations.",
    "Show graph.",
    "Scale Down",
    "Scale Up",
};

// The keyboard's route to each toolbar button: the standard keys where
// there are some, a function key for the rest.  The first key of each is
// named in the button's tool tip.  A text box with the focus keeps Ctrl+C
// for its own text.
QList<QKeySequence> toolbarKeys(int index)
{
    switch (index) {
    case 1: return {QKeySequence(QKeySequence::Print)};
    case 2: return {QKeySequence(QKeySequence::Copy)};
    case 3: return {QKeySequence(Qt::Key_F1)};
    case 4: return {QKeySequence(Qt::Key_F2)};
    case 5: return {QKeySequence(Qt::Key_F3)};
    case 6: return {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
    // On many keyboards plus is the shifted equals key, so Ctrl with equals lets the user scale up
    // without Shift. The order matters: the tool tip names the first key.
    case 7: return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
    default: return {};
    }
}

QString toolTipWithKey(const QString& tip, const QList<QKeySequence>& keys)
{
    if (keys.isEmpty())
        return tip;
    // For button 1 this gives a tip such as "Print. (Ctrl+P)", with the key written the way the
    // platform writes it.
    return tip + QStringLiteral(" (") + keys.first().toString(QKeySequence::NativeText) + QLatin1Char(')');
}

// Property of a menu item that names the window it opens.
const char* const WindowProperty = "window";

bool validButton(int index)
{
    // The toolbar accessors rely on this check before they index their arrays, so 0 or a number
    // past the last button is ignored instead of reading outside them.
    return index >= 1 && index <= ShellHost::ToolbarButtonCount;
}

} // namespace

MDIForm1::MDIForm1(FormRegistry& registry, QWidget* parent)
    : QMainWindow(parent)
    , m_registry(registry)
{
    setObjectName(QStringLiteral("MDIForm1"));
    // The program's icon is the application's: child windows and dialogs
    // carry it in their title bars (a child window without it draws the
    // style's own each time one opens).
    const QIcon icon = programIcon();
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    setContextMenuPolicy(Qt::PreventContextMenu); // the toolbar stays put

    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MDIClient"));
    m_area->setBackground(palette().brush(QPalette::Button));
    // Presses on the empty background arrive at the viewport, not at the area itself, so the
    // filter that turns them into MDIForm_Click has to sit there.
    m_area->viewport()->installEventFilter(this);
    // Child windows are kept inside the area, so a scroll bar comes only for
    // a window bigger than the area (its size chosen for a larger main
    // window): every part of its picture can then be scrolled into view.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Closing a window and Ctrl+Tab bring forward the window used last.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_area);
    m_registry.setMdiArea(m_area);
    new ChildWindowKeys(m_registry, m_area, this);
    // After the area and the registry have settled the windows' states.
    connect(m_area, &QMdiArea::subWindowActivated, this, &MDIForm1::followWindowInFront, Qt::QueuedConnection);

    createToolbar();
    createMenus();
    // Registered last, when the toolbar and menus exist, because the shell may call on them as
    // soon as it has a host.
    setShellHost(this);
}

MDIForm1::~MDIForm1()
{
    // Another host may have been set in the meantime; only this window's own registration is
    // withdrawn.
    if (shellHost() == this)
        setShellHost(nullptr);
}

// ---- Start-up -----------------------------------------------------------

void MDIForm1::load()
{
    if (QAction* phaseItem = menuItem(QStringLiteral("toolsubmenu2"), 3)) {
        // The new text has no access key mark in it, so the keys are assigned again for the bar.
        phaseItem->setText(QStringLiteral("Phase Advance,Retard and 180\u00B0 Shift."));
        assignAccessKeys(menuBar());
    }
    // Has to be set before LoadContentsList, which builds the contents window's caption from it.
    // followWindowInFront also leaves the main caption alone as long as this is empty.
    ProgramTitle = QStringLiteral("Corvith Tutor V10");
    platform::setProgramDialogTitle(ProgramTitle);
    platform::setDialogOwner(this);
    TextScaleY = 1.0;
    ParagraphSeparator = QStringLiteral("\n\n");
    LoadContentsList();
    ShellWindowCount = 3;
    for (int index = 1; index <= ToolbarButtonCount; ++index)
        setToolbarButtonVisible(index, false);
    // Comes before SizeTopicWindowsForScreen below: mainHeightTwips uses the screen's available
    // height only once the window counts as maximised, and would otherwise measure the smaller
    // frame.
    showMaximized();
    RunToolbarCommand(CommandStartUp);
    if (m_registry.show(SplashWindow))
        m_registry.bringToFront(SplashWindow);
    setWindowTitle(ProgramTitle);
    SizeTopicWindowsForScreen(mainHeightTwips());
    RunToolbarCommand(CommandStartUp);

    refreshMenuStates();
    // Until this fires, resizeEvent treats a change of size as part of start-up and closes
    // nothing. With this window as the context, the call is dropped if the window is destroyed
    // first.
    QTimer::singleShot(StartUpSettleMs, this, &MDIForm1::finishStartUp);
}

void MDIForm1::finishStartUp()
{
    m_startUpSettled = true;
}

void MDIForm1::LoadContentsList()
{
    // A registry without the contents window gives nullptr, and start-up goes on without it.
    Form* contents = m_registry.show(ContentsWindow);
    if (!contents)
        return;
    m_registry.bringToFront(ContentsWindow);
    contents->setCaption(QStringLiteral("Contents : ") + ProgramTitle);
}

// ---- Toolbar ------------------------------------------------------------

void MDIForm1::createToolbar()
{
    Toolbar1 = new QToolBar(QStringLiteral("Toolbar1"), this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    // At 96 dots per inch a pixel is 15 twips, so 420 twips make 28 pixels, the same height that
    // is used when the conversion yields no value.
    Toolbar1->setFixedHeight(platform::pixelsFromTwips(ToolbarHeightTwips).value_or(28));
    Toolbar1->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    for (int index = 1; index <= ToolbarButtonCount; ++index) {
        const QString tip = QString::fromLatin1(ToolTips[index]);
        QAction* button = Toolbar1->addAction(toolbarIcon(index), tip);
        button->setShortcuts(toolbarKeys(index));
        button->setToolTip(toolTipWithKey(tip, button->shortcuts()));
        // The number is captured by value, as the loop variable is gone by the time a click or
        // shortcut triggers the action.
        connect(button, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
        m_buttons[static_cast<size_t>(index)] = button;
        m_buttonEnabled[static_cast<size_t>(index)] = true;
    }
    // A strut as tall as a button keeps the bar's height while the buttons
    // are hidden, so that the client area and its windows keep their place.
    const QWidget* button = Toolbar1->widgetForAction(m_buttons[1]);
    auto* strut = new QWidget(Toolbar1);
    strut->setObjectName(QStringLiteral("ToolbarStrut"));
    // If the bar has no widget for the first action, the icon height serves instead.
    strut->setFixedSize(1, button ? button->sizeHint().height() : Toolbar1->iconSize().height());
    Toolbar1->addWidget(strut);
}

void MDIForm1::Toolbar1_ButtonClick(int index)
{
    RunToolbarCommand(static_cast<int16_t>(index));
}

QAction* MDIForm1::toolbarButton(int index) const
{
    return validButton(index) ? m_buttons[static_cast<size_t>(index)] : nullptr;
}

QList<int> MDIForm1::visibleToolbarButtons() const
{
    QList<int> visible;
    for (int index = 1; index <= ToolbarButtonCount; ++index) {
        if (toolbarButtonVisible(index))
            visible << index;
    }
    return visible;
}

void MDIForm1::setToolbarButtonVisible(int index, bool visible)
{
    if (QAction* button = toolbarButton(index))
        button->setVisible(visible);
}

bool MDIForm1::toolbarButtonVisible(int index) const
{
    const QAction* button = toolbarButton(index);
    return button && button->isVisible();
}

// A hidden action reports itself disabled; the button's own enabled state
// is kept here and comes back when it shows again.
void MDIForm1::setToolbarButtonEnabled(int index, bool enabled)
{
    // The flag is stored beside the action because the two can differ: for a hidden button
    // toolbarButtonEnabled still answers with the state last set here. A number out of range
    // changes nothing and reads back as false.
    if (QAction* button = toolbarButton(index)) {
        button->setEnabled(enabled);
        m_buttonEnabled[static_cast<size_t>(index)] = enabled;
    }
}

bool MDIForm1::toolbarButtonEnabled(int index) const
{
    return validButton(index) && m_buttonEnabled[static_cast<size_t>(index)];
}

// ---- Size ---------------------------------------------------------------

// A maximised window fills the screen's available area even while the
// window system has not yet reported the maximised frame.
int MDIForm1::mainWidthTwips() const
{
    int width = frameGeometry().width();
    // The larger of the two wins. With a frame still reported as 800 pixels on a screen 1920 wide,
    // the result is based on 1920, which is 28800 twips at 15 to the pixel.
    if (isMaximized() && screen())
        width = qMax(width, screen()->availableGeometry().width());
    return platform::twipsFromPixels(width);
}

int MDIForm1::mainHeightTwips() const
{
    int height = frameGeometry().height();
    if (isMaximized() && screen())
        height = qMax(height, screen()->availableGeometry().height());
    return platform::twipsFromPixels(height);
}

// ---- The window in front ------------------------------------------------

// The caption and the menu bar's window buttons name the window in front.  A
// maximised window left beneath a window that keeps its size (a calculator)
// stays maximised, but while it is not in front they are not its own; the
// area gives them back when it comes to the front again.
void MDIForm1::followWindowInFront()
{
    const QMdiSubWindow* front = m_area->activeSubWindow();
    // A maximised window in front keeps its buttons and its caption. With no active window the
    // code goes on, so buttons left by a closed or covered window are removed too.
    if (front && front->isMaximized())
        return;
    // Taken off the bar, the buttons no longer tie the caption to their window.
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
        if (QWidget* buttons = menuBar()->cornerWidget(corner)) {
            // Taking a corner widget off the bar does not delete it, and it stays a child of the
            // bar, so it has to be hidden or it would still be drawn.
            buttons->hide();
            menuBar()->setCornerWidget(nullptr, corner);
        }
    }
    if (!ProgramTitle.isEmpty())
        setWindowTitle(ProgramTitle);
}

// ---- Menus --------------------------------------------------------------

void MDIForm1::addMenuArray(QMenu* menu, MenuArray& array, std::initializer_list<MenuRow> rows,
                            void (MDIForm1::*handler)(int))
{
    // Rows are stored under their own index and not by position, so one array can be filled by
    // several calls and may have gaps. For example, the row {3, "Phase Shift Networks",
    // "TB_Phasecal"} ends up as a click that calls toolsubmenu2_Click(3), which opens the window
    // named in the item's property.
    for (const MenuRow& row : rows) {
        QAction* item = nullptr;
        if (QLatin1String(row.caption) == QLatin1String("-")) {
            item = menu->addSeparator();
        } else {
            item = menu->addAction(QString::fromUtf8(row.caption));
            // Copied out of the row, because the list of rows lives only as long as the call that
            // passes it, while the click comes much later.
            const int index = row.index;
            connect(item, &QAction::triggered, this, [this, handler, index] { (this->*handler)(index); });
        }
        // openFromMenu and refreshMenuStates read this property. An item without it, such as a
        // separator, is never opened by the one nor enabled or disabled by the other.
        if (row.window)
            item->setProperty(WindowProperty, QString::fromLatin1(row.window));
        array[row.index] = item;
    }
}

void MDIForm1::createMenus()
{
    // The bar shows its entries in the order they are created here: editors, toolbox, Contents,
    // Window and the two search items.
    createEditorsMenu();
    createToolboxMenu();

    ContentsMenu = menuBar()->addAction(QStringLiteral("Contents"));
    ContentsMenu->setObjectName(QStringLiteral("ContentsMenu"));
    ContentsMenu->setProperty(WindowProperty, ContentsWindow);
    connect(ContentsMenu, &QAction::triggered, this, &MDIForm1::ContentsMenu_Click);

    createWindowMenu();

    SearchBack = menuBar()->addAction(QStringLiteral("<"));
    SearchBack->setObjectName(QStringLiteral("SearchBack"));
    connect(SearchBack, &QAction::triggered, this, &MDIForm1::SearchBack_Click);
    SearchForward = menuBar()->addAction(QStringLiteral("Search   >"));
    SearchForward->setObjectName(QStringLiteral("SearchForward"));
    connect(SearchForward, &QAction::triggered, this, &MDIForm1::SearchForward_Click);

    // The bar's own items have no drop-down to announce them: check them
    // whenever the bar is used.
    menuBar()->installEventFilter(this);
    // Runs after the last entry has been added, so that the whole bar takes part in the
    // assignment.
    assignAccessKeys(menuBar());

    // F10 reaches the menu bar: its first menu opens, and the arrow keys go
    // on from there.
    auto* toMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(toMenuBar, &QShortcut::activated, this, [this] {
        // Read at the moment of the key press, so the shortcut follows whatever the bar then holds
        // first.
        const QList<QAction*> items = menuBar()->actions();
        if (!items.isEmpty())
            menuBar()->setActiveAction(items.first());
    });
}

void MDIForm1::createEditorsMenu()
{
    EditorsMenu = menuBar()->addMenu(QStringLiteral("Editors and Programming"));
    EditorsMenu->setObjectName(QStringLiteral("EditorsMenu"));
    // The indexes are the numbers editor_Click receives, and separators use them up as well: 0, 2,
    // 4 and 6 open windows. Renumbering a row also changes what menuItem finds under that number.
    addMenuArray(EditorsMenu, m_editor,
                 {{0, "Equation Editor", "EquationEditor"},
                  {1, "-", nullptr},
                  {2, "Graph Editor", "GraphEditor"},
                  {3, "-", nullptr},
                  {4, "Statistics Editor", "StatsEditor"},
                  {5, "-", nullptr},
                  {6, "BASIC Programming", "Programming"}},
                 &MDIForm1::editor_Click);
    connect(EditorsMenu, &QMenu::aboutToShow, this, &MDIForm1::refreshMenuStates);
}

void MDIForm1::createToolboxMenu()
{
    ToolBoxMenu = menuBar()->addMenu(QStringLiteral("Toolbox"));
    ToolBoxMenu->setObjectName(QStringLiteral("ToolBoxMenu"));
    QMenu* dc = ToolBoxMenu->addMenu(QStringLiteral("DC Calculations"));
    dc->setObjectName(QStringLiteral("menu2"));
    addMenuArray(dc, m_toolsubmenu3,
                 {{0, "Current Divider", "TB_CurrentDiv"},
                  {1, "Power", "TB_DCpower"},
                  {2, "Kirchhoff's Laws", "TB_Kirchhoffs"},
                  {3, "Ohm's law", "TB_OhmsLaw"},
                  {4, "Voltage Divider", "TB_VoltsDiv"},
                  {5, "Working Values", "TB_WorkingVIR"},
                  {6, "-", nullptr},
                  {7, "Parallel Resistors", "TB_ParallelR"},
                  {8, "Series Resistors", "TB_SeriesR"},
                  {9, "Internal, Shunt and Multiplier", "TB_Shunts"},
                  {10, "Preferred Resistor Values", "TB_PrefRvalues"},
                  {11, "Resistor Colour Codes", "TB_ResistorColourCodes"},
                  {12, "-", nullptr},
                  {13, "Wheatstone Bridge", "TB_Wheatstone"},
                  {14, "Star to Delta Networks", "TB_StarDelta"}},
                 &MDIForm1::toolsubmenu3_Click);

    QMenu* ac = ToolBoxMenu->addMenu(QStringLiteral("AC Calculations"));
    ac->setObjectName(QStringLiteral("Menu3"));
    // Index 3 is fetched by load() through menuItem to give it its longer text, so that row has to
    // keep its number.
    addMenuArray(ac, m_toolsubmenu2,
                 {{0, "Sinewave Average Values", "TB_AveACVI"},
                  {1, "Peak-to-Peak and RMS", "TB_Peak_RMS"},
                  {2, "Instantaneous Values", "TB_PhaseAMP"},
                  {3, "Phase Shift Networks", "TB_Phasecal"},
                  {4, "-", nullptr},
                  {5, "Capacitor Charge, Reactance and Value", "TB_Capscalc"},
                  {6, "Parallel Capacitors", "TB_ParallelC"},
                  {7, "Charge on 'C' and RC Time Constant", "TB_RCcalc"},
                  {8, "Power Factors in RC Circuit", "TB_RCpower"},
                  {9, "Series Capacitors", "TB_SeriesCap"},
                  {10, "-", nullptr},
                  {11, "Induced EMF, Inductance and Reactance", "TB_Indcalc"},
                  {12, "Inductor, RL 'TC', Resonant Frequency", "TB_RLcalc"},
                  {13, "Power Factors in RL circuit", "TB_RLpower"},
                  {14, "-", nullptr},
                  {15, "Series Impedance", "TB_SeriImped"},
                  {16, "Parallel Impedance", "TB_ParImped"},
                  {17, "-", nullptr},
                  {18, "Voltage, Current and Power Ratios", "TB_RatioVip"}},
                 &MDIForm1::toolsubmenu2_Click);

    for (QMenu* menu : {ToolBoxMenu, dc, ac})
        connect(menu, &QMenu::aboutToShow, this, &MDIForm1::refreshMenuStates);
}

void MDIForm1::createWindowMenu()
{
    WinMenu = menuBar()->addMenu(QStringLiteral("Window"));
    WinMenu->setObjectName(QStringLiteral("WinMenu"));
    // This array is filled in three calls because other items stand in between. Maximise, Restore
    // and the notes entries are not part of it, and index 9 is set by hand below.
    addMenuArray(WinMenu, m_casWindows,
                 {{2, "Cascade Windows", nullptr}},
                 &MDIForm1::CasWindows_Click);
    // The keys MDI programs use to maximise and restore the window in front.
    MaximiseItem = WinMenu->addAction(QStringLiteral("&Maximise"));
    MaximiseItem->setObjectName(QStringLiteral("MaximiseItem"));
    MaximiseItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10));
    // Connected straight to the registry, so these two pass through no click handler. They also
    // carry no window name, and refreshMenuStates leaves their state alone.
    connect(MaximiseItem, &QAction::triggered, &m_registry, &FormRegistry::maximiseActiveChild);
    RestoreItem = WinMenu->addAction(QStringLiteral("&Restore"));
    RestoreItem->setObjectName(QStringLiteral("RestoreItem"));
    RestoreItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    connect(RestoreItem, &QAction::triggered, &m_registry, &FormRegistry::restoreActiveChild);
    addMenuArray(WinMenu, m_casWindows,
                 {{3, "-", nullptr},
                  {4, "About Corvith Tutor V10", "Copy_right"},
                  {5, "-", nullptr}},
                 &MDIForm1::CasWindows_Click);

    QMenu* information = WinMenu->addMenu(QStringLiteral("Additional Information"));
    information->setObjectName(QStringLiteral("InfoMenu"));
    // Stored so that menuItem can find the submenu under 9. It has no window name, so it stays
    // enabled even when the entries inside it are disabled.
    m_casWindows[9] = information->menuAction();
    for (const InformationItem& item : additionalInformationItems()) {
        QAction* action = information->addAction(item.menuCaption);
        // The notes entries share one window. The name here only decides whether they are enabled;
        // a click goes to InfoSubMenu_Click, which picks the text by the item's index.
        action->setProperty(WindowProperty, NotesWindow);
        const int index = item.index;
        connect(action, &QAction::triggered, this, [this, index] { InfoSubMenu_Click(index); });
        m_infoSubMenu[index] = action;
    }

    addMenuArray(WinMenu, m_casWindows, {{10, "-", nullptr}, {11, "Acknowledgement", "Theory"}},
                 &MDIForm1::CasWindows_Click);
    // The list of open windows is appended after this separator, so new fixed items of the Window
    // menu belong above it.
    m_windowListSeparator = WinMenu->addSeparator();

    connect(WinMenu, &QMenu::aboutToShow, this, [this] {
        refreshMenuStates();
        // Rebuilt at each opening, as windows may have been opened, closed, hidden or renamed
        // since the last one.
        updateWindowList();
    });
    connect(information, &QMenu::aboutToShow, this, &MDIForm1::refreshMenuStates);
}

QAction* MDIForm1::menuItem(const QString& array, int index) const
{
    const MenuArray* items = nullptr;
    if (array == QLatin1String("editor"))
        items = &m_editor;
    else if (array == QLatin1String("toolsubmenu3"))
        items = &m_toolsubmenu3;
    else if (array == QLatin1String("toolsubmenu2"))
        items = &m_toolsubmenu2;
    else if (array == QLatin1String("CasWindows"))
        items = &m_casWindows;
    else if (array == QLatin1String("InfoSubMenu"))
        items = &m_infoSubMenu;
    if (!items)
        return nullptr;
    // An unknown array name or an index that has no row both end in nullptr, so callers have to
    // test the result, as load() does.
    const auto it = items->find(index);
    return it == items->end() ? nullptr : it->second;
}

void MDIForm1::refreshMenuStates()
{
    auto refresh = [this](QAction* item) {
        const QString window = item->property(WindowProperty).toString();
        // The answer is asked for afresh on every refresh, so an item becomes usable once its
        // window is registered. Items that name no window keep the state they have.
        if (!window.isEmpty())
            item->setEnabled(m_registry.isRegistered(window));
    };
    for (const MenuArray* array : {&m_editor, &m_toolsubmenu3, &m_toolsubmenu2, &m_casWindows, &m_infoSubMenu}) {
        for (const auto& [index, item] : *array)
            refresh(item);
    }
    refresh(ContentsMenu);
}

// The open-window list below the Window menu's own items; the first nine
// are numbered, each number its access key.
void MDIForm1::updateWindowList()
{
    // Deleting an action also removes it from the menu, so the old entries are gone before the new
    // ones are added.
    qDeleteAll(m_windowList);
    m_windowList.clear();
    const QMdiSubWindow* active = m_area->activeSubWindow();
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        if (window->isHidden())
            continue;
        // Counts the entries listed so far, so hidden windows leave no gap: of three windows with
        // the second hidden, the others become 1 and 2. From the tenth on, an entry has neither
        // number nor access key.
        const int number = static_cast<int>(m_windowList.size()) + 1;
        const QString caption = literalMenuText(window->windowTitle());
        // The caption is filled in last, so a percent sign followed by a digit in a window title
        // is not mistaken for a place marker.
        QAction* item = WinMenu->addAction(number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(caption) : caption);
        item->setCheckable(true);
        item->setChecked(window == active);
        // The entry lives until the list is next rebuilt and may outlast its window. The guarded
        // pointer turns null when the window is deleted, and the click then does nothing.
        connect(item, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(window)] {
            if (!target)
                return;
            // The program's own windows are shown through the registry; any other child is simply
            // activated in the area.
            if (auto* form = qobject_cast<Form*>(target->widget()))
                m_registry.show(form);
            else
                m_area->setActiveSubWindow(target);
        });
        m_windowList << item;
    }
}

// ---- Menu handlers --------------------------------------------------------

void MDIForm1::openFromMenu(const MenuArray& array, int index)
{
    const auto it = array.find(index);
    if (it == array.end())
        return;
    const QString window = it->second->property(WindowProperty).toString();
    if (window.isEmpty())
        return; // a separator
    // Reset before the window is shown, so that code running while it loads already finds 0.
    // Opening the contents window from the bar does not reset it.
    NumberFormatMode = 0;
    m_registry.show(window);
    m_registry.bringToFront(window);
}

void MDIForm1::editor_Click(int index)
{
    openFromMenu(m_editor, index);
}

void MDIForm1::toolsubmenu3_Click(int index)
{
    openFromMenu(m_toolsubmenu3, index);
}

void MDIForm1::toolsubmenu2_Click(int index)
{
    openFromMenu(m_toolsubmenu2, index);
}

void MDIForm1::ContentsMenu_Click()
{
    m_registry.show(ContentsWindow);
    m_registry.bringToFront(ContentsWindow);
}

void MDIForm1::showNotes(const QString& caption, const QStringList& paragraphs)
{
    // Asking the registry for the window loads it hidden if need be, which lets the caption and
    // the four texts be in place before it is shown at the end.
    if (Form* notes = m_registry.form(NotesWindow))
        notes->setCaption(caption);
    // value() gives an empty string past the end of the list. An entry with two paragraphs
    // therefore empties the third and fourth text, and nothing of the notes shown before remains.
    TheoryText1 = paragraphs.value(0);
    TheoryText2 = paragraphs.value(1);
    TheoryText3 = paragraphs.value(2);
    TheoryText4 = paragraphs.value(3);
    m_registry.bringToFront(NotesWindow);
    m_registry.show(NotesWindow);
}

void MDIForm1::CasWindows_Click(int index)
{
    switch (index) {
    case 2:
        m_registry.cascade();
        break;
    case 4:
        // The same window serves as splash and as About box. Start-up leaves its Timer1 as it is;
        // opened from the menu, the window has it switched off. The cast gives nullptr when the
        // window could not be shown.
        if (auto* about = qobject_cast<Copy_right*>(m_registry.show(SplashWindow)))
            about->Timer1->setEnabled(false);
        break;
    case 11: {
        const InformationItem& item = acknowledgementItem();
        showNotes(item.notesCaption, item.paragraphs);
        break;
    }
    default:
        break;
    }
}

void MDIForm1::InfoSubMenu_Click(int index)
{
    for (const InformationItem& item : additionalInformationItems()) {
        // Matched by the index stored in the item, not by its place in the list, so the items may
        // be reordered freely. An index that matches none does nothing.
        if (item.index != index)
            continue;
        TheoryText1.clear();
        TheoryText2.clear();
        TheoryText3.clear();
        TheoryText4.clear();
        showNotes(item.notesCaption, item.paragraphs);
        return;
    }
}

void MDIForm1::SearchBack_Click()
{
    SearchBackClick();
}

void MDIForm1::SearchForward_Click()
{
    SearchForwardClick();
}

// ---- Closing rules ------------------------------------------------------

void MDIForm1::MDIForm_Click()
{
    // Run by eventFilter for a press on the empty background. Unlike a resize, it leaves the
    // value-entry window open.
    shell::closeWindow(SplashWindow);
    shell::closeWindow(NotesWindow);
    shell::closeWindow(QStringLiteral("CalcForm"));
    shell::hideWindow(QStringLiteral("Plotform"));
    shell::closeWindow(QStringLiteral("SubText"));
}

void MDIForm1::MDIForm_Resize()
{
    shell::closeWindow(QStringLiteral("InputForm"));
    shell::closeWindow(SplashWindow);
    shell::closeWindow(NotesWindow);
    shell::closeWindow(QStringLiteral("CalcForm"));
    // Hidden and not unloaded, so the window stays loaded for its next showing;
    // MDIForm_QueryUnload is where it is really closed.
    shell::hideWindow(QStringLiteral("Plotform"));
    shell::closeWindow(QStringLiteral("SubText"));
}

void MDIForm1::MDIForm_QueryUnload()
{
    shell::closeWindow(QStringLiteral("CalcForm"));
    shell::closeWindow(SplashWindow);
    shell::closeWindow(QStringLiteral("SubText"));
    shell::closeWindow(QStringLiteral("Plotform"));
    shell::closeWindow(QStringLiteral("InputForm"));
    shell::closeWindow(NotesWindow);
}

void MDIForm1::MDIForm_Unload()
{
    QCoreApplication::quit();
}

void MDIForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Once start-up has settled, any change of size closes the splash or About window with the
    // rest, so there is nothing left to centre.
    if (m_startUpSettled) {
        MDIForm_Resize();
        return;
    }
    splashFollows();
}

void MDIForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    splashFollows();
}

void MDIForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        splashFollows();
}

// The window system maximises and places the main window after the splash
// has shown, its size and its place in separate steps: the splash follows
// it to the middle now and again once the steps still pending are in.
void MDIForm1::splashFollows()
{
    const auto centreSplash = [this] {
        // loadedForm does not load a window, so moving the main window never brings back a splash
        // that has been closed.
        if (Form* splash = m_registry.loadedForm(SplashWindow); splash && splash->isShown())
            splash->centreOnMainWindow();
    };
    centreSplash();
    // A zero timer runs when control returns to the event loop, so the centring is repeated with
    // the newer size and place. The window is looked up again then, as it may have closed in
    // between.
    QTimer::singleShot(0, this, centreSplash);
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // The child windows are closed first, while the registry and the area still exist; only then
    // is the event accepted and the application told to quit. The close is not refused at any
    // point here.
    MDIForm_QueryUnload();
    event->accept();
    MDIForm_Unload();
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // A press that a child window ignores is passed up to the viewport as well. There is a
        // child at that position then, so it does not count as a click on the background.
        if (!m_area->viewport()->childAt(press->position().toPoint()))
            MDIForm_Click();
    } else if (watched == menuBar()
               && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress
                   || event->type() == QEvent::Enter)) {
        // Entering the bar with the mouse is enough to refresh, so the Contents item has the right
        // state before it can be clicked.
        refreshMenuStates();
    }
    // The event is only observed, and goes on to the area or the menu bar as usual.
    return QMainWindow::eventFilter(watched, event);
}
