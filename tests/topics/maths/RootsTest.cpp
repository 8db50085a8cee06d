#include "support/FitFindings.h"
#include "topics/maths/NumberWindowFixture.h"

#include "contents/FormNumbers.h"
#include "topics/maths/Roots.h"

namespace {

constexpr int16_t Number = formNumberOf("Roots");

class RootsTest : public NumberWindowFixture<Roots> {
protected:
    RootsTest() : NumberWindowFixture(QStringLiteral("Roots")) {}
};

class RootsDefaultsTest : public RootsTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(RootsDefaultsTest, DrawsTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("ROOTS"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    // The calculations button shows only with the root of a product.
    EXPECT_EQ(visibleToolbarButtons(), c.subTopic == 1 ? QList<int>({1, 2, 3, 4, 6, 7}) : QList<int>({1, 2, 3, 6, 7}));
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, RootsDefaultsTest,
    ::testing::Values(
        // The check multiplies out the root as printed.
        SubTopicDefaults{0, "Square Roots.", {"Number"}, {"2.54"},
                         {"Number ...  2.54", "Square root = 1.593738", "when N\u00B2 = n", "Sqr(27)", "5.196 ="},
                         {"Check.", "= 1.593738 \u00D7 1.593738 = 2.54"}},
        SubTopicDefaults{1, "Square Root of a Product.", {"Value a", "Value b", "Value c"}, {"5", "2.30", "9.40"},
                         {"a = 5", "b = 2.30", "c = 9.40", "5 \u00D7 2.30 \u00D7 9.40", "= 10.40",
                          "Sqr(a) \u00D7 Sqr(b) \u00D7 Sqr(c)", "a = 25 : b = 12 : c = 56"},
                         {"5 \u00D7 2.30 \u00D7 9.40", "108.10", "= 10.40"}},
        SubTopicDefaults{2, "Cube Roots.", {"Number"}, {"2.54cm\u00B3"},
                         {"Cube number = 2.54cm\u00B3", "Side = 1.36cm", "1.36 \u00D7 1.36 \u00D7 1.36", "1.36cm",
                          "64 ^(1 / 3)", "= 4", "3"},
                         {}}));

class RootsEntryTest : public RootsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RootsEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, RootsEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 0, .typed = "0", .label = "0", .worked = {"= 0 \u00D7 0 = 0"},
                  .drawn = {"Square root = 0"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "16", .label = "16", .worked = {"= 4 \u00D7 4 = 16"},
                  .drawn = {"Square root = 4", "Number ...  16"}},
        // The check's root carries the figures that give the number typed:
        // 0.1694932 squared is 0.02872794.
        EntryCase{.subTopic = 0, .button = 0, .typed = "0.02872796", .label = "0.02872796",
                  .worked = {"= 0.16949324 \u00D7 0.16949324 = 0.02872796"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "25", .label = "25", .worked = {"16800", "= 129.61"},
                  .drawn = {"= 129.61", "25 \u00D7 12 \u00D7 56"}, .typedFirst = {{1, "12"}, {2, "56"}}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "27", .label = "27cm\u00B3", .worked = {},
                  .drawn = {"Cube number = 27cm\u00B3", "Side = 3cm", "3 \u00D7 3 \u00D7 3"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "1000", .label = "1000cm\u00B3", .worked = {},
                  .drawn = {"Cube number = 1000cm\u00B3", "Side = 10cm"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "0", .label = "0cm\u00B3", .worked = {},
                  .drawn = {"Side = 0cm"}},
        // A root past seven figures is worked from the true product and
        // printed with its true figures.
        EntryCase{.subTopic = 1, .button = 0, .typed = "2000", .label = "2000", .worked = {"= 204939015319.19"},
                  .drawn = {"= 204939015319.19"}, .typedFirst = {{1, "3000000000"}, {2, "7000000000"}}}));

// A negative number has no real square root and, as a volume, no side: the
// page says so rather than show a made-up value.
TEST_F(RootsTest, NegativeNumbersHaveNoRoot)
{
    ASSERT_NE(open(0), nullptr);
    window->N = -4;
    window->results();
    EXPECT_TRUE(picture().contains(QStringLiteral("Square root = undefined")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("= undefined")));
    ASSERT_NE(open(1), nullptr);
    window->ValueA = -5;
    window->results();
    EXPECT_TRUE(picture().contains(QStringLiteral("= undefined")));
    ASSERT_NE(open(2), nullptr);
    window->N = -8;
    window->results();
    EXPECT_TRUE(picture().contains(QStringLiteral("Side = undefined")));
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

// The cube's height label ends before the front face, however long the
// side's text.
TEST_F(RootsTest, CubeHeightLabelClearOfTheFace)
{
    for (const QString& volume : {QStringLiteral("1") + QString(30, u'0'), QStringLiteral("12345.678"),
                                  QStringLiteral("98765"), QStringLiteral("0.000123")}) {
        FitRecording recording;
        ASSERT_NE(open(2), nullptr);
        ASSERT_TRUE(enterValue(window, 0, volume));
        const QStringList found = shownFitFindings(window, QStringLiteral("Roots"), 2).filter(QStringLiteral("crossed"));
        EXPECT_TRUE(found.isEmpty()) << volume.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

class RootsTypedClearTest : public TypedClearTest<RootsTest> {};

TEST_P(RootsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, RootsTypedClearTest,
    ::testing::Values(
        // Three values of many figures: the row of four roots prints
        // smaller, inside the picture.
        TypedClearCase{1, {{0, QStringLiteral("0.01001")}, {1, QStringLiteral("0.01001")}, {2, QStringLiteral("0.0101")}}},
        // Three seven-figure values: the page's row, two roots and a
        // ten-figure value, prints whole at a smaller size inside the page.
        TypedClearCase{1, {{0, QStringLiteral("1234567")}, {1, QStringLiteral("7654321")}, {2, QStringLiteral("9876543")}}}));

TEST_F(RootsTest, EveryActionButtonOpensTheEquationEditor)
{
    for (int sub = 0; sub < 3; ++sub)
        checkEditorOpens(sub);
}

TEST_F(RootsTest, SetUpRestoresTheDefaultsAndNotesAreFilled)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("25")));
    ASSERT_NE(open(0), nullptr);
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(window->ValueA, 5.0);
    checkNotes({3, 2, 3});
    EXPECT_TRUE(notesTexts().join(u' ').contains(QStringLiteral("9 \u00D7 9 \u00D7 9 = 729")));
}

TEST_F(RootsTest, RedrawsQuickly)
{
    checkRedrawTimes(3);
}

} // namespace
