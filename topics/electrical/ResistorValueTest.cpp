#include "topics/electrical/ResistorValueTest.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/WorkedText.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "shell/ShellState.h"

#include <array>
#include <cmath>
#include <optional>

using namespace worked;

namespace {

using platform::rgb;

// The E24 preferred numbers of one decade in slots 1 to 24; slot 0 reads 0.
constexpr std::array<double, 25> E24Values = {0,   1,   1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2,   2.2, 2.4, 2.7, 3,
                                              3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
constexpr int LastE24Slot = 24;
constexpr int HighestDecade = 6; // values up to 9.1 Mohms

// The colour names of the digits 0 to 9, each followed by one blank;
// slot 10 is empty.
const std::array<QString, 11> ColourNames = {
    QStringLiteral("BLACK "), QStringLiteral("BROWN "),  QStringLiteral("RED "),  QStringLiteral("ORANGE "),
    QStringLiteral("YELLOW "), QStringLiteral("GREEN "), QStringLiteral("BLUE "), QStringLiteral("VIOLET "),
    QStringLiteral("GREY "),  QStringLiteral("WHITE "),  QString()};
const std::array<QString, 11> DigitTexts = {
    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
    QString()};

// The band colour of each digit.  The key prints its rows in these same
// colours, so that a band can be matched against the key.
constexpr std::array<int32_t, 10> BandColours = {
    rgb(0, 0, 0),     rgb(126, 64, 56),  rgb(255, 0, 0),    rgb(253, 139, 0),   rgb(255, 255, 0),
    rgb(0, 255, 0),   rgb(0, 0, 255),    rgb(175, 18, 175), rgb(180, 181, 184), rgb(255, 255, 255)};

constexpr int32_t BodyColour = rgb(254, 213, 171);
constexpr int32_t GoldBand = rgb(230, 190, 87);
constexpr int32_t SilverBand = rgb(221, 219, 219);
constexpr int32_t GoldText = rgb(215, 90, 0);

constexpr double BandY = 70;        // centre line of the resistor
constexpr double BandLeft[4] = {110, 140, 170, 200};

double powerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

// The number a digit character of the band text stands for; 0 for anything
// else, as for a missing second digit.
int digitOf(const QString& text, int index)
{
    if (index >= text.size())
        return 0;
    const int digit = text.at(index).digitValue();
    return digit >= 0 && digit <= 9 ? digit : 0;
}

// A key row printed straight on the picture at x 500 (no offset) and the row
// position times TextScaleY, in bold Verdana of 10 points plus the zoom step.
void printKeyRow(double row, const QString& text, int32_t colour)
{
    PictureBox* pic = CurrentPicture;
    if (!pic)
        return;
    pic->setFontName(QStringLiteral("Verdana"));
    pic->setFontItalic(false);
    pic->setFontBold(true);
    if (!pic->setFontSize(10.0 + static_cast<double>(TextSizeIncrease)))
        return;
    pic->setForeColour(colourFromCode(colour));
    pic->setCurrentX(500);
    pic->setCurrentY(static_cast<double>(row * TextScaleY));
    pic->print(text);
    SetDrawColour(Black);
}

} // namespace

ResistorValueTest::ResistorValueTest()
    : SubTopicTableForm(QStringLiteral("ResistorValueTest"), formNumberOf("ResistorValueTest"),
                QStringLiteral("RESISTOR VALUE TEST"))
{
    createTriggers(2);
}

std::span<const SubTopicRow<ResistorValueTest>> ResistorValueTest::subTopicRows() const
{
    // Print, copy and notes; no value pairs; "Next Value" and "Answer".
    static const Row Rows[] = {{.title = "Select Random Value.",
                                .toolbarMask = toolbar::WithoutCalculations,
                                .triggers = {"Next Value", "Answer"}}};
    return Rows;
}

void ResistorValueTest::setDefaults(int /*subTopic*/)
{
    TextOffsetX = 0;
    // No value pairs to show.
    InputPairCount = -1;
}

// ---- Drawing --------------------------------------------------------------

void ResistorValueTest::drawSubTopic(int /*subTopic*/)
{
    setCaption(subTopicCaption());
    drawColourKey();

    // A redraw that only lays out shows the same resistor, and its answer
    // when that was shown.
    const bool layoutOnly = !redrawAnswersAction();
    if (!layoutOnly) {
        pickRandomValue();
        AnswerShown = false;
    }
    const int16_t decade = roundToPreferredValue();
    label(80, 200, QStringLiteral("What is Resistor Value ?"), Black, 1 != 0, 10);

    // The digits of the value in ohms without its decimal point: 4700 and
    // 4.7 both give 4 and 7.
    const QString digits = ShortText(ResistorValue).remove(QLatin1Char('.'));
    const int digit1 = digitOf(digits, 0);
    const int digit2 = digitOf(digits, 1);
    drawBandLabels(digit1, digit2, decade);

    int32_t bands[4] = {Black, Black, GoldBand, SilverBand};
    ColourNameToRgb(ColourNames[static_cast<size_t>(digit1)], bands[0]);
    ColourNameToRgb(ColourNames[static_cast<size_t>(digit2)], bands[1]);
    if (decade >= 1)
        ColourNameToRgb(ColourNames[static_cast<size_t>(decade - 1)], bands[2]);
    drawResistor(bands);
    if (layoutOnly && AnswerShown)
        showAnswer();
}

// The colour-code key on the right: the ten digits in their colours, then
// the tolerances.
void ResistorValueTest::drawColourKey() const
{
    label(500, 20, QStringLiteral("Colour Code."), DarkGrey, 1 != 0, 10);
    printKeyRow(38, QStringLiteral("0 Black"), Black);
    // White text needs a grey background.
    DrawLine(0, 495, 175, 0, 90, 15, LightGrey, QStringLiteral("BF"));
    for (int n = 1; n <= 9; ++n) {
        const auto index = static_cast<size_t>(n);
        printKeyRow(static_cast<double>(40 + 15 * n), DigitTexts[index] + QStringLiteral(" ") + ColourNames[index],
                    BandColours[index]);
    }
    label(500, 195, QStringLiteral("Tolerance"), DarkGrey, 1 != 0, 10);
    printKeyRow(210, QStringLiteral("2% = Red"), rgb(255, 0, 0));
    printKeyRow(225, QStringLiteral("5% = Gold"), GoldText);
    printKeyRow(240, QStringLiteral("10% = Silver"), SilverBand);
}

// A new random preferred value: a number of the E24 series (slot 0 reads 0
// and becomes 1 ohm) times 10 to the power 0..6.
void ResistorValueTest::pickRandomValue()
{
    platform::RandomSource* random = platform::services().random;
    if (!random)
        return;
    random->randomize();
    const auto slot = toInt16(24.0 * random->next());
    const auto exponent = toInt16(6.0 * random->next());
    if (!slot || !exponent || *slot < 0 || *slot > LastE24Slot)
        return;
    ResistorValue = InSingleRange(E24Values[static_cast<size_t>(*slot)] * powerOfTen(*exponent));
    if (ResistorValue == 0.0)
        ResistorValue = 1.0;
}

// Finds the E24 pair of a decade that holds the value and moves the value to
// the nearer of the two; returns the decade.  A value the random pick made
// is a preferred value already and stays as it is.
int16_t ResistorValueTest::roundToPreferredValue()
{
    for (int slot = 1; slot < LastE24Slot; ++slot) {
        for (int16_t decade = 0; decade <= HighestDecade; ++decade) {
            const double lo = InSingleRange(E24Values[static_cast<size_t>(slot)] * powerOfTen(decade));
            const double hi = InSingleRange(E24Values[static_cast<size_t>(slot) + 1] * powerOfTen(decade));
            if (lo <= ResistorValue && ResistorValue <= hi) {
                ResistorValue = ResistorValue > lo + (hi - lo) / 2 ? hi : lo;
                return decade;
            }
        }
    }
    return 0;
}

// The band colours named beside the resistor, the multiplier gold with its
// note below 10 ohms, and the silver tolerance.
void ResistorValueTest::drawBandLabels(int digit1, int digit2, int16_t decade) const
{
    label(110, 120, ColourNames[static_cast<size_t>(digit1)], Black, false, 8);
    label(140, 135, ColourNames[static_cast<size_t>(digit2)], Black, false, 8);
    if (decade >= 1) {
        label(170, 150, ColourNames[static_cast<size_t>(decade - 1)], Black, false, 8);
    } else {
        label(170, 150, QStringLiteral("Gold "), Black, false, 8);
        label(150, 220, QStringLiteral("Third band coloured gold, multiplier of 0.1"), Black, false, 8);
        label(150, 232, QStringLiteral("See topic Notes."), Black, false, 8);
    }
    label(200, 165, QStringLiteral("Silver"), Black, false, 8);
}

void ResistorValueTest::drawResistor(const int32_t (&bandColours)[4]) const
{
    // Rounded ends, leads and body.
    DrawCircle(-2, 100, BandY, 44, BodyColour, 0, 0, 2.0);
    DrawCircle(-2, 300, BandY, 44, BodyColour, 0, 0, 2.0);
    DrawLine(12, 30, BandY, 0, 65, 0, Black);
    DrawLine(12, 322, BandY, 0, 50, 0, Black);
    DrawLine(0, 100, 40, 0, 200, 60, BodyColour, QStringLiteral("BF"));
    for (int band = 0; band < 4; ++band)
        DrawResistorBand(BandLeft[band], bandColours[band]);
    // Highlights on the left end.
    DrawCircle(14, 88, BandY, 42, White, 330 * RadiansPerDegree, 25 * RadiansPerDegree, 1.5);
    DrawCircle(14, 90, BandY, 42, White, 320 * RadiansPerDegree, 45 * RadiansPerDegree, 1.5);
}

// One band: twenty right halves of a tall ellipse side by side, so that the
// band follows the curve of the body.
void ResistorValueTest::DrawResistorBand(double x, int32_t colour)
{
    for (int j = 1; j <= 20; ++j)
        DrawCircle(12, x + static_cast<double>(j), BandY, 39, colour, 270 * RadiansPerDegree, 85 * RadiansPerDegree,
                   2.5);
}

// ---- Answer and value text -----------------------------------------------

void ResistorValueTest::triggerPressed(int index)
{
    CurrentPicture = Picture1;
    if (index == 0)
        results();
    else if (index == 1)
        showAnswer();
}

void ResistorValueTest::showAnswer()
{
    // The answer belongs to the drawing, so it uses the drawing's offsets
    // even when another window has changed them since.
    TextOffsetX = drawingOffset(0);
    TextScaleY = 1.28;
    DrawLine(0, 52, 272, 0, 400, 40, Black, QStringLiteral("BF"));
    DrawLine(0, 50, 270, 0, 400, 40, DarkCyan, QStringLiteral("BF"));
    DrawLine(0, 50, 270, 0, 400, 40, Cyan, QStringLiteral("B"));
    QString formatted;
    FormatResistance(ResistorValue, formatted);
    label(60, 282, QStringLiteral("Resistor value = ") + ResistanceText(ResistorValue) + QStringLiteral(" or ") + formatted, Cyan, 1 != 0, 10);
    TextOffsetX = restingOffset();
    AnswerShown = true;
}

QString ResistorValueTest::ResistanceText(double ohms)
{
    if (ohms >= 1000000.0)
        return QStringLiteral(" ") + ShortText(static_cast<double>(ohms) * 0.000001) + QStringLiteral("MOhms");
    if (ohms >= 1000.0)
        return QStringLiteral(" ") + ShortText(static_cast<double>(ohms) * 0.001) + QStringLiteral("kOhms");
    return SignedShortText(ohms) + QStringLiteral("ohms");
}

void ResistorValueTest::ColourNameToRgb(ByRef<QString> name, ByRef<int32_t> colour)
{
    name = TrimBlanks(name.get());
    for (size_t digit = 0; digit < BandColours.size(); ++digit) {
        if (name.get() == TrimBlanks(ColourNames[digit])) {
            colour = BandColours[digit];
            return;
        }
    }
}

// ---- Notes ----------------------------------------------------------------

QStringList ResistorValueTest::notes(int /*subTopic*/) const
{
    return {
        QStringLiteral("Resistor values can be determined using the Resistor Colour Code. For the 4-band type, the "
                       "first two bands are numerical values the third is the multiplier or number of noughts."),
        QStringLiteral("For example 3.9kOhms = orange(3), white(9), red(2) = 3900ohms or 3.9kOhms. For values below "
                       "10ohms the third band is coloured gold which is a multiplier of 0.1. The fourth band "
                       "indicates tolerance."),
        QStringLiteral(" Resistors are also made as 5-band types, which have three numerical bands before the "
                       "multiplier. The Toolbox menu has routines for both the 4-band and the 5-band colour codes, "
                       "and for preferred resistor values. The most common ranges are E12 (10%) and E24 (5%): the "
                       "closer the tolerance, the more values a range needs to cover each decade."),
        QStringLiteral("The Toolbox will also find the preferred type nearest to a value. Close tolerance, high "
                       "stability resistors come in the E48 (2%), E96 (1%) and E192 (0.5%) ranges, at a higher "
                       "cost."),
    };
}
