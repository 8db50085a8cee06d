/*
 * Draws labels, fractions and calculation rows into a picture box and reads back what was printed
 * from its text log, its shape log and its pixels. The drawing calls work on a shared current
 * picture, and those whose results are checked return the x at which they end, so a caller can
 * chain pieces along a row. Sizes, colours and positions are mostly compared between entries of
 * one picture instead of with fixed numbers. The last tests need no picture: they check how a
 * calculation's result carries either a value or a word for its failure.
 */
#include "support/PictureFixture.h"

#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "platform/TextFit.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <gtest/gtest.h>
#include <functional>
#include <limits>

namespace {

using WorkedTextTest = PictureFixture;
using namespace worked;

// Matches the whole text exactly and takes the first hit, so of two equal texts the earlier entry
// is found. A null result means that no such text was printed as one piece, which is why callers
// assert on it before reading the entry.
const TextLogEntry* entryFor(const PictureBox& picture, const QString& text)
{
    for (const TextLogEntry& entry : picture.textLog())
        if (entry.text == text)
            return &entry;
    return nullptr;
}

TEST_F(WorkedTextTest, EachPieceHandsBackWhereItEndsSoTheNextFollows)
{
    const int16_t afterLabel = label(10, 20, QStringLiteral("Current"), Black);
    EXPECT_GT(afterLabel, 10);
    // Starts at the same x as the plain label above, so comparing the two ends compares the widths
    // alone.
    const int16_t afterBold = label(10, 50, QStringLiteral("Current"), Black, true);
    EXPECT_GT(afterBold, afterLabel) << "bold text is wider";

    const int16_t afterFraction = fraction(10, 80, QStringLiteral("I"), Black, true, QStringLiteral("V"),
                                           QStringLiteral("R"));
    EXPECT_GT(afterFraction, 10);
    // The returned end is the fraction's right edge, and the gap of 10 is the caller's to add. The
    // log must show the label starting at exactly that x.
    const int16_t afterTail = label(afterFraction + 10, 80, QStringLiteral("= 2A"), Black);
    const TextLogEntry* tail = entryFor(*picture, QStringLiteral("= 2A"));
    ASSERT_NE(tail, nullptr);
    EXPECT_DOUBLE_EQ(tail->x, afterFraction + 10);
    EXPECT_GT(afterTail, afterFraction + 10);
}

// A label on a clearing breaks the strokes already drawn under it: a line
// through its place is no longer under its letters, and the label still
// ends where a plain one would.
TEST_F(WorkedTextTest, LabelOnClearingBreaksTheLinesUnderIt)
{
    // This setting is static, so it is not tied to this picture and has to be switched off again
    // below.
    PictureBox::setFitRecording(true);
    const QString text = QStringLiteral("180\u00B0");
    // A horizontal line at y 56 from x 0 to 200, which runs through the letters of a label placed
    // at 60, 50.
    DrawLine(0, 0, 56, 0, 200, 0, Black);
    const int16_t end = labelOnClearing(60, 50, text, Red, White);
    const TextLogEntry* entry = entryFor(*picture, text);
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(shapes().isEmpty());
    const ShapeLogEntry& clearing = shapes().last();
    EXPECT_EQ(clearing.kind, ShapeLogEntry::FilledBox);
    EXPECT_EQ(clearing.colour, QColor(Qt::white));
    // The two corners may come in either order, so the box is normalized before asking whether it
    // holds all the ink of the letters.
    EXPECT_TRUE(QRectF(clearing.from, clearing.to).normalized().contains(entry->ink));
    EXPECT_FALSE(entry->covered) << "the label comes after its clearing";
    EXPECT_TRUE(textFitFaults(*picture).isEmpty());
    // The line goes on either side of the label.
    EXPECT_EQ(picture->image().pixelColor(20, 56), QColor(Qt::black));
    EXPECT_EQ(picture->image().pixelColor(180, 56), QColor(Qt::black));

    // A plain label there is crossed by the line.
    picture->cls();
    // The same line and label position as before, after clearing the picture, so the one fault
    // found below comes from the missing clearing.
    DrawLine(0, 0, 56, 0, 200, 0, Black);
    EXPECT_EQ(label(60, 50, text, Red), end);
    const QVector<TextFitFault> faults = textFitFaults(*picture);
    // Switched off as soon as the faults are collected, because a failing ASSERT on the next line
    // leaves the test at once.
    PictureBox::setFitRecording(false);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].kind, TextFitFault::Crossed);
}

TEST_F(WorkedTextTest, CalculationsPageRowsArePlainInTheirColourWithTheValueAfterTheFraction)
{
    const int16_t end = calcFraction(10, 30, QStringLiteral("I"), true, QStringLiteral("12"), QStringLiteral("6"),
                                     QStringLiteral("= 2 = 2A"));
    const TextLogEntry* value = entryFor(*picture, QStringLiteral("= 2 = 2A"));
    ASSERT_NE(value, nullptr);
    EXPECT_FALSE(value->bold);
    EXPECT_GT(end, value->x);
    const TextLogEntry* numerator = entryFor(*picture, QStringLiteral("12"));
    ASSERT_NE(numerator, nullptr);
    EXPECT_EQ(value->colour, numerator->colour);
    EXPECT_LT(numerator->x + 10, value->x);

    calcText(10, 60, QStringLiteral("P = 24W"));
    const TextLogEntry* row = entryFor(*picture, QStringLiteral("P = 24W"));
    ASSERT_NE(row, nullptr);
    // The row is compared with the fraction's value and not with a named colour, so the test holds
    // for whatever colour the calculation rows share.
    EXPECT_EQ(row->colour, value->colour);
}

// A row too long for the page even with its value at the smallest size
// prints whole a size or more smaller, its value ending inside the page; a
// short row keeps the full size.
TEST_F(WorkedTextTest, ACalculationsRowTooLongForThePagePrintsWholeSmaller)
{
    const QString numerator = QStringLiteral("0.2326 \u00D7 3000 + 0.2326 \u00D7 1000 + 3000 \u00D7 1000 + 0.2326");
    const QString value = QStringLiteral("= 12901678 = 12.90M");
    picture->setScale(0, 0, 460, 405);
    calcFraction(10, 30, QStringLiteral("Za"), true, numerator + QStringLiteral(" + 0.2326 \u00D7 3000"),
                 QStringLiteral("0.2326"), value);
    const TextLogEntry* shown = entryFor(*picture, value);
    ASSERT_NE(shown, nullptr) << allPrintedTexts().join(u'|').toStdString();
    // The scale makes the page 460 wide, so a limit of 456 keeps the value at least 4 clear of the
    // right edge.
    EXPECT_LE(shown->x + shown->width, 456);
    const TextLogEntry* above = entryFor(*picture, numerator + QStringLiteral(" + 0.2326 \u00D7 3000"));
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->pointSize, shown->pointSize) << "the fraction and its value print at one size";

    picture->cls();
    calcFraction(10, 30, QStringLiteral("Za"), true, QStringLiteral("12"), QStringLiteral("6"), QStringLiteral("= 2"));
    const TextLogEntry* whole = entryFor(*picture, QStringLiteral("12"));
    ASSERT_NE(whole, nullptr);
    const TextLogEntry* after = entryFor(*picture, QStringLiteral("= 2"));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(whole->pointSize, after->pointSize);
}

// A sum of reciprocals, a square root or a text with its value: a row too long for
// the page prints whole smaller, its value ending inside the page at the
// figure's size; a short one keeps the full size.
TEST_F(WorkedTextTest, ASumOfReciprocalsOrARootTooLongForThePagePrintsWholeSmaller)
{
    picture->setScale(0, 0, 460, 405);
    struct Row {
        // The log holds the text as printed: a row called with "IT" is looked up as "IT =", since
        // the sign is added by the drawing function.
        QString first; // the figure's first text
        QString value;
        // Takes the value as an argument so that one row can be printed with a long and with a
        // short value.
        std::function<void(const QString& value)> print;
    };
    const QString root = QStringLiteral("(0.0006490131 - 318.6604) \u00B2 + 0.1594118 \u00B2 + 0.1594118 \u00B2");
    const QList<Row> rows = {
        {QStringLiteral("Total L ="), QStringLiteral("= 1.000519E-05 = 10.01\u00B5H"),
         [](const QString& value) {
             calcReciprocalSum(10, 40, QStringLiteral("Total L"), QStringLiteral("0.0001001"),
                               QStringLiteral("0.00001131"), QStringLiteral("0.000649"), value);
         }},
        {QStringLiteral("IT ="), QStringLiteral("= 318.66042 = 318.66A"),
         [&](const QString& value) { calcSquareRoot(10, 40, QStringLiteral("IT"), root, value); }},
        {QStringLiteral("VR = Cos(89.99999) \u00D7 0.00001234567 \u00D7 0.0006283185"),
         QStringLiteral("= 1.353874E-15 = 1.353874E-09\u00B5V"),
         [](const QString& value) {
             calcTextAndValue(10, 40, QStringLiteral("VR = Cos(89.99999) \u00D7 0.00001234567 \u00D7 0.0006283185"),
                              value);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first.toStdString());
        // Each row prints twice, first with its own long value and then with "= 2", so only the
        // length of the value differs.
        for (const QString& value : {row.value, QStringLiteral("= 2")}) {
            picture->cls();
            row.print(value);
            const TextLogEntry* shown = entryFor(*picture, value);
            ASSERT_NE(shown, nullptr) << allPrintedTexts().join(u'|').toStdString();
            EXPECT_LE(shown->x + shown->width, 456);
            const TextLogEntry* first = entryFor(*picture, row.first);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->pointSize, shown->pointSize);
            // Both sides must agree: with the long value the size has to be below 9, and with "=
            // 2" it has to be 9 or more.
            EXPECT_EQ(first->pointSize < 9, value == row.value) << "only the long row prints smaller";
        }
    }
}

TEST_F(WorkedTextTest, APieceThatCannotBePrintedEndsWhereItBegan)
{
    // With no current picture nothing can be printed, so each call must return the x it was given,
    // here 40.
    CurrentPicture = nullptr;
    EXPECT_EQ(label(40, 20, QStringLiteral("x"), Black), 40);
    EXPECT_EQ(fraction(40, 20, QStringLiteral("I"), Black, true, QStringLiteral("V"), QStringLiteral("R")), 40);
    EXPECT_EQ(calcFraction(40, 20, QStringLiteral("I"), true, QStringLiteral("V"), QStringLiteral("R"),
                           QStringLiteral("= 1")),
              40);
}

// The house rule for results that cannot be worked out.
struct RuleCase {
    const char* name;
    WorkedResult result;
    const char* shown;
};

TEST(UnworkableResultRule, TheValueOrTheWordInItsPlace)
{
    // Fits a double but lies above the largest single, about 3.4e38, so it tests the single range.
    // In the product case below, 3e38 and 10 each fit, but 3e39 does not.
    const double beyond = 1e39;
    const RuleCase cases[] = {
        {"quotient", quotientResult(12, 6), "2A"},
        {"division by zero", quotientResult(12, 0), "undefined"},
        {"zero over zero", quotientResult(0, 0), "undefined"},
        {"quotient beyond single", quotientResult(beyond, 1), "out of range"},
        {"product beyond single", productResult(3e38, 10), "out of range"},
        {"not a number", singleResult(std::numeric_limits<double>::quiet_NaN()), "out of range"},
        {"open branch limit", limitResult(0), "0A"},
    };
    for (const RuleCase& c : cases) {
        // The formatter adds the unit to a value, so 12 / 6 shows as "2A", while a failure shows
        // its bare word.
        EXPECT_EQ(resultText(c.result, currentText), QString::fromUtf8(c.shown)) << c.name;
        // The right side reduces to "failure is empty", so a result must be true exactly when it
        // has no failure word: both sides are true for 12 / 6 and false for 12 / 0.
        EXPECT_EQ(bool(c.result), !c.result.failure.isEmpty() == false) << c.name;
    }
    EXPECT_EQ(resultNumber(quotientResult(12, 6)), QStringLiteral("2"));
    EXPECT_EQ(resultNumber(quotientResult(1, 0)), QStringLiteral("undefined"));
    EXPECT_EQ(failedWith(singleResult(beyond)).failure, QStringLiteral("out of range"));
}

TEST(UnworkableResultRule, AFailedResultLeavesTheVariableAsItWas)
{
    double kept = 5;
    // The failed division must leave the 5 in place; 1 / 4 afterwards shows that a good result
    // does overwrite it, with 0.25.
    assignResult(kept, quotientResult(1, 0));
    EXPECT_EQ(kept, 5.0);
    assignResult(kept, quotientResult(1, 4));
    EXPECT_EQ(kept, 0.25);
}

} // namespace
