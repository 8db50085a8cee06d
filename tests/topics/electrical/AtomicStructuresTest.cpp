/*
 * Checks the eight sub-topics of the atomic structures window through the logs its drawing area
 * keeps of texts and shapes. Opening cases compare texts, controls and shared drawing settings,
 * while the element tests count filled discs by radius and colour. The materials tests press the
 * single button of sub-topic 7, which steps MaterialState from 0 (pure silicon) to 1 (N-type), 2
 * (P-type) and back to 0. Disc counts need a redraw made with shape recording on, and the
 * materials tests depend on the number of presses made so far.
 */
#include "support/TopicWindowFixture.h"

#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/AtomicStructures.h"

#include <ostream>

namespace {

class AtomicStructuresTest : public TopicWindowFixture<AtomicStructures> {
protected:
    AtomicStructuresTest() : TopicWindowFixture(QStringLiteral("AtomicStructures")) {}

    QString drawn() const { return picture().join(QStringLiteral(" | ")); }

    // The filled discs of a radius and palette colour the last drawing made.
    int discs(double radius, int32_t colour) const
    {
        int count = 0;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            // The radii are compared exactly, which works because 3 and 5 have exact values as
            // doubles. Requiring a filled circle keeps outlines out of the count, and
            // paletteColour() turns the palette number into the form that the log holds.
            if (shape.kind == ShapeLogEntry::Circle && shape.filled && shape.radius == radius
                && shape.colour == paletteColour(colour))
                ++count;
        }
        return count;
    }

    // Opening a sub-topic has already drawn it, so the drawing is made again once recording is on.
    // Call this before discs(). Recording stays on afterwards, so a loop over sub-topics relies on
    // the log starting afresh with each drawing; otherwise the counts would add up.
    void redrawRecordingShapes()
    {
        window->Picture1->setShapeRecording(true);
        window->results();
    }
};

// ---- Each sub-topic as it opens ------------------------------------------------------

struct OpeningCase {
    int subTopic;
    QString title;
    // Each entry must equal a complete text of the drawing, including the two spaces in rows such
    // as "K -  2".
    QStringList drawn;   // texts that must be on the drawing area
    // The default lets a case leave this list out. Carbon uses it to rule out the M and N rows,
    // which belong to the larger atoms.
    QStringList absent = {}; // texts that must not be
};

// Must stay in the namespace of OpeningCase, where GoogleTest looks it up to name the failing
// case.
void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class AtomicStructuresOpeningTest : public AtomicStructuresTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(AtomicStructuresOpeningTest, DrawsTheSubTopic)
{
    const OpeningCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("ATOMIC STRUCTURES:   ") + c.title);
    for (const QString& text : c.drawn)
        EXPECT_TRUE(picture().contains(text)) << text.toStdString() << "\n in " << drawn().toStdString();
    for (const QString& text : c.absent)
        EXPECT_FALSE(picture().contains(text)) << text.toStdString();
    EXPECT_EQ(calculations(), QStringList());

    // No values; the panel, its one button and the caption strip only on
    // the doped materials.
    const bool panel = c.subTopic == 7;
    EXPECT_EQ(window->Panel3D1->isHidden(), !panel);
    EXPECT_EQ(shownTriggerCaptions(), panel ? QStringList{"N-type"} : QStringList());
    EXPECT_EQ(shownPairs(), QList<int>());
    // Print, copy, notes and the zoom buttons; never calculations or graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 6, 7}));

    // These are read without going through the window, so they are state that the sub-topic leaves
    // behind for other code. All eight must leave the same values, and 1.28 is compared exactly,
    // without a tolerance.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, AtomicStructuresOpeningTest,
    ::testing::Values(
        OpeningCase{0, "Hydrogen Atom.",
                    {"The electron is in the 'K' shell.", "Single electron in orbit", "Nucleus", "containing",
                     "1 Proton"}},
        OpeningCase{1, "Electron Shells.", {"K", "L", "M", "N", "Nucleus", "Electron shells."}},
        // Carbon lists the K and L shells only; silicon adds M.
        OpeningCase{2, "Carbon Atom.",
                    {"Electron.", "Shells.", "K -  2", "L -  4", "6 electrons in orbit", "+4",
                     "Valence electron diagram", "for a Carbon atom."},
                    {"M -  4", "N -  4"}},
        OpeningCase{3, "Silicon Atom.",
                    {"K -  2", "L -  8", "M -  4", "14 electrons in orbit", "+4", "for a Silicon atom."},
                    {"N -  4"}},
        OpeningCase{4, "Copper Atom.",
                    {"K -  2", "L -  8", "M -  18", "N -  1", "29 electrons in orbit", "+1", "for a Copper atom."}},
        OpeningCase{5, "Germanium Atom.",
                    {"K -  2", "L -  8", "M -  18", "N -  4", "32 electrons in orbit", "+4",
                     "for a Germanium atom."}},
        OpeningCase{6, "Silicon Crystal Covalent Bonds.",
                    {"Valence electron diagram.", "for a silicon atom.", "Alternative representation",
                     "showing electron pairing as", "covalent bonding takes place."}},
        // The pure crystal: lattice, key, title and silicon atom; no block.
        OpeningCase{7, "P-type and N-type materials.",
                    {"Pure Silicon Crystal", "for a silicon atom.", "atom nucleus", "electron", "covalent bond"},
                    {"Donor impurity", "+5", "+3", "n-type semiconductor material"}}));

// ---- The element drawings -------------------------------------------------------------

TEST_F(AtomicStructuresTest, NucleonTableIsReadFromItsText)
{
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(AtomicStructures::NucleonTableText.size(), 444);
    // The numbers are used from index 1, in groups of three per particle. Particle 0 takes 1 to 3
    // and particle 41, the last one checked, takes 124 to 126.
    const auto& table = window->NucleonTable;
    EXPECT_EQ((std::array<int16_t, 3>{table[1], table[2], table[3]}), (std::array<int16_t, 3>{-5, 0, 1}));
    EXPECT_EQ((std::array<int16_t, 3>{table[124], table[125], table[126]}), (std::array<int16_t, 3>{10, 10, 4}));
    // Of the first 12, 28, 35 and 42 particles, 6, 13, 17 and 21 are protons.
    const std::pair<int, int> protons[] = {{12, 6}, {28, 13}, {35, 17}, {42, 21}};
    // The counts are running totals from the start of the table, so the order of the particles
    // matters as well as their number. They agree with the element drawings tested next: 6 + 6 =
    // 12 for carbon, 13 + 15 = 28 for silicon, 17 + 18 = 35 for copper and 21 + 21 = 42 for
    // germanium.
    for (const auto& [particles, red] : protons) {
        int count = 0;
        for (int particle = 0; particle < particles; ++particle)
            count += table[static_cast<size_t>(3 * particle + 3)] == 4 ? 1 : 0;
        EXPECT_EQ(count, red) << particles;
    }
}

// Nucleus particles, orbit electrons (dots of radius 3) and valence
// electrons (discs of radius 5) of each element.
TEST_F(AtomicStructuresTest, ElementsDrawTheirParticlesAndElectrons)
{
    struct Case {
        int subTopic;
        // Counts of the discs drawn in the nucleus, not atomic numbers: copper has 17 protons here
        // beside 29 orbit electrons.
        int protons, neutrons;
        // One colour for each shell, from the inside out. The counts add up to the number in the
        // drawing's text, for copper 2 + 8 + 18 + 1 = 29.
        QList<std::pair<int32_t, int>> orbitElectrons; // colour, count
        // The same colour as the outermost shell, so the radius alone separates the two kinds:
        // carbon has four blue dots of radius 3 and four blue discs of radius 5.
        int32_t valenceColour;
        int valenceElectrons;
    };
    const Case cases[] = {
        {2, 6, 6, {{DarkGreen, 2}, {Blue, 4}}, Blue, 4},
        {3, 13, 15, {{DarkGreen, 2}, {Blue, 8}, {Red, 4}}, Red, 4},
        {4, 17, 18, {{DarkGreen, 2}, {Blue, 8}, {Red, 18}, {DarkMagenta, 1}}, DarkMagenta, 1},
        {5, 21, 21, {{DarkGreen, 2}, {Blue, 8}, {Red, 18}, {DarkMagenta, 4}}, DarkMagenta, 4},
    };
    for (const Case& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        redrawRecordingShapes();
        // Nucleus particles and valence electrons share the radius 5 and are told apart by colour.
        // Silicon's valence electrons are Red and its protons DarkRed, so these two must remain
        // different palette colours.
        EXPECT_EQ(discs(5, DarkRed), c.protons) << c.subTopic;
        EXPECT_EQ(discs(5, DarkBlue), c.neutrons) << c.subTopic;
        for (const auto& [colour, count] : c.orbitElectrons)
            EXPECT_EQ(discs(3, colour), count) << c.subTopic << " colour " << colour;
        EXPECT_EQ(discs(5, c.valenceColour), c.valenceElectrons) << c.subTopic;
    }
}

// ---- The materials button ---------------------------------------------------------------

TEST_F(AtomicStructuresTest, ButtonStepsThroughTheThreeMaterials)
{
    ASSERT_NE(open(7), nullptr);
    struct Step {
        QString caption;  // the button afterwards: the next material
        QStringList drawn;
    };
    // In the order of the clicks, starting from pure silicon. The first click draws N-type
    // material, and the button then offers P-type.
    const Step steps[] = {
        {"P-type",
         {"N-Type", "Donor impurity", "pentavalent atom.", "n-type semiconductor material", "+5",
          "for a pentavalent atom.", "electrons are majority carriers", "pulled to the left by (+) potential",
          "holes to the right by (-) potential.", "+          -"}},
        {"Silicon crystal",
         {"P-Type", "Acceptor impurity", "trivalent atom.", "p-type semiconductor material", "+3",
          "for a trivalent atom.", "holes are majority carriers", "attracted to the right by (-) potential",
          "electrons to the left by (+) potential."}},
        {"N-type", {"Pure Silicon Crystal", "for a silicon atom."}},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_EQ(shownTriggerCaptions(), QStringList{step.caption});
        for (const QString& text : step.drawn)
            EXPECT_TRUE(picture().contains(text)) << text.toStdString() << "\n in " << drawn().toStdString();
    }
    // Three clicks close the cycle, 0 to 1 to 2 to 0.
    EXPECT_EQ(window->MaterialState, 0);
}

TEST_F(AtomicStructuresTest, CarriersFillTheBlockOfDopedMaterial)
{
    ASSERT_NE(open(7), nullptr);
    // N-type: 30 electrons (majority) and 5 holes; P-type the other way round.
    const std::pair<QString, QString> carriers[] = {{"-", "+"}, {"+", "-"}};
    for (const auto& [majority, minority] : carriers) {
        ASSERT_TRUE(pressActionButton(window, 0));
        int majorities = 0;
        int minorities = 0;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            // The colour goes with the role and not with the sign: majority carriers are
            // DarkMagenta and minority ones DarkRed in both materials. The sign alone would not
            // do, since the lattice electrons are drawn as "-" too.
            if (entry.text == majority && entry.colour == paletteColour(DarkMagenta))
                ++majorities;
            if (entry.text == minority && entry.colour == paletteColour(DarkRed))
                ++minorities;
        }
        EXPECT_EQ(majorities, 30) << majority.toStdString();
        EXPECT_EQ(minorities, 5) << minority.toStdString();
    }
}

// The acceptor's bond below it holds a hole: no lattice electron is drawn
// under it, where the donor's and the pure crystal's bonds have one.
TEST_F(AtomicStructuresTest, AcceptorBondHasAHoleInPlaceOfItsElectron)
{
    ASSERT_NE(open(7), nullptr);
    // Covers x from 395 to 405 and y from 228 to 245, edges included. The positions come from the
    // text log, so moving the lattice in the drawing means moving this rectangle too.
    const QRectF holePlace(395, 228, 10, 17); // the hole's disc, with the electron's dash above its centre
    const std::pair<int, int> electronsUnderHole[] = {{1, 1}, {2, 0}, {0, 1}}; // material, electrons
    for (const auto& [material, electrons] : electronsUnderHole) {
        ASSERT_TRUE(pressActionButton(window, 0));
        // Stops the test if the clicks and the table fall out of step, since the counts below
        // would then be compared with the wrong material.
        ASSERT_EQ(window->MaterialState, material);
        int found = 0;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == QStringLiteral("-") && holePlace.contains(entry.x, entry.y))
                ++found;
        }
        EXPECT_EQ(found, electrons) << "material " << material;
    }
}

// The material lasts while the window is open; a redraw that only lays out
// does not step it; leaving the sub-topic hides the panel again.
TEST_F(AtomicStructuresTest, MaterialLastsAcrossSubTopicsAndRedraws)
{
    ASSERT_NE(open(7), nullptr);
    const int panelHeight = window->Picture1->height();
    ASSERT_TRUE(pressActionButton(window, 0));
    // A new size makes the window lay out again. The state must still be 1 afterwards; had the
    // redraw counted as a click, it would be 2.
    window->resize(window->width() + 40, window->height() + 30);
    EXPECT_EQ(window->MaterialState, 1);

    ASSERT_NE(open(3), nullptr);
    EXPECT_TRUE(window->Panel3D1->isHidden());
    EXPECT_GT(window->Picture1->height(), panelHeight);

    ASSERT_NE(open(7), nullptr);
    EXPECT_EQ(window->MaterialState, 1);
    // The drawing writes "N-Type" and the button "N-type". The search is case-sensitive, so the
    // two spellings cannot be exchanged.
    EXPECT_TRUE(picture().contains(QStringLiteral("N-Type")));
    EXPECT_EQ(shownTriggerCaptions(), QStringList{"P-type"});
}

TEST_F(AtomicStructuresTest, NotesFollowTheSubTopic)
{
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        // The note texts are shared and not members of the window, so the button is pressed after
        // each open() to fill them for the current sub-topic.
        window->TheoryButton();
        EXPECT_FALSE(TheoryText1.isEmpty()) << subTopic;
        EXPECT_FALSE(TheoryText3.isEmpty()) << subTopic;
        // Just the beginning of this note is fixed, so its later wording may change without
        // failing the test.
        if (subTopic == 6)
            EXPECT_TRUE(TheoryText4.startsWith(QStringLiteral("Both silicon and germanium at absolute zero "
                                                              "temperature (-273\u00B0C) will become")));
    }
}

} // namespace
