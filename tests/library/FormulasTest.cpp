/*
 * Checks the formula drawing functions (fractions, reciprocal sums, square roots and the formula
 * triangle) by calling them and then reading back what the picture recorded. Printed texts land in
 * a text log in print order and figures land in a shape log, so a test computes the expected
 * positions from measured text widths and heights and compares them entry by entry. The placement
 * globals TextOffsetX, TextScaleY and TextSizeIncrease have to be set before the drawing call they
 * are meant to affect. Tests that draw several cases call cls() between them, so that index 0 is
 * again the first text or line of the current case. The last test covers bad input and a null
 * CurrentPicture.
 */
#include "library/Formulas.h"

#include "library/DrawingState.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "platform/TextFit.h"
#include "support/PictureFixture.h"

#include <algorithm>
#include <limits>

namespace {

// Exact RGB values for the recorded colours, so that an expectation does not go through the same
// colour names that are passed to the drawing calls.
const QColor RedInk(255, 0, 0);
const QColor BlueInk(0, 0, 255);
const QColor YellowInk(255, 255, 0);

} // namespace

// Measures text with the same picture the functions draw on, so expected positions follow the font
// in use instead of holding fixed pixel widths. The helpers default to size code 8, not bold; a
// test that prints in bold must also measure in bold, or its expected positions shift.
class FormulasTest : public PictureFixture {
protected:
    // Returns the unrounded width, for sums that must be rounded once at the end, such as the
    // length of a root's bar. It leaves the measured font set on the picture.
    double rawWidth(const QString& text, int sizeCode = 8, bool bold = false)
    {
        // The width is that of the picture's current font, so the font has to be set first.
        SetTextFont(sizeCode, bold);
        return picture->textWidth(text);
    }
    // Rounds a half to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Ordinary rounding
    // up would put some expected positions one unit off.
    int width(const QString& text, int sizeCode = 8, bool bold = false)
    {
        return static_cast<int>(roundHalfEven(rawWidth(text, sizeCode, bold)));
    }
    // Takes no text, because the height depends on the font alone.
    int height(int sizeCode = 8, bool bold = false)
    {
        SetTextFont(sizeCode, bold);
        return static_cast<int>(roundHalfEven(picture->textHeight()));
    }
    // Entries count printed pieces, not calls: a label is entry 0 and marked-up labels take
    // several entries. The index must exist, which is why tests compare the list of texts or its
    // size with ASSERT first.
    const TextLogEntry& entry(int i) const { return picture->textLog().at(i); }

    // The lines drawn since the last Cls.
    QVector<ShapeLogEntry> lines() const
    {
        // Boxes are left out but the drawing order is kept, so index 3 is the fourth line even if
        // a box was drawn in between.
        QVector<ShapeLogEntry> found;
        for (const auto& shape : shapes())
            if (shape.kind == ShapeLogEntry::Line)
                found << shape;
        return found;
    }
    // A path of lines from a start point by the given steps, as drawn.
    static void expectPath(const QVector<ShapeLogEntry>& drawn, int first, QPointF start,
                           const QVector<QPointF>& steps, const QColor& colour)
    {
        // A failed ASSERT in a helper only leaves the helper, and the calling test goes on. Lines
        // beyond the path are not noticed here, so callers that need an exact number check the
        // size themselves.
        ASSERT_GE(drawn.size(), first + steps.size());
        // The pen position is carried along, so each line must start where the one before it
        // ended. A path from (550, 30) with steps (-60, 75) and (120, 0) expects lines to (490,
        // 105) and then to (610, 105).
        QPointF at = start;
        for (int i = 0; i < steps.size(); ++i) {
            const ShapeLogEntry& line = drawn[first + i];
            EXPECT_NEAR(line.from.x(), at.x(), 1e-4) << "line " << first + i;
            EXPECT_NEAR(line.from.y(), at.y(), 1e-4) << "line " << first + i;
            at += steps[i];
            EXPECT_NEAR(line.to.x(), at.x(), 1e-4) << "line " << first + i;
            EXPECT_NEAR(line.to.y(), at.y(), 1e-4) << "line " << first + i;
            EXPECT_EQ(line.colour, colour) << "line " << first + i;
        }
    }
};

// ---- PrintFraction ------------------------------------------------------------

TEST_F(FormulasTest, FractionOfEqualWidthsShiftsNeitherText)
{
    const int n = width(QStringLiteral("R ="));
    const int bar = width(QStringLiteral("12"));
    // The layout below holds only if both texts are equally wide. If a font broke that, the test
    // stops here instead of blaming the placement.
    ASSERT_EQ(bar, width(QStringLiteral("34")));
    const int left = 100 + n + 8; // gap 8 for size code 8

    // The argument works both ways: it goes in as the bold flag and comes back as the position
    // where the bar ends. A caller that prints several figures has to set it again before each
    // call.
    int16_t bold = 0;
    EXPECT_TRUE(PrintFraction(100, 100, 8, QStringLiteral("R"), Red, 1, QStringLiteral("12"), QStringLiteral("34"),
                              bold));
    ASSERT_EQ(printedTexts(), (QStringList{"R =", "12", "34"}));
    EXPECT_EQ(entry(0).x, 100);
    EXPECT_EQ(entry(1).x, left);
    EXPECT_EQ(entry(1).y, 90); // y + f - 2 - 2f
    EXPECT_EQ(entry(2).x, left);
    EXPECT_EQ(entry(2).y, 108); // y + f
    // The bar is at 107, which is y + f - 1, just above the denominator's top at 108.
    ASSERT_EQ(lines().size(), 1);
    expectPath(lines(), 0, QPointF(left, 107), {QPointF(bar, 0)}, RedInk);
    EXPECT_EQ(bold, left + bar);
    EXPECT_EQ(picture->currentX(), left + bar);
}

TEST_F(FormulasTest, FractionCentresTheNarrowerText)
{
    struct Case {
        const char* numerator;
        const char* denominator;
    };
    // The cases are a wider numerator, a wider denominator and a pair of ordinary formula texts,
    // whichever of the two is wider.
    for (const Case c : {Case{"WWWW", "1"}, Case{"1", "WWWW"}, Case{"Vin", "R1 + R2"}}) {
        picture->cls();
        const QString num = QString::fromLatin1(c.numerator);
        const QString den = QString::fromLatin1(c.denominator);
        const int wN = width(num);
        const int wD = width(den);
        const int bar = std::max(wN, wD);
        // Only the narrower text moves, by half the difference. Widths of 15 over 40 shift the
        // numerator by 12.5, rounded to 12, and leave the denominator at 0. Equal widths fall into
        // the first branch with a shift of 0.
        const int nShift = wN > wD ? 0 : static_cast<int>(roundHalfEven((wD - wN) / 2.0));
        const int dShift = wN > wD ? static_cast<int>(roundHalfEven((wN - wD) / 2.0)) : 0;

        int16_t bold = 0;
        // With no name and a flag of 0 nothing is printed in front, so the bar starts at 50 + 8 =
        // 58.
        PrintFraction(50, 100, 8, QString(), Black, 0, num, den, bold);
        ASSERT_EQ(printedTexts(), (QStringList{num, den})) << c.numerator;
        EXPECT_EQ(entry(0).x, 58 + nShift) << c.numerator;
        EXPECT_EQ(entry(1).x, 58 + dShift) << c.numerator;
        EXPECT_EQ(bold, 58 + bar) << c.numerator;
    }
}

TEST_F(FormulasTest, FractionWithoutNameStartsAtGapAndHandsBackDrawingUnits)
{
    // The offset of 30 is added only to what is drawn. The bar is recorded from 100 + 8 + 30 =
    // 138, while the position handed back counts from 108, so a caller can pass it on as the next
    // x without adding the offset twice.
    TextOffsetX = 30;
    const int bar = width(QStringLiteral("Rt"));
    int16_t bold = 0;
    PrintFraction(100, 100, 8, QString(), Red, 0, QStringLiteral("V"), QStringLiteral("Rt"), bold);
    expectPath(lines(), 0, QPointF(138, 107), {QPointF(bar, 0)}, RedInk); // placed: x + f + TextOffsetX
    EXPECT_EQ(bold, 108 + bar);                          // without TextOffsetX
    EXPECT_EQ(picture->currentX(), 108 + bar);
}

TEST_F(FormulasTest, FractionGapShrinksWithTheZoomStep)
{
    struct Case {
        double zoom;
        int gap;
    };
    // The gap is the size code less half the zoom step, rounded half to even: zoom 2 gives 8 - 1 =
    // 7. It moves the denominator both right and down, hence the same number in the x and y
    // checks.
    for (const Case c : {Case{2.0, 7}, Case{3.0, 6}}) { // 8 - 1.5 = 6.5 rounds to 6
        picture->cls();
        TextSizeIncrease = c.zoom;
        int16_t bold = 0;
        PrintFraction(100, 100, 8, QString(), Black, 0, QStringLiteral("1"), QStringLiteral("2"), bold);
        ASSERT_EQ(picture->textLog().size(), 2);
        EXPECT_EQ(entry(1).x, 100 + c.gap) << "zoom " << c.zoom;
        EXPECT_EQ(entry(1).y, 100 + c.gap) << "zoom " << c.zoom;
    }
}

TEST_F(FormulasTest, FractionNumeratorIsPlacedForTheVerticalScale)
{
    // The vertical scale multiplies positions: the label's y of 100 is placed at 128. The
    // numerator's distance above the bar is divided by the scale first, so that it keeps its drawn
    // height of 16 and does not drift away from the bar.
    TextScaleY = 1.28;
    int16_t bold = 1;
    PrintFraction(100, 100, 8, QStringLiteral("I"), Black, 1, QStringLiteral("V"), QStringLiteral("R"), bold);
    ASSERT_EQ(picture->textLog().size(), 3);
    EXPECT_EQ(entry(0).y, 128);
    EXPECT_EQ(entry(1).y, 120); // 106 - 16 / 1.28 = 93.5 -> 94, placed 120.32
    EXPECT_EQ(entry(2).y, 138); // 108 placed 138.24
    // The texts are bold here, so the bar is as long as the wider bold text.
    const int bar = std::max(width(QStringLiteral("V"), 8, true), width(QStringLiteral("R"), 8, true));
    expectPath(lines(), 0, QPointF(100 + width(QStringLiteral("I ="), 8, true) + 8, 107 * 1.28), {QPointF(bar, 0)},
               QColor(0, 0, 0));
    // Every text keeps the caller's bold flag, although the label width
    // replaced it in between.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(entry(i).bold);
}

TEST_F(FormulasTest, UnclosedMarkupInTheLabelDrawsNothing)
{
    // A flag of 1 also serves as a marker: an end position or label width written on the failing
    // path would show up in the check below. Both logs must stay empty, so the label has to be
    // rejected before the first text or line is drawn.
    int16_t bold = 1;
    EXPECT_FALSE(PrintFraction(100, 100, 8, QStringLiteral("Vsub(TH"), Red, 1, QStringLiteral("1"),
                               QStringLiteral("2"), bold));
    EXPECT_FALSE(PrintReciprocalSum(100, 100, 8, QStringLiteral("Rsub(T"), Red, QStringLiteral("R1"),
                                    QStringLiteral("R2"), QStringLiteral("R3"), bold));
    EXPECT_FALSE(PrintSquareRoot(100, 100, 8, QStringLiteral("Zsub("), Red, 1, QStringLiteral("R"), 1));
    EXPECT_EQ(bold, 1);
    EXPECT_TRUE(picture->textLog().isEmpty());
    EXPECT_TRUE(shapes().isEmpty());
}

TEST_F(FormulasTest, FractionWithMarkedUpLabel)
{
    int16_t bold = 0;
    PrintFraction(100, 100, 8, QStringLiteral("Vsub(TH)"), Black, 1, QStringLiteral("a"), QStringLiteral("b"),
                  bold);
    // The markup splits the label into V and TH, and the equals sign follows as a piece of its
    // own. Numerator and denominator therefore move to entries 3 and 4 instead of 1 and 2.
    EXPECT_EQ(printedTexts(), (QStringList{"V", "TH", " =", "a", "b"}));
}

// ---- PrintReciprocalSum -------------------------------------------------------

TEST_F(FormulasTest, ReciprocalSumStacksOneOverTheSumOfFractions)
{
    TextOffsetX = 20;
    // The text height c sets the vertical layout: the label's top is one height above y, the main
    // bar half a height above it, and the upper 1 starts 1.8 heights above it.
    const int c = height(8, false);
    const int l = 50 + width(QStringLiteral("Total L ="));
    // Follows the sum from left to right. The first small fraction starts at the label's end l
    // with its gap of 8; each later one starts 10 past the previous end with a plus sign and then
    // the gap. If L1 were 15 wide, end1 would be l + 23 and x2 would be l + 33.
    const int end1 = l + 8 + width(QStringLiteral("L1"));
    const int x2 = end1 + 10;
    const int end2 = x2 + width(QStringLiteral("+")) + 8 + width(QStringLiteral("L2"));
    const int x3 = end2 + 10;
    const int end3 = x3 + width(QStringLiteral("+")) + 8 + width(QStringLiteral("L3"));
    // The bar's length is measured from the label's end, but the bar is drawn from half a text
    // height further right, so it ends the same half height past the last fraction.
    const int u = end3 - l;

    int16_t bold = 0;
    EXPECT_TRUE(PrintReciprocalSum(50, 200, 8, QStringLiteral("Total L"), Red, QStringLiteral("L1"),
                                   QStringLiteral("L2"), QStringLiteral("L3"), bold));
    ASSERT_EQ(printedTexts(), (QStringList{"Total L =", "1", "L1", "+", "1", "L2", "+", "1", "L3", "1"}));
    EXPECT_EQ(entry(0).x, 70);
    EXPECT_EQ(entry(0).y, 200 - c);
    EXPECT_EQ(entry(3).x, x2 + 20);
    EXPECT_EQ(entry(6).x, x3 + 20);
    EXPECT_EQ(entry(9).x, roundHalfEven(l + u / 2.0) + 20);
    EXPECT_EQ(entry(9).y, roundHalfEven(200 - 1.8 * c));
    // Three fraction bars, then the main bar; the position handed back
    // includes TextOffsetX.
    const double barStart = l + c / 2.0 + 20;
    ASSERT_EQ(lines().size(), 4);
    // Index 3, because the three small fractions draw their own bars before the main one.
    expectPath(lines(), 3, QPointF(barStart, 200 - c / 2.0), {QPointF(u, 0)}, RedInk);
    EXPECT_EQ(bold, roundHalfEven(barStart + u));
}

// The main bar runs clear above the small numerators "1" at both vertical
// scales: a calculations page (1) and a topic drawing (1.28).
TEST_F(FormulasTest, ReciprocalSumBarClearsTheSmallNumerators)
{
    for (const double scale : {1.0, 1.28}) {
        SCOPED_TRACE(scale);
        picture->cls();
        picture->setShapeRecording(true);
        TextScaleY = scale;
        int16_t bold = 0;
        ASSERT_TRUE(PrintReciprocalSum(10, 40, 8, QStringLiteral("Equiv R"), Red, QStringLiteral("2.2k"),
                                       QStringLiteral("4.7k"), QStringLiteral("10k"), bold));
        ASSERT_EQ(lines().size(), 4);
        const double mainBar = lines().at(3).from.y();
        // The log holds the label, then numerator, denominator and plus sign in turn, so the small
        // numerators are entries 1, 4 and 7. Divided by 3 these give 0, 1 and 2, the indices of
        // their bars.
        for (const int numerator : {1, 4, 7}) {
            ASSERT_EQ(entry(numerator).text, QStringLiteral("1"));
            EXPECT_GT(entry(numerator).ink.top(), mainBar + 1) << "numerator " << numerator;
            // Each small fraction's bar stays under its numerator.
            EXPECT_GT(lines().at(numerator / 3).from.y(), entry(numerator).ink.bottom());
        }
    }
}

// A row that must end inside the page measures the sum before printing
// it: the width is where its main bar ends, at every size.
TEST_F(FormulasTest, ReciprocalSumWidthIsWhereItsBarEnds)
{
    for (int16_t size = 5; size <= 8; ++size) {
        SCOPED_TRACE(size);
        picture->cls();
        // The measuring call gets the same size, weight and texts as the printing call below. If
        // the layout of one changes, the other has to change with it.
        const auto measured = ReciprocalSumWidth(size, false, QStringLiteral("Total L"), QStringLiteral("0.0001001"),
                                                 QStringLiteral("0.00001131"), QStringLiteral("0.000649"));
        int16_t end = 0;
        ASSERT_TRUE(PrintReciprocalSum(10, 40, size, QStringLiteral("Total L"), Red, QStringLiteral("0.0001001"),
                                       QStringLiteral("0.00001131"), QStringLiteral("0.000649"), end));
        ASSERT_TRUE(measured.has_value());
        // Printing hands back a position and measuring gives a width, so the starting x of 10 is
        // taken off. One unit is allowed between the two.
        EXPECT_NEAR(*measured, end - 10, 1);
    }
}

// ---- Square roots -------------------------------------------------------------

TEST_F(FormulasTest, SquareRootPrintsLabelThenTextUnderTheRootSign)
{
    const int w = width(QStringLiteral("V ="), 8, true);
    // The bar is 8 longer than the text. It starts at x + w + 12 and the text at x + w + 16, so it
    // reaches 4 past the text on either side. The sum is rounded once, after the 8 is added.
    const int d = static_cast<int>(roundHalfEven(rawWidth(QStringLiteral("R1R2"), 8, true) + 8));
    const int16_t bold = 1;
    EXPECT_TRUE(PrintSquareRoot(100, 100, 8, QStringLiteral("V"), Blue, 1, QStringLiteral("R1R2"), bold));
    ASSERT_EQ(printedTexts(), (QStringList{"V =", "R1R2"}));
    EXPECT_EQ(entry(0).x, 100);
    EXPECT_EQ(entry(0).y, 100);
    EXPECT_EQ(entry(1).x, 100 + w + 16);
    EXPECT_EQ(entry(1).y, 100);
    EXPECT_TRUE(entry(1).bold);
    // Pen from (x + w + 2, M + 8): 5 down-right, 5 right and 20 up, then D right.
    ASSERT_EQ(lines().size(), 3);
    // The pen ends its upstroke at 112 + 5 - 20 = 97, which puts the bar 3 above the text's top at
    // 100.
    expectPath(lines(), 0, QPointF(100 + w + 2, 112), {QPointF(5, 5), QPointF(5, -20), QPointF(d, 0)}, BlueInk);
}

// A root printed small, to fit a long row, keeps its bar above the text.
TEST_F(FormulasTest, SquareRootBarStandsAboveTheTextAtEverySize)
{
    for (int16_t size = 5; size <= 10; ++size) {
        SCOPED_TRACE(size);
        picture->cls();
        ASSERT_TRUE(PrintSquareRoot(100, 100, size, QStringLiteral("I"), Blue, -1, QStringLiteral("0.24² + 1.38²"), 0));
        ASSERT_EQ(lines().size(), 3);
        ASSERT_EQ(printedTexts().size(), 2);
        EXPECT_LE(lines().at(2).from.y(), entry(1).ink.top() - 2);
    }
}

// The same for a square root: the width is where it leaves the print
// position, past the end of its text.
TEST_F(FormulasTest, SquareRootWidthIsWhereItLeavesThePrintPosition)
{
    const QString text = QStringLiteral("(0.000649 - 318.66)\u00B2 + 0.15941\u00B2");
    for (int16_t size = 5; size <= 8; ++size) {
        SCOPED_TRACE(size);
        picture->cls();
        const auto measured = SquareRootWidth(size, false, QStringLiteral("IT"), -1, text);
        ASSERT_TRUE(PrintSquareRoot(10, 40, size, QStringLiteral("IT"), Blue, -1, text, 0));
        ASSERT_TRUE(measured.has_value());
        // Here the end is read from the picture's current x, since the bold flag of this function
        // is passed in by value and brings nothing back.
        EXPECT_NEAR(*measured, picture->currentX() - 10, 1);
    }
}

TEST_F(FormulasTest, SquareRootFractionHandsBackTheLabelWidth)
{
    const int a = width(QStringLiteral("s ="));
    const int h = height();
    // The fraction bar lies half a text height below the given y, so the label, centred on the
    // bar, has its top back at about y.
    const int t = static_cast<int>(roundHalfEven(100 + h / 2.0));
    const int bar = width(QStringLiteral("x2 + y2"));
    const int base = 100 + a + h;

    int16_t bold = 0;
    EXPECT_TRUE(PrintSquareRootFraction(100, 100, 8, QStringLiteral("s"), Blue, 1, QStringLiteral("x2 + y2"),
                                        QStringLiteral("n"), bold));
    // The value handed back is the label's width alone, not an end position as for a plain
    // fraction. A caller has to add its own x and the figure's width to go on printing after it.
    EXPECT_EQ(bold, a);
    ASSERT_EQ(printedTexts(), (QStringList{"s =", "x2 + y2", "n"}));
    EXPECT_EQ(entry(0).y, roundHalfEven(t - h / 2.0));
    EXPECT_EQ(entry(1).x, base);
    EXPECT_EQ(entry(1).y, t - h + 2);
    EXPECT_EQ(entry(2).x, base + roundHalfEven((bar - width(QStringLiteral("n"))) / 2.0));
    EXPECT_EQ(entry(2).y, t + 1);
    // The fraction bar, then the root over the whole fraction, 1.8 text
    // heights high.
    ASSERT_EQ(lines().size(), 4);
    expectPath(lines(), 0, QPointF(base, t), {QPointF(bar, 0)}, BlueInk);
    // The sign starts half a text height below the fraction bar and rises 1.8 heights, so it spans
    // numerator and denominator. With a height of 20 the upstroke would be 36.
    expectPath(lines(), 1, QPointF(100 + a, t + h / 2.0),
               {QPointF(5, 5), QPointF(5, -roundHalfEven(1.8 * h)), QPointF(bar + 5, 0)}, BlueInk);
}

TEST_F(FormulasTest, FractionOverRootPutsTheRootUnderTheBar)
{
    const int a = width(QStringLiteral("I ="));
    const int h = height();
    const int o = static_cast<int>(roundHalfEven(100 + h / 2.0));
    const int bar = width(QStringLiteral("Vs"));
    const int base = 100 + a + h;

    int16_t bold = 0;
    EXPECT_TRUE(PrintFractionOverRoot(100, 100, 8, QStringLiteral("I"), Red, 1, QStringLiteral("Vs"),
                                      QStringLiteral("R"), bold));
    EXPECT_EQ(bold, a);
    ASSERT_EQ(printedTexts(), (QStringList{"I =", "Vs", "R"}));
    EXPECT_EQ(entry(1).y, o - h);
    EXPECT_EQ(entry(2).y, roundHalfEven(o + h / 3.0));
    // The fraction bar, then the root under it over the denominator: 5
    // down-right, 5 right and 18 up, then the bar length right.
    ASSERT_EQ(lines().size(), 4);
    expectPath(lines(), 0, QPointF(base, o), {QPointF(bar, 0)}, RedInk);
    // The root starts one text height under the fraction bar, goes down 5 and up 18. Its own bar
    // thus lies h - 13 below the fraction bar and takes that bar's length.
    expectPath(lines(), 1, QPointF(100 + a + static_cast<double>(h / 3.0), o + h),
               {QPointF(5, 5), QPointF(5, -18), QPointF(bar, 0)}, RedInk);
}

TEST_F(FormulasTest, RootFiguresOfBlankTextsDoNotCrash)
{
    // Blank texts are valid input: the calls succeed, print no entry, and an empty label gives a
    // width of 0.
    int16_t bold = 0;
    EXPECT_TRUE(PrintSquareRoot(100, 100, 8, QString(), Black, 0, QStringLiteral("   "), 0));
    EXPECT_TRUE(PrintSquareRootFraction(100, 150, 8, QString(), Black, 0, QString(), QString(), bold));
    EXPECT_EQ(bold, 0);
    EXPECT_TRUE(PrintFractionOverRoot(100, 200, 8, QString(), Black, 0, QString(), QString(), bold));
    EXPECT_TRUE(picture->textLog().isEmpty());
}

// ---- DrawFormulaTriangle ------------------------------------------------------

TEST_F(FormulasTest, FormulaTriangleLettersAndSelectedCard)
{
    DrawFormulaTriangle(550, 30, QStringLiteral("V"), QStringLiteral("I"), QStringLiteral("R"), DarkRed, DarkBlue,
                        DarkGreen, 1);
    ASSERT_EQ(printedTexts(), (QStringList{QStringLiteral("\u00D7"), "V", "I", "R"}));
    // The multiplication sign is printed first and stands on the apex's x, between the two lower
    // letters at 20 to either side. The rows are 13 and 43 below the apex.
    const double centres[] = {550, 550, 530, 570};
    const double rows[] = {73, 43, 73, 73};
    const QColor colours[] = {QColor(0, 128, 128), QColor(128, 0, 0), QColor(0, 0, 128), QColor(0, 128, 0)};
    for (int i = 0; i < 4; ++i) {
        // Positions are compared without rounding, since the letters are centred on the exact half
        // width.
        EXPECT_DOUBLE_EQ(entry(i).x, centres[i] - width(entry(i).text, 20, true) / 2.0) << i;
        EXPECT_EQ(entry(i).y, rows[i]) << i;
        EXPECT_EQ(entry(i).colour, colours[i]) << i;
        EXPECT_EQ(entry(i).pointSize, 21) << i;
        EXPECT_TRUE(entry(i).bold) << i;
    }
    // The triangle with its apex at (x, y), then the divider.
    const QColor cyan(0, 255, 255);
    const QColor darkCyan(0, 128, 128);
    ASSERT_EQ(lines().size(), 5);
    expectPath(lines(), 0, QPointF(550, 30), {QPointF(-60, 75), QPointF(120, 0), QPointF(-60, -75)}, cyan);
    // At y 75 the triangle reaches 60 * 45 / 75 = 36 to either side of its middle, so a divider of
    // 30 each way stays inside the outline.
    expectPath(lines(), 3, QPointF(550, 75), {QPointF(-30, 0), QPointF(60, 0)}, darkCyan);
    EXPECT_EQ(lines()[0].lineWidth, 2);
    // A yellow card drawn after the letters covers the left one, and only it:
    // the letter is no longer seen, its ink is yellow.
    const ShapeLogEntry& card = shapes().last();
    EXPECT_EQ(card.kind, ShapeLogEntry::FilledBox);
    EXPECT_EQ(card.colour, YellowInk);
    // The box's corners may be recorded in either order; normalizing gives a rectangle with
    // positive size, which contains() needs for a useful answer.
    const QRectF cardRect = QRectF(card.from, card.to).normalized();
    EXPECT_TRUE(cardRect.contains(entry(2).ink));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(entry(i).covered, i == 2) << i;
    const QPoint inkCentre = entry(2).ink.center().toPoint();
    EXPECT_EQ(pixel(inkCentre.x(), inkCentre.y()), YellowInk);
}

TEST_F(FormulasTest, FormulaTriangleCardFollowsSelectionAndZoom)
{
    TextSizeIncrease = 2.0;
    for (int selected : {0, 1, 2}) {
        picture->cls();
        DrawFormulaTriangle(550, 30, QStringLiteral("V"), QStringLiteral("I"), QStringLiteral("R"), DarkRed,
                            DarkBlue, DarkGreen, selected);
        ASSERT_EQ(shapes().last().kind, ShapeLogEntry::FilledBox) << selected;
        // Entry 0 is the multiplication sign, so selection 0 covers entry 1. The sign itself must
        // stay visible for each selection.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(entry(i).covered, i == selected + 1) << selected << " " << i;
        EXPECT_EQ(entry(1).y, 45) << selected; // y + 13 + zoom
        EXPECT_EQ(entry(2).y, 75) << selected; // y + 43 + zoom
    }
    // A selection outside 0 to 2 means no card at all, so all three letters can be read.
    for (int selected : {3, -1}) {
        picture->cls();
        DrawFormulaTriangle(550, 30, QStringLiteral("V"), QStringLiteral("I"), QStringLiteral("R"), DarkRed,
                            DarkBlue, DarkGreen, selected);
        for (const auto& shape : shapes())
            EXPECT_NE(shape.kind, ShapeLogEntry::FilledBox) << selected;
        ASSERT_EQ(picture->textLog().size(), 4);
        for (const TextLogEntry& text : picture->textLog())
            EXPECT_FALSE(text.covered) << selected;
    }
}

// A long number carries a fraction's bar and a root's sign out of the
// picture with it: the text is reported as outside, and no figure leaves.
TEST_F(FormulasTest, BarsAndRootSignsGoWithTheirText)
{
    // The setting belongs to the class, not to one picture, so the old value is kept and put back
    // at the end for other tests.
    const bool was = PictureBox::fitRecording();
    PictureBox::setFitRecording(true);
    // A 1 and 40 zeros, far too wide for the room to the right of x = 400. The fraction's bar and
    // the root's sign grow with this text.
    const QString number = QStringLiteral("1") + QString(40, u'0');
    int16_t bold = 0;
    ASSERT_TRUE(PrintFraction(400, 100, 8, QStringLiteral("x"), Black, 1, number, QStringLiteral("2"), bold));
    ASSERT_TRUE(PrintSquareRoot(400, 200, 8, QStringLiteral("y"), Black, 1, number, 0));
    EXPECT_FALSE(figureLeavingFault(*picture));
    const QVector<TextFitFault> faults = textFitFaults(*picture);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const TextFitFault& fault) {
        return fault.kind == TextFitFault::Outside;
    }));
    // A figure's own line still counts.
    DrawLine(0, 400, 300, 0, 400, 0, Black);
    EXPECT_TRUE(figureLeavingFault(*picture));
    PictureBox::setFitRecording(was);
}

// ---- Robustness ---------------------------------------------------------------

TEST_F(FormulasTest, FailuresAreSafe)
{
    // An arbitrary marker: a failing call must leave the caller's variable as it was, so 7 has to
    // survive the whole test.
    int16_t bold = 7;
    const QString one = QStringLiteral("1");
    TextSizeIncrease = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(PrintFraction(10, 10, 8, one, Black, 1, one, one, bold));
    EXPECT_FALSE(PrintReciprocalSum(10, 10, 8, one, Black, one, one, one, bold));
    EXPECT_FALSE(PrintSquareRoot(10, 10, 8, one, Black, 1, one, 0));
    EXPECT_FALSE(PrintSquareRootFraction(10, 10, 8, one, Black, 1, one, one, bold));
    EXPECT_FALSE(PrintFractionOverRoot(10, 10, 8, one, Black, 1, one, one, bold));
    // No result is checked for the triangle; the call only has to return.
    DrawFormulaTriangle(10, 10, one, one, one, Black, Black, Black, 0);
    // The zoom must be a number again, or the next call would fail because of NaN and not because
    // of its x. From 32760 the gap of 8 alone passes 32767, the largest 16-bit position.
    TextSizeIncrease = 0.0;
    EXPECT_FALSE(PrintFraction(32760, 10, 8, one, Black, 1, one, one, bold)); // the bar's start overflows
    EXPECT_EQ(bold, 7);

    // Without a current picture there is nothing to measure or draw on, so the same calls have to
    // fail before they use it. This comes last because the earlier cases need the picture.
    CurrentPicture = nullptr;
    EXPECT_FALSE(PrintFraction(10, 10, 8, one, Black, 1, one, one, bold));
    EXPECT_FALSE(PrintReciprocalSum(10, 10, 8, one, Black, one, one, one, bold));
    EXPECT_FALSE(PrintSquareRoot(10, 10, 8, one, Black, 1, one, 0));
    EXPECT_FALSE(PrintSquareRootFraction(10, 10, 8, one, Black, 1, one, one, bold));
    EXPECT_FALSE(PrintFractionOverRoot(10, 10, 8, one, Black, 1, one, one, bold));
    DrawFormulaTriangle(10, 10, one, one, one, Black, Black, Black, 0);
    EXPECT_EQ(bold, 7);
}
