#include "TypedTexts.h"
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "platform/QtPrinter.h"
#include "shell/ChartFilling.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"
#include "shell/ToolbarCommands.h"
#include "topics/electrical/OhmsLaw.h"

#include <QElapsedTimer>
#include <cmath>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("OhmsLaw");

const QString Micro = QStringLiteral("\u00B5");

class OhmsLawTest : public TopicWindowFixture<OhmsLaw> {
protected:
    OhmsLawTest() : TopicWindowFixture(QStringLiteral("OhmsLaw")) {}

    // The chart's labels and values, row by row.
    QStringList chartLabels() const
    {
        QStringList labels;
        if (Plotform* graph = graphWindow()) {
            for (int row = 1; row <= graph->MSChart1->rowCount(); ++row)
                labels << graph->MSChart1->rowLabel(row);
        }
        return labels;
    }

    QList<double> chartValues() const
    {
        QList<double> values;
        if (Plotform* graph = graphWindow()) {
            for (int row = 1; row <= graph->MSChart1->rowCount(); ++row)
                values << graph->MSChart1->value(row, 1);
        }
        return values;
    }

    // The text log entry of a text on the drawing.
    std::optional<TextLogEntry> drawn(const QString& text) const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == text)
                return entry;
        }
        return std::nullopt;
    }

    static std::string joined(const QStringList& texts) { return texts.join(QLatin1Char('|')).toStdString(); }
};

// ---- The graph sub-topics with their defaults --------------------------------

struct GraphCase {
    int subTopic;
    QString title;
    QStringList buttons;        // captions of the two value buttons
    QStringList labels;         // and of their labels
    QStringList drawn;          // texts the drawing shows, among others
    QStringList worked;         // the calculations page, in full
    QString xTitle, yTitle;
    QString firstLabel, lastLabel;
    double firstValue, lastValue;
    int32_t seriesColour;
};

void PrintTo(const GraphCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class OhmsLawGraphTest : public OhmsLawTest, public ::testing::WithParamInterface<GraphCase> {};

TEST_P(OhmsLawGraphTest, DrawsWorksOutAndPlotsTheDefaults)
{
    const GraphCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);

    EXPECT_EQ(window->caption(), QStringLiteral("OHM'S LAW:   ") + c.title);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(shownPairs(), QList<int>({0, 1}));
    EXPECT_EQ(QStringList({window->SelectButton(0)->caption(), window->SelectButton(1)->caption()}), c.buttons);
    EXPECT_EQ(QStringList({window->InputLabel(0)->caption(), window->InputLabel(1)->caption()}), c.labels);
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ToolbarStateByForm[Number], 31);

    const QStringList texts = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << joined(texts);
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), 148);

    // The graph window: loaded hidden, its strip with the three values.
    Plotform* graph = graphWindow();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isHidden());
    EXPECT_EQ(strip().size(), 3);
    for (const QString& text : strip())
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    EXPECT_EQ(graph->MSChart1->categoryTitle(), c.xTitle);
    EXPECT_EQ(graph->MSChart1->valueTitle(), c.yTitle);
    const QStringList labels = chartLabels();
    ASSERT_EQ(labels.size(), 10);
    EXPECT_EQ(labels.first(), c.firstLabel);
    EXPECT_EQ(labels.last(), c.lastLabel);
    const QList<double> values = chartValues();
    ASSERT_EQ(values.size(), 10);
    EXPECT_NEAR(values.first(), c.firstValue, std::abs(c.firstValue) * 1e-5);
    EXPECT_NEAR(values.last(), c.lastValue, std::abs(c.lastValue) * 1e-5);
    EXPECT_EQ(graph->MSChart1->seriesColour(1), c.seriesColour);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, OhmsLawGraphTest,
    ::testing::Values(
        GraphCase{0,
                  QStringLiteral("Current."),
                  {"V", "R"},
                  {"125V", "100R"},
                  {"V = 125V", "R = 100R", "I = 1.25A", "Current Value Rules.", "Amps (A) =", "Volts", "Ohms",
                   "milliamps (mA) =", "millivolts (mV)", "microamps (\u00B5A) =", "microvolts (\u00B5V)",
                   "Graph showing linear relationship", "of an increasing current as voltage",
                   "rises, across any resistance.", "I =", "V", "R", "100R"},
                  {"I =", "125", "100", "= 1.25 = 1.25A"},
                  "Resistance", "V", "10R", "100R", 12.5, 125,
                  platform::rgb(5, 13, 168)},
        // The chart plots the voltage across R for each resistance step.
        GraphCase{1,
                  QStringLiteral("Voltage."),
                  {"I", "R"},
                  {"20mA", "100R"},
                  {"I = 20mA", "R = 100R", "V = 2V", "Voltage Value Rules.", "Volts (V) = Amps (A) \u00D7 Ohms",
                   "millivolts (mV) = milliamps (mA) \u00D7 Ohms",
                   "microvolts (\u00B5V) = microamps (\u00B5A) \u00D7 Ohms",
                   "V = I \u00D7 R", "of an increasing voltage as current"},
                  {"V = 0.02 \u00D7 100 = 2 = 2V"},
                  "Resistance", "V", "10R", "100R", 0.2, 2,
                  platform::rgb(137, 3, 17)},
        GraphCase{2,
                  QStringLiteral("Resistance."),
                  {"V", "I"},
                  {"125V", "20mA"},
                  {"V = 125V", "I = 20mA", "R = 6.25k", "Resistance Value Rules.", "Ohms =", "kOhms =", "Mohms =",
                   "Amps (A)", "milliAmps (mA)", "microAmps (\u00B5A)", "R =",
                   "Graph showing how the voltage or current increases",
                   "in proportion to the other across a fixed value resistor.",
                   "i.e. double the current and the voltage doubles.", "Halve the voltage and and the current",
                   "is reduced by the same amount.", "6.25k"},
                  {"R =", "125", "0.02", "= 6250 = 6.25k"},
                  "Current", "V", "2mA", "20mA", 12.5, 125,
                  platform::rgb(65, 196, 57)}));

TEST_F(OhmsLawTest, FormulaTransformationWorksBothExamples)
{
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("OHM'S LAW:   Formula Transformation."));
    EXPECT_EQ(shownPairs(), QList<int>({0, 1}));
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("V"));
    EXPECT_EQ(window->SelectButton(1)->caption(), QStringLiteral("R"));
    // No graph on this sub-topic.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(ToolbarStateByForm[Number], 15);

    // Eight numbered steps, each two units below its line.
    const QStringList texts = picture();
    EXPECT_EQ(texts.count(QStringLiteral("1).")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("2).")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("3).")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("4).")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("5).")), 1);
    const auto step5 = drawn(QStringLiteral("5)."));
    ASSERT_TRUE(step5.has_value());
    EXPECT_DOUBLE_EQ(step5->y, std::round(152 * 1.28));
    EXPECT_DOUBLE_EQ(step5->x, 110);

    // Lines 2 and 3 of example 1 show one formula in two colours.
    EXPECT_EQ(texts.count(QStringLiteral("I \u00D7 R =")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("\u00D7 R")), 2);
    for (const char* text : {"Multiply l.h.s and r.h.s by R.", "Cancel variables R on r.h.s.",
                             "Rewrite with the subject on the l.h.s.", "From line 4. above.",
                             "Divide l.h.s and r.h.s by I and cancel.", "V = I \u00D7 R"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(texts.count(QStringLiteral("I \u00D7 R = V")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("Voltage = 125V")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("Resistance = 100R")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("Current = 1.25A")), 2);

    EXPECT_EQ(window->Calcbox->height(), 300);
    EXPECT_EQ(calculations(),
              QStringList({"1).  1.25 =", "125", "100", "2).  1.25 \u00D7 100 =", "125", "100", "\u00D7 100",
                           "3).  1.25 \u00D7 100 =", "125", "100", "\u00D7 100", "4).  1.25 \u00D7 100 = 125",
                           "5).  125 = 1.25 \u00D7 100", "1).  1.25 \u00D7 100 = 125", "2).",
                           "1.25 \u00D7 100", "1.25", "=", "125", "1.25", "3).   100 =", "125", "1.25"}));
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
}

TEST_F(OhmsLawTest, FormulaTransformationWithEnteredValues)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("4")));
    EXPECT_EQ(picture().count(QStringLiteral("Current = 3A")), 2);
    const QStringList worked = calculations();
    ASSERT_GE(worked.size(), 3);
    EXPECT_EQ(worked.mid(0, 3), QStringList({"1).  3 =", "12", "4"}));
    EXPECT_EQ(worked.mid(worked.size() - 3), QStringList({"3).   4 =", "12", "3"}));

    // R works as typed, 1.001, not as its display's 1.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("10000")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1.001")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("1).  9990.01 \u00D7 1.001 = 10000")))
        << calculations().join(u'|').toStdString();

    // A current whose display rounds up into the next decade (0.096 shown
    // as 0.10) keeps the figures its product needs.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("48")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("500")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("1).  0.096 \u00D7 500 = 48")))
        << calculations().join(u'|').toStdString();

    // The current carries the figures that give both V = I x R and
    // R = V / I back as typed, held to hundredths: 21.17 x 6 is 127.02, and
    // 0.5682 x 220 gives 125.00 but 125 / 0.5682 is 219.99.  The picture's
    // values under the examples print the current with the page's figures.
    struct Case {
        const char* volts;
        const char* ohms;
        const char* product;
        QStringList lastRow;
        const char* shownVolts;
        const char* shownCurrent;
    };
    // A typed voltage of more figures than the display's is given back with
    // all of them (0.011721 x 100 is 1.1721, not 1.17206).
    for (const Case& c : {Case{"127", "6", "1).  21.167 \u00D7 6 = 127", {"3).   6 =", "127", "21.167"}, "127V", "21.167A"},
                          Case{"125", "220", "1).  0.56818 \u00D7 220 = 125", {"3).   220 =", "125", "0.56818"}, "125V",
                               "568.18mA"},
                          Case{"1.17206", "100", "1).  0.0117206 \u00D7 100 = 1.17206",
                               {"3).   100 =", "1.17206", "0.0117206"}, "1.17206V", "11.7206mA"},
                          // 0.01 x 100 is 1, not the typed 1.00001.
                          Case{"1.00001", "100", "1).  0.0100001 \u00D7 100 = 1.00001",
                               {"3).   100 =", "1.00001", "0.0100001"}, "1.00001V", "10.0001mA"},
                          // Both typed values of six figures: the product
                          // ends on the typed voltage, not its two-decimal
                          // display (1.63 x 1.23328 is 2.01, not 2.00671).
                          Case{"2.00671", "1.23328", "1).  1.62713 \u00D7 1.23328 = 2.00671",
                               {"3).   1.23328 =", "2.00671", "1.62713"}, "2.00671V", "1.62713A"}}) {
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(c.volts)));
        ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(c.ohms)));
        const QStringList rows = calculations();
        EXPECT_TRUE(rows.contains(QString::fromUtf8(c.product))) << rows.join(u'|').toStdString();
        EXPECT_EQ(rows.mid(rows.size() - 3), c.lastRow) << c.volts << " / " << c.ohms;
        // The picture's typed values with every figure typed as well.
        EXPECT_EQ(picture().count(QStringLiteral("Voltage = ") + QString::fromLatin1(c.shownVolts)), 2)
            << joined(picture());
        EXPECT_EQ(picture().count(QStringLiteral("Current = ") + QString::fromUtf8(c.shownCurrent)), 2)
            << joined(picture());
    }
}

// ---- Value buttons and entries ------------------------------------------------

TEST_F(OhmsLawTest, ValueButtonsAskForTheirKind)
{
    const QStringList expected[4] = {{"Positive Voltage.", "Resistance."},
                                     {"Current.", "Resistance."},
                                     {"Positive Voltage.", "Current."},
                                     {"Positive Voltage.", "Resistance."}};
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int index = 0; index < 2; ++index) {
            SCOPED_TRACE(testing::Message() << "sub-topic " << subTopic << " button " << index);
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, expected[subTopic][index]);
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

class OhmsLawEntryTest : public OhmsLawTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(OhmsLawEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
    EXPECT_TRUE(strip().contains(GetParam().drawn.first())) << joined(strip());
}

INSTANTIATE_TEST_SUITE_P(
    Values, OhmsLawEntryTest,
    ::testing::Values(EntryCase{0, 0, "12", "12V", "= 0.12 = 120mA", "I = 120mA"},
                      EntryCase{0, 1, "4700", "4.70k", "= 0.0266 = 26.60mA", "I = 26.60mA"},
                      EntryCase{1, 0, "1.5", "1.50A", "V = 1.50 \u00D7 100 = 150 = 150V", "V = 150V"},
                      EntryCase{1, 1, "47", "47R", "V = 0.02 \u00D7 47 = 0.94 = 940mV", "V = 940mV"},
                      EntryCase{2, 0, "5", "5V", "= 250 = 250R", "R = 250R"},
                      EntryCase{2, 1, "0.5", "500mA", "= 250 = 250R", "R = 250R"},
                      // Typed mixes: each row worked from the values as typed,
                      // with every figure they have.
                      EntryCase{0, 1, "3.886", "3.886R", "3.886", "I = 32.17A"},
                      EntryCase{1, 0, "5.565", "5.565A", "V = 5.565 \u00D7 5 = 27.83 = 27.83V", "V = 27.83V", {}, -1, {{1, "5"}}},
                      EntryCase{2, 1, "0.004", "4mA", "= 197500 = 197.50k", "R = 197.50k", {}, -1, {{0, "790"}}},
                      // A huge product shows the page's value worked from the
                      // typed figures, not the single's 4729999500000kV.
                      EntryCase{1, 1, "99999999999999", "99.999999999999T",
                                "V = 47.30 \u00D7 99999999999999 = 4.72999999999995E+15 = 4729999999999.95kV",
                                "V = 4729999999999.95kV", {}, -1,
                                {{0, "47.3"}}}));

TEST_F(OhmsLawTest, TheCircuitsVoltageStandsClearOfTheBatterysMinusSign)
{
    // The battery's "-" terminal sign stands at the voltage label's level: a
    // long voltage keeps the label's place, a size smaller, rather than move
    // up to the sign, where "- V = 129.50V" reads as a negative voltage.
    for (int subTopic : {0, 2}) {
        ASSERT_NE(open(subTopic), nullptr);
        const auto circuitLabel = [&](const QString& text) -> std::optional<TextLogEntry> {
            for (const TextLogEntry& entry : window->Picture1->textLog()) {
                if (entry.text == text && entry.x < 300) // not the value lines at 360
                    return entry;
            }
            return std::nullopt;
        };
        const auto atDefaults = circuitLabel(QStringLiteral("V = 125V"));
        ASSERT_TRUE(atDefaults.has_value());
        ASSERT_TRUE(enterValue(window, 0, QStringLiteral("129.5")));
        const auto entered = circuitLabel(QStringLiteral("V = 129.50V"));
        ASSERT_TRUE(entered.has_value()) << joined(picture());
        EXPECT_EQ(entered->y, atDefaults->y) << "sub-topic " << subTopic;
        EXPECT_GE(entered->x, atDefaults->x) << "sub-topic " << subTopic;
    }
}

TEST_F(OhmsLawTest, AZeroVoltageOrResistanceBecomesOne)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages().first().title, QStringLiteral("Input changed."));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("1R"));
    EXPECT_TRUE(picture().contains(QStringLiteral("I = 125A")));
    messageBoxes().clear();
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("1V"));
    EXPECT_TRUE(picture().contains(QStringLiteral("I = 1A")));
}

TEST_F(OhmsLawTest, EverySetUpRestoresTheDefaultsAndARedrawKeepsTheEntries)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("4")));
    EXPECT_TRUE(picture().contains(QStringLiteral("I = 3A")));

    // A resize redraws with the entered values.
    window->resize(window->width() + 40, window->height() + 30);
    AppFixture::processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("I = 3A")));
    EXPECT_EQ(window->Resistance, 4.0);

    // Another sub-topic starts from 100 ohms, 125 V and 0.02 A.
    ASSERT_EQ(open(1), window);
    EXPECT_EQ(window->Voltage, 2.0);
    EXPECT_EQ(window->Resistance, 100.0);
    EXPECT_EQ(window->Current, 0.02);
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("100R"));
    EXPECT_TRUE(picture().contains(QStringLiteral("V = 2V")));
}

// ---- Chart units ---------------------------------------------------------------

struct UnitCase {
    int subTopic;
    int button;
    QString typed;
    QString yTitle;
    double firstValue, lastValue;
};

void PrintTo(const UnitCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " " << c.typed.toStdString();
}

class OhmsLawUnitTest : public OhmsLawTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(OhmsLawUnitTest, PlotsInTheUnitOfTheFullVoltage)
{
    const UnitCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    ASSERT_TRUE(enterValue(window, c.button, c.typed));
    ASSERT_NE(graphWindow(), nullptr);
    EXPECT_EQ(graphWindow()->MSChart1->valueTitle(), c.yTitle);
    const QList<double> values = chartValues();
    ASSERT_EQ(values.size(), 10);
    EXPECT_NEAR(values.first(), c.firstValue, std::abs(c.firstValue) * 1e-5);
    EXPECT_NEAR(values.last(), c.lastValue, std::abs(c.lastValue) * 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Units, OhmsLawUnitTest,
    ::testing::Values(UnitCase{0, 0, "1", "V", 0.1, 1},
                      UnitCase{0, 0, "0.5", "mV", 50, 500},
                      UnitCase{0, 0, "0.001", "mV", 0.1, 1},
                      UnitCase{0, 0, "0.0005", Micro + "V", 50, 500},
                      // Voltage = I x R: 0.005 A x 100 ohms.
                      UnitCase{1, 0, "0.005", "mV", 50, 500},
                      UnitCase{1, 0, "1.5", "V", 15, 150},
                      UnitCase{2, 0, "0.25", "mV", 25, 250}));

TEST_F(OhmsLawTest, VoltageChartRisesWithTheResistanceAtTheChosenCurrent)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("2")));
    EXPECT_EQ(graphWindow()->caption(), QStringLiteral("Plot Voltage across R."));
    const QStringList labels = chartLabels();
    const QList<double> values = chartValues();
    ASSERT_EQ(values.size(), 10);
    // Each step: V = I x R for the resistance of its label.
    for (int k = 0; k < 10; ++k) {
        const double ohms = 10.0 * (k + 1);
        EXPECT_NEAR(values[k], 2 * ohms, 1e-3) << labels[k].toStdString();
    }
    EXPECT_EQ(labels[4], QStringLiteral("50R"));
}

// The x axis ends at the typed value with every figure typed, as the strip
// above the chart prints it (not 2.66R for a typed 2.655); the steps before
// it are worked from the typed decimal.
TEST_F(OhmsLawTest, ChartLabelsEndAtTheTypedValue)
{
    struct LabelCase {
        int subTopic;
        int button;
        QString typed;
        QString first, middle, last; // rows 1, 5 and 10
    };
    const LabelCase cases[] = {
        {0, 1, "2.655", "0.27R", "1.33R", "2.655R"},
        {1, 1, "15.125", "1.51R", "7.56R", "15.125R"},
        {2, 1, "0.01234567", "1.23mA", "6.17mA", "12.34567mA"},
        {0, 1, "12345678", "1.23M", "6.17M", "12.345678M"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_NE(open(c.subTopic), nullptr);
        ASSERT_TRUE(enterValue(window, c.button, c.typed));
        const QStringList labels = chartLabels();
        ASSERT_EQ(labels.size(), 10);
        EXPECT_EQ(labels[0], c.first);
        EXPECT_EQ(labels[4], c.middle);
        EXPECT_EQ(labels[9], c.last);
        EXPECT_TRUE(strip().join(u'|').contains(c.last)) << strip().join(u'|').toStdString();
    }
}

// ---- Graph window ------------------------------------------------------------------

TEST_F(OhmsLawTest, EverySetUpClosesTheGraphWindowAndAClickHidesIt)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_NE(shell::showWindow(QStringLiteral("Plotform")), nullptr);
    ASSERT_TRUE(shell::windowShown(QStringLiteral("Plotform")));

    // A click on the drawing area hides it.
    emit window->Picture1->clicked();
    EXPECT_FALSE(shell::windowShown(QStringLiteral("Plotform")));

    // Choosing a sub-topic closes it; the redraw loads it again, hidden.
    shell::showWindow(QStringLiteral("Plotform"));
    QPointer<Form> before = shell::loadedWindow(QStringLiteral("Plotform"));
    ASSERT_EQ(open(3), window);
    AppFixture::processEvents();
    EXPECT_TRUE(before.isNull());
    ASSERT_NE(graphWindow(), nullptr);
    EXPECT_FALSE(shell::windowShown(QStringLiteral("Plotform")));
    EXPECT_TRUE(strip().isEmpty());
}

TEST_F(OhmsLawTest, TheStripIsWrittenAtZoomStepZero)
{
    ASSERT_NE(open(0), nullptr);
    const double plainSize = graphWindow()->Picture1->textLog().value(0).pointSize;
    TextSizeIncrease = 2;
    window->results();
    EXPECT_EQ(TextSizeIncrease, 2.0);
    ASSERT_EQ(graphWindow()->Picture1->textLog().size(), 3);
    EXPECT_EQ(graphWindow()->Picture1->textLog().value(0).pointSize, plainSize);
    TextSizeIncrease = 0;
}

// ---- Failed steps ------------------------------------------------------------------

struct FailureCase {
    int subTopic;
    int button;
    QString typed;
    QStringList drawn;   // texts the drawing shows
    QString worked;      // the result row of the calculations page
    QStringList stale;   // texts of the earlier result that must not show
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " button " << c.button;
}

class OhmsLawFailureTest : public OhmsLawTest, public ::testing::WithParamInterface<FailureCase> {};

// A result that cannot be found is shown as such, never as the value an
// earlier drawing left.
TEST_P(OhmsLawFailureTest, ShowsNoStaleResult)
{
    const FailureCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    ASSERT_TRUE(enterValue(window, c.button, c.typed));
    ASSERT_TRUE(enterValue(window, c.button, c.typed));
    const QStringList texts = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << joined(texts);
    for (const QString& text : c.stale) {
        EXPECT_FALSE(texts.contains(text)) << text.toStdString();
        EXPECT_FALSE(strip().contains(text)) << text.toStdString();
    }
    EXPECT_TRUE(calculations().contains(c.worked)) << joined(calculations());
    EXPECT_EQ(notNumbers(texts), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
    EXPECT_EQ(notNumbers(strip()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OhmsLawFailureTest,
    ::testing::Values(
        // A zero current leaves the resistance undefined; the resistor shows no value.
        FailureCase{2, 1, "0", {"I = 0A", "R = undefined"}, "= undefined", {"R = 6.25k", "6.25k"}},
        FailureCase{0, 1, zeroInSingle(), {"R = 0R", "I = undefined"}, "= undefined", {"I = 1.25A"}},
        FailureCase{3, 1, zeroInSingle(), {"Current = undefined"}, "4).  undefined \u00D7 0 = 125", {"Current = 1.25A"}},
        FailureCase{1, 0, nearSingleMax(), {"V = out of range"}, "V = 3E+38 \u00D7 100 = out of range",
                    {"V = 2V"}}));

TEST_F(OhmsLawTest, AZeroCurrentPlotsZeroCurrentLabels)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_EQ(chartLabels(), QStringList(10, QStringLiteral("0A")));
    EXPECT_NEAR(chartValues().last(), 125, 1e-3);
}

// Every value button of every sub-topic with awkward entries: no crash, no
// text that is not a number, a message only where the entry was changed.
TEST_F(OhmsLawTest, AwkwardEntriesDrawOnlyNumbers)
{
    const QStringList entries = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"),
                                 QStringLiteral("abc"), QString(), QString(60, QLatin1Char('9')),
                                 nearSingleMax(), zeroInSingle()};
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int button : shownPairs()) {
            for (const QString& typed : entries) {
                SCOPED_TRACE(QStringLiteral("sub-topic %1 button %2 [%3]").arg(subTopic).arg(button).arg(typed)
                                 .toStdString());
                messageBoxes().clear();
                ASSERT_TRUE(pressValueButton(window, button));
                valueEntry().type(typed);
                ASSERT_TRUE(valueEntry().pressOk());
                EXPECT_EQ(notNumbers(picture()), QStringList());
                EXPECT_EQ(notNumbers(calculations()), QStringList());
                EXPECT_EQ(notNumbers(strip()), QStringList());
                EXPECT_EQ(notNumbers(chartLabels()), QStringList());
                EXPECT_EQ(notNumbers({window->InputLabel(button)->caption()}), QStringList());
                for (double value : chartValues())
                    EXPECT_FALSE(std::isinf(value));
                for (const auto& message : messageBoxes().messages())
                    EXPECT_TRUE(message.title == QStringLiteral("Input changed.")
                                || message.title == QStringLiteral("Input range limited.")
                                || message.title == QStringLiteral("Keys not taken."))
                        << message.title.toStdString();
            }
        }
    }
}

// ---- Notes and the shared sub-topic slot -----------------------------------------

TEST_F(OhmsLawTest, NotesBySubTopic)
{
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        for (const QString& paragraph : notes)
            EXPECT_FALSE(paragraph.isEmpty()) << subTopic;
        if (subTopic < 3) {
            EXPECT_EQ(notes[2], QStringLiteral("The graph shows a linear relationship between V, I and R, i.e. an "
                                               "increase in the voltage across the resistor causes a proportional "
                                               "increase in the current through the resistor."));
            EXPECT_EQ(notes[3], QStringLiteral("The plot Window shows an accurate representation for your chosen "
                                               "values."));
        } else {
            EXPECT_TRUE(notes[1].startsWith(QStringLiteral("Manipulation of the variables is across the equals sign")));
            EXPECT_TRUE(notes[3].startsWith(QStringLiteral("Practically all electronics formulae")));
        }
    }
    EXPECT_EQ(ActiveTopicForm, window);
}

// The compound-measures window shares the form number: its set-up, which
// stores its own sub-topic there, changes neither what this window draws
// next nor its notes.
TEST_F(OhmsLawTest, TheOtherWindowsSetUpLeavesThisWindowAsItWas)
{
    ASSERT_NE(open(1), nullptr);
    const QStringList before = picture();
    window->TheoryButton();
    const QStringList notesBefore = notesTexts();
    ASSERT_FALSE(before.isEmpty());

    SelectedSubTopic[Number] = 6;
    window->results();
    EXPECT_EQ(picture(), before);
    window->TheoryButton();
    EXPECT_EQ(notesTexts(), notesBefore);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(InputSuppressed, -1);
}

// The best of a few runs of an operation, in milliseconds.
template <typename Operation>
double bestOf(Operation operation)
{
    return fastestMilliseconds(operation);
}

// A redraw stays within 5 ms beyond what filling the graph window's chart
// costs the shared chart.
TEST_F(OhmsLawTest, RedrawIsFast)
{
    QVector<QVector<QVariant>> table(10, QVector<QVariant>(3));
    for (int k = 0; k < 10; ++k) {
        table[k][1] = QStringLiteral("%1R").arg(10 * (k + 1));
        table[k][2] = 12.5 * (k + 1);
    }
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        const double redraw = bestOf([&] { window->results(); });
        double chart = 0;
        if (subTopic < 3) {
            chart = bestOf([&] {
                ActiveTopicForm = graphWindow();
                FillChart(table, {0, 1, 0}, 9, 2, QStringLiteral("Resistance"), QStringLiteral("V"));
            });
        }
        EXPECT_LT(redraw - chart, timeLimit(5)) << "sub-topic " << subTopic << ", chart " << chart << " ms";
    }
}

} // namespace

// What the user copied from another program stays on the clipboard while a
// chart sub-topic refills the graph window's chart (a value change, a
// resize, a zoom step); the copy command still copies the chart when the
// graph window was looked at, and the print command still prints it.
TEST_F(OhmsLawTest, AChartRedrawLeavesTheClipboardAlone)
{
    ASSERT_NE(open(0), nullptr);
    services().clipboard.setText(QStringLiteral("copied elsewhere"));
    ASSERT_TRUE(enterSigned(0, QStringLiteral("24")));
    window->setWidthTwips(window->widthTwips() + 900);
    ActiveTopicForm = window;
    mainWindow().Toolbar1_ButtonClick(CommandScaleUp);
    mainWindow().Toolbar1_ButtonClick(CommandScaleDown);
    EXPECT_EQ(services().clipboard.text(), QStringLiteral("copied elsewhere"));
    EXPECT_TRUE(services().clipboard.image().isNull());

    // Print: the page holds the chart at its place, and the clipboard is
    // still the user's.
    ActiveTopicForm = window;
    mainWindow().Toolbar1_ButtonClick(CommandPrint);
    EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join(u'|').toStdString();
    auto* printer = dynamic_cast<platform::QtPrinter*>(platform::services().printer);
    ASSERT_NE(printer, nullptr);
    QList<QPointF> images;
    for (const platform::PrintedItem& item : printer->printedItems()) {
        if (item.kind == platform::PrintedItem::Image)
            images << item.position;
    }
    EXPECT_TRUE(images.contains(QPointF(6500, 13000))) << "the chart's place on the page";
    EXPECT_EQ(services().clipboard.text(), QStringLiteral("copied elsewhere"));

    // Copy after looking at the graph window: the chart.
    ActiveTopicForm = window;
    ClipboardKind = 3;
    mainWindow().Toolbar1_ButtonClick(CommandCopy);
    EXPECT_FALSE(services().clipboard.image().isNull());
    EXPECT_EQ(services().clipboard.image().size(), graphWindow()->MSChart1->size());
}

// The copy command copies the drawing, even in a sub-topic that fills the
// graph window's chart: the redraw that puts the window back after the copy
// refills the chart but leaves the clipboard alone.
TEST_F(OhmsLawTest, CopyInAChartSubTopicCopiesTheDrawing)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_EQ(ClipboardKind, 0);
    mainWindow().Toolbar1_ButtonClick(CommandCopy);
    const QImage copied = services().clipboard.image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), window->Picture1->image().size());
    EXPECT_NE(copied.size(), graphWindow()->MSChart1->size());
}

// The typed values with every figure typed, the resistor's own value too
// (not 1.01R for 1.005).
class OhmsLawTypedTexts : public TypedTextsTest<OhmsLawTest> {};

TEST_F(OhmsLawTypedTexts, TypedValuesPrintEveryFigureTyped)
{
    expectTypedTexts({
        TypedTextCase{0, 0, "1.005", "V = 1.005V"},
        TypedTextCase{0, 1, "1.005", "1.005R"},
        TypedTextCase{1, 1, "10.005", "R = 10.005R"},
    });
}
