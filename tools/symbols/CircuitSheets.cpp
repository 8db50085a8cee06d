// Sheets of the circuit symbols: passive components, sources and switches,
// meters, transistors, logic gates, diodes, thyristors and the amplifier.

#include "tools/symbols/SymbolSheet.h"

#include "library/AmplifierSymbols.h"
#include "library/DiodeSymbols.h"
#include "library/DrawingState.h"
#include "library/LogicSymbols.h"
#include "library/PassiveSymbols.h"
#include "library/SourceSymbols.h"
#include "library/TransistorSymbols.h"

namespace {

// Each entry pairs a caption with a lambda that draws one symbol at fixed offsets from its cell.
// The lambdas capture nothing and do not run here: building the sheet only stores them, and a
// later call with a Cell does the drawing. The calls name no picture, so the one to draw on has to
// be set before an entry runs. Flags in these calls follow the convention -1 for on and 0 for off.
Sheet componentsSheet()
{
    // The 18 entries fill the 6 by 3 grid, so one more needs a larger grid. Capacitors are told
    // apart by value as well as by flag: 2.2e-9 and 100e-6 both pass 0, yet the first stands for
    // the plain symbol and the second for the polarised one with its plus on the right.
    // DrawCapacitorVertical takes no flag, so there 100e-9 against 470e-6 makes the whole
    // difference. Keep such values well apart when changing them.
    return {"01-components.png", 6, 3, {
        {"DrawResistor", [](const Cell& c) { DrawResistor(c.x + 22, c.y + 55, "1", Black, 470); }},
        {"DrawResistor (markup, 12)",
         [](const Cell& c) { DrawResistor(c.x + 22, c.y + 55, "sub(L)", Red, 4700); }},
        {"DrawResistorVertical", [](const Cell& c) { DrawResistorVertical(c.x + 40, c.y + 25, "2", Black, 2200000); }},
        {"DrawCapacitor (plain)", [](const Cell& c) { DrawCapacitor(c.x + 32, c.y + 55, "1", Black, 2.2e-9, 0); }},
        {"DrawCapacitor (+ left)", [](const Cell& c) { DrawCapacitor(c.x + 32, c.y + 55, "2", Black, 4.7e-6, -1); }},
        {"DrawCapacitor (+ right)", [](const Cell& c) { DrawCapacitor(c.x + 32, c.y + 55, "3", Blue, 100e-6, 0); }},
        {"DrawCapacitorVertical (plain)",
         [](const Cell& c) { DrawCapacitorVertical(c.x + 35, c.y + 25, "4", Black, 100e-9); }},
        {"DrawCapacitorVertical (elec.)",
         [](const Cell& c) { DrawCapacitorVertical(c.x + 35, c.y + 25, "5", DarkRed, 470e-6); }},
        {"DrawInductorCoil", [](const Cell& c) { DrawInductorCoil(c.x + 20, c.y + 60, "1", Black, 0.01); }},
        {"DrawInductorVertical (left)",
         [](const Cell& c) { DrawInductorVertical(c.x + 35, c.y + 20, 0, "2", 4, Black, 0.1); }},
        {"DrawInductorVertical (right)",
         [](const Cell& c) { DrawInductorVertical(c.x + 75, c.y + 20, -1, "3", 4, Blue, 250e-6); }},
        {"DrawTransformer", [](const Cell& c) { DrawTransformer(c.x + 40, c.y + 22, "1", 5, DarkRed); }},
        {"DrawLamp (lit)", [](const Cell& c) { DrawLamp(c.x + 70, c.y + 55, Yellow); }},
        {"DrawLamp (unlit)", [](const Cell& c) { DrawLamp(c.x + 70, c.y + 55, White); }},
        {"DrawLdr (lit)", [](const Cell& c) { DrawLdr(c.x + 42, c.y + 25, "1", Yellow); }},
        {"DrawLdr (dark)", [](const Cell& c) { DrawLdr(c.x + 42, c.y + 25, "1", White); }},
        {"DrawThermistor (hot)", [](const Cell& c) { DrawThermistor(c.x + 30, c.y + 25, -1); }},
        {"DrawThermistor (cold)", [](const Cell& c) { DrawThermistor(c.x + 30, c.y + 25, 0); }},
    }};
}

// Two-state symbols come as neighbouring entries that differ in the flag alone, with the same
// anchor, so a shift between the two pictures comes from the symbol and not from the sheet.
// Left-hand variants are anchored further right to leave room on their other side:
// DrawChangeoverSwitch at x + 40, DrawChangeoverSwitchLeft at x + 75. The force arrows likewise
// start at y + 20 when pointing up and y + 112 when pointing down. The 18 entries fill the 6 by 3
// grid.
Sheet sourcesAndSwitchesSheet()
{
    return {"02-sources-switches.png", 6, 3, {
        {"DrawBattery (+ up)", [](const Cell& c) { DrawBattery(c.x + 45, c.y + 30, 4, -1); }},
        {"DrawBattery (- up)", [](const Cell& c) { DrawBattery(c.x + 45, c.y + 30, 4, 0); }},
        {"DrawBuzzer", [](const Cell& c) { DrawBuzzer(c.x + 15, c.y + 25); }},
        {"DrawPushToBreakSwitch (released)",
         [](const Cell& c) { DrawPushToBreakSwitch(c.x + 45, c.y + 45, 0, "PB1"); }},
        {"DrawPushToBreakSwitch (pressed)",
         [](const Cell& c) { DrawPushToBreakSwitch(c.x + 45, c.y + 45, -1, "PB1"); }},
        {"DrawPushSwitch (closed)", [](const Cell& c) { DrawPushSwitch(c.x + 40, c.y + 45, -1, "S1"); }},
        {"DrawPushSwitch (open)", [](const Cell& c) { DrawPushSwitch(c.x + 40, c.y + 45, 0, "S1"); }},
        {"DrawPushSwitchSideways (closed)",
         [](const Cell& c) { DrawPushSwitchSideways(c.x + 80, c.y + 45, -1, "S2"); }},
        {"DrawPushSwitchSideways (open)",
         [](const Cell& c) { DrawPushSwitchSideways(c.x + 80, c.y + 45, 0, "S2"); }},
        {"DrawChangeoverSwitch (upper)", [](const Cell& c) { DrawChangeoverSwitch(c.x + 40, c.y + 55, -1); }},
        {"DrawChangeoverSwitch (lower)", [](const Cell& c) { DrawChangeoverSwitch(c.x + 40, c.y + 55, 0); }},
        {"DrawChangeoverSwitchLeft (upper)",
         [](const Cell& c) { DrawChangeoverSwitchLeft(c.x + 75, c.y + 55, -1); }},
        {"DrawChangeoverSwitchLeft (lower)",
         [](const Cell& c) { DrawChangeoverSwitchLeft(c.x + 75, c.y + 55, 0); }},
        {"DrawRelayContacts (closed)", [](const Cell& c) { DrawRelayContacts(c.x + 50, c.y + 80, -1); }},
        {"DrawRelayContacts (open)", [](const Cell& c) { DrawRelayContacts(c.x + 50, c.y + 80, 0); }},
        {"DrawEarth", [](const Cell& c) { DrawEarth(c.x + 55, c.y + 45); }},
        {"DrawForceArrow (up, centred)",
         [](const Cell& c) { DrawForceArrow(c.x + 55, c.y + 20, Red, "Effort", "25N", -1, -1); }},
        {"DrawForceArrow (down)",
         [](const Cell& c) { DrawForceArrow(c.x + 45, c.y + 112, Blue, "Load", "100N", 0, 0); }},
    }};
}

// The digital meter is tried with a usual, an empty and a long text; the 12-character reading is
// anchored at x + 90 instead of x + 65 to suit its width. The wattmeter takes volts and then amps,
// so its entries stand for 230 × 2 = 460 W, 12 × 0.05 = 0.6 W and, with 0 V, no power at all.
// Together they cover a large, a fractional and a zero product.
Sheet metersSheet()
{
    return {"03-meters.png", 3, 2, {
        {"DrawDigitalMeter", [](const Cell& c) { DrawDigitalMeter(c.x + 65, c.y + 70, "12.50V"); }},
        {"DrawDigitalMeter (empty reading)", [](const Cell& c) { DrawDigitalMeter(c.x + 65, c.y + 70, ""); }},
        {"DrawDigitalMeter (long reading)",
         [](const Cell& c) { DrawDigitalMeter(c.x + 90, c.y + 70, "1234567.89mA"); }},
        {"DrawWattmeter (230V, 2A)", [](const Cell& c) { DrawWattmeter(c.x + 115, c.y + 90, 230, 2); }},
        {"DrawWattmeter (12V, 0.05A)", [](const Cell& c) { DrawWattmeter(c.x + 115, c.y + 90, 12, 0.05); }},
        {"DrawWattmeter (0V)", [](const Cell& c) { DrawWattmeter(c.x + 115, c.y + 90, 0, 2); }},
    }};
}

// The symbols facing left are anchored at x + 145 and their counterparts at x + 25, because they
// extend the other way from the anchor; swapping the offsets would push them out of the cell.
Sheet transistorsSheet()
{
    // Nine single entries and the pair, which is two cells wide, take 11 of the 12 cells, so there
    // is room for one more single entry.
    return {"05-transistors.png", 4, 3, {
        {"DrawNpnTransistor", [](const Cell& c) { DrawNpnTransistor(c.x + 25, c.y + 62, "T1"); }},
        {"DrawSmallTransistor", [](const Cell& c) { DrawSmallTransistor(c.x + 35, c.y + 62); }},
        {"DrawNpnTransistorEmitterUp", [](const Cell& c) { DrawNpnTransistorEmitterUp(c.x + 25, c.y + 62); }},
        {"DrawNpnTransistorBaseDown", [](const Cell& c) { DrawNpnTransistorBaseDown(c.x + 45, c.y + 35); }},
        {"DrawNpnTransistorFacingLeft",
         [](const Cell& c) { DrawNpnTransistorFacingLeft(c.x + 145, c.y + 62, "T2"); }},
        {"DrawNpnTransistorBaseDownEmitterLeft",
         [](const Cell& c) { DrawNpnTransistorBaseDownEmitterLeft(c.x + 85, c.y + 50); }},
        {"DrawPnpTransistorEmitterDown",
         [](const Cell& c) { DrawPnpTransistorEmitterDown(c.x + 25, c.y + 62, "T3"); }},
        {"DrawPnpTransistorEmitterUp", [](const Cell& c) { DrawPnpTransistorEmitterUp(c.x + 25, c.y + 62, "T4"); }},
        {"DrawPnpTransistorFacingLeft",
         [](const Cell& c) { DrawPnpTransistorFacingLeft(c.x + 145, c.y + 62, "T5"); }},
        // The pair is as tall as a cell: it sits beside its name, reaching into the name strip.
        {"DrawDarlingtonPair", [](const Cell& c) { DrawDarlingtonPair(c.centreX() - 40, c.top + 88, Yellow); }, 2},
    }};
}

// The gates take a position and nothing else, while the logic levels also take a colour. The ten
// entries leave two cells of the 4 by 3 grid free.
Sheet logicSheet()
{
    return {"06-logic-gates.png", 4, 3, {
        {"DrawLogicLow", [](const Cell& c) { DrawLogicLow(c.x + 40, c.y + 40, Black); }},
        {"DrawLogicHigh", [](const Cell& c) { DrawLogicHigh(c.x + 40, c.y + 40, Red); }},
        {"DrawLogicHigh, then DrawLogicLow",
         [](const Cell& c) {
             // Both levels are drawn at the same point, high first, to show what remains of the
             // red symbol once the blue one is drawn over it. Different coordinates or the reverse
             // order would no longer test that change of state.
             DrawLogicHigh(c.x + 40, c.y + 40, Red);
             DrawLogicLow(c.x + 40, c.y + 40, Blue);
         }},
        {"DrawLogicDigit (high 0, high -1)",
         [](const Cell& c) {
             // The last argument picks the digit's level, 0 for low and -1 for high; the 30 units
             // between the two calls keep the digits side by side.
             DrawLogicDigit(c.x + 40, c.y + 40, Black, 0);
             DrawLogicDigit(c.x + 70, c.y + 40, Black, -1);
         }},
        {"DrawNotGate", [](const Cell& c) { DrawNotGate(c.x + 25, c.y + 55); }},
        {"DrawAndGate", [](const Cell& c) { DrawAndGate(c.x + 40, c.y + 55); }},
        {"DrawNandGate", [](const Cell& c) { DrawNandGate(c.x + 40, c.y + 55); }},
        {"DrawNorGate", [](const Cell& c) { DrawNorGate(c.x + 30, c.y + 55); }},
        {"DrawXorGate", [](const Cell& c) { DrawXorGate(c.x + 40, c.y + 55); }},
        {"DrawRsFlipFlop", [](const Cell& c) { DrawRsFlipFlop(c.x + 45, c.y + 15); }},
    }};
}

// The two LED entries differ in colour and name only, and their captions give the codes behind the
// constants: Black is 0 and Red is 12. The zener diode takes its voltage as ready text, so "5.1V"
// is not worked out from a number. Seven entries leave one cell of the 4 by 2 grid free.
Sheet diodesSheet()
{
    return {"07-diodes-amplifiers.png", 4, 2, {
        {"DrawLed (colour 0)", [](const Cell& c) { DrawLed(c.x + 80, c.y + 50, Black, "LED1"); }},
        {"DrawLed (colour 12)", [](const Cell& c) { DrawLed(c.x + 80, c.y + 50, Red, "LED2"); }},
        {"DrawZenerDiode", [](const Cell& c) { DrawZenerDiode(c.x + 70, c.y + 50, "1", DarkRed, "5.1V"); }},
        {"DrawScr", [](const Cell& c) { DrawScr(c.x + 75, c.y + 50, "1", DarkRed); }},
        {"DrawTriac", [](const Cell& c) { DrawTriac(c.x + 80, c.y + 50, DarkRed); }},
        {"DrawDiac", [](const Cell& c) { DrawDiac(c.x + 70, c.y + 50, DarkRed); }},
        {"DrawOpAmp", [](const Cell& c) { DrawOpAmp(c.x + 45, c.y + 55); }},
    }};
}

} // namespace

// Builds fresh sheets on each call and keeps no state between calls. The number in a file name
// belongs to the sheet and not to its place in this list: 04 is used by figureSheets(), so the
// names here go from 03 to 05. Across both functions 01 to 10 and 12 are taken; a new sheet needs
// a name that neither uses.
QVector<Sheet> circuitSheets()
{
    return {componentsSheet(), sourcesAndSwitchesSheet(), metersSheet(), transistorsSheet(), logicSheet(),
            diodesSheet()};
}
