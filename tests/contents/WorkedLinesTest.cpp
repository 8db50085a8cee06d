/*
 * Holds the checker of printed arithmetic to known answers, then runs it over the real windows.
 * Tables of sample lines fix how many steps hold, fail or are passed over, first for a line alone,
 * then with the values its page prints, then for whole pictures read together. The picture tests
 * print through the library's drawing and worked-step functions and read the result back, some
 * against the true values logged while printing. Last, a tour of the windows gathers one report
 * from all its stops; a window with false steps or two values for one quantity fails unless it is
 * listed as still to be mended.
 */
#include "support/AppFixture.h"
#include "support/PictureFixture.h"
#include "support/Timing.h"
#include "support/TwoValuesToMend.h"

#include "app/AllWindows.h"
#include "app/FitCheck.h"
#include "app/WindowTour.h"
#include "app/WorkedLineCheck.h"
#include "contents/ContentsState.h"
#include "library/Formulas.h"
#include "library/WorkedStep.h"
#include "library/TextPrinting.h"
#include "shell/MDIForm1.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

// How a line reads: the steps that hold, the false ones and those that
// could not be read.
struct LineCase {
    const char* name;
    const char16_t* line;
    // Counts steps, not lines. "250 × 1E-05 = 0.0025 = 2.50ms" holds two: the product against
    // 0.0025, and 0.0025 against its restatement in ms.
    int holding;
    int falseSteps;
    // Stays 0 for a formula or a piece of algebra, which has a kind instead. "5 + 3 ! = 8" counts
    // 1 here and has no kind, because the mark in it is not understood.
    int unreadable = 0;
    // Null demands that the line reports no kind at all: the test turns null into an empty string
    // and compares it with the kinds found, joined by commas.
    const char* kind = nullptr; // the known kind of a line that is no arithmetic
};

const LineCase lineCases[] = {
    {"product", u"V1 = 4700 × 0.003 = 14.10", 1, 0},
    {"product off by two in the first digit", u"V1 = 4700 × 0.003 = 16.10", 0, 1},
    {"one off in the last digit allowed", u"1.7321 × 240 = 415.71", 1, 0},
    {"a product exact at its last digit one off", u"1.732 × 240 = 415.69", 0, 1},
    {"a product of a rounded operand exact at its last digit", u"-2 × 2.66 = (-5.31)", 0, 1},
    {"two off in the last digit", u"19.63 × 4 = 78.54cm³", 0, 1},
    {"brackets and a difference", u"7.14 - (0.002 × 1428.57) = 4.28", 1, 0},
    {"squares", u"4.71² + 3.27² = 32.88", 1, 0},
    {"squares summed wrong", u"4.71² + 3.27² = 32.82", 0, 1},
    {"unit with a square is no square", u"28 × 12.12 = 339.36cm²", 1, 0},
    {"ten times a logarithm, as decibels", u"Gain / loss = 10 log ((10)/(0.001)) = 40dB", 1, 0},
    {"ten times a logarithm worked wrong", u"Gain / loss = 10 log ((10)/(0.001)) = 4dB", 0, 1},
    {"a logarithm's base written after its name", u"Power Gain = Log10 ( ((10)/(0.001)) ) = Log10 (10000) = 4", 1, 0},
    {"a logarithm to base ten worked wrong", u"Power Gain = Log10 (10000) = 5", 0, 1},
    {"prefixed result read in the base unit", u"250 × 1E-05 = 0.0025 = 2.50ms", 2, 0},
    {"carried operand too short for the next step", u"250 × 1E-05 = 0.002 = 2.50ms", 0, 2},
    {"pi in full", u"1/(2 × pi × 1000 × 0.28) = 568.41µF", 1, 0},
    {"pi wrong", u"1/(2 × pi × 1000 × 0.28) = 566.47µF", 0, 1},
    {"two answers for one quantity", u"RMS = 100 × .707 = 70.70 = 70.72V", 1, 1},
    {"a sign lost", u"V = (-300) = 300V", 0, 1},
    {"signed operand in brackets", u"-280 × (-3.33) = 932.40V", 1, 0},
    {"root", u"V = √(220 × 0.65) = 11.96V", 1, 0},
    {"degree functions", u"Sin⁻¹(0.33) = 19.27°", 1, 0},
    {"degree functions wrong", u"Sin⁻¹(0.33) = 19.47°", 0, 1},
    {"sine of 30 printed to its last true figure", u"Sin (30) = 0.5", 1, 0},
    {"sine of 30 printed from a short pi", u"Sin (30) = .499999996487411", 0, 1},
    {"a quarter turn's cosine is exactly 0", u"(Cos(90) × 1E+30 ) + 10 = 10.00", 1, 0},
    {"a half turn's sine is exactly 0", u"Sin(-180) × 5E+20 = 0", 1, 0},
    {"money", u"£115.12 - £100.10 = £15.02", 1, 0},
    {"thousands", u"£1,000.50 + £306.46 = £1,306.96", 1, 0},
    {"words before the arithmetic", u"Load = 25 × 125.66 = 3141.50", 1, 0},
    {"a result followed by words", u"Output amplitude = 0.15 × 100 = 15 (clipped at 12V)", 1, 0},
    {"x between numbers multiplies", u"2 x 3.14 x 50 = 314", 1, 0},
    {"a formula is no step", u"Xc = 1/(2 × pi × F × C) = 31.83R", 0, 0, 0, "named quantities"},
    {"words with a number are no step", u"interest year 1 = £15.02", 0, 0},
    {"a name is no step", u"R = V/I", 0, 0},
    {"prefixed operands", u"P = 3.43mA × 12V = 41.16mW", 1, 0},
    {"resistance prefix", u"V = 2mA × 4.70k = 9.40V", 1, 0},
    {"a rate keeps its unit's prefix", u"((0.0004)/(0.005)) = 0.08 = 80mWb/sec", 2, 0},
    {"a rate's prefix read wrong", u"((0.0004)/(0.005)) = 0.08 = 80Wb/sec", 1, 1},
    {"an unknown joined by an operator is a formula", u"VR = V × Cos (-53.13) = 45 = 45V", 1, 0, 0, "named quantities"},
    {"algebra is no arithmetic", u"5x  = 2 divide each side by 5", 0, 0},
    {"algebra with an operator is not read", u"x + 5  = 2 subtract 5 from each side.", 0, 0, 0, "algebra"},
    {"a table row's cells", u"7\t7 -\t5.75 = +1.25\t1.56", 1, 0},
    {"a table row's cells worked wrong", u"7\t7 -\t5.75 = +1.35\t1.56", 0, 1},
    {"two cells of values are no step", u"f = 259.90Hz\t= 67.79°", 0, 0},
    {"another quantity is no restatement", u"= 2.50V = 6.50mA", 0, 0},
    {"a restatement with a prefix", u"= 0.0008163 = 816.33µA", 0, 1},
    {"megawatts read as a million watts", u"9230.76923² × 0.013 = 1107692.31 = 1.11MW", 2, 0},
    {"gigawatts read as a thousand million watts", u"1996.006² × 500 = 1992019976.02 = 1.99GW", 2, 0},
    {"megawatts read as gigawatts", u"9230.76923² × 0.013 = 1107692.31 = 1.11GW", 1, 1},
    {"a figure's gap before the result", u"IT =√((0.32 - 0.07854)² + 0.50²)\t= 0.55525 = 555.25mA", 2, 0},
    {"an inverse printed as a superscript", u"ø = tan-1 ((0.31831)/(0.5)) = 32.48°", 1, 0},
    {"an inverse tangent turned into its quadrant", u"ø = tan-1 ((-77.89)/(-47.69)) = -121.48°", 1, 0},
    {"an inverse tangent turned wrong", u"ø = tan-1 ((-77.89)/(-47.69)) = -111.48°", 0, 1},
    {"a fraction's figures", u"Rload = ((3.57)/(0.0025)) = 1428.57", 0, 1},
    {"a list mark before the arithmetic", u"c.) ((500)/(42)) × 5 = 59.52", 1, 0},
    {"two ways to one result", u"63.2 ÷ 51.723 = 1.221894 ....or.... ((63.2)/(51.723)) = 1.221894", 2, 0},
    {"a difference comes exactly", u"VCE = 8.43 - 1.76 = 6.67 = 6.67V", 2, 0},
    {"a difference one off", u"VCE = 8.40 - 1.80 = 6.59 = 6.59V", 1, 1},
    {"a sum one off", u"VR = 12.50 + 15.99 = 28.50V", 0, 1},
    {"a difference of a product one off", u"6 - (1.14 × 2) = 3.71V", 0, 1},
    {"a restatement one off", u"RMS = 70.71 = 70.72V", 0, 1},
    {"an exact half rounded down", u"0.015² × 47 = 10.57mW", 0, 1},
    {"an exact half away from zero", u"0.015² × 47 = 10.58mW", 1, 0},
    {"a quotient's exact half rounded down", u"((11.547)/(60)) × 100 = 19.24%", 0, 1},
    {"a negative half away from zero", u"(-0.25) × 0.5 = (-0.13)", 1, 0},
    {"a large whole product", u"Hash = 580467 × 580467 = 336941938089", 1, 0},
    {"a random whole number drawn", u"Int((50 + 1 - (-25)) × .1417043 + (-25)) = -15", 1, 0},
    {"names of quantities with no values", u"t = C1 × R1 × Ln ( ((12 - 0.2)/(12 - 7.7)) ) = 255.41µs", 0, 0, 0, "named quantities"},
    {"a power of e raised after it", u"Voltage @ t1 = 100 × e -0.5 = 60.65V", 1, 0},
    {"a power of e worked wrong", u"Voltage @ t1 = 100 × (1 - e -0.5 ) = 60.65V", 0, 1},
    {"a common logarithm", u"Power Gain dB = 10 × Log(10000) = 40dB", 1, 0},
    {"resistances in parallel", u"R2 || R3 = 2000 || 3000 = 1200", 1, 0},
    {"bytes added as a checksum", u"01000100 + 11001001 = 0110000010111100", 0, 0, 0, "binary"},
    {"a moment named", u"VC @ 1 × t const = 6.30V", 0, 0, 0, "moment"},
    {"an unknown mark is not read", u"Sum = 5 + 3 ! = 8", 0, 0, 1},
    {"a resistance in teraohms", u"Requiv = 4E+29 × 0.5 = 2E+29 = 2E+17T", 2, 0},
    {"a resistance in teraohms worked wrong", u"Requiv = 4E+29 × 0.5 = 2E+29 = 2E+18T", 1, 1},
    {"huge terms cancelling to 0", u"Real No. = 0.20868 × Cos 90° + 4.173616E+27 × Cos 330° + 4.173616E+27 × Cos 210° = 0", 1, 0},
    {"huge terms cancelling to a wrong 5", u"Real No. = 4.173616E+27 × Cos 330° + 4.173616E+27 × Cos 210° = 5E+20", 0, 1},
    {"an exponent's minus sign is no subtraction", u"1 unit = 1 kWh     :     9.61E-08kWh  = 9.61E-08 units", 0, 0},
    {"an exponent's plus sign is no sum", u"1 unit = 1 kWh     :     5E+27kWh  = 5E+27 units", 0, 0},
    {"a step after words with an exponent", u"Load = 2E-03 × 5 = 0.01 = 10mA", 2, 0},
    {"a difference after an exponent", u"Sum = 2E+03 - 5 = 1995", 1, 0},
    {"a root of fifteen figures", u"√(9.4E+28) = 306594194335118", 1, 0},
    {"a root of fifteen figures worked wrong", u"√(9.4E+28) = 306594194335125", 0, 1},
    {"a time restated in minutes", u"Time Constant T = 60/1 = 60 = 1mins", 2, 0},
    {"a time restated in hours", u"Time = 7200 = 2hours", 1, 0},
    {"a time restated in minutes wrong", u"Time Constant T = 60/1 = 60 = 2mins", 1, 1},
    {"a speed in kilometres a second", u"v = 2000 = 2km/s", 1, 0},
    {"an acceleration in kilometres", u"a = 1000 = 1km/s²", 1, 0},
    {"a quotient with its remainder", u"5 ÷ 2 = 2 remainder 1", 1, 0},
    {"a long division's step", u"82 ÷ 12 = 6 remainder 10", 1, 0},
    {"a remainder as large as the divisor", u"17 ÷ 5 = 2 remainder 7", 0, 1},
    {"a remainder that does not give the dividend back", u"17 ÷ 5 = 3 remainder 1", 0, 1},
    {"a fraction's quotient with its remainder", u"Modulo 11 (note remainder) = ((89)/(11)) =  8 r 1", 1, 0},
    {"a fraction's remainder wrong", u"Modulo 11 (note remainder) = ((89)/(11)) =  8 r 2", 0, 1},
    // The display rule prints a result whole where its hundredths are ".00":
    // "9" stands for 9.00, not for anything from 8.5 to 9.5.
    {"a whole result held to hundredths", u"E = 0.33 × (25 + 2) = 9 = 9V", 1, 1},
    {"a whole result its operands give", u"E = 0.3333 × (25 + 2) = 9 = 9V", 2, 0},
    {"a whole quotient short of its hundredths", u"30²/5.45 = 165", 0, 1},
    {"a whole ratio short of its hundredths", u"1.23/0.61 = 2", 0, 1},
    {"a whole sum a hundredth short", u"71.87mA + 15.29mA + 12.83mA = 100mA", 0, 1},
    {"a sum of seven figures rounded to the unit", u"= 99999 + 1199.988 = 101199", 0, 1},
    {"a whole product exactly", u"2.5 × 4 = 10", 1, 0},
    // A line of ones and zeros that adds up in decimals is arithmetic.
    {"ones and zeros added as decimals", u"10000000 + 11000000 = 21000000", 1, 0},
    {"names joined by a minus with no values printed", u"VCE = VC - VE = 6.59V", 0, 0, 0, "named quantities"},
    {"a word with a hyphen states a value", u"Phase-angle = 30°", 0, 0},
    {"a quantity per unit states a setting", u"VOLTS/DIV = 10mV", 0, 0},
    {"a speed with its unit in a quotient", u"Speed of light in B = ((300000000m/s)/(1.50)) = 200000000m/s", 1, 0},
    {"a speed with its unit worked wrong", u"Speed of light in B = ((300000000m/s)/(1.50)) = 199000000m/s", 0, 1},
    {"a stroke before a number divides", u"Rate = 6m/2 = 3m", 1, 0},
    {"words and a quantity per unit", u"Design parameters.  rev/sec = 25", 0, 0},
    // Each value printed after the words that name it.
    {"values after their names", u"Total = Value end of year  1.  £115.12 - Initial cost of £100.10 = £15.02", 1, 0},
    {"values after their names worked wrong", u"Total = Initial cost of £100.10 - Value end of year  1.  £85.09 = £15.02", 0, 1},
};

} // namespace

// A root sign or a fraction bar is drawn as strokes; the lines read the
// figure whole, on the line of its label, followed by what is printed after it.
class FormulaLines : public PictureFixture {};

// Three figures are printed down one picture, at 40, 120 and 250, and each must come back as one
// line with one step that holds: √143 is 11.96, 12 / 14700 is 816.33µA, and the reciprocals 0.1 +
// 0.05 + 0.05 make 0.2, so RT is 5.
TEST_F(FormulaLines, RootsAndFractionsReadWholeOnTheirLabelsLine)
{
    ASSERT_TRUE(PrintSquareRoot(10, 40, 8, QStringLiteral("V"), 0, 1, QStringLiteral("220 × 0.65"), 0));
    int16_t flag = 0;
    // The result goes 5 to the right of where the root left the current point, at the label's own
    // height of 40, so that both belong to one line.
    ASSERT_TRUE(PrintText(picture->currentX() + 5, 40, QStringLiteral("= 11.96V"), 0, 8, flag, 0));
    int16_t end = 0;
    ASSERT_TRUE(PrintFraction(10, 120, 8, QStringLiteral("I"), 0, 1, QStringLiteral("12"),
                              QStringLiteral("10000 + 4700"), end));
    // Set back to 0 before the next print, so that nothing the print before may have left in it
    // carries over.
    flag = 0;
    ASSERT_TRUE(PrintText(end + 5, 120, QStringLiteral("= 816.33µA"), 0, 8, flag, 0));
    int16_t sumEnd = 0;
    ASSERT_TRUE(PrintReciprocalSum(10, 250, 8, QStringLiteral("RT"), 0, QStringLiteral("10"), QStringLiteral("20"),
                                   QStringLiteral("20"), sumEnd));
    // The reciprocal sum hands back where it ends across the picture but not how high its label
    // stands. The label's y is therefore taken from the text log, and the result is printed at
    // that height instead of at an assumed 250.
    const auto label = std::find_if(picture->textLog().begin(), picture->textLog().end(),
                                    [](const TextLogEntry& entry) { return entry.text.startsWith(u"RT"); });
    ASSERT_NE(label, picture->textLog().end());
    flag = 0;
    ASSERT_TRUE(PrintText(sumEnd + 5, static_cast<int>(label->y), QStringLiteral("= 5R"), 0, 8, flag, 0));

    const QStringList lines = workedcheck::pictureLines(*picture);
    // A bar or a denominator read as a line of its own would raise the count. Stopping here also
    // keeps the indexing below within the list.
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    for (const QString& line : lines) {
        const workedcheck::LineSteps read = workedcheck::readLine(line);
        ASSERT_EQ(read.steps.size(), 1) << line.toStdString();
        EXPECT_TRUE(read.steps.front().holds) << line.toStdString();
    }
    // The root's contents were passed in without brackets; the reader adds them so that the root
    // covers the whole product. A fraction gets them round its top, its bottom and itself, or 12
    // over 10000 + 4700 could be worked as 12 / 10000 + 4700.
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("√(220 × 0.65)"))) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("((12)/(10000 + 4700))"))) << lines.at(1).toStdString();

    picture->cls();
    // Clearing the picture has to empty the formula log too, or figures of an earlier page would
    // be read into the lines of the next.
    EXPECT_TRUE(picture->formulaLog().isEmpty());
}

// A subscript printed a point smaller and lower ends the name it follows:
// "VTH = ..." reads as one name on its line, not "V = ..." over a line "TH".
TEST_F(FormulaLines, ASubscriptEndsTheNameItFollows)
{
    int16_t flag = 0;
    ASSERT_TRUE(PrintMarkup(10, 40, QStringLiteral("Vsub(TH) = 24.98V"), 0, 9, flag));
    flag = 0;
    // The lowered 10 is the logarithm's base and the bracketed 10000 its operand. Read as Log10
    // (10000) the line has one step, 4 = 4; with the base on a line of its own that step would be
    // lost.
    ASSERT_TRUE(PrintMarkup(10, 80, QStringLiteral("Power Gain = Logsub(10) (10000) = 4"), 0, 9, flag));
    const QStringList lines = workedcheck::pictureLines(*picture);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    // The whole text is compared, so a gap between "V" and "TH" fails as surely as a lost
    // subscript.
    EXPECT_EQ(lines.at(0), QStringLiteral("VTH = 24.98V"));
    const workedcheck::LineSteps read = workedcheck::readLine(lines.at(1));
    ASSERT_EQ(read.steps.size(), 1) << lines.at(1).toStdString();
    EXPECT_TRUE(read.steps.front().holds) << lines.at(1).toStdString();
}

namespace {

// The steps of a reading that hold, and those that do not.
std::pair<int, int> stepCounts(const workedcheck::LineSteps& read)
{
    // A step either holds or is false, so the second number is simply the remainder: three steps
    // with two holding give {2, 1}. A line with no steps gives {0, 0}, whatever the reason it has
    // none.
    const auto holding = std::count_if(read.steps.begin(), read.steps.end(),
                                       [](const workedcheck::Step& step) { return step.holds; });
    return {static_cast<int>(holding), static_cast<int>(read.steps.size() - holding)};
}

} // namespace

// The reading of printed lines: each step is worked from its printed
// operands and held to its printed result.
TEST(WorkedLineReading, EachStepIsWorkedFromItsPrintedOperands)
{
    // No symbols are passed in, so a name in these lines has no value and a step that needs one
    // cannot be worked. Expectations rather than assertions let the remaining cases run after one
    // fails.
    for (const LineCase& c : lineCases) {
        const workedcheck::LineSteps read = workedcheck::readLine(QString::fromUtf16(c.line));
        int holding = 0;
        int falseSteps = 0;
        QStringList worked;
        for (const workedcheck::Step& step : read.steps) {
            (step.holds ? holding : falseSteps) += 1;
            worked << QStringLiteral("%1 -> %2").arg(step.expression).arg(step.worked, 0, 'g', 12);
        }
        EXPECT_EQ(holding, c.holding) << c.name << ": " << worked.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(falseSteps, c.falseSteps) << c.name << ": " << worked.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(read.unreadable, c.unreadable) << c.name;
        // A line passed over for the wrong reason would still show the right count of no steps;
        // comparing the kinds catches it.
        EXPECT_EQ(read.kinds.join(u',').toStdString(), c.kind ? c.kind : "") << c.name;
    }
}

// A step written with the names of quantities the page prints a value for
// is worked with those values, as a student reads them off the page.
TEST(WorkedLineReading, NamedQuantitiesAreWorkedWithTheirPrintedValues)
{
    const QStringList page = {QStringLiteral("Supply V = 75V"), QStringLiteral("Phase Angle = -53.13°"),
                              QStringLiteral("VC = 8.40V\tVE = 1.80V"), QStringLiteral("Vs = 25V\tVload = 24.79V"),
                              QStringLiteral("Driver speed = 300 r.p.m."), QStringLiteral("Relative pulley speed = 0.63"),
                              QStringLiteral("Iphase = 3.69A"), QStringLiteral("Rload phase = 65R"),
                              QStringLiteral("I1 = ((75)/(300)) = 250mA\tRin = 4.70k"),
                              QStringLiteral("Voltage gain T2 = Av2 = 0.99")};
    // The whole page is gathered before a line is read, since a step may use a name printed on
    // another line. Names may be several words long, as in "Relative pulley speed", and a tab
    // separates two statements on one line.
    const workedcheck::Symbols symbols = workedcheck::pageSymbols(page);
    // A name the page never gives and a name held without a value look the same through value():
    // both yield an empty optional. Checking first matters because the lines below dereference
    // what they get.
    ASSERT_TRUE(symbols.value(QStringLiteral("V")).has_value());
    // Values are kept in the base unit, so 250mA is 0.25 and 4.70k is 4700 and they can be
    // multiplied as they are. I1 takes the value at the end of its line, after the fraction 75 /
    // 300.
    EXPECT_DOUBLE_EQ(*symbols.value(QStringLiteral("I1")), 0.25);
    EXPECT_DOUBLE_EQ(*symbols.value(QStringLiteral("Rin")), 4700);
    EXPECT_DOUBLE_EQ(*symbols.value(QStringLiteral("Av2")), 0.99);
    const struct {
        const char16_t* line;
        int holding;
        int falseSteps;
    } cases[] = {
        {u"VC = V × Sin (53.13) = 60 = 60V", 2, 0},
        {u"VC = V × Sin (-53.13) = 60 = 60V", 1, 1},      // the sign lost
        {u"Input power = I1² × Rin = 293.75W", 1, 0},
        {u"V3 = Av2 × 50 = 49.35", 0, 1},                  // a gain printed short
        {u"Output = Vx × 2 = 4", 0, 0},                    // no value printed for Vx
        // Steps written in names alone are worked with the printed values.
        {u"VCE = VC - VE = 6.59V", 0, 1},                 // 8.40 - 1.80 is 6.60
        {u"VCE = VC - VE = 6.60V", 1, 0},
        {u"Vs - Vload = 208.25mV", 0, 1},                  // 25 - 24.79 is 0.21V
        {u"Driven speed = Driver speed × Relative pulley speed = 187.50 r.p.m.", 0, 1}, // 300 × 0.63 is 189
        {u"Driven speed = Driver speed × Relative pulley speed = 189 r.p.m.", 1, 0},
        {u"P = Iphase² × Rload phase = 885.05W", 1, 0},
        {u"P = Iphase² × Rload phase = 883.21W", 0, 1},
    };
    // With V at 75, the sine of 53.13° gives 60 and both steps hold; with -53.13° the product is
    // -60, so the first step is false while the restatement 60 = 60V still holds. I1² × Rin is
    // 0.0625 × 4700 = 293.75. Av2 × 50 is 0.99 × 50 = 49.50, not 49.35. Iphase² × Rload phase is
    // 13.6161 × 65 = 885.05, so 883.21 fails. Vx has no printed value, and its line gives no step
    // at all.
    for (const auto& c : cases) {
        const workedcheck::LineSteps read = workedcheck::readLine(QString::fromUtf16(c.line), symbols);
        const auto [holding, falseSteps] = stepCounts(read);
        EXPECT_EQ(holding, c.holding) << QString::fromUtf16(c.line).toStdString();
        EXPECT_EQ(falseSteps, c.falseSteps) << QString::fromUtf16(c.line).toStdString();
    }
    // A share of another quantity and a mass in grams give a name no value.
    const workedcheck::Symbols parts = workedcheck::pageSymbols(
        {QStringLiteral("Monitor = 0.80\tPrinter = 0.75"), QStringLiteral("Typically IB = 2% of IE"),
         QStringLiteral("IB = 0.00204 - 0.002 = 40µA"), QStringLiteral("Mass = 250g")});
    // The "2% of IE" must not become the value of IB; the later line gives it, 0.00204 - 0.002 =
    // 40µA, or 4e-5. With value_or(0) a missing name fails the comparison instead of dereferencing
    // an empty optional.
    EXPECT_DOUBLE_EQ(parts.value(QStringLiteral("IB")).value_or(0), 4e-5);
    EXPECT_FALSE(parts.contains(QStringLiteral("Mass")));
    // Both factors come from one printed line, split at its tab: 0.80 × 0.75 = 0.60.
    const auto [holding, falseSteps] = stepCounts(
        workedcheck::readLine(QStringLiteral("Reliability factor f =  Monitor × Printer = 0.60"), parts));
    EXPECT_EQ(holding, 1);
    EXPECT_EQ(falseSteps, 0);
    // A length in m names its value, unless the page prints another length
    // in cm, mm or km that a formula would mix it with.
    EXPECT_DOUBLE_EQ(workedcheck::pageSymbols({QStringLiteral("Length L = 3.50m")}).value(QStringLiteral("L")).value_or(0),
                     3.5);
    EXPECT_FALSE(workedcheck::pageSymbols({QStringLiteral("Actual distance = 1m"),
                                           QStringLiteral("Apparent distance = ((Actual distance)/(n)) = 76.92cm")})
                     .contains(QStringLiteral("Actual distance")));
    // A name given two values on one page stands for neither.
    const workedcheck::Symbols twice = workedcheck::pageSymbols({QStringLiteral("R = 10"), QStringLiteral("R = 20")});
    EXPECT_FALSE(twice.value(QStringLiteral("R")).has_value());
}

// A formula in names whose values the window does not print is worked in
// numbers under the same name on the calculations page, or on a line
// beside it: its result is checked there, and it is neither set apart nor
// unread.  A formula whose result no step works stays set apart.
TEST(WorkedLineReading, FormulasInNamesAreCheckedWhereTheyAreWorkedInNumbers)
{
    const QStringList picture = {QStringLiteral("Vload = Rload × Iload = 24.79V"),
                                 QStringLiteral("Velocity m/s = ((Distance covered)/(Time taken)) = 40m/s\t"
                                                "Distance covered = velocity × time = 200m"),
                                 QStringLiteral("Momentum = Mass × Velocity = 10kg m/s"),
                                 QStringLiteral("Line Voltage = √3 × Phase Voltage = 415.69V"),
                                 // The same value printed shorter, and a moment named shorter.
                                 QStringLiteral("Speed ratio = ((speed A)/(speed B)) = 1.50 for the pulleys"),
                                 QStringLiteral("VL @ 1 × time const = 36.79V")};
    const QStringList page = {QStringLiteral("Vload = 500 × 0.04958 = 24.79V"),
                              QStringLiteral("Velocity m/s = ((200)/(5)) = 40m/s"),
                              QStringLiteral("Distance covered = 40 × 5 = 200m"),
                              // The same result under another name is no working of it.
                              QStringLiteral("Impulse = 2.5 × 4 = 10kg m/s"),
                              QStringLiteral("Line Voltage = 1.732 × 240 = 415.68V"),
                              QStringLiteral("Speed ratio = ((300)/(200)) = 1.5"),
                              QStringLiteral("VL @ 1 × time constant = 100 × 0.3679 = 36.79 = 36.79V")};
    // The names and the lists of lines run in parallel: the picture's lines belong to Picture1 and
    // the page's to Calcbox. Both must go into one call, because a formula on the one is looked up
    // in the working on the other.
    const workedcheck::Report report
        = workedcheck::checkPictures(QStringLiteral("test"), {QStringLiteral("Picture1"), QStringLiteral("Calcbox")},
                                     {picture, page});
    // The picture states seven formulas, two of them on one line. Five find their working under
    // the same name with the same result: Vload at 24.79, the velocity 200 / 5 = 40, the distance
    // 40 × 5 = 200, the speed ratio, where 1.50 and 1.5 are one value, and the moment, where "time
    // const" meets "time constant".
    EXPECT_EQ(report.workedBeside, 5) << report.setApartLines.join(u'\n').toStdString();
    // Momentum's 10kg m/s is worked only as an impulse, and the line
    // voltage's working gives another result: both stay set apart.
    EXPECT_EQ(report.kinds.value(QStringLiteral("named quantities")), 2) << report.setApartLines.join(u'\n').toStdString();
    // The page's 1.732 × 240 = 415.68 is true in itself. Its difference from the picture's 415.69
    // only leaves the formula set apart; it makes no false step.
    EXPECT_TRUE(report.falseSteps.isEmpty());
}

// A small letter stands for the value printed for it where it is the
// symbol of a quantity named in words; given a value alone in an example
// ("a = 55 : b = 63"), it stays an unknown of the algebra.
TEST(WorkedLineReading, ALetterNamedInWordsIsAQuantity)
{
    const QStringList page = {QStringLiteral("Refractive index n = ((3E+08)/(2E+08)) = 1.50"),
                              QStringLiteral("a = 55 : b = 63 : c = 25")};
    // The two lines differ in what stands before the letter: "Refractive index n" names a quantity
    // in words, so n becomes 1.5 (3E+08 / 2E+08), while the bare "a = 55" is an example and gives
    // a no value.
    const workedcheck::Symbols symbols = workedcheck::pageSymbols(page);
    EXPECT_DOUBLE_EQ(symbols.value(QStringLiteral("n")).value_or(0), 1.5);
    EXPECT_FALSE(symbols.contains(QStringLiteral("a")));
    const auto stepsOf = [&](const char16_t* line) { return workedcheck::readLine(QString::fromUtf16(line), symbols); };
    // The count is asserted first because front() on an empty list is undefined. With n at 1.5 the
    // quotient 3.00E+08 / n is 2.00E+08, so the first result holds and 3.00E+08, which would need
    // n to be 1, does not.
    ASSERT_EQ(stepsOf(u"Speed B = ((3.00E+08)/(n)) = 2.00E+08").steps.size(), 1);
    EXPECT_TRUE(stepsOf(u"Speed B = ((3.00E+08)/(n)) = 2.00E+08").steps.front().holds);
    EXPECT_FALSE(stepsOf(u"Speed B = ((3.00E+08)/(n)) = 3.00E+08").steps.front().holds);
    const workedcheck::LineSteps algebra = stepsOf(u"a + b + c = 42 parts");
    EXPECT_TRUE(algebra.steps.isEmpty());
    EXPECT_EQ(algebra.kinds, QStringList{QStringLiteral("algebra")});
    // A letter written twice is a rule about any value, true where the named
    // value is 0 too.
    const workedcheck::LineSteps rule = stepsOf(u"n × ((1)/(n)) = 1");
    EXPECT_TRUE(rule.steps.isEmpty());
    EXPECT_EQ(rule.kinds, QStringList{QStringLiteral("algebra")});
}

// Words around the numbers of a step say what they count or note, and the
// step is read without them: a count after a number ("8 sides"), a note
// ended by dots ("or...") and a distance "from to".
TEST(WorkedLineReading, WordsAroundNumbersAreReadAsCountsAndNotes)
{
    const struct {
        const char16_t* line;
        int holding;
        int falseSteps;
    } cases[] = {
        {u"Octagon interior angles = 135°  *  8 sides = 1080°", 1, 0},
        {u"Octagon interior angles = 135°  *  8 sides = 1088°", 0, 1},
        {u"Speed = ((38 miles)/(2 hours)) = 19 m.p.h.", 1, 0},
        {u"Speed = ((38 miles)/(2 hours)) = 38 m.p.h.", 0, 1},
        {u"2 × pi radians = 6.28 radians = 360°", 1, 0},
        {u"Check ..Total I = 0.076 + 0.012 or...0.0856 + 0.0024 = 88mA", 1, 0},
        {u"Check ..Total I = 0.076 + 0.012 or...0.0856 + 0.0034 = 88mA", 0, 1},
        {u"Vertical distance = 6 to (-6) = 12", 1, 0},
        {u"Horizontal distance = (-3) to 5 = 2", 0, 1},
        // A function after a number is no count.
        {u"Gain = 20 log 10 = 20dB", 1, 0},
    };
    // 135 × 8 is 1080 once "sides" is passed over, and 38 / 2 is 19. The line with "or..." counts
    // as one step, not two: 0.0856 + 0.0024 is 88mA, and changing only that second sum to 0.0856 +
    // 0.0034, 89mA, makes the step false. A distance is the span between its ends: 6 to -6 is 12,
    // and -3 to 5 is 8, so 2 is false. "20 log 10" must stay a function worked to 20 and not turn
    // into twenty of something.
    for (const auto& c : cases) {
        const workedcheck::LineSteps read = workedcheck::readLine(QString::fromUtf16(c.line));
        const auto [holding, falseSteps] = stepCounts(read);
        EXPECT_EQ(holding, c.holding) << QString::fromUtf16(c.line).toStdString();
        EXPECT_EQ(falseSteps, c.falseSteps) << QString::fromUtf16(c.line).toStdString();
    }
}

// A statement about unknowns is checked as a student checks it: a rule
// ("a = 1 × a = 1a") at any value of its letters, an equation at the
// answer its page gives ("3x - x/5 = 22.40" beside "x = 8").  An equation
// the page's answer does not meet stays set apart, as one with no answer.
TEST(WorkedLineReading, StatementsAboutUnknownsHoldAsRulesOrAtThePageAnswer)
{
    const struct {
        const char* name;
        QStringList page;
        // Counts statements, of which a line may hold several: "15x - x = 14x = 112" is two, 15x -
        // x = 14x and 14x = 112. That is how four lines of equations on one page come to five.
        int algebra;    // statements checked
        // Counts lines, so a line whose statement fails adds one here and nothing to the field
        // above.
        int setApart;   // lines left about unknowns
    } cases[] = {
        {"rules at any value",
         {QStringLiteral("1.) a = 1 × a = 1a\tVariable a = 1.30"), QStringLiteral("x + (-x) = 0"),
          QStringLiteral("Note a = 1 × a. : 0a = 0 : negative values are enclosed in brackets.")},
         6, 0},
        {"a false rule", {QStringLiteral("2.) -a = -1 × a = 1a")}, 0, 1},
        {"equations at the page's answer",
         {QStringLiteral("3x  - ((x)/(5)) = 22.40"), QStringLiteral("15x - ((5x)/(5)) = 112\tCancel above and below the line."),
          QStringLiteral("15x - x = 14x = 112"), QStringLiteral("x = ((112)/(14)) = 8"),
          QStringLiteral("x + 5  = 2 subtract 5 from each side of equals sign."), QStringLiteral("x = (-3)")},
         5, 0},
        {"an answer that meets no equation",
         {QStringLiteral("3x  - ((x)/(5)) = 22.40"), QStringLiteral("x = 7")}, 0, 1},
        {"an equation with no answer", {QStringLiteral("a + b + c = 42 parts")}, 0, 1},
        {"answers named in words, one example among others",
         {QStringLiteral("a + b + c = 42 parts"), QStringLiteral("Part a. = 25"), QStringLiteral("Part b. = 12"),
          QStringLiteral("Part c. = 5"), QStringLiteral("a = 55 : b = 63 : c = 25")},
         1, 0},
        {"a quantity the page names beside the unknown",
         {QStringLiteral("Start position x = (-9)"), QStringLiteral("Translated amount x1 = (-3)"),
          QStringLiteral("(-12),(-1)\tTranslated Position  x + x1 = (-12)")},
         1, 0},
        {"a quantity the page names, false",
         {QStringLiteral("Start position x = (-9)"), QStringLiteral("Translated amount x1 = (-3)"),
          QStringLiteral("Translated Position  x + x1 = (-6)")},
         0, 1},
    };
    // At x = 8, 3x - x/5 is 24 - 1.6 = 22.40 and 14x is 112. The same page also answers x = -3,
    // which meets x + 5 = 2, so a letter may have more than one answer on a page. With x = 7 the
    // first equation gives 21 - 1.4 = 19.60 and stays set apart. The parts 25 + 12 + 5 make 42,
    // and that is enough, although the example beside them adds up to 143. Where x is -9 and x1 is
    // -3, x + x1 is -12, so -6 is not accepted.
    for (const auto& c : cases) {
        const workedcheck::Report report
            = workedcheck::checkPictures(QStringLiteral("test"), {QStringLiteral("Picture1")}, {c.page});
        EXPECT_EQ(report.algebra, c.algebra) << c.name << "\n" << report.setApartLines.join(u'\n').toStdString();
        EXPECT_EQ(report.kinds.value(QStringLiteral("algebra")), c.setApart) << c.name;
        // A statement no answer meets is set apart, not reported as false, since the page may
        // simply not give the answer that belongs to it.
        EXPECT_TRUE(report.falseSteps.isEmpty()) << c.name;
    }
}

// A printed number that is noise fails wherever it stands: a sum that
// cancels printed as its binary remainder, a decimal a unit off its
// shorter form.  A value with seven figures or more of its own passes.
TEST(WorkedLineReading, NoisePrintedAsANumberFails)
{
    const struct {
        const char* name;
        const char16_t* line;
        int noisy;
        // Raises how fine a printed decimal may be before it counts as noise. 171.9999 passes with
        // 4 and is noise with 3. The decimals are counted in the prefix's base unit for k:
        // 1.000001k is 1000.001, which passes with 3 and fails with 2. A prefix below one gets no
        // such help: 1.000001mA is noise with 3.
        int typedDecimals = 0; // the most decimals of a value typed into the window
    } cases[] = {
        {"a sum of forces cancelling to its remainder", u"SUM vc = 70 + 0 + (-45) + 0 + (-25) = (-2.842171E-14)N", 1},
        {"the sum cancelling to 0", u"SUM vc = 70 + 0 + (-45) + 0 + (-25) = 0N", 0},
        {"a small true difference", u"d = 1.0001 - 1 = 1E-04", 0},
        {"a decimal a unit under its shorter form", u"t1/T = 0.07754999 / 0.01551 = 5", 1},
        {"a decimal a unit over its shorter form", u"R = 1.230001 = 1.23k", 1},
        {"an exponent form a unit under", u"I = 9.999999E-05A", 1},
        {"a value of seven figures", u"S = 1200 × 3600 / 0.015 = 288000000mph \t 1234.567 / 2 = 617.2835", 0},
        {"eight figures typed", u"I = 99999900 / 27 = 3703700A \t V = 12.345678V", 0},
        {"a value with trailing noughts of its own", u"f = 1.5000000Hz", 0},
        {"a whole number one over a round one", u"n = 1000001 + 0 = 1000001", 0},
        {"a long value a unit off another long one", u"Xc = 3.2480600630999E-20R", 0},
        {"eight figures of a true value", u"Vs - Vload = 1 - 0.99988001 = 119.99µV \t VTH = 4.9999999E-07 = 0.50µV", 0},
        {"a true difference of large operands", u"F1 = 1000000000000 - 999999999932 = 68 = 68N", 0},
        {"a tenth left of large operands", u"F2 = 1000000000000 + (-999999999999.90) = 0.10 = 0.10N", 0},
        {"a long quotient its operands give", u"100 ÷ 0.1000003 = 999.99700001 \t Answer c = 999.99700001", 0},
        {"a long difference its operands give", u"Gate to Source voltage = 1115 - 0.0001 = 1114.9999 = 1.11kV", 0},
        {"a decimal as fine as a typed value", u"Distance B to C = Sin( ((171.9999)/(2)) ) × 100 × 2 = 199.51cm", 0, 4},
        {"a decimal finer than any typed value", u"Distance B to C = Sin( ((171.9999)/(2)) ) × 100 × 2 = 199.51cm", 1, 3},
        {"a typed value read in its prefix's base unit", u"R1 = 1.000001k \t V = 1.000001MV", 0, 3},
        {"a prefixed decimal finer than any typed value", u"R1 = 1.000001k", 1, 2},
        {"a prefix below one read as printed", u"I = 1.000001mA", 1, 3},
        {"a decimal a step pins, printed again in another unit",
         u"t1/T = 9.878001E-08 / 1.9756002E-08 = 5 \t t1 = 0.09878001µs", 0},
        {"a decimal a quotient leaves near its result, printed again", u"t1/T = 0.07754999 / 0.01551 = 5 \t t1 = 77.54999ms", 2},
        {"a decimal a difference needs for its printed last figure",
         u"Percentage error = ((951.36 - 951.0001)/(951.36)) × 100 = 0.03783", 0},
        {"a decimal whose shorter form gives the same last figure",
         u"Percentage error = ((951.36 - 951.0001)/(951.36)) × 100 = 0.0378", 1},
        {"a long result worked in full, printed again in a prefixed unit",
         u"V2 = 1E-25 / 999999 = 1.000001E-31V \t V2 = 1.000001E-25µV", 0},
        {"a result a unit off what its operands give, printed again",
         u"V2 = 1E-25 / 1000000 = 1.000001E-31V \t V2 = 1.000001E-25µV", 2},
        {"a range end's long product worked in full", u"V = 1E+25 × 1.592001 = 1.592001E+25 = 1.592001E+22kV", 0},
        // A number whose last figure stands at the tens or above in its base
        // unit has no decimals a typed value could give it.
        {"a large exponent form a unit over, decimals typed", u"I = 1.000001E+25A", 1, 6},
        {"a large exponent form a unit under in a prefixed unit, decimals typed", u"V = 2.192999E+25kV", 1, 6},
        {"a large value worked in full, decimals typed", u"V = 1E+30 × 0.01592001 = 1.592001E+28 = 1.592001E+25kV", 0, 6},
        {"a large negative value worked in full, decimals typed",
         u"x = (-1E+30) × 0.02192999 = (-2.192999E+28)", 0, 6},
        {"a prefixed whole number, decimals typed", u"R = 1.000001E+03k", 0, 1},
        // Money is shown to the penny: a sum a penny under whole pounds is
        // an amount of its own; the same figures with no pound sign, or a
        // pound sum printed past its pennies, are still read.
        {"money a penny under whole pounds", u"Appreciation year. 5.  =  \u00A350969.99", 0},
        {"the same figures not as money", u"Appreciation year. 5.  =  50969.99", 1},
        {"a pound sum printed past its pennies", u"Total = \u00A31.000001", 1},
        {"a decimal carried exactly into a longer result", u"2 × 0.07754999 = 0.15509998", 1},
        {"a decimal whose figures the step does not need", u"0 × 0.07754999 = 0 \t 0.07754999 - 0.07754999 = 0", 3},
    };
    // 0.07754999 is one unit under 0.07755, and its quotient by 0.01551 is printed as 5, so the
    // long form says nothing the short one would not. It passes where a step needs it: (951.36 -
    // 951.0001) / 951.36 × 100 is 0.03783, whereas 951 would give 0.03784. Printed only as 0.0378,
    // both forms give the same figures and the long one is noise again. Noise is counted at each
    // place it stands, so one line can give two or three.
    for (const auto& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        const workedcheck::Report report
            = workedcheck::checkPictures(QStringLiteral("test"), {QStringLiteral("Picture1")}, {{line}}, {}, c.typedDecimals);
        // A step can be false for its arithmetic alone. Only faults that carry a text about noise
        // are counted, so the numbers in the table say nothing of other faults.
        const auto noisy = std::count_if(report.falseSteps.begin(), report.falseSteps.end(),
                                         [](const workedcheck::FalseStep& fault) { return !fault.step.noise.isEmpty(); });
        EXPECT_EQ(noisy, c.noisy) << c.name;
    }
}

// Texts on one window that name one quantity give it one value at their
// printed figures, picture and page together, in whatever units; a name the
// window states many times or twice on a line (a table, a value per
// component) is not held to one value.
TEST(WorkedLineReading, TextsNamingOneQuantityGiveItOneValue)
{
    const struct {
        const char* name;
        QStringList picture;
        QStringList page;
        // Counts quantities in conflict over both lists together, so a case may leave one list
        // empty and still test the lines of the other.
        int disagreements;
    } cases[] = {
        {"a picture's own copy a figure off", {QStringLiteral("I = 747943.10A")},
         {QStringLiteral("I = 900000000 / 1203.3 = 747943.16A")}, 1},
        {"the same value at fewer figures", {QStringLiteral("I = 747943.2A")},
         {QStringLiteral("I = 900000000 / 1203.3 = 747943.16A")}, 0},
        {"a prefixed unit", {QStringLiteral("Vout = 897531.75kV")}, {QStringLiteral("Vout = 897531792.2V")}, 1},
        {"a prefixed unit agreeing", {QStringLiteral("Vout = 897.53MV")}, {QStringLiteral("Vout = 897531792.2V")}, 0},
        {"grams and kilograms agreeing", {QStringLiteral("Mass M = 250g")}, {QStringLiteral("Mass M = 0.25kg")}, 0},
        {"grams and kilograms apart", {QStringLiteral("Mass M = 251g")}, {QStringLiteral("Mass M = 0.26kg")}, 1},
        {"a half rounded either way", {QStringLiteral("Power P = 2.35W")}, {QStringLiteral("Power P = 2.3W")}, 0},
        {"a whole number for its hundredths", {QStringLiteral("Effort F = 256N")}, {QStringLiteral("Effort F = 255.6N")}, 0},
        {"a word is no symbol", {QStringLiteral("Gain = 10000")}, {QStringLiteral("Gain = 4")}, 0},
        {"a bare number and a unit", {QStringLiteral("A = 2.0")}, {QStringLiteral("A = 45°")}, 0},
        {"a table's rows", {}, {QStringLiteral("V = 2V \t V = 3V"), QStringLiteral("V = 4V \t V = 5V")}, 0},
        {"a value per step of a sequence",
         {},
         {QStringLiteral("x = 1"), QStringLiteral("Term T = 2"), QStringLiteral("Term T = 4"), QStringLiteral("Term T = 8"),
          QStringLiteral("Term T = 16"), QStringLiteral("Term T = 32")},
         0},
        {"a value followed by a note", {QStringLiteral("Imax = ((Vs)/(Rs)) = 5.95A (when Rload = 0)")},
         {QStringLiteral("Imax = ((25)/(4.20)) = 5.95 = 5.95A")}, 0},
        {"different units measure different things", {QStringLiteral("Time T = 5mins")}, {QStringLiteral("Time T = 7V")}, 0},
        {"a condition in brackets after the value",
         {QStringLiteral("Imax = ((Vs)/(Rs)) = 5.95A (when Rload = 0)")},
         {QStringLiteral("Imax = ((25)/(4.20)) = 5.95 = 5.95A")}, 0},
        {"a value before a condition that disagrees",
         {QStringLiteral("Imax = ((Vs)/(Rs)) = 5.90A (when Rload = 0)")},
         {QStringLiteral("Imax = 25 / 4.20 = 5.95A")}, 1},
    };
    // Values are compared at the figures both texts print. 900000000 / 1203.3 is 747943.156, so
    // 747943.16 and 747943.2 agree but 747943.10 does not. Units are brought together first:
    // 897531792.2V is 897531.79kV at two decimals, which contradicts 897531.75kV, while 897.53MV
    // is only shorter. 250g equals 0.25kg, but 251g is not 0.26kg. 2.35W and 2.3W agree, because a
    // half may have been rounded either way.
    for (const auto& c : cases) {
        const QVector<workedcheck::Disagreement> found = workedcheck::disagreements(
            QStringLiteral("test"), {QStringLiteral("Picture1"), QStringLiteral("Calcbox")}, {c.picture, c.page});
        QStringList described;
        for (const workedcheck::Disagreement& d : found)
            described << workedcheck::describe(d);
        EXPECT_EQ(found.size(), c.disagreements) << c.name << "\n" << described.join(u'\n').toStdString();
    }
}

// A colon before a name and "=" separates two statements: a page's example
// "N1 = 100 : N2 = 56" gives N1 and N2 their values, not N1 the 56, and no
// step "N1 = 100 : N2"; each statement's steps are read and held on their own.
TEST(WorkedLineReading, AColonBeforeAnAssignmentSeparatesTwoStatements)
{
    const struct {
        const char* name;
        QStringList page;
        const char16_t* line;
        int holding;
        int falseSteps;
    } cases[] = {
        {"an example beside other values", {QStringLiteral("N1 = 56\tN2 = 24")}, u"N1 = 100 : N2 = 56", 0, 0},
        {"an example of the values shown", {QStringLiteral("N1 = 100\tN2 = 56")}, u"N1 = 100 : N2 = 56", 2, 0},
        {"two steps, the first false", {QStringLiteral("N1 = 100\tN2 = 56")},
         u"Sum = N1 + N2 = 150 : Difference = N1 - N2 = 44", 1, 1},
        {"two steps, the second false", {}, u"P1 = 2 × 3 = 6 : P2 = 4 × 5 = 23", 1, 1},
        {"a ratio's colon is no separator", {}, u"Ratio = 3 : 4 = 0.75", 0, 0},
    };
    // With N1 at 100 and N2 at 56 the sum is 156, so the printed 150 is false, while the
    // difference 44 holds; one bad statement does not spoil its neighbour. In the same way 2 × 3 =
    // 6 holds beside 4 × 5 = 23. The colon of "3 : 4" has no name and "=" after it, so it must not
    // split the line, and the ratio gives no step.
    for (const auto& c : cases) {
        QStringList page = c.page;
        // The line under test is itself part of its page. In the first case N1 is therefore given
        // both 56 and 100, stands for neither, and leaves nothing to hold; in the second both
        // places say 100 and the statements hold.
        page << QString::fromUtf16(c.line);
        const workedcheck::LineSteps read = workedcheck::readLine(QString::fromUtf16(c.line), workedcheck::pageSymbols(page));
        const auto [holding, falseSteps] = stepCounts(read);
        EXPECT_EQ(holding, c.holding) << c.name;
        EXPECT_EQ(falseSteps, c.falseSteps) << c.name;
    }
}

// A derivation written down a column, each line opening with "=", is read
// link by link: the last expression of a line and the first value of the
// line below it are a step, as a student reads them.
TEST(WorkedLineReading, ADerivationDownAColumnIsReadLinkByLink)
{
    const struct {
        const char* name;
        QStringList lines;
        // Includes the steps that turn out false: "= -2 × 2.66" over "= (-5.31)" is one step
        // checked and one false, as the product is -5.32.
        int checked;
        int falseSteps;
    } cases[] = {
        {"a product rounded before the next line", {QStringLiteral("= -2 × 2.66"), QStringLiteral("= (-5.31)")}, 1, 1},
        {"a product and its restatement", {QStringLiteral("Force = 2.5 × 4.2"), QStringLiteral("= 10.5"),
                                            QStringLiteral("= 10.50N")}, 1, 0},
        {"a product printed short before the next line", {QStringLiteral("= Sin(45) × 75"),
                                                          QStringLiteral("= 0.71 × 75"), QStringLiteral("= 53.03cm")}, 1, 1},
        {"a root's order printed over its sign", {QStringLiteral("4"), QStringLiteral("=√(7)"),
                                                  QStringLiteral("= 1.626577")}, 1, 0},
        {"a fraction's denominator above the next result", {QStringLiteral("12 × 3"), QStringLiteral("√(4² + 3²)"),
                                                            QStringLiteral("= 7.20")}, 0, 0},
        {"a signed number above a value", {QStringLiteral("(-3)"), QStringLiteral("= 7")}, 0, 0},
        {"a table's row above a total", {QStringLiteral("11\t6.74\t87.8\t12.64"), QStringLiteral("= 68.37")}, 0, 0},
        {"two derivations side by side",
         {QStringLiteral("P = I² × RL\tPmax = Imax² × Rs / 4"), QStringLiteral("= 1.43641E-23µW\t= 0.0758² × 50 / 4 = 71.82mW")},
         1, 0},
        {"a mixed number below a fraction", {QStringLiteral("= ((16)/(5))"), QStringLiteral("= 3 ((1)/(5))")}, 0, 0},
        {"the second link false", {QStringLiteral("= 3 + 2.655"), QStringLiteral("= 5.66 × 2"),
                                   QStringLiteral("= 11.31")}, 1, 1},
        {"a step in the line and its link below", {QStringLiteral("x = 1 + 2"), QStringLiteral("= 3 = 3.00")}, 2, 0},
        {"a sum one off below", {QStringLiteral("b = 2 × 15.125 + 100"), QStringLiteral("= 130.26 = 130.26")}, 2, 1},
        {"a line under a heading", {QStringLiteral("Working"), QStringLiteral("= 7")}, 0, 0},
        {"a line that goes on within itself", {QStringLiteral("Total = 2 + 3"), QStringLiteral("Next = 5")}, 0, 0},
    };
    // A link runs from an expression to a plain value on the next line; an expression above
    // another expression is not checked. So of "3 + 2.655", "5.66 × 2" and "11.31" only the last
    // link counts, and it fails at 11.32. Sin(45) × 75 over 0.71 × 75 over 53.03 fails likewise,
    // because 0.71 × 75 is 53.25. A lone 4 above a root sign is the root's order: 1.626577 is the
    // fourth root of 7. Rows of a table, headings and a fraction's denominator above a result must
    // make no link: √(4² + 3²) is 5 and has no claim to 7.20.
    for (const auto& c : cases) {
        const workedcheck::Report report
            = workedcheck::checkPictures(QStringLiteral("test"), {QStringLiteral("Calcbox")}, {c.lines});
        EXPECT_EQ(report.checked, c.checked) << c.name;
        EXPECT_EQ(report.falseSteps.size(), c.falseSteps) << c.name;
    }
}

// A typed value of more decimals than two is printed with every figure
// typed: a text giving it at two decimals under its button's name, or in
// its unit where the window prints the figures typed nowhere, is found.  A
// value of that size in the same unit beside the figures typed may be
// another quantity, and passes.
TEST(WorkedLineReading, ATypedValuePrintedRoundedIsFound)
{
    const struct {
        const char* name;
        // Holds, in this order, the figures as typed, the unit and the button's name. The figures
        // are text, not a number, so that every digit typed can be looked for on the pictures.
        workedcheck::TypedFigures typed;
        QVector<QStringList> pictures;
        int found;
        // Runs in parallel with the pictures. A text equal to one of these results belongs to the
        // step that printed it and is not taken for the typed value cut short, unless it stands
        // under the button's own name. Left empty, no text is excused.
        QVector<QStringList> results = {}; // the texts each picture's steps printed as their results
    } cases[] = {
        {"its name's value rounded beside the figures typed",
         {QStringLiteral("2.655"), {}, QStringLiteral("Variable b")},
         {{QStringLiteral("Variable b = 2.66")}, {QStringLiteral("b = 2.655")}}, 1},
        {"an operand rounded, the figures typed printed nowhere",
         {QStringLiteral("2.655"), {}, QStringLiteral("Variable b")},
         {{QStringLiteral("= -2 × 2.66"), QStringLiteral("= (-5.32)")}}, 1},
        {"a rate rounded under its name and as an operand",
         {QStringLiteral("15.125"), QStringLiteral("%"), QStringLiteral("Interest %")},
         {{QStringLiteral("Interest. = 15.13%"), QStringLiteral("100.10 × ((100 - 15.13)/100)³ = £61.19")}}, 2},
        {"a rate rounded as an operand without its unit", {QStringLiteral("15.125"), QStringLiteral("%"), QStringLiteral("Rate")},
         {{QStringLiteral("100.10 × ((100 - 15.13)/100)³ = £61.19")}}, 1},
        {"a leading nought left out", {QStringLiteral("0.125"), {}, QStringLiteral("Real number n")},
         {{QStringLiteral("Real number n = .13")}}, 1},
        {"every figure typed", {QStringLiteral("2.655"), QStringLiteral("%"), QStringLiteral("Rate")},
         {{QStringLiteral("Rate = 2.655%"), QStringLiteral("Interest = £26.55")}}, 0},
        {"another quantity of that size beside the figures typed",
         {QStringLiteral("2.655"), QStringLiteral("V"), QStringLiteral("Vin")},
         {{QStringLiteral("Vin = 2.655V"), QStringLiteral("Vout = 2.66V")}}, 0},
        {"the rounded figures inside longer numbers", {QStringLiteral("0.125"), {}, QStringLiteral("n")},
         {{QStringLiteral("x = 10.13 + 0.1300 + 0.13E-03")}}, 0},
        {"another quantity of that size, the figures typed printed nowhere",
         {QStringLiteral("2.655"), QStringLiteral("V"), QStringLiteral("Supply")},
         {{QStringLiteral("VR = 2.66V\tVL = 8V")}}, 0},
        {"another quantity named with the button's word", {QStringLiteral("1.005"), {}, QStringLiteral("Number")},
         {{QStringLiteral("Number corrected to 3 significant figures = 1.01")}}, 0},
        {"the button's name after words", {QStringLiteral("0.125"), {}, QStringLiteral("n")},
         {{QStringLiteral("Real number n = 0.13"), QStringLiteral("n = 0.125")}}, 1},
        {"a quantity of the button's, beside the figures typed", {QStringLiteral("0.10001"), {}, QStringLiteral("F2")},
         {{QStringLiteral("hc of F2 = Cos(10) × 0.10001 = 0.10")}}, 0},
        {"the button's name holding its own of", {QStringLiteral("2.655"), QStringLiteral("°"), QStringLiteral("Angle of incline")},
         {{QStringLiteral("Angle of incline = 2.66°"), QStringLiteral("2.655°")}}, 1},
        {"a bare value on a drawing", {QStringLiteral("2.655"), QStringLiteral("cm"), QStringLiteral("Width")},
         {{QStringLiteral("2.66cm")}}, 1},
        {"another unit", {QStringLiteral("2.655"), QStringLiteral("cm"), QStringLiteral("Diameter")},
         {{QStringLiteral("Speed = 2.66m/s")}}, 0},
        {"a result named with the button's word, worked by a formula, at the typed size",
         {QStringLiteral("0.10001"), QStringLiteral("°"), QStringLiteral("Phase")},
         {{QStringLiteral("Phase diff. ø = 0.10001°"), QStringLiteral("Resultant Phase = 0.10°"),
           QStringLiteral("Resultant Phase = tan-1(Va/Vb)")}},
         0},
        {"the same name with no formula for it", {QStringLiteral("0.10001"), QStringLiteral("°"), QStringLiteral("Phase")},
         {{QStringLiteral("Phase diff. ø = 0.10001°"), QStringLiteral("Resultant Phase = 0.10°")}}, 1},
        {"the button's own name beside a formula", {QStringLiteral("0.10001"), QStringLiteral("°"), QStringLiteral("Phase")},
         {{QStringLiteral("Phase = 0.10°"), QStringLiteral("Phase = tan-1(Va/Vb)")}}, 1},
        {"a formula for another name", {QStringLiteral("2.655"), {}, QStringLiteral("b")},
         {{QStringLiteral("Real number b = 2.66"), QStringLiteral("Real number c = sqrt(b)")}}, 1},
        {"a value of two decimals", {QStringLiteral("2.65"), {}, QStringLiteral("Variable b")},
         {{QStringLiteral("Variable b = 2.65")}}, 0},
        {"a value below a tenth", {QStringLiteral("0.015"), QStringLiteral("%"), QStringLiteral("Rate")},
         {{QStringLiteral("Rate = 0.02%")}}, 0},
        {"a long value cut to nine figures", {QStringLiteral("1234.56789012"), QStringLiteral("cm"), QStringLiteral("Width")},
         {{QStringLiteral("Width = 1234.56789cm")}}, 1},
        {"a long value cut to a single's seven figures", {QStringLiteral("-2.123456789"), QStringLiteral("%"), QStringLiteral("Change %")},
         {{QStringLiteral("Change % = (-2.123457)%")}}, 1},
        {"a long value below a tenth cut to eight figures", {QStringLiteral("0.0123456789012"), {}, QStringLiteral("x")},
         {{QStringLiteral("x = 0.012345679")}}, 1},
        {"a long value whose shortenings read as a short number",
         {QStringLiteral("1.000000001"), QStringLiteral("R"), QStringLiteral("R")},
         {{QStringLiteral("R = 1.000000001R"), QStringLiteral("V = 1V\tI = 1A")}}, 0},
        {"a long value printed whole", {QStringLiteral("1234.56789012"), QStringLiteral("cm"), QStringLiteral("Width")},
         {{QStringLiteral("Width = 1234.56789012cm"), QStringLiteral("Area = 1234.5679cm²")}}, 0},
        // A value of a thousand or more in its unit prefix at two decimals.
        {"a resistor's label in k, its noughts dropped", {QStringLiteral("10000.005"), QStringLiteral("k"), QStringLiteral("Rc")},
         {{QStringLiteral("Rc"), QStringLiteral("10k")}}, 1},
        {"in k at two decimals under its name", {QStringLiteral("12345.678"), QStringLiteral("k"), QStringLiteral("R1")},
         {{QStringLiteral("R1 = 12.35k"), QStringLiteral("12.345678k")}}, 1},
        {"a whole number whose k form leaves figures out", {QStringLiteral("12345"), QStringLiteral("k"), QStringLiteral("R2")},
         {{QStringLiteral("12.35k")}}, 1},
        {"in M with its unit", {QStringLiteral("1234567.8"), QStringLiteral("MV"), QStringLiteral("Supply")},
         {{QStringLiteral("1.23MV")}}, 1},
        {"a half in k rounded up", {QStringLiteral("2345.005"), QStringLiteral("k"), QStringLiteral("R3")},
         {{QStringLiteral("2.35k")}}, 1},
        {"every figure typed in k", {QStringLiteral("10000.005"), QStringLiteral("k"), QStringLiteral("Rc")},
         {{QStringLiteral("Rc = 10.000005k")}}, 0},
        {"another quantity in k beside the figures typed",
         {QStringLiteral("10000.005"), QStringLiteral("k"), QStringLiteral("Rc")},
         {{QStringLiteral("10.000005k"), QStringLiteral("Rin = 10k")}}, 0},
        {"a value whose k form keeps every figure", {QStringLiteral("4700"), QStringLiteral("R"), QStringLiteral("R")},
         {{QStringLiteral("4.70k")}}, 0},
        {"the rounded figures in another unit", {QStringLiteral("12345.678"), QStringLiteral("k"), QStringLiteral("R1")},
         {{QStringLiteral("I = 12.35mA")}}, 0},
        {"another quantity in k beside the figures typed as typed", {QStringLiteral("1001"), {}, QStringLiteral("Current gain")},
         {{QStringLiteral("Current gain = 1001"), QStringLiteral("10k\t1k")}}, 0},
        {"its k form under its name beside the figures typed", {QStringLiteral("1001"), {}, QStringLiteral("Current gain")},
         {{QStringLiteral("Current gain = 1k"), QStringLiteral("Zin = (1001 + 1) × Re")}}, 1},
        // A whole number's rounding is no number of its own inside the
        // figures typed printed at two decimals.
        {"a long value printed at two decimals", {QStringLiteral("1000001.1"), QStringLiteral("£"), QStringLiteral("Annual Salary")},
         {{QStringLiteral("Annual Salary = £1000001.10")}}, 0},
        {"a long value cut to a whole number", {QStringLiteral("1000001.1"), QStringLiteral("£"), QStringLiteral("Annual Salary")},
         {{QStringLiteral("Annual Salary = £1000001")}}, 1},
        {"a long value cut to a whole number at two decimals",
         {QStringLiteral("1000001.1"), QStringLiteral("£"), QStringLiteral("Annual Salary")},
         {{QStringLiteral("Annual Salary = £1000001.00")}}, 1},
        // A step's result of the typed value's size is that step's quantity.
        {"a term worked from it, printed as a step's result", {QStringLiteral("0.10001"), {}, QStringLiteral("Value a")},
         {{QStringLiteral("x values"), QStringLiteral("1"), QStringLiteral("ax²"), QStringLiteral("0.10")}}, 0,
         {{QStringLiteral("0.10")}}},
        {"the value printed short where no step printed that text",
         {QStringLiteral("0.10001"), {}, QStringLiteral("Value a")},
         {{QStringLiteral("x values"), QStringLiteral("1"), QStringLiteral("ax²"), QStringLiteral("0.10")}}, 1,
         {{QStringLiteral("0.40")}}},
        {"a step's result text inside a longer text", {QStringLiteral("2.655"), {}, QStringLiteral("Width")},
         {{QStringLiteral("= -2 × 2.66")}}, 1, {{QStringLiteral("2.66")}}},
        {"a step's result under the button's name", {QStringLiteral("2.655"), {}, QStringLiteral("Variable b")},
         {{QStringLiteral("Variable b = 2.66")}}, 1, {{QStringLiteral("2.66")}}},
        {"the figures typed with a nought after them beside a rounding",
         {QStringLiteral("2.655"), QStringLiteral("cm"), QStringLiteral("Width")},
         {{QStringLiteral("2.6550cm"), QStringLiteral("2.66cm")}}, 0},
    };
    // 2.655 at two decimals is 2.66, so "Variable b = 2.66" is found even where 2.655 stands
    // elsewhere; an unnamed 2.66 is found only while the full figures are printed nowhere. The
    // prefixed form counts as well: 10000.005 becomes 10k with its noughts dropped, and 12345.678
    // becomes 12.35k. 4700 as 4.70k loses no figure and passes. Long values are also sought at
    // fewer figures, such as 1234.56789 for 1234.56789012. A value of two decimals, like 2.65, has
    // nothing to lose, and 0.015 shown as 0.02 is let through because it lies below a tenth.
    for (const auto& c : cases) {
        QStringList names;
        for (qsizetype p = 0; p < c.pictures.size(); ++p)
            names << QStringLiteral("Picture%1").arg(p + 1);
        const auto found = workedcheck::roundedTypedValues(QStringLiteral("test"), names, c.pictures, c.typed, c.results);
        QStringList lines;
        for (const auto& rounded : found)
            lines << workedcheck::describe(rounded);
        EXPECT_EQ(found.size(), c.found) << c.name << ": " << lines.join(u'\n').toStdString();
    }
}

// A step printed through the worked-step function is held to the true
// value it logged on its picture: a result worked from an operand rounded
// short fails although its printed operands give it.
TEST_F(FormulaLines, AResultIsHeldToTheTrueValueItWasWorkedFrom)
{
    const auto product = [](const double* v) { return v[0] * v[1]; };
    // The operand 55 is 54.78 rounded short. The function makes 550 of 55 × 10, while the true
    // value handed in is 547.8, so the log must say that the operands were not the true ones.
    const worked::StepTexts rounded = worked::step({55.0, 10.0}, product, 547.8);
    EXPECT_FALSE(worked::loggedResult(*picture, rounded.result)->fromTrueOperands);
    // Read before the picture is cleared, because the reader is given the picture in order to find
    // the true value logged with the result. Without the picture, 55 × 10 would be held only to
    // its printed operands.
    const workedcheck::LineSteps fromShort = workedcheck::readLine(
        QStringLiteral("P = %1 × %2 = %3").arg(rounded.operands[0], rounded.operands[1], rounded.result), {},
        {picture.get()});
    picture->cls();
    const worked::StepTexts exact = worked::step({54.78, 10.0}, product, 547.8);
    // The same true value, now with the operand it really came from: 54.78 × 10 is 547.8, so the
    // step must hold and also say that it was judged by its true value.
    const workedcheck::LineSteps fromTrue = workedcheck::readLine(
        QStringLiteral("P = %1 × %2 = %3").arg(exact.operands[0], exact.operands[1], exact.result), {},
        {picture.get()});
    ASSERT_EQ(fromShort.steps.size(), 1);
    ASSERT_EQ(fromTrue.steps.size(), 1);
    EXPECT_TRUE(fromTrue.steps.front().holds && fromTrue.steps.front().fromTrueValue);
    EXPECT_FALSE(fromShort.steps.front().holds);
}

// A step's operand that stands for a value worked in double precision
// prints that value's figures, whatever their shape: a tiny angle of
// 1.5520007E-19 degrees reads 1.552001E-19 and is no noise.  A single's
// value printed so (a few of its units off 1.552E-19) still is.
TEST_F(FormulaLines, AnOperandWorkedInDoublesIsNoNoise)
{
    // The angle arrives in degrees and is turned into radians here, since std::sin takes radians.
    // The factor 2e28 lifts the sine of so tiny an angle back to an ordinary size.
    const auto reactive = [](const double* v) { return std::sin(v[0] * std::numbers::pi / 180) * v[1] * v[2]; };
    float single = 1.552e-19F;
    // Each call moves to the next larger single. Near 1.552E-19 neighbouring singles lie about
    // 1.3E-26 apart, so five moves add some 6.5E-26 and give roughly 1.5520006E-19, which rounds
    // to 1.552001E-19 at seven figures.
    for (int i = 0; i < 5; ++i)
        single = std::nextafter(single, 1.0F);
    const struct {
        const char* name;
        double angle;
        int noisy;
    } cases[] = {{"a true angle worked in doubles", 1.5520007139736676e-19, 0},
                 {"a single's angle a few of its units off", static_cast<double>(single), 1}};
    for (const auto& c : cases) {
        picture->cls();
        const double angle = c.angle;
        // The true value is worked by the same function from the same operands, so the step is
        // exact and only the angle's printed shape is in question. The temporary array behind
        // data() lives until the end of the full expression, long enough for the call.
        const worked::StepTexts s = worked::step({angle, 2e28, worked::typed(0.02)}, reactive,
                                                 reactive(std::array{angle, 2e28, 0.02}.data()), powerText);
        // Both angles must print alike; otherwise the two cases would test different texts, and
        // not whether the logged value tells a double from a single.
        ASSERT_EQ(s.operands[0], QStringLiteral("1.552001E-19")) << c.name;
        const QString line = QStringLiteral("Reactive = Sin (%1) × %2 × %3 = %4")
                                 .arg(s.operands[0], s.operands[1], s.operands[2], s.result);
        const workedcheck::Report report = workedcheck::checkPictures(QStringLiteral("test"), {QStringLiteral("Calcbox")},
                                                                      {{line}}, {picture.get()});
        const auto noisy = std::count_if(report.falseSteps.begin(), report.falseSteps.end(),
                                         [](const workedcheck::FalseStep& fault) { return !fault.step.noise.isEmpty(); });
        EXPECT_EQ(noisy, c.noisy) << c.name << ": " << line.toStdString();
    }
}

// A step's result shown in its unit prints the true value worked in double
// precision at the display's figures: a ripple of 73750014.07 V shown as
// "73750.01kV" is no noise.  A single's value shown so (73750008) still is.
TEST_F(FormulaLines, AResultWorkedInDoublesIsNoNoise)
{
    const auto timesOne = [](const double* v) { return v[0] * v[1]; };
    const struct {
        const char* name;
        // Singles of this size lie 8 apart, so 73750014.07 cannot be one, while 73750008 is. At
        // two decimals in kV they are 73750.014 and 73750.008, and both print as 73750.01kV: the
        // text is the same and only the logged value differs.
        double ripple;
        int noisy;
    } cases[] = {{"a true ripple worked in doubles", 73750014.07, 0},
                 {"a single's ripple", static_cast<double>(73750008.0F), 1}};
    for (const auto& c : cases) {
        picture->cls();
        const double ripple = c.ripple;
        // Multiplying by a typed 1 leaves the ripple as it is, so the shown text depends on the
        // voltage format alone. The picture line below uses that text without its operands, as a
        // result standing by itself.
        const worked::StepTexts s = worked::step({ripple, worked::typed(1)}, timesOne, ripple,
                                                 {voltageText, worked::ResultForm::Restated});
        ASSERT_EQ(s.shown, QStringLiteral("73750.01kV")) << c.name;
        const QString line = QStringLiteral("Voltage Ripple p-p = ") + s.shown;
        const workedcheck::Report report = workedcheck::checkPictures(QStringLiteral("test"), {QStringLiteral("Picture1")},
                                                                      {{line}}, {picture.get()});
        const auto noisy = std::count_if(report.falseSteps.begin(), report.falseSteps.end(),
                                         [](const workedcheck::FalseStep& fault) { return !fault.step.noise.isEmpty(); });
        EXPECT_EQ(noisy, c.noisy) << c.name << ": " << line.toStdString();
    }
}

// The windows whose false steps at the defaults are counted, not failed,
// until they are mended. (A list, so that it may be empty.)
const QStringList windowsWithFalseStepsToMend = {
#include "WorkedLinesToMend.inc"
};

// Every step printed on every window the tour opens, at the values each
// opens with, gives its printed result.
class WorkedLinesTour : public AppFixture {
protected:
    // The contents state is put back before the base set-up runs, so that the windows start from
    // known values whatever test ran before. The tour size comes last because it needs the main
    // window that the base set-up provides.
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        setTourSize(mainWindow(), TourSize::Default);
    }
    // The state is reset only after the base has torn down, so that anything changed while closing
    // is cleared as well.
    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

// The checker runs once at each stop of the tour, and what it finds goes two ways: described under
// the window's name, to decide which windows fail, and added to one total report, for the printed
// summary and the limits. Nothing is judged until the tour is over, so one run shows the faults of
// all the windows it opened.
TEST_F(WorkedLinesTour, EveryStepAtTheDefaultsComputesAsPrinted)
{
    workedcheck::Report report;
    QMap<QString, QStringList> faultsByWindow;
    QMap<QString, QStringList> disagreementsByWindow;
    tourAllWindows(mainWindow(), registry(), [&](const TourStop& stop) {
        const workedcheck::Report found = workedcheck::checkStop(stop);
        // TUTOR_LIST_LINES=Window prints the lines the check reads on that window.
        if (const char* only = std::getenv("TUTOR_LIST_LINES"); only && stop.window && stop.windowName == QLatin1String(only)) {
            for (const auto& named : ::checkedPictures(stop.window)) {
                for (const QString& l : workedcheck::pictureLines(*named.picture))
                    std::printf("%d %s %s| %s\n", stop.position, qPrintable(stop.state), qPrintable(named.name), qPrintable(l));
            }
        }
        // Filed by window name, so faults found in several states of one window end up in one list
        // and are reported together. A window without faults gets no entry, and the loops further
        // down never see it.
        for (const workedcheck::FalseStep& fault : found.falseSteps)
            faultsByWindow[stop.windowName] << workedcheck::describe(fault);
        for (const workedcheck::Disagreement& disagreement : found.disagreements)
            disagreementsByWindow[stop.windowName] << workedcheck::describe(disagreement);
        report += found;
    });
    if (listEveryFault()) {
        std::printf("not readable: %s\n", qPrintable(report.unreadableLines.join(QStringLiteral("\nnot readable: "))));
        std::printf("set apart: %s\n", qPrintable(report.setApartLines.join(QStringLiteral("\nset apart: "))));
    }
    std::printf("worked lines at the defaults: %d steps checked, %d false, %d not readable; %d printed from their "
                "true values; %d formulas in names worked in numbers beside them; %d statements about unknowns\n",
                report.checked, static_cast<int>(report.falseSteps.size()), report.unreadable, report.fromTrueValues,
                report.workedBeside, report.algebra);
    for (const workedcheck::UnreadKind& kind : workedcheck::unreadKinds())
        std::printf("  not arithmetic, %s (%s): %d\n", qPrintable(kind.name), qPrintable(kind.reason),
                    report.kinds.value(kind.name));
    // A tour that opened next to nothing, or a reader that found no steps, would report no false
    // ones and seem to pass. The lower bound makes such an empty run fail.
    EXPECT_GT(report.checked, 1000);
    // Lines that cannot be read are not held to anything, so their number is capped; otherwise a
    // reader that understood less would look like windows with fewer faults.
    EXPECT_LE(report.unreadable, 50) << "lines the check cannot read, of no known kind";
    // Each line unread or set apart counts once, however many states of its
    // window show it.
    static const QRegularExpression state(QStringLiteral(" \\((?:opened|action [^)]*|option [^)]*)\\)"));
    QSet<QString> lines;
    // The same line may be listed once with " (opened)" and again with an action or option in
    // brackets. Cutting that part out makes the texts equal, and the set keeps one of them. The
    // line is copied first because remove() changes the string it is called on.
    for (const QString& line : report.unreadableLines + report.setApartLines)
        lines << QString(line).remove(state);
    std::printf("lines unread or set apart: %d\n", static_cast<int>(lines.size()));
    EXPECT_LE(lines.size(), 50) << "lines unread or set apart";
    for (auto it = faultsByWindow.cbegin(); it != faultsByWindow.cend(); ++it) {
        std::printf("  %s: %d false steps\n", qPrintable(it.key()), static_cast<int>(it.value().size()));
        // A listed window is only counted, with its faults printed when every fault is asked for.
        // Any other window fails the test, but ADD_FAILURE does not return, so the loop goes on to
        // the windows after it. Once a window is mended, taking it off the list is what makes
        // later faults there fail.
        if (!windowsWithFalseStepsToMend.contains(it.key()))
            ADD_FAILURE() << it.key().toStdString() << " prints false steps:\n"
                          << it.value().join(QLatin1Char('\n')).toStdString();
        else if (listEveryFault())
            std::printf("%s\n", qPrintable(it.value().join(QLatin1Char('\n'))));
    }
    // Every text naming one quantity on a window gives it one value.
    std::printf("quantities named with two values at the defaults: %d\n", static_cast<int>(report.disagreements.size()));
    // Handled like the false steps, but against a separate list: a window excused for its false
    // steps is not thereby excused for giving one quantity two values.
    for (auto it = disagreementsByWindow.cbegin(); it != disagreementsByWindow.cend(); ++it) {
        std::printf("  %s: %d quantities with two values\n", qPrintable(it.key()), static_cast<int>(it.value().size()));
        if (!twoValuesToMend(it.key()))
            ADD_FAILURE() << it.key().toStdString() << " names a quantity with two values:\n"
                          << it.value().join(QLatin1Char('\n')).toStdString();
        else if (listEveryFault())
            std::printf("%s\n", qPrintable(it.value().join(QLatin1Char('\n'))));
    }
}
