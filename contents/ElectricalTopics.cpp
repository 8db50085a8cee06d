/*
 * Holds the topics and sub-topics of the Electrical chapter as a table and turns such a table into
 * tree nodes. The table's order is the data that matters: the tree numbers nodes as they are
 * added, and a node's number is the contents position that a click hands to the dispatch. The loop
 * that adds the nodes takes the chapter key and the table as arguments, so it is not tied to this
 * chapter. It expects the chapter's node to be in the tree already.
 */
#include "contents/ChapterTopics.h"

#include "contents/ContentsTree.h"

// The Electrical chapter: 43 topics with 244 sub-topics, positions 4 to 290.
const std::vector<ChapterTopic>& electricalTopics()
{
    // Each row is a topic's key, its title and its sub-topics, and each topic and sub-topic takes
    // one position. Conductor is 4 and its four sub-topics are 5 to 8, so BasicElectronics is 9
    // and its nine sub-topics are 10 to 18. In total 43 + 244 = 287 nodes run from 4 to 290.
    // Adding, removing or moving an entry shifts every position after it, also in the chapters
    // added later, while the search texts from the index file are matched by position and would
    // stay where they are.
    static const std::vector<ChapterTopic> topics = {
        {"Conductor", "DC Current Flow",
         {"Conductor", "Insulator", "Measuring an Electric Current", "Conductor Resistance"}},
        {"BasicElectronics", "Basic Electronics",
         {"Finding Circuit Voltages", "Measuring Voltage and Current", "Variable Resistance",
          "Adding Positive Values", "Adding Negative Values", "Adding Signed Values",
          "Algebraic Addition of Currents", "Subtracting Signed Voltages", "Subtracting Negative Currents"}},
        {"ResistorValueTest", "Resistor Value Test",
         {"Select Random Value"}},
        {"SimpleDC", "Simple DC Circuits",
         {"Three Resistors in Series", "Two Parallel Resistors", "Potential Divider",
          "Loading a Potential Divider", "Pull Up, Pull Down Resistors"}},
        {"SwitchTypes", "Types of Switching",
         {"Push Switch", "Change-over Switch", "Stair-case Switch", "Relay Switch", "Three-level Switch"}},
        {"VariableVoltages", "Variable Voltages",
         {"DC Voltage", "Switching a DC Voltage", "Variable DC Voltage", "Alternating DC Voltage"}},
        {"OhmsLaw", "Ohm's Law",
         {"Ohm's Law: Current", "Ohm's Law: Voltage", "Ohm's Law: Resistance",
          "Ohm's Law: Formula Transformation"}},
        {"DcVoltage", "DC Voltage",
         {"Voltage Divider", "Loading a Voltage Divider"}},
        {"DcCurrent", "DC Current",
         {"Current Divider", "Further Current Dividing", "Kirchhoff's Current Law", "Further Current Law"}},
        {"SeriesParallelResistors", "Series/Parallel Resistors",
         {"Series Resistors", "Two Resistors in Parallel", "Three or more Resistors in Parallel",
          "Series Parallel Resistors", "Further Series Parallel Resistors", "Triangle Method."}},
        {"ACmeasurement", "AC Measurements",
         {"RMS Voltage", "Peak Voltage", "Peak - Peak Voltage", "Combining AC Voltages", "Angular Values",
          "Frequency Measurement", "Period of AC Sine Wave"}},
        {"AcVoltsCurrent", "AC Voltage and Current",
         {"Resistor, Voltage and Current Relationship", "Capacitor, Voltage and Current Relationship",
          "Inductor, Voltage and Current Relationship", "Series RCL Voltage and Current Relationship",
          "Angle of Rotation", "Parallelogram for Voltage Phase Angles"}},
        {"ACtheory", "AC Theory",
         {"AC Ohm's Law", "Combining Alternating Currents", "Voltage and Current for R",
          "Voltage and Current for C", "Voltage and Current for L", "Current Phasors",
          "Oscilloscope Measurements"}},
        {"RCLseries", "RCL Series Circuits",
         {"RC Series Circuit", "RL Series Circuit", "RCL Series Circuit", "Series RC Voltages",
          "Series RC Phase Angle", "Series RL Phase Angle", "Using Sin and Cos Trigonometric Functions"}},
        {"RCLparallel", "RCL Parallel Circuits",
         {"RC Parallel Circuit", "RL Parallel Circuit", "RCL Parallel Circuit", "RCL Waveforms"}},
        {"Capacitance", "Capacitance",
         {"Capacitor Charging", "Capacitor Discharging", "Capacitor Charge and Discharge Cycle",
          "Calculating Capacitor Value", "Calculating Capacitor Charge", "Capacitor Charging Waveforms",
          "Calculating RC Time Constant"}},
        {"Capacitors", "Capacitors",
         {"Capacitor Reactance", "Capacitors in Series", "Capacitors in Parallel"}},
        {"Inductance", "Inductance",
         {"Storing Energy in an Inductor", "Calculating an Induced Voltage", "Calculating Inductive Energy",
          "Inductive Circuit Waveforms", "Calculating RL Time Constant"}},
        {"Inductors", "Inductors",
         {"Inductive Reactance", "Inductors in Series", "Inductors in Parallel"}},
        {"Impedance", "Impedance",
         {"RC Series Impedance", "RL Series Impedance", "RCL Series Impedance", "RC Parallel Impedance",
          "RL Parallel Impedance", "RCL Parallel Impedance", "Conductance, Susceptance, Admittance"}},
        {"CircuitTheorems", "Circuit Theorems",
         {"Superposition Theorem 1.", "Superposition Theorem 2.", "Constant Voltage Source",
          "Constant Current Generator", "Thévenin's Theorem 1.", "Thévenin's Theorem 2.", "Norton's Theorem",
          "Maximum Power Transfer"}},
        {"ComplexNumbers", "Complex Numbers",
         {"Polar to Rectangular Number Form", "Rectangular to Polar Form", "Rectangular Addition",
          "Rectangular Subtraction", "Complex Number Multiplication", "Complex Number Division",
          "RC Series in Complex Form", "Circuit Values from Complex Numbers"}},
        {"DCpower", "DC Power",
         {"DC Power V and I", "DC Power I and R", "DC Power V and R", "Series Resistor Power",
          "Parallel Resistor Power"}},
        {"ACpower", "AC Power",
         {"Amplifier Power Gain/Loss", "Power Levels Expressed in Decibels", "RC Series Power",
          "RL Series Power", "Capacitance Reactive Power", "Inductance Reactive Power",
          "Power Factor Correction"}},
        {"SCR", "Silicon Controlled Rectifier",
         {"Basic SCR Operation", "Simple Alarm Latch", "Time Delay SCR Switch", "SCR Phase Control",
          "Triac and Diac"}},
        {"PowerSupply", "Power Supplies",
         {"Half Wave Rectifier", "Full Wave Bridge Rectifier", "Zener Diode Characteristics",
          "Zener Diode Voltage Regulation", "Zener Diode Series Resistor", "Zener Diode Current",
          "Zener Diode Power Rating", "Transformer Turns Ratio"}},
        {"VoltageRegulation", "Voltage Regulation",
         {"Fixed Regulator", "Variable Voltage Regulator", "Regulated Voltage Supply"}},
        {"ElectroMagnetism", "Magnetism",
         {"Attraction and Repulsion", "Magnetic Field of a Straight Conductor",
          "Magnetic Field of a Single Coil", "Electromagnet", "A Closed Magnetic Circuit",
          "Magnetic Circuit with an Air Gap", "Force on a Conductor in a Magnetic Field",
          "Permanent Magnet Induction", "Electro-magnetic Induction", "Self Induction and Back EMF"}},
        {"ElectricalMachnines", "Electric Machines",
         {"A Simple AC EMF Generator", "Generating a Greater EMF Output", "Generator with DC Output",
          "DC Motor and Speed Control", "Stepper Motor"}},
        {"Transformers", "Transformers",
         {"Transformer Alternating Voltages and Currents", "Input Impedance", "Maximum Power Transfer",
          "Auto Transformer"}},
        {"ThreePhase", "Three Phase Systems",
         {"3-phase Generation of EMF", "Balanced Star Generator", "3-phase Balanced Star Load",
          "Unbalanced 3-phase Star Load", "3-phase Balanced Delta Load", "Star and Delta Transformations",
          "Displaying a Phasor Output"}},
        {"ElectricalTariff", "Energy Transfer and Cost",
         {"Electrical Charge.", "Electrical Energy and Tariff.", "Measuring Electrical Energy.",
          "Electrical Energy for Heating Water."}},
        {"AtomicStructures", "Atomic Structures",
         {"Hydrogen Atom.", "Electron Shells.", "Carbon Atom.", "Silicon Atom.", "Copper Atom.",
          "Germanium Atom.", "Silicon Crystal Covalent Bonds.", "P-type and N-type materials."}},
        {"DiodeTheory", "Diode Theory",
         {"The PN Junction Diode Characteristics", "Simple Diode Circuit", "Forward Biased PN Junction",
          "Reverse Biased PN Junction", "Finding the Diode Forward Resistance."}},
        {"DiodeApplications", "Diode Applications",
         {"Light Emitting Diode 1.", "Light Emitting Diode 2.", "Opto Coupler",
          "Seven Segment Light Emitting Diode", "Relay Protection Diode"}},
        {"TransistorTheory", "Transistor Theory",
         {"NPN Transistor Construction", "NPN Transistor Principle", "Transistor Configurations",
          "DC Operating Conditions", "Transistor Switch", "Simple Signal Amplifier", "DC Amplifier",
          "AC Amplifier", "Two Port Transistor Model", "Hybrid Circuit for Common Emitter Configuration",
          "Equivalent NPN Transistor Circuit"}},
        {"BipolarTransistors", "Bipolar Transistor",
         {"Signal Clipping", "DC Load Line", "AC Load Line", "AC Current Gain", "Push Pull Output",
          "Crossover Distortion", "Power Output Stage", "Two Stage Amplifier",
          "Cascading Transistor Amplifiers", "Calculating Coupling Capacitor Values"}},
        {"TransistorConfigurations", "Transistor Configurations",
         {"Emitter Follower Configuration", "Input Impedance", "Transistor Biasing Voltage",
          "Shifting the DC Bias Level", "Common Emitter Amplifier", "Bias and Stabilisation"}},
        {"ActiveTransistorCircuits", "Active Transistor Circuits",
         {"LDR Pull Up, Pull Down Circuit", "Thermistor Pull Up, Pull Down Circuit",
          "Light Operated Transistor Switch", "Light Dependent Resistor and Relay Circuit",
          "Thermistor Controlled Switch"}},
        {"FieldEffectTransistors", "Field Effect Transistors",
         {"Basic N Channel FET", "Basic MOSFET", "FET Negative Biasing", "FET Automatic Biasing",
          "Depletion / Enhancement MOSFET", "Enhancement MOSFET"}},
        {"AnalogueMeter", "Analogue Multi-meter",
         {"Measuring Voltage. (Voltmeter)", "Measuring Current. (Ammeter)",
          "Measuring Resistance. (Ohmmeter)", "Effect of Meter Loading", "Meter Overload Protection"}},
        {"Wheatstone", "Measurement",
         {"Wheatstone Bridge"}},
        {"ComponentTesting", "Component Testing",
         {"Resistors", "Capacitors", "Diodes", "Silicon Controlled Rectifier", "NPN Transistor",
          "Identifying Transistor Types", "Diode Probe", "Logic Probe"}},
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return topics;
}

// Must run right after the three chapter nodes have taken 1, 2 and 3, and before the topics of the
// other chapters, as BuildContentsTree does. In any other place the first topic would not become
// node 4, and a click would report a position that belongs to another entry.
void AddElectricalTopics(ContentsTree& tree)
{
    // The chapter opens expanded to show its topics.
    addChapterTopics(tree, QStringLiteral("Electrical"), electricalTopics(), true);
}

// Adds the topics depth first: a topic, then all its sub-topics, then the next topic. This order
// gives a topic's sub-topics the numbers directly after its own, so that they form one unbroken
// range. Adding all the topics first and their sub-topics afterwards would look the same on screen
// but number the nodes differently. Returns false at the first node the tree refuses, which
// happens when the chapter key names no node or a topic key is already taken. Nodes added before
// that stay in the tree.
bool addChapterTopics(ContentsTree& tree, const QString& chapterKey, const std::vector<ChapterTopic>& topics,
                      bool showFirstTopic)
{
    for (const ChapterTopic& topic : topics) {
        // The key must not be empty: the tree would accept the topic without a key, and its
        // sub-topics, added under an empty parent key, would land at the top level. It must also
        // be unique in the whole tree, not just in its chapter.
        const QString key = QString::fromUtf8(topic.key);
        const int topicNode = tree.addNode(chapterKey, key, QString::fromUtf8(topic.title));
        // Stopping here keeps the sub-topics from going under another node, since a key that is
        // already taken names a node added earlier.
        if (topicNode == 0)
            return false;
        // The addresses are compared, so this holds for the first element alone, and only because
        // the loop variable is a reference; a copy would never match. Making the first topic
        // visible expands the chapter above it but not the topic itself, whose sub-topics stay
        // folded. During a build the tree keeps the request until endBuild, when the nodes are in
        // the view.
        if (showFirstTopic && &topic == &topics.front())
            tree.ensureNodeVisible(topicNode);
        for (const char* subTopic : topic.subTopics) {
            // Sub-topics get no key because their texts repeat: "Input Impedance" stands under
            // both Transformers and TransistorConfigurations, and "Capacitors" is a sub-topic of
            // ComponentTesting as well as the key of a topic. Used as keys, the second of each
            // pair would be refused and the build would stop there. Such a node is found by its
            // number instead.
            if (tree.addNode(key, QString(), QString::fromUtf8(subTopic)) == 0)
                return false;
        }
    }
    // An empty table also ends here: it adds nothing and counts as success.
    return true;
}
