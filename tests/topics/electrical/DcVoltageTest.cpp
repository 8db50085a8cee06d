#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/DcVoltage.h"

#include <QElapsedTimer>
#include <cmath>
#include <ostream>

namespace {


const QString Times = QStringLiteral("\u00D7");

class DcVoltageTest : public TopicWindowFixture<DcVoltage> {
protected:
    DcVoltageTest() : TopicWindowFixture(QStringLiteral("DcVoltage")) {}

    // The log entry of a text on a picture of the window, or none.
    std::optional<TextLogEntry> logged(const QString& text, PictureBox* box) const
    {
        for (const TextLogEntry& entry : box->textLog())
            if (entry.text == text)
                return entry;
        return std::nullopt;
    }
};

// ---- Each sub-topic with its defaults ---------------------------------------

struct DefaultsCase {
    int subTopic;
    bool loaded;              // the load button pressed once
    QString title;
    QStringList buttons;      // captions of the shown value buttons
    QStringList labels;       // and of their labels
    QString trigger;          // caption of the shown action button; empty for none
    double current;           // DividerCurrent in amperes
    double output;            // OutputVoltage in volts
    int pageHeight;           // calculations page, pixels
    QStringList drawn;        // texts the drawing shows, among others
    QStringList absent;       // texts the drawing must not show
    QStringList worked;       // the calculations page, in full
};

void PrintTo(const DefaultsCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << (c.loaded ? " loaded" : "");
}

class DcVoltageDefaultsTest : public DcVoltageTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(DcVoltageDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    if (c.loaded) {
        ASSERT_TRUE(pressActionButton(window, 0));
    }

    EXPECT_EQ(window->caption(), QStringLiteral("DC VOLTAGE:   ") + c.title);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(shownButtonCaptions(), c.buttons);
    EXPECT_EQ(shownLabelCaptions(), c.labels);
    EXPECT_EQ(window->Trigger(0)->isHidden(), c.trigger.isEmpty());
    EXPECT_EQ(window->Trigger(0)->isEnabled(), !c.trigger.isEmpty());
    if (!c.trigger.isEmpty()) {
        EXPECT_EQ(window->Trigger(0)->caption(), c.trigger);
    }
    EXPECT_TRUE(window->Trigger(1)->isHidden());
    EXPECT_TRUE(window->Trigger(2)->isHidden());
    EXPECT_EQ(visibleToolbarButtons(), (QList<int>{1, 2, 3, 4, 6, 7}));

    EXPECT_NEAR(window->dividerCurrent(), c.current, c.current * 1e-5);
    EXPECT_NEAR(window->outputVoltage(), c.output, c.output * 1e-5);
    const QStringList drawn = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawn.contains(text)) << text.toStdString();
    for (const QString& text : c.absent)
        EXPECT_FALSE(drawn.contains(text)) << text.toStdString();
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(InputSuppressed, -1);
}

const QStringList LoadTexts = {"R2 || Load = 3.20k", "Effect of connecting", "a load across R2.", "R2 || Load",
                               "R1 + (R2 || Load)", "'||' means in parallel.", "Load = 10k", "RLoad"};

INSTANTIATE_TEST_SUITE_P(
    SubTopics, DcVoltageDefaultsTest,
    ::testing::Values(
        DefaultsCase{0, false, QStringLiteral("Voltage Divider."),
                     {"Vin", "R1", "R2"}, {"30V", "10k", "4.70k"}, QString(),
                     30.0 / 14700, 30.0 * 4700 / 14700, 167,
                     {"I", "I = 2.04mA", "Vin", "30V", "Vin = 30V", "Total R = 14.70k", "Vout = 9.59V",
                      "Vin = I \u00D7 (R1 + R2)", "I =", "V", "R1 + R2", "Rtotal = R1 + R2 or  =",
                      "Vout = I \u00D7 R2", "9.59V", "R1", "10k", "R2", "4.70k"},
                     {},
                     {"Vin = 0.002041 \u00D7 (10000 + 4700) = 30 = 30V", "I =", "30", "10000 + 4700",
                      "= 0.002041 = 2.04mA", "Rtotal = 10000 + 4700 or  =", "30", "0.002040816", "= 14700 = 14.70k",
                      "Vout = 0.002041 \u00D7 4700 = 9.59 = 9.59V"}},
        DefaultsCase{1, false, QStringLiteral("Loading a Voltage Divider."),
                     {"Vin", "R1", "R2", "Load"}, {"30V", "10k", "4.70k", "10k"}, QStringLiteral("Add Load"),
                     30.0 / 14700, 30.0 * 4700 / 14700, 148,
                     {"Vout = Vin \u00D7", "R2", "R1 + R2", "I", "Vin", "30V", "I = 2.04mA", "9.59V",
                      "Vout = 9.59V"},
                     LoadTexts + QStringList{"Loaded Vout = 9.59V"},
                     {"Unloaded output.", "Vout = 30 \u00D7", "4700", "10000 + 4700", "= 9.59 = 9.59V"}},
        // With the load: R2 || Load = 3197.28 ohms.
        DefaultsCase{1, true, QStringLiteral("Loading a Voltage Divider."),
                     {"Vin", "R1", "R2", "Load"}, {"30V", "10k", "4.70k", "10k"}, QStringLiteral("Remove Load"),
                     30.0 / (10000 + 47000000.0 / 14700), 30.0 * (47000000.0 / 14700) / (10000 + 47000000.0 / 14700),
                     148,
                     LoadTexts + QStringList{"Loaded Vout = 7.27V", "7.27V", "I = 2.27mA"},
                     {"Vout = 9.59V", "I = 2.04mA"},
                     {"Unloaded output.", "Vout = 30 \u00D7", "4700", "10000 + 4700", "= 9.59 = 9.59V",
                      "Loaded output.", "Vout = 30 \u00D7", "3197.28", "10000 + 3197.28", "= 7.27 = 7.27V"}}));

// Where and how a few texts land: the drawing offset of 60 and the vertical
// scale of 1.28 on the drawing area, neither on the calculations page.
TEST_F(DcVoltageTest, TextsLandWithTheDrawingOffsetAndScale)
{
    struct Placement {
        int subTopic;
        bool page;
        QString text;
        double x;
        double y;
        int32_t colour;
        bool bold;
    };
    const Placement cases[] = {
        {0, false, "Vin = 30V", 510, 30 * 1.28, DarkRed, true},
        {0, false, "Total R = 14.70k", 510, 50 * 1.28, DarkGreen, true},
        {0, false, "I = 2.04mA", 190, 40 * 1.28, DarkBlue, false},
        {0, false, "Vout = I \u00D7 R2", 60, 300 * 1.28, DarkRed, true},
        {0, true, "Vin = 0.002041 \u00D7 (10000 + 4700) = 30 = 30V", 10, 30, Blue, false},
        {1, false, "Loaded Vout = 7.27V", 460, 40 * 1.28, Red, true},
        {1, false, "R2 || Load = 3.20k", 460, 80 * 1.28, Black, true},
        {1, false, "'||' means in parallel.", 80, 295 * 1.28, DarkYellow, false},
        {1, true, "Unloaded output.", 5, 15, Blue, false},
        {1, true, "Loaded output.", 5, 65, Blue, false},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ASSERT_NE(open(c.subTopic), nullptr);
        if (c.subTopic == 1) {
            ASSERT_TRUE(pressActionButton(window, 0));
        }
        const auto entry = logged(c.text, c.page ? window->Calcbox : window->Picture1);
        ASSERT_TRUE(entry.has_value());
        EXPECT_NEAR(entry->x, c.x, 0.5);
        EXPECT_NEAR(entry->y, c.y, 0.5);
        EXPECT_EQ(entry->colour, colourFromCode(c.colour));
        EXPECT_EQ(entry->bold, c.bold);
    }
}

// ---- Entered values ------------------------------------------------------------

constexpr int LoadButton = 0; // the action button that connects the load

class DcVoltageEntryTest : public DcVoltageTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DcVoltageEntryTest, RedrawsWithTheEnteredValue)
{
    // Action button 0 connects the load; entering a value leaves it as it was.
    const EntryCase& c = GetParam();
    checkEntry(c);
    EXPECT_EQ(window->loadConnected(), c.pressedFirst == LoadButton ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DcVoltageEntryTest,
    ::testing::Values(
        EntryCase{0, 0, "12", "12V", "Vout = 0.0008163 \u00D7 4700 = 3.84 = 3.84V",
                  {"Vin = 12V", "12V", "I = 816.33\u00B5A", "Vout = 3.84V"}},
        EntryCase{0, 1, "20000", "20k", "Vin = 0.0012146 \u00D7 (20000 + 4700) = 30 = 30V",
                  {"Total R = 24.70k", "I = 1.21mA", "Vout = 5.71V", "5.71V"}},
        EntryCase{0, 2, "10000", "10k", "= 20000 = 20k", {"Total R = 20k", "Vout = 15V", "R2"}},
        EntryCase{1, 2, "10000", "10k", "= 15 = 15V", {"Vout = 15V", "I = 1.50mA"}},
        EntryCase{1, 3, "4700", "4.70k", "10000 + 2350",
                  {"R2 || Load = 2.35k", "Load = 4.70k", "Loaded Vout = 5.71V", "I = 2.43mA"}, {}, LoadButton},
        EntryCase{1, 1, "4700", "4.70k", "= 12.15 = 12.15V",
                  {"R2 || Load = 3.20k", "Loaded Vout = 12.15V", "I = 3.80mA"}, {}, LoadButton}));

TEST_F(DcVoltageTest, ValueButtonsAskForAPositiveVoltageOrAResistance)
{
    ASSERT_NE(open(1), nullptr);
    const QStringList expected = {"Positive Voltage.", "Resistance.", "Resistance.", "Resistance."};
    for (int index = 0; index < 4; ++index) {
        ASSERT_TRUE(pressValueButton(window, index));
        EXPECT_EQ(InputValueType, expected[index]);
        ASSERT_TRUE(valueEntry().pressCancel());
    }
}

TEST_F(DcVoltageTest, AZeroEntryBecomesOneOfItsUnit)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("0")));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages().first().title, QStringLiteral("Input changed."));
    EXPECT_EQ(window->InputLabel(2)->caption(), QStringLiteral("1R"));
    // No range check of the window's own: 1 ohm is drawn as entered.
    EXPECT_TRUE(picture().contains(QStringLiteral("Total R = 10k")));
}

// ---- The load button ------------------------------------------------------------

TEST_F(DcVoltageTest, LoadButtonConnectsAndRemovesTheLoad)
{
    ASSERT_NE(open(1), nullptr);
    Form* calc = openForm(QStringLiteral("CalcForm"));
    ASSERT_NE(calc, nullptr);
    ASSERT_FALSE(calc->isHidden());

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(calc->isHidden());
    EXPECT_EQ(window->loadConnected(), -1);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Remove Load"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Loaded Vout = 7.27V")));
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->loadConnected(), 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Add Load"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Vout = 9.59V")));
    EXPECT_FALSE(picture().contains(QStringLiteral("Effect of connecting")));
    EXPECT_FALSE(calculations().contains(QStringLiteral("Loaded output.")));
    EXPECT_NEAR(window->dividerCurrent(), 30.0 / 14700, 1e-9);
}

TEST_F(DcVoltageTest, ALoadEnteredWhileRemovedWaitsForTheButton)
{
    ASSERT_NE(open(1), nullptr);
    const QStringList before = picture();
    const QStringList pageBefore = calculations();
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("4700")));
    EXPECT_EQ(window->InputLabel(3)->caption(), QStringLiteral("4.70k"));
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(calculations(), pageBefore);

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(picture().contains(QStringLiteral("Load = 4.70k")));
    EXPECT_TRUE(picture().contains(QStringLiteral("R2 || Load = 2.35k")));
}

TEST_F(DcVoltageTest, ContentsSelectionRemovesTheLoadAndRestoresTheDefaults)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12")));
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("4700")));

    // A redraw keeps the values and the load ...
    window->results();
    EXPECT_TRUE(picture().contains(QStringLiteral("Load = 4.70k")));
    EXPECT_TRUE(picture().contains(QStringLiteral("12V")));
    EXPECT_FALSE(picture().contains(QStringLiteral("30V")));

    // ... selecting the sub-topic again restores both.
    ASSERT_EQ(open(1), window);
    EXPECT_EQ(window->loadConnected(), 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Add Load"));
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("30V"));
    EXPECT_EQ(window->InputLabel(3)->caption(), QStringLiteral("10k"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Vout = 9.59V")));
    EXPECT_FALSE(picture().contains(QStringLiteral("Effect of connecting")));

    // The other sub-topic hides the button and never draws a load.
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_EQ(open(0), window);
    EXPECT_TRUE(window->Trigger(0)->isHidden());
    EXPECT_EQ(window->loadConnected(), 0);
    EXPECT_FALSE(picture().contains(QStringLiteral("RLoad")));
}

// ---- Zero and out-of-range resistances ------------------------------------------

struct FailureCase {
    int subTopic;
    bool loaded;
    QList<int> buttons;     // set to the typed text, in order
    QString typed;
    QStringList drawn;      // texts the drawing shows afterwards
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << (c.loaded ? " loaded" : "") << " with " << c.buttons.size() << " values";
}

class DcVoltageFailureTest : public DcVoltageTest, public ::testing::WithParamInterface<FailureCase> {};

// A step that divides by zero or leaves the single range is skipped: the
// quantity keeps the value it had, and the rest is drawn.
TEST_P(DcVoltageFailureTest, SkipsTheFailedStep)
{
    const FailureCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    if (c.loaded) {
        ASSERT_TRUE(pressActionButton(window, 0));
    }
    for (int button : c.buttons)
        ASSERT_TRUE(enterValue(window, button, c.typed));
    const QStringList drawn = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawn.contains(text)) << text.toStdString() << " in " << drawn.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notNumbers(drawn), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
    EXPECT_TRUE(std::isfinite(window->dividerCurrent()));
    EXPECT_TRUE(std::isfinite(window->outputVoltage()));
    EXPECT_TRUE(std::isfinite(window->loadParallelResistance()));
}

INSTANTIATE_TEST_SUITE_P(
    Resistances, DcVoltageFailureTest,
    ::testing::Values(
        // R1 + R2 = 0: I keeps the value of the redraw before (R2 alone), and
        // Vout = I x 0.
        FailureCase{0, false, {1, 2}, zeroInSingle(), {"Total R = 0R", "I = 6.38mA", "Vout = 0V"}},
        // R1 + R2 beyond the single range: the total stays 0, I keeps the
        // tiny value of R1 alone, so Vout = I x R2 is the supply again.
        FailureCase{0, false, {1, 2}, nearSingleMax(), {"Total R = 0R", "Vout = 30V"}},
        // Unloaded: R2 / (R1 + R2) and Vin / (R1 + R2) fail and keep their values.
        FailureCase{1, false, {1, 2}, zeroInSingle(), {"Vout = 30V", "I = 6.38mA"}},
        // Loaded: R2 || Load = 0 and every quotient over R1 + R2 || Load fails.
        FailureCase{1, true, {1, 2}, zeroInSingle(), {"R2 || Load = 0R", "Loaded Vout = 30V", "I = 9.38mA"}},
        // R2 + Load overflows: R2 || Load keeps its value.
        FailureCase{1, true, {2, 3}, nearSingleMax(), {"R2 || Load = 3.20k", "Loaded Vout = 7.27V"}}));

// Every value button of both sub-topics, with and without the load, with
// awkward entries: no crash, no text that is not a number, a message only
// where the entry was changed.
TEST_F(DcVoltageTest, AwkwardEntriesDrawOnlyNumbers)
{
    const QStringList entries = {QStringLiteral("0"),   QStringLiteral("-1"), QStringLiteral("1e30"),
                                 QStringLiteral("abc"), QString(),            QString(60, QLatin1Char('9')),
                                 nearSingleMax(),         zeroInSingle()};
    for (int round = 0; round < 3; ++round) {
        const int subTopic = round == 0 ? 0 : 1;
        ASSERT_NE(open(subTopic), nullptr);
        if (round == 2) {
            ASSERT_TRUE(pressActionButton(window, 0));
        }
        for (int button : shownPairs()) {
            for (const QString& typed : entries) {
                SCOPED_TRACE(QStringLiteral("round %1 button %2 [%3]").arg(round).arg(button).arg(typed).toStdString());
                messageBoxes().clear();
                ASSERT_TRUE(pressValueButton(window, button));
                valueEntry().type(typed);
                ASSERT_TRUE(valueEntry().pressOk());
                EXPECT_EQ(notNumbers(picture()), QStringList());
                EXPECT_EQ(notNumbers(calculations()), QStringList());
                EXPECT_EQ(notNumbers({window->InputLabel(button)->caption()}), QStringList());
                EXPECT_TRUE(std::isfinite(window->dividerCurrent()));
                EXPECT_TRUE(std::isfinite(window->outputVoltage()));
                for (const auto& message : messageBoxes().messages())
                    EXPECT_TRUE(message.title == QStringLiteral("Input changed.")
                                || message.title == QStringLiteral("Input range limited.")
                                || message.title == QStringLiteral("Keys not taken."))
                        << message.title.toStdString();
            }
        }
        // The load button still works after all of it.
        if (subTopic == 1) {
            ASSERT_TRUE(pressActionButton(window, 0));
            EXPECT_EQ(notNumbers(picture()), QStringList());
        }
    }
}

// ---- Notes and speed ---------------------------------------------------------------

TEST_F(DcVoltageTest, NotesFollowTheSubTopic)
{
    ASSERT_NE(open(0), nullptr);
    window->TheoryButton();
    QStringList notes = notesTexts();
    EXPECT_EQ(notes[0], QStringLiteral("A simple voltage divider circuit can be constructed as shown, using just two "
                                       "resistors connected across a voltage supply."));
    EXPECT_EQ(notes[1], QStringLiteral("Current I will flow through R1 and R2 determined by their combined value. "
                                       "The lower voltage (Vout) across R2 is found by Ohm's Law I \u00D7 R2."));
    EXPECT_TRUE(notes[2].contains(QLatin1String("load")));
    EXPECT_TRUE(notes[3].isEmpty());

    ASSERT_EQ(open(1), window);
    window->TheoryButton();
    notes = notesTexts();
    for (const QString& paragraph : notes)
        EXPECT_FALSE(paragraph.isEmpty());
    EXPECT_TRUE(notes[1].contains(QLatin1String("regulator")));
    EXPECT_TRUE(notes[3].contains(QLatin1String("10 times")));
}

TEST_F(DcVoltageTest, RedrawIsFast)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_LT(bestRedrawMs(), timeLimit(5));
}

// ---- Texts clear at typed values -----------------------------------------------------

// A long typed supply stands beside the battery with every figure typed,
// never across its cells, at every window size.
class DcVoltageTypedClearTest : public TypedClearTest<DcVoltageTest> {};

TEST_P(DcVoltageTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

TypedClearCase supplyCase(int subTopic, const char* volts, TourSize size)
{
    return {subTopic, {{0, QString::fromLatin1(volts)}}, size};
}

const TypedClearCase LongSupplyCases[] = {
    supplyCase(0, "123456", TourSize::Default),           supplyCase(0, "900000000", TourSize::Default),
    supplyCase(0, "123456", TourSize::Screen1024x768),    supplyCase(0, "900000000", TourSize::Screen1280x1024),
    supplyCase(0, "900000000", TourSize::Maximised1280x1024), supplyCase(1, "123456", TourSize::Default),
    supplyCase(1, "900000000", TourSize::Screen1024x768)};

INSTANTIATE_TEST_SUITE_P(LongSupplies, DcVoltageTypedClearTest, ::testing::ValuesIn(LongSupplyCases));

// The fit check takes a filled plate under a text for a coloured panel the
// text stands on: the supply's value is held clear of the cells' plates
// here, the long plates reaching further left than the short ones
// (123.456kV and 900000kV ran onto them).
class DcVoltageSupplyBesideCellsTest : public DcVoltageTest, public ::testing::WithParamInterface<TypedClearCase> {};

TEST_P(DcVoltageSupplyBesideCellsTest, SupplyEndsBeforeThePlates)
{
    const TypedClearCase& c = GetParam();
    if (c.size != TourSize::Default)
        setTourSize(mainWindow(), c.size);
    ASSERT_NE(open(c.subTopic), nullptr);
    showAtTourSize(window, c.size);
    PictureBox& pic = *window->Picture1;
    pic.setShapeRecording(true);
    for (const auto& [button, typed] : c.entries)
        ASSERT_TRUE(enterValue(window, button, typed)) << button;
    pic.setShapeRecording(false);
    const QString supply = c.entries.front().second == QLatin1String("123456") ? QStringLiteral("123.456kV")
                                                                               : QStringLiteral("900000kV");
    const auto text = std::find_if(pic.textLog().begin(), pic.textLog().end(),
                                   [&](const TextLogEntry& e) { return e.text == supply && e.visible; });
    ASSERT_NE(text, pic.textLog().end()) << supply.toStdString();
    int plates = 0;
    for (const ShapeLogEntry& shape : pic.shapeLog()) {
        if (shape.kind != ShapeLogEntry::FilledBox || shape.colour == QColor(Qt::white))
            continue;
        const QRectF plate = QRectF(shape.from, shape.to).normalized();
        if (plate.top() > text->ink.bottom() || plate.bottom() < text->ink.top() || plate.left() > text->ink.right() + 40)
            continue;
        ++plates;
        EXPECT_LT(text->ink.right(), plate.left()) << supply.toStdString() << " runs onto the plate at " << plate.left();
    }
    EXPECT_GT(plates, 0);
}

INSTANTIATE_TEST_SUITE_P(LongSupplies, DcVoltageSupplyBesideCellsTest, ::testing::ValuesIn(LongSupplyCases));

// R1 and R2 of many figures: each value ends before the output's arrow and
// the texts right of the divider.
INSTANTIATE_TEST_SUITE_P(
    LongResistors, DcVoltageTypedClearTest,
    ::testing::Values(TypedClearCase{1, {{2, QStringLiteral("10.00001")}}},
                      TypedClearCase{1, {{0, QStringLiteral("0.1")}, {2, QStringLiteral("10.00001")}}},
                      TypedClearCase{0, {{1, QStringLiteral("0.010000001")}, {2, QStringLiteral("0.010000001")}}},
                      TypedClearCase{1, {{1, QStringLiteral("0.010000001")}, {2, QStringLiteral("0.010000001")}, {3, QStringLiteral("0.010000001")}}}));

TEST_F(DcVoltageTest, TypedSupplyShowsEveryFigureBesideTheBattery)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("123456")));
    EXPECT_TRUE(picture().contains(QStringLiteral("123.456kV"))) << picture().join(u'|').toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Vin = 123.456kV"))) << picture().join(u'|').toStdString();
}

} // namespace
