#include "topics/electrical/ElectricalTariff.h"

#include "library/WorkedStep.h"
#include "library/WorkedRows.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "shell/ValueButtons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace worked;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degree = RadiansPerDegree;

const QString Times = QStringLiteral(" \u00D7 ");

// Calculations page heights (pixels) of the four sub-topics.
constexpr int ChargePageHeight = 148;
constexpr int TariffPageHeight = 200;
constexpr int HeatingPageHeight = 148;

QString kwhText(double wattHours) { return unitText<FormatKwh>(wattHours); }
QString ampHoursText(double ampereHours) { return unitText<FormatAmpHours>(ampereHours); }
QString unitsText(double units) { return unitText<valueKinds::FormatDecimalRounded>(units); }

// The next step of a worked chain: a step after one that failed fails with
// the same word.
template <class Next>
WorkedResult then(const WorkedResult& previous, Next next)
{
    return previous ? next(*previous) : failedWith(previous);
}

// What sub-topic 1 works out, in its order: current, power, work, energy in
// watt-hours, units (kWh) and the cost in pounds.
struct TariffResults {
    WorkedResult current, power, work, energy, units, pounds;
};

// The true values of sub-topic 1, worked from the typed ones in full
// precision: current, power, work in joules, energy in watt-hours and units.
struct TrueTariff {
    double current, power, work, energy, units;
};

TrueTariff trueTariff(double volts, double ohms, double seconds)
{
    TrueTariff t{};
    t.current = worked::typedValue(volts) / worked::typedValue(ohms);
    t.power = t.current * t.current * worked::typedValue(ohms);
    t.work = t.power * worked::typedValue(seconds);
    t.energy = worked::typedValue(seconds) / 3600.0 * t.power;
    t.units = t.energy / 1000;
    return t;
}

// The work as sub-topic 1 shows it, worked from the true power: the power
// as the row prints it, the work's plain number, its text and the row's tail.
struct ShownWork {
    QString power;
    QString seconds;
    QString number;
    QString text;
    QString tail; // " = " number " = " text, or the rule's word
};

ShownWork shownWork(const TariffResults& r, const TrueTariff& t, double seconds)
{
    const worked::StepTexts s
        = worked::step({t.power, worked::typed(seconds)}, [](const double* v) { return v[0] * v[1]; }, {r.work, t.work},
                       {energyText, ResultForm::Restated});
    ShownWork shown;
    shown.power = r.power ? s.operands[0] : r.power.failure;
    shown.seconds = s.operands[1];
    shown.number = s.result;
    shown.text = r.work && std::isfinite(t.work) ? s.shown : s.result;
    shown.tail = s.tail();
    return shown;
}

} // namespace

// ---- Shared figure ------------------------------------------------------------

void ElectricalTariff::DrawBatteryBlock(int16_t x, int16_t y, const QString& label)
{
    DrawLine(0, x, y, 0, 70, 30, DarkYellow, QStringLiteral("BF"));
    DrawLine(0, x + 10, y - 5, 0, 10, 5, Black, QStringLiteral("BF"));
    DrawLine(0, x + 50, y - 5, 0, 10, 5, Red, QStringLiteral("BF"));
    worked::label(x + 15, y, QStringLiteral("-"), White);
    worked::label(x + 50, y, QStringLiteral("+"), White);
    // White on the block: a long capacity prints smaller rather than run
    // off the block, where it could not be read.
    PrintTextCentred(x + 35, y + 11, label, White,
                     FitSizeBefore(static_cast<int16_t>(x + 2), {label}, static_cast<int16_t>(x + 68), 8, false, 5), 0);
}

// ---- Sub-topic 0: charge delivered by a battery charger ---------------------------

void ElectricalTariff::DrawElectricalCharge()
{
    const WorkedResult charge = productResult(CircuitCurrent, TimePeriod);
    // The time to charge the battery: no time at all can be worked out for
    // a current of zero.
    const WorkedResult period = quotientResult(BatteryCapacity, CircuitCurrent);

    // Both rows worked from the typed values in full precision: the charge
    // restated in coulombs from its number as printed, the period in hours.
    const double amps = worked::typedValue(CircuitCurrent);
    worked::StepTexts chargeRow
        = worked::step({worked::typed(CircuitCurrent), worked::typed(TimePeriod)},
                       [](const double* v) { return v[0] * v[1]; }, {charge, amps * worked::typedValue(TimePeriod)},
                       {chargeText, ResultForm::Restated});
    const worked::Format hours = [](double value) { return numberText(value) + QStringLiteral("h"); };
    const worked::StepTexts periodRow = worked::step(
        {worked::typed(BatteryCapacity), worked::typed(CircuitCurrent)}, [](const double* v) { return v[0] / v[1]; },
        {period, worked::typedValue(BatteryCapacity) / amps}, hours);
    // The picture shows the results as the page works them.
    const QString chargeShown = charge ? chargeRow.shown : charge.failure;

    // Supply into the charger.
    DrawCommands(40, 120, QStringLiteral("c0 r90 d120 l90"));
    DrawDot(40, 120, Red);
    DrawDot(40, 240, Red);
    DrawSineWave(30, 180, 30, Red, 0);

    // Charger unit.
    DrawLine(0, 100, 80, 0, 100, 200, DarkCyan, QStringLiteral("BFS"));
    PrintTextCentred(150, 150, QStringLiteral("Battery"), White, 10, -1);
    PrintTextCentred(150, 170, QStringLiteral("Charger"), White, 10, -1);
    PrintTextCentred(150, 190, QStringLiteral("Unit."), White, 10, -1);

    // Battery pack: three batteries in parallel inside a dotted outline.
    label(470, 90, QStringLiteral("Battery pack"), DarkGrey);
    DrawLine(2, 370, 110, 0, 160, 140, DarkGrey, QStringLiteral("B"));
    for (int16_t x : {400, 450, 500})
        DrawBattery(x, 145, 6, -1);
    DrawCommands(200, 90,
                 QStringLiteral("c0 r250 d40  nd20 l50 nd20 r100 d20 bd60 d20 l50 nu20 l50 u20 d20 r50 d40 l250"));
    DrawHorizontalDimension(220, 75, 100, DarkBlue, worked::typedText(CircuitCurrent, currentText), 0, -1);

    // Charge rising with time.
    DrawCommands(410, 300, QStringLiteral("c1 d80 c2 r120 bl120 c5 m+120,-80"));
    label(345, 320, QStringLiteral("Current I"), DarkBlue);
    PrintTextCentred(470, 385, QStringLiteral("Charging time t = ") + worked::typedText(TimePeriod, timeText), DarkGreen, 8, 0);
    label(510, 285, QStringLiteral("Charge Q"), DarkMagenta);
    DrawBatteryBlock(15, 350, worked::typedText(BatteryCapacity, ampHoursText));

    label(-20, 20, QStringLiteral("Battery storage capacity in Ah = Charge period (hours) @ charge current (Amps)"),
          Black);
    label(-20, 300, QStringLiteral("Charge Q = Charging current \u00D7 time = ") + chargeShown,
          DarkMagenta, true);
    const int16_t end = fraction(100, 360, QStringLiteral("Charge period"), DarkYellow, true,
                                 QStringLiteral("Capacity Ah"), QStringLiteral("Charge Current"), true);
    // The period ends before the current-time triangle's upright at 410;
    // a long one prints a size or two smaller.
    const QString periodText = QStringLiteral(" = ") + periodRow.result;
    label(end + 10, 360, periodText, DarkGreen, true,
          FitSizeBefore(static_cast<int16_t>(end + 10), {periodText}, 406, TextSize, true, 6));

    CalculationsPage page(*this, ChargePageHeight);
    // The charge's plain number keeps its sign place: a blank before a value
    // that is not negative.
    const QString signPlace = chargeRow.result.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ");
    chargeRow.lead = QStringLiteral(" = ") + signPlace;
    const QString chargeTail = charge ? chargeRow.tail() : QStringLiteral(" = ") + charge.failure;
    calcTextInside(10, 20,
                   QStringLiteral("Charge Q = ") + chargeRow.operands[0] + Times + chargeRow.operands[1] + chargeTail);
    calcFraction(10, 60, QStringLiteral("Charge period "), true, periodRow.operands[0], periodRow.operands[1],
                 QStringLiteral(" = ") + periodRow.result);
}

// ---- Sub-topic 1: energy used by a heating element and its cost -------------------

void ElectricalTariff::DrawEnergyAndTariff()
{
    // Heating element: a coil of half circles and its leads.
    for (int i = 1; i <= 6; ++i)
        DrawCircle(13, 250 + 30 * i, 80, 25, Red, 0.0001, Pi);
    DrawCommands(235, 78,
                 QStringLiteral("w3 c12 r21 br29 d20 br20 u20 br10 d20 br20 u20 br10 d20 br20 u20 br10 d20 br20 u20 "
                                "br10 d20 br20 u20 br29 r21 "));
    for (int i = 1; i <= 5; ++i)
        DrawCircle(13, 265 + 30 * i, 95, 10, Red, Pi, 2 * Pi);
    label(300, 130, QStringLiteral("Heating Element"), Black, true, 10);
    PrintTextCentred(360, 155, QStringLiteral("User time = ") + worked::typedText(TimePeriod, timeText), Black, 8, 0);

    // Supply leads and the supply voltage.
    DrawLine(0, 233, 80, 0, 0, 100, Black);
    DrawLine(0, 475, 80, 0, 0, 100, Black);
    DrawDot(233, 78, Black);
    DrawDot(475, 78, Black);
    DrawHorizontalDimension(233, 180, 120, DarkRed, worked::typedText(SupplyVoltage, voltageText), -1, -1);

    // The current is stored for the window; a failed division keeps the
    // stored value but shows no result.
    TariffResults r;
    r.current = quotientResult(SupplyVoltage, ElementResistance);
    assignResult(CircuitCurrent, r.current);
    r.power = then(r.current, [&](double amps) {
        return productResult(static_cast<double>(amps) * amps, ElementResistance);
    });
    r.work = then(r.power, [&](double watts) { return productResult(watts, TimePeriod); });
    r.energy = then(r.power, [&](double watts) { return singleResult(TimePeriod / 3600.0 * watts); });
    r.units = then(r.energy, [](double wattHours) { return quotientResult(wattHours, 1000); });
    const WorkedResult pence = then(r.units, [&](double units) { return productResult(units, PencePerUnit); });
    r.pounds = then(pence, [](double p) { return quotientResult(p, 100); });

    PrintTextCentred(360, 112, QStringLiteral("Coil resistance = ") + worked::typedText(ElementResistance, resistanceText), Blue, 8, 0);
    // The dimension grows to the right for a long current, so that its
    // arrowhead stays clear of the text.
    const QString currentLabel = QStringLiteral("Circuit current I = ") + resultText(r.current, currentText);
    const int currentHalf = std::max(90, (WidestText({currentLabel}, 8, false) + 1) / 2 + 10);
    DrawHorizontalDimension(270, 32, static_cast<int16_t>(currentHalf), DarkBlue, currentLabel, 0, -1);

    fraction(-20, 200, QStringLiteral("Current I"), DarkBlue, true, QStringLiteral("Supply Voltage"),
             QStringLiteral("Element Resistance"), true);
    label(-20, 230, QStringLiteral("Power = I\u00B2 \u00D7 R = ") + resultText(r.power, powerText), DarkMagenta,
          true);
    label(-20, 260, QStringLiteral("1 joule = 1 watt-second"), DarkGreen, true);
    const TrueTariff truth = trueTariff(SupplyVoltage, ElementResistance, TimePeriod);
    const ShownWork work = shownWork(r, truth, TimePeriod);
    label(-20, 290, QStringLiteral("Work = Power \u00D7 time (seconds) = ") + work.text, DarkCyan, true);
    label(-20, 320, QStringLiteral("Energy used = Power \u00D7 time (hours) = ") + resultText(r.energy, kwhText),
          DarkYellow, true);
    int16_t end = fraction(-20, 352, QStringLiteral("Also:   kWh"), Magenta, true,
                           QStringLiteral("watt-seconds (joules)"), QStringLiteral("1000 \u00D7 3600"), true);
    label(end + 10, 352, QStringLiteral(" = ") + resultText(r.energy, kwhText), Magenta, true);
    label(-20, 380,
          QStringLiteral("1 unit of electricity = 1 kWh     :     ") + resultText(r.energy, kwhText)
              + QStringLiteral("  = ")
              + resultText(r.units, [](double units) { return unitsText(units) + QStringLiteral(" units"); }),
          Red, true);
    // The cost sits 20 units left of the formulas' column so that a cost in
    // pounds and pence ends inside the drawing area.
    // A long cost moves the whole formula left as far as it needs to end
    // inside the drawing area.
    // The pound sign stands before a cost, not before the word of a cost
    // that cannot be worked out.
    const QString costText = QStringLiteral(" = ")
                             + resultText(r.pounds, [](double pounds) { return QStringLiteral("\u00A3") + numberText(pounds); });
    const QString costNumerator = QStringLiteral("No. units \u00D7 Pence-per-unit");
    const int costWidth = WidestText({QStringLiteral("Cost of energy = ")}, TextSize, true)
                          + FractionWidth(TextSize, true, costNumerator, QStringLiteral("100")).value_or(0) + 10
                          + WidestText({costText}, TextSize, true);
    end = fraction(FitRightEdge(260, static_cast<int16_t>(costWidth)), 245, QStringLiteral("Cost of energy"), Black,
                   true, costNumerator, QStringLiteral("100"), true);
    label(end + 10, 245, costText, Black, true);

    // Each row worked from the typed values in full precision, its operands
    // with the figures its true result needs.
    using worked::typed;
    const worked::StepTexts currentRow
        = worked::step({typed(SupplyVoltage), typed(ElementResistance)}, [](const double* v) { return v[0] / v[1]; },
                       {r.current, truth.current}, {currentText, ResultForm::Restated});
    const worked::StepTexts powerRow
        = worked::step({truth.current, typed(ElementResistance)}, [](const double* v) { return v[0] * v[0] * v[1]; },
                       {r.power, truth.power}, {powerText, ResultForm::Restated});
    const worked::StepTexts energyRow = worked::step(
        {truth.power, worked::typedValue(TimePeriod) / 3600.0}, [](const double* v) { return v[0] * v[1]; },
        {r.energy, truth.energy}, kwhText);
    // The joules over 3 600 000 are the kWh: the number shown is the energy
    // in kWh (the units), beside its formatted text.
    const worked::Format unitsAsKwh = [](double units) { return kwhText(units * 1000); };
    const worked::StepTexts kwhRow = worked::step({truth.work}, [](const double* v) { return v[0] / (1000 * 3600); },
                                                  {r.units, truth.units}, {unitsAsKwh, ResultForm::Restated});

    CalculationsPage page(*this, TariffPageHeight);
    calcFraction(10, 30, QStringLiteral("Current I"), true, currentRow.operands[0], currentRow.operands[1],
                 currentRow.tail());
    calcTextInside(10, 60,
                   QStringLiteral("Power = ") + (r.current ? powerRow.operands[0] : r.current.failure)
                       + QStringLiteral("\u00B2") + Times + powerRow.operands[1] + powerRow.tail());
    calcTextInside(10, 90, QStringLiteral("Work = ") + work.power + Times + work.seconds + work.tail);
    calcTextInside(10, 120,
                   QStringLiteral("Energy used = ") + (r.power ? energyRow.operands[0] : r.power.failure)
                       + QStringLiteral(" \u00D7  ") + energyRow.operands[1] + QStringLiteral(" = ")
                       + energyRow.result);
    calcFraction(10, 155, QStringLiteral("kWh"), true, r.work ? kwhRow.operands[0] : r.work.failure,
                 QStringLiteral("1000 \u00D7 3600"), kwhRow.tail());
}

// ---- Sub-topic 2: metering with a wattmeter ------------------------------------

void ElectricalTariff::DrawEnergyMeasurement()
{
    const WorkedResult power = productResult(CircuitCurrent, SupplyVoltage);
    const WorkedResult energy = then(power, [&](double watts) { return singleResult(TimePeriod / 3600.0 * watts); });
    const WorkedResult units = then(energy, [](double wattHours) { return quotientResult(wattHours, 1000); });
    // The load is the resistance the current and voltage shown imply.
    const WorkedResult load = quotientResult(SupplyVoltage, CircuitCurrent);

    DrawResistorVertical(436, 123, QStringLiteral("load"), DarkGreen, resultText(load, resistanceText));
    DrawCommands(142, 130, QStringLiteral("c0 u44 r294 d37 bd56 d37 l118 nu100 l176 u44"));
    DrawSmallDot(318, 216, Black);
    DrawSineWave(127, 150, 12, DarkYellow, 0);
    DrawDot(142, 130, DarkYellow);
    DrawDot(142, 171, DarkYellow);

    // The electricity meter: a case with a sunken display window.
    label(255, 307, QStringLiteral("Electricity meter"), Black, true);
    PrintTextCentred(300, 367, QStringLiteral("Units consumed"), Black, 8, -1);
    DrawLine(0, 250, 330, 0, 100, 30, DarkGrey, QStringLiteral("BF"));
    DrawLine(0, 255, 335, 0, 90, 20, LightGrey, QStringLiteral("BF"));
    DrawLine(0, 255, 335, 0, 90, 0, Black);
    DrawLine(0, 255, 335, 0, 0, 20, Black);
    DrawLine(0, 255, 355, 0, 90, 0, White);
    DrawLine(0, 345, 335, 0, 0, 20, White);

    DrawWattmeter(270, 100, SupplyVoltage, CircuitCurrent);
    // The reading inside the display window (257 to 343), a size or two
    // smaller where a long reading would run out of it.
    const QString reading = resultText(units, unitsText);
    int16_t readingSize = 8;
    while (readingSize > 6 && WidestText({reading}, readingSize, true) > 343 - 257)
        --readingSize;
    PrintTextRightAligned(343, 338, reading, Black, readingSize, -1);

    label(50, 300, QStringLiteral("Period of use = ") + worked::typedText(TimePeriod, timeText), DarkGreen, true);
    // Ending short of the meter's case (from 250).
    const QString energyUsed = QStringLiteral("Energy used = ") + resultText(energy, kwhText);
    label(FitBefore(50, WidestText({energyUsed}, TextSize, true), 246), 330, energyUsed, DarkYellow, true);
    PrintTextCentred(290, 260, QStringLiteral("Power (watts) = Current \u00D7 Volts = ") + resultText(power, powerText),
                     DarkMagenta, 10, -1);

    // No calculations page in this sub-topic.
    CalculationsPage page(*this, 0);
}

// ---- Sub-topic 3: heating water -------------------------------------------------

void ElectricalTariff::sub3()
{
    // The tank: 200 litres in a cylinder drawn 120 wide and 200 high, scaled.
    constexpr double Radius = 120.0 * 150 / (120 + 200);
    constexpr double Height = 200.0 * 150 / (120 + 200);
    constexpr double Bottom = 200;
    const double halfHeight = 0.5;

    PrintTextRightAligned(80, 100, QStringLiteral("Capacity = "), Black, 8, 0);
    PrintTextRightAligned(80, 120, QStringLiteral("200 litres"), Black, 8, 0);
    PrintTextRightAligned(80, 160, QStringLiteral("Amount = "), Blue, 8, 0);
    PrintTextRightAligned(80, 180, worked::typedText(WaterMass, numberText) + QStringLiteral(" litres"), Blue, 8, 0);

    // The water, filled up to its level row; the surface one row above.
    DrawCircle(-2, 150, Bottom, Radius, Cyan, 0, 0, halfHeight);
    const int16_t level = clampToInt16(roundHalfEven(Bottom - InSingleRange(WaterMass * 0.46)));
    int row = static_cast<int>(Bottom);
    for (; row >= level; --row)
        DrawCircle(12, 150, static_cast<double>(row), Radius, Cyan, 0, 0, halfHeight);
    DrawCircle(0, 150, static_cast<double>(row), Radius, Blue, 0, 0, halfHeight);

    // Tank outline.
    DrawCircle(0, 150, Bottom - Height, Radius, DarkBlue, Degree, 180 * Degree, halfHeight);
    DrawLine(0, 150 - Radius, Bottom, 0, 0, -Height, DarkBlue);
    DrawLine(0, 150 + Radius, Bottom, 0, 0, -Height, DarkBlue);
    DrawCircle(0, 150, Bottom, Radius, DarkBlue, 180 * Degree, 360 * Degree, halfHeight);
    DrawCircle(0, 150, Bottom - Height, Radius, DarkBlue, 0, 0, halfHeight);

    // Immersed element and its supply.
    DrawCircle(14, 150, 190, 25, Red, Degree, 315 * Degree, halfHeight);
    DrawLine(14, 174, 191, 0, 30, 7, Red);
    DrawLine(14, 169, 198, 0, 33, 7, Red);
    DrawCommands(204, 198, QStringLiteral("c0 r25 u70 r150 d45 bd63 d45 l150 u76 l28"));
    DrawDot(379, 170, DarkYellow);
    DrawDot(379, 235, DarkYellow);
    DrawSineWave(365, 202, 20, DarkYellow, 0);

    // Energy in kWh: joules (4200 per kg per degree) over 3 600 000, raised
    // for the heater's efficiency; no efficiency of zero gives an energy.
    const WorkedResult boost = quotientResult(100, HeatingEfficiency);
    const WorkedResult energy = then(boost, [&](double factor) {
        return singleResult(static_cast<double>(WaterMass) * TemperatureRise * 4200 / 3600000 * factor);
    });
    const WorkedResult wattHours = then(energy, [](double kwh) { return productResult(kwh, 1000); });
    // Worked from the typed values in full precision; the number shown is
    // the energy in kWh, restated with its unit from the number as printed.
    const worked::Format kwhOfKilowattHours = [](double kwh) { return kwhText(kwh * 1000); };
    const worked::StepTexts energyRow
        = worked::step({worked::typed(WaterMass), worked::typed(TemperatureRise), worked::typed(HeatingEfficiency)},
                       [](const double* v) { return v[0] * v[1] * 4200 / 3600000 * (100 / v[2]); },
                       {energy, worked::typedValue(WaterMass) * worked::typedValue(TemperatureRise) * 4200 / 3600000
                                    * (100 / worked::typedValue(HeatingEfficiency))},
                       {kwhOfKilowattHours, ResultForm::Restated});
    const QString energyTail = energy && wattHours
                                   ? energyRow.tail()
                                   : QStringLiteral(" = ") + (energy ? wattHours.failure : energy.failure);
    const QString energyShown = energy && wattHours ? energyRow.shown : resultText(wattHours, kwhText);

    label(50, 20, QStringLiteral("4.2 joules of electrical energy = 1 calorie of heat energy."), Black);
    label(50, 40, QStringLiteral("1 calorie of heat energy raises the temperature of 1gm of water by 1\u00B0C"), Black);
    label(200, 60, QStringLiteral("Specific heat capacity (c) of water = 4200J/kg/\u00B0C"), Black);
    label(230, 80, QStringLiteral("1 Litre of water has a mass of 1kg"), Black);
    label(50, 300, QStringLiteral("joules = mass of water(kg) \u00D7 d temperature \u00D7 c"), DarkCyan);
    label(390, 300, QStringLiteral("d represents change."), Black);
    int16_t end = fraction(-20, 350, QStringLiteral("Energy required "), Red, true,
                           QStringLiteral("mass(kg) \u00D7 d temperature \u00D7 c"), QStringLiteral("3600 \u00D7 1000"),
                           true);
    end = fraction(end + 10, 350, QStringLiteral("\u00D7"), Red, false, QStringLiteral("100"),
                   QStringLiteral("Efficiency"), true);
    label(end + 10, 350, QStringLiteral(" = ") + energyShown, Red, true);
    label(300, 385, QStringLiteral("1 Hour = 3600 seconds  :  1kWatt = 1000 Watts."), DarkGrey);

    CalculationsPage page(*this, HeatingPageHeight);
    // Both fractions and the value print at one size, inside the page.
    const QString joules = energyRow.operands[0] + Times + energyRow.operands[1] + Times + QStringLiteral("4200");
    const QString perKwh = QStringLiteral("3600 \u00D7 1000");
    const QString boostBy = QStringLiteral("100");
    const int16_t size = calcRowSize(10, energyTail, [&](int16_t s) {
        return WidestText({QStringLiteral("Energy = ")}, s, false) + FractionWidth(s, false, joules, perKwh).value_or(0)
               + 10 + WidestText({QStringLiteral("\u00D7")}, s, false)
               + FractionWidth(s, false, boostBy, energyRow.operands[2]).value_or(0);
    });
    end = fraction(10, 30, QStringLiteral("Energy"), CalcColour, true, joules, perKwh, false, size);
    end = fraction(end + 10, 30, QStringLiteral("\u00D7"), CalcColour, false, boostBy, energyRow.operands[2], false,
                   size);
    // The number shown is the energy in kWh, beside its formatted text.
    calcRowValue(end, 30, energyTail, size);
}
