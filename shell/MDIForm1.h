#pragma once

#include "shell/ShellHost.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <map>

class FormRegistry;
class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

// The main window: the one top-level window holding every topic, toolbox
// and editor window in its MDI area.  It owns the toolbar with the seven
// topic commands and the menus that open the editors, the toolbox
// calculators, the contents window and the help texts.  load() is the whole
// start-up.  While it lives it is the shell's host (toolbar, registry, size).
class MDIForm1 : public QMainWindow, public ShellHost {
    Q_OBJECT
public:
    explicit MDIForm1(FormRegistry& registry, QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The start-up, in the program's order: titles, contents window, hidden
    // toolbar buttons, maximised main window, splash, sizing of topic
    // windows for the screen.
    void load();
    // Start-up has settled: from now on resizing the main window closes the
    // shared windows.  load() arranges this a moment after it ends (the
    // window system may still be maximising the window until then).
    void finishStartUp();

    QMdiArea* mdiArea() const { return m_area; }
    QToolBar* Toolbar1 = nullptr;

    // Shows the contents window, raises it and captions it with the title.
    void LoadContentsList();

    // Event handlers of the toolbar and the menu arrays (index as in the
    // arrays; a separator or unknown index does nothing).
    void Toolbar1_ButtonClick(int index);
    void editor_Click(int index);
    void toolsubmenu3_Click(int index);
    void toolsubmenu2_Click(int index);
    void ContentsMenu_Click();
    void CasWindows_Click(int index);
    void InfoSubMenu_Click(int index);
    void SearchBack_Click();
    void SearchForward_Click();
    // A click on the empty client area.
    void MDIForm_Click();

    // The item of a menu array ("editor", "toolsubmenu3", "toolsubmenu2",
    // "CasWindows", "InfoSubMenu") at an index, or nullptr.
    QAction* menuItem(const QString& array, int index) const;
    QAction* ContentsMenu = nullptr;
    // Window menu: maximise and restore the child window in front.
    QAction* MaximiseItem = nullptr;
    QAction* RestoreItem = nullptr;
    QAction* SearchBack = nullptr;
    QAction* SearchForward = nullptr;
    QMenu* EditorsMenu = nullptr;
    QMenu* ToolBoxMenu = nullptr;
    QMenu* WinMenu = nullptr;

    // Enables every item whose window is registered and disables the rest.
    void refreshMenuStates();

    // The toolbar buttons (1 to 7) that are visible, in index order.
    QList<int> visibleToolbarButtons() const;
    QAction* toolbarButton(int index) const;

    // ShellHost.
    FormRegistry* formRegistry() const override { return &m_registry; }
    void setToolbarButtonVisible(int index, bool visible) override;
    bool toolbarButtonVisible(int index) const override;
    void setToolbarButtonEnabled(int index, bool enabled) override;
    bool toolbarButtonEnabled(int index) const override;
    int mainWidthTwips() const override;
    int mainHeightTwips() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindowInFront();
    void splashFollows();
    using MenuArray = std::map<int, QAction*>;

    void createToolbar();
    void createMenus();
    void createEditorsMenu();
    void createToolboxMenu();
    void createWindowMenu();
    // Adds the items of a menu array from (index, caption, window) rows; a
    // caption "-" is a separator.
    struct MenuRow {
        int index;
        const char* caption;
        const char* window;
    };
    void addMenuArray(QMenu* menu, MenuArray& array, std::initializer_list<MenuRow> rows,
                      void (MDIForm1::*handler)(int));
    void updateWindowList();
    // Shows a window (loading it first if needed) and raises it, after
    // NumberFormatMode := 0.
    void openFromMenu(const MenuArray& array, int index);
    void showNotes(const QString& caption, const QStringList& paragraphs);

    void MDIForm_Resize();
    void MDIForm_QueryUnload();
    void MDIForm_Unload();

    FormRegistry& m_registry;
    QMdiArea* m_area = nullptr;
    std::array<QAction*, ShellHost::ToolbarButtonCount + 1> m_buttons{}; // 1..7
    std::array<bool, ShellHost::ToolbarButtonCount + 1> m_buttonEnabled{};
    MenuArray m_editor;
    MenuArray m_toolsubmenu3;
    MenuArray m_toolsubmenu2;
    MenuArray m_casWindows;
    MenuArray m_infoSubMenu;
    QAction* m_windowListSeparator = nullptr;
    QList<QAction*> m_windowList;
    bool m_startUpSettled = false;
};
