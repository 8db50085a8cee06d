/*
 * Gives the form registry a factory for each window of the chapter, keyed by a text name. A single
 * function makes the calls, one per window, and the registry is the only thing it changes. A
 * factory is a captureless lambda that does nothing but create its window, so registering builds
 * no window; one comes into being when its factory is called. The window headers are needed in
 * full because new must see the complete class, so the dependence on those classes gathers in this
 * source file, while its own header only forward-declares the registry.
 */
#include "topics/electrical/ElectricalWindows.h"

#include "platform/FormRegistry.h"
#include "topics/electrical/ACmeasurement.h"
#include "topics/electrical/ACpower.h"
#include "topics/electrical/ACtheory.h"
#include "topics/electrical/AtomicStructures.h"
#include "topics/electrical/ActiveTransistorCircuits.h"
#include "topics/electrical/AnalogueMeter.h"
#include "topics/electrical/AcVoltsCurrent.h"
#include "topics/electrical/BasicElectronics.h"
#include "topics/electrical/BipolarTransistors.h"
#include "topics/electrical/Capacitance.h"
#include "topics/electrical/Capacitors.h"
#include "topics/electrical/CircuitTheorems.h"
#include "topics/electrical/ComplexNumbers.h"
#include "topics/electrical/ComponentTesting.h"
#include "topics/electrical/Conductor.h"
#include "topics/electrical/DCpower.h"
#include "topics/electrical/DcCurrent.h"
#include "topics/electrical/DcVoltage.h"
#include "topics/electrical/DiodeApplications.h"
#include "topics/electrical/DiodeTheory.h"
#include "topics/electrical/ElectricalTariff.h"
#include "topics/electrical/ElectricalMachines.h"
#include "topics/electrical/ElectroMagnetism.h"
#include "topics/electrical/FieldEffectTransistors.h"
#include "topics/electrical/Impedance.h"
#include "topics/electrical/Inductance.h"
#include "topics/electrical/Inductors.h"
#include "topics/electrical/LogicInterfacing.h"
#include "topics/electrical/FlipFlop.h"
#include "topics/electrical/Oscillators.h"
#include "topics/electrical/OhmsLaw.h"
#include "topics/electrical/PowerSupply.h"
#include "topics/electrical/RCLparallel.h"
#include "topics/electrical/RCLseries.h"
#include "topics/electrical/ResistorValueTest.h"
#include "topics/electrical/SCR.h"
#include "topics/electrical/SeriesParallelResistors.h"
#include "topics/electrical/SimpleDC.h"
#include "topics/electrical/SwitchTypes.h"
#include "topics/electrical/ThreePhase.h"
#include "topics/electrical/Transformers.h"
#include "topics/electrical/TransistorTheory.h"
#include "topics/electrical/TransistorConfigurations.h"
#include "topics/electrical/VariableVoltages.h"
#include "topics/electrical/VoltageRegulation.h"
#include "topics/electrical/Wheatstone.h"

// Fills the caller's registry in place. A further window needs its header included above and one
// more line here with a key and a lambda. Key and class are tied together only by standing on the
// same line: the compiler checks that the class exists and that its pointer suits registerForm,
// but not how the string is spelt, so a mistyped key can show up only at run time.
void registerElectricalTopicWindows(FormRegistry& registry)
{
    // The key is the class name letter for letter, here and in the lines below. The lambda holds
    // no state and runs new on each call, so two calls yield two separate windows. The pointer
    // comes back raw, so whoever calls the factory has to settle who owns the window.
    registry.registerForm(QStringLiteral("ACmeasurement"), [] { return new ACmeasurement; });
    registry.registerForm(QStringLiteral("ACpower"), [] { return new ACpower; });
    registry.registerForm(QStringLiteral("ACtheory"), [] { return new ACtheory; });
    registry.registerForm(QStringLiteral("AtomicStructures"), [] { return new AtomicStructures; });
    registry.registerForm(QStringLiteral("ActiveTransistorCircuits"), [] { return new ActiveTransistorCircuits; });
    registry.registerForm(QStringLiteral("AnalogueMeter"), [] { return new AnalogueMeter; });
    registry.registerForm(QStringLiteral("AcVoltsCurrent"), [] { return new AcVoltsCurrent; });
    registry.registerForm(QStringLiteral("BasicElectronics"), [] { return new BasicElectronics; });
    registry.registerForm(QStringLiteral("BipolarTransistors"), [] { return new BipolarTransistors; });
    registry.registerForm(QStringLiteral("Capacitance"), [] { return new Capacitance; });
    registry.registerForm(QStringLiteral("Capacitors"), [] { return new Capacitors; });
    registry.registerForm(QStringLiteral("CircuitTheorems"), [] { return new CircuitTheorems; });
    registry.registerForm(QStringLiteral("ComplexNumbers"), [] { return new ComplexNumbers; });
    registry.registerForm(QStringLiteral("ComponentTesting"), [] { return new ComponentTesting; });
    registry.registerForm(QStringLiteral("Conductor"), [] { return new Conductor; });
    registry.registerForm(QStringLiteral("DCpower"), [] { return new DCpower; });
    // The spelling includes the case: this key and the next begin with Dc, while DCpower above has
    // both letters in capitals. Code that asks for a window by text should use the form written
    // here.
    registry.registerForm(QStringLiteral("DcCurrent"), [] { return new DcCurrent; });
    registry.registerForm(QStringLiteral("DcVoltage"), [] { return new DcVoltage; });
    registry.registerForm(QStringLiteral("DiodeApplications"), [] { return new DiodeApplications; });
    registry.registerForm(QStringLiteral("DiodeTheory"), [] { return new DiodeTheory; });
    registry.registerForm(QStringLiteral("ElectricalTariff"), [] { return new ElectricalTariff; });
    registry.registerForm(QStringLiteral("ElectricalMachines"), [] { return new ElectricalMachines; });
    // The same text is passed by the ElectroMagnetism constructor to its base class and is used
    // there to look up the form number. A rename has to change all of them together, or the window
    // would be registered under one name and carry another.
    registry.registerForm(QStringLiteral("ElectroMagnetism"), [] { return new ElectroMagnetism; });
    registry.registerForm(QStringLiteral("FieldEffectTransistors"), [] { return new FieldEffectTransistors; });
    registry.registerForm(QStringLiteral("Impedance"), [] { return new Impedance; });
    registry.registerForm(QStringLiteral("Inductance"), [] { return new Inductance; });
    registry.registerForm(QStringLiteral("Inductors"), [] { return new Inductors; });
    registry.registerForm(QStringLiteral("OhmsLaw"), [] { return new OhmsLaw; });
    registry.registerForm(QStringLiteral("PowerSupply"), [] { return new PowerSupply; });
    registry.registerForm(QStringLiteral("RCLparallel"), [] { return new RCLparallel; });
    registry.registerForm(QStringLiteral("RCLseries"), [] { return new RCLseries; });
    registry.registerForm(QStringLiteral("ResistorValueTest"), [] { return new ResistorValueTest; });
    registry.registerForm(QStringLiteral("SCR"), [] { return new SCR; });
    registry.registerForm(QStringLiteral("SeriesParallelResistors"), [] { return new SeriesParallelResistors; });
    registry.registerForm(QStringLiteral("SimpleDC"), [] { return new SimpleDC; });
    registry.registerForm(QStringLiteral("SwitchTypes"), [] { return new SwitchTypes; });
    registry.registerForm(QStringLiteral("ThreePhase"), [] { return new ThreePhase; });
    registry.registerForm(QStringLiteral("Transformers"), [] { return new Transformers; });
    registry.registerForm(QStringLiteral("TransistorTheory"), [] { return new TransistorTheory; });
    registry.registerForm(QStringLiteral("TransistorConfigurations"), [] { return new TransistorConfigurations; });
    registry.registerForm(QStringLiteral("VariableVoltages"), [] { return new VariableVoltages; });
    registry.registerForm(QStringLiteral("VoltageRegulation"), [] { return new VoltageRegulation; });
    registry.registerForm(QStringLiteral("Wheatstone"), [] { return new Wheatstone; });
    // Complete windows that no contents entry opens: they are opened by name.
    registry.registerForm(QStringLiteral("Oscillators"), [] { return new Oscillators; });
    // With no contents entry leading here, the key is what the opening code has to go by, so a
    // changed key must be carried over to that code as well.
    registry.registerForm(QStringLiteral("FlipFlop"), [] { return new FlipFlop; });
    registry.registerForm(QStringLiteral("LogicInterfacing"), [] { return new LogicInterfacing; });
}
