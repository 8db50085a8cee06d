#include "topics/maths/NumberWindowFixture.h"
#include "support/FitFindings.h"
#include "topics/mechanics/WorkedSteps.h"

#include "contents/FormNumbers.h"
#include "topics/maths/Ratio.h"

namespace {

constexpr int16_t Number = formNumberOf("Ratio");

class RatioTest : public NumberWindowFixture<Ratio> {
protected:
    RatioTest() : NumberWindowFixture(QStringLiteral("Ratio")) {}

    // The filled boxes of the drawing (shadows included), as logical rects.
    QList<QRectF> filledBoxes()
    {
        window->Picture1->setShapeRecording(true);
        window->results();
        QList<QRectF> boxes;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::FilledBox && shape.colour != QColor(Qt::black))
                boxes << QRectF(shape.from, shape.to).normalized();
        }
        window->Picture1->setShapeRecording(false);
        return boxes;
    }
};

class RatioDefaultsTest : public RatioTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(RatioDefaultsTest, DrawsTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("RATIO"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(shownTriggerCaptions(), QStringList());
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(textsPastRightEdge(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, RatioDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Ratio.", {"Value a", "Value b", "Value c"}, {"25", "12", "5"},
                         {"Part a. = 25", "Part b. = 12", "Part c. = 5", "a + b + c = 42 parts", "42 parts",
                          "25 parts", "12 parts", "5 parts", "Ratio  25 : 12 : 5",
                          "To find ratio between individual parts. a : b : c", "a + b + c",
                          "a = 55 : b = 63 : c = 25", "whole = a/d + b/d + c/d"},
                         {"25", "12", "5", "42", "+", "= 1"}},
        SubTopicDefaults{1,
                         "Proportional Parts Quantity Division.",
                         {"Quantity", "Value a", "Value b", "Value c"},
                         {"500", "25", "12", "5"},
                         {"Quantity. = 500", "a. = 25 parts", "b. = 12 parts", "c. = 5 parts", "25 parts",
                          "To divide a quantity into given ratios.", "Total number of parts = a + b + c",
                          "Quantity", "Total parts", "\u00D7 a", "\u00D7 c", "x = 125 : a = 6 : b = 12 : c = 8",
                          "total = y \u00D7 a + y \u00D7 b + y \u00D7 c"},
                         {"\u00D7 25 = 297.62", "\u00D7 12 = 142.86", "\u00D7 5 = 59.52",
                          "Total Quantity = 297.62 + 142.86 + 59.52 = 500"}}));

class RatioEntryTest : public RatioTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RatioEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

// Every value is kept as its magnitude, without a message; none is limited.
INSTANTIATE_TEST_SUITE_P(
    Values, RatioEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 0, .typed = "55", .label = "55", .worked = {"55", "92", "= 1"},
                  .drawn = {"a + b + c = 92 parts", "Ratio  55 : 12 : 25"}, .typedFirst = {{2, "25"}}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "-8", .label = "8", .worked = {"38"},
                  .drawn = {"Part b. = 8", "a + b + c = 38 parts"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "125", .label = "125",
                  .worked = {"Total Quantity = 27.17 + 43.48 + 54.35 = 125"},
                  .drawn = {"Quantity. = 125", "a. = 5 parts"}, .typedFirst = {{1, "5"}, {2, "8"}, {3, "10"}}},
        // Shares rounded to hundredths need not add to the quantity: the
        // total is their sum as printed, and a line says where the rest went.
        EntryCase{.subTopic = 1, .button = 0, .typed = "100", .label = "100",
                  .worked = {"Total Quantity = 33.33 + 33.33 + 33.33 = 99.99",
                             "The 0.01 left of 100 is what rounding each share to hundredths drops."},
                  .typedFirst = {{1, "1"}, {2, "1"}, {3, "1"}}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "200", .label = "200",
                  .worked = {"Total Quantity = 66.67 + 66.67 + 66.67 = 200.01",
                             "The 0.01 over 200 is what rounding each share to hundredths adds."},
                  .typedFirst = {{1, "1"}, {2, "1"}, {3, "1"}}},
        EntryCase{.subTopic = 1, .button = 2, .typed = "0", .label = "0",
                  .worked = {"\u00D7 0 = 0", "Total Quantity = 416.67 + 0 + 83.33 = 500"},
                  .drawn = {"b. = 0 parts"}}));

// The bar is 620 units from x 40 whatever the parts; the columns together
// stand 200 units high.
TEST_F(RatioTest, BarAndColumnsShareTheirLengthInTheRatio)
{
    ASSERT_NE(open(0), nullptr);
    const QList<QRectF> bar = filledBoxes();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_NEAR(bar[0].left(), 40, 0.5);
    EXPECT_NEAR(bar[0].width(), 369.05, 0.5);
    EXPECT_NEAR(bar[1].width(), 177.14, 0.5);
    EXPECT_NEAR(bar[2].width(), 73.81, 0.5);
    EXPECT_NEAR(bar[2].right(), 660, 0.5);

    ASSERT_NE(open(1), nullptr);
    const QList<QRectF> columns = filledBoxes();
    ASSERT_EQ(columns.size(), 3);
    EXPECT_NEAR(columns[0].height(), 119.05 * TextScaleY, 1);
    EXPECT_NEAR(columns[1].height(), 57.14 * TextScaleY, 1);
    EXPECT_NEAR(columns[2].height(), 23.81 * TextScaleY, 1);
}

// Each column's name stands wholly on its column, in cyan, or, where the
// column is too short to hold it, wholly above it in the column's colour:
// at 1200 : 47 : 3, "47 parts" stood across the green column's top edge,
// half cyan on green and half cyan on white.
TEST_F(RatioTest, ColumnNamesStandOnTheirColumnOrWhollyAboveIt)
{
    const QList<QList<QPair<int, QString>>> cases = {
        {}, {{1, "1200"}, {2, "47"}, {3, "3"}}, {{1, "100"}, {2, "9"}, {3, "1"}}};
    for (const auto& entries : cases) {
        ASSERT_NE(open(1), nullptr);
        for (const auto& [button, typed] : entries)
            ASSERT_TRUE(enterValue(window, button, typed));
        const QList<QRectF> columns = filledBoxes();
        ASSERT_EQ(columns.size(), 3);
        int names = 0;
        for (const TextLogEntry& text : window->Picture1->textLog()) {
            for (const QRectF& column : columns) {
                if (text.ink.isEmpty() || text.ink.left() < column.left() || text.ink.right() > column.right()
                    || text.ink.top() < 100 || text.ink.top() > 190 * TextScaleY)
                    continue;
                ++names;
                const bool onIt = column.contains(text.ink);
                const bool above = text.ink.bottom() <= column.top();
                EXPECT_TRUE(onIt || above) << text.text.toStdString() << " across its column's top edge";
                EXPECT_EQ(text.colour == QColor(Qt::cyan), onIt) << text.text.toStdString();
            }
        }
        EXPECT_GE(names, 3);
    }
}

// With no parts there is no whole to share: the drawing completes, says so
// and shows no made-up sum of fractions or shares.
TEST_F(RatioTest, NoPartsHaveNoScaleAndNoShares)
{
    ASSERT_NE(open(0), nullptr);
    window->ValueA = window->ValueB = window->ValueC = 0;
    window->results();
    EXPECT_TRUE(picture().contains(QStringLiteral("0 parts")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("= undefined")));
    EXPECT_FALSE(calculations().contains(QStringLiteral("= 1")));
    EXPECT_EQ(notNumbers(picture()), QStringList());

    ASSERT_NE(open(1), nullptr);
    window->ValueA = window->ValueB = window->ValueC = 0;
    window->results();
    EXPECT_TRUE(calculations().contains(QStringLiteral("\u00D7 0 = undefined")));
    EXPECT_EQ(notNumbers(picture()), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());

    // A quantity of nothing shares out nothing.
    ASSERT_NE(open(1), nullptr);
    window->Quantity = 0;
    window->results();
    EXPECT_TRUE(calculations().contains(QStringLiteral("Total Quantity = 0 + 0 + 0 = 0")));
}

// Parts near the top of the single range overflow their total.
TEST_F(RatioTest, HugePartsAreOutOfRange)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 1, nearSingleMax()));
    ASSERT_TRUE(enterValue(window, 2, nearSingleMax()));
    EXPECT_TRUE(calculations().join(u' ').contains(QStringLiteral("out of range")));
    EXPECT_EQ(notNumbers(picture()), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
}

TEST_F(RatioTest, SetUpRestoresTheDefaultsAndNotesAreFilled)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("125")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("7")));
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(window->ValueA, 25.0);
    EXPECT_EQ(window->Quantity, 500.0);
    checkNotes({4, 3});
}

TEST_F(RatioTest, RedrawsQuickly)
{
    checkRedrawTimes(2);
}

// The total of the shares as printed, in exponent form, is their sum to the
// figures printed (1E+30), not the single's 9.999999E+29.
class RatioTypedStepsTest : public WorkedTypedTest<RatioTest> {};

TEST_P(RatioTypedStepsTest, WorkedStepsHold)
{
    checkWorkedSteps();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, RatioTypedStepsTest,
    ::testing::Values(WorkedTypedCase{1, {{0, "1000000000000000000000000000000"}, {1, "0.124"}}, QStringLiteral("Total Quantity = ")},
                      WorkedTypedCase{1, {{0, "1000000000000000000000000000000"}, {2, "0.29"}}, QStringLiteral("Total Quantity = ")},
                      // A share on a decimal half: 4605 / 1E+30 × 2173 is
                      // 1.0006665E-23, shown with every figure.
                      WorkedTypedCase{1, {{0, "4605"}, {1, "2173"}, {2, "1000000000000000000000000000000"}},
                                      QStringLiteral("= 1.0006665E-23")}));

} // namespace

namespace {

// Values typed several at once: the page's rows stay inside it.
class RatioTypedClearTest : public TypedClearTest<RatioTest> {};

TEST_P(RatioTypedClearTest, PageRowsStayInside)
{
    checkTextsStayClear(QStringLiteral("Calcbox"));
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, RatioTypedClearTest,
    ::testing::Values(
        // Shares of thirteen figures: the total's row and the rounding's
        // note print smaller.
        TypedClearCase{1, {{0, "12340000000000"}, {1, "3"}, {2, "7"}, {3, "11"}}},
        // Three shares of fifteen figures: the total's row at the smallest
        // size.
        TypedClearCase{1, {{0, "999999900000000"}, {1, "1"}, {2, "1"}, {3, "1"}}}));

} // namespace
