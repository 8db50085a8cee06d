#include "support/AppFixture.h"
#include "support/FitFindings.h"
#include "support/Timing.h"

#include "editors/StatsCharts.h"
#include "editors/StatsEditor.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "platform/TextFit.h"
#include "shell/InputForm.h"
#include "shell/ShellState.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <array>
#include <cmath>
#include <iostream>
#include <optional>
#include <ostream>

namespace {

using stats::StatsTable;

enum Kind { Polygon = 0, Grouped = 1, Bars = 2, EqualHistogram = 3, UnequalHistogram = 4, Cumulative = 5, Pie = 6 };

const int16_t StatsForm = StatsEditor::StatsFormNumber;

class StatsEditorTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        editor = dynamic_cast<StatsEditor*>(openForm(QStringLiteral("StatsEditor")));
        ASSERT_NE(editor, nullptr);
    }

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        if (!registry.isRegistered(QStringLiteral("StatsEditor")))
            registry.registerForm(QStringLiteral("StatsEditor"), [] { return new StatsEditor; });
    }

    void choose(int kind) { ASSERT_TRUE(editor->Combo1->setListIndex(kind)); }
    // Chooses the kind and starts it from its sample data, whatever was entered before.
    void chooseWithSample(int kind)
    {
        choose(kind);
        editor->FillSampleData();
        editor->RedrawChart();
    }
    // Chooses the row count: the index of the last row in use, 4 to 15.
    void chooseLastRow(int lastRow) { ASSERT_TRUE(editor->Combo2->setListIndex(lastRow - 4)); }

    // Writes the grid without entries (change handlers are suppressed between
    // redraws) and redraws; an empty list leaves that column alone.
    void fill(const QStringList& values, const QStringList& values1, const QStringList& freqs)
    {
        ASSERT_EQ(InputSuppressed, -1);
        for (int i = 0; i < values.size(); ++i)
            editor->Values(i)->setCaption(values[i]);
        for (int i = 0; i < values1.size(); ++i)
            editor->Values1(i)->setCaption(values1[i]);
        for (int i = 0; i < freqs.size(); ++i)
            editor->Freq(i)->setCaption(freqs[i]);
        editor->RedrawChart();
    }
    void fillFrequencies(const QStringList& freqs) { fill({}, {}, freqs); }

    PictureBox& picture() const { return *editor->Picture1; }
    // The window as the tour's fit check sees it.
    TourStop tourStop() const
    {
        TourStop stop;
        stop.window = editor;
        stop.windowName = QStringLiteral("StatsEditor");
        stop.subTopic = editor->chartKind();
        return stop;
    }
    QStringList texts() const { return pictureTexts(editor); }

    // The first text log entry with the text, printed at or after `from`.
    std::optional<TextLogEntry> printed(const QString& text, int from = 0) const
    {
        const auto& log = picture().textLog();
        for (int i = from; i < log.size(); ++i)
            if (log[i].text == text)
                return log[i];
        return std::nullopt;
    }
    // The width of a logged text in its own font.
    double widthOf(const TextLogEntry& entry) const
    {
        PictureBox& p = picture();
        p.setFontName(QStringLiteral("Verdana"));
        p.setFontSize(entry.pointSize);
        p.setFontBold(entry.bold);
        p.setFontUnderline(entry.underline);
        return p.textWidth(entry.text);
    }
    // The first entry with the text whose top is at y.
    std::optional<TextLogEntry> printedAt(const QString& text, double y) const
    {
        for (const auto& entry : picture().textLog())
            if (entry.text == text && std::fabs(entry.y - y) < 0.5)
                return entry;
        return std::nullopt;
    }
    double centreOf(const TextLogEntry& entry) const { return entry.x + widthOf(entry) / 2; }
    double rightOf(const TextLogEntry& entry) const { return entry.x + widthOf(entry); }

    // Redraws with shape recording on and returns the shapes of one kind.
    QVector<ShapeLogEntry> shapes(ShapeLogEntry::Kind kind)
    {
        picture().setShapeRecording(true);
        editor->RedrawChart();
        picture().setShapeRecording(false);
        QVector<ShapeLogEntry> found;
        for (const auto& shape : picture().shapeLog())
            if (shape.kind == kind)
                found << shape;
        return found;
    }

    // Clicks a grid cell, types the text into the value-entry window and presses OK.
    bool enter(void (StatsEditor::*click)(int), int row, const QString& text)
    {
        (editor->*click)(row);
        if (!valueEntryWindow())
            return false;
        return valueEntry().type(text) && valueEntry().pressOk();
    }

    QStringList captions(const ControlArray<Label>& column, int first, int last) const
    {
        QStringList list;
        for (int i = first; i <= last; ++i)
            list << column(i)->caption();
        return list;
    }

    // The cumulative chart's five values, worked out and written in the box
    // plot and the summary: lowest, lower quartile, median, upper quartile, highest.
    void expectFiveValues(const std::array<double, 5>& expected)
    {
        const auto v = stats::fiveValues(editor->table());
        const double found[] = {v.lowest, v.lowerQuartile, v.median, v.upperQuartile, v.highest};
        const char* const names[] = {"Lowest value", "Lower Quartile", "Median", "Upper Quartile", "Highest value"};
        const QStringList t = texts();
        for (int i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(found[i], expected[i]) << names[i];
            const QString name = QString::fromLatin1(names[i]);
            const QString value = QString::number(expected[i]);
            EXPECT_TRUE(t.contains(name + QLatin1Char(' ') + value)) << names[i];   // the box plot
            EXPECT_TRUE(t.contains(name + QStringLiteral(" = ") + value)) << names[i]; // the summary
        }
    }

    // The box plot as drawn: the whiskers' ends, the box's edges and the
    // median line.
    struct BoxPlot {
        bool drawn = false;
        double xl = 0, bl = 0, md = 0, br = 0, xh = 0;
    };
    BoxPlot boxPlot()
    {
        BoxPlot plot;
        const auto boxes = shapes(ShapeLogEntry::Box);
        if (boxes.size() != 1)
            return plot;
        plot.bl = std::min(boxes[0].from.x(), boxes[0].to.x());
        plot.br = std::max(boxes[0].from.x(), boxes[0].to.x());
        plot.xl = plot.bl;
        plot.xh = plot.br;
        for (const auto& line : picture().shapeLog()) {
            if (line.kind != ShapeLogEntry::Line)
                continue;
            if (line.from.y() == 70 && line.to.y() == 70) { // a whisker
                plot.xl = std::min({plot.xl, line.from.x(), line.to.x()});
                plot.xh = std::max({plot.xh, line.from.x(), line.to.x()});
            }
            if (line.lineStyle == 2 && line.from.x() == line.to.x()) // the median, dotted
                plot.md = line.from.x();
        }
        plot.drawn = true;
        return plot;
    }

    StatsEditor* editor = nullptr;
};

// ---- The window and its grid ------------------------------------------------------------

TEST_F(StatsEditorTest, FirstOpeningDrawsTheFrequencyPolygonOfThirteenRows)
{
    EXPECT_EQ(editor->caption(), QStringLiteral("STATISTICS EDITOR:   Frequency Polygon."));
    EXPECT_EQ(editor->SSPanel2->caption(), editor->caption());
    EXPECT_EQ(editor->widthTwips(), 14235);
    EXPECT_EQ(editor->heightTwips(), 9615);
    EXPECT_DOUBLE_EQ(picture().scaleWidth(), 581);
    EXPECT_DOUBLE_EQ(picture().scaleHeight(), 445);
    EXPECT_EQ(ActiveTopicForm, editor);
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_EQ(SelectedSubTopic[StatsForm], 0);
    EXPECT_EQ(editor->lastRow(), 12);
    EXPECT_EQ(editor->Label2->caption(), QStringLiteral("Data(x)       Freq.(f)"));
    EXPECT_FALSE(editor->Label9->isVisibleTo(editor));

    QStringList kinds;
    for (int i = 0; i < editor->Combo1->listCount(); ++i)
        kinds << editor->Combo1->list(i);
    EXPECT_EQ(kinds, QStringList({"Frequency Polygon.", "Frequency Polygon (Grouped Data).", "Bar Chart.",
                                  "Histogram.", "Histogram (Unequal Class Intervals).",
                                  "Cumulative Frequency Polygon.", "Pie Chart."}));
    QStringList counts;
    for (int i = 0; i < editor->Combo2->listCount(); ++i)
        counts << editor->Combo2->list(i);
    EXPECT_EQ(counts, QStringList({" 4", " 5", " 6", " 7", " 8", " 9", " 10", " 11", " 12", " 13", " 14", " 15"}));
    EXPECT_EQ(editor->toolbarButton(1)->toolTip(), QStringLiteral("Notes"));
    EXPECT_EQ(editor->toolbarButton(2)->toolTip(), QStringLiteral("Graphs"));

    for (int row = 0; row < 16; ++row) {
        const bool used = row <= 12;
        EXPECT_EQ(editor->Nlabel(row)->isVisibleTo(editor->SSPanel1), used) << row;
        EXPECT_EQ(editor->Freq(row)->isVisibleTo(editor->SSPanel1), used) << row;
        EXPECT_FALSE(editor->Values1(row)->isVisibleTo(editor->SSPanel1)) << row;
        EXPECT_FALSE(editor->Values(row)->isEnabled()) << row;
        EXPECT_EQ(editor->Values(row)->caption(), QStringLiteral(" ") + QString::number(row)) << row;
        const int f = editor->Freq(row)->caption().toInt();
        EXPECT_TRUE(f >= 1 && f <= 10) << row << " " << f;
        EXPECT_EQ(editor->table().frequencies[row], f) << row;
    }
    // The data values 0 to 12 under the axis and the axis title.
    const QStringList printedTexts = texts();
    EXPECT_TRUE(printedTexts.contains(QStringLiteral("Data Values x")));
    for (int value = 0; value <= 12; ++value)
        EXPECT_TRUE(printed(QString::number(value))) << value;
}

TEST_F(StatsEditorTest, ActivationHidesTheMainToolbarAndResetsTheNumberFormat)
{
    registry().activate(nullptr);
    NumberFormatMode = -1;
    registry().activate(editor);
    EXPECT_EQ(NumberFormatMode, 0);
    EXPECT_EQ(ActiveTopicForm, editor);
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());
}

TEST_F(StatsEditorTest, GridFollowsTheChartKind)
{
    struct Case {
        int kind;
        const char* heading;
        int lastRow;
        bool classEndShown, x1Row0, x2Row0, x1Row1, x2Row1;
        int valuesWidthTwips, freqLeftTwips;
        bool rowCountListEnabled;
    };
    const Case cases[] = {
        {Polygon, "Data(x)       Freq.(f)", 12, false, false, false, false, false, 495, 1260, true},
        {Grouped, "Class x1 to x2    Freq.(f)", 12, true, true, true, false, false, 495, 1560, true},
        {Bars, "Labels          Freq.(f)", 12, false, false, false, false, false, 1010, 1560, true},
        {EqualHistogram, "Class x1 to x2    Freq.(f)", 12, true, true, true, false, false, 495, 1560, true},
        {UnequalHistogram, "Class x1 to x2    Freq.(f)", 12, true, true, true, true, true, 495, 1560, true},
        {Cumulative, "Class x1 to x2    Freq.(f)", 15, true, true, true, false, false, 495, 1560, false},
        {Pie, "Labels          Freq.(f)", 12, false, false, false, false, false, 1010, 1560, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        choose(c.kind);
        EXPECT_EQ(SelectedSubTopic[StatsForm], c.kind);
        EXPECT_EQ(editor->Label2->caption(), QString::fromLatin1(c.heading));
        EXPECT_EQ(editor->lastRow(), c.lastRow);
        EXPECT_EQ(editor->Values1(0)->isVisibleTo(editor->SSPanel1), c.classEndShown);
        EXPECT_EQ(editor->Values(0)->isEnabled(), c.x1Row0);
        auto editable = [this](Label* cell) { return cell->isEnabled() && cell->isVisibleTo(editor->SSPanel1); };
        EXPECT_EQ(editable(editor->Values1(0)), c.x2Row0);
        EXPECT_EQ(editor->Values(1)->isEnabled(), c.x1Row1);
        EXPECT_EQ(editable(editor->Values1(1)), c.x2Row1);
        EXPECT_TRUE(editor->Freq(c.lastRow)->isEnabled());
        EXPECT_TRUE(editor->Freq(c.lastRow)->isVisibleTo(editor->SSPanel1));
        if (c.lastRow < 15) {
            EXPECT_FALSE(editor->Freq(c.lastRow + 1)->isVisibleTo(editor->SSPanel1));
        }
        EXPECT_EQ(editor->Values(3)->width(), c.valuesWidthTwips / 15);
        EXPECT_EQ(editor->Freq(3)->x(), c.freqLeftTwips / 15);
        EXPECT_EQ(editor->Combo2->isEnabled(), c.rowCountListEnabled);
        // "No. Values" shows the last row in use, as its entries count.
        EXPECT_EQ(editor->Combo2->text(), QStringLiteral(" ") + QString::number(c.lastRow));
        EXPECT_EQ(editor->Combo1->listIndex(), c.kind);
        EXPECT_EQ(ToolbarFlag4, c.kind == Cumulative ? -1 : 0);
        EXPECT_EQ(editor->caption(), QStringLiteral("STATISTICS EDITOR:   ") + editor->Combo1->list(c.kind));
        EXPECT_EQ(editor->SSPanel2->caption(), editor->caption());
    }
}

TEST_F(StatsEditorTest, SampleDataOfEachKind)
{
    choose(Grouped);
    EXPECT_EQ(captions(editor->Values, 0, 2), QStringList({"1", "6", "11"}));
    EXPECT_EQ(captions(editor->Values1, 13, 15), QStringList({"70", "75", "80"}));

    choose(Bars);
    EXPECT_EQ(captions(editor->Values, 0, 15),
              QStringList({"JAN 07", "FEB 07", "MAR 07", "APR 07", "MAY 07", "JUN 07", "JUL 07", "AUG 07", "SEP 07",
                           "OCT 07", "NOV 07", "DEC 07", "JAN 08", "FEB 08", "MAR 08", "APR 08"}));
    EXPECT_TRUE(printed(QStringLiteral("JAN 08")));
    EXPECT_FALSE(printed(QStringLiteral("FEB 08"))); // row 13 is not in use

    choose(UnequalHistogram);
    EXPECT_EQ(captions(editor->Values, 0, 15), QStringList({"2", "14", "15", "20", "24", "25", "34", "38", "42", "44",
                                                            "45", "50", "55", "56", "62", "65"}));
    EXPECT_EQ(captions(editor->Values1, 0, 15), QStringList({"13", "14", "19", "23", "24", "33", "37", "41", "43",
                                                             "44", "49", "54", "55", "61", "64", "65"}));
    EXPECT_EQ(captions(editor->Freq, 0, 15), QStringList({"64", "23", "7", "56", "12", "65", "14", "23", "47", "76",
                                                          "42", "85", "34", "43", "57", "86"}));

    choose(Cumulative);
    EXPECT_EQ(captions(editor->Freq, 0, 15), QStringList({"2", "23", "5", "14", "22", "60", "187", "304", "285",
                                                          "156", "78", "36", "18", "7", "4", "1"}));
    for (int row = 0; row < 16; ++row)
        EXPECT_TRUE(editor->Values1(row)->isVisibleTo(editor->SSPanel1)) << row;

    // Choosing another kind brings back 13 rows and the row-count list.
    choose(Grouped);
    EXPECT_EQ(editor->lastRow(), 12);
    EXPECT_TRUE(editor->Combo2->isEnabled());
    EXPECT_FALSE(editor->Freq(13)->isVisibleTo(editor->SSPanel1));
}

// Entered data stays when the chart kind changes: the frequencies always,
// the classes once entered; the new kind's sample fills only what was not
// entered.
TEST_F(StatsEditorTest, ChangingTheKindKeepsEnteredData)
{
    ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 2, QStringLiteral("9")));
    const QStringList frequencies = captions(editor->Freq, 0, 15);
    choose(Grouped);
    EXPECT_EQ(captions(editor->Freq, 0, 15), frequencies);
    EXPECT_EQ(captions(editor->Values, 0, 2), QStringList({"1", "6", "11"})); // the kind's classes
    EXPECT_EQ(editor->table().frequencies[2], 9);

    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 0, QStringLiteral("3")));
    choose(Cumulative); // all 16 rows, the classes following row 0
    EXPECT_EQ(editor->lastRow(), 15);
    // The rows that come into view were not shown: they start empty.
    const QStringList shown = frequencies.mid(0, 13) + QStringList(3, QStringLiteral("0"));
    EXPECT_EQ(captions(editor->Freq, 0, 15), shown);
    EXPECT_EQ(captions(editor->Values1, 13, 15), QStringList({"42", "45", "48"}));
    choose(Bars);
    EXPECT_EQ(captions(editor->Freq, 0, 15), shown);
    EXPECT_EQ(captions(editor->Values, 0, 2), QStringList({"1", "4", "7"}));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// The rows shown are the student's data: with 1 typed into the thirteen
// rows, the cumulative kind's sixteen rows bring no sample frequency in, and
// the five values are those of the thirteen observations.
TEST_F(StatsEditorTest, AKindChangeKeepsExactlyTheRowsShown)
{
    for (int row = 0; row <= 12; ++row)
        ASSERT_TRUE(enter(&StatsEditor::Freq_Click, row, QStringLiteral("1")));
    choose(Cumulative);
    EXPECT_EQ(editor->lastRow(), 15);
    EXPECT_EQ(captions(editor->Freq, 0, 15), QStringList(13, QStringLiteral("1")) + QStringList(3, QStringLiteral("0")));
    EXPECT_FLOAT_EQ(stats::fiveValues(editor->table()).total, 13);
    expectFiveValues({3, 18, 33, 48, 63});
    // Back to another kind: the student's thirteen rows again, and the list shows them.
    choose(Bars);
    EXPECT_EQ(editor->lastRow(), 12);
    EXPECT_EQ(editor->Combo2->text(), QStringLiteral(" 12"));
    EXPECT_FALSE(editor->Freq(13)->isVisibleTo(editor->SSPanel1));
    EXPECT_EQ(captions(editor->Freq, 0, 12), QStringList(13, QStringLiteral("1")));
    // A row typed among the cumulative kind's sixteen stays in use after it.
    choose(Cumulative);
    ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 14, QStringLiteral("2")));
    choose(Grouped);
    EXPECT_EQ(editor->lastRow(), 14);
    EXPECT_EQ(editor->table().frequencies[14], 2);
}

// An untouched table, or one whose frequencies were all entered as 0, takes
// the new kind's sample.
TEST_F(StatsEditorTest, SampleDataFillsAnUntouchedOrEmptyTable)
{
    choose(Cumulative);
    EXPECT_EQ(captions(editor->Freq, 0, 1), QStringList({"2", "23"}));
    choose(UnequalHistogram);
    EXPECT_EQ(captions(editor->Freq, 0, 1), QStringList({"64", "23"}));
    EXPECT_EQ(editor->lastRow(), 12);

    chooseLastRow(4);
    for (int row = 0; row <= 4; ++row)
        ASSERT_TRUE(enter(&StatsEditor::Freq_Click, row, QStringLiteral("0")));
    choose(Cumulative);
    EXPECT_EQ(captions(editor->Freq, 0, 1), QStringList({"2", "23"}));
}

TEST_F(StatsEditorTest, AfterTheBarChartTheClassColumnsAreBackInShape)
{
    choose(Bars);
    choose(Grouped);
    EXPECT_EQ(editor->Values(0)->width(), 495 / 15);
    EXPECT_TRUE(editor->Values(0)->isEnabled());
    EXPECT_TRUE(editor->Values1(0)->isEnabled());
    EXPECT_TRUE(editor->Values1(0)->isVisibleTo(editor->SSPanel1));
}

TEST_F(StatsEditorTest, RowCountListShowsRowsAsTheyWereLeft)
{
    choose(UnequalHistogram);
    chooseLastRow(15);
    EXPECT_EQ(editor->lastRow(), 15);
    for (int row = 13; row <= 15; ++row) {
        EXPECT_TRUE(editor->Values(row)->isVisibleTo(editor->SSPanel1)) << row;
        EXPECT_TRUE(editor->Values1(row)->isEnabled()) << row;
    }
    for (const char* cls : {"62", "65"}) // 56 stands too close to the one-value class 55 to be written
        EXPECT_TRUE(printed(QString::fromLatin1(cls))) << cls;
    chooseLastRow(4);
    EXPECT_EQ(editor->lastRow(), 4);
    EXPECT_FALSE(editor->Freq(5)->isVisibleTo(editor->SSPanel1));
    EXPECT_FALSE(printed(QStringLiteral("25")));
}

TEST_F(StatsEditorTest, StoredKindOutlivesTheWindow)
{
    choose(Pie);
    ASSERT_TRUE(registry().unload(QStringLiteral("StatsEditor")));
    processEvents();
    editor = dynamic_cast<StatsEditor*>(openForm(QStringLiteral("StatsEditor")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->caption(), QStringLiteral("STATISTICS EDITOR:   Pie Chart."));
    EXPECT_EQ(editor->Values(0)->caption(), QStringLiteral("JAN 07"));
}

// ---- Value entry --------------------------------------------------------------------

TEST_F(StatsEditorTest, FrequencyEntryIsStoredAsAPlainWholeNumberAndRedraws)
{
    fillFrequencies({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    editor->Freq_Click(3);
    InputForm* entry = valueEntryWindow();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Input_Value_Box->caption(), QStringLiteral("Frequency (3)"));
    EXPECT_EQ(entry->kind(), QStringLiteral("Positive Integer No."));
    EXPECT_EQ(editor->entryColumn(), 2);
    EXPECT_EQ(InputSuppressed, 0);
    ASSERT_TRUE(valueEntry().type(QStringLiteral("023")));
    ASSERT_TRUE(valueEntry().pressOk());

    EXPECT_EQ(editor->Freq(3)->caption(), QStringLiteral("23"));
    EXPECT_EQ(editor->table().frequencies[3], 23);
    EXPECT_EQ(InputSuppressed, -1);
    // The largest frequency 23 gives the scale 0, 3, .. 33.
    EXPECT_TRUE(printed(QStringLiteral("33")));
    ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 4, QStringLiteral("07")));
    EXPECT_EQ(editor->Freq(4)->caption(), QStringLiteral("7"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(StatsEditorTest, FrequencyBeyondSixteenBitsIsRefused)
{
    fillFrequencies({"5"});
    TextSizeIncrease = 1.6; // the zoom step comes back rounded after a redraw
    ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 0, QStringLiteral("40000")));
    EXPECT_EQ(TextSizeIncrease, 2.0);
    EXPECT_EQ(editor->Freq(0)->caption(), QStringLiteral("5"));
    EXPECT_EQ(editor->table().frequencies[0], 5);
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_FALSE(Form::busyPointer());
    // The user is told that the entry was not taken.
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Input range limited."));
    messageBoxes().clear();
    ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 0, QStringLiteral("32767")));
    EXPECT_EQ(editor->table().frequencies[0], 32767);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(StatsEditorTest, ClassEntryFillsEqualClasses)
{
    struct Case {
        int column; // 0 x1, 1 x2 of row 0
        const char* text;
        QStringList x1, x2; // rows 0..3
    };
    const Case cases[] = {
        {1, "3", {"1", "4", "7", "10"}, {"3", "6", "9", "12"}},
        {1, "9", {"1", "10", "19", "28"}, {"9", "18", "27", "36"}},
        {0, "5", {"5", "6", "7", "8"}, {"5", "6", "7", "8"}},
        {1, "1", {"1", "2", "3", "4"}, {"1", "2", "3", "4"}},
    };
    for (int kind : {Grouped, EqualHistogram, Cumulative}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("kind %1 entry %2").arg(kind).arg(QString::fromLatin1(c.text)).toStdString());
            chooseWithSample(kind);
            ASSERT_TRUE(enter(c.column == 0 ? &StatsEditor::Values_Click : &StatsEditor::Values1_Click, 0,
                              QString::fromLatin1(c.text)));
            EXPECT_EQ(captions(editor->Values, 0, 3), c.x1);
            EXPECT_EQ(captions(editor->Values1, 0, 3), c.x2);
            EXPECT_EQ(editor->table().classStarts[3], c.x1[3].toFloat());
        }
    }
    // The fill reaches the last row in use and no further.
    chooseWithSample(Grouped);
    chooseLastRow(12);
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 0, QStringLiteral("3")));
    EXPECT_EQ(editor->Values(12)->caption(), QStringLiteral("37"));
    EXPECT_EQ(editor->Values1(12)->caption(), QStringLiteral("39"));
    EXPECT_EQ(editor->Values(13)->caption(), QStringLiteral("66"));
    EXPECT_TRUE(printed(QStringLiteral("37-39")));
}

// Equal classes are whole numbers: a class limit is typed as a whole number
// (the entry takes digits only and says so where the point is typed), so the
// first class's width x2 - x1 is whole and every class after it has that
// width, one after the end of the class before.
TEST_F(StatsEditorTest, EqualClassesAreWholeNumbersAsTyped)
{
    chooseWithSample(EqualHistogram);
    editor->Values1_Click(0);
    InputForm* entry = valueEntryWindow();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(valueEntry().type(QStringLiteral("10.5")));
    EXPECT_EQ(entry->InputValue->text(), QStringLiteral("10"));
    EXPECT_EQ(entry->refusedKeys(), QStringLiteral(".5"));
    EXPECT_TRUE(entry->KeysNote->isVisibleTo(entry));
    EXPECT_TRUE(entry->KeysNote->caption().contains(QStringLiteral("Keys: 0-9"))) << entry->KeysNote->caption().toStdString();
    ASSERT_TRUE(valueEntry().pressCancel());
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 0, QStringLiteral("10")));
    EXPECT_EQ(captions(editor->Values, 0, 2), (QStringList{"1", "11", "21"}));
    EXPECT_EQ(captions(editor->Values1, 0, 2), (QStringList{"10", "20", "30"}));
}

// A class value typed with more figures than the chart holds (fifteen)
// would be drawn as another, so it is refused with "Too many figures.", as a
// value button refuses it, naming the number it would be held as; the cell
// and the chart keep their classes.  Nine figures are held as typed.
TEST_F(StatsEditorTest, AClassValueOfMoreFiguresThanTheChartHoldsIsRefused)
{
    const struct {
        int kind;
        int row;
        int column; // 0 x1, 1 x2
        const char* typed;
        const char* held;
    } cases[] = {
        {EqualHistogram, 0, 0, "1234567890123456789", "1.23456789012346E+18"},
        {Grouped, 0, 1, "98765432109876543", "9.87654321098765E+16"},
        {UnequalHistogram, 2, 1, "100000000000000001", "1E+17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        chooseWithSample(c.kind);
        const Label* cell = c.column == 0 ? editor->Values(c.row) : editor->Values1(c.row);
        const QString shown = cell->caption();
        const auto starts = editor->table().classStarts;
        const auto ends = editor->table().classEnds;
        messageBoxes().clear();
        ASSERT_TRUE(enter(c.column == 0 ? &StatsEditor::Values_Click : &StatsEditor::Values1_Click, c.row,
                          QString::fromLatin1(c.typed)));
        ASSERT_EQ(messageBoxes().messages().size(), 1);
        EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Too many figures."));
        EXPECT_TRUE(messageBoxes().messages()[0].text.contains(QStringLiteral("would hold this one as ")
                                                               + QString::fromLatin1(c.held) + u'.'))
            << messageBoxes().messages()[0].text.toStdString();
        EXPECT_EQ(cell->caption(), shown);
        EXPECT_EQ(editor->table().classStarts, starts);
        EXPECT_EQ(editor->table().classEnds, ends);
        EXPECT_EQ(InputSuppressed, -1);
    }
}

TEST_F(StatsEditorTest, UnequalClassesAreEnteredRowByRow)
{
    choose(UnequalHistogram);
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 5, QStringLiteral("30")));
    EXPECT_EQ(editor->Values1(5)->caption(), QStringLiteral("30"));
    // No equal-class fill: only the next class's start follows the new end.
    EXPECT_EQ(editor->Values(6)->caption(), QStringLiteral("31"));
    EXPECT_EQ(editor->Values1(6)->caption(), QStringLiteral("37"));
    EXPECT_EQ(editor->Values(7)->caption(), QStringLiteral("38"));
    EXPECT_EQ(editor->table().classEnds[5], 30);
}

TEST_F(StatsEditorTest, DisabledCellsOpenNoEntry)
{
    editor->Values_Click(0); // kind 0: the data values are not entered
    EXPECT_EQ(valueEntryWindow(), nullptr);
    editor->Freq_Click(14); // a row out of use is hidden
    EXPECT_EQ(valueEntryWindow(), nullptr);
    choose(Grouped);
    editor->Values_Click(1);
    EXPECT_EQ(valueEntryWindow(), nullptr);
    editor->Values1_Click(0);
    ASSERT_NE(valueEntryWindow(), nullptr);
    EXPECT_EQ(valueEntryWindow()->Input_Value_Box->caption(), QStringLiteral("Value to (0)"));
    valueEntry().pressCancel();
    processEvents();
    EXPECT_EQ(editor->Values1(0)->caption(), QStringLiteral("5"));
    editor->Values_Click(0);
    ASSERT_NE(valueEntryWindow(), nullptr);
    EXPECT_EQ(valueEntryWindow()->Input_Value_Box->caption(), QStringLiteral("Value (0)"));
    valueEntry().pressCancel();
}

TEST_F(StatsEditorTest, NotesAndGraphsViews)
{
    const char* openings[] = {
        "A frequency polygon is a chart that represents numbers of individual items",
        "This frequency polygon displays grouped data.",
        "A bar graph or bar chart is a graphical display",
        "A histogram is a chart to represent a frequency distribution diagrammatically.",
        "Data collected from statistical observations will not always fit exactly",
        "Cumulative frequency is the sum of all the preceding frequencies in the list.",
        "The pie chart is often used in the media to show relative values.",
    };
    for (int kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(kind);
        choose(kind);
        editor->Toolbar1_ButtonClick(1);
        EXPECT_TRUE(editor->Label9->isVisibleTo(editor));
        EXPECT_TRUE(TheoryText1.startsWith(QString::fromLatin1(openings[kind])));
        for (const QString& paragraph : notesTexts())
            EXPECT_FALSE(paragraph.isEmpty());
        EXPECT_EQ(editor->Label9->caption(), notesTexts().join(ParagraphSeparator));
        EXPECT_TRUE(picture().textLog().isEmpty());
        editor->Toolbar1_ButtonClick(2);
        EXPECT_FALSE(editor->Label9->isVisibleTo(editor));
        EXPECT_FALSE(picture().textLog().isEmpty());
    }
    // An entry while the notes show brings the chart back.
    choose(Polygon);
    editor->Toolbar1_ButtonClick(1);
    ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 0, QStringLiteral("4")));
    EXPECT_FALSE(editor->Label9->isVisibleTo(editor));
    EXPECT_TRUE(printed(QStringLiteral("Data Values x")));
}

// ---- The chart frame --------------------------------------------------------------------

TEST(StatsScale, RoundedValueScale)
{
    struct Case {
        std::vector<int16_t> values;
        int32_t max, step;
    };
    const Case cases[] = {
        {{0, 0, 0}, 1, 0},      {{5, 23, 7}, 30, 3}, {{10, 2}, 10, 1}, {{1}, 10, 1},
        {{30, 29}, 30, 3},      {{-5, 0}, 1, 0},     {{95}, 100, 10},  {{32767}, 32770, 3277},
    };
    for (const Case& c : cases) {
        const auto s = stats::roundedValueScale(c.values.data(), static_cast<int>(c.values.size()));
        EXPECT_EQ(s.max, c.max) << c.values.front();
        EXPECT_EQ(s.step, c.step) << c.values.front();
        EXPECT_FLOAT_EQ(s.scale, 370.0 / c.max) << c.values.front();
    }
}

TEST_F(StatsEditorTest, ValueScaleLabelsAndHeights)
{
    struct Case {
        QStringList freqs;
        QStringList labels; // the twelve scale labels
    };
    const Case cases[] = {
        {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {{"4", "23"}, {"0", "3", "6", "9", "12", "15", "18", "21", "24", "27", "30", "33"}},
        {{"10", "1"}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
    };
    choose(Bars);
    for (const Case& c : cases) {
        fillFrequencies(c.freqs + QStringList(13 - c.freqs.size(), QStringLiteral("0")));
        // Twelve labels ending at x 40, each centred on its level 400 - 37 i.
        QStringList labels;
        int i = 0;
        for (const auto& entry : picture().textLog()) {
            if (std::fabs(rightOf(entry) - 40) > 1.5)
                continue;
            EXPECT_NEAR(entry.ink.center().y(), 400 - 37 * i, 2.0) << i;
            labels << entry.text;
            ++i;
        }
        EXPECT_EQ(labels, c.labels);
    }
    // A frequency of 30 on a scale of 30 reaches y 30; the bar is 15 wide about its centre.
    fillFrequencies({"30", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    const auto bars = shapes(ShapeLogEntry::FilledBox);
    ASSERT_EQ(bars.size(), 13);
    const double w = 480.0 / 13;
    EXPECT_NEAR(bars[0].from.x(), 50 + w / 2 - 7, 0.01);
    EXPECT_NEAR(bars[0].to.x(), 50 + w / 2 + 8, 0.01);
    EXPECT_NEAR(std::min(bars[0].from.y(), bars[0].to.y()), 30, 0.01);
    EXPECT_NEAR(bars[1].from.y(), bars[1].to.y(), 0.01);
    const auto top = printed(QStringLiteral("30"));
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->ink.center().y(), 400 - 37 * 10, 2.0);
    EXPECT_NEAR(rightOf(*top), 40, 1);
}

TEST_F(StatsEditorTest, VerticalTitleIsPrintedDownwards)
{
    const auto& log = picture().textLog();
    QString title;
    double y = 160;
    for (const auto& entry : log) {
        if (entry.x < 10 && entry.bold) {
            EXPECT_NEAR(entry.y, y, 0.5) << entry.text.toStdString();
            title += entry.text;
            y += 12;
        }
    }
    EXPECT_EQ(title, QStringLiteral("Frequency"));
}

// ---- Frequency polygons and bar chart -----------------------------------------------------

TEST_F(StatsEditorTest, FrequencyPolygonPointsSpreadOverTheAxis)
{
    chooseLastRow(4);
    fillFrequencies({"1", "2", "3", "4", "10"});
    const auto dots = shapes(ShapeLogEntry::Circle);
    ASSERT_EQ(dots.size(), 5);
    const double xs[] = {50, 170, 290, 410, 530};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(dots[i].from.x(), xs[i], 0.01) << i;
        EXPECT_NEAR(dots[i].from.y(), 400 - (i < 4 ? i + 1 : 10) * 37.0, 0.51) << i;
        const auto label = printedAt(QString::number(i), 410);
        ASSERT_TRUE(label);
        EXPECT_NEAR(centreOf(*label), xs[i], 1.0) << i;
        EXPECT_NEAR(label->y, 410, 0.5);
    }
    // Four light red segments join the five points; the last point has none.
    int segments = 0;
    for (const auto& line : picture().shapeLog())
        if (line.kind == ShapeLogEntry::Line && line.colour == colourFromCode(12))
            ++segments;
    EXPECT_EQ(segments, 4);
}

TEST_F(StatsEditorTest, GroupedPolygonLabelsTheClassesAtTheirMiddles)
{
    struct Case {
        int lastRow;
        double pointSize;
    };
    choose(Grouped);
    for (const Case& c : {Case{10, 9}, Case{15, 7}}) {
        chooseLastRow(c.lastRow);
        const double w = 480.0 / (c.lastRow + 1);
        const auto first = printed(QStringLiteral("1-5"));
        ASSERT_TRUE(first);
        EXPECT_NEAR(centreOf(*first), 50 + w / 2, 1.0);
        EXPECT_DOUBLE_EQ(first->pointSize, c.pointSize);
        EXPECT_TRUE(printed(QStringLiteral("Class range x1 to x2.")));
        const auto bars = shapes(ShapeLogEntry::Box);
        ASSERT_EQ(bars.size(), c.lastRow + 1);
        EXPECT_NEAR(std::fabs(bars[1].to.x() - bars[1].from.x()), w, 0.01);
        EXPECT_EQ(bars[1].lineStyle, 3);
    }
}

TEST_F(StatsEditorTest, BarChartCategoryLabelSize)
{
    choose(Bars);
    chooseLastRow(10);
    EXPECT_DOUBLE_EQ(printed(QStringLiteral("JAN 07"))->pointSize, 9);
    chooseLastRow(15);
    EXPECT_DOUBLE_EQ(printed(QStringLiteral("APR 08"))->pointSize, 7);
    const auto labels = printed(QStringLiteral("Labels"));
    ASSERT_TRUE(labels);
    EXPECT_NEAR(labels->x, 290, 0.5);
    EXPECT_TRUE(labels->bold);
}

// ---- Histograms -----------------------------------------------------------------------------

TEST_F(StatsEditorTest, HistogramScaleReadsFrequencyDensity)
{
    choose(EqualHistogram);
    fillFrequencies({"10", "3", "5", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    // The classes 1-5, 6-10, .. are 5 wide: the scale reads frequency / 5.
    const QStringList t = texts();
    for (const char* label : {"0", "0.20", "0.40", "2"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(label))) << label;
    const auto top = printed(QStringLiteral("2"));
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->ink.center().y(), 30, 2.0); // centred on its level
    EXPECT_TRUE(t.join(' ').contains(QStringLiteral("Frequency density")));
    EXPECT_TRUE(t.contains(QStringLiteral("Frequency of class interval")));
    // The end of the last class under the axis: 61 + 5, where a next class would start, at x 530.
    const auto end = printed(QStringLiteral("66"));
    ASSERT_TRUE(end);
    EXPECT_NEAR(centreOf(*end), 530, 1.0);
    // Bars are drawn to the frequencies: the largest reaches the top of the scale.
    const auto bars = shapes(ShapeLogEntry::FilledBox);
    ASSERT_EQ(bars.size(), 13);
    EXPECT_NEAR(std::min(bars[0].from.y(), bars[0].to.y()), 30, 0.01);
}

// Both histograms measure a class x1 to x2 as x2 - x1 + 1 and say so: the
// class 1-5 with f = 10 has the density 2 in either.
TEST_F(StatsEditorTest, BothHistogramsMeasureClassesAlike)
{
    const QString rule = QStringLiteral("Width of class interval (x2 - x1 + 1)");
    choose(EqualHistogram);
    fillFrequencies({"10", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5"});
    EXPECT_TRUE(texts().contains(rule));
    // The first bar, 10, reaches the top of the scale, labelled 2.
    const auto top = printed(QStringLiteral("2"));
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->ink.center().y(), 30, 2.0);

    choose(UnequalHistogram);
    fill({"1"}, {"5"}, {"10"});
    EXPECT_TRUE(texts().contains(rule));
    EXPECT_FLOAT_EQ(stats::classWidth(1, 5), 5);
    EXPECT_FLOAT_EQ(stats::unequalClasses(editor->table()).densities[0], 2);
}

TEST_F(StatsEditorTest, HistogramOfPlainFrequenciesWhenTheClassIsOneWide)
{
    choose(EqualHistogram);
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 0, QStringLiteral("1")));
    const QStringList t = texts();
    EXPECT_FALSE(t.contains(QStringLiteral("Frequency of class interval")));
    const auto& log = picture().textLog();
    QString title;
    for (const auto& entry : log)
        if (entry.x < 10 && entry.bold)
            title += entry.text;
    EXPECT_EQ(title, QStringLiteral("Frequency"));
    const auto first = std::find_if(log.begin(), log.end(), [](const TextLogEntry& e) { return e.x < 10 && e.bold; });
    ASSERT_NE(first, log.end());
    EXPECT_NEAR(first->y, 140, 0.5);
}

TEST_F(StatsEditorTest, UnequalHistogramDensitiesAndBarWidths)
{
    choose(UnequalHistogram);
    const double densities[] = {64.0 / 12, 23, 7.0 / 5, 14, 12, 65.0 / 9, 3.5, 5.75, 23.5, 76, 8.4, 17, 34};
    const auto classes = stats::unequalClasses(editor->table());
    for (int i = 0; i < 13; ++i)
        EXPECT_FLOAT_EQ(classes.densities[i], densities[i]) << i;
    EXPECT_FLOAT_EQ(classes.totalWidth, 54);
    const QStringList t = texts();
    for (int i = 0; i <= 10; ++i) // the twelfth label lies above the area
        EXPECT_TRUE(t.contains(QString::number(8 * i))) << i;
    const auto bars = shapes(ShapeLogEntry::FilledBox);
    ASSERT_EQ(bars.size(), 13);
    EXPECT_NEAR(std::fabs(bars[0].to.x() - bars[0].from.x()), 480.0 * 12 / 54, 0.01);
    EXPECT_NEAR(bars[12].to.x(), 530, 0.01); // the bars fill the 480 units
    EXPECT_NEAR(std::min(bars[9].from.y(), bars[9].to.y()), 400 - 76 * 370.0 / 80, 0.01);
    // The grid and the table keep the frequencies.
    EXPECT_EQ(editor->Freq(0)->caption(), QStringLiteral("64"));
    EXPECT_EQ(editor->table().frequencies[0], 64);

    // Classes all one wide: equal bars to the plain frequencies.
    QStringList ones;
    for (int i = 0; i < 13; ++i)
        ones << QString::number(10 * i);
    fill(ones, ones, {});
    const auto equal = shapes(ShapeLogEntry::FilledBox);
    ASSERT_EQ(equal.size(), 13);
    for (const auto& bar : equal)
        EXPECT_NEAR(std::fabs(bar.to.x() - bar.from.x()), 480.0 / 13, 0.01);
    EXPECT_FLOAT_EQ(stats::unequalClasses(editor->table()).densities[0], 64);
}

// Each bar stands at its density, fractions and all: 3.5 is not drawn as
// 4, nor 23.5 as 24, and a density below 0.5 still has its bar.  Densities
// all below 1 get a scale of their own decimal place.
TEST_F(StatsEditorTest, UnequalHistogramBarsStandAtTheirDensities)
{
    struct Case {
        const char* name;
        QStringList x1, x2, freqs;
        std::vector<double> densities;
        QStringList labels; // the first labels of the scale
        double top;         // the value at the top of the axis
    };
    const Case cases[] = {
        {"fractions", {"1", "5", "7", "15", "35"}, {"4", "6", "14", "34", "134"}, {"14", "47", "2", "30", "20"},
         {3.5, 23.5, 0.25, 1.5, 0.2}, {"0", "3", "6", "9"}, 30},
        {"all below 1", {"1", "21", "41", "61", "81"}, {"20", "40", "60", "80", "100"}, {"8", "2", "1", "5", "3"},
         {0.4, 0.1, 0.05, 0.25, 0.15}, {"0", "0.04", "0.08", "0.12"}, 0.4},
        // A largest density between 1 and 10 tops the axis at its next whole number.
        {"below 10", {"0", "10", "15", "31", "33"}, {"9", "14", "30", "32", "42"}, {"7", "12", "4", "2", "5"},
         {0.7, 2.4, 0.25, 1, 0.5}, {"0", "0.30", "0.60", "0.90"}, 3},
    };
    choose(UnequalHistogram);
    chooseLastRow(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.x1, c.x2, c.freqs);
        const auto bars = shapes(ShapeLogEntry::FilledBox);
        ASSERT_EQ(bars.size(), 5);
        for (int i = 0; i < 5; ++i) {
            const double height = std::fabs(bars[i].to.y() - bars[i].from.y());
            EXPECT_NEAR(height, c.densities[i] * 370 / c.top, 0.01) << i;
            EXPECT_GT(height, 1) << i;
            EXPECT_NEAR(std::max(bars[i].from.y(), bars[i].to.y()), 400, 0.01) << i;
        }
        const QStringList t = texts();
        for (const QString& label : c.labels)
            EXPECT_TRUE(t.contains(label)) << label.toStdString();
    }
}

// A class whose end is below its start is refused with a message naming the
// class; the cell takes back its text and no bar goes below the axis.
TEST_F(StatsEditorTest, AClassEndingBelowItsStartIsRefused)
{
    choose(UnequalHistogram);
    ASSERT_TRUE(enter(&StatsEditor::Values_Click, 3, QStringLiteral("30"))); // the class 20-23
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Class not taken."));
    EXPECT_TRUE(messageBoxes().messages()[0].text.contains(QStringLiteral("row 3 would run from 30 down to 23")))
        << messageBoxes().messages()[0].text.toStdString();
    EXPECT_EQ(editor->Values(3)->caption(), QStringLiteral("20"));
    EXPECT_FLOAT_EQ(editor->table().classStarts[3], 20);
    EXPECT_EQ(InputSuppressed, -1);
    messageBoxes().clear();
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 3, QStringLiteral("19")));
    EXPECT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(editor->Values1(3)->caption(), QStringLiteral("23"));
    // A class of one value is taken.
    messageBoxes().clear();
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 3, QStringLiteral("20")));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_EQ(editor->Values1(3)->caption(), QStringLiteral("20"));

    // Such a class reached otherwise (kept from another kind) draws no bar.
    fill({"5"}, {"2"}, {"9"});
    const auto bars = shapes(ShapeLogEntry::FilledBox);
    ASSERT_EQ(bars.size(), 12);
    for (const auto& bar : bars)
        EXPECT_NEAR(std::max(bar.from.y(), bar.to.y()), 400, 0.01);
    EXPECT_NEAR(bars[0].from.x(), 50, 0.01);
    EXPECT_NEAR(bars[11].to.x(), 530, 0.01);

    // In the kinds of equal classes row 0's class is refused alike.
    messageBoxes().clear();
    chooseWithSample(Grouped);
    ASSERT_TRUE(enter(&StatsEditor::Values_Click, 0, QStringLiteral("9")));
    EXPECT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(captions(editor->Values, 0, 1), QStringList({"1", "6"}));
}

// ---- Cumulative frequency polygon and box plot -----------------------------------------------

TEST_F(StatsEditorTest, CumulativePolygonOfTheSampleData)
{
    choose(Cumulative);
    const auto v = stats::fiveValues(editor->table());
    EXPECT_FLOAT_EQ(v.total, 1202);
    EXPECT_EQ(v.count, 1202);
    // Class midpoints: 1-5 stands at 3; the quartiles are the 301st and the
    // 902nd observations, the median the mean of the 601st and 602nd.
    expectFiveValues({3, 33, 38, 43, 78});
    const QStringList t = texts();
    for (const char* text : {"Box Plot diagram", "Class range x1 to x2"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(text))) << text;
    const auto lowest = printed(QStringLiteral("Lowest value = 3"));
    ASSERT_TRUE(lowest);
    EXPECT_NEAR(lowest->x, 460, 0.5);
    EXPECT_NEAR(lowest->y, 250, 0.5);
    EXPECT_TRUE(printed(QStringLiteral("Box Plot diagram"))->underline);
    const auto total = printed(QStringLiteral("1202"));
    ASSERT_TRUE(total);
    EXPECT_NEAR(rightOf(*total), 45, 1);
    // The table's last line: 1202 <= 80.
    const auto tableTotal = std::find_if(picture().textLog().begin(), picture().textLog().end(),
                                         [](const TextLogEntry& e) { return e.text == "1202" && e.x > 50; });
    ASSERT_NE(tableTotal, picture().textLog().end());
    const auto lastEnd = printedAt(QStringLiteral("80"), tableTotal->y);
    ASSERT_TRUE(lastEnd);
    EXPECT_GT(lastEnd->x, tableTotal->x);

    // The box plot's scale runs from the lowest value at the left whisker's
    // end to the highest at the right one's, the box and the median in between.
    const BoxPlot plot = boxPlot();
    ASSERT_TRUE(plot.drawn);
    EXPECT_GT(plot.xh - plot.xl, 300);
    EXPECT_NEAR(plot.bl, plot.xl + (33.0 - 3) / 75 * (plot.xh - plot.xl), 0.1);
    EXPECT_NEAR(plot.br, plot.xl + (43.0 - 3) / 75 * (plot.xh - plot.xl), 0.1);
    EXPECT_NEAR(plot.md, plot.xl + (38.0 - 3) / 75 * (plot.xh - plot.xl), 0.1);
    // The polygon ends on the total at x 440, under the box plot.
    const auto dots = shapes(ShapeLogEntry::Circle);
    ASSERT_EQ(dots.size(), 16);
    EXPECT_NEAR(dots[15].from.x(), 440, 0.01);
    EXPECT_NEAR(dots[15].from.y(), 140, 0.01);
}

// The box plot spans the same width whatever the data: data far from 0 is
// no sliver with its end texts on each other, and data near 0 keeps its
// whisker and its highest value on the picture.
TEST_F(StatsEditorTest, BoxPlotSpansTheSameWidthForAnyData)
{
    struct Case {
        const char* name;
        const char* x1; // of the one-value classes x1, x1 + 1, ..
        QStringList freqs;
        std::array<double, 5> five;
    };
    const Case cases[] = {
        {"far from 0", "1001", {"1", "0", "1", "1", "0", "0", "1", "0", "1"}, {1001, 1003, 1004, 1007, 1009}},
        {"near 0", "0", {"3", "1", "0", "0", "0", "0", "1"}, {0, 0, 0, 1, 6}},
    };
    choose(Cumulative);
    const BoxPlot sample = boxPlot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseWithSample(Cumulative);
        // Row 0 is the class 1-5: the end first when it moves up, the start
        // first when it moves down, so that the class never ends below its start.
        const bool up = QString::fromLatin1(c.x1).toInt() >= 5;
        ASSERT_TRUE(enter(up ? &StatsEditor::Values1_Click : &StatsEditor::Values_Click, 0, QString::fromLatin1(c.x1)));
        ASSERT_TRUE(enter(up ? &StatsEditor::Values_Click : &StatsEditor::Values1_Click, 0, QString::fromLatin1(c.x1)));
        EXPECT_TRUE(messageBoxes().messages().isEmpty());
        EXPECT_EQ(editor->Values1(1)->caption(), QString::number(QString::fromLatin1(c.x1).toInt() + 1));
        fillFrequencies(c.freqs + QStringList(16 - c.freqs.size(), QStringLiteral("0")));
        expectFiveValues(c.five);
        const BoxPlot plot = boxPlot();
        ASSERT_TRUE(plot.drawn);
        EXPECT_NEAR(plot.xl, sample.xl, 1.0);
        EXPECT_NEAR(plot.xh, sample.xh, 1.0);
        const double span = (plot.xh - plot.xl) / (c.five[4] - c.five[0]);
        EXPECT_NEAR(plot.bl, plot.xl + (c.five[1] - c.five[0]) * span, 0.1);
        EXPECT_NEAR(plot.md, plot.xl + (c.five[2] - c.five[0]) * span, 0.1);
        EXPECT_NEAR(plot.br, plot.xl + (c.five[3] - c.five[0]) * span, 0.1);
        const QString highest = QStringLiteral("Highest value ") + QString::number(c.five[4]);
        const auto highestText = printed(highest);
        ASSERT_TRUE(highestText);
        EXPECT_TRUE(highestText->visible);
    }
}

// The polygon rises across the picture as the data say; the cumulative
// table stays clear of it for any data: a steady rise (one value in each of
// the classes 1-5 to 61-65, and in all sixteen), data at either end, a
// single step in the middle and a rise that quickens.
TEST_F(StatsEditorTest, CumulativeCurveAndTableStayApart)
{
    auto repeated = [](int count, const char* text) { return QStringList(count, QString::fromLatin1(text)); };
    QStringList quickening;
    for (int i = 1; i <= 16; ++i)
        quickening << QString::number(i * i);
    const struct {
        const char* name;
        QStringList freqs;
    } cases[] = {
        {"one in each of 13", repeated(13, "1") + repeated(3, "0")},
        {"one in each of 16", repeated(16, "1")},
        {"all in the first", QStringList{"9"} + repeated(15, "0")},
        {"all in the last", repeated(15, "0") + QStringList{"9"}},
        {"a step in the middle", repeated(8, "0") + QStringList{"5"} + repeated(7, "0")},
        {"quickening", quickening},
    };
    choose(Cumulative);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillFrequencies(c.freqs);
        const auto dots = shapes(ShapeLogEntry::Circle);
        ASSERT_EQ(dots.size(), 16);
        // Every line of the table, "<=" and the numbers beside it, is clear
        // of the polygon's segments and dots.
        QVector<QLineF> segments;
        for (const auto& line : picture().shapeLog())
            if (line.kind == ShapeLogEntry::Line && line.colour == colourFromCode(12))
                segments << QLineF(line.from, line.to);
        ASSERT_EQ(segments.size(), 15);
        int lines = 0;
        for (const auto& entry : picture().textLog()) {
            if (entry.text != QLatin1String("<="))
                continue;
            ++lines;
            const QRectF line(entry.x - 40, entry.ink.top(), 90, entry.ink.height());
            for (const QLineF& segment : segments) {
                // Over the part of the line's span the segment covers, it
                // passes wholly above the line or wholly below it.
                const double from = std::max(line.left(), segment.p1().x());
                const double to = std::min(line.right(), segment.p2().x());
                if (from > to)
                    continue;
                auto yAt = [&segment](double x) {
                    return segment.p1().y()
                           + (x - segment.p1().x()) / (segment.p2().x() - segment.p1().x()) * segment.dy();
                };
                const double y1 = yAt(from), y2 = yAt(to);
                EXPECT_TRUE(std::max(y1, y2) < line.top() || std::min(y1, y2) > line.bottom())
                    << entry.y << ": " << segment.p1().x() << "," << segment.p1().y() << " - " << segment.p2().x()
                    << "," << segment.p2().y();
            }
            for (const auto& dot : dots)
                EXPECT_FALSE(line.adjusted(-3, -3, 3, 3).contains(dot.from)) << entry.y;
        }
        EXPECT_EQ(lines, 16);
    }
}

// The data 2, 3, 4, 7, 7, 9 in the one-value classes 1-1 .. 16-16 give the
// five values found by hand: 2, 3, 5.5, 7 and 9.
TEST_F(StatsEditorTest, CumulativeFiveValuesOfOneValueClasses)
{
    choose(Cumulative);
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 0, QStringLiteral("1")));
    EXPECT_EQ(captions(editor->Values1, 14, 15), QStringList({"15", "16"}));
    fillFrequencies({"0", "1", "1", "1", "0", "0", "2", "0", "1", "0", "0", "0", "0", "0", "0", "0"});
    expectFiveValues({2, 3, 5.5, 7, 9});
}

// The value labels stand level with the polygon: the label of the total on
// the last point, each tenth of it where the polygon reaches that tenth.
TEST_F(StatsEditorTest, CumulativeValueLabelsFollowThePolygon)
{
    choose(Cumulative);
    const auto dots = shapes(ShapeLogEntry::Circle);
    ASSERT_EQ(dots.size(), 16);
    const double top = dots[15].from.y();
    int labels = 0;
    for (const auto& entry : picture().textLog()) {
        if (std::fabs(rightOf(entry) - 45) > 1)
            continue;
        const double value = entry.text.toDouble();
        EXPECT_NEAR(entry.ink.center().y(), 400 - value / 1202 * (400 - top), 1.5) << entry.text.toStdString();
        ++labels;
    }
    EXPECT_EQ(labels, 11);
}

// Every chart keeps its texts clear of each other and of its strokes: the
// samples, and the cumulative polygon of a small data set whose box plot is
// narrow.
TEST_F(StatsEditorTest, EveryChartsTextsAreClear)
{
    FitRecording recording;
    auto expectClear = [this](const char* what) {
        editor->RedrawChart();
        for (const QString& finding : shownFitFindings(tourStop()))
            ADD_FAILURE() << what << ": " << finding.toStdString();
    };
    auto zeros = [](int count) { return QStringList(count, QStringLiteral("0")); };
    for (int kind = 0; kind < 7; ++kind) {
        chooseWithSample(kind);
        expectClear(editor->Combo1->list(kind).toLatin1().constData());
    }
    chooseWithSample(UnequalHistogram);
    chooseLastRow(15);
    expectClear("unequal classes, 16 rows");
    chooseLastRow(4);
    fill({"1", "5", "7", "15", "35"}, {"4", "6", "14", "34", "134"}, {"14", "47", "2", "30", "20"});
    expectClear("unequal classes, densities of fractions");
    fill({"1", "21", "41", "61", "81"}, {"20", "40", "60", "80", "100"}, {"8", "2", "1", "5", "3"});
    expectClear("unequal classes, densities below 1");

    chooseWithSample(Cumulative);
    fill({}, {"1"}, {});
    editor->FillEqualClasses();
    fillFrequencies({"0", "1", "1", "1", "0", "0", "2", "0", "1", "0", "0", "0", "0", "0", "0", "0"});
    expectClear("one-value classes");
    fill({"1001"}, {"1001"}, {});
    editor->FillEqualClasses();
    fillFrequencies(QStringList{"1", "0", "1", "1", "0", "0", "1", "0", "1"} + zeros(7));
    expectClear("box plot of 1001 to 1009");
    fill({"0"}, {"0"}, {});
    editor->FillEqualClasses();
    fillFrequencies(QStringList{"3", "1", "0", "0", "0", "0", "1"} + zeros(9));
    expectClear("box plot of 0 to 6");
    chooseWithSample(Cumulative);
    fillFrequencies(QStringList(13, QStringLiteral("1")) + zeros(3));
    expectClear("one value in each of 13 classes");

    chooseWithSample(Pie);
    chooseLastRow(15);
    fillFrequencies({"0", "5", "0", "0", "3", "0", "4", "0", "0", "0", "2", "0", "0", "0", "0", "6"});
    expectClear("pie with empty rows");
    fillFrequencies(QStringList(16, QStringLiteral("3")));
    expectClear("pie of 16 rows");
}

TEST_F(StatsEditorTest, CumulativeClassesFollowRowZero)
{
    choose(Cumulative);
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 0, QStringLiteral("9")));
    EXPECT_EQ(editor->Values(1)->caption(), QStringLiteral("10"));
    EXPECT_EQ(editor->Values1(1)->caption(), QStringLiteral("18"));
    const auto v = stats::fiveValues(editor->table());
    EXPECT_FLOAT_EQ(v.lowest, 5);               // 1 + 8 / 2
    EXPECT_FLOAT_EQ(v.highest, 15 * 9 + 1 + 4); // the last class 136-144
}

// A whole position reads the mean of that observation and the next, any
// other the observation it falls in; positions never read before the first.
TEST(StatsFiveValues, SmallAndEmptyListsReadObservationsOnly)
{
    struct Case {
        const char* name;
        std::vector<int> freqs; // rows 0.. of classes 1-5, 6-10, ..
        double lo, q1, md, q3, hi;
    };
    const Case cases[] = {
        {"one", {1}, 3, 3, 3, 3, 3},
        {"two in one class", {2}, 3, 3, 3, 3, 3},
        {"two classes", {1, 1}, 3, 3, 5.5, 8, 8},
        {"three", {1, 1, 1}, 3, 3, 8, 13, 13},
        {"four", {1, 1, 1, 1}, 3, 5.5, 10.5, 15.5, 18},
        {"none", {}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        StatsTable table;
        table.lastRow = 15;
        for (int i = 0; i < 16; ++i) {
            table.values[i] = QString::number(1 + 5 * i);
            table.values1[i] = QString::number(5 + 5 * i);
            const int f = i < static_cast<int>(c.freqs.size()) ? c.freqs[i] : 0;
            table.frequencies[i] = static_cast<int16_t>(f);
            table.freq[i] = QString::number(f);
        }
        const auto v = stats::fiveValues(table);
        EXPECT_FLOAT_EQ(v.lowest, c.lo) << c.name;
        EXPECT_FLOAT_EQ(v.lowerQuartile, c.q1) << c.name;
        EXPECT_FLOAT_EQ(v.median, c.md) << c.name;
        EXPECT_FLOAT_EQ(v.upperQuartile, c.q3) << c.name;
        EXPECT_FLOAT_EQ(v.highest, c.hi) << c.name;
    }
}

TEST_F(StatsEditorTest, CumulativePolygonWithoutObservations)
{
    choose(Cumulative);
    fillFrequencies(QStringList(16, QStringLiteral("0")));
    const QStringList t = texts();
    EXPECT_EQ(t.count(QStringLiteral("0")), 1 + 16); // the axis's one value and the table's totals
    // No observations, no values: the summary's names stand alone and the
    // box plot has no texts.
    for (const char* name : {"Lowest value =", "Lower Quartile =", "Median =", "Upper Quartile =", "Highest value ="})
        EXPECT_TRUE(t.contains(QString::fromLatin1(name))) << name;
    for (const QString& text : t) {
        EXPECT_FALSE(text.startsWith(QStringLiteral("Median ")) && !text.contains(QLatin1Char('=')))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("= 0"))) << text.toStdString();
    }
    EXPECT_TRUE(shapes(ShapeLogEntry::Box).isEmpty());
    EXPECT_TRUE(shapes(ShapeLogEntry::Circle).isEmpty());
    // Nor a median line in the box plot's empty strip.
    for (const auto& line : shapes(ShapeLogEntry::Line))
        EXPECT_FALSE(line.from.y() < 140 && line.to.y() < 140) << line.from.x() << " " << line.from.y();
}

// ---- Pie chart --------------------------------------------------------------------------------

TEST(StatsPie, SectorAngles)
{
    // A start of -1 marks a row of frequency 0: no sector and no label.
    struct Case {
        const char* name;
        std::vector<int16_t> freqs; // rows 0..4
        std::vector<double> starts, ends, labels;
    };
    const Case cases[] = {
        {"equal", {1, 1, 1, 1, 1}, {0.001, 72, 144, 216, 288}, {72, 144, 216, 288, 360}, {36, 108, 180, 252, 324}},
        {"zero first", {0, 1, 1, 1, 1}, {-1, 0.001, 90, 180, 270}, {0, 90, 180, 270, 360}, {0, 45, 135, 225, 315}},
        {"zero later", {1, 0, 1, 1, 1}, {0.001, -1, 90, 180, 270}, {90, 0, 180, 270, 360}, {45, 0, 135, 225, 315}},
        // Ends at the rounded shares from 0: 51.4 rounds down, 102.9 up.
        {"sevenths", {1, 1, 2, 1, 2}, {0.001, 51, 103, 206, 257}, {51, 103, 206, 257, 360},
         {25.714, 77.143, 154.286, 231.429, 308.571}},
        // A total beyond 16 bits still shares the pie by the frequencies.
        {"large total", {30000, 30000, 0, 0, 0}, {0.001, 180, -1, -1, -1}, {180, 360, 0, 0, 0},
         {90, 270, 0, 0, 0}},
        {"all zero", {0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        StatsTable table;
        table.lastRow = 4;
        for (int i = 0; i < 5; ++i)
            table.frequencies[i] = c.freqs[i];
        const auto sectors = stats::pieSectors(table);
        ASSERT_EQ(sectors.size(), 5) << c.name;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(sectors[i].shown, c.starts[i] >= 0) << c.name << " " << i;
            if (!sectors[i].shown)
                continue;
            EXPECT_FLOAT_EQ(sectors[i].start, c.starts[i]) << c.name << " " << i;
            EXPECT_FLOAT_EQ(sectors[i].end, c.ends[i]) << c.name << " " << i;
            EXPECT_NEAR(sectors[i].labelAngle, c.labels[i], 0.001) << c.name << " " << i;
        }
    }
}

TEST_F(StatsEditorTest, PieChartSectorsAndLabels)
{
    choose(Pie);
    chooseLastRow(4);
    fillFrequencies({"1", "0", "1", "1", "1"});
    const auto circles = shapes(ShapeLogEntry::Circle);
    // Four sectors (the empty one is not drawn) and the outline.
    ASSERT_EQ(circles.size(), 5);
    EXPECT_EQ(circles[0].colour, colourFromCode(0));
    EXPECT_EQ(circles[1].colour, colourFromCode(2));
    EXPECT_FALSE(circles[4].start.has_value());
    EXPECT_NEAR(circles[0].radius, 180, 0.01);
    // The labels stand on the radius-200 circle at the middle angle.
    // The labels stand at the middle angle, on the radius-200 circle or, where
    // the block would reach into the pie, further out along the radius.
    const auto jan = printed(QStringLiteral("JAN 07"));
    ASSERT_TRUE(jan);
    const QPointF anchor(centreOf(*jan) - 300, 220 - (jan->y + 7));
    EXPECT_NEAR(std::atan2(anchor.y(), anchor.x()) * 180 / M_PI, 45, 1.0);
    EXPECT_GE(std::hypot(anchor.x(), anchor.y()), 199);
    // The empty row has no sector and no label.
    EXPECT_FALSE(printed(QStringLiteral("FEB 07")));
    EXPECT_FALSE(printed(QStringLiteral("0")));
    EXPECT_EQ(editor->caption(), QStringLiteral("STATISTICS EDITOR:   Pie Chart."));

    // The sample: thirteen sectors in the colours of rows 0 to 12.
    choose(Pie);
    const auto sample = shapes(ShapeLogEntry::Circle);
    ASSERT_EQ(sample.size(), 14);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(sample[i].colour, colourFromCode(stats::pieSectorColour(i))) << i;
}

// Rows of frequency 0 are left out of the pie and its labels, and the
// sixteenth row's sector has a colour that shows on the white picture.
TEST_F(StatsEditorTest, PieLeavesOutEmptyRowsAndColoursEverySector)
{
    choose(Pie);
    chooseLastRow(15);
    fillFrequencies({"0", "5", "0", "0", "3", "0", "4", "0", "0", "0", "2", "0", "0", "0", "0", "6"});
    const auto circles = shapes(ShapeLogEntry::Circle);
    ASSERT_EQ(circles.size(), 6); // five sectors and the outline
    const QColor white = colourFromCode(White);
    QVector<QColor> colours;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(circles[i].colour, white) << i;
        EXPECT_FALSE(colours.contains(circles[i].colour)) << i;
        colours << circles[i].colour;
    }
    EXPECT_EQ(circles[4].colour, colourFromCode(stats::pieSectorColour(15)));
    for (const char* month : {"JAN 07", "MAR 07", "APR 07", "JUN 07", "AUG 07", "SEP 07", "OCT 07", "DEC 07",
                              "JAN 08", "FEB 08", "MAR 08"})
        EXPECT_FALSE(printed(QString::fromLatin1(month))) << month;
    for (const char* month : {"FEB 07", "MAY 07", "JUL 07", "NOV 07", "APR 08"})
        EXPECT_TRUE(printed(QString::fromLatin1(month))) << month;
    EXPECT_FALSE(printed(QStringLiteral("0")));
}

// Equal frequencies draw equal sectors wherever they stand: each sector
// lies within a degree of its share of the pie.
TEST(StatsPie, EverySectorKeepsToItsShare)
{
    const std::vector<std::vector<int16_t>> tables = {
        {2, 2, 5, 2, 2, 40, 2, 7, 2, 2, 2, 2, 2},
        {1, 3, 3, 3, 3, 3, 3, 90, 3, 3, 1},
        {7, 0, 7, 7, 0, 7, 7, 7, 100},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    };
    for (const auto& freqs : tables) {
        StatsTable table;
        table.lastRow = static_cast<int16_t>(freqs.size() - 1);
        int total = 0;
        for (size_t i = 0; i < freqs.size(); ++i) {
            table.frequencies[i] = freqs[i];
            total += freqs[i];
        }
        const auto sectors = stats::pieSectors(table);
        double before = 0; // the share of the rows before, in degrees
        double lastEnd = 0;
        for (size_t i = 0; i < freqs.size(); ++i) {
            SCOPED_TRACE(testing::Message() << freqs.size() << " rows, row " << i);
            const double share = 360.0 * freqs[i] / total;
            if (freqs[i] == 0) {
                EXPECT_FALSE(sectors[i].shown);
                continue;
            }
            const double start = sectors[i].start < 0.01 ? 0.0 : sectors[i].start;
            EXPECT_FLOAT_EQ(start, lastEnd); // no gap, no overlap
            EXPECT_LT(std::fabs(sectors[i].end - sectors[i].start - share), 1.0);
            EXPECT_NEAR(sectors[i].labelAngle, before + share / 2, 0.001);
            before += share;
            lastEnd = sectors[i].end;
        }
        EXPECT_FLOAT_EQ(lastEnd, 360);
    }
}

// The WCAG contrast ratio of two colours.
double contrastRatio(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every sector stands out from the white picture (the contrast asked of
// graphics, 3 to 1) and no two rows share a colour; the drawn sectors take
// those colours.
TEST_F(StatsEditorTest, EveryPieSectorStandsOutFromWhite)
{
    QVector<QColor> colours;
    for (int row = 0; row < 16; ++row) {
        const QColor colour = colourFromCode(stats::pieSectorColour(row));
        EXPECT_GE(contrastRatio(colour, Qt::white), 3.0) << row << " " << colour.name().toStdString();
        EXPECT_FALSE(colours.contains(colour)) << row;
        colours << colour;
    }
    choose(Pie);
    chooseLastRow(15);
    fillFrequencies(QStringList(16, QStringLiteral("2")));
    const auto circles = shapes(ShapeLogEntry::Circle);
    ASSERT_EQ(circles.size(), 17);
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(circles[row].colour, colours[row]) << row;
}

// Labels of neighbouring small sectors keep clear of each other, inside the
// picture and off the pie.
TEST_F(StatsEditorTest, PieLabelsOfSmallSectorsKeepApart)
{
    FitRecording recording;
    const QStringList tables[] = {
        {"40", "1", "1", "2", "1", "30", "1", "1", "1", "25", "2", "1", "1"},
        {"90", "2", "3", "2", "2", "3", "2", "2", "3", "2", "2", "3", "2", "2", "3", "2"},
        {"1", "1", "1", "1", "1", "1", "1", "1", "60", "1", "1", "1", "1", "1", "1", "1"},
    };
    choose(Pie);
    for (const QStringList& freqs : tables) {
        SCOPED_TRACE(freqs.join(QLatin1Char(',')).toStdString());
        chooseLastRow(static_cast<int>(freqs.size()) - 1);
        fillFrequencies(freqs);
        QVector<QRectF> labels;
        for (const auto& entry : picture().textLog())
            labels << entry.ink;
        ASSERT_EQ(labels.size(), 2 * freqs.size());
        const QRectF area(0, 0, 581, 445);
        for (int i = 0; i < labels.size(); ++i) {
            EXPECT_TRUE(area.contains(labels[i])) << i;
            const QPointF nearest(std::clamp(300.0, labels[i].left(), labels[i].right()),
                                  std::clamp(220.0, labels[i].top(), labels[i].bottom()));
            EXPECT_GT(std::hypot(nearest.x() - 300, nearest.y() - 220), 180) << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " over " << j;
        }
        for (const QString& finding : shownFitFindings(tourStop()))
            ADD_FAILURE() << finding.toStdString();
    }
}

// Many small sectors beside a large one: each row's label stands over its
// own frequency, the blocks down each side of the pie keep the order of
// their sectors round it, and a short line joins each block to its sector.
// The rows are labelled with numbers, which read as frequencies where a
// block stands beside another's.
TEST_F(StatsEditorTest, PieLabelsKeepTheOrderOfTheirSectors)
{
    FitRecording recording;
    auto ones = [](int count) { return QStringList(count, QStringLiteral("1")); };
    const QStringList tables[] = {
        ones(10) + QStringList{"100"},
        QStringList{"100"} + ones(10),
        ones(5) + QStringList{"100"} + ones(5),
        ones(16),
        QStringList{"40", "1", "1", "2", "1", "30", "1", "1", "1", "25", "2", "1", "1"},
        QStringList{"1", "1", "1", "1", "1", "1", "1", "1", "60", "1", "1", "1", "1", "1", "1", "1"},
    };
    choose(Pie);
    for (const QStringList& freqs : tables) {
        SCOPED_TRACE(freqs.join(QLatin1Char(',')).toStdString());
        const int rows = static_cast<int>(freqs.size());
        chooseLastRow(rows - 1);
        QStringList labels;
        for (int i = 0; i < rows; ++i)
            labels << QString::number(5 * i + 1);
        fill(labels, {}, freqs);
        const auto lines = shapes(ShapeLogEntry::Line);
        const auto& log = picture().textLog();
        ASSERT_EQ(log.size(), 2 * rows);
        const QVector<stats::PieSector> sectors = stats::pieSectors(editor->table());
        // Each row prints its label, then its frequency centred under it.
        struct Block {
            double angle; // of its sector's middle, -90 .. 270 degrees
            QRectF box;
        };
        QVector<Block> right, left;
        for (int i = 0; i < rows; ++i) {
            const TextLogEntry& label = log[2 * i];
            const TextLogEntry& frequency = log[2 * i + 1];
            ASSERT_EQ(label.text, labels[i]);
            ASSERT_EQ(frequency.text, freqs[i]);
            EXPECT_NEAR(centreOf(label), centreOf(frequency), 0.5) << i;
            EXPECT_NEAR(frequency.y - label.y, 14, 0.5) << i;
            double angle = sectors[i].labelAngle;
            if (angle > 270)
                angle -= 360;
            const QRectF box = label.ink.united(frequency.ink);
            (centreOf(label) > 300 ? right : left).append({angle, box});
            // A line from the sector's rim at its middle to the block.
            const double a = angle * M_PI / 180;
            const QPointF rim(300 + 180 * std::cos(a), 220 - 180 * std::sin(a));
            const bool joined = std::any_of(lines.begin(), lines.end(), [&](const ShapeLogEntry& line) {
                return QLineF(line.from, rim).length() < 2 && box.adjusted(-5, -5, 5, 5).contains(line.to);
            });
            const QPointF nearest(std::clamp(rim.x(), box.left(), box.right()),
                                  std::clamp(rim.y(), box.top(), box.bottom()));
            EXPECT_TRUE(joined || QLineF(rim, nearest).length() < 5) << i;
        }
        // Down the right side the angles fall from 90 to -90 degrees, down the
        // left side they rise from 90 to 270.
        auto byTop = [](QVector<Block> blocks) {
            std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.box.top() < b.box.top(); });
            return blocks;
        };
        const QVector<Block> down = byTop(right);
        for (int k = 1; k < down.size(); ++k)
            EXPECT_LE(down[k].angle, down[k - 1].angle) << "right, " << k;
        const QVector<Block> downLeft = byTop(left);
        for (int k = 1; k < downLeft.size(); ++k)
            EXPECT_GE(downLeft[k].angle, downLeft[k - 1].angle) << "left, " << k;
        for (const QString& finding : shownFitFindings(tourStop()))
            ADD_FAILURE() << finding.toStdString();
    }
}

// A kind change keeps the unequal classes the student typed: a visit to a
// kind of equal classes shows those, and the unequal ones come back.
TEST_F(StatsEditorTest, UnequalClassesTypedOutliveAVisitToEqualClasses)
{
    choose(UnequalHistogram);
    chooseLastRow(4);
    ASSERT_TRUE(enter(&StatsEditor::Values_Click, 0, QStringLiteral("4")));
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 0, QStringLiteral("11")));
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 1, QStringLiteral("16")));
    for (int row = 0; row <= 2; ++row)
        ASSERT_TRUE(enter(&StatsEditor::Freq_Click, row, QString::number(3 * row + 6)));
    ASSERT_TRUE(messageBoxes().messages().isEmpty());
    const QStringList starts = {"4", "12", "17", "22", "26"};
    const QStringList ends = {"11", "16", "21", "25", "26"};
    ASSERT_EQ(captions(editor->Values, 0, 4), starts);
    ASSERT_EQ(captions(editor->Values1, 0, 4), ends);
    for (int kind : {EqualHistogram, Grouped, Cumulative, Bars}) {
        SCOPED_TRACE(kind);
        choose(kind);
        choose(UnequalHistogram);
        EXPECT_EQ(captions(editor->Values, 0, 4), starts);
        EXPECT_EQ(captions(editor->Values1, 0, 4), ends);
        const auto classes = stats::unequalClasses(editor->table());
        EXPECT_FLOAT_EQ(classes.densities[0], 6.0 / 8);
        EXPECT_FLOAT_EQ(classes.densities[1], 9.0 / 5);
        EXPECT_FLOAT_EQ(classes.densities[2], 12.0 / 5);
    }
}

// Unequal classes follow on from each other: a start that is not one after
// the end before it is refused with a message naming the class, a narrower
// class moves the next class's start back and a wider one moves the
// following classes along, each keeping its width.
TEST_F(StatsEditorTest, UnequalClassesLeaveNoGapsOrOverlaps)
{
    struct Case {
        const char* name;
        int row;
        int column; // 0 x1, 1 x2
        const char* typed;
        const char* message; // part of the message, or nothing when taken
        QStringList starts, ends; // rows 0..4 afterwards
    };
    // The sample's classes 2-13, 14-14, 15-19, 20-23, 24-24.
    const Case cases[] = {
        {"a start on the end before", 2, 0, "14", "row 2 would start at 14", {"2", "14", "15", "20", "24"},
         {"13", "14", "19", "23", "24"}},
        {"a gap", 3, 0, "22", "row 3 would start at 22", {"2", "14", "15", "20", "24"},
         {"13", "14", "19", "23", "24"}},
        {"a start one after", 1, 0, "14", nullptr, {"2", "14", "15", "20", "24"}, {"13", "14", "19", "23", "24"}},
        {"an end that moves the next start", 0, 1, "9", nullptr, {"2", "10", "15", "20", "24"},
         {"9", "14", "19", "23", "24"}},
        {"a wider class moves the following along", 2, 1, "21", nullptr, {"2", "14", "15", "22", "26"},
         {"13", "14", "21", "25", "26"}},
        {"an end past the next end", 2, 1, "23", nullptr, {"2", "14", "15", "24", "28"},
         {"13", "14", "23", "27", "28"}},
        {"the first class wider", 0, 1, "16", nullptr, {"2", "17", "18", "23", "27"},
         {"16", "17", "22", "26", "27"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseWithSample(UnequalHistogram);
        chooseLastRow(4);
        messageBoxes().clear();
        ASSERT_TRUE(enter(c.column == 0 ? &StatsEditor::Values_Click : &StatsEditor::Values1_Click, c.row,
                          QString::fromLatin1(c.typed)));
        if (c.message) {
            ASSERT_EQ(messageBoxes().messages().size(), 1);
            EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Class not taken."));
            EXPECT_TRUE(messageBoxes().messages()[0].text.contains(QString::fromLatin1(c.message)))
                << messageBoxes().messages()[0].text.toStdString();
        } else {
            EXPECT_TRUE(messageBoxes().messages().isEmpty());
        }
        EXPECT_EQ(captions(editor->Values, 0, 4), c.starts);
        EXPECT_EQ(captions(editor->Values1, 0, 4), c.ends);
    }
}

// The density axis tops near the largest density, as the equal classes' does.
TEST(StatsScale, DensityScaleTopsNearTheLargest)
{
    struct Case {
        double largest;
        double top;
    };
    const Case cases[] = {{2.4, 3}, {7.3, 8}, {1.0, 1}, {9.95, 10}, {0.43, 0.5}, {0.05, 0.05},
                          {12, 20},  {76, 80},  {23.5, 30}, {0, 1}};
    for (const Case& c : cases) {
        const double values[] = {c.largest / 2, c.largest, 0};
        const auto s = stats::densityScale(values, 3);
        EXPECT_FLOAT_EQ(s.top, c.top) << c.largest;
        EXPECT_FLOAT_EQ(s.scale, 370 / c.top) << c.largest;
        if (c.largest > 0) {
            EXPECT_GE(s.top, c.largest) << c.largest;
            EXPECT_LT(s.top, 2 * c.largest) << c.largest;
        }
    }
}

// Large totals keep their whole labels left of the axis, inside the picture.
TEST_F(StatsEditorTest, CumulativeLabelsOfLargeTotalsStayWhole)
{
    FitRecording recording;
    choose(Cumulative);
    for (const char* f : {"9000", "20000", "32767"}) {
        SCOPED_TRACE(f);
        fillFrequencies(QStringList(16, QString::fromLatin1(f)));
        const double total = 16 * QString::fromLatin1(f).toFloat();
        int found = 0;
        for (int i = 0; i <= 10; ++i) {
            const auto label = printed(FormatNumber(i * (total / 10), 0));
            ASSERT_TRUE(label) << i;
            EXPECT_GE(label->ink.left(), 0) << i;
            EXPECT_LE(label->ink.right(), 46) << i;
            ++found;
        }
        EXPECT_EQ(found, 11);
        for (const QString& finding : shownFitFindings(tourStop()))
            ADD_FAILURE() << finding.toStdString();
    }
}

// Rows that a smaller row count hid come back with the frequencies they
// held, sample's or typed; rows never in view since the sample was written
// come in with frequency 0, not sample values.
TEST_F(StatsEditorTest, HiddenRowsComeBackWithTheirFrequenciesNewRowsStartEmpty)
{
    chooseLastRow(15); // the fresh polygon's rows 13 to 15 were never in view
    EXPECT_EQ(captions(editor->Freq, 13, 15), QStringList(3, QStringLiteral("0")));
    for (int kind : {Polygon, Bars, UnequalHistogram, Pie}) {
        SCOPED_TRACE(kind);
        chooseWithSample(kind);
        chooseLastRow(12);
        ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 9, QStringLiteral("4")));
        const QStringList held = captions(editor->Freq, 6, 12);
        ASSERT_EQ(held[3], QStringLiteral("4"));
        chooseLastRow(5);
        chooseLastRow(11);
        EXPECT_EQ(captions(editor->Freq, 6, 11), held.mid(0, 6));
        for (int row = 6; row <= 11; ++row)
            EXPECT_EQ(editor->table().frequencies[row], held[row - 6].toInt()) << row;
    }
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// Sample rows hidden while the class before them widened come back moved
// along whole, as rows in view would, with their frequencies and a word.
TEST_F(StatsEditorTest, HiddenSampleRowsKeepTheirFrequenciesWhenTheirClassesMove)
{
    chooseWithSample(UnequalHistogram); // rows 10 to 12: 45-49 (42), 50-54 (85), 55-55 (34)
    chooseLastRow(10);
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 10, QStringLiteral("60")));
    messageBoxes().clear();
    chooseLastRow(12);
    EXPECT_EQ(captions(editor->Values, 10, 12), QStringList({"45", "61", "66"}));
    EXPECT_EQ(captions(editor->Values1, 10, 12), QStringList({"60", "65", "66"}));
    EXPECT_EQ(captions(editor->Freq, 10, 12), QStringList({"42", "85", "34"}));
    EXPECT_EQ(editor->table().frequencies[11], 85);
    EXPECT_EQ(editor->table().frequencies[12], 34);
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Classes moved."));
    const QString text = messageBoxes().messages()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("Row 11: 50 to 54 now runs from 61 to 65."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Row 12: 55 to 55 now runs from 66 to 66."))) << text.toStdString();
}

// Rows that come into view, by a larger row count or back from the
// cumulative kind's sixteen rows, start one after the class before them:
// a hidden row with a frequency moves along whole, an empty one is one wide.
TEST_F(StatsEditorTest, RowsComingIntoViewFollowOnTheClassesShown)
{
    choose(UnequalHistogram);
    chooseLastRow(4);
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 4, QStringLiteral("34"))); // 24-34
    ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 4, QStringLiteral("9")));
    ASSERT_TRUE(messageBoxes().messages().isEmpty());
    // The sample's rows 5 and 6 (25-33 and 34-37) were in view before.
    const QStringList starts = {"2", "14", "15", "20", "24", "35", "44"};
    const QStringList ends = {"13", "14", "19", "23", "34", "43", "47"};
    auto expectRising = [this](const char* where) {
        const StatsTable& table = editor->table();
        for (int row = 1; row <= editor->lastRow(); ++row)
            EXPECT_EQ(table.classStarts[row], table.classEnds[row - 1] + 1) << where << ", row " << row;
    };
    chooseLastRow(6);
    EXPECT_EQ(captions(editor->Values, 0, 6), starts);
    EXPECT_EQ(captions(editor->Values1, 0, 6), ends);
    expectRising("six rows");
    // Through the cumulative kind and back: the student's rows, as they were.
    choose(Cumulative);
    choose(UnequalHistogram);
    EXPECT_EQ(editor->lastRow(), 6);
    EXPECT_EQ(captions(editor->Values, 0, 6), starts);
    EXPECT_EQ(captions(editor->Values1, 0, 6), ends);
    chooseLastRow(15);
    expectRising("sixteen rows");
    // The cumulative kind's rows beyond the student's came in empty.
    EXPECT_EQ(captions(editor->Values, 7, 8), QStringList({"48", "49"}));
    // An untouched sample follows on as it stands.
    chooseWithSample(UnequalHistogram);
    chooseLastRow(15);
    EXPECT_EQ(captions(editor->Values, 13, 15), QStringList({"56", "62", "65"}));
    EXPECT_EQ(captions(editor->Values1, 13, 15), QStringList({"61", "64", "65"}));
    // Equal classes go on at row 0's width.
    chooseWithSample(Grouped);
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 0, QStringLiteral("3")));
    chooseLastRow(15);
    EXPECT_EQ(captions(editor->Values, 12, 15), QStringList({"37", "40", "43", "46"}));
    EXPECT_EQ(captions(editor->Values1, 12, 15), QStringList({"39", "42", "45", "48"}));
}

// Rows the student filled come back into view as they were; where a class
// widened or narrowed while they were out of view, they move as entries in
// view would (along past an overlap keeping their widths, or the start back
// to close a gap), keep their frequencies, and a message names each row moved.
TEST_F(StatsEditorTest, FilledRowsComeBackAsTheyWereOrMovedWithANote)
{
    struct Case {
        const char* name;
        const char* row5End; // typed while rows 6 and 7 are out of view
        bool viaAnotherKind; // the rows brought back by the grouped kind's row count
        QStringList starts, ends; // rows 5..7 afterwards
        QStringList moved;        // the rows the message names
    };
    // The sample's rows 5 to 7 are 25-33, 34-37 and 38-41; row 7 is typed 38-77.
    const Case cases[] = {
        {"a wider class", "40", false, {"25", "41", "45"}, {"40", "44", "84"},
         {"Row 6: 34 to 37 now runs from 41 to 44.", "Row 7: 38 to 77 now runs from 45 to 84."}},
        {"a narrower class", "30", false, {"25", "31", "38"}, {"30", "37", "77"},
         {"Row 6: 34 to 37 now runs from 31 to 37."}},
        {"the same end", "33", false, {"25", "34", "38"}, {"33", "37", "77"}, {}},
        {"a wider class, back through the grouped kind", "40", true, {"25", "41", "45"}, {"40", "44", "84"},
         {"Row 6: 34 to 37 now runs from 41 to 44.", "Row 7: 38 to 77 now runs from 45 to 84."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseWithSample(UnequalHistogram);
        chooseLastRow(7);
        ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 7, QStringLiteral("77")));
        ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 6, QStringLiteral("4")));
        ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 7, QStringLiteral("6")));
        chooseLastRow(5);
        ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 5, QString::fromLatin1(c.row5End)));
        messageBoxes().clear();
        if (c.viaAnotherKind) {
            choose(Grouped);
            chooseLastRow(7);
            choose(UnequalHistogram);
        } else {
            chooseLastRow(7);
        }
        EXPECT_EQ(captions(editor->Values, 5, 7), c.starts);
        EXPECT_EQ(captions(editor->Values1, 5, 7), c.ends);
        EXPECT_EQ(captions(editor->Freq, 6, 7), QStringList({"4", "6"}));
        if (c.moved.isEmpty()) {
            EXPECT_TRUE(messageBoxes().messages().isEmpty());
        } else {
            ASSERT_EQ(messageBoxes().messages().size(), 1);
            EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Classes moved."));
            const QString text = messageBoxes().messages()[0].text;
            for (const QString& row : c.moved)
                EXPECT_TRUE(text.contains(row)) << text.toStdString();
            EXPECT_EQ(text.count(QStringLiteral("Row ")), c.moved.size()) << text.toStdString();
        }
        // Every bar stands on its class as shown: no class of one value
        // carries a row's frequency.
        const auto classes = stats::unequalClasses(editor->table());
        for (int row = 6; row <= 7; ++row)
            EXPECT_FLOAT_EQ(classes.densities[row], editor->table().frequencies[row]
                                                        / (c.ends[row - 5].toFloat() - c.starts[row - 5].toFloat() + 1))
                << row;
        // The next kind visit brings the classes back as moved, without a second message.
        messageBoxes().clear();
        choose(Bars);
        choose(UnequalHistogram);
        EXPECT_EQ(captions(editor->Values, 5, 7), c.starts);
        EXPECT_TRUE(messageBoxes().messages().isEmpty());
    }
}

// A five-figure number shows whole in its cell, clear of the frame, in a
// smaller size where the grid's is too wide; a short one keeps the grid's size.
TEST_F(StatsEditorTest, LongNumbersStandClearOfTheCellsFrames)
{
    choose(UnequalHistogram);
    ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 0, QStringLiteral("31250")));
    ASSERT_TRUE(enter(&StatsEditor::Values1_Click, 12, QStringLiteral("31250")));
    ASSERT_TRUE(enter(&StatsEditor::Freq_Click, 1, QStringLiteral("7")));
    for (Label* cell : {editor->Freq(0), editor->Values1(12)}) {
        ASSERT_EQ(cell->caption(), QStringLiteral("31250"));
        const int inside = cell->width() - 2 * cell->frameWidth();
        EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->caption()) + 4, inside) << cell->font().pointSizeF();
        EXPECT_TRUE(captionFits(*cell));
    }
    EXPECT_EQ(editor->Freq(1)->font().pointSizeF(), 8.0);
    EXPECT_TRUE(captionFitFaults(*editor->SSPanel1).isEmpty());
}

// With one value in the data, the box plot's texts all stand above the
// polygon's top, clear of each other and never so close that two read as one.
TEST_F(StatsEditorTest, BoxPlotOfOneValueKeepsItsTextsOverThePolygon)
{
    FitRecording recording;
    chooseWithSample(Cumulative);
    const QStringList datasets[] = {
        QStringList{"0", "0", "0", "7"} + QStringList(12, QStringLiteral("0")),
        QStringList{"1"} + QStringList(15, QStringLiteral("0")),
        QStringList(15, QStringLiteral("0")) + QStringList{"250"},
    };
    for (const QStringList& freqs : datasets) {
        SCOPED_TRACE(freqs.join(QLatin1Char(',')).toStdString());
        fillFrequencies(freqs);
        const auto v = stats::fiveValues(editor->table());
        ASSERT_EQ(v.lowest, v.highest);
        QVector<TextLogEntry> texts;
        for (const char* name : {"Lowest value ", "Highest value ", "Median", "Lower Quartile", "Upper Quartile"}) {
            std::optional<TextLogEntry> text;
            for (const auto& entry : picture().textLog())
                if (entry.text.startsWith(QString::fromLatin1(name)) && !entry.text.contains(QLatin1Char('=')))
                    text = entry;
            ASSERT_TRUE(text) << name;
            EXPECT_LT(text->ink.bottom(), 140) << name;
            texts.append(*text);
        }
        // Texts sharing a line stand far enough apart to read as two.
        EXPECT_EQ(textsReadAsOne(picture(), texts), QStringList());
        for (const QString& finding : shownFitFindings(tourStop()))
            ADD_FAILURE() << finding.toStdString();
    }
}

// Each quartile's text stands at the box edge it names, the lower one
// ending at the box's left edge and the upper one starting at its right
// edge, also where a short whisker's end marker stands beside the box
// there: the text then goes a line lower or above the box, never beside the
// whisker's end.
TEST_F(StatsEditorTest, QuartileTextsStandAtTheirBoxEdges)
{
    FitRecording recording;
    auto ones = [](int count) { return QStringList(count, QStringLiteral("1")); };
    const struct {
        const char* name;
        QStringList freqs; // of the one-value classes 1 .. 16
    } cases[] = {
        {"short lower whisker", QStringList{"1", "6"} + ones(14)},
        {"short upper whisker", ones(14) + QStringList{"6", "1"}},
        {"both whiskers short", QStringList{"1", "9"} + ones(12) + QStringList{"9", "1"}},
        {"a wide box", QStringList{"3"} + ones(14) + QStringList{"3"}},
        {"one value", QStringList{"0", "0", "5"} + QStringList(13, QStringLiteral("0"))},
    };
    chooseWithSample(Cumulative);
    fill({}, {"1"}, {});
    editor->FillEqualClasses();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillFrequencies(c.freqs);
        const BoxPlot plot = boxPlot();
        ASSERT_TRUE(plot.drawn);
        auto boxPlotText = [this](const char* name) {
            std::optional<TextLogEntry> found;
            for (const auto& entry : picture().textLog())
                if (entry.text.startsWith(QString::fromLatin1(name)) && !entry.text.contains(QLatin1Char('=')))
                    found = entry;
            return found;
        };
        const auto lower = boxPlotText("Lower Quartile ");
        const auto upper = boxPlotText("Upper Quartile ");
        ASSERT_TRUE(lower && upper);
        EXPECT_NEAR(rightOf(*lower), plot.bl, 0.5);
        EXPECT_NEAR(upper->x, plot.br, 0.5);
        // Over the polygon and clear of the strokes and the other texts.
        EXPECT_LT(lower->ink.bottom(), 140);
        EXPECT_LT(upper->ink.bottom(), 140);
        for (const QString& finding : shownFitFindings(tourStop()))
            ADD_FAILURE() << finding.toStdString();
    }
    // The short whiskers are shorter than the texts beside them.
    fillFrequencies(cases[2].freqs);
    const BoxPlot plot = boxPlot();
    EXPECT_LT(plot.bl - plot.xl, 40);
    EXPECT_LT(plot.xh - plot.br, 40);
}

// ---- Robustness and speed ----------------------------------------------------------------------

TEST_F(StatsEditorTest, MalformedCaptionsDrawEveryKindSafely)
{
    const QStringList texts = {"", "abc", "-5", "1e400", "-1e400", "99999999999", "0.5", "(-4)", "1E38", "  7  ",
                               "x7", "3..4", "32768", "65535", "1e-45"};
    QRandomGenerator random(7);
    for (int kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(kind);
        choose(kind);
        for (int round = 0; round < 12; ++round) {
            QStringList values, values1, freqs;
            for (int i = 0; i < 16; ++i) {
                values << texts[random.bounded(texts.size())];
                values1 << texts[random.bounded(texts.size())];
                freqs << texts[random.bounded(texts.size())];
            }
            QElapsedTimer timer;
            timer.start();
            fill(values, values1, freqs);
            EXPECT_LT(timer.elapsed(), timeLimit(500));
            EXPECT_EQ(InputSuppressed, -1);
            EXPECT_FALSE(Form::busyPointer());
            for (const auto& entry : picture().textLog()) {
                EXPECT_FALSE(entry.text.contains(QStringLiteral("Infinity"))) << entry.text.toStdString();
                EXPECT_FALSE(entry.text.contains(QStringLiteral("NaN"))) << entry.text.toStdString();
            }
        }
    }
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(StatsEditorTest, RandomEntriesThroughTheValueWindow)
{
    QRandomGenerator random(11);
    const QString keys = QStringLiteral("0123456789.-+eE ,abc");
    for (int kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(kind);
        choose(kind);
        for (int n = 0; n < 10; ++n) {
            QString text;
            const int length = random.bounded(1, 12);
            for (int i = 0; i < length; ++i)
                text += keys[random.bounded(keys.size())];
            const int row = random.bounded(editor->lastRow() + 1);
            switch (n % 3) {
            case 0:
                editor->Values_Click(row);
                break;
            case 1:
                editor->Values1_Click(row);
                break;
            default:
                editor->Freq_Click(row);
            }
            if (valueEntryWindow()) {
                valueEntry().type(text);
                QElapsedTimer timer;
                timer.start();
                valueEntry().pressOk();
                EXPECT_LT(timer.elapsed(), timeLimit(500)) << text.toStdString();
                if (valueEntryWindow())
                    valueEntry().pressCancel();
            }
            processEvents();
        }
    }
    // Only entries beyond what a cell holds, classes ending below their
    // start and a decimal point typed into a whole-number frequency are
    // told, as not taken, and so are random keys the value window held back.
    for (const auto& message : messageBoxes().messages())
        EXPECT_TRUE(message.title == QStringLiteral("Input range limited.")
                    || message.title == QStringLiteral("Class not taken.")
                    || message.title == QStringLiteral("Keys not taken.")
                    || message.text == QStringLiteral("This value is a whole number: a decimal point cannot be typed."))
            << message.text.toStdString();
}

TEST_F(StatsEditorTest, RedrawTimes)
{
    for (int kind = 0; kind < 7; ++kind) {
        choose(kind);
        chooseLastRow(15);
        if (kind == Cumulative || kind == Pie)
            fillFrequencies(QStringList(16, QStringLiteral("32767")));
        QElapsedTimer timer;
        timer.start();
        editor->RedrawChart();
        const qint64 elapsed = timer.elapsed();
        std::cout << "[ timing ] " << editor->Combo1->list(kind).toStdString() << " redraw: " << elapsed << " ms\n";
        EXPECT_LT(elapsed, timeLimit(500));
    }
}

} // namespace
