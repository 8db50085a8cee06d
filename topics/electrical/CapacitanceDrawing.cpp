#include "topics/electrical/Capacitance.h"
#include "topics/electrical/TimeConstants.h"

#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "topics/electrical/ClearLabels.h"
#include "library/WorkedRows.h"
#include "platform/PictureBox.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");

// "R × C = number = time" worked from the typed values.
QString rcRow(double ohms, double farads, const WorkedResult& time)
{
    const worked::StepTexts s
        = worked::step({worked::typed(ohms), worked::typed(farads)}, [](const double* a) { return a[0] * a[1]; }, time,
                       {timeText, worked::ResultForm::Restated});
    return s.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + s.operands[1] + s.tail();
}
const QString Squared = QStringLiteral("\u00B2");
const QString Equals = QStringLiteral(" = ");

// After one time constant exactly: charged to 1 - e^-1 of the supply, e^-1
// of the current left, the values the page's 1 - e^(-t1/T) works to at t1 = T.
const double ChargedAtOneT = timeconstant::RisenAtOneT;
const double CurrentLeftAtOneT = timeconstant::LeftAtOneT;

// ---- Transient curves --------------------------------------------------------------

// The 161 samples of a transient curve: t from 0 to 1.6 in single steps of
// 0.01, with its decay term 10 to the power -t.
template <class Sample>
void forEachSample(Sample sample)
{
    double t = 0;
    for (int i = 0; i <= 160; ++i) {
        sample(t, InSingleRange(std::pow(10.0, -static_cast<double>(t))));
        t += 0.01;
    }
}

// One point of a curve, set straight on the picture in the palette colour
// (7 is light grey there); y is a drawing position.
void plotPoint(double x, double y, int32_t colour)
{
    if (CurrentPicture)
        CurrentPicture->pset(QPointF(x, y * TextScaleY), paletteColour(colour));
}

// A number turned into its text and read back, as the working keeps it.
double readBack(double value)
{
    return InSingleRange(LeadingNumber(ShortText(value)));
}

// The charging current's loop from (55, 90) round the capacitor: its top
// runs below the value text R1 prints centred under itself at (93, 57)
// (size code 7, 7 units below the lead), its right leg down to y 180.
QString chargeLoop()
{
    int top = 70;
    if (CurrentPicture && TextScaleY > 0 && SetTextFont(7, false))
        top = std::max(top, static_cast<int>(std::ceil(57 + 7 + CurrentPicture->textHeight() / TextScaleY + 2)));
    return QStringLiteral("C9 U%1 R60 D%2 L60 U20").arg(90 - top).arg(180 - top);
}

QString areaText(double squareCentimetres)
{
    return unitText<FormatArea>(squareCentimetres);
}

} // namespace

// ---- Sub-topic 0: charging ------------------------------------------------------------

void Capacitance::DrawCapacitorCharging()
{
    setCaption(subTopicCaption());

    DrawBattery(120, 80, 4, -1);
    DrawCommands(120, 80, QStringLiteral("c0 u40 r130 d10 bd55 d30 bd25 d20 l130 u60"));
    DrawResistorVertical(250, 50, QStringLiteral("1"), DarkGreen, typedText(ResistorR, resistanceText));
    DrawCapacitorVertical(250, 112, QStringLiteral("1"), DarkYellow, CapacitorC);
    // The capacitor's voltage stands right of its value (printed 15 units
    // right of it), its extension lines reaching 7 past it.
    const int valueEnd = 250 + 15 + WidestText({capacitanceText(CapacitorC)}, 7, false);
    const int dimensionX = std::max(308, valueEnd + 3);
    DrawVerticalDimension(static_cast<double>(dimensionX), 180, 25, Red, 0, QStringLiteral("VC"), 0, -1);
    DrawLine(0, 255, 115, 0, static_cast<double>(dimensionX + 7 - 255), 0, Red);
    DrawLine(0, 255, 180, 0, static_cast<double>(dimensionX + 7 - 255), 0, Red);
    DrawLine(0, 230, 60, 0, 0, 80, DarkBlue);
    DrawArrowDown(230, 140, DarkBlue, 7);
    label(200, 100, QStringLiteral("IC"), DarkBlue);
    clearlabels::valueBeforeBattery(120, 70, 95, typedText(SupplyVoltage, voltageText), Red);

    const WorkedResult time = productResult(ResistorR, CapacitorC);
    assignResult(ChargeTime, time);
    // The voltage at y from the battery voltage as typed, rounded as it
    // stands, as the page works it.
    const double v63 = worked::typedValue(SupplyVoltage) * ChargedAtOneT;

    label(380, 25, QStringLiteral("V = ") + typedText(SupplyVoltage, voltageText), DarkRed, true);
    label(380, 40, QStringLiteral("R = ") + typedText(ResistorR, resistanceText), DarkGreen, true);
    label(380, 55, QStringLiteral("C = ") + typedText(CapacitorC, capacitanceText), DarkYellow, true);
    label(380, 70, QStringLiteral("T = ") + resultText(time, timeText), Blue, true);
    label(380, 85, QStringLiteral("V @ y = ") + exactText(v63, voltageText), DarkMagenta, true);

    DrawLine(0, 400, 185, 0, 150, 0, Black);
    DrawLine(0, 400, 115, 0, 0, 70, Black);
    DrawLine(3, 400, 150, 0, 150, 0, Blue);
    label(390, 136, QStringLiteral("y"), Blue);
    label(390, 115, QStringLiteral("+"), Black);
    label(500, 185, QStringLiteral("Time >>>"), DarkRed);
    label(390, 215, QStringLiteral("Charging waveform across C."), Black);
    forEachSample([](double t, double decay) { plotPoint(402 + 75 * t, 50 * (1.5 + decay) + 59, Red); });

    // 1 - e^-1 of the supply, as the charging waveforms work it, printed
    // with the figures the step needs; the picture's formula names the
    // constant in that one form (0.6321, not 63%, which gives another
    // voltage).
    const StepTexts chargedStep
        = step({typed(SupplyVoltage), timeconstant::risenAtOneTOperand()},
               [](const double* v) { return v[0] * v[1]; }, v63,
               {voltageText, ResultForm::Restated});
    label(20, 260, QStringLiteral("Voltage at y = Battery voltage ") + Times + QStringLiteral(" ") + chargedStep.operands[1],
          Blue, true, 10);
    label(20, 290, QStringLiteral("Time to reach y = R ") + Times + QStringLiteral(" C"), DarkRed, true, 10);

    CalculationsPage page(*this, 148);
    calcText(10, 25,
             QStringLiteral("Voltage at y = ") + chargedStep.operands[0] + QStringLiteral(" ") + Times
                 + QStringLiteral(" ") + chargedStep.operands[1] + chargedStep.tail());
    calcText(10, 50, QStringLiteral("Time to y = ") + rcRow(ResistorR, CapacitorC, time));
}

// ---- Sub-topic 1: discharging ------------------------------------------------------------

void Capacitance::DrawCapacitorDischarging()
{
    setCaption(subTopicCaption());

    DrawBattery(120, 80, 4, -1);
    label(70, 105, QStringLiteral("6V"), DarkRed);
    DrawCommands(120, 80, QStringLiteral("c0 u40 r60 d20 br20 bd25 d30 bd35 d20 l80 u47"));
    DrawCommands(220, 60, QStringLiteral("c0 u20 r40 d42 bd45 d43 l120"));
    DrawLine(0, 400, 185, 0, 160, 0, Black);
    DrawLine(0, 400, 80, 0, 0, 105, Black);
    label(390, 80, QStringLiteral("V"), DarkGrey);

    DrawResistorVertical(260, 80, QStringLiteral("1"), DarkGreen, typedText(ResistorR, resistanceText));
    label(350, 240, QStringLiteral("R1 = ") + typedText(ResistorR, resistanceText), DarkGreen, true);
    // The value ends before the resistor's wire at x 260, a size or two
    // smaller where long.
    DrawCapacitorVertical(200, 100, QStringLiteral("1"), Blue, CapacitorC, int16_t{257});
    label(350, 260, QStringLiteral("C1 = ") + typedText(CapacitorC, capacitanceText), Blue, true);
    DrawSmallDot(200, 170, Black);

    const WorkedResult time = productResult(ResistorR, CapacitorC);
    assignResult(ChargeTime, time);
    DrawDischargeSwitch(SwitchS1Closed);

    QString graphLabel;
    if (SwitchS1Closed != 0) {
        setTriggerCaption(0, QStringLiteral("Discharge C1"));
        forEachSample([](double t, double decay) { plotPoint(402 + 75 * t, 100 * (1.5 + decay) - 70, Red); });
        graphLabel = QStringLiteral("Charging waveform across C");
    } else {
        setTriggerCaption(0, QStringLiteral("Charge C1"));
        forEachSample([](double t, double decay) { plotPoint(402 + 75 * t, 100 * (3.5 - decay) - 170, Red); });
        // One time constant on the drawn curve (100% at y 80, 0% at y 180):
        // its decay term 10^-t falls to e^-1 at t = log10(e), so the "37%"
        // mark stands at that level and time, where the curve is 37% of its
        // height (not at 25%, where a level of y 155 would put it).
        const double level = 180 - 100 * CurrentLeftAtOneT;
        const double markX = 402 + 75 * std::log10(std::numbers::e);
        label(370, level - 5, QStringLiteral("37%"), DarkBlue);
        label(375, 180, QStringLiteral("0%"), DarkBlue);
        DrawLine(3, 400, level, 0, markX - 400, 0, DarkBlue);
        DrawLine(3, markX, level, 0, 0, 185 - level, DarkBlue);
        label(markX, 188, QStringLiteral("t"), DarkBlue);
        graphLabel = QStringLiteral("Discharging waveform across C");
    }
    label(380, 205, graphLabel, Black);
    label(350, 280, QStringLiteral("t = ") + resultText(time, timeText), DarkBlue, true);
    label(50, 270, QStringLiteral("t = R ") + Times + QStringLiteral(" C"), DarkBlue, true, 10);

    CalculationsPage page(*this, 148);
    calcText(10, 25, QStringLiteral("t = ") + rcRow(ResistorR, CapacitorC, time));
}

void Capacitance::DrawDischargeSwitch(int16_t atAB)
{
    if (atAB != 0)
        DrawLine(12, 198, 79, 0, -15, -20, DarkGreen);
    else
        DrawLine(12, 202, 79, 0, 15, -20, DarkGreen);
    DrawDot(180, 62, DarkRed);
    DrawDot(220, 62, DarkRed);
    DrawDot(200, 82, DarkRed);
    label(160, 60, QStringLiteral("a"), DarkGrey);
    label(210, 80, QStringLiteral("b"), DarkGrey);
    label(230, 60, QStringLiteral("c"), DarkGrey);
}

// ---- Sub-topic 2: charge and discharge cycle ----------------------------------------------

void Capacitance::DrawChargeDischargeCycle()
{
    setCaption(subTopicCaption());
    setTriggerCaption(1, QStringLiteral("Reverse Charge"));

    DrawCommands(50, 95, QStringLiteral("C0 U38 R50 BR50 R85 BR30 R47 D42 BD39 D55 L177 BL30 L55 U48"));
    DrawResistor(93, 57, QStringLiteral("1"), DarkYellow, ResistorR1);
    DrawResistorVertical(312, 90, QStringLiteral("2"), DarkGreen, typedText(ResistorR2, resistanceText));

    DrawLine(0, 400, 185, 0, 180, 0, Black);
    DrawLine(0, 400, 135, 0, 0, 100, Black);
    label(390, 135, QStringLiteral("+"), Black, true);
    label(390, 225, QStringLiteral("-"), Black, true);
    label(400, 245, QStringLiteral("Charge/Discharge waveform across C"), Black);

    // The capacitor: leads, dielectric and plates.
    DrawCommands(190, 59, QStringLiteral("C0 D40 BD56 D40"));
    DrawLine(0, 125, 100, 0, 130, 50, Green, QStringLiteral("BF"));
    DrawLine(0, 120, 99, 0, 140, 5, DarkBlue, QStringLiteral("BF"));
    DrawLine(0, 120, 150, 0, 140, 5, DarkBlue, QStringLiteral("BF"));

    const bool charging = SwitchS1Closed != 0;
    DrawPushSwitch(105, 178, SwitchS1Closed, QStringLiteral("S1"));
    DrawPushSwitch(237, 42, charging ? 0 : -1, QStringLiteral("S2"));

    // Charge signs show only while charging: "+" on one plate, "-" bars on
    // the other, the way round the battery sets.
    // The row of "+" signs stands on the dielectric (x 125 to 255), a size
    // smaller where our font runs the eighth past the plate's end.
    const QString chargeSigns = QStringLiteral(" + ").repeated(8).trimmed();
    const int16_t signSize = FitSizeBefore(128, {chargeSigns}, 255 - 2, TextSize, true, 5);
    auto minusBars = [](int16_t y) {
        for (int i = 1; i <= 8; ++i)
            DrawLine(0, static_cast<double>(16 * i + 114), y, 0, 7, 1, Black, QStringLiteral("BF"));
    };
    if (PolarityNormal != 0) {
        DrawBattery(50, 95, 4, -1);
        if (charging) {
            DrawCommands(55, 90, chargeLoop());
            DrawArrowUp(115, 90, Blue, 7);
            DrawArrowUp(115, 140, Blue, 7);
            label(128, 103, chargeSigns, DarkRed, true, signSize);
            label(128, 110, chargeSigns, DarkRed, true, signSize);
            minusBars(137);
            minusBars(143);
        } else {
            DrawCommands(265, 90, QStringLiteral("C12 U20 R30 D110 L30 U90"));
            DrawArrowDown(295, 100, Red, 7);
            DrawArrowDown(295, 160, Red, 7);
        }
    } else {
        DrawBattery(50, 95, 4, 0);
        if (charging) {
            DrawCommands(55, 90, chargeLoop());
            DrawArrowDown(115, 90, Blue, 7);
            DrawArrowDown(115, 140, Blue, 7);
            minusBars(109);
            minusBars(115);
            label(128, 131, chargeSigns, DarkRed, true, signSize);
            label(128, 138, chargeSigns, DarkRed, true, signSize);
        } else {
            DrawCommands(265, 90, QStringLiteral("C12 U20 R30 D110 L30 u20"));
            DrawArrowUp(295, 100, Red, 7);
            DrawArrowUp(295, 160, Red, 7);
        }
    }
    if (charging) {
        setTriggerCaption(0, QStringLiteral("Discharge C"));
        label(75, 80, QStringLiteral("I1"), DarkBlue);
    } else {
        setTriggerCaption(0, QStringLiteral("Charge C"));
        label(270, 85, QStringLiteral("I2"), Red);
    }
    DrawChargeCycleCurves(SwitchS1Closed, PolarityNormal);
    DrawSmallDot(190, 57, Black);
    DrawSmallDot(190, 193, Black);

    const WorkedResult chargeCurrent = quotientResult(SupplyVoltage, ResistorR1);
    const WorkedResult dischargeCurrent = quotientResult(SupplyVoltage, ResistorR2);
    label(360, 25, QStringLiteral("Battery Voltage = ") + typedText(SupplyVoltage, voltageText), DarkRed, true);
    label(360, 40, QStringLiteral("R1 = ") + typedText(ResistorR1, resistanceText), DarkYellow, true);
    label(360, 55, QStringLiteral("R2 = ") + typedText(ResistorR2, resistanceText), DarkGreen, true);
    label(360, 70, QStringLiteral("Initial Charge I1 = ") + resultText(chargeCurrent, currentText), Blue, true);
    label(360, 85, QStringLiteral("Initial Discharge I2 = ") + resultText(dischargeCurrent, currentText), Red, true);

    fraction(20, 260, QStringLiteral("Initial Charge Current"), Blue, true, QStringLiteral("Battery Voltage."),
             QStringLiteral("R1"), true);
    fraction(20, 290, QStringLiteral("Initial Discharge Current"), Red, true,
             QStringLiteral("Voltage Developed Across C."), QStringLiteral("R2"), true);

    CalculationsPage page(*this, 148);
    const Work quotient = [](const double* a) { return a[0] / a[1]; };
    const StepOptions restated{currentText, ResultForm::Restated};
    const StepTexts charge = step({typed(SupplyVoltage), typed(ResistorR1)}, quotient, chargeCurrent, restated);
    const StepTexts discharge = step({typed(SupplyVoltage), typed(ResistorR2)}, quotient, dischargeCurrent, restated);
    calcFraction(10, 25, QStringLiteral("Initial Charge Current"), true, charge.operands[0], charge.operands[1],
                 charge.tail());
    calcFraction(10, 55, QStringLiteral("Initial Discharge Current"), true, discharge.operands[0],
                 discharge.operands[1], discharge.tail());
}

void Capacitance::DrawChargeCycleCurves(int16_t charging, int16_t polarityNormal)
{
    if (!CurrentPicture)
        return;
    // The half of the cycle in progress in colour, the other light grey.
    const int32_t chargeColour = charging != 0 ? Blue : LightGrey;
    const int32_t dischargeColour = charging != 0 ? LightGrey : Red;
    CurrentPicture->setLineWidth(2);
    if (polarityNormal != 0) {
        forEachSample([&](double t, double decay) {
            plotPoint(400 + 50 * t, 50 * (1.5 + decay) + 58, chargeColour);
            plotPoint(480 + 50 * t, 50 * (1.5 - decay) + 110, dischargeColour);
        });
    } else {
        forEachSample([&](double t, double decay) {
            plotPoint(480 + 50 * t, 50 * (1.5 + decay) + 110, dischargeColour);
            plotPoint(400 + 50 * t, 50 * (1.5 - decay) + 162, chargeColour);
        });
    }
    CurrentPicture->setLineWidth(1);
}

// ---- Sub-topic 3: capacitor value ------------------------------------------------------------

void Capacitance::DrawCapacitorValue()
{
    setCaption(subTopicCaption());

    static const char* const Dielectrics[][2] = {{"Air", "1.0"},  {"Ceramic", "10"},     {"Glass", "6.0"},
                                                 {"Mica", "8.0"}, {"Polystyrene", "2.5"}, {"Tantalum", "16"}};
    label(370, 15, QStringLiteral("Typical Dielectric"), Black, true);
    label(350, 30, QStringLiteral("Constants.  Symbol k"), Black, true);
    int16_t y = 45;
    for (const auto& row : Dielectrics) {
        label(370, y, QString::fromLatin1(row[0]), Black);
        label(450, y, QString::fromLatin1(row[1]), Black);
        y = static_cast<int16_t>(y + 15);
    }
    label(10, 100, QStringLiteral("Please note:"), Black);
    label(10, 114, QStringLiteral("graphics are not drawn to scale."), Black);
    label(10, 128, QStringLiteral("For multi-plate capacitors see Toolbox."), Black);

    label(20, 20, QStringLiteral("A = ") + typedText(PlateArea, areaText), DarkYellow, true);
    label(20, 40, QStringLiteral("d = ") + typedText(PlateSpacing, decimalText) + QStringLiteral("mm"), Red, true);
    label(20, 60, QStringLiteral("Dielectric Constant = ") + typedText(DielectricConstant, decimalText), Blue, true);

    // Square centimetres over millimetres give picofarads, worked from the
    // typed decimals with the 1.13 the formula prints.
    const double areaTimesK = worked::typedValue(PlateArea) * worked::typedValue(DielectricConstant);
    const double spacing = worked::typedValue(PlateSpacing) * 1.13;
    const WorkedResult picofarads = quotientResult(areaTimesK, spacing);
    const WorkedResult farads = spacing == 0 ? picofarads : singleResult(1e-12 * areaTimesK / spacing);
    const auto faradsText = [&] {
        return farads && picofarads ? worked::exactText(1e-12 * areaTimesK / spacing, capacitanceText)
                                    : resultText(farads, capacitanceText);
    };
    label(20, 80, QStringLiteral("Capacitance = ") + faradsText(), DarkBlue, true);

    // The sketch: plates that grow with the area but stay under 150 units,
    // a gap that grows with the spacing from 1 unit to 100, which a spacing
    // of about 15 mm reaches: the upper plate and its labels stay in the
    // picture above the lower one.
    double plateWidth = readBack(150 / (PlateArea + 200) * PlateArea);
    const double gap = std::clamp(readBack(150 / (PlateSpacing + 200) * PlateSpacing * 10), 1.0, 100.0);
    // The plates narrow by what the separation labels right of them, or the
    // top view's label below it, would run past the picture's edge.
    const int16_t separationWidth = WidestText({QStringLiteral("d plate"), QStringLiteral("separation.")}, TextSize, false);
    const auto separationX = static_cast<int16_t>(std::ceil(480 + plateWidth + 25));
    const double overRight = static_cast<double>(separationX - FitRightEdge(separationX, separationWidth));
    const auto areaLabelY = static_cast<int16_t>(std::ceil(200 + gap / 8 + plateWidth / TextScaleY + 5));
    const double overBottom = static_cast<double>(areaLabelY - FitBottomEdge(areaLabelY, TextSize, false)) * TextScaleY;
    plateWidth = std::max(0.0, plateWidth - std::max(overRight, overBottom));
    const double right = 480 + plateWidth;
    DrawLine(0, 480, 240, 0, plateWidth, -2, DarkRed, QStringLiteral("BF"));
    DrawLine(0, 480, 240 - gap / 2 - 1, 0, plateWidth, 2, DarkYellow, QStringLiteral("BF"));
    DrawLine(0, right, 239, 0, 20, 0, Red);
    DrawLine(0, right, 240 - gap / 2, 0, 20, 0, Red);
    DrawLine(0, right + 20, 239, 0, 0, -gap / 2, Red);
    label(right + 25, 240 - 5 - gap / 2, QStringLiteral("d plate"), Red);
    label(right + 25, 240 + 5 - gap / 2, QStringLiteral("separation."), Red);
    label(280, 180, QStringLiteral("Capacitor plates"), Black, true);

    // The top view, square on the screen, with its label just below it.
    const double side = plateWidth / TextScaleY;
    DrawLine(0, 300, 200, 0, plateWidth, side, DarkRed, QStringLiteral("BF"));
    DrawLine(0, 300 + gap / 10, 200 + gap / 8, 0, plateWidth, side, DarkYellow, QStringLiteral("BF"));
    label(320, 200 + gap / 8 + side + 5, QStringLiteral("Plate Area."), Black);

    label(20, 230, QStringLiteral("A = plate area, cm") + Squared, DarkYellow, true);
    label(20, 250, QStringLiteral("d = distance, mm."), Red, true);
    label(20, 270, QStringLiteral("n = No. plates."), DarkMagenta, true);
    fraction(20, 295, QStringLiteral("C(pF)"), DarkBlue, true,
             QStringLiteral("A ") + Times + QStringLiteral(" k ") + Times + QStringLiteral(" (n - 1)"),
             QStringLiteral("1.13 ") + Times + QStringLiteral(" d"), true);

    CalculationsPage page(*this, 148);
    const double truePicofarads = spacing == 0 ? 0.0 : areaTimesK / spacing;
    // The picofarads restate the capacitance shown, with the figures from
    // which it rounds: "1585pF = 1.58nF" reads as 1.59nF, so 1584.996pF is
    // printed.
    const worked::Format picofaradText = [](double pf) { return capacitanceText(pf * 1e-12); };
    const worked::StepTexts step
        = worked::step({worked::typed(PlateArea), worked::typed(DielectricConstant), worked::typed(PlateSpacing)},
                       [](const double* v) { return v[0] * v[1] / (1.13 * v[2]); }, truePicofarads,
                       {picofaradText, worked::ResultForm::Restated});
    const QString tail = picofarads && farads ? Equals + step.result + QStringLiteral("pF") + Equals + step.shown
                                              : Equals + (picofarads ? farads.failure : picofarads.failure);
    calcFraction(10, 30, QStringLiteral("C(pF)"), true,
                 step.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + step.operands[1]
                     + QStringLiteral(" ") + Times + QStringLiteral(" (2 - 1)"),
                 QStringLiteral("1.13 ") + Times + QStringLiteral(" ") + step.operands[2], tail);
}

// ---- Sub-topic 4: stored charge and energy ----------------------------------------------------

void Capacitance::DrawCapacitorCharge()
{
    setCaption(subTopicCaption());

    // The capacitance with every figure typed (a typed 0.475pF reads
    // 0.475pF, not 0.48pF).
    const Operand typedC = typedTrue(CapacitorC);
    const QString capacitance = typedText(CapacitorC, capacitanceText);
    label(20, 20, QStringLiteral("Capacitor C = ") + capacitance, DarkRed, true);
    label(20, 40, QStringLiteral("Voltage across C = ") + typedText(SupplyVoltage, voltageText), Red, true);
    label(280, 20, QStringLiteral("Q (coulombs) = C ") + Times + QStringLiteral(" V"), DarkYellow, true);

    // Every value is worked from the typed decimals; the window's singles
    // tell only whether a result could be worked out at all.
    const WorkedResult charge = productResult(CapacitorC, SupplyVoltage);
    const double volts = SupplyVoltage;
    WorkedResult power = quotientResult(volts * volts * CapacitorC, ChargeTime);
    if (power)
        power = singleResult(readBack(*power * 0.5));
    WorkedResult current = charge ? quotientResult(*charge, ChargeTime) : failedWith(charge);
    if (current)
        current = singleResult(readBack(*current));
    const Operand typedV = typedTrue(SupplyVoltage);
    const Operand typedT = typedTrue(ChargeTime);
    const double trueCharge = typedC.value * typedV.value;
    const StepTexts powerStep = step(
        {typedC, typedV, typedT}, [](const double* a) { return 0.5 * a[0] * a[1] * a[1] / a[2]; }, power, powerText);
    // A charge that could not be worked out prints its word where it is
    // carried on.
    const Operand carriedCharge = charge ? Operand(trueCharge) : Operand(charge);
    const Work quotient = [](const double* a) { return a[0] / a[1]; };
    const StepTexts currentStep = step({carriedCharge, typedT}, quotient, current, currentText);
    // The picture names Q and t beside the current: t as typed, Q with the
    // figures the current needs (1.004µC over 100.20ms for 10.02µA, where
    // 1µC and 100ms stood).
    const StepTexts namedCurrent
        = step({charge ? Operand(trueCharge, chargeText) : Operand(charge), typedTrue(ChargeTime, timeText)}, quotient,
               current, currentText);
    // The charge row restates Q with the figures the current takes on where
    // its display text drops some (Q = 1.004E-07 × 10 = 1.004E-06 = 1µC).
    StepOptions chargeOptions(chargeText, ResultForm::Restated);
    chargeOptions.carriedNumber = currentStep.operands[0];
    const bool chargeInFull = charge
                              && std::abs(currentStep.operands[0].toDouble() - shownValue(trueCharge, chargeText))
                                     > 1e-12 * std::abs(trueCharge);
    const StepTexts chargeStep = step({typedC, typedV}, [](const double* a) { return a[0] * a[1]; }, charge,
                                      chargeInFull ? chargeOptions : StepOptions(chargeText));
    // The energy worked from the typed values' true product, rounded by the
    // display rule (an exact half away from zero).
    const WorkedResult energy = singleResult(volts * volts * static_cast<double>(CapacitorC * 0.5));
    const StepTexts energyStep = step({typedC, typedV}, [](const double* a) { return 0.5 * a[0] * a[1] * a[1]; },
                                      energy, energyText);
    const QString energyShown = energyStep.result;

    label(280, 40, QStringLiteral("= ") + (charge ? namedCurrent.operands[0] : chargeStep.result), DarkYellow, true);
    label(280, 60, QStringLiteral("Also."), DarkMagenta);
    const int16_t end = fraction(280, 80, QStringLiteral("C"), DarkRed, true, QStringLiteral("Q"), QStringLiteral("V"), true);
    label(end + 10, 80, QStringLiteral(" = ") + capacitance, DarkRed, true);

    label(80, 120, QStringLiteral("To find Energy stored in Joules (w)."), Blue, true);
    label(80, 140, QStringLiteral("w = .5 ") + Times + QStringLiteral(" C ") + Times + QStringLiteral(" V") + Squared,
          Blue, true);
    label(80, 160, QStringLiteral("Note .5 = Average charge."), Blue);
    label(80, 180, QStringLiteral("= ") + energyShown, Blue, true);

    // Average power and charging current over the charge time.
    label(220, 213, QStringLiteral("To find average Power during charge."), DarkGreen, true);
    const QString averagePower =
        QStringLiteral(".5 ") + Times + QStringLiteral(" C ") + Times + QStringLiteral(" V") + Squared;
    const int16_t powerEnd =
        fraction(220, 240, QStringLiteral("'P'ave"), DarkGreen, true, averagePower, QStringLiteral("t"), true);
    label(powerEnd + 10, 240, QStringLiteral("in Watts"), DarkGreen, true);
    label(220, 260, QStringLiteral("= ") + powerStep.result, DarkGreen, true);
    label(320, 60, QStringLiteral("Period of Charge t = ") + typedText(ChargeTime, timeText), DarkMagenta, true);
    const int16_t currentEnd = fraction(320, 290, QStringLiteral("Charging Current I"), DarkBlue, true,
                                        QStringLiteral("Q"), QStringLiteral("t"), true);
    label(currentEnd + 10, 290, QStringLiteral("= ") + namedCurrent.result, DarkBlue, true);

    CalculationsPage page(*this, 234);
    const QString c = chargeStep.operands[0];
    const QString v = chargeStep.operands[1];
    calcText(10, 15,
             QStringLiteral("Q = ") + c + QStringLiteral(" ") + Times + QStringLiteral(" ") + v + chargeStep.tail());
    // The check divides the charge by the voltage: it gives the capacitance
    // back, shown as entered, unless the charge itself could not be worked out.
    const StepTexts checkStep = step({carriedCharge, typedV}, [](const double* a) { return a[0] / a[1]; }, charge,
                                     {worked::carryingFigures(capacitanceText, worked::significantFigures(capacitance)),
                                      ResultForm::Restated});
    calcText(10, 37, QStringLiteral("Check."));
    calcFraction(10, 65, QStringLiteral("C"), true, checkStep.operands[0], checkStep.operands[1],
                 charge ? checkStep.tail() : Equals + charge.failure);
    const QString volts2 = QStringLiteral(" (") + energyStep.operands[1] + QStringLiteral(" ") + Times
                           + QStringLiteral(" ") + energyStep.operands[1] + QStringLiteral(")");
    // A row of long typed values prints smaller rather than run past the page.
    calcTextInside(10, 100,
             QStringLiteral("Energy Stored = .5 ") + Times + QStringLiteral(" ") + energyStep.operands[0]
                 + QStringLiteral(" ") + Times + volts2 + Equals + energyShown);
    const QString powerVolts = QStringLiteral(" (") + powerStep.operands[1] + QStringLiteral(" ") + Times
                               + QStringLiteral(" ") + powerStep.operands[1] + QStringLiteral(")");
    calcFraction(10, 135, QStringLiteral("Average Power"), true,
                 QStringLiteral(".5 ") + Times + QStringLiteral(" ") + powerStep.operands[0] + QStringLiteral(" ")
                     + Times + powerVolts,
                 powerStep.operands[2], QStringLiteral("= ") + powerStep.result);
    calcFraction(10, 170, QStringLiteral("Charging Current I"), true, currentStep.operands[0],
                 currentStep.operands[1], Equals + currentStep.result);
}

// ---- Sub-topic 5: charging waveforms ------------------------------------------------------------

void Capacitance::DrawChargingWaveforms()
{
    setCaption(subTopicCaption());
    // Every drawing that answers an action operates the switches and adds a
    // segment; a redraw that only lays out shows the waveforms as they stand.
    if (redrawAnswersAction())
        transientStep();
    else
        redrawWaveforms();

    label(60, 290, QStringLiteral("Capacitor Charging Wave forms and Time Constant."), DarkGreen, true);

    DrawCommands(80, 75, QStringLiteral("u35 r38 br30 r31"));
    DrawBattery(80, 73, 3, -1);
    DrawCommands(180, 90, QStringLiteral("C0 R30 BR28 R20 BD56 L178 u42"));
    label(143, 115, QStringLiteral("IC"), Red);
    DrawCapacitorVertical(180, 90, QString(), DarkMagenta, CapacitorC);
    // R1's value ends before S2's name (from x 235), a size or two smaller
    // where it is long.
    clearlabels::resistorVerticalBefore(180, 40, QStringLiteral("1"), DarkRed, typedText(ResistorR, resistanceText), 233);
    DrawResistorVertical(258, 90, QStringLiteral("2"), DarkRed, typedText(ResistorR, resistanceText));
    DrawSmallDot(180, 90, Black);
    DrawSmallDot(180, 145, Black);

    const WorkedResult current = quotientResult(SupplyVoltage, ResistorR);
    const WorkedResult time = productResult(CapacitorC, ResistorR);
    assignResult(ChargeTime, time);
    const WorkedResult fullCharge = time ? productResult(5, *time) : time;
    const WorkedResult currentLeft = current ? singleResult(*current * CurrentLeftAtOneT) : current;
    label(380, 20, QStringLiteral("Applied V = ") + typedText(SupplyVoltage, voltageText), DarkYellow, true);
    label(380, 35, QStringLiteral("C = ") + typedText(CapacitorC, capacitanceText), DarkMagenta, true);
    label(380, 50, QStringLiteral("R1 and R2 = ") + typedText(ResistorR, resistanceText), DarkRed, true);
    label(380, 65, QStringLiteral("IC = ") + resultText(current, currentText), Red, true);
    label(380, 80, QStringLiteral("C,R Time constant ") + resultText(time, timeText), DarkRed, true);
    label(380, 95, QStringLiteral("Full Charge ") + resultText(fullCharge, timeText), Black, true);
    label(380, 110,
          QStringLiteral("VC @ 1 ") + Times + QStringLiteral(" time const = ") + resultText(singleResult(SupplyVoltage * ChargedAtOneT), voltageText),
          DarkGrey, true);
    label(380, 125, QStringLiteral("IC @ 1 ") + Times + QStringLiteral(" time const = ") + resultText(currentLeft, currentText),
          DarkGrey, true);
}

void Capacitance::transientStep()
{
    if (StepPosition < 50 || StepPosition > 300)
        StepPosition = 50;
    SwitchS1Closed = SwitchS1Closed != 0 ? 0 : -1;
    drawSwitchState();
    if (StepPosition == 50) {
        // The curves end at 348; the labels right of them stay.
        DrawLine(0, 10, 148, 0, 339, 115, White, QStringLiteral("BF"));
        m_lastSegment = 0;
    }
    DrawTransientStep(SwitchS1Closed, StepPosition);
    m_lastSegment = StepPosition;
    m_lastSegmentCharging = SwitchS1Closed;
    StepPosition = static_cast<int16_t>(StepPosition + 50);
    drawWaveformAxes();
}

void Capacitance::redrawWaveforms()
{
    drawSwitchState();
    // The segments alternate, back to the one at 50.
    int16_t charging = m_lastSegmentCharging;
    for (int position = m_lastSegment; position >= 50; position -= 50) {
        DrawTransientStep(charging, static_cast<int16_t>(position));
        charging = charging != 0 ? 0 : -1;
    }
    drawWaveformAxes();
}

void Capacitance::drawSwitchState()
{
    // The caption names the state the next press brings; the arrow of the
    // other state is blanked.
    if (SwitchS1Closed == 0) {
        setTriggerCaption(0, QStringLiteral("S1 ON : S2 OFF"));
        DrawLine(0, 163, 45, 0, 0, 90, White);
        DrawArrowDown(163, 135, White, 7);
        DrawLine(0, 163, 135, 0, 0, -40, Red);
        DrawArrowUp(163, 95, Red, 7);
    } else {
        setTriggerCaption(0, QStringLiteral("S1 OFF : S2 ON"));
        DrawLine(0, 163, 135, 0, 0, -40, White);
        DrawArrowUp(163, 95, White, 7);
        DrawLine(0, 163, 45, 0, 0, 90, Red);
        DrawArrowDown(163, 135, Red, 7);
    }
    DrawPushSwitch(120, 25, SwitchS1Closed, QStringLiteral("S1"));
    DrawPushSwitch(210, 75, SwitchS1Closed != 0 ? 0 : -1, QStringLiteral("S2"));
}

void Capacitance::drawWaveformAxes()
{
    DrawCommands(50, 170, QStringLiteral("C0 D50 U25 R300"));
    labelOnce(360, 190, QStringLiteral("IC"), Red, true);
    DrawCommands(50, 230, QStringLiteral("C0 D50 U25 R300"));
    labelOnce(360, 250, QStringLiteral("VC"), Blue, true);
    labelOnce(40, 170, QStringLiteral("+"), DarkGrey);
    labelOnce(40, 210, QStringLiteral("-"), DarkGrey);
    labelOnce(40, 230, QStringLiteral("+"), DarkGrey);
    labelOnce(40, 270, QStringLiteral("-"), DarkGrey);
    DrawLine(2, 50, 188, 0, 300, 0, DarkRed);
    DrawLine(2, 50, 239, 0, 300, 0, DarkRed);
    labelOnce(350, 178, QStringLiteral("1 Time Constant."), DarkRed);
    labelOnce(350, 229, QStringLiteral("1 Time Constant."), DarkRed);
}

void Capacitance::DrawTransientStep(int16_t charging, int16_t position)
{
    const double x = position;
    // Every level w stands at 26 w + 20.
    auto level = [](double w) { return 25 * w + w + 20; };
    if (charging != 0) {
        DrawCommands(x, 170, QStringLiteral("C12 D25"));
        forEachSample([&](double t, double decay) {
            plotPoint(x + 30 * t, level(6.75 - decay), Red);
            plotPoint(x + 30 * t, level(8 + decay), Blue);
        });
    } else {
        DrawCommands(x, 195, QStringLiteral("C12 D25"));
        forEachSample([&](double t, double decay) {
            plotPoint(x + 30 * t, level(9 - decay), Blue);
            plotPoint(x + 30 * t, level(6.75 + decay), Red);
        });
    }
}

// ---- Sub-topic 6: RC time constant ------------------------------------------------------------

void Capacitance::DrawRcTimeConstant()
{
    setCaption(subTopicCaption());
    const double volts = SupplyVoltage;
    const double ohms = ResistorR;
    const double farads = CapacitorC;

    DrawCommands(180, 75, QStringLiteral("u35 r38 br30 r32 bd102 l100 u38"));
    DrawBattery(180, 73, 3, -1);
    DrawPushSwitch(220, 25, -1, QStringLiteral("S1"));
    label(460, 10, QStringLiteral("Applied V = ") + typedText(volts, voltageText), Black, true);

    const QString resistance = typedText(ohms, resistanceText);
    DrawResistorVertical(280, 40, QString(), DarkRed, resistance);
    label(460, 25, QStringLiteral("R = ") + resistance, DarkRed, true);
    label(460, 40, QStringLiteral("C = ") + typedText(farads, capacitanceText), DarkMagenta, true);
    // The value ends before the leakage resistor's body (from x 342).
    DrawCapacitorVertical(280, 86, QString(), DarkMagenta, farads, 339);

    // The initial current in full: the current left after one time
    // constant is e^-1 of it, not of a copy read back at seven figures.
    const WorkedResult initial = quotientResult(volts, ohms);
    label(460, 55, QStringLiteral("IC = ") + resultText(initial, currentText), Red, true);
    const WorkedResult time = productResult(farads, ohms);
    const WorkedResult fullCharge = time ? productResult(5, *time) : time;
    // The time constant as the page works it, from R and C as typed.
    const double trueT = worked::typedValue(ohms) * worked::typedValue(farads);
    label(460, 70,
          QStringLiteral("C,R Time constant ") + (time ? worked::exactText(trueT, timeText) : time.failure),
          DarkYellow, true);
    label(460, 85, QStringLiteral("Full Charge ") + resultText(fullCharge, timeText), Black, true);
    label(460, 100, QStringLiteral("VC @ 1 ") + Times + QStringLiteral(" t const = ") + resultText(singleResult(volts * ChargedAtOneT), voltageText),
          DarkRed, true);
    const WorkedResult currentLeft = initial ? singleResult(*initial * CurrentLeftAtOneT) : initial;
    label(460, 115, QStringLiteral("IC @ 1 ") + Times + QStringLiteral(" t const = ") + resultText(currentLeft, currentText),
          Red, true);
    const WorkedResult startCurrent = quotientResult(volts, ohms);
    label(460, 130, QStringLiteral("Initial Charging Current IC"), DarkGreen, true);
    label(460, 145, QStringLiteral("= ") + resultText(startCurrent, currentText), DarkGreen, true);

    // The waveform pair with the leakage path.
    label(5, 138, QStringLiteral("1 Time Constant."), DarkYellow);
    label(5, 189, QStringLiteral("1 Time Constant."), DarkYellow);
    DrawLine(2, 120, 148, 0, 100, 0, DarkYellow);
    DrawLine(2, 120, 199, 0, 100, 0, DarkYellow);
    DrawCommands(120, 130, QStringLiteral("C8 D50 U25 R100"));
    label(230, 150, QStringLiteral("IC"), Red);
    DrawCommands(120, 190, QStringLiteral("C8 D50 U25 R100"));
    label(230, 210, QStringLiteral("VC"), DarkRed);
    label(110, 130, QStringLiteral("+"), DarkGrey);
    label(110, 170, QStringLiteral("-"), DarkGrey);
    label(110, 190, QStringLiteral("+"), DarkGrey);
    label(110, 230, QStringLiteral("-"), DarkGrey);
    DrawLeakageCycle(120, resistance);

    // t1 is at most the full charge time.
    if (fullCharge && *fullCharge < ChargeTime)
        ChargeTime = *fullCharge;
    const double t1 = ChargeTime;
    const WorkedResult ratio = time ? quotientResult(t1, *time) : failedWith(time);
    const WorkedResult charged =
        ratio ? singleResult(static_cast<double>(volts) * (1 - std::exp(-static_cast<double>(*ratio)))) : ratio;

    // The t1 marker: the full charge spans 50 units from x 120.
    if (ratio) {
        const double markerX = 120 + 10 * *ratio;
        DrawLine(2, markerX, 240, 0, 0, -50, DarkBlue);
        label(markerX - 5, 240, QStringLiteral("t1"), DarkBlue);
    }

    const int16_t askEnd = label(20, 260, QStringLiteral("To find voltage across C when t1 = "), DarkBlue, true);
    const int16_t t1End = label(askEnd + 10, 260, typedText(t1, timeText), DarkBlue, true);
    // The formula's name follows on the row, after a t1 typed with many figures.
    label(std::max<int>(360, t1End + 10), 260, QStringLiteral("Time Constant T = R ") + Times + QStringLiteral(" C"),
          DarkYellow, true);
    const int16_t formulaEnd =
        markup(20, 280, QStringLiteral("VC = V ") + Times + QStringLiteral(" (1 - e sup(-t1/T)"), DarkRed, true);
    label(formulaEnd + 1, 280, QStringLiteral(")"), DarkRed, true);
    const int16_t currentEnd = label(20, 297, QStringLiteral("Initial Charging Current IC"), DarkGreen, true);
    fraction(currentEnd + 10, 297, QStringLiteral("I"), DarkGreen, true, QStringLiteral("V"), QStringLiteral("R"), true);

    CalculationsPage page(*this, 167);
    QString timeRow = QStringLiteral("Time Constant T = ") + typedText(ohms, plainNumber) + QStringLiteral(" ") + Times
                      + QStringLiteral(" ") + typedText(farads, plainNumber) + QStringLiteral(" = ") + time.failure;
    if (time) {
        const StepTexts timeStep = worked::step({worked::typedTrue(ohms), worked::typedTrue(farads)},
                                                [](const double* v) { return v[0] * v[1]; }, trueT,
                                                {timeText, worked::ResultForm::Restated});
        timeRow = QStringLiteral("Time Constant T = ") + timeStep.operands[0] + QStringLiteral(" ") + Times
                  + QStringLiteral(" ") + timeStep.operands[1] + timeStep.tail();
    }
    // Rows of many-figure values print smaller where they would run past the page.
    calcTextInside(10, 25, timeRow);
    // t1/T and the voltage at t1 are worked from the true ratio, the
    // initial current from the typed values.
    // The ratio prints the numbers it divides: t1 as typed, which the
    // picture's rounded time does not show.
    const double trueRatio = worked::typedValue(t1) / trueT;
    const StepTexts chargedStep
        = ratio ? worked::step({worked::typedTrue(volts), Operand(trueRatio)},
                               [](const double* v) { return v[0] * (1 - std::exp(-v[1])); }, charged,
                               {voltageText, ResultForm::Restated})
                : StepTexts::failed({typedText(volts, plainNumber), ratio.failure}, ratio.failure);
    // The ratio prints the figures the voltage's row carries on ("0.967",
    // not "0.97" beside "e -0.967").
    QString ratioRow = QStringLiteral("t1/T = ") + ratio.failure;
    if (ratio) {
        const QString carried = chargedStep.operands[1];
        // A t1 held at the full charge is five time constants exactly: T
        // then prints every figure, so that the row shows t1 is 5T.
        const bool atFullCharge = fullCharge && t1 == *fullCharge;
        const StepTexts ratioStep = step({worked::typedTrue(t1), atFullCharge ? typed(trueT) : Operand(trueT)},
                                         [](const double* v) { return v[0] / v[1]; }, trueRatio,
                                         [carried](double) { return carried; });
        ratioRow = QStringLiteral("t1/T = ") + ratioStep.operands[0] + QStringLiteral(" / ") + ratioStep.operands[1]
                   + QStringLiteral(" = ") + ratioStep.result;
    }
    calcTextInside(10, 50, ratioRow);
    const int16_t powerEnd = calcMarkup(10, 75,
                                        QStringLiteral("Voltage @ t1 = ") + chargedStep.operands[0] + QStringLiteral(" ")
                                            + Times + QStringLiteral(" (1 - e sup(-") + chargedStep.operands[1]
                                            + QStringLiteral(")"));
    calcTextInside(powerEnd + 1, 75, QStringLiteral(")") + chargedStep.tail());
    const StepTexts currentStep = step(
        {typed(volts), typed(ohms)}, [](const double* v) { return v[0] / v[1]; }, startCurrent, currentText);
    calcFraction(10, 100, QStringLiteral("Initial Charging Current I"), true, currentStep.operands[0],
                 currentStep.operands[1], QStringLiteral("= ") + currentStep.result);
}

void Capacitance::DrawLeakageCycle(int16_t x, const QString& resistance)
{
    const double start = x;
    // Every level w stands at 26 w.
    auto level = [](double w) { return 25 * w + w; };
    DrawCommands(start, 130, QStringLiteral("C12 D25"));
    forEachSample([&](double t, double decay) {
        plotPoint(start + 30 * t, level(6 - decay), Red);
        plotPoint(start + 30 * t, level(7.3 + decay), DarkRed);
    });
    DrawLine(2, 285, 88, 0, 65, 0, Black);
    DrawLine(2, 285, 142, 0, 65, 0, Black);
    DrawResistorVertical(350, 88, QString(), DarkGrey, 0.0);
    label(250, 150, QStringLiteral("Leakage path. R = ") + resistance, DarkGrey);

    const double discharge = start + 50;
    DrawCommands(discharge, 155, QStringLiteral("C12 D25"));
    forEachSample([&](double t, double decay) {
        plotPoint(discharge + 30 * t, level(8.3 - decay), DarkRed);
        plotPoint(discharge + 30 * t, level(6 + decay), Red);
    });
}
