#include "TypedTexts.h"
#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "platform/PictureBox.h"
#include "shell/LayoutRedraw.h"
#include "shell/ShellState.h"
#include "topics/electrical/ElectricalMachines.h"

#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                       "restricted to ");
const QString NegativeBackEmf = QStringLiteral("Inputs out of design range.: Your inputs produce a negative "
                                               "Back-EMF: the voltage drop across the resistances is greater than "
                                               "the supply voltage.");

class ElectricalMachinesTest : public TopicWindowFixture<ElectricalMachines> {
protected:
    ElectricalMachinesTest() : TopicWindowFixture(QStringLiteral("ElectricalMachines")) {}

    QString drawn() const { return picture().join(QStringLiteral(" | ")); }

    // The captions of the shown action buttons, in order.
    QStringList shownTriggers() const
    {
        QStringList captions;
        window->Trigger.forEach([&](int, const CommandButton* button) {
            if (!button->isHidden())
                captions << button->caption();
        });
        return captions;
    }

    // The stepper's logic levels on the four bases, D, C, B, A: the bold
    // digits of the drawing.
    QStringList baseLevels() const
    {
        QStringList levels;
        for (const TextLogEntry& entry : window->Picture1->textLog())
            if (entry.bold && (entry.text == QLatin1String("0") || entry.text == QLatin1String("1")))
                levels << entry.text;
        return levels;
    }
};

// ---- Each sub-topic as it opens -------------------------------------------------

struct OpeningCase {
    int subTopic;
    QString title;
    QStringList buttons;
    QStringList labels;
    QStringList triggers;
    bool calculations;   // the calculations command offered
    QStringList drawn;   // texts the drawing shows (among others)
    QStringList worked;  // the calculations page in full
};

void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class ElectricalMachinesOpeningTest : public ElectricalMachinesTest,
                                      public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(ElectricalMachinesOpeningTest, OpensWithItsDefaults)
{
    const OpeningCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("ELECTRICAL MACHINES:   ") + c.title);
    EXPECT_EQ(shownButtonCaptions(), c.buttons);
    EXPECT_EQ(shownLabelCaptions(), c.labels);
    EXPECT_EQ(shownTriggers(), c.triggers);
    EXPECT_EQ(ToolbarFlag4 != 0, c.calculations);
    EXPECT_EQ(ToolbarFlag5, 0);
    for (const QString& text : c.drawn)
        EXPECT_TRUE(picture().contains(text)) << text.toStdString() << "\n in " << drawn().toStdString();
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, ElectricalMachinesOpeningTest,
    ::testing::Values(
        OpeningCase{0,
                    "A Simple AC EMF Generator.",
                    {"Conductor L", "No Flux Lines", "Velocity V"},
                    {"5cm", "2000000", "20Mtrs/sec"},
                    {"Rotate Armature"},
                    true,
                    {"Conductor length = 5cm", "No Flux Lines = 2000000", "Velocity of conductor V = 20Mtrs/sec",
                     "zero EMF as conductors", "= 4V"},
                    {"E (EMF) = 2 " + Times, "2000000 " + Times + " 0.05 " + Times + " 20", "1000000",
                     "= 4 = 4V"}},
        OpeningCase{1,
                    "Generating a Greater EMF Output.",
                    {"Turns N", "No Flux Lines", "Revolutions R"},
                    {"100", "2000000", "3000"},
                    {},
                    true,
                    {"Turns = 100", "Revolutions = 3000/min", "= 5ms", "= 800V"},
                    {"Quarter revolution t =", "60", "4 " + Times + " 3000", "=", "1", "200", "= 5ms",
                     "Average EMF = 2 " + Times, "2000000 " + Times + " 100 \u00F7 0.005", "100000000",
                     "= 800 = 800V"}},
        OpeningCase{2,
                    "Generator with DC Output.",
                    {},
                    {},
                    {"Rotate Armature", "Single Coil"},
                    false,
                    {"Increasing the number of pulses using", "multiple coils smooths output."},
                    {}},
        OpeningCase{3,
                    "DC Motor and Speed Control.",
                    {"Supply V", "Current I", "Armature Ra", "Series R"},
                    {"200V", "500mA", "0.25R", "22R"},
                    {},
                    true,
                    // The design point and the running conditions name their
                    // quantities apart: V1 = 500V is not V2 = 200V.
                    {"= 99V", "New Back-EMF = 188.88V", "= 47.70 revs/sec or 2861.74 rpm", "Voltage V1 = 500V",
                     "Armature Current Ia1 = 2A", "Voltage V2 = 200V", "Armature Current Ia2 = 500mA",
                     "Back-EMF = V1 - (Ia1 " + Times + " (Rs1 + Ra1))"},
                    {"New Back-EMF = 200 - (0.50 " + Times + " ( 22 + 0.25)) = 188.88 = 188.88V",
                     "New speed = 25 " + Times, "188.88", "99", "= 47.70 revs/sec",
                     "rpm = 60 " + Times + " 47.6957 = 2861.74rpm"}},
        OpeningCase{4,
                    "Stepper Motor.",
                    {},
                    {},
                    {"Rotate Armature", "Anti-clockwise"},
                    false,
                    {"Clockwise sequence.", "Next step in sequence.", "5V"},
                    {}}));

// ---- Entered values -------------------------------------------------------------

class ElectricalMachinesEntryTest : public ElectricalMachinesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ElectricalMachinesEntryTest, StoresTheEnteredValue)
{
    checkEntry(GetParam());
}

const QList<std::pair<int, QString>> DesignPoint = {{0, "500"}, {1, "2"}, {2, "0.5"}};

INSTANTIATE_TEST_SUITE_P(
    Values, ElectricalMachinesEntryTest,
    ::testing::Values(
        // A negative velocity is taken as its magnitude and labelled with its unit.
        EntryCase{0, 2, "-5", "5Mtrs/sec", {"= 1 = 1V"}, {"Velocity of conductor V = 5Mtrs/sec", "= 1V"}},
        EntryCase{0, 1, "4000000", "4000000", {"= 8 = 8V"}, {"No Flux Lines = 4000000", "= 8V"}},
        // Any value typed negative is labelled as the magnitude the drawing uses.
        EntryCase{3, 1, "-2", "2A", {}, {"Armature Current Ia2 = 2A"}},
        // A typed supply shows every figure typed in the running conditions,
        // on the circuit's dimension and on its value label.
        EntryCase{3, 0, "123.45678", "123.45678V", {}, {"Voltage V2 = 123.45678V", "123.45678V"}},
        EntryCase{1, 2, "-6000", "6000", {"4 " + Times + " 6000"}, {"Revolutions = 6000/min", "= 1.60kV"}},
        // Turns are limited to 32000; the limit itself passes.
        EntryCase{1, 0, "40000", "32000", {"= 256000 = 256kV"}, {"Turns = 32000"}, Limited + "32000"},
        EntryCase{1, 0, "32000", "32000", {"= 256000 = 256kV"}, {"Turns = 32000"}},
        // The EMF is worked from the true quarter-turn rate: 7000 rev/min
        // gives 1.87kV, not 1.90kV from a rate rounded on the way.
        EntryCase{1, 2, "7000", "7000", {"466.67", "= 2.14ms", "= 1866.67 = 1.87kV"}, {"= 2.14ms", "= 1.87kV"}},
        EntryCase{1, 2, "32767", "32767", {"2184.47", "= 8737.87 = 8.74kV"}, {"= 8.74kV"}},
        EntryCase{1, 2, "1", "1", {"0.06667", "= 15s"}, {"= 15s", "= 266.67mV"}},
        // A speed beyond the 16-bit variable is not taken, and the label
        // shows the speed the drawing works with.
        EntryCase{1, 2, "40000", "3000", {"200", "= 800 = 800V"}, {"Revolutions = 3000/min", "= 800V"},
                  "Input range limited.: Your input value is out of range and has not been used"},
        // A standing armature: no quarter-turn time, and no EMF.
        EntryCase{1, 2, "0", "0", {"= undefined", "= 0 = 0V"}, {"= undefined", "= 0V"}},
        // Ra is limited to 5 ohms and R to 200 ohms; the limits pass.
        EntryCase{3, 2, "10", "5R", {}, {"Armature Resistance Ra2 = 5R"}, Limited + "5R"},
        EntryCase{3, 2, "5", "5R", {}, {"Armature Resistance Ra2 = 5R"}},
        EntryCase{3, 3, "500", "200R", {}, {"Series Resistance Rs2 = 200R"}, Limited + "200R"},
        EntryCase{3, 3, "200", "200R", {"New Back-EMF = 500 - (2 " + Times + " ( 200 + 0.50)) = 99 = 99V", "= 25 revs/sec", "rpm = 60 " + Times + " 25 = 1500rpm"},
                  {"= 25 revs/sec or 1500 rpm"}, {}, -1, DesignPoint},
        // A back-EMF of exactly 0 is no warning.
        EntryCase{3, 3, "199.75", "199.75R", {"= 0 revs/sec"}, {"= 0 revs/sec or 0 rpm"}, {}, -1,
                  {{0, "100"}, {1, "0.5"}}},
        // A negative back-EMF is shown with the warning that says so.
        EntryCase{3, 3, "200", "200R", {"New Back-EMF = 100 - (1 " + Times + " ( 200 + 0.25)) = (-100.25) = -100.25V", "= (-25.32) revs/sec"},
                  {"New Back-EMF = -100.25V", "= (-25.32) revs/sec or (-1518.94) rpm"}, NegativeBackEmf, -1,
                  {{0, "100"}, {1, "1"}}},
        // The new speed is printed as worked, not cut to a whole number:
        // 25 x 199.98 / 99 is 50.50 revs/sec, not 50.
        EntryCase{3, 3, "0.15", "0.15R", {"New speed = 25 " + Times, "199.98", "99", "= 50.50 revs/sec",
                  "rpm = 60 " + Times + " 50.50 = 3030rpm"}, {"= 50.50 revs/sec or 3030 rpm"}, {}, -1,
                  {{0, "200"}, {1, "0.1"}, {2, "0.05"}}}));

// ---- Action buttons -----------------------------------------------------------

TEST_F(ElectricalMachinesTest, FourQuarterTurnsBringTheArmatureBack)
{
    for (int sub : {0, 2}) {
        ASSERT_NE(open(sub), nullptr);
        const QString atEntry = drawn();
        const QStringList notes = {"max EMF as conductors", "zero EMF as conductors", "max EMF as conductors",
                                   "zero EMF as conductors"};
        for (int press = 0; press < 4; ++press) {
            ASSERT_TRUE(pressActionButton(window, 0));
            EXPECT_EQ(window->RotorPosition, (press + 1) % 4);
            if (sub == 0)
                EXPECT_TRUE(picture().contains(notes[press])) << press;
        }
        EXPECT_EQ(drawn(), atEntry);
    }
}

TEST_F(ElectricalMachinesTest, TheSingleCoilMarkerStepsOncePerAction)
{
    ASSERT_NE(open(2), nullptr);
    window->WaveMarkerX = 0;
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(window->Trigger(1)->caption(), QStringLiteral("Multiple Coils"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Single coil output.")));
    EXPECT_EQ(window->WaveMarkerX, 343); // drawn at 320

    // A redraw that only lays the window out draws the marker where it stood.
    {
        const LayoutRedrawScope layoutOnly;
        window->results();
    }
    EXPECT_EQ(window->WaveMarkerX, 343);

    // From 527 the marker goes back to the start of the wave.
    window->WaveMarkerX = 527;
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->WaveMarkerX, 550);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->WaveMarkerX, 343);

    // The multiple-coil view leaves it alone.
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(window->Trigger(1)->caption(), QStringLiteral("Single Coil"));
    EXPECT_EQ(window->WaveMarkerX, 343);
}

TEST_F(ElectricalMachinesTest, TheStepperFollowsItsDriveSequence)
{
    ASSERT_NE(open(4), nullptr);
    struct Step {
        int press;          // -1: as it opens
        int angle;
        int sequenceStep;   // the highlighted row
        QStringList bases;  // D, C, B, A
        QString direction;
        QString trigger;
    };
    const Step steps[] = {
        {-1, 225, 2, {"0", "1", "1", "0"}, "Clockwise sequence.", "Anti-clockwise"},
        {0, 180, 1, {"1", "1", "0", "0"}, "Clockwise sequence.", "Anti-clockwise"},
        {1, 180, 0, {"0", "1", "1", "0"}, "Anti clockwise sequence.", "Clockwise"},
        {0, 225, 1, {"0", "0", "1", "1"}, "Anti clockwise sequence.", "Clockwise"},
    };
    for (const Step& step : steps) {
        if (step.press >= 0)
            ASSERT_TRUE(pressActionButton(window, step.press));
        EXPECT_EQ(window->RotorPosition, step.angle);
        EXPECT_EQ(window->SequenceStep, step.sequenceStep);
        EXPECT_EQ(baseLevels(), step.bases) << step.angle;
        EXPECT_TRUE(picture().contains(step.direction)) << step.angle;
        EXPECT_EQ(window->Trigger(1)->caption(), step.trigger);
    }

    // The angle wraps both ways; eight steps bring the rotor back.
    window->RotorPosition = 315;
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->RotorPosition, 0);
    ASSERT_TRUE(pressActionButton(window, 1));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->RotorPosition, 315);
    for (int press = 0; press < 8; ++press)
        ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->RotorPosition, 315);

    // A new visit starts afresh.
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(window->RotorPosition, 225);
    EXPECT_EQ(window->ModeFlag, -1);
}

TEST_F(ElectricalMachinesTest, EverySubTopicHasFourNotes)
{
    for (int sub = 0; sub < 5; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        window->TheoryButton();
        for (const QString& paragraph : {TheoryText1, TheoryText2, TheoryText3, TheoryText4})
            EXPECT_FALSE(paragraph.isEmpty()) << sub;
    }
}

TEST_F(ElectricalMachinesTest, ValuesBeyondTheSingleRangeShowNoNumberThatIsNot)
{
    const TypedCase cases[] = {
        // The worked lines of the generators are then wider than their page.
        {0, {{0, nearSingleMax()}, {1, nearSingleMax()}}, {"= out of range"}, {}},
        {1, {{1, nearSingleMax()}, {0, "32000"}, {2, "32767"}}, {"= out of range"}, {}},
        {3, {{1, nearSingleMax()}, {3, "200"}}, {"out of range"}, {"out of range"}},
    };
    for (const TypedCase& c : cases) {
        messageBoxes().clear();
        checkTyped(c);
    }
}

class ElectricalMachinesTypedClearTest : public TypedClearTest<ElectricalMachinesTest> {};

TEST_P(ElectricalMachinesTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, ElectricalMachinesTypedClearTest,
    ::testing::Values(
        // Long speeds end before the supply's terminal dot.
        TypedClearCase{3, {{1, QStringLiteral("0.001")}, {2, QStringLiteral("0.001")}, {0, QStringLiteral("66100")}}},
        TypedClearCase{3, {{0, QStringLiteral("70000")}}},
        // A long series resistance stays clear of the variable resistor's arrow.
        TypedClearCase{3, {{3, QStringLiteral("100.1")}}},
        // A long EMF: its formula moves left no further than the loop's note
        // and prints smaller there.
        TypedClearCase{0, {{0, QStringLiteral("935")}, {1, QStringLiteral("986000000")}, {2, QStringLiteral("6000")}},
                       TourSize::Screen1280x1024},
        TypedClearCase{0, {{0, QStringLiteral("935")}, {1, QStringLiteral("986000000")}, {2, QStringLiteral("6000")}},
                       TourSize::Screen1024x768}));

} // namespace

// The generator's typed values with every figure typed (not 0.10Mtrs/sec).
class ElectricalMachinesTypedTexts : public TypedTextsTest<ElectricalMachinesTest> {};

TEST_F(ElectricalMachinesTypedTexts, TypedValuesPrintEveryFigureTyped)
{
    expectTypedTexts({
        TypedTextCase{0, 2, "0.10005", "Velocity of conductor V = 0.10005Mtrs/sec"},
        TypedTextCase{0, 0, "1.005", "Conductor length = 1.005cm"},
    });
}
