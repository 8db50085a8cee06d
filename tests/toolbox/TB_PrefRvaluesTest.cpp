/*
 * Tests the window that shows the E12 and E24 resistor tables and rounds an entered resistance to
 * the nearest preferred value. Option 0 selects E12 and option 1 E24. A change of option redraws
 * the table and rounds the stored value again. The table is checked through the picture's text
 * log, by position: twelve values start at x = 1000 in steps of 490, and seven decades start at y
 * = 600 in steps of 250. Other tests cover rounding, value entry, awkward input, speed and the
 * spacing of the texts.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "library/TextPrinting.h"
#include "shell/InputForm.h"
#include "toolbox/TB_PrefRvalues.h"

#include <limits>

namespace {

class TB_PrefRvaluesTest : public DcCalculatorFixture<TB_PrefRvalues> {
protected:
    TB_PrefRvaluesTest() : DcCalculatorFixture("TB_PrefRvalues") {}

    // This window has a single value button, so the row number is ignored. The return value tells
    // whether a value entry window is there after the click.
    bool pressButton(int) override
    {
        window->RvalueButton->click();
        return valueEntryWindow() != nullptr;
    }
    void chooseSeries(int option) { window->SelectOption(option)->click(); }

    // The text printed at a position of the table (twips).
    QString tableText(double x, double y) const
    {
        // Positions are compared exactly, so callers must pass the very coordinates the table
        // prints at. A position without text gives an empty string, which fails a comparison with
        // any expected value.
        for (const TextLogEntry& entry : window->Picture1->textLog())
            if (entry.x == x && entry.y == y)
                return entry.text;
        return {};
    }
};

TEST_F(TB_PrefRvaluesTest, OpensOnTheE12TableWithoutAResult)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("E12 and E24  Series Preferred Resistor Values."));
    EXPECT_EQ(window->widthTwips(), 8010);
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("E12 Series of Preferred Values."));
    EXPECT_EQ(window->Frame3D3->caption(), QStringLiteral("Input Value."));
    EXPECT_EQ(window->RvalueButton->caption(), QStringLiteral("Resistor Value"));
    EXPECT_EQ(window->SelectOption(0)->caption(), QStringLiteral("E12"));
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_TRUE(window->Inputlabel->caption().isEmpty());
    // Before the value button is pressed, the active label is the test box. The button switches it
    // to the window's own input label, as a later test checks.
    EXPECT_EQ(ActiveInputLabel, window->TestInputBox);
    EXPECT_EQ(window->Picture1->scaleWidth(), 7455);
}

TEST_F(TB_PrefRvaluesTest, TablesShowSevenDecadesOfTheSeries)
{
    open();
    // Base values in ohms with two decimals, higher rows as short as they go.
    EXPECT_EQ(tableText(1000, 600), QStringLiteral("1R"));
    EXPECT_EQ(tableText(1490, 600), QStringLiteral("1.20R"));
    EXPECT_EQ(tableText(1490, 850), QStringLiteral("12R"));
    EXPECT_EQ(tableText(1490, 1350), QStringLiteral("1.2k"));
    EXPECT_EQ(tableText(1490, 1600), QStringLiteral("12k"));
    EXPECT_EQ(tableText(1490, 2100), QStringLiteral("1.2M"));
    EXPECT_EQ(tableText(1000 + 490 * 11, 2100), QStringLiteral("8.2M"));
    EXPECT_EQ(tableText(150, 140), QStringLiteral("Base"));
    EXPECT_EQ(tableText(150, 2100), QStringLiteral("bv × 10"));
    // The exponent stands raised just after the label's "10", never over it.
    const TextLogEntry* exponent = nullptr;
    // The exponent of the last decade is looked up by its height, 30 above the row at 2100,
    // because its x depends on the width of the label.
    for (const TextLogEntry& entry : window->Picture1->textLog())
        if (entry.text == QLatin1String("6") && entry.y == 2070)
            exponent = &entry;
    ASSERT_NE(exponent, nullptr);
    // The font has to be set before the widths are measured, or the limits below would be worked
    // out for other letters.
    ASSERT_TRUE(SetTextFont(7, false));
    EXPECT_GE(exponent->x + 1, 150 + window->Picture1->textWidth(QStringLiteral("bv × 10"))); // whole units
    EXPECT_GE(exponent->x, 710);
    // The exponent must also end before the first column of values at 1000.
    EXPECT_LT(exponent->x, 1000 - window->Picture1->textWidth(QStringLiteral("6")));
    // Seven labels, seven exponents and 84 values, with two more texts, make 100. A table drawn
    // over the previous one would raise the count.
    EXPECT_EQ(pictureTexts(window).size(), 2 + 2 * 7 + 12 * 7);

    chooseSeries(1);
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Additional Values for E24 Series."));
    EXPECT_EQ(tableText(150, 40), QStringLiteral("Base"));
    EXPECT_EQ(tableText(1000, 600), QStringLiteral("1.10R"));
    EXPECT_EQ(tableText(1000 + 490 * 11, 1350), QStringLiteral("9.1k"));
    EXPECT_EQ(pictureTexts(window).size(), 2 + 2 * 7 + 12 * 7); // the E12 table is gone
}

// Each decade's label "bv × 10" with its raised power stands level with the
// row of values it names, in both tables: 1R beside bv × 10⁰, 1M beside 10⁶.
TEST_F(TB_PrefRvaluesTest, EachDecadeLabelStandsBesideItsRow)
{
    open();
    for (int series : {0, 1}) {
        chooseSeries(series);
        for (int power = 0; power <= 6; ++power) {
            SCOPED_TRACE(QStringLiteral("series %1, power %2").arg(series).arg(power).toStdString());
            // The heights match the table's rows: power 3 gives 600 + 750 = 1350, the row that
            // starts with 1k in E12.
            const int rowTop = 600 + 250 * power;
            EXPECT_EQ(tableText(150, rowTop), QStringLiteral("bv × 10"));
            EXPECT_FALSE(tableText(1000, rowTop).isEmpty()) << "the row the label names";
            // Counting, rather than stopping at the first match, also catches an exponent printed
            // twice. The limit x < 1000 keeps the table's values out of the count.
            int exponents = 0;
            for (const TextLogEntry& entry : window->Picture1->textLog())
                if (entry.x < 1000 && entry.y == rowTop - 30 && entry.text == QString::number(power))
                    ++exponents;
            EXPECT_EQ(exponents, 1);
        }
        EXPECT_EQ(tableText(1000, 600), series == 0 ? QStringLiteral("1R") : QStringLiteral("1.10R"));
    }
}

TEST_F(TB_PrefRvaluesTest, RoundsToTheNearestValueOfTheChosenSeries)
{
    struct Case {
        const char* entered;
        const char* e12;
        const char* e24;
    };
    // Distance decides: 500 is 30 from 470 and 60 from 560, but 10 from 510 in E24. For 95, E12
    // offers 82 and 100, and E24 has 91. Entries outside the table stop at its ends, 1R below and
    // 8.2M or 9.1M above. E24 also returns 4.70k, although its table prints just the additional
    // values, so rounding there covers the E12 values too.
    const Case cases[] = {
        {"500", "470R", "510R"},
        {"11", "10R", "11R"}, // midway between 10 and 12 goes down
        {"95", "100R", "91R"},
        {"0.5", "1R", "1R"},
        {"20000000", "8.20M", "9.10M"},
        {"4700", "4.70k", "4.70k"}, // a resistance is typed without a sign
        {"1", "1R", "1R"},
        {"9100000", "8.20M", "9.10M"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        chooseSeries(0);
        enter(0, QString::fromLatin1(c.entered));
        EXPECT_EQ(resultName(0), QStringLiteral("Preferred E12 series."));
        EXPECT_EQ(result(0), QString::fromLatin1(c.e12));
        // A change of series rounds the same value again.
        chooseSeries(1);
        EXPECT_EQ(resultName(0), QStringLiteral("Preferred E24 series."));
        EXPECT_EQ(result(0), QString::fromLatin1(c.e24));
    }
}

TEST_F(TB_PrefRvaluesTest, ValueButtonAsksForAResistance)
{
    open();
    ASSERT_TRUE(pressButton(0));
    EXPECT_EQ(ActiveInputLabel, window->Inputlabel);
    EXPECT_EQ(valueEntryWindow()->kind(), QStringLiteral("Resistance."));
    EXPECT_TRUE(valueEntryWindow()->Input_Value_Box->caption().isEmpty());
    ASSERT_TRUE(valueEntry().type(QStringLiteral("4700")));
    ASSERT_TRUE(valueEntry().pressOk());
    EXPECT_EQ(window->EnteredResistance, 4700.0);
    EXPECT_EQ(window->Inputlabel->caption(), QStringLiteral("4.70k"));
    EXPECT_EQ(result(0), QStringLiteral("4.70k"));

    window->formatting->click();
    // The format button changes the result, while the input label keeps its short form.
    EXPECT_EQ(result(0), QStringLiteral("4700ohms"));
    EXPECT_EQ(window->Inputlabel->caption(), QStringLiteral("4.70k"));

    // Cancel keeps the value.
    ASSERT_TRUE(pressButton(0));
    valueEntry().type(QStringLiteral("12"));
    valueEntry().pressCancel();
    EXPECT_EQ(window->EnteredResistance, 4700.0);
}

TEST_F(TB_PrefRvaluesTest, AwkwardEntriesNeverBreakTheResult)
{
    open();
    enterAwkwardValues({0});
    chooseSeries(1);
    enterAwkwardValues({0});
    // The field is set directly, past the entry window, so Proc_1 has to be called to work out the
    // result again. E24 is still selected, which makes 9.1M the upper end.
    window->EnteredResistance = std::numeric_limits<double>::infinity(); // rounded as 9.1 Mohm
    window->Proc_1();
    EXPECT_EQ(result(0), QStringLiteral("9.10M"));
}

TEST_F(TB_PrefRvaluesTest, RedrawsQuickly)
{
    open();
    // With a resistance entered, the timed Proc_1 has a value to round. The second measurement
    // times the change to E24.
    enter(0, QStringLiteral("500"));
    EXPECT_LT(bestMilliseconds([&] { window->Proc_1(); }), timeLimit(5.0));
    EXPECT_LT(bestMilliseconds([&] { window->SelectOption_Click(1); }), timeLimit(5.0));
}

} // namespace

// Neighbouring values of a row stand apart, in both series, even where our
// font runs wider than the one the table was laid out for.
TEST_F(TB_PrefRvaluesTest, ValuesOfARowStandApart)
{
    ASSERT_NE(open(), nullptr);
    for (int series : {0, 1}) {
        chooseSeries(series);
        for (int row = 0; row <= 6; ++row) {
            const double y = 600 + 250 * row;
            // Twelve columns have eleven neighbouring pairs, so the loop stops one short and the
            // last column appears as a right neighbour.
            for (int column = 0; column < 11; ++column) {
                const double x = 1000 + 490 * column;
                const TextLogEntry* left = nullptr;
                const TextLogEntry* right = nullptr;
                for (const TextLogEntry& entry : window->Picture1->textLog()) {
                    if (entry.y == y && entry.x == x)
                        left = &entry;
                    if (entry.y == y && entry.x == x + 490)
                        right = &entry;
                }
                // Both texts must be found before their bounds are read, since either pointer may
                // still be null.
                ASSERT_TRUE(left && right) << series << " row " << row << " column " << column;
                // The comparison uses the printed extent of the texts, not their start positions,
                // and asks for a gap of more than 20 units.
                EXPECT_LT(left->ink.right() + 20, right->ink.left())
                    << series << ": " << left->text.toStdString() << " runs into " << right->text.toStdString();
            }
        }
    }
}
