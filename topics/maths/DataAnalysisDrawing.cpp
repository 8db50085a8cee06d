/*
 * Draws each data-analysis sub-topic as a picture and, where the method opens one, a page of
 * worked calculations beside it. drawSubTopic is the way in: it settles whether new random values
 * are needed, refreshes captions and hints, then hands over to one drawing method. The drawing
 * methods read the values kept in the class, so a plain redraw repeats the same example, and take
 * their statistics from calls such as frequencySums and deviation. Printing helpers return the x
 * where their text ended, and that is how a formula is continued along a row. The picture comes
 * first in every method, because printing after a CalculationsPage object is created belongs to
 * that page. The pointer tries of the addition law are the exception to pure drawing: they change
 * the score and draw at once.
 */
#include "topics/maths/DataAnalysis.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/PrintedRows.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/WorkedStep.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "shell/WindowServices.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <numbers>

using worked::fraction;
using worked::label;

namespace {

constexpr int CalcPageRightEdge = 440; // the calculations page is 449 units wide
// Multiplying degrees by this gives radians, the unit DrawCircle takes for the ends of its arcs;
// 180 becomes pi.
constexpr double Radian = (std::numbers::pi / 180);
const QString Times = QStringLiteral("\u00D7");
const QString Sigma = QStringLiteral("\u03C3");
const QString Squared = QStringLiteral("\u00B2");

// Plain number text: " 4.5", "-2", " .375".
QString plain(double value)
{
    return StandardText(value);
}

// Gives at most two decimals in the same form as plain(). An exact tie goes to the even hundredth,
// so 0.125 becomes .12, whereas the hundredths format in DrawStandardDeviation makes it .13.
QString two(double value)
{
    return StandardText(static_cast<double>(roundHalfEven(static_cast<double>(value) * 100) / 100));
}

void right(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 size = 8, bool bold = false)
{
    // Bold is passed as -1. It goes in as a named variable because the last argument also carries
    // a result back: DrawFrequencyDistribution reads the printed width from it.
    int16_t flag = bold ? -1 : 0;
    PrintTextRightAligned(x, y, text, colour, size, flag);
}

// Ties go to the even whole number, so 38.5 gives 38 and 39.5 gives 40, and the value passes
// through clampToInt16 before it is narrowed.
int16_t nearestInt16(double value)
{
    return clampToInt16(roundHalfEven(value));
}

void centred(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 size = 8, bool bold = false)
{
    PrintTextCentred(x, y, text, colour, size, bold ? -1 : 0);
}

} // namespace

void DataAnalysis::drawSubTopic(int subTopic)
{
    // The accepted range matches the thirteen flags of m_drawn, which is indexed just below; any
    // other number leaves before touching it.
    if (subTopic < 0 || subTopic > 12)
        return;
    // New values are drawn when the redraw answers an action or when this sub-topic has not been
    // shown yet. Setting the flag afterwards is what lets later redraws keep the values on view.
    if (redrawAnswersAction() || !m_drawn[subTopic])
        drawFreshValues(subTopic);
    m_drawn[subTopic] = true;
    setCaption(subTopicCaption());
    const SubTopicSetup setup = subTopicSetup(subTopic);
    for (int i = 0; i < setup.triggerCaptions.size(); ++i)
        if (CommandButton* button = Trigger(i))
            button->setCaption(setup.triggerCaptions[i]);
    // The hint is set on every redraw, and to an empty text for sub-topics without one, so that
    // the hint of the sub-topic shown before does not stay on the picture.
    if (Picture1)
        Picture1->setToolTip(subTopic == 0 || subTopic == 8
                                     ? QStringLiteral("Click 'Calculations Toolbar' button for each method.")
                                 : subTopic == 10 ? QStringLiteral("To best see 'X,Y' relationships make N = 5 ")
                                                  : QString());
    switch (subTopic) {
    case 0: DrawFrequencyDistribution(); break;
    case 1: DrawStandardDeviation(); break;
    case 2: DrawPieChart(); break;
    case 3: DrawProbabilityTree(); break;
    case 4: DrawAdditionLaw(); break;
    case 5: DrawMultiplicationLaw(); break;
    case 6: DrawQuartiles(); break;
    case 7: DrawCumulativeFrequency(); break;
    case 8: DrawEvenDistribution(); break;
    case 9: DrawSampling(); break;
    case 10: DrawCorrelation(); break;
    case 11: DrawMovingAverage(); break;
    case 12: DrawSeasonality(); break;
    default: break;
    }
}

bool DataAnalysis::underPanel(const QRectF& panel, int16_t x, int16_t y, const QString& text, int16_t size, bool bold,
                              bool rightAligned)
{
    // A text that cannot be measured gets width 0. A QRectF without width intersects nothing, so
    // such a text is reported as not under the panel.
    const double width = MarkupWidth(text, size, bold).value_or(0);
    // The height is estimated from the type size rather than measured: size 8 with no increase
    // gives 9 × 1.6 = 14.4 units.
    const double height = (size + 1 + TextSizeIncrease) * 1.6;
    const double left = x + TextOffsetX - (rightAligned ? width : 0.0);
    // Text rows are given unscaled while the panel is in picture units, so y is multiplied by
    // TextScaleY before the two are compared; x needs just the offset.
    const double top = y * static_cast<double>(TextScaleY);
    return QRectF(left, top, width, height).intersects(panel);
}

// The picture shows mean, median and mode together, and CycleStep picks the one worked on the
// calculations page. With CycleStep 0 no measure is marked and the page stays without a working.
void DataAnalysis::DrawFrequencyDistribution()
{
    const FrequencySums sums = frequencySums();
    // All three dots are redrawn, the unchosen ones in white, so exactly the row of the chosen
    // measure is marked. The dots stand at y 255, 280 and 305, 5 units below the y of the rows
    // they belong to.
    for (int16_t step = 1; step <= 3; ++step)
        DrawSmallDot(-30, 230 + 25 * step, CycleStep == step ? Red : White);
    DrawLine(0, 10, 203, 0, 440, 30, Cyan, QStringLiteral("BF"));
    DrawLine(0, 10, 203, 0, 440, 30, LightCyan, QStringLiteral("B"));
    label(25, 205, QStringLiteral("Values (x)"), Yellow, true);
    label(20, 220, QStringLiteral("Frequency  (f)"), LightGreen, true);
    label(330, 20, QStringLiteral("Random Data Values 0 - 9"), LightRed, true);
    label(165, 100, QStringLiteral("Frequency (f)"), Black);
    label(370, 170, QStringLiteral("Values (x)"), Black);
    for (int k = 1; k <= 11; ++k) {
        right(270, 40 + 10 * k, QString::number(22 - 2 * k), Black, 6);
        DrawLine(0, 280, 45 + 10 * k, 0, 250, 0, ButtonFace);
    }
    for (int v = 0; v <= 9; ++v) {
        label(305 + 20 * v, 160, QString::number(v), Black, false, 6);
        // A column grows upwards from the zero line at y 155, 5 units for each occurrence: a count
        // of 12 is 60 units high and ends at y 95, on the grid line labelled 12.
        DrawLine(0, 300 + 20 * v, 155, 0, 15, -5 * ValueCounts[v], LightRed, QStringLiteral("BF"));
        // The columns start clear of the row titles, for counts up to 101.
        right(140 + 30 * v, 205, QString::number(v), Yellow, 8, true);
        right(140 + 30 * v, 220, QString::number(ValueCounts[v]), LightGreen, 8, true);
    }
    // The returned end is where the fraction stopped, so the result follows it however wide the
    // sums are.
    int16_t end = fraction(420, 250, QStringLiteral("Mean"), Black, true, plain(sums.sumFX), plain(sums.sumF));
    label(end + 10, 250, QStringLiteral(" = ") + plain(sums.mean), Black);
    // The grouped estimate from mean and mode, not the middle value the
    // definition beside it names: it says so.
    label(420, 275, QStringLiteral("Median (est.) = ") + FormatNumber((2 * sums.mean + sums.mode) / 3, 0), Black);
    label(420, 300, QStringLiteral("Mode = ") + QString::number(sums.mode), Black);
    fraction(-20, 250, QStringLiteral("Mean "), Brown, true,
             QStringLiteral("Sum (x1 ") + Times + QStringLiteral(" f1) + (x2 ") + Times
                 + QStringLiteral(" f2) + ... etc."),
             QStringLiteral("Sum  f1 + f2 + ... etc."), true);
    label(-20, 275, QStringLiteral("Median = Middle value of a set."), Brown, true);
    label(-20, 300, QStringLiteral("Mode = Most frequently occurring number."), Brown, true);

    // The set in ascending order, for the middle values.
    std::array<int16_t, 101> sorted{};
    // The copy is sorted so that DataValues keeps the order in which it was filled. Element 0 is
    // not part of the set: the sort starts at element 1, which makes sorted[1] the smallest value
    // and sorted[100] the largest.
    std::copy(DataValues.begin(), DataValues.begin() + 101, sorted.begin());
    std::sort(sorted.begin() + 1, sorted.end());

    CalculationsPage page(*this, 250);
    using worked::CalcColour;
    if (CycleStep == 1) {
        worked::calcText(10, 15, QStringLiteral("Arithmetic Mean."));
        worked::calcText(10, 32, QStringLiteral("Values x        Frequency         Values ") + Times
                                     + QStringLiteral(" Frequency"));
        for (int v = 0; v <= 9; ++v) {
            right(40, 52 + 12 * v, plain(static_cast<double>(v)), CalcColour);
            right(122, 52 + 12 * v, plain(ValueCounts[v]), CalcColour);
            right(228, 52 + 12 * v, plain(static_cast<double>(v * ValueCounts[v])), CalcColour);
        }
        // These totals stand under the three columns above, so their right edges must be the same
        // 40, 122 and 228.
        const double totals[3] = {sums.sumX, sums.sumF, sums.sumFX};
        const int16_t columns[3] = {40, 122, 228};
        for (int i = 0; i < 3; ++i) {
            // PrintTextRightAligned takes 0 here for not bold and leaves the width of the printed
            // total in the variable. The rule above the total is then drawn exactly that wide, so
            // the call has to come before the line.
            int16_t width = 0;
            PrintTextRightAligned(columns[i], 175, plain(totals[i]), CalcColour, 8, width);
            DrawLine(0, columns[i] - width, 175, 0, width, 0, LightBlue);
        }
        end = fraction(20, 205, QStringLiteral("Arithmetic Mean"), CalcColour, true, plain(sums.sumFX),
                       plain(sums.sumF));
        worked::calcText(end + 10, 205, QStringLiteral(" = ") + plain(sums.mean));
    } else if (CycleStep == 2) {
        // A set of 100 has no single middle value, so the 50th and 51st in order are averaged: 4
        // and 5 give 4.5, and two equal values give that value.
        const int16_t a = sorted[50];
        const int16_t b = sorted[51];
        const double median = (a + b) / 2.0;
        worked::calcText(10, 5, QStringLiteral("Median (data is symmetrical about mean)."));
        worked::calcText(275, 15, QStringLiteral("Sorted Data."));
        // The sorted values run down the columns, ten to a column. The 50th is therefore the last
        // of the fifth column and the 51st the first of the sixth.
        for (int c = 0; c <= 9; ++c)
            for (int r = 0; r <= 9; ++r)
                worked::calcText(201 + 20 * c, 32 + 12 * r, plain(sorted[10 * c + r + 1]));
        // The two boxes frame the 50th and 51st values by position, so they have to move with the
        // table above if its origin or spacing changes.
        DrawLine(0, 280, 140, 0, 10, 12, LightRed, QStringLiteral("B"));
        DrawLine(0, 300, 32, 0, 10, 12, LightRed, QStringLiteral("B"));
        worked::calcText(10, 30, QStringLiteral("Middle values.") + plain(a) + QStringLiteral(" and ") + plain(b));
        end = fraction(10, 60, QStringLiteral("Average"), CalcColour, true,
                       plain(a) + QStringLiteral(" + ") + plain(b), QStringLiteral("2"));
        worked::calcText(end + 10, 60, QStringLiteral(" = ") + plain(median));
        worked::calcText(10, 85, QStringLiteral("Median = ") + plain(median));
        worked::calcText(10, 160, QStringLiteral("or when some skew shows in the distribution."));
        fraction(10, 190, QStringLiteral("Median"), CalcColour, true,
                 QStringLiteral("Mode + (2 ") + Times + QStringLiteral(" Mean)"), QStringLiteral("3"));
        // This puts numbers into the formula above. Mode 3 and mean 4.5 give (3 + 9) / 3 = 4, the
        // same estimate as the one in the picture.
        end = fraction(10, 220, QString(), CalcColour, true,
                       plain(sums.mode) + QStringLiteral(" + (2 ") + Times + QStringLiteral(" ") + plain(sums.mean)
                           + QStringLiteral(")"),
                       QStringLiteral("3"));
        worked::calcText(end + 10, 220, QStringLiteral("= ") + FormatNumber((2 * sums.mean + sums.mode) / 3, 0));
    } else if (CycleStep == 3) {
        worked::calcText(10, 15, QStringLiteral("Mode."));
        worked::calcText(10, 35, QStringLiteral("Value  Frequency."));
        for (int v = 0; v <= 9; ++v) {
            right(30, 52 + 12 * v, plain(static_cast<double>(v)), CalcColour);
            right(85, 52 + 12 * v, plain(ValueCounts[v]), CalcColour);
        }
        worked::calcText(120, 190, QStringLiteral("Mode = ") + plain(sums.mode));
    }
}

void DataAnalysis::DrawDeviationRange(int16_t x, int16_t y, int16_t length, int32_t colour, const QString& text)
{
    DrawLine(0, x, y - 15, 0, 0, 20, Black);
    DrawHorizontalDimension(x, y, length, colour, QStringLiteral("\u00B1") + text + Sigma, -1, -1);
    // The closing bar is placed where the dimension line left the drawing position, so nothing may
    // be drawn between the two calls. Without a current picture it falls back to the starting x.
    const double end = CurrentPicture ? CurrentPicture->currentX() : x;
    DrawLine(0, end, y - 15, 0, 0, 20, Black);
}

// The picture holds the curve, the values and the general method; the calculations page works the
// same seven steps on the twelve values. Every number on that page comes from one deviation()
// result, which keeps the steps consistent with each other.
void DataAnalysis::DrawStandardDeviation()
{
    DrawDeviationRange(340, 150, 36, LightBlue, QStringLiteral("1"));
    DrawDeviationRange(302, 165, 74, Brown, QStringLiteral("2"));
    DrawDeviationRange(258, 180, 120, Cyan, QStringLiteral("3"));
    label(300, 30, QStringLiteral("Normal Distribution Curve"), LightRed, true);
    label(330, 60, QStringLiteral("Y"), LightRed);
    label(350, 200, QStringLiteral("Values of  X"), Black);
    // A negative boundary asks for the plain outline without shading.
    DrawNormalCurve(150, LightRed, -1);

    label(40, 265, QStringLiteral("Random Data Values."), Grey, false, 8, 1);
    // The twelve values fill four columns of three, going downwards: the 4th starts the second
    // column at right edge 80, and the 12th ends the fourth at 160.
    for (int k = 1; k <= 12; ++k)
        right(40 * ((k - 1) / 3 + 1), 280 + 10 * ((k - 1) % 3), two(DeviationData[k]), Grey);

    // The formula of the curve is put together from separately placed pieces. Only some of them
    // follow the end of the piece before, so moving one usually means moving the fixed ones with
    // it.
    int16_t end = label(235, 240, QStringLiteral("Y = "), LightRed);
    DrawLine(0, end + 5, 248, 0, 70, 0, LightRed);
    label(288, 232, QStringLiteral("1"), LightRed);
    label(263, 255, QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" ") + Sigma + Squared,
          LightRed);
    DrawCommands(252, 270, QStringLiteral("c12 f3 m4,-22 r69"));
    end = label(335, 235, QStringLiteral("e "), LightRed, false, 9);
    fraction(end - 5, 238, QString(), LightRed, false, QStringLiteral("-(X - M)") + Squared,
             QStringLiteral("2") + Sigma + Squared);
    label(335, 260, QStringLiteral("Formula to derive the normal distribution curve."), Black, false, 7);
    label(312, 278, QStringLiteral("Other Symbols used"), Grey, false, 7, 1);
    label(312, 290, Sigma + QStringLiteral(" (sigma) standard deviation."), Grey, false, 7);
    label(312, 300, QStringLiteral("N number of values  :  M mean : SUM sum of values."), Grey, false, 7);

    // One step of the general method. The formula is empty where the step is printed as a fraction
    // or a root, which the loop below prints itself.
    struct MethodLine {
        const char* number;
        int16_t y;
        QString formula;
        const char* words;
    };
    const MethodLine method[] = {
        {"1.", 12, QStringLiteral("SUM(X)"), "Sum values."},
        {"2.", 42, QString(), "Mean."},
        {"3.", 70, QStringLiteral("X - M"), "Deviations."},
        {"4.", 95, QStringLiteral("(X - M)") + Squared, "Squared."},
        {"5.", 125, QStringLiteral("SUM(X - M)") + Squared, "Total."},
        {"6.", 165, QString(), "Variance."},
        {"7.", 220, QString(), "Standard Deviation."},
    };
    // The steps with a fraction or root are recognised by their y of 42, 165 or 220. A change of
    // one of these in the table needs the same change in the tests here, or the step is printed
    // with an empty formula.
    for (const MethodLine& line : method) {
        label(5, line.y, QString::fromUtf8(line.number), Black, true);
        int16_t x = 0;
        if (line.y == 42) {
            x = fraction(15, 42, QString(), Magenta, false, QStringLiteral("SUM(X)"), QStringLiteral("N"));
            x = label(x + 10, 42, QStringLiteral(" =  M"), Magenta);
        } else if (line.y == 165) {
            x = fraction(15, 165, QString(), Magenta, false, QStringLiteral("SUM(X - M)") + Squared,
                         QStringLiteral("N"));
        } else if (line.y == 220) {
            int16_t flag = 0;
            PrintSquareRootFraction(20, 220, 8, QString(), Magenta, 0, QStringLiteral("SUM(X - M)") + Squared,
                                    QStringLiteral("N"), flag);
            // No end position is taken from the root, so its words stand at a fixed x and the
            // common label at the end of the loop is passed over.
            label(120, 220, QString::fromUtf8(line.words), Grey);
            continue;
        } else {
            x = label(25, line.y, line.formula, Magenta);
        }
        label(x + 10, line.y, QString::fromUtf8(line.words), Grey);
    }

    // The seven steps worked on the twelve values from their true mean:
    // each deviation printed from the mean as printed, each square and the
    // totals the true ones to two decimals, the variance and the deviation
    // with the figures their steps need.
    const Deviation d = deviation();
    // Rounds to as many decimals as the mean is printed with. With two places, 7.3 - 5.12 gives
    // 2.18 without the binary remainder the subtraction can leave.
    const auto places = [&d](double value) {
        const double scale = std::pow(10.0, d.meanPlaces);
        return std::round(value * scale) / scale;
    };
    // Rounds halves away from zero and drops the leading blank of a positive number. It serves
    // both the column of squares and the worked steps, so they round alike.
    const worked::Format hundredths = [](double v) { return TrimBlanks(StandardText(std::round(v * 100) / 100)); };
    CalculationsPage page(*this, 334);
    using worked::CalcColour;
    label(20, 15, QStringLiteral("1. Total Values"), CalcColour, true);
    label(20, 220, QStringLiteral("2. Find mean"), CalcColour, true);
    label(170, 15, QStringLiteral("3. Deviations"), CalcColour, true);
    label(320, 15, QStringLiteral("4. Deviations") + Squared, CalcColour, true);
    const QString mean = plain(d.shownMean);
    QStringList deviations;
    QStringList squares;
    for (int k = 1; k <= 12; ++k) {
        // The subtraction uses the printed mean, so a reader can repeat it from the page. The
        // squares come from the true deviations instead, and the choice of meanPlaces is what
        // makes the two columns agree.
        const double deviation = places(DeviationData[k] - d.shownMean);
        // A deviation of zero or more gets a plus sign in place of the blank that plain() puts
        // there; a negative one already has its sign.
        deviations << (deviation >= 0 ? QStringLiteral("+") + plain(deviation).trimmed() : plain(deviation));
        squares << hundredths(d.squares[k]);
    }
    // A mean of more decimals moves the columns after it right.
    const auto equalsX = static_cast<int16_t>(std::max(240, 205 + WidestText({mean}, 8, false) + 3));
    const auto deviationRight = static_cast<int16_t>(std::max(291, equalsX + 12 + WidestText(deviations, 8, false)));
    const auto squareRight = static_cast<int16_t>(std::max(370, deviationRight + 12 + WidestText(squares, 8, false)));
    for (int k = 1; k <= 12; ++k) {
        const int16_t y = 20 + 12 * k;
        const double value = DeviationData[k];
        worked::calcText(50, y, two(value));
        worked::calcText(150, y, two(value));
        worked::calcText(185, y, QStringLiteral(" - "));
        worked::calcText(205, y, mean);
        worked::calcText(equalsX, y, QStringLiteral(" = "));
        right(deviationRight, y, deviations[k - 1], CalcColour);
        right(squareRight, y, squares[k - 1], CalcColour);
    }
    worked::calcText(10, 190, QStringLiteral("Total = ") + two(d.total));
    end = fraction(10, 250, QStringLiteral("Mean"), CalcColour, true, two(d.total), QStringLiteral("12"));
    worked::calcText(end + 10, 250, QStringLiteral(" = ") + mean);
    // The step receives the true sum of squares, not its rounded text. It may return an operand
    // with more figures than two decimals so that the division as printed leads to the printed
    // variance.
    const worked::StepTexts varianceRow =
        worked::step({worked::Operand(d.sumSquares, hundredths), worked::Operand(12)},
                     [](const double* v) { return v[0] / v[1]; }, d.variance, hundredths);
    // The root is worked straight from the sum of squares, not from the printed variance, so no
    // rounding is carried from step 6 into step 7.
    const worked::StepTexts sdRow =
        worked::step({worked::Operand(d.sumSquares, hundredths), worked::Operand(12)},
                     [](const double* v) { return std::sqrt(v[0] / v[1]); }, d.sd, hundredths);
    // The total in one form on the page: with the figures the step that
    // needs more of them takes (102.667, where the root of 102.67 / 12
    // rounds the other way).
    const QString sumText = sdRow.operands[0].size() > varianceRow.operands[0].size() ? sdRow.operands[0]
                                                                                      : varianceRow.operands[0];
    label(320, 190, QStringLiteral("5. Totalled"), CalcColour, true);
    worked::calcText(320, 210, QStringLiteral("Total = ") + sumText);
    label(200, 213, QStringLiteral("6. Variance"), CalcColour, true);
    end = fraction(200, 240, QString(), CalcColour, false, sumText, varianceRow.operands[1]);
    worked::calcText(end + 10, 240, varianceRow.tail());
    label(200, 270, QStringLiteral("7. Standard Deviation"), CalcColour, true);
    int16_t flag = 0;
    PrintSquareRootFraction(200, 300, 8, QString(), CalcColour, 0, sumText, sdRow.operands[1], flag);
    // The root hands back no position here, so printEnd() supplies where it stopped. Printing
    // anything in between would move the result.
    worked::calcText(worked::printEnd() + 10, 300, sdRow.tail());
}

// The bell curve of the standard-deviation and sampling sub-topics, standing
// on the base line y, symmetrical about x 378.  With a boundary (sampling),
// the area within it is shaded blue and the tails green.
void DataAnalysis::DrawNormalCurve(int16_t base, int32_t colour, double boundary)
{
    // The curve is worked in 50 steps for one half, with its mean at step 50 and a standard
    // deviation of 14 steps. A step is 3 units wide, so a half covers 150 units, from x 228 or 528
    // to the middle at 378. The peak is 3500 / (14 × √(2π)), about 99.7 units, and the first step
    // is about 0.2 units high.
    const double m = 50;
    const double s = 14;
    // Element 0 stays at height 0. The shaded form below uses it as a further point on the base
    // line.
    std::array<double, 51> height{};
    for (int i = 1; i <= 50; ++i)
        height[i] = static_cast<double>(3500 * std::exp(-std::pow(i - static_cast<double>(m), 2) / (2.0 * s * s))
                                       / std::sqrt(static_cast<double>(s) * s * (2 * std::numbers::pi)));
    // The colour argument takes effect in this outline form alone; the shaded form chooses its own
    // two colours.
    if (boundary < 0) {
        for (int side = -1; side <= 1; side += 2) {
            // The left half runs rightwards from 228 and the right half leftwards from 528.
            // Subtracting side times the distance makes one formula serve both directions.
            const int16_t start = side < 0 ? 228 : 528;
            // This line has no length: it sets the point from which the outline starts. The lines
            // in the loop give no start of their own and go on from the last point, so they depend
            // on it and on their order.
            DrawLine(0, start, base, -1, start, base, colour);
            for (int i = 1; i <= 50; ++i)
                DrawLine(-3, 0, 0, 0, start - side * 3 * i, base - height[i], colour);
        }
        return;
    }
    // Point j of a half: point 0 on the base line, point j at height j - 1.
    auto pointY = [&](int j) { return j == 0 ? static_cast<double>(base) : base - height[static_cast<std::size_t>(j - 1)]; };
    const int16_t style = nearestInt16(14 + TextSizeIncrease / 2);
    for (int side = -1; side <= 1; side += 2) {
        const int16_t start = side < 0 ? 228 : 528;
        // This takes one step more than the outline, because heights are used one point later. The
        // halves end at x 381 and 375 and so overlap across the middle.
        for (int k = 1; k <= 51; ++k) {
            const double x0 = static_cast<double>(start - side * 3 * (k - 1));
            const double x1 = static_cast<double>(start - side * 3 * k);
            // The boundary is counted in steps from the outer end of a half. With boundary 20,
            // steps 1 to 19 are green tail and steps 20 to 51 are blue; with 0 the whole area is
            // blue.
            const int32_t shade = boundary > static_cast<double>(k) ? Green : LightBlue;
            DrawLine(0, x0, pointY(k - 1), -1, x1, pointY(k), shade);
            // The area is filled by upright lines from the curve down to the base, one at each
            // step.
            DrawLine(style, x0, pointY(k - 1), -1, x0, base, shade);
        }
    }
}

namespace {

// A slice's angle goes on a circle 20 units outside the pie, half way round
// the slice; where thin neighbouring slices would print their angles over
// each other, a little further round or further out, the first place clear
// of the labels already placed and inside the picture.
QPointF sliceLabelPlace(clearplace::Figure& placed, double middleDegrees, const QString& text)
{
    // The 2 units added leave a small gap between neighbouring labels. A text that cannot be
    // measured still gets a box 2 wide.
    const double width = MarkupWidth(text, worked::TextSize, false).value_or(0) + 2;
    const double height = 14 / static_cast<double>(TextScaleY);
    // Gives the top centre of a label, measured from the pie's centre at (450, 120). The vertical
    // part is subtracted because y grows downwards, and divided by TextScaleY because printing
    // multiplies it again; otherwise the labels would lie on an ellipse.
    const auto place = [](double radius, double degrees) {
        const double turn = degrees * Radian;
        return QPointF(450 + radius * std::cos(turn), 120 - radius * std::sin(turn) / TextScaleY);
    };
    const auto box = [&](QPointF at) { return QRectF(at.x() - width / 2, at.y(), width, height); };
    // The picture's edges in the coordinates used for text: the left edge is moved back by the
    // text offset and the height is unscaled. Without a current picture a size of 701 by 405 is
    // assumed.
    const QRectF picture(-TextOffsetX, 0, CurrentPicture ? CurrentPicture->scaleWidth() : 701,
                         (CurrentPicture ? CurrentPicture->scaleHeight() : 405) / static_cast<double>(TextScaleY));
    // Whether a label's box keeps clear of the pie's rim, measured where the
    // circle is drawn (vertical positions scaled).
    const auto clearOfPie = [](const QRectF& b) {
        // Clamping 0 to the box gives its point nearest the pie's centre, on each axis. A box
        // reaching from 130 to 160 right of the centre and across its height is 130 away and
        // passes; the limit of 123 is the radius of 120 and a gap of 3.
        const double nearX = std::clamp(0.0, b.left() - 450, b.right() - 450);
        const double nearY = std::clamp(0.0, (b.top() - 120) * TextScaleY, (b.bottom() - 120) * TextScaleY);
        return std::hypot(nearX, nearY) > 123;
    };
    // Out along its radius from `radius` until the label's box clears the rim.
    const auto outside = [&](double radius, double degrees) {
        QPointF at = place(radius, degrees);
        // The limit of 240 ends the search even if the box has not cleared the rim, so the place
        // returned may still touch it.
        while (!clearOfPie(box(at)) && radius < 240) {
            radius += 2;
            at = place(radius, degrees);
        }
        return at;
    };
    // Further round, a little at a time, where further out leaves the
    // picture (thin slices at the top of the pie on its largest picture).
    const std::pair<double, double> tries[] = {{140, 0},   {140, 7},   {140, -7},  {158, 0},   {140, 14},
                                               {140, -14}, {176, 0},   {140, 21},  {140, -21}, {140, 28},
                                               {140, -28}, {140, 35},  {140, -35}, {158, 21},  {158, -21}};
    // This is the answer if none of the tries fits, so a slice gets a label even where it must
    // overlap another.
    QPointF chosen = outside(140, middleDegrees);
    for (const auto& [radius, turn] : tries) {
        const QPointF at = outside(radius, middleDegrees + turn);
        if (clearplace::isClear(placed, box(at)) && picture.contains(box(at))) {
            chosen = at;
            break;
        }
    }
    // The chosen box is recorded so that later labels avoid it. Slices are therefore placed in
    // order, with earlier ones having first choice.
    placed.taken.push_back(box(chosen));
    return chosen;
}

} // namespace

namespace {

QString sliceAngleText(double degrees)
{
    // The 0 passed here does not mean whole degrees: the printed angles carry hundredths, such as
    // 39.51°, and givesAngle compares them at that precision.
    return FormatNumber(degrees, 0) + QStringLiteral("\u00B0");
}

// Each slice's angle, value x factor, worked from the true factor 360 / total:
// the factor printed with the figures the row needing most of them takes, so
// that every row reads the same factor and gives its printed angle.
struct PieSlices {
    // The factor and the sweeps are kept unrounded for drawing, and the texts are for print. The
    // arrays use elements 1 to 10, like SliceValues.
    double factor = 0;
    QString factorText;
    std::array<double, 11> sweeps{};
    std::array<QString, 11> angleTexts;
};

// Whether a slice value times the printed factor, worked in decimals and
// rounded as the display rounds (hundredths, halves up), gives the printed
// angle.  Worked in whole numbers: at most twelve figures of the factor.
bool givesAngle(int value, const QString& factorText, const QString& angleText)
{
    bool read = false;
    const double angle = QString(angleText).remove(QStringLiteral("\u00B0")).toDouble(&read);
    const qsizetype point = factorText.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : factorText.size() - point - 1;
    bool digitsRead = false;
    // Taking out the point turns the factor into a whole number whose scale is the count of
    // decimals: 0.5564142 becomes 5564142 with 7 decimals.
    const std::int64_t digits = QString(factorText).remove(u'.').toLongLong(&digitsRead);
    // An unreadable text counts as not matching. The limit of 14 decimals keeps the power of ten
    // below within 64 bits.
    if (!read || !digitsRead || decimals > 14)
        return false;
    std::int64_t scale = 1;
    for (qsizetype i = 0; i < decimals; ++i)
        scale *= 10;
    // value × digits / scale in hundredths, rounded halves up.
    const std::int64_t hundredths = static_cast<std::int64_t>(value) * digits * 100;
    // For 71 × 0.5564142 the product in hundredths is 39505408200 / 10000000, that is 3950 with a
    // remainder above half, so 3951, which matches 39.51°. Staying in whole numbers keeps a tie
    // from being decided by binary error.
    const std::int64_t rounded = hundredths / scale + (2 * (hundredths % scale) >= scale ? 1 : 0);
    return rounded == std::llround(angle * 100);
}

PieSlices pieSlices(const std::array<int16_t, 11>& values, int total)
{
    PieSlices slices;
    // A total of 0 is treated as 1 so that the division has a value; every sweep is then 0 if the
    // values are.
    slices.factor = 360.0 / std::max(total, 1);
    int figures = 1;
    for (int i = 1; i <= 10; ++i) {
        slices.sweeps[i] = values[i] * slices.factor;
        const worked::StepTexts step =
            worked::step({static_cast<double>(values[i]), slices.factor}, [](const double* v) { return v[0] * v[1]; }, slices.sweeps[i],
                         sliceAngleText);
        // Each row reports how many figures of the factor it needs for its own angle. The largest
        // is just a starting point, since the longer factor must still be checked against the
        // other rows.
        figures = std::max(figures, worked::significantFigures(step.operands[1]));
        slices.angleTexts[i] = step.result;
    }
    // One factor stands in every row: more figures until each row's value
    // times it gives that row's angle (54 × 0.71287 is 38.49, not 38.50).
    const auto everyRowGives = [&](const QString& factorText) {
        for (int i = 1; i <= 10; ++i) {
            if (!givesAngle(values[i], factorText, slices.angleTexts[i]))
                return false;
        }
        return true;
    };
    slices.factorText = worked::figuresText(slices.factor, figures);
    // Figures are added one at a time, so the shortest text from the starting point that suits all
    // rows is found. At twelve figures the search stops and that text is kept whether or not every
    // row agrees.
    while (figures < 12 && !everyRowGives(slices.factorText))
        slices.factorText = worked::figuresText(slices.factor, ++figures);
    return slices;
}

} // namespace

void DataAnalysis::DrawPieChart()
{
    int total = 0;
    for (int i = 1; i <= 10; ++i)
        total += SliceValues[i];
    const PieSlices slices = pieSlices(SliceValues, total);
    label(-20, 205, QStringLiteral("Total values = ") + QString::number(total), Blue, true);
    // The factor every slice's value is multiplied by, with the figures that
    // give each printed angle (71 × 0.5564142 is 39.51°, 71 × 0.56 is 39.76°).
    label(120, 205, QStringLiteral("Slice factor = ") + slices.factorText, Red, true);
    label(130, 30, QStringLiteral("Random values 1 to 100."), Magenta, true);
    // Slices are drawn between whole degrees, each starting where the one before finished. The
    // labels use the true sweep.
    int16_t start = 1;
    clearplace::Figure placed;
    for (int i = 1; i <= 10; ++i) {
        const double sweep = static_cast<double>(slices.sweeps[i]);
        int16_t finish = static_cast<int16_t>(start + nearestInt16(sweep));
        // Ten separate roundings need not add up to a full circle, so the last slice is stretched
        // to 360: if it would end at 358, it takes the 2 degrees left. A slice that would run
        // beyond 360 is cut there.
        if ((i == 10 && finish < 360) || finish > 360)
            finish = 360;
        const QString& angle = slices.angleTexts[i];
        const QPointF at = sliceLabelPlace(placed, start + sweep / 2, angle);
        centred(static_cast<double>(at.x()), static_cast<double>(at.y()), angle, Black);
        // A sweep that rounds to 0, such as 0.36° for a value of 1 in a total of 1000, leaves no
        // arc to draw, though its angle has been printed. The first slice begins just above 0
        // instead of at 1, which closes the gap after the last one.
        if (finish > start)
            DrawCircle(-4, 450, 120, 120, i, static_cast<double>((i == 1 ? 0.001 : start) * Radian),
                       static_cast<double>(finish * Radian));
        start = finish;
    }
    for (int i = 1; i <= 10; ++i) {
        // The slice number is also its colour number, here and in the pie, and that is what ties a
        // legend row to its slice.
        DrawLine(0, 10, 15 * i, 0, 10, 7, i, QStringLiteral("BF"));
        // The light grey slice's legend is written in black: light grey
        // letters on the white picture cannot be read.
        const int32_t legendColour = i == LightGrey ? Black : i;
        label(35, 15 * i, QString::number(SliceValues[i]), legendColour);
        label(60, 15 * i, QStringLiteral("\u00F8 = ") + slices.angleTexts[i], legendColour);
    }
    fraction(20, 260, QStringLiteral("Slice factor"), Green, true, QStringLiteral("360\u00B0"),
             QStringLiteral("Total of all values"), true);
    label(20, 285,
          QStringLiteral("Individual slice angle \u00F8 = slice value ") + Times + QStringLiteral(" slice factor"), Green,
          true);

    CalculationsPage page(*this, 267);
    worked::calcFraction(10, 25, QStringLiteral("Slice factor"), true, QStringLiteral("360\u00B0"),
                         FormatNumber(static_cast<double>(total), 0), QStringLiteral(" = ") + slices.factorText);
    worked::calcText(50, 50, QStringLiteral("Individual slice angles "));
    // The angles stand right-aligned in a column after the longest factor row.
    double widestAngle = 0;
    for (int i = 1; i <= 10; ++i)
        widestAngle = std::max<double>(widestAngle, MarkupWidth(slices.angleTexts[i], worked::TextSize, false).value_or(0));
    for (int i = 1; i <= 10; ++i) {
        const int16_t y = 60 + 13 * i;
        right(70, y, QString::number(SliceValues[i]), worked::CalcColour);
        const int16_t factorEnd =
            worked::calcText(80, y, Times + QStringLiteral("   ") + slices.factorText + QStringLiteral(" = "));
        // The column moves right of 185 when the factor is long: rows ending at 150 with angles up
        // to 40 wide put it at 192. Every row prints the same factor text, so the angles stay in
        // line.
        const double angleRight = std::max(185.0, factorEnd + widestAngle + 2);
        right(static_cast<Int16>(angleRight), y, slices.angleTexts[i], worked::CalcColour);
    }
}

// The grey disc, 2 units to the right, must be drawn first so that it shows as an edge behind the
// yellow one. Face 1 is heads and any other value is shown as tails.
void DataAnalysis::DrawCoin(int16_t x, int16_t y, int16_t face)
{
    DrawCircle(-3, x + 2, y, 20, Grey);
    DrawCircle(-3, x, y, 20, Yellow);
    if (face == 1)
        centred(x, y - 8, QStringLiteral("H"), Blue, 10, true);
    else
        centred(x, y - 8, QStringLiteral("T"), Red, 10, true);
}

// One fork: heads goes up and tails down, both by the spread s. The coin discs are centred 75
// units along with radius 10, so the next fork can start 85 units to the right.
void DataAnalysis::DrawCoinBranch(int16_t x, int16_t y, int16_t s)
{
    DrawLine(0, x, y, 0, 70, -s, Blue);
    DrawLine(0, x, y, 0, 70, s, Red);
    DrawCircle(-3, x + 75, y - s, 10, Yellow);
    DrawCircle(-3, x + 75, y + s, 10, Yellow);
    centred(x + 76, y - s - 7, QStringLiteral("H"), Blue, 8, true);
    centred(x + 76, y + s - 6, QStringLiteral("T"), Red, 8, true);
    // The halves stand outside the fork, clear of its branches.
    label(x + 45, nearestInt16(y + s - s / 3.0) + 3, QStringLiteral("\u00BD"), Grey);
    label(x + 45, nearestInt16(y - s * 0.82 - 11), QStringLiteral("\u00BD"), Grey);
}

void DataAnalysis::DrawProbabilityTree()
{
    // The columns of this table depend on each other. A coin's forks start at the heights where
    // the previous coin's branches end: 95 with a spread of 40 gives 55 and 135, and those with 20
    // give 35, 75, 115 and 155. Changing a spread means changing the next row.
    struct Coin {
        const char* caption;
        int16_t y;
        std::array<int16_t, 4> forkY;
        int16_t forkX, spread, forks;
        int16_t px, barX, py;
        const char* paths;
    };
    static const Coin Coins[] = {
        {"1st Coin.", 40, {95}, 148, 40, 1, 180, 178, 30, "2"},
        {"2nd Coin.", 95, {55, 135}, 233, 20, 2, 263, 262, 10, "4"},
        {"3rd Coin.", 150, {35, 75, 115, 155}, 320, 10, 4, 350, 348, 1, "8"},
    };
    // Clamping keeps the loop within the three coins of the table. At 0 no coin, fork or outcome
    // is drawn, but the text about the probabilities still is.
    const int coins = std::clamp<int>(CycleStep, 0, 3);
    if (coins == 1) {
        label(240, 30, QStringLiteral("Combinations = 2"), LightRed);
        label(260, 48, QStringLiteral("H"), LightRed);
        label(260, 128, QStringLiteral("T"), LightRed);
    } else if (coins == 2) {
        label(330, 10, QStringLiteral("Combinations = 4"), LightRed);
        const char* outcomes[] = {"H H", "H T", "T H", "T T"};
        const int16_t ys[] = {28, 70, 108, 151};
        for (int i = 0; i < 4; ++i)
            label(340, ys[i], QString::fromUtf8(outcomes[i]), LightRed);
    } else if (coins == 3) {
        label(440, 1, QStringLiteral("Combinations = 8"), LightRed);
        // The outcomes are listed from top to bottom in the order of the branches, heads above
        // tails at every fork, so each stands level with its own path.
        const char* outcomes[] = {"H H H", "H H T", "H T H", "H T T", "T H H", "T H T", "T T H", "T T T"};
        for (int i = 0; i < 8; ++i)
            label(420, 18 + 20 * i, QString::fromUtf8(outcomes[i]), LightRed);
    }
    for (int c = 0; c < coins; ++c) {
        const Coin& coin = Coins[c];
        DrawCoin(100, coin.y, CoinFaces[static_cast<std::size_t>(c)]);
        label(12, coin.y - 10, QString::fromUtf8(coin.caption), Green, true);
        for (int f = 0; f < coin.forks; ++f)
            DrawCoinBranch(coin.forkX, coin.forkY[static_cast<std::size_t>(f)], coin.spread);
        label(coin.px, coin.py, QStringLiteral("1"), Grey);
        DrawLine(0, coin.barX, coin.py + 13, 0, 10, 0, Grey);
        label(coin.px, coin.py + 15, QString::fromUtf8(coin.paths), Grey);
    }
    label(-20, 240, QStringLiteral("The probability of tossing one, two or three"), Red, true);
    label(-20, 255, QStringLiteral("heads is 0.5, 0.25 and 0.125."), Red, true);
    // Taken before the row is printed, this marks where its texts begin, so that printedDepth can
    // later measure how far down this row reaches.
    const qsizetype firstOfRow = printedCount();
    int16_t x = fraction(-20, 275, QStringLiteral("One Head, with three coins"), Red, true, QStringLiteral("1"),
                         QStringLiteral("8"), true);
    for (int i = 0; i < 2; ++i)
        x = fraction(x + 10, 275, QStringLiteral("+"), Red, false, QStringLiteral("1"), QStringLiteral("8"), true);
    fraction(x + 10, 275, QString(), Red, true, QStringLiteral("3"), QStringLiteral("8"), true);
    // The second row of fractions stands a clear gap below the first: its
    // numerators stand as far above its line as the first row's do, and
    // the first row's denominators reach as far below theirs as printed.
    const int16_t secondY = static_cast<int16_t>(std::max(295.0, std::ceil(275 + printedDepth(firstOfRow) + 2)));
    x = fraction(-20, secondY, QStringLiteral("Three Heads"), Red, true, QStringLiteral("1"), QStringLiteral("2"), true);
    for (int i = 0; i < 2; ++i)
        x = fraction(x + 10, secondY, QStringLiteral(" ") + Times + QStringLiteral(" "), Red, false, QStringLiteral("1"),
                     QStringLiteral("2"), true);
    fraction(x + 10, secondY, QString(), Red, true, QStringLiteral("1"), QStringLiteral("8"), true);

    CalculationsPage page(*this, 148);
    worked::calcText(10, 25, QStringLiteral("One Head, with three coins = .125 + .125 + .125 = .375"));
    // Two heads come up on three of the eight paths: HHT, HTH and THH.
    worked::calcText(10, 50, QStringLiteral("Two Heads, with three coins = .125 + .125 + .125 = .375"));
    worked::calcText(10, 75, QStringLiteral("Three Heads, with three coins = .5 ") + Times + QStringLiteral(" .5 ")
                                 + Times + QStringLiteral(" .5 = .125"));
}

void DataAnalysis::DrawBall(int16_t x, int16_t y, int32_t colour)
{
    DrawCircle(-2, x, y, 20, colour);
    const int16_t offsets[4] = {20, 32, 44, 56};
    const int16_t radii[4] = {35, 45, 55, 70};
    const int16_t halfAngles[4] = {30, 25, 20, 15};
    for (int i = 0; i < 4; ++i)
        DrawCircle(0, x - offsets[i], y, radii[i], White, static_cast<double>((360 - halfAngles[i]) * Radian),
                   static_cast<double>(halfAngles[i] * Radian));
}

// A score fraction "name = count/8", then its lowest terms when they differ
// in both parts, then its decimal; returns nothing.
void DataAnalysis::printScore(int16_t x, int16_t y, const QString& name, int16_t count, int32_t colour,
                              bool withEquals)
{
    int16_t end = fraction(x, y, name, colour, withEquals, QString::number(count), QStringLiteral("8"), true);
    // For 6 the divisor is 2 and 3/4 follows; for 3 it is 1 and no second fraction is printed. A
    // count of 0 has divisor 8, since gcd(0, 8) is 8, and gives 0/1.
    const int divisor = std::gcd<int>(count, 8);
    if (divisor > 1) {
        end = fraction(end + 10, y, QString(), colour, true, QString::number(count / divisor),
                       QString::number(8 / divisor), true);
    }
    label(end + (withEquals ? 10 : 5), y, QStringLiteral(" = ") + plain(count / 8.0), colour, true);
}

void DataAnalysis::DrawAdditionLaw()
{
    // Centres of the balls by sector number, around the pointer's pivot at (250, 125). Element 0
    // is unused because sector 0 means that the pointer is at none.
    static constexpr int16_t Positions[9][2] = {{0, 0},     {135, 125}, {365, 125}, {250, 35}, {250, 215},
                                                {165, 190}, {165, 60},  {335, 190}, {335, 60}};
    for (int k = 1; k <= 8; ++k)
        DrawBall(Positions[k][0], Positions[k][1], BallColours[k]);
    printScore(40, 15, QStringLiteral("Probability."), RedBallCount, LightRed, false);
    label(-20, 250, QStringLiteral("Probability increases with the number of opportunities"), Magenta, true);
    int16_t x = fraction(-20, 270, QStringLiteral("Probability of selecting a red ball"), Magenta, true,
                         QStringLiteral("1"), QStringLiteral("8"), true);
    for (int i = 0; i < 2; ++i)
        x = fraction(x + 10, 270, QStringLiteral(" + "), Magenta, false, QStringLiteral("1"), QStringLiteral("8"),
                     true);
    label(x + 10, 270, QStringLiteral("... N(red balls)"), Magenta, true);
    label(320, 288, QStringLiteral("Note the score and average over a number of tries."), Black, false, 7);
    label(320, 300, QStringLiteral("Example uses random coloured ball selection."), Black, false, 7);
    // The tries come after the balls and texts because they paint white areas over the picture,
    // and before the calculations page is opened so that they still land on the picture.
    drawTries();

    CalculationsPage page(*this, 148);
    using worked::CalcColour;
    x = fraction(10, 25, QStringLiteral("Probability of selecting a red ball"), CalcColour, true, QStringLiteral("1"),
                 QStringLiteral("8"));
    // Many red balls carry the sum on to a second line rather than off the
    // page's right edge.
    int y = 25;
    // Starts a new line when the next piece would pass the right edge. At x 405 a piece of 40
    // would end at 445, beyond 440, so it goes to x 20, 45 units lower.
    const auto room = [&](int needed) {
        if (x + needed > CalcPageRightEdge) {
            x = 20;
            y += 45;
        }
    };
    // The first 1/8 is printed already, so this adds one fewer than the number of red balls: three
    // balls add two more.
    for (int i = 1; i < RedBallCount; ++i) {
        room(40);
        x = fraction(x + 10, y, QStringLiteral(" + "), CalcColour, false, QStringLiteral("1"), QStringLiteral("8"));
    }
    // More room is asked for than for a single term, so that the total and its decimal value stay
    // on one line.
    room(80);
    x = fraction(x + 10, y, QString(), CalcColour, true, QString::number(RedBallCount), QStringLiteral("8"));
    worked::calcText(x + 10, y, QStringLiteral(" = ") + plain(RedBallCount / 8.0).trimmed());
}

// One try of the pointer: drawn over the picture at once, and kept so that
// a redraw of the same balls shows it again.
void DataAnalysis::pointerTry()
{
    // Eight tries make a full round. A further press changes the trigger buttons and leaves score,
    // list and pointer as they are.
    if (TryCount >= 8) {
        SetTriggerButtons(-1, -1, 0);
        return;
    }
    ++TryCount;
    PointerSector = sectorAt(PointerAngle);
    // Sector 0 is tested first because it stands for no sector; it counts as a miss.
    const bool hit = PointerSector > 0 && TargetSectors[static_cast<std::size_t>(PointerSector)] == 1;
    if (hit)
        ++HitCount;
    // The result is stored before it is drawn, because drawTry recognises the newest try by its
    // place at the end of the list.
    TryHits.append(hit);
    {
        // The press arrives outside a normal redraw, so a drawing state is set up for this one
        // drawing; the block ends it before the next angle is chosen.
        TopicDrawingState drawing(*this);
        drawTry(static_cast<int>(TryHits.size()) - 1);
    }
    if (platform::RandomSource* random = platform::services().random) {
        random->randomize();
        // This is the angle for the next try. PointerSector keeps the sector of the try on show,
        // which is why drawTry points by the sector and not by PointerAngle. A random 0.6 gives
        // 4.8, cut to 4, so 180 degrees; the range is 0 to 315. Without a random source the angle
        // stays the same.
        PointerAngle = static_cast<int16_t>(std::floor(static_cast<double>(random->next()) * 8) * 45);
    }
}

// The tries made on these balls, as the tries drew them.
void DataAnalysis::drawTries()
{
    for (int i = 0; i < TryHits.size(); ++i)
        drawTry(i);
}

// Try i: its line in the list of hits and misses; the last try also its
// pointer and the actual score.
void DataAnalysis::drawTry(int i)
{
    const bool hit = TryHits.value(i);
    label(-45, 13 * (i + 1) + 15, hit ? QStringLiteral("Hit.") : QStringLiteral("Miss."), hit ? Red : Blue);
    // Earlier tries add just their line of text. Pointer and score exist once, for the newest try,
    // so redrawing the list does not draw one pointer over another.
    if (i != TryHits.size() - 1)
        return;
    // The white disc wipes the pointer of the try before, and the white box below does the same
    // for its score. Both must come before the new ones.
    DrawCircle(-2, 250, 125, 92, White);
    DrawLineAtAngle(12, 250, 125, nearestInt16(92 - TextSizeIncrease), sectorAngle(PointerSector), Brown, -1);
    DrawLine(0, 305, 225, 0, 250, 25, White, QStringLiteral("BF"));
    printScore(315, 230, QStringLiteral("Actual Score"), HitCount, LightBlue, true);
}

// The die is built up in layers: corner discs and boxes for the body, then the black outline, then
// the dots, so each layer must follow the one it covers. Here x is near the left edge, not the
// centre: the body reaches from about x - 16 to x + 56.
void DataAnalysis::DrawDie(int16_t x, int16_t y, int16_t face)
{
    for (const auto& centre : {std::pair{x - 5, y - 20}, {x + 45, y - 20}, {x - 5, y + 20}, {x + 45, y + 20}})
        DrawCircle(-2, centre.first, centre.second, 11, LightCyan);
    DrawLine(0, x - 5, y - 29, 0, 50, 58, LightCyan, QStringLiteral("BF"));
    DrawLine(0, x - 15, y - 20, 0, 10, 40, LightCyan, QStringLiteral("BF"));
    DrawLine(0, x + 45, y - 20, 0, 10, 40, LightCyan, QStringLiteral("BF"));
    // Each corner gets a quarter of a circle with the radius of its disc. Angles run anticlockwise
    // from the right, so 90 to 180 degrees is the top left corner.
    DrawCircle(0, x - 5, y - 20, 11, Black, static_cast<double>(90 * Radian), static_cast<double>(180 * Radian));
    DrawCircle(0, x + 45, y - 20, 11, Black, static_cast<double>(1 * Radian), static_cast<double>(90 * Radian));
    DrawCircle(0, x - 5, y + 20, 11, Black, static_cast<double>(180 * Radian), static_cast<double>(270 * Radian));
    DrawCircle(0, x + 45, y + 20, 11, Black, static_cast<double>(270 * Radian), static_cast<double>(1 * Radian));
    DrawLine(0, x - 5, y - 29, 0, 50, 0, Black);
    DrawLine(0, x - 5, y + 29, 0, 50, 0, Black);
    DrawLine(0, x - 16, y - 20, 0, 0, 41, Black);
    DrawLine(0, x + 56, y - 20, 0, 0, 41, Black);
    const int16_t left = x + 1, middle = x + 19, rightColumn = x + 37;
    const int16_t top = y - 11, bottom = y + 11;
    QVector<std::pair<int16_t, int16_t>> pips;
    // Faces are made from shared groups: the centre for odd faces, a side pair for 2 and 6, a
    // diagonal for 3 and four corners for 4 to 6. So 5 is corners and centre, and 6 is corners and
    // side pair. A face outside 1 to 6 leaves the die blank.
    if (face == 1 || face == 3 || face == 5)
        pips.append({middle, y});
    if (face == 2 || face == 6)
        pips.append({{left, y}, {rightColumn, y}});
    if (face == 3)
        pips.append({{left, top}, {rightColumn, bottom}});
    if (face >= 4 && face <= 6)
        pips.append({{left, top}, {rightColumn, top}, {left, bottom}, {rightColumn, bottom}});
    for (const auto& pip : pips)
        DrawCircle(-2, pip.first, pip.second, 4, LightRed);
}

void DataAnalysis::DrawMultiplicationLaw()
{
    label(50, 140,
          QStringLiteral("Calculate the probability of ") + plain(DiceCount) + QStringLiteral(", ") + plain(DiceValue)
              + QStringLiteral("'s. or any other single number."),
          Red, true);
    DrawLine(0, -10, 50, 0, 480, 80, LightGreen, QStringLiteral("BFS"));
    DrawLine(0, -10, 50, 0, 480, 80, Green, QStringLiteral("B"));
    static constexpr int16_t DieX[7] = {0, 25, 100, 175, 250, 323, 396};
    // Drawing stops at the first 0, so the faces have to fill the array from element 1 without
    // gaps. A single die stands at x 50 instead of the first place in the row.
    for (int i = 1; i <= 6 && DiceFaces[i] != 0; ++i)
        DrawDie(i == 1 && DiceCount == 1 ? 50 : DieX[i], 90, DiceFaces[i]);
    label(100, 20, QStringLiteral("Throws = ") + plain(ThrowCount), Blue, true, 10);
    label(250, 20, QStringLiteral("Success = ") + plain(SuccessCount), Blue, true, 10);
    const int16_t end =
        fraction(300, 180, QStringLiteral("Actual"), Green, true, QStringLiteral("Success ") + plain(SuccessCount),
                 QStringLiteral("Throws ") + plain(ThrowCount), true, 10);
    // Before the first throw 0 / 0 has no value: the house rule's word
    // stands in its place.
    const double ratio = ThrowCount == 0 ? 0.0 : static_cast<double>(SuccessCount) / ThrowCount;
    // With five or six dice a success is rare and the ratio has many decimals, so it is cut to
    // four: 1 in 3000 is shown as .0003. With fewer dice the ratio is printed as it is.
    const double shown = DiceCount >= 5 ? static_cast<double>(roundHalfEven(ratio * 10000.0) / 10000) : ratio;
    label(end + 10, 180, QStringLiteral(" = ") + (ThrowCount == 0 ? undefinedText() : plain(shown)), Green, true, 10);
    label(-60, 245,
          QStringLiteral("Probability of any number on a single dice throw is 1 \u00F7 6"), Cyan, true);
    label(-60, 260, QStringLiteral("Of the same selected number on all six dice = "), Cyan, true);
    int16_t x = fraction(-60, 280, QString(), Cyan, false, QStringLiteral("1"), QStringLiteral("6"), true);
    for (int i = 0; i < 5; ++i)
        x = fraction(x + 10, 280, QStringLiteral(" ") + Times + QStringLiteral(" "), Cyan, false, QStringLiteral("1"),
                     QStringLiteral("6"), true);
    constexpr int SixDiceOutcomes = 6 * 6 * 6 * 6 * 6 * 6;
    x = fraction(x + 10, 280, QString(), Cyan, true, QStringLiteral("1"), QString::number(SixDiceOutcomes), true);
    label(x + 10, 280, QStringLiteral(" = ") + ShortText(1.0 / SixDiceOutcomes), Cyan, true);
    label(130, 303, QStringLiteral("Probability range.  0 can never occur to 1 certainty."), LightRed);

    CalculationsPage page(*this, 148);
    using worked::CalcColour;
    x = -20;
    double d = 1;
    int16_t end2 = x;
    const int dice = nearestInt16(DiceCount);
    // One factor of 1/6 is printed for each die, 30 units apart, while d gathers the denominator:
    // three dice give 6 × 6 × 6 = 216 and the result 1/216.
    for (int i = 1; i <= dice; ++i) {
        x = static_cast<int16_t>(x + 30);
        end2 = fraction(x, 25, QString(), CalcColour, false, QStringLiteral("1"), QStringLiteral("6"));
        // The multiplication sign is left out after the last factor, so that end2 is then the end
        // of a fraction and the result can follow directly.
        if (i < DiceCount)
            end2 = worked::calcText(x + 20, 25, QStringLiteral(" ") + Times + QStringLiteral(" "));
        d *= 6;
    }
    fraction(end2 + 7, 25, QString(), CalcColour, true, QStringLiteral("1"), plain(static_cast<double>(d)));
}
