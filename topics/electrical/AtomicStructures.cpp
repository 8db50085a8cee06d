/*
 * Drives the "Atomic Structures" window: a table of eight titles fixes the sub-topic numbers 0 to
 * 7, and each override picks its drawing, notes, button caption or layout from that number. The
 * constructor unpacks a text of particle offsets and colour codes into NucleonTable. MaterialState
 * is the state that changes as the window is used: a press of the action button moves it on and
 * calls results(), and subTopicSetup() derives the button's caption from it. The numbers are
 * written out in several switches and comparisons, so a change to the order of the titles has to
 * be carried through all of them.
 */
#include "topics/electrical/AtomicStructures.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/Rounding.h"

namespace {

// Declared constexpr, so the number is worked out from the name while compiling and a failed
// evaluation stops the build.
constexpr int16_t Number = formNumberOf("AtomicStructures");
// Zero-based index of the last entry in Rows. drawSubTopic() and notes() use a literal 7 for the
// same sub-topic, so moving that row means changing those cases as well as this constant.
constexpr int DopedMaterials = 7;

// Print, copy and notes in every sub-topic; no calculations, no graph.
constexpr int16_t WithoutCalculations = toolbar::WithoutCalculations;
// The position of a row is its sub-topic number: "Hydrogen Atom." is 0 and "P-type and N-type
// materials." is 7. The array has static storage, which lets subTopicRows() hand out a view of it
// instead of a copy.
const SubTopicRow<AtomicStructures> Rows[] = {
    {.title = "Hydrogen Atom.", .toolbarMask = WithoutCalculations},
    {.title = "Electron Shells.", .toolbarMask = WithoutCalculations},
    {.title = "Carbon Atom.", .toolbarMask = WithoutCalculations},
    {.title = "Silicon Atom.", .toolbarMask = WithoutCalculations},
    {.title = "Copper Atom.", .toolbarMask = WithoutCalculations},
    {.title = "Germanium Atom.", .toolbarMask = WithoutCalculations},
    {.title = "Silicon Crystal Covalent Bonds.", .toolbarMask = WithoutCalculations},
    {.title = "P-type and N-type materials.", .toolbarMask = WithoutCalculations},
};

// The action button names the material it steps to.
QString nextMaterialCaption(int16_t material)
{
    // Takes the material now shown and returns the name of the one after it, so the cases look
    // shifted by one against the meaning of MaterialState. They must follow the same cycle as
    // triggerPressed(): 0 to 1, 1 to 2, 2 back to 0.
    switch (material) {
    // Material 0 is pure silicon, and the next press gives material 1, the N-type.
    case 0: return QStringLiteral("N-type");
    case 1: return QStringLiteral("P-type");
    // Reached with material 2, the P-type, from which the cycle returns to pure silicon.
    default: return QStringLiteral("Silicon crystal");
    }
}

} // namespace

// 42 triples: x offset, y offset and colour code of each particle of a
// nucleus; each token is "R" and a whole number, followed by one blank.
const QString AtomicStructures::NucleonTableText = QStringLiteral(
    " R-5 R0 R1 R5 R0 R4 R0 R-5 R1 R0 R5 R4 R5 R5 R1 R5 R-5 R4 R-5 R5 R1 R-5 R5 R4 R-5 R-10 R1 R-5 R-10 R4 R10 R-10 "
    "R1 R-12 R-5 R4 R15 R-5 R1 R-20 R0 R4 R-15 R0 R1 R13 R0 R4 R20 R0 R1 R-10 R5 R4 R-5 R5 R1 R5 R5 R4 R10 R5 R1 R10 "
    "R10 R4 R2 R13 R1 R-5 R0 R1 R5 R0 R4 R-5 R4 R1 R-5 R-6 R4 R10 R4 R1 R8 R8 R4 R12 R-5 R1 R11 R-5 R4 R11 R1 R1 R6 "
    "R0 R4 R0 R0 R1 R-13 R-3 R4 R-14 R-12 R1 R-6 R-13 R4 R-10 R-10 R1 R5 R-11 R1 R-15 R10 R4 R-5 R12 R4 R10 R10 R4 ");

// The same name appears here as text for the base class and above as the argument of
// formNumberOf(), so renaming the form touches both places.
AtomicStructures::AtomicStructures()
    : SubTopicTableForm(QStringLiteral("AtomicStructures"), Number, QStringLiteral("ATOMIC STRUCTURES"))
{
    createTriggers(3);
    // The source text is constant, so one fill during construction is enough. Entry 0 keeps the
    // zero it gets from the member's initialiser.
    fillNucleonTable();
}

// Each blank moves on to the next entry; each "R" stores the number up to the
// next blank in the entry reached.  The text begins with a blank, so the
// first number goes to entry 1.
void AtomicStructures::fillNucleonTable()
{
    const QString& text = NucleonTableText;
    // Counts the blanks passed so far, which is also the index of the entry being filled. It
    // starts at 0 and becomes 1 at the leading blank, before the first "R" is met.
    int entry = 0;
    // Walks the text one character at a time. Digits and minus signs match neither test and are
    // passed over, since the whole number has already been read when its "R" was found.
    for (qsizetype position = 0; position < text.size(); ++position) {
        if (text[position] == u' ') {
            // Every blank counts, so two in a row would leave an entry at zero and shift all later
            // values, breaking up the triples. The text ends with a blank too, which takes the
            // count to 127, but no "R" follows it and nothing is stored there.
            ++entry;
        } else if (text[position] == u'R') {
            // The search starts at the "R" itself, so it finds the blank that ends this token and
            // not the one before it.
            const qsizetype blank = text.indexOf(u' ', position);
            // The first token "R-5" has its "R" at position 1 and its closing blank at 4, so the
            // view starts at 2 and is 4 - 1 - 1 = 2 characters long: "-5". If no blank follows,
            // the length -1 makes mid() take the rest of the text. The view copies nothing and is
            // valid because the text outlives it.
            const QStringView digits = QStringView(text).mid(position + 1, blank < 0 ? -1 : blank - position - 1);
            // Keeps the index within 1 to 126, so a longer text would lose its surplus numbers
            // instead of writing past the array. The first three tokens give entries 1 to 3 the
            // values -5, 0 and 1, one complete triple, and the last triple ends exactly at entry
            // 126. The numbers run from -20 to 20, well inside int16_t.
            if (entry > 0 && entry < static_cast<int>(NucleonTable.size()))
                NucleonTable[static_cast<size_t>(entry)] = clampToInt16(roundHalfEven(LeadingNumber(digits)));
        }
    }
}

// Returns a view of the static table, so the caller owns nothing and the view stays valid after
// this object is gone.
std::span<const SubTopicRow<AtomicStructures>> AtomicStructures::subTopicRows() const
{
    return Rows;
}

// Starts from the setup the base class builds and replaces only the captions, and those only for
// the doped materials. The caption depends on MaterialState at the moment of the call, so a setup
// fetched before a press still names the old step.
SubTopicSetup AtomicStructures::subTopicSetup(int subTopic) const
{
    // The action button names the material a press steps to.
    SubTopicSetup setup = SubTopicTableForm::subTopicSetup(subTopic);
    // With MaterialState 0 the list holds the single caption "N-type". One caption is given
    // because this sub-topic has one action button.
    if (subTopic == DopedMaterials)
        setup.triggerCaptions = {nextMaterialCaption(MaterialState)};
    return setup;
}

// The value panel, with its one action button, shows only for the doped
// materials; the drawing area takes its room otherwise.
void AtomicStructures::Proc_1()
{
    // The pointer is tested first, so the method can also run while there is no panel.
    if (Panel3D1)
        Panel3D1->setVisible(subTopic() == DopedMaterials);
    // Called after the visibility is set, so the base class works with the panel already shown or
    // hidden for the current sub-topic.
    TopicForm::Proc_1();
}

// The call names TopicForm directly, so an override of results() in SubTopicTableForm would be
// passed over. triggerPressed() comes through here to bring a newly chosen material onto the
// window.
void AtomicStructures::results()
{
    TopicForm::results();
    // Set after the base call, so the scale is 1.28 on return whatever was in it before, including
    // the 1.0 that drawSubTopic() sets for sub-topics 6 and 7.
    TextScaleY = 1.28;
}

// Only the hydrogen atom, sub-topic 0, has its drawing shifted; the other sub-topics get 0.
int16_t AtomicStructures::drawingOffset(int subTopic) const
{
    return subTopic == 0 ? 60 : 0;
}

// The vertical text scale is chosen before the switch, because the drawing methods called from it
// run with whatever value is set at that point.
void AtomicStructures::drawSubTopic(int subTopic)
{
    // The crystal drawings are laid out unstretched.
    TextScaleY = subTopic >= 6 ? 1.0 : 1.28;
    switch (subTopic) {
    case 0: DrawHydrogenAtom(); break;
    case 1: DrawElectronShells(); break;
    case 2:
    case 3:
    case 4:
    // The four atoms share one method, and subtracting 2 turns the sub-topic into an element index
    // from zero: 2 gives 0 for carbon, 3 gives 1 for silicon, 4 gives 2 for copper and 5 gives 3
    // for germanium. The element table has to keep the order of these titles.
    case 5: DrawElementAtom(subTopic - 2); break;
    case 6: DrawCovalentBonds(); break;
    case 7: DrawDopedMaterials(); break;
    // A number outside 0 to 7 draws nothing, though TextScaleY has been set by then.
    default: break;
    }
}

// The index is ignored because a single button serves this form, and a press always means one step
// onwards.
void AtomicStructures::triggerPressed(int /*index*/)
{
    // The remainder closes the cycle: 0 becomes 1, 1 becomes 2, and 2 becomes 3 % 3 = 0. The value
    // therefore stays within 0 to 2. The sum is an int, hence the cast back to int16_t.
    MaterialState = static_cast<int16_t>((MaterialState + 1) % 3);
    // Must follow the change of MaterialState, or the call would still work with the previous
    // material.
    results();
}

// Each sub-topic from 0 to 7 returns exactly four strings, and where there are only three passages
// an empty QString takes the fourth place. Adjacent literals are joined into one passage, so each
// piece needs its own blank at the end to keep the words apart.
QStringList AtomicStructures::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("All matter is made up of a three dimensional lattice of atoms. An atom has a central "
                           "nucleus of protons and neutrons with one or more electrons orbiting around it. Atoms "
                           "are so small that millions of them make up the smallest object we can see."),
            QStringLiteral("The simplest atom is that of the Hydrogen element which has just one proton and one "
                           "orbiting electron. The number of electrons in orbit determines the material, and each "
                           "orbit is called a shell, lettered K, L, M and N from the nucleus outwards."),
            QStringLiteral("Electrons carry a negative (-) charge, whereas protons are positively (+) charged. A "
                           "neutral atom has as many electrons as protons, so that the charges cancel."),
            QStringLiteral("However, should an electron be forced to leave its orbit the atom takes on a positive "
                           "charge and will therefore try to attract a negative electron from a neighbouring atom "
                           "to regain its neutral state. The atom that lost its outer electron then becomes "
                           "positive in turn, and so charge moves from atom to atom: this is current or electron "
                           "flow, its direction set by the polarity of the applied potential."),
        };
    case 1:
        return {
            QStringLiteral("The structure of an atom is often represented as a series of concentric circles "
                           "called 'shells'. In the examples each shell is marked by a letter K to N and by the "
                           "number of electrons it holds for that material."),
            QStringLiteral("There will be an equal number of protons in the atom nucleus to maintain an electrical "
                           "balance, i.e. neutral state."),
            QStringLiteral("The electrons are held in place by the electrostatic attraction of the positive protons "
                           "and the negative electron charges. Electrons in the outer shell are further from the "
                           "nucleus and held less firmly, so they are the ones easily drawn away, for example by "
                           "the positive potential of a battery, to give a current."),
            QString(),
        };
    // The cases use the sub-topic number itself, without the shift by 2 that drawSubTopic()
    // applies to reach an element: carbon is 2 here and element 0 there.
    case 2:
        return {
            QStringLiteral("An electric current is the result of a 'free electron' movement towards a positive "
                           "voltage potential within a conductor. To understand it we need to know the physical "
                           "structure of the elements used in electronic materials."),
            QStringLiteral("Carbon is a non-metallic element, but a carbon rod is a good conductor of electricity. "
                           "Carbon is also known as graphite, and some resistors are made of carbon, their "
                           "composition setting the resistance."),
            QStringLiteral("In electronics we are only concerned with the electrons in the outer orbit and so the "
                           "diagram can be greatly simplified to show just those called 'valence electrons'. This "
                           "makes the semiconductor theory that follows much simpler."),
            QString(),
        };
    case 3:
        return {
            QStringLiteral("Silicon is a non metallic element with a crystalline structure and is used in the "
                           "manufacture of glass, which is a good insulator as there are no free electrons "
                           "available to enable the silicon to conduct electricity."),
            QStringLiteral("However, Silicon forms the basis of 'silicon semiconductors', where an extremely small "
                           "impurity element is added to the crystal which either provides additional free "
                           "electrons or creates a small electron deficiency."),
            QStringLiteral("If the added impurity introduces additional free electrons then current flow will be due "
                           "to electron movement. With an electron deficiency the current flows by the movement of "
                           "holes, the places of absent electrons. This is the basis of diodes and transistors, "
                           "treated in later topics."),
            QString(),
        };
    case 4:
        return {
            QStringLiteral("Copper is a very good conductor of an electric current, which is also inexpensive, "
                           "thereby enabling it to be used extensively for flexible electric cables and for the "
                           "conducting tracks on a printed circuit board. Its single outer electron is easily drawn "
                           "away to carry the current."),
            QStringLiteral("The binding of the electrons in the outer shell of good conductors is so weak they are "
                           "sometimes called 'free electrons' and can be made to move around by external "
                           "influences, by heat or electromagnetic radiation from other components for example "
                           "which can cause electrical noise."),
            QStringLiteral("Being able to influence the electron flow within a conductor is actually put to good use "
                           "within a transformer where the windings are tightly coupled and the voltage across the "
                           "primary induces a voltage across the secondary proportional to the primary to "
                           "secondary turns ratio."),
            QString(),
        };
    case 5:
        return {
            QStringLiteral("Germanium is a metallic element. Its outer electrons are not easily released, so it is "
                           "a poor conductor. It is used for germanium semiconductors, now largely superseded by "
                           "silicon, where impurity atoms add free electrons or create an electron deficiency to "
                           "make 'N' or 'P' type material."),
            QStringLiteral("Germanium semiconductors (diodes) are still found in some radio detection circuits where "
                           "their lower forward bias voltage (0.2V) can be an advantage when demodulating very small "
                           "amplitude signals."),
            QStringLiteral("One disadvantage of germanium semi-conductors is they produce an increase in current "
                           "carriers with increasing temperature, making them less stable than silicon devices. "
                           "This makes them prone to thermal runaway: more heat gives more carriers, more current "
                           "and still more heat."),
            QStringLiteral("Unless suitable protection circuits are included, i.e. negative feedback, then thermal "
                           "runaway could eventually result in the destruction of the device due to overheating."),
        };
    case 6:
        return {
            QStringLiteral("The atoms in both silicon and germanium crystals are packed together so closely that "
                           "their valence electrons actually move around in the path of neighbouring atoms. This "
                           "makes covalent bonds between adjacent atoms: each atom keeps its four valence "
                           "electrons but appears to have eight. Each atom has four neighbours in a three "
                           "dimensional structure, drawn here in two dimensions."),
            QStringLiteral("Remember that an atom is always trying to establish a neutral potential and so these "
                           "additional circling electrons upset this equilibrium, the result being any two adjacent "
                           "atoms attract and repel the pair of electrons with equal and opposite force and it is "
                           "this tension that holds the structure together in a crystal formation, producing a "
                           "solid piece of material."),
            QStringLiteral("The dotted lines on the diagram are simply to indicate the path around which the "
                           "electron travels as it is shared by two adjacent atoms. The alternative two "
                           "dimensional drawing shows the pairing of the electrons more clearly."),
            QStringLiteral("Both silicon and germanium at absolute zero temperature (-273\u00B0C) will become "
                           "perfect insulators as there ceases to be any free electrons when all become paired in "
                           "their respective covalent bonds. However, at room temperature these bonds get broken, "
                           "whereby some of the electrons break away from their valence shell, generating "
                           "electrical noise. It is the controlled creation of free electrons in the material that "
                           "makes semi-conduction possible."),
        };
    // The text covers both kinds of doping and does not look at MaterialState, so it stays the
    // same as the button steps through the materials.
    case 7:
        return {
            QStringLiteral("A pure silicon crystal, which by itself is a good insulator, forms the basis of the "
                           "majority of semiconductors used in electronics and microelectronics. Doping adds an "
                           "impurity with an extra valence electron (N-type) or an electron deficiency (P-type) to "
                           "raise its conductivity: conduction is by holes in P-type and by electrons in N-type "
                           "material."),
            QStringLiteral("An N-type requires a tiny amount of a pentavalent material (five electron valence "
                           "shell). Phosphorus, arsenic or antimony provide the extra electron. These free "
                           "electrons are the majority carriers, holes the minority carriers, and they carry most "
                           "of the current. The added atom is called a donor atom."),
            QStringLiteral("The P-type semiconductor material has a shortfall of electrons through the inclusion of "
                           "an impurity such as indium, boron or aluminium which are known as trivalent, as they "
                           "have just three electrons in their valence shell. Holes are the majority carriers and "
                           "electrons the minority carriers. The added atom is called an acceptor atom, as it takes "
                           "up free electrons by recombination."),
            QStringLiteral("Applying voltage across a piece of N-type or P-type material and the majority and "
                           "minority current carriers are attracted by the opposing positive and negative "
                           "potentials. A single piece of doped material is in effect just a resistance: only two "
                           "types fused together make a semiconductor device."),
        };
    // An unknown sub-topic gives an empty list, not four empty strings, so a caller has to check
    // the size before indexing.
    default: return {};
    }
}
