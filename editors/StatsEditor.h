#pragma once

#include "editors/StatsCharts.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

class PictureBox;
class QAction;
class QToolBar;

// The statistics editor "Statistics Editor": a frequency table of up to 16
// rows (data value, label or class x1 to x2, and frequency f) and one of
// seven charts drawn from it after every entry.  Each chart kind comes with
// sample data and four paragraphs of notes.  A tool window, not a topic
// window: the chart kind is kept in SelectedSubTopic at its form number.
class StatsEditor : public Form {
    Q_OBJECT
public:
    static constexpr const char* FormName = "StatsEditor";
    static const int16_t StatsFormNumber;

    StatsEditor();
    ~StatsEditor() override;

    // Controls.
    QToolBar* Toolbar1 = nullptr;
    ComboBox* Combo1 = nullptr;    // chart kinds
    PictureBox* Picture1 = nullptr;
    Label* Label9 = nullptr;       // the notes, over the drawing area
    Panel* SSPanel1 = nullptr;     // the grid
    Label* Label2 = nullptr;       // the column heading
    ControlArray<Label> Nlabel{QStringLiteral("Nlabel")};
    ControlArray<Label> Values{QStringLiteral("Values")};
    ControlArray<Label> Values1{QStringLiteral("Values1")};
    ControlArray<Label> Freq{QStringLiteral("Freq")};
    Label* Label1 = nullptr;       // "No. Values"
    ComboBox* Combo2 = nullptr;    // row count
    Panel* SSPanel2 = nullptr;     // caption strip
    PictureBox* Calcbox = nullptr; // hidden calculations page
    QAction* toolbarButton(int index) const;

    // State.
    int16_t lastRow() const { return LastRow; }
    int16_t entryColumn() const { return EntryColumn; }
    const stats::StatsTable& table() const { return m_table; }
    int16_t chartKind() const;

    // Handlers.
    void Combo1_Click();
    void Combo2_Click();
    void Toolbar1_ButtonClick(int button);
    void Picture1_Click();
    void Values_Click(int row);
    void Values1_Click(int row);
    void Freq_Click(int row);
    void Values_Change(int row);
    void Values1_Change(int row);
    void Freq_Change(int row);

    // Procedures.
    void SetUpStatsEditor();
    void ShowGridRows();
    void FillSampleData();
    void FillEqualClasses();
    void OpenGridValueInput(const QString& valueKind, int row);
    void RedrawChart();
    void ShowChartNotes();

protected:
    void onLoad() override;
    void onActivate() override;
    void onResize() override;
    void onQueryUnload(bool& cancel) override;
    // The grid's value cells from the keyboard: Space or Enter opens a
    // cell's entry as a click does, the arrow keys move between the cells.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A value cell of the grid: column 0 first column, 1 class end, 2 frequency.
    struct GridPlace {
        int column = 0;
        int row = 0;
    };
    Label* gridCell(GridPlace place) const;
    std::optional<GridPlace> gridPlaceOf(const QObject* object) const;
    // Whether a cell is shown and open to entry, so that it takes the focus.
    bool takesEntry(const Label* cell) const;
    // Moves the focus from a cell by an arrow key: up and down in its
    // column, left and right through the cells in reading order.
    void moveGridFocus(GridPlace from, int key);
    // Shows a cell's caption whole and clear of its frame, in a smaller
    // font where the grid's is too wide for it (a five-figure frequency).
    void fitCellCaption(Label* cell);
    void createControls();
    void createToolbar();
    void createGrid();
    void layoutControls();
    // Writes the kind's sample into the first two columns (labels, data
    // values or classes), leaving the frequencies alone.
    void fillSampleColumns();
    // Whether the table holds frequencies or classes the student entered
    // since the sample was written, and is not empty.
    bool holdsStudentData() const;
    void cellClicked(Label* cell, int column, int row);
    // An entry into the class columns (0 start, 1 end) of a row.
    void classChanged(int row, int column);
    // Checks an unequal class entry against its neighbours and moves the
    // next class's start back, or, where the class is wider, every following
    // class along, each keeping its width; false (with the message) when
    // refused.
    bool takeUnequalClass(int row, int column);
    // The class cell takes back the text the chart was drawn with.
    void restoreClassCell(int row, int column);
    // Puts each unequal class of rows 1..LastRow that does not follow on from
    // the class before it right.  A row the student filled (its frequency or
    // class typed) keeps its class, or, where a class changed while it was out
    // of view no longer lets it follow on, moves as an entry in view would move
    // it: along past an overlap keeping its width, or its start back to close a
    // gap; a message names each row moved.  Any other row (one that comes into
    // view holding another table's class) then starts one after the class
    // before it and is one wide.
    void followOnUnequalClasses();
    // Keeps the unequal classes shown as the student's, for a visit to
    // another kind.
    void keepUnequalClasses();
    // Notes the rows 0..LastRow as having been in view.
    void markRowsShown();
    // Writes a grid caption without its change handler taking it as an entry.
    void writeQuietly(Label* cell, const QString& text);
    // Runs the chart of the current kind between its caption and closing steps.
    void drawChart();
    int16_t randomFrequency() const;

    QAction* m_notesButton = nullptr;
    QAction* m_graphsButton = nullptr;
    QString TopicHeading;
    int16_t FormNumber = 0;
    int16_t LastRow = 12;
    int16_t EntryColumn = 0;
    stats::StatsTable m_table; // Frequencies, ClassStarts, ClassEnds and the captions
    QFont m_gridFont;
    bool m_sizing = false;
    // The student's row count while the cumulative kind shows all sixteen
    // rows; -1 when it is not in use.
    int16_t m_rowsBeforeCumulative = -1;
    bool m_typedFrequencies = false;
    bool m_typedClasses = false;
    // The rows whose frequency the student typed since the sample was written.
    std::array<bool, stats::RowCount> m_typedRows{};
    // The rows whose unequal class the student typed since the sample was written.
    std::array<bool, stats::RowCount> m_typedClassRows{};
    // The rows that have been in view since the sample was written: one that
    // a smaller row count hid comes back with what it held.
    std::array<bool, stats::RowCount> m_shownRows{};
    // The classes (x1 and x2 captions) the student typed in the unequal kind,
    // which a visit to an equal-class kind does not take away; none once a
    // class is typed in another kind.
    std::optional<std::array<std::pair<QString, QString>, stats::RowCount>> m_unequalClasses;
};
