/*
 * Drives the field effect transistors window as a user would and checks what it draws, works out
 * and stores. Each test opens a sub-topic, presses its stepping buttons or types values, then
 * reads the picture's texts, the calculations page or the window's own fields. Sub-topics 0 to 2,
 * 4 and 5 are stepped by a pair of action buttons, while sub-topic 3 takes typed values. Opening
 * has to come first, and opening again matters too: it resets the bias step count, while the
 * region width and the bias points carry over.
 */
#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/UnitText.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/FieldEffectTransistors.h"

#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");

// Adds short helpers to the window fixture. The parameterised classes below derive from it, so
// TEST_F and TEST_P tests share the same window handling.
class FieldEffectTransistorsTest : public TopicWindowFixture<FieldEffectTransistors> {
protected:
    FieldEffectTransistorsTest() : TopicWindowFixture(QStringLiteral("FieldEffectTransistors")) {}

    // Reads the shared table by form number, not a member of the window, so it checks what the
    // window has recorded outside itself.
    int32_t storedMask() const { return ToolbarStateByForm[formNumberOf("FieldEffectTransistors")]; }
    // ASSERT_TRUE returns from this helper only: a press that fails marks the test failed and ends
    // the remaining presses, but the calling test goes on to its own checks. A count of 0 presses
    // nothing, which the clipping cases use.
    void press(int button, int times)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(pressActionButton(window, button));
    }
    // Matches one whole text of the picture, not a part of one: "= 0V" is not found inside "VGS =
    // 0V", so sub-topic 4 lists both.
    bool drawn(const QString& text) const { return picture().contains(text); }
};

// ---- Each sub-topic as it opens ---------------------------------------------------

struct OpeningCase {
    int subTopic;
    QString title;
    // Expected entry in the shared toolbar table: 15 for sub-topic 3, the one with typed values
    // and worked lines, and 7 for the others.
    int32_t mask;
    QStringList triggers; // captions of the shown action buttons
    QStringList buttons;
    QStringList labels;
    // Texts that must be among those drawn; others may stand beside them.
    QStringList drawn;
    // The complete calculations page in order, so an empty list means the page must have no lines.
    QStringList worked;
};

// GoogleTest finds this overload by argument type and uses it to name the case in its messages;
// without it the struct would print as raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class FieldEffectTransistorsOpeningTest : public FieldEffectTransistorsTest,
                                          public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(FieldEffectTransistorsOpeningTest, DrawsTheOpeningState)
{
    const OpeningCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("FIELD EFFECT TRANSISTORS:   ") + c.title);
    EXPECT_EQ(storedMask(), c.mask);
    QStringList triggers;
    // Hidden triggers are skipped, so the list also fails if a button shows that the case does not
    // name.
    for (int i = 0; i < 3; ++i) {
        if (!window->Trigger(i)->isHidden())
            triggers << window->Trigger(i)->caption();
    }
    EXPECT_EQ(triggers, c.triggers);
    EXPECT_EQ(shownButtonCaptions(), c.buttons);
    EXPECT_EQ(shownLabelCaptions(), c.labels);
    const QStringList drawing = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawing.contains(text)) << text.toStdString() << "\n in " << drawing.join(u'|').toStdString();
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(notNumbers(drawing), QStringList());
    EXPECT_TRUE(messageBoxes().messages().isEmpty());

    window->TheoryButton();
    EXPECT_EQ(notesTexts().size(), 4);
    EXPECT_FALSE(notesTexts().value(0).isEmpty());
}

const QStringList Bias = {QStringLiteral("Increase Bias"), QStringLiteral("Decrease Bias")};
const QStringList Vgs = {QStringLiteral("Increase VGS"), QStringLiteral("Decrease VGS")};

// Sub-topic 3 opens with 1mA through 5k, so VRS is 0.001 × 5000 = 5V. The gate stands at 100µV,
// not 0, so the difference is -4.9999, which the last step rounds to -5V.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, FieldEffectTransistorsOpeningTest,
    ::testing::Values(
        OpeningCase{0, "Basic N Channel FET.", 7, Bias, {}, {}, {"Drain", "-VGG", "p-type gate (+)"}, {}},
        OpeningCase{1, "Basic MOSFET Transistor.", 7, Bias, {}, {}, {"Enhancement mode.", "0V", "MOSFET Symbols"}, {}},
        OpeningCase{2, "FET Negative Biasing.", 7, Bias, {}, {}, {"VDD = 5V.", "-1.10V", "2.55V"}, {}},
        OpeningCase{3, "FET Automatic Biasing.", 15, {}, {"Drain Current ID", "Source RS"}, {"1mA", "5k"},
                    {"Drain current = 1mA", "Source voltage = 5V", "Gate voltage = 100\u00B5V",
                     "Gate to Source voltage = -5V", "VRS = ID " + Times + " RS"},
                    {"VRS = 0.001 " + Times + " 5000 = 5 = 5V",
                     "Gate to Source voltage = 0.0001 - 5 = (-4.9999) = -5V"}},
        OpeningCase{4, "Depletion / Enhancement MOSFET.", 7, Vgs, {}, {},
                    {"VGS = 0V", "ID = 4mA", "= 0V", "= 4mA", "-6", "6"}, {}},
        OpeningCase{5, "Enhancement MOSFET.", 7, Vgs, {}, {}, {"VGS = 6V", "ID = 4mA", "1", "10"}, {}}));

// ---- The junction FET's depletion regions -------------------------------------------

TEST_F(FieldEffectTransistorsTest, ChannelRegionsGrowWithTheBiasAndStopAtTheirLimits)
{
    ASSERT_NE(open(0), nullptr);
    // The starting width is 0, where no region is drawn or labelled. The voltage is held as a
    // positive size and drawn with a minus sign: 2 appears as "-2Volts".
    EXPECT_EQ(window->RegionWidth, 0);
    EXPECT_FALSE(drawn(QStringLiteral("Depletion Region.")));
    press(1, 1); // a decrease at width 0 lowers only the (hidden) voltage
    EXPECT_EQ(window->RegionWidth, 0);
    EXPECT_FLOAT_EQ(window->ChannelGateVoltage, 1.5);
    ASSERT_NE(open(0), nullptr); // the set-up puts the voltage back to 2
    press(0, 1);
    EXPECT_EQ(window->RegionWidth, 5);
    EXPECT_TRUE(drawn(QStringLiteral("Depletion Region.")));
    EXPECT_TRUE(drawn(QStringLiteral("Gate Voltage -2.50Volts")));
    // A resize redraws the regions as they stand.
    window->setWidthTwips(window->widthTwips() + 900);
    // Lets anything the resize has queued run first, so the width is read after the redraw.
    processEvents();
    EXPECT_EQ(window->RegionWidth, 5);
    // Ten increases in all since the width was 0. At 5 each they would give 50, so 40 shows the
    // limit holding, and the voltage stops at 4 as well.
    press(0, 9);
    EXPECT_EQ(window->RegionWidth, 40);
    EXPECT_TRUE(drawn(QStringLiteral("Gate Voltage -4Volts")));
    EXPECT_EQ(window->IncreaseRequest, 0);
    // The width outlives other sub-topics and a new set-up.
    ASSERT_NE(open(2), nullptr);
    ASSERT_NE(open(0), nullptr);
    // Only the width is kept: the voltage is back at its set-up value of 2 although the regions
    // are still at their widest.
    EXPECT_EQ(window->RegionWidth, 40);
    EXPECT_TRUE(drawn(QStringLiteral("Gate Voltage -2Volts")));
}

// ---- The MOSFET's channel ----------------------------------------------------------------

TEST_F(FieldEffectTransistorsTest, MosfetGateStepsBetweenItsLimits)
{
    ASSERT_NE(open(1), nullptr);
    // One press more than the limit needs: six steps of 0.2V from 0 would reach 1.2V, but the
    // voltage stops at 1V. The offset is minus ten times the voltage, hence -10.
    press(0, 6);
    EXPECT_FLOAT_EQ(window->MosfetGateVoltage, 1.0);
    EXPECT_EQ(window->DepletionOffset, -10);
    EXPECT_TRUE(drawn(QStringLiteral("Enhancement mode.")));
    // Thirteen steps of 0.2V from 1V give 1 - 2.6 = -1.6V, and the offset changes sign with the
    // voltage.
    press(1, 13);
    EXPECT_FLOAT_EQ(window->MosfetGateVoltage, -1.6);
    EXPECT_EQ(window->DepletionOffset, 16);
    EXPECT_TRUE(drawn(QStringLiteral("Depletion mode.")));
    // Back up to 0 V from below: exactly 0, the mode it shows at 0 from
    // above, not a speck below 0 read as depletion.
    press(0, 8);
    // An exact comparison on purpose, where the checks above allow float rounding: repeated steps
    // of 0.2 have no exact binary form, and a tiny remainder below 0 would select the wrong mode
    // text.
    EXPECT_EQ(window->MosfetGateVoltage, 0.0);
    EXPECT_TRUE(drawn(QStringLiteral("Enhancement mode.")));
    // Now 0 is approached from above: up to the 1V limit, then five steps of 0.2V down.
    press(0, 6);
    press(1, 5);
    EXPECT_EQ(window->MosfetGateVoltage, 0.0);
    EXPECT_TRUE(drawn(QStringLiteral("Enhancement mode.")));
}

// ---- Negative biasing and its clipping ---------------------------------------------------

struct ClippingCase {
    int increases;
    int decreases;
    bool positive;
    bool negative;
};

class FieldEffectTransistorsClippingTest : public FieldEffectTransistorsTest,
                                           public ::testing::WithParamInterface<ClippingCase> {};

TEST_P(FieldEffectTransistorsClippingTest, ShowsTheClippedPeaks)
{
    const ClippingCase& c = GetParam();
    ASSERT_NE(open(2), nullptr);
    // Increases go first, then decreases; each case in the table uses one kind at most.
    press(0, c.increases);
    press(1, c.decreases);
    EXPECT_EQ(drawn(QStringLiteral("Clipping pos peaks.")), c.positive);
    EXPECT_EQ(drawn(QStringLiteral("Clipping neg peaks.")), c.negative);
}

// The opening bias is not centred: a single increase already clips the positive peaks, while it
// takes two decreases to clip the negative ones. Thirty presses run well past either limit, where
// the clipping text must stay.
INSTANTIATE_TEST_SUITE_P(Counts, FieldEffectTransistorsClippingTest,
                         ::testing::Values(ClippingCase{0, 0, false, false}, ClippingCase{1, 0, true, false},
                                           ClippingCase{0, 1, false, false}, ClippingCase{0, 2, false, true},
                                           ClippingCase{30, 0, true, false}, ClippingCase{0, 30, false, true}));

TEST_F(FieldEffectTransistorsTest, NegativeBiasStopsAtItsLimitsAndResetsOnOpening)
{
    ASSERT_NE(open(2), nullptr);
    press(0, 12);
    // The count opens at 11 and twelve increases would make 23, so 20 is the upper limit. Each
    // count is 0.1V of bias: 11 shows -1.10V and 20 shows -2V, while the other voltage rises by
    // the same 0.9V, from 2.55V to 3.45V.
    EXPECT_FLOAT_EQ(window->BiasStepCount, 20);
    EXPECT_TRUE(drawn(QStringLiteral("-2V")));
    EXPECT_TRUE(drawn(QStringLiteral("3.45V")));
    ASSERT_NE(open(2), nullptr);
    EXPECT_FLOAT_EQ(window->BiasStepCount, 11);
}

// ---- Automatic biasing: typed values, taken as typed --------------------------------------

class FieldEffectTransistorsEntryTest : public FieldEffectTransistorsTest,
                                        public ::testing::WithParamInterface<EntryCase> {};

TEST_P(FieldEffectTransistorsEntryTest, TakesTheValue)
{
    checkEntry(GetParam());
}

// In these cases the worked lines come before the drawing's texts, the reverse of TypedCase below.
// The last case needs all four typed figures: 0.002655 × 5000 = 13.275, printed as 13.28, whereas
// a current cut to 2.66mA would give 13.30.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldEffectTransistorsEntryTest,
    ::testing::Values(EntryCase{3, 0, "0.002", "2mA", {"VRS = 0.002 " + Times + " 5000 = 10 = 10V"},
                                {"Source voltage = 10V"}},
                      EntryCase{3, 1, "100", "100R", {"VRS = 0.001 " + Times + " 100 = 0.10 = 100mV"},
                                {"Source voltage = 100mV"}},
                      // The typed drain current with every figure typed, as its
                      // label and the page's product print it (2.66mA stood there).
                      EntryCase{3, 0, "0.002655", "2.655mA", {"VRS = 0.002655 " + Times + " 5000 = 13.28 = 13.28V"},
                                {"Drain current = 2.655mA"}}));

class FieldEffectTransistorsTypedTest : public FieldEffectTransistorsTest,
                                        public ::testing::WithParamInterface<TypedCase> {};

TEST_P(FieldEffectTransistorsTypedTest, ShowsWhatCannotBeWorkedOut)
{
    checkTyped(GetParam());
}

const QString Huge = QStringLiteral("100000000000000000000");

// Each typed value, 1E20, fits a single precision number, but their product, 1E40, does not. The
// source voltage must then read as out of range, and so must the gate-to-source voltage worked
// from it.
INSTANTIATE_TEST_SUITE_P(Unworkable, FieldEffectTransistorsTypedTest,
                         ::testing::Values(TypedCase{3,
                                                     {{0, Huge}, {1, Huge}},
                                                     {"Source voltage = out of range"},
                                                     {"= out of range", "Gate to Source voltage = out of range"}}));

// ---- Transfer curves: the bias point ------------------------------------------------------

struct BiasPointCase {
    int subTopic;
    int button;
    int presses;
    QString vgs;
    QString current;
};

void PrintTo(const BiasPointCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " button " << c.button << " x" << c.presses;
}

class FieldEffectTransistorsBiasPointTest : public FieldEffectTransistorsTest,
                                            public ::testing::WithParamInterface<BiasPointCase> {};

TEST_P(FieldEffectTransistorsBiasPointTest, MovesTheBiasPointWithinItsLimits)
{
    const BiasPointCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    press(c.button, c.presses);
    EXPECT_TRUE(drawn(QStringLiteral("VGS = ") + c.vgs)) << picture().join(u'|').toStdString();
    EXPECT_TRUE(drawn(QStringLiteral("ID = ") + c.current));
    // The two charts keep separate bias points, so the field to read depends on the sub-topic.
    const FieldEffectTransistors::BiasPoint& point =
        c.subTopic == 4 ? window->DepletionPoint : window->EnhancementPoint;
    // Checks the stored point as well as the text; numberText puts a negative value in brackets,
    // which is why the case says "(-3)V".
    EXPECT_EQ(numberText(point.gateVoltage) + QStringLiteral("V"), c.vgs);
}

// Each press moves the point by 0.5V and 0.5mA. From 0V and 4mA, six increases reach 3V and 7mA,
// and nine must give the same. The enhancement chart starts at 6V, so six decreases reach 3V and
// the other two of the eight must change nothing.
INSTANTIATE_TEST_SUITE_P(Limits, FieldEffectTransistorsBiasPointTest,
                         ::testing::Values(BiasPointCase{4, 0, 6, "3V", "7mA"}, BiasPointCase{4, 0, 9, "3V", "7mA"},
                                           BiasPointCase{4, 1, 6, "(-3)V", "1mA"},
                                           BiasPointCase{5, 0, 6, "9V", "7mA"}, BiasPointCase{5, 1, 8, "3V", "1mA"}));

// The bias marker stands at its VGS on the chart's own axis: read against
// the figures printed along the axis (the middle of each figure's letters,
// fitted to a straight scale), the marker reads the VGS the picture states.
// The enhancement chart's figures stand 12 units per volt; a marker moving
// 10 per volt stood at about 8.4 V for 9 V and 3.4 V for 3 V.
struct MarkerCase {
    int subTopic;
    int button;
    int presses;
    double volts;
};

void PrintTo(const MarkerCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " button " << c.button << " x" << c.presses;
}

class FieldEffectTransistorsMarkerTest : public FieldEffectTransistorsTest,
                                         public ::testing::WithParamInterface<MarkerCase> {
protected:
    // VGS at the marker, read from the axis' figures.
    double markerVolts() const
    {
        const QColor grey = colourFromCode(PaletteCode::DarkGrey);
        double n = 0, sv = 0, sp = 0, svv = 0, svp = 0;
        for (const TextLogEntry& text : window->Picture1->textLog()) {
            bool number = false;
            // Keeps whole numbers only, so texts such as "VGS = 6V" drop out; the colour test then
            // leaves just the grey figures.
            const double v = text.text.trimmed().toInt(&number);
            if (!number || text.colour != grey)
                continue;
            const double p = text.ink.center().x();
            n += 1;
            sv += v;
            sp += p;
            svv += v * v;
            svp += v * p;
        }
        // A non-fatal check, because ASSERT cannot be used in a function that returns a value.
        EXPECT_GE(n, 7);
        // Least squares line p = zero + per × v through the figures' centres. With 12 units per
        // volt and zero at 100, a marker at 208 reads (208 - 100) / 12 = 9V.
        const double per = (n * svp - sv * sp) / (n * svv - sv * sv);
        const double zero = (sp - per * sv) / n;
        const QColor red = colourFromCode(PaletteCode::DarkRed);
        QVector<double> markers;
        // The marker is picked out as a vertical dark red line of style 2; the caller must have
        // had recording on while it was drawn.
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            if (shape.kind == ShapeLogEntry::Line && shape.colour == red && shape.lineStyle == 2
                && shape.from.x() == shape.to.x())
                markers << shape.from.x();
        EXPECT_EQ(markers.size(), 1);
        return (markers.value(0) - zero) / per;
    }
};

TEST_P(FieldEffectTransistorsMarkerTest, MarkerStandsAtItsVoltageOnTheAxis)
{
    const MarkerCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    // All presses but the last are made before recording starts, since markerVolts() expects
    // exactly one marker line in the log. A case therefore needs at least one press.
    press(c.button, c.presses - 1);
    window->Picture1->setShapeRecording(true);
    press(c.button, 1);
    window->Picture1->setShapeRecording(false);
    EXPECT_TRUE(drawn(QStringLiteral("= ") + numberText(c.volts) + QStringLiteral("V")));
    // The tolerance leaves room for small offsets in the fitted letters, yet a marker at 8.4V for
    // 9V is out by 0.6V and fails.
    EXPECT_NEAR(markerVolts(), c.volts, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, FieldEffectTransistorsMarkerTest,
    ::testing::Values(MarkerCase{5, 0, 6, 9}, MarkerCase{5, 1, 6, 3}, MarkerCase{5, 0, 3, 7.5},
                      MarkerCase{5, 1, 1, 5.5}, MarkerCase{4, 0, 6, 3}, MarkerCase{4, 1, 6, -3},
                      MarkerCase{4, 1, 3, -1.5}, MarkerCase{4, 0, 1, 0.5}));

TEST_F(FieldEffectTransistorsTest, BiasPointOutlivesOtherSubTopics)
{
    ASSERT_NE(open(4), nullptr);
    // Two presses move this chart's point to 1V and 5mA. The other chart must still open at its
    // own 6V, and coming back must not reset the first.
    press(0, 2);
    ASSERT_NE(open(5), nullptr);
    EXPECT_TRUE(drawn(QStringLiteral("VGS = 6V")));
    ASSERT_NE(open(4), nullptr);
    EXPECT_TRUE(drawn(QStringLiteral("VGS = 1V")));
    EXPECT_TRUE(drawn(QStringLiteral("ID = 5mA")));
}

// The gate-to-source voltage is Gate - Source, printed from the source
// voltage the window works out: a step that holds as printed (5 - 0.0001 is
// not -(5)), its figures the true difference's, never a noisy decimal.
TEST_F(FieldEffectTransistorsTest, GateToSourceDifferenceHoldsAtTypedMixes)
{
    // An entry not typed is expected at its opening value in each case: 1015 is 0.203 × 5000,
    // although the case before typed 470. The second case shows VRS rounded to 1.08 but subtracts
    // 1.081, so the printed difference holds. In the third, -1014.9999 gives -1.01kV, while a
    // source voltage merely negated, -1015, would lie on the rounding half.
    const TypedCase cases[] = {
        TypedCase{3, {{0, "0"}}, {}, {"Gate to Source voltage = 0.0001 - 0 = 0.0001 = 100\u00B5V"}},
        TypedCase{3, {{0, "0.0023"}, {1, "470"}}, {}, {"VRS = 0.0023 \u00D7 470 = 1.08 = 1.08V | Gate to Source voltage = 0.0001 - 1.081 = (-1.0809) = -1.08V"}},
        TypedCase{3, {{0, "0.203"}}, {}, {"= 0.0001 - 1015 = (-1014.9999) = -1.01kV"}},
    };
    for (const TypedCase& c : cases)
        checkTyped(c);
}

class FieldEffectTransistorsTypedClearTest : public TypedClearTest<FieldEffectTransistorsTest> {};

TEST_P(FieldEffectTransistorsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

// The product, 0.9011 × 111000 = 100022.1, set against a gate voltage of 0.0001 gives a difference
// with many figures, hence the long row.
INSTANTIATE_TEST_SUITE_P(
    TypedMixes, FieldEffectTransistorsTypedClearTest,
    ::testing::Values(
        // A long gate-to-source row keeps inside the page a size smaller.
        TypedClearCase{3, {{1, QStringLiteral("111000")}, {0, QStringLiteral("0.9011")}}}));

} // namespace
