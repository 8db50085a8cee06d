/*
 * Tests a window that draws a random resistor as coloured bands and names its value on request.
 * The fixture makes the draw predictable by searching for a fitting seed, then reads the result
 * back from the picture: texts from its text log, band colours from its recorded strokes. A test
 * opens the window, draws a chosen slot and decade, and compares bands, labels and answer with
 * values worked out from the E24 table. The random source, text offsets and zoom are shared state,
 * so tests set them before the step that depends on them.
 */
#include "support/Timing.h"
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "shell/ShellState.h"
#include "topics/electrical/ResistorValueTest.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <ostream>

// Stays outside the unnamed namespace because GoogleTest looks for it in the namespace of QColor,
// which is the global one.
inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

namespace {

constexpr int16_t Number = formNumberOf("ResistorValueTest");

// Slot 0 is only a placeholder: the tests expect 1 ohm for it and never multiply its 0 by a
// decade. Slots 1 to 24 hold the series.
constexpr double E24[25] = {0,   1,   1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2,   2.2, 2.4, 2.7, 3,
                            3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};

// The resistor colour code as a reader of the bands knows it.
const QColor Orange(253, 139, 0);
// Keyed by QRgb, a plain number, because QColor has no ordering for a map to use. Only exact
// colours are found; a shade one step off is no digit.
const std::map<QRgb, int> DigitOfBandColour = {
    {QColor(0, 0, 0).rgb(), 0},       {QColor(126, 64, 56).rgb(), 1},   {QColor(255, 0, 0).rgb(), 2},
    {Orange.rgb(), 3},                {QColor(255, 255, 0).rgb(), 4},   {QColor(0, 255, 0).rgb(), 5},
    {QColor(0, 0, 255).rgb(), 6},     {QColor(175, 18, 175).rgb(), 7},  {QColor(180, 181, 184).rgb(), 8},
    {QColor(255, 255, 255).rgb(), 9}};
// Used for the multiplier band only; the key's "5% = Gold" row is checked against a different
// colour.
const QColor Gold(230, 190, 87);
const QColor Silver(221, 219, 219);

// The band texts printed beside the resistor, their left edges in drawing
// units (the window draws without an x offset).
constexpr double BandLabelX[4] = {110, 140, 170, 200};

class ResistorValueTestTest : public TopicWindowFixture<ResistorValueTest> {
protected:
    ResistorValueTestTest() : TopicWindowFixture(QStringLiteral("ResistorValueTest")) {}

    // The window has a single entry in the contents.
    using TopicWindowFixture::open;
    // This overload would hide the base's open, which takes a sub-topic, so the using line above
    // keeps that one visible.
    ResistorValueTest* open() { return TopicWindowFixture::open(0); }

    // Seeds the random source so that the next drawing shows slot k of the
    // E24 series times 10^d: the drawing re-seeds from the clock and takes
    // two numbers, k = 24 r1 and d = 6 r2 rounded.
    void seedFor(int k, int d)
    {
        // Rounding gives the end slots and end decades half the share of the others. With evenly
        // spread numbers the rarest pair, such as slot 0 with decade 0, has a chance of 1/48 times
        // 1/12, or 1 in 576, so the search normally ends long before the limit.
        for (uint64_t seed = 1; seed < 1000000; ++seed) {
            platform::RandomSource probe(seed);
            // The probe repeats the drawing's own steps in the same order: randomize, then the
            // slot, then the decade. Any change to the steps in the window has to be made here
            // too, or the search picks seeds for the wrong resistor.
            probe.randomize();
            const int pickedK = static_cast<int>(std::nearbyint(24.0 * probe.next()));
            const int pickedD = static_cast<int>(std::nearbyint(6.0 * probe.next()));
            if (pickedK == k && pickedD == d) {
                // The shared source gets the seed itself, not the probe's state after two numbers,
                // because the drawing will take those steps again.
                services().random.seed(seed);
                return;
            }
        }
        // FAIL returns from this function only, so drawValue still presses the button afterwards.
        FAIL() << "no seed draws slot " << k << " decade " << d;
    }

    // "Next Value" with the random source set to draw slot k times 10^d.
    void drawValue(int k, int d)
    {
        seedFor(k, d);
        // Has to be on before the button is pressed, since bandColours reads the strokes recorded
        // during the drawing.
        window->Picture1->setShapeRecording(true);
        ASSERT_TRUE(pressActionButton(window, 0));
    }

    // Matches the whole text, trailing spaces included, and gives the first entry found or null.
    // The pointer leads into the picture's log, so use it before the next drawing.
    const TextLogEntry* printed(const QString& text) const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog())
            if (entry.text == text)
                return &entry;
        return nullptr;
    }

    // The band labels, left to right.
    QStringList bandLabels() const
    {
        // Starts as four empty strings, so a band without a label shows up as an empty one in its
        // own place.
        QStringList labels(4);
        for (const TextLogEntry& entry : window->Picture1->textLog())
            for (int band = 0; band < 4; ++band)
                if (std::abs(entry.x - BandLabelX[band]) < 0.5 && entry.y > 140 && entry.y < 220)
                    labels[band] = entry.text;
        return labels;
    }

    // The colour of each band, read from the curved strokes that make it
    // (arcs of radius 39): the colour of the strokes starting inside its
    // 20 units, or an invalid colour when they are missing or disagree.
    std::array<QColor, 4> bandColours() const
    {
        std::array<QColor, 4> colours;
        std::array<int, 4> strokes{};
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind != ShapeLogEntry::Circle || shape.radius != 39)
                continue;
            for (int band = 0; band < 4; ++band) {
                // Labels are 30 units apart and the accepted span ends at 20, so no stroke counts
                // for two bands. A stroke at x = 145 has offset 5 for the first band and -25 for
                // the second.
                const double offset = shape.from.x() - BandLabelX[band];
                if (offset < 1 || offset > 20)
                    continue;
                // The first stroke sets the colour and a differing one makes it invalid. It then
                // stays invalid, because a valid stroke colour never equals an invalid QColor.
                if (strokes[band]++ == 0)
                    colours[band] = shape.colour;
                else if (colours[band] != shape.colour)
                    colours[band] = QColor();
            }
        }
        // The count must be exact: missing strokes fail, and so would strokes of an earlier
        // drawing left in the log.
        for (int band = 0; band < 4; ++band)
            if (strokes[band] != 20)
                colours[band] = QColor();
        return colours;
    }

    // The value the bands stand for, read as the colour code says: two
    // digits, then a multiplier band (gold 0.1); -1 when a band is not one
    // of the code's colours.
    double valueOfBands() const
    {
        const std::array<QColor, 4> bands = bandColours();
        // The isValid test matters because an invalid QColor reports black from rgb() and would
        // otherwise be read as digit 0.
        const auto digit = [&](int band) {
            const auto it = DigitOfBandColour.find(bands[band].rgb());
            return bands[band].isValid() && it != DigitOfBandColour.end() ? it->second : -1;
        };
        const int first = digit(0);
        const int second = digit(1);
        // Black in the third band gives 10^0 = 1, so it is a valid multiplier. Orange, white, red
        // reads as 39 * 10^2 = 3900, and brown, brown, gold as 11 * 0.1 = 1.1.
        const double multiplier = bands[2] == Gold ? 0.1 : digit(2) >= 0 ? std::pow(10.0, digit(2)) : -1;
        if (first < 0 || second < 0 || multiplier < 0 || bands[3] != Silver)
            return -1;
        return (10 * first + second) * multiplier;
    }

    // Returns an empty string while no answer is shown, which tests use to check that a new
    // drawing has removed the old one.
    QString answerText() const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog())
            if (entry.text.startsWith(QStringLiteral("Resistor value =")))
                return entry.text;
        return {};
    }

};

TEST_F(ResistorValueTestTest, OpensAsTheContentsEntryWithTwoActionButtons)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->formNumber(), 4);
    EXPECT_EQ(SelectedSubTopic[Number], 0);
    EXPECT_EQ(window->caption(), QStringLiteral("RESISTOR VALUE TEST:   Select Random Value."));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());

    ASSERT_NE(window->Trigger(0), nullptr);
    ASSERT_NE(window->Trigger(1), nullptr);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Next Value"));
    EXPECT_EQ(window->Trigger(1)->caption(), QStringLiteral("Answer"));
    EXPECT_FALSE(window->Trigger(0)->isHidden());
    EXPECT_FALSE(window->Trigger(1)->isHidden());
    // Null here pins the number of action buttons at two.
    EXPECT_EQ(window->Trigger(2), nullptr);
    EXPECT_EQ(window->SelectButton.count(), 0);

    // Print, copy and notes; no calculations or graph.
    EXPECT_EQ(ToolbarStateByForm[Number], 7);
    const QList<int> buttons = visibleToolbarButtons();
    EXPECT_TRUE(buttons.contains(1) && buttons.contains(2) && buttons.contains(3));
    EXPECT_FALSE(buttons.contains(4) || buttons.contains(5));
    EXPECT_EQ(InputPairCount, -1);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_TRUE(pictureTexts(window, QStringLiteral("Calcbox")).isEmpty());

    // The question and a resistor are drawn at once.
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("What is Resistor Value ?")));
    EXPECT_TRUE(answerText().isEmpty());
}

TEST_F(ResistorValueTestTest, ColourKeyShowsEachDigitInItsBandColour)
{
    ASSERT_NE(open(), nullptr);
    struct Row {
        // Several names end in a space, which belongs to the text being looked up.
        const char* text;
        // The row before vertical scaling: row 38 is expected at y = 38 * 1.28 = 48.64.
        double row;
        QColor colour;
    };
    const Row rows[] = {
        {"0 Black", 38, QColor(0, 0, 0)},         {"1 BROWN ", 55, QColor(126, 64, 56)},
        {"2 RED ", 70, QColor(255, 0, 0)},        {"3 ORANGE ", 85, Orange},
        {"4 YELLOW ", 100, QColor(255, 255, 0)},  {"5 GREEN ", 115, QColor(0, 255, 0)},
        {"6 BLUE ", 130, QColor(0, 0, 255)},      {"7 VIOLET ", 145, QColor(175, 18, 175)},
        {"8 GREY ", 160, QColor(180, 181, 184)},  {"9 WHITE ", 175, QColor(255, 255, 255)},
        {"2% = Red", 210, QColor(255, 0, 0)},     {"5% = Gold", 225, QColor(215, 90, 0)},
        {"10% = Silver", 240, Silver},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const TextLogEntry* entry = printed(QString::fromUtf8(row.text));
        ASSERT_NE(entry, nullptr);
        EXPECT_DOUBLE_EQ(entry->x, 500);
        EXPECT_NEAR(entry->y, row.row * 1.28, 1e-3);
        EXPECT_EQ(entry->colour, row.colour);
        EXPECT_EQ(entry->pointSize, 10);
        EXPECT_TRUE(entry->bold);
    }
    for (const char* heading : {"Colour Code.", "Tolerance"}) {
        const TextLogEntry* entry = printed(QString::fromUtf8(heading));
        ASSERT_NE(entry, nullptr) << heading;
        EXPECT_EQ(entry->colour, QColor(128, 128, 128));
        EXPECT_EQ(entry->pointSize, 11);
    }
    // The white row stands on a grey box.
    EXPECT_EQ(window->Picture1->image().pixelColor(window->Picture1->toPixel({580, 175 * 1.28 + 2}).toPoint()),
              QColor(platform::buttonFace()));

    // An orange band is drawn in the colour of the key's orange row.
    drawValue(15, 3); // 3.9k: orange, white, red
    // Compared with the printed key row rather than the constant, so band and key cannot drift
    // apart. The row is looked up after the drawing, when the log holds the new texts.
    EXPECT_EQ(bandColours()[0], printed(QStringLiteral("3 ORANGE "))->colour);
}

// Each case: E24 slot and decade drawn, the band labels, the answer.
struct BandCase {
    int k;
    int d;
    QStringList labels;
    // True for values below 10 ohms, where two digits need the 0.1 multiplier.
    bool goldNote;
    QString answer;
};

TEST_F(ResistorValueTestTest, BandsLabelsAndAnswerOfAValue)
{
    ASSERT_NE(open(), nullptr);
    // Slot 23 in decade 2 is 8.2 * 100 = 820 ohms, shown as grey (8), red (2) and brown for 82 *
    // 10. The double space in the answers comes from the leading space that ResistanceText puts
    // before the number.
    const BandCase cases[] = {
        // Slot 0 stands for 1 ohm, whatever the decade.
        {0, 4, {"BROWN", "BLACK", "Gold", "Silver"}, true, "Resistor value =  1ohms or 1R"},
        {8, 0, {"RED", "BLACK", "Gold", "Silver"}, true, "Resistor value =  2ohms or 2R"},
        {2, 0, {"BROWN", "BROWN", "Gold", "Silver"}, true, "Resistor value =  1.1ohms or 1.10R"},
        {1, 1, {"BROWN", "BLACK", "BLACK", "Silver"}, false, "Resistor value =  10ohms or 10R"},
        {23, 2, {"GREY", "RED", "BROWN", "Silver"}, false, "Resistor value =  820ohms or 820R"},
        {15, 3, {"ORANGE", "WHITE", "RED", "Silver"}, false, "Resistor value =  3.9kOhms or 3.90k"},
        {17, 3, {"YELLOW", "VIOLET", "RED", "Silver"}, false, "Resistor value =  4.7kOhms or 4.70k"},
        {1, 6, {"BROWN", "BLACK", "GREEN", "Silver"}, false, "Resistor value =  1MOhms or 1M"},
        {24, 6, {"WHITE", "BROWN", "GREEN", "Silver"}, false, "Resistor value =  9.1MOhms or 9.10M"},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        drawValue(c.k, c.d);
        EXPECT_EQ(bandLabels(), c.labels);
        EXPECT_EQ(printed(QStringLiteral("Third band coloured gold, multiplier of 0.1")) != nullptr, c.goldNote);
        EXPECT_EQ(printed(QStringLiteral("See topic Notes.")) != nullptr, c.goldNote);
        ASSERT_TRUE(pressActionButton(window, 1));
        EXPECT_EQ(answerText(), c.answer);
    }
}

TEST_F(ResistorValueTestTest, EveryValueCanBeReadBackFromItsBands)
{
    ASSERT_NE(open(), nullptr);
    // Allows at most one decimal in the number. The short form after "or" only has to be present
    // here; the case table above checks its wording.
    static const QRegularExpression answerForm(
        QStringLiteral("^Resistor value =  (\\d+(?:\\.\\d)?)(ohms|kOhms|MOhms) or \\S+$"));
    for (int k = 0; k <= 24; ++k) {
        for (int d = 0; d <= 6; ++d) {
            SCOPED_TRACE(testing::Message() << "slot " << k << " decade " << d);
            // Slot 17 in decade 5 gives 470000: the bands must read 47 * 10^4 and the answer
            // 470kOhms, turned back by a factor of 1000.
            const double expected = k == 0 ? 1.0 : E24[k] * std::pow(10.0, d);
            drawValue(k, d);
            // The tolerance scales with the value, as the range runs from 1 ohm to 9.1 million and
            // products with 0.1 are not exact in binary.
            EXPECT_NEAR(valueOfBands(), expected, expected * 1e-9);
            ASSERT_TRUE(pressActionButton(window, 1));
            const auto match = answerForm.match(answerText());
            ASSERT_TRUE(match.hasMatch()) << answerText().toStdString();
            const double unit = match.captured(2) == QLatin1String("MOhms")   ? 1e6
                                : match.captured(2) == QLatin1String("kOhms") ? 1e3
                                                                                : 1.0;
            EXPECT_NEAR(match.captured(1).toDouble() * unit, expected, expected * 1e-9);
        }
    }
}

TEST_F(ResistorValueTestTest, ResistanceTextPicksTheUnitWord)
{
    // 999 and 1000 stand on either side of the step from ohms to kOhms; 820000 and 1.0e6 do the
    // same for MOhms.
    const std::pair<double, const char*> cases[] = {
        {1.0, " 1ohms"},          {3.3, " 3.3ohms"},       {999.0, " 999ohms"},  {1000.0, " 1kOhms"},
        {4700.0, " 4.7kOhms"},    {1.0e6, " 1MOhms"},      {9.1e6, " 9.1MOhms"}, {820000.0, " 820kOhms"},
    };
    for (const auto& [ohms, text] : cases)
        EXPECT_EQ(ResistorValueTest::ResistanceText(ohms), QString::fromUtf8(text)) << ohms;
}

TEST_F(ResistorValueTestTest, ColourNameToRgbTrimsTheNameAndKnowsOnlyTheCode)
{
    QString name = QStringLiteral("ORANGE ");
    // An arbitrary start value: if it is still there after the call, the function left the colour
    // alone.
    int32_t colour = 12345;
    ResistorValueTest::ColourNameToRgb(name, colour);
    EXPECT_EQ(name, QStringLiteral("ORANGE"));
    EXPECT_EQ(colourFromCode(colour), Orange);

    // Gold is a band colour but not a digit, so it stays unknown even without its space, and lower
    // case shows that the comparison minds case.
    for (const char* unknown : {"Gold ", "", "orange"}) {
        QString other = QString::fromUtf8(unknown);
        colour = 12345;
        ResistorValueTest::ColourNameToRgb(other, colour);
        EXPECT_EQ(colour, 12345) << unknown;
    }
}

TEST_F(ResistorValueTestTest, AnswerIsAShadowedCyanBoxUntilTheNextValue)
{
    ASSERT_NE(open(), nullptr);
    drawValue(17, 3);
    // Another window may have left other offsets behind: the answer still
    // sits where the drawing put its own texts.
    TextOffsetX = 50;
    // With this scale left in force the answer would land at y = 282 instead of 282 * 1.28 =
    // 360.96, so the press has to bring back the drawing's own settings.
    TextScaleY = 1.0;
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(ActiveTopicForm, window);
    const TextLogEntry* answer = printed(QStringLiteral("Resistor value =  4.7kOhms or 4.70k"));
    ASSERT_NE(answer, nullptr);
    EXPECT_DOUBLE_EQ(answer->x, 60);
    EXPECT_NEAR(answer->y, 282 * 1.28, 0.5);
    EXPECT_EQ(answer->colour, QColor(0, 255, 255));
    EXPECT_TRUE(answer->bold);
    EXPECT_EQ(answer->pointSize, 11);

    const QImage image = window->Picture1->image();
    // Takes y as an unscaled row and applies the 1.28 here, while x is used as it stands.
    const auto at = [&](double x, double y) {
        return image.pixelColor(window->Picture1->toPixel({x, y * 1.28}).toPoint());
    };
    EXPECT_EQ(at(55, 300), QColor(0, 128, 128));   // cyan face
    EXPECT_EQ(at(451, 311.5), QColor(0, 0, 0));    // shadow below and right
    EXPECT_EQ(TextOffsetX, 0);

    // The same value again is the same answer; "Next Value" clears it.
    ASSERT_TRUE(pressActionButton(window, 1));
    // Two entries, because pressing "Answer" adds to the log without clearing it.
    EXPECT_EQ(pictureTexts(window).count(QStringLiteral("Resistor value =  4.7kOhms or 4.70k")), 2);
    drawValue(1, 1);
    EXPECT_TRUE(answerText().isEmpty());
}

TEST_F(ResistorValueTestTest, EveryRedrawDrawsTheNextValueOfTheRandomSource)
{
    ASSERT_NE(open(), nullptr);
    // Each redraw re-seeds from the clock and takes the next two numbers of
    // the stream, so a seeded source gives a known series of resistors.
    const uint64_t seed = 777;
    // One probe runs through all the redraws, unlike in seedFor, because the source is seeded once
    // and its stream goes on. Both sides must therefore randomize and take two numbers in every
    // turn.
    platform::RandomSource probe(seed);
    services().random.seed(seed);
    window->Picture1->setShapeRecording(true);
    for (int redraw = 0; redraw < 5; ++redraw) {
        probe.randomize();
        const int k = static_cast<int>(std::nearbyint(24.0 * probe.next()));
        const int d = static_cast<int>(std::nearbyint(6.0 * probe.next()));
        const double expected = k == 0 ? 1.0 : E24[k] * std::pow(10.0, d);
        window->results();
        EXPECT_NEAR(valueOfBands(), expected, expected * 1e-9) << "redraw " << redraw;
    }
}

TEST_F(ResistorValueTestTest, NotesExplainTheColourCode)
{
    ASSERT_NE(open(), nullptr);
    window->TheoryButton();
    const QStringList notes = notesTexts();
    EXPECT_EQ(notes[0], QStringLiteral("Resistor values can be determined using the Resistor Colour Code. For the "
                                       "4-band type, the first two bands are numerical values the third is the "
                                       "multiplier or number of noughts."));
    // The same resistor as slot 15 in decade 3, which the band tests draw: 39 * 10^2.
    EXPECT_EQ(notes[1], QStringLiteral("For example 3.9kOhms = orange(3), white(9), red(2) = 3900ohms or 3.9kOhms. "
                                       "For values below 10ohms the third band is coloured gold which is a "
                                       "multiplier of 0.1. The fourth band indicates tolerance."));
    EXPECT_TRUE(notes[2].startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(notes[2].contains(QStringLiteral("E12 (10%)")) && notes[2].contains(QStringLiteral("E24 (5%)")));
    EXPECT_TRUE(notes[3].contains(QStringLiteral("E48 (2%)")) && notes[3].contains(QStringLiteral("E96 (1%)")) &&
                notes[3].contains(QStringLiteral("E192 (0.5%)")));
}

TEST_F(ResistorValueTestTest, ButtonsAtEveryZoomStayFastAndClean)
{
    ASSERT_NE(open(), nullptr);
    window->Picture1->setShapeRecording(true);
    // The word boundaries keep ordinary words that merely contain "inf" from counting as a bad
    // number.
    static const QRegularExpression bad(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (double zoom : {0.0, 2.0, 5.0}) {
        TextSizeIncrease = zoom;
        for (int press = 0; press < 20; ++press) {
            // The order repeats every six presses: next, answer, next, answer, next, next. It
            // covers an answer after a drawing as well as several drawings in a row.
            ASSERT_TRUE(pressActionButton(window, press % 3 == 2 ? 0 : press % 2));
            for (const QString& text : pictureTexts(window))
                EXPECT_FALSE(bad.match(text).hasMatch()) << text.toStdString();
            // Also holds right after "Answer", so showing the answer must leave the band strokes
            // in the log; unreadable bands would give -1.
            EXPECT_GT(valueOfBands(), 0);
        }
    }
    // Put back before the timing, which is meant for the default size, and so that the zoom does
    // not reach later tests.
    TextSizeIncrease = 0;

    // A redraw at the default size takes well under 5 ms (best of several).
    double best = 1e9;
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer timer;
        timer.start();
        window->results();
        // Nanoseconds to milliseconds. Keeping the smallest of ten runs leaves out those slowed by
        // other work on the machine.
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    EXPECT_LT(best, timeLimit(5.0));
}

} // namespace
