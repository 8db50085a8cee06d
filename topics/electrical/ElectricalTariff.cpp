/*
 * Supplies the buttons, starting values and note texts of a form with four sub-topics, and sends
 * each drawing request to the method that draws it. The sub-topic number ties it together:
 * position n in Rows, case n in setDefaults(), in drawSubTopic() and in notes() all speak of the
 * same sub-topic, so reordering one means reordering all four. The buttons point at public members
 * of the form, and the drawing methods read those same members. Current, time and voltage appear
 * in several sub-topics, so a figure typed in one is still held in another until that one's
 * defaults replace it.
 */
#include "topics/electrical/ElectricalTariff.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "shell/ValueButtons.h"
#include "shell/ValueEntry.h"

namespace {

// Worked out while compiling. The constructor spells the same name again for the base class, so a
// rename has to change both.
constexpr int16_t Number = formNumberOf("ElectricalTariff");

// The largest mass of water the tank holds (kg) and the largest efficiency (%).
constexpr double MassLimit = 200;
// Both limits matter to sub3(). It raises the water 0.46 rows per kg from row 200, so 200 kg fills
// to row 108 and the surface line falls on 107, just under the rim at 106.25. An efficiency of 100
// makes the factor 100 / efficiency exactly 1; a higher one would show less energy than the water
// takes up.
constexpr double EfficiencyLimit = 100;

// Fixes the third argument of FormatTemperature, which leaves the shape a ValueKind accepts: a
// number in, the text written to out.
void formatCelsius(double degrees, QString& out)
{
    FormatTemperature(degrees, out, -1);
}

using namespace valueKinds;
// The buttons below keep the addresses of these kinds, so they must be objects that last as long
// as the tables. The drawing code prints the battery label with FormatAmpHours too, so button and
// picture agree.
constexpr ValueKind AmpHours{"Amp Hours.", FormatAmpHours};
constexpr ValueKind TemperatureC{"Temperature C.", formatCelsius};

using Button = ValueButton<ElectricalTariff>;

// Each entry joins a caption, the member it edits and the kind that formats it.
const Button Charge[] = {{"Current I", &ElectricalTariff::CircuitCurrent, &Current},
                         {"Time t", &ElectricalTariff::TimePeriod, &Time},
                         {"Battery Ah", &ElectricalTariff::BatteryCapacity, &AmpHours}};
// There is no current button here: DrawEnergyAndTariff() divides voltage by resistance and stores
// the quotient in CircuitCurrent.
const Button Tariff[] = {{"Element R", &ElectricalTariff::ElementResistance, &Resistance},
                         {"Voltage", &ElectricalTariff::SupplyVoltage, &PositiveVoltage},
                         {"Time t", &ElectricalTariff::TimePeriod, &Time},
                         {"Pence-per-unit", &ElectricalTariff::PencePerUnit, &PositiveDecimalRounded}};
// Resistance is not asked for, since the load shown is worked out as voltage over current: 250 V
// at 5 A gives 50 ohms.
const Button Metering[] = {{"Current", &ElectricalTariff::CircuitCurrent, &Current},
                           {"Voltage", &ElectricalTariff::SupplyVoltage, &PositiveVoltage},
                           {"Time t", &ElectricalTariff::TimePeriod, &Time}};
// Stored as typed; a number beyond the single range cannot be stored and
// leaves the value as it was.  The tank holds at most 200 litres and no
// heater is more than 100% efficient.
const Button Heating[] = {{"Mass kg", &ElectricalTariff::WaterMass, &PositiveDecimalRounded, {atMost(MassLimit)}},
                          {"d temp.", &ElectricalTariff::TemperatureRise, &TemperatureC},
                          {"Efficiency %",
                           &ElectricalTariff::HeatingEfficiency,
                           &PositiveDecimalRounded,
                           {atMost(EfficiencyLimit)}}};

// Print, copy, notes and calculations; the metering sub-topic has no
// calculations page.
const SubTopicRow<ElectricalTariff> Rows[] = {
    {.title = "Electrical Charge.", .buttons = Charge},
    {.title = "Electrical Energy and Tariff.", .buttons = Tariff},
    {.title = "Measuring Electrical Energy.", .buttons = Metering, .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Electrical Energy for Heating Water.", .buttons = Heating},
};

} // namespace

ElectricalTariff::ElectricalTariff()
    : ValueButtonForm(QStringLiteral("ElectricalTariff"), Number, QStringLiteral("ENERGY TRANSFER AND COST"))
{
    createValuePairs(4);
}

// The span refers to the constant table itself, which lives for the whole program, so it stays
// valid after the return.
std::span<const SubTopicRow<ElectricalTariff>> ElectricalTariff::subTopicRows() const
{
    return Rows;
}

// Only the sub-topic's own values: the others keep what they last held.
void ElectricalTariff::setDefaults(int subTopic)
{
    switch (subTopic) {
    case 0:
        // Gives a charge of 3.75 × 25 = 93.75 C and a charge period of 140 / 3.75, about 37.3
        // hours. The period does not depend on TimePeriod.
        CircuitCurrent = 3.75;
        TimePeriod = 25;
        BatteryCapacity = 140;
        break;
    case 1:
        // CircuitCurrent is left out because drawing works it out: 120 / 5 = 24 A, then 24² × 5 =
        // 2880 W.
        SupplyVoltage = 120;
        ElementResistance = 5;
        // Time is held in seconds: 18000 is 5 hours, so 2880 W uses 14.4 kWh, which at 7.4 pence
        // costs about £1.07.
        TimePeriod = 18000;
        PencePerUnit = 7.4;
        break;
    case 2:
        // 5 A at 250 V is 1250 W; over 7200 s, or 2 hours, the meter reads 2.5 units.
        CircuitCurrent = 5;
        SupplyVoltage = 250;
        TimePeriod = 7200;
        break;
    case 3:
        // 150 × 100 × 4200 / 3600000 = 17.5 kWh, and dividing by 85% raises it to about 20.6 kWh.
        WaterMass = 150;
        TemperatureRise = 100;
        HeatingEfficiency = 85;
        break;
    default: break;
    }
}

void ElectricalTariff::drawSubTopic(int subTopic)
{
    // Set before every drawing, so that a text scale left by earlier drawing cannot carry over
    // into this one.
    TextScaleY = 1;
    switch (subTopic) {
    case 0: DrawElectricalCharge(); break;
    // Not a pure drawing step: it overwrites CircuitCurrent when the division succeeds and keeps
    // the old value when it fails.
    case 1: DrawEnergyAndTariff(); break;
    // Opens its calculations page with height 0, in step with the toolbar mask in Rows that leaves
    // calculations out.
    case 2: DrawEnergyMeasurement(); break;
    case 3: sub3(); break;
    default: break;
    }
}

// Each of the four cases returns four entries.
QStringList ElectricalTariff::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        // Adjacent strings inside one QStringLiteral join into a single paragraph, so each piece
        // carries its own trailing space; a comma starts the next paragraph.
        return {
            QStringLiteral("Electrical charge is measured in coulombs and given the symbol Q. The charge that "
                           "passes is the product of the current in amps and the time in seconds for which it "
                           "flows. It need not be a charge that is stored: the same product gives the charge "
                           "that an electric heater takes from the supply over the same time."),
            QStringLiteral("Shown is a simple circuit to charge a battery pack made up of both series and "
                           "parallel combinations of cells. Being enclosed, the pack is treated as one battery. "
                           "Its voltage, set by the number of cells in series at about 1.2V each, and the "
                           "current that the charged battery can deliver are not considered here."),
            QStringLiteral("Batteries are normally purchased with a designed capacity measured in Ah "
                           "(Amperes-per-hour). A fully charged 200Ah battery can deliver 100A for two hours, or "
                           "1A for 200 hours."),
            QStringLiteral("Subject to the limitations of the battery construction, batteries can be charged at "
                           "very high currents for short periods of time, or for very long periods at tiny "
                           "currents known as trickle charging."),
        };
    case 1:
        return {
            QStringLiteral("Energy is the ability to do work and so if a circuit power is measured in watts and "
                           "the time in seconds then the units of energy are watt-seconds or joules."),
            QStringLiteral("It will be seen from the calculations that we first need to determine the power "
                           "rating of the circuit and then for how long that power is consumed. The heating "
                           "element stands for any load: a light bulb or any other apparatus connected to a "
                           "supply is worked out in the same way."),
            QStringLiteral("One reason for the measurement of energy is to enable a charge to be made for the "
                           "amount used. The charge is the number of units used multiplied by the price of one "
                           "unit."),
            QStringLiteral("Electricity supply companies provide a range of tariffs to enable customers to choose "
                           "the charging method which is the most economical for their needs. Government taxes "
                           "(VAT) and possibly further energy levies are then added to the bill."),
        };
    case 2:
        // The third paragraph refers back to "the previous topic", so its wording depends on this
        // sub-topic following the tariff one.
        return {
            QStringLiteral("Electrical power can be measured directly using a device called a wattmeter. It "
                           "combines an ammeter and a voltmeter in one instrument and reads in watts or "
                           "kilowatts: a current coil in series with the load picks up the current, while a "
                           "voltage coil connected in parallel measures the voltage across the load."),
            QStringLiteral("To obtain a measure of the total energy used we must however, include time, which "
                           "multiplied by the power delivered gives an output in kWh."),
            QStringLiteral("Finally to enable the energy consumed to be understood by a non-technical person i.e. "
                           "meter reader or consumer and processed, the final output is converted to units of "
                           "electricity as discussed in the previous topic."),
            QString(),
        };
    case 3:
        return {
            QStringLiteral("One of the most costly uses of electrical energy is in heating water, both in "
                           "domestic and industrial use where it is often converted to steam to drive machinery "
                           "and other processes."),
            QStringLiteral("For the most efficient transfer of heat from an electrical element i.e. in a kettle it "
                           "should be immersed in the water where the maximum surface area is exposed to the "
                           "liquid."),
            QStringLiteral("A unit of heat is the quantity required to raise the temperature of the mass of water "
                           "through 1\u00B0C.  Water has the highest known specific heat and for most "
                           "calculations can be assumed to be unity. The unit of 'specific heat capacity' symbol "
                           "(c) is the joule and the constant 4200J/kg/\u00B0C applies to water. Other materials "
                           "and liquids will have different values. We can therefore apply the theory and "
                           "calculate the electrical energy required to raise the temperature of water by any "
                           "given amount."),
            QStringLiteral("Heating water can never be 100% efficient, but with recent improvements in lagging "
                           "methods and the use of plastics which have poor heat conductive properties much "
                           "greater efficiencies can be achieved in modern energy saving systems."),
        };
    default: return {};
    }
}
