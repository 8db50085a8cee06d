/*
 * Draws passive circuit symbols on a recording picture and checks what was logged: texts with
 * their place, colour and size, and lines, boxes and circles with their corners. The fixture's
 * helpers filter those two logs. A test that draws several symbols calls picture->cls() between
 * them, so that each check sees one drawing alone. Some tests first set the globals that steer the
 * drawing, such as TextOffsetX, TextScaleY or CurrentPicture. The last group passes missing
 * pictures and extreme numbers to see that the drawing calls still return.
 */
#include "library/PassiveSymbols.h"
#include "library/Primitives.h"
#include "platform/Colors.h"
#include "platform/TextFit.h"
#include "support/PictureFixture.h"

#include <functional>
#include <limits>

namespace {

// Texts at x 1200 and beyond are the measuring prints of centred labels.
constexpr double MeasuringX = 1000;

QColor code(int32_t c)
{
    return colourFromCode(c);
}

} // namespace

// Centred labels are also printed far to the right to be measured, so the text helpers skip
// entries from x 1000 on. Without that, a centred designation could be counted twice.
class PassiveSymbolsTest : public PictureFixture {
protected:
    // The texts a viewer sees, in printing order.
    QStringList visibleTexts() const
    {
        QStringList texts;
        for (const auto& entry : picture->textLog())
            if (entry.x < MeasuringX)
                texts << entry.text;
        return texts;
    }

    // Gives the first match in printing order, or null when the text was not printed. The pointer
    // leads into the picture's log, so it holds only until that log changes.
    const TextLogEntry* visibleText(const QString& text) const
    {
        for (const auto& entry : picture->textLog())
            if (entry.x < MeasuringX && entry.text == text)
                return &entry;
        return nullptr;
    }

    // The entries are copied in drawing order, so indexes into the result tell which figure was
    // drawn first.
    QVector<ShapeLogEntry> shapesOf(ShapeLogEntry::Kind kind) const
    {
        QVector<ShapeLogEntry> result;
        for (const auto& s : shapes())
            if (s.kind == kind)
                result.append(s);
        return result;
    }

    // The first figure of a kind with the given corners (in any order).
    const ShapeLogEntry* findShape(ShapeLogEntry::Kind kind, QPointF a, QPointF b) const
    {
        // Corners are compared within a thousandth because scaled positions such as 144 * 1.28
        // need not be exact. Both orders are tried, so a test need not know from which end a line
        // was drawn.
        auto near = [](QPointF p, QPointF q) { return std::abs(p.x() - q.x()) < 1e-3 && std::abs(p.y() - q.y()) < 1e-3; };
        for (const auto& s : shapes())
            if (s.kind == kind && ((near(s.from, a) && near(s.to, b)) || (near(s.from, b) && near(s.to, a))))
                return &s;
        return nullptr;
    }

    // The centres come in drawing order, so comparing the list checks the number, the spacing and
    // the order of the turns at once.
    QVector<double> circleCentresX() const
    {
        QVector<double> xs;
        for (const auto& s : shapesOf(ShapeLogEntry::Circle))
            xs.append(s.from.x());
        return xs;
    }
    QVector<double> circleCentresY() const
    {
        QVector<double> ys;
        for (const auto& s : shapesOf(ShapeLogEntry::Circle))
            ys.append(s.from.y());
        return ys;
    }
};

// ---- Labels -----------------------------------------------------------------

struct LabelCase {
    // The name only serves the failure message. The call is kept as a function so that the loop
    // can clear the picture before each symbol is drawn.
    const char* symbol;
    std::function<void()> draw;
    QStringList expected;
};

TEST_F(PassiveSymbolsTest, DesignationsAndValueLabels)
{
    // The lists are compared whole, so the order counts: the "+" of an electrolytic capacitor
    // first, then the designation, then the value. Values are scaled to a prefix, whole ones bare
    // and others with two decimals: 4700 reads 4.70k and 0.01 reads 10mH. The vertical capacitor
    // has no flag for its positive side, and its value alone decides on the "+": 10µF has one,
    // 100.5nF has none.
    const LabelCase cases[] = {
        {"resistor", [] { DrawResistor(100, 50, "1", Green, 4700); }, {"R1", "4.70k"}},
        {"vertical resistor", [] { DrawResistorVertical(100, 50, "2", Green, 470); }, {"R2", "470R"}},
        {"capacitor", [] { DrawCapacitor(100, 50, "1", Green, 2.2e-9, 0); }, {"C1", "2.20nF"}},
        {"electrolytic capacitor", [] { DrawCapacitor(100, 50, "1", Green, 4.7e-6, -1); }, {"+", "C1", "4.70µF"}},
        {"vertical capacitor", [] { DrawCapacitorVertical(100, 50, "3", Green, 0.00001); }, {"+", "C3", "10µF"}},
        {"inductor", [] { DrawInductorCoil(100, 50, QString("1"), Green, 0.01); }, {"L1", "10mH"}},
        {"vertical inductor", [] { DrawInductorVertical(100, 50, 0, "2", 4, Green, 2); }, {"L2", "2H"}},
        // Values already written print as given; the value still picks the plates.
        {"written capacitor", [] { DrawCapacitor(100, 50, "1", Green, "2.205nF", 2.205e-9, 0); }, {"C1", "2.205nF"}},
        {"written electrolytic", [] { DrawCapacitor(100, 50, "1", Green, "4.705µF", 4.705e-6, -1); },
         {"+", "C1", "4.705µF"}},
        {"written vertical capacitor", [] { DrawCapacitorVertical(100, 50, "3", Green, "1.005µF", 1.005e-6); },
         {"+", "C3", "1.005µF"}},
        {"written vertical plain capacitor", [] { DrawCapacitorVertical(100, 50, "3", Green, "100.5nF", 1.005e-7); },
         {"C3", "100.5nF"}},
        {"written inductor", [] { DrawInductorCoil(100, 50, QString("1"), Green, QString("10.005mH")); },
         {"L1", "10.005mH"}},
        {"written vertical inductor", [] { DrawInductorVertical(100, 50, 0, "2", 4, Green, QString("2.005H")); },
         {"L2", "2.005H"}},
        {"transformer", [] { DrawTransformer(100, 50, "1", 5, Green); }, {"T1"}},
        {"lamp", [] { DrawLamp(100, 50, Yellow); }, {"LP1"}},
        {"lit LDR", [] { DrawLdr(100, 50, "1", Yellow); }, {"LDR1", "1kOhm"}},
        {"dark LDR", [] { DrawLdr(100, 50, "1", White); }, {"LDR1", "10Mohm"}},
        {"hot thermistor", [] { DrawThermistor(100, 50, -1); }, {"150ohms"}},
        {"cold thermistor", [] { DrawThermistor(100, 50, 0); }, {"4.7kOhms"}},
    };
    for (const auto& c : cases) {
        picture->cls();
        c.draw();
        EXPECT_EQ(visibleTexts(), c.expected) << c.symbol;
    }
}

TEST_F(PassiveSymbolsTest, ZeroOrNonNumericValueShowsNoValueLabel)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // None of these four has a figure worth printing. The symbol must still be drawn and carry its
    // designation.
    for (double value : {0.0, nan, inf, -inf}) {
        const LabelCase cases[] = {
            {"resistor", [=] { DrawResistor(100, 50, "1", Green, value); }, {"R1"}},
            {"vertical resistor", [=] { DrawResistorVertical(100, 50, "1", Green, value); }, {"R1"}},
            {"capacitor", [=] { DrawCapacitor(100, 50, "1", Green, value, 0); }, {"C1"}},
            {"vertical capacitor", [=] { DrawCapacitorVertical(100, 50, "1", Green, value); }, {"C1"}},
            {"inductor", [=] { DrawInductorCoil(100, 50, QString("1"), Green, value); }, {"L1"}},
            {"vertical inductor", [=] { DrawInductorVertical(100, 50, 0, "1", 3, Green, value); }, {"L1"}},
        };
        for (const auto& c : cases) {
            picture->cls();
            c.draw();
            // Whether a "+" is printed depends on which side of the electrolytic limit the value
            // falls, and that is not the point here. Taking it out lets one expected list serve
            // all four values.
            QStringList texts = visibleTexts();
            texts.removeAll("+"); // electrolytic forms for NaN and infinity
            EXPECT_EQ(texts, c.expected) << c.symbol << " value " << value;
        }
    }
}

TEST_F(PassiveSymbolsTest, CapacitorTakesA16BitZeroAndHugeValues)
{
    // The function also has a form that takes the value as written text. An int16_t zero must
    // reach the numeric form and count as no value.
    DrawCapacitor(100, 50, "1", Green, int16_t(0), 0);
    EXPECT_EQ(visibleTexts(), QStringList{"C1"});
    picture->cls();
    DrawCapacitor(100, 50, "1", Green, 1e300, -1); // beyond single precision: no value label
    EXPECT_EQ(visibleTexts(), (QStringList{"+", "C1"}));
}

TEST_F(PassiveSymbolsTest, NegativeResistanceShowsTheFormattersText)
{
    DrawResistor(100, 50, "1", Green, -470);
    EXPECT_EQ(visibleTexts(), (QStringList{"R1", "470R"}));
}

TEST_F(PassiveSymbolsTest, HorizontalDesignationIsCentredOverTheBody)
{
    DrawResistor(100, 50, "1", Green, 4700);
    const TextLogEntry* label = visibleText("R1");
    ASSERT_NE(label, nullptr);
    const double width = picture->textWidth("R1"); // the label's font is still set
    // The log holds the left edge, so half the width is added to get the middle, expected 37 units
    // right of the anchor. The tolerance of 0.51 leaves room for a start rounded to a whole unit.
    EXPECT_NEAR(label->x + width / 2, 137, 0.51);
    EXPECT_NEAR(label->y, 32, 1e-9);
    EXPECT_FALSE(label->bold);
    EXPECT_EQ(label->colour, code(Green));
}

TEST_F(PassiveSymbolsTest, DesignationMarkupIsPrintedAsSubscript)
{
    // The subscript is a print of its own, so the designation appears as two entries, "R" and
    // "TH". The value 0 adds no third one.
    DrawResistor(100, 50, "sub(TH)", Black, 0);
    EXPECT_EQ(visibleTexts(), (QStringList{"R", "TH"}));
}

TEST_F(PassiveSymbolsTest, UnclosedMarkupLeavesBodyWithoutLabels)
{
    // The markup lacks its closing bracket. The values are not zero and would normally be printed,
    // so an empty text log shows that the value label is dropped together with the designation,
    // while the body is still drawn. Without its leading 1 the inductor would clear the name, and
    // no faulty markup would be left to try.
    const std::function<void()> symbols[] = {
        [] { DrawResistor(100, 50, "sub(TH", Black, 470); },
        [] { DrawCapacitor(100, 50, "sub(TH", Black, 1e-9, 0); },
        [] { DrawInductorCoil(100, 50, QString("1sub(TH"), Black, 0.01); }, // a leading number keeps the name
    };
    for (const auto& draw : symbols) {
        picture->cls();
        draw();
        EXPECT_EQ(printedTexts(), QStringList());
        EXPECT_FALSE(shapes().isEmpty());
    }
}

// ---- Resistors --------------------------------------------------------------

TEST_F(PassiveSymbolsTest, ResistorLeadsAndBody)
{
    // The symbol spans 70 units from its anchor: a lead to 114, the body from 114 to 156, and the
    // second lead from 157 to 170. The body stands 6 units above and below the lead line at 50.
    DrawResistor(100, 50, "1", Black, 470);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {100, 50}, {114, 50}), nullptr);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {157, 50}, {170, 50}), nullptr);
    const auto* body = findShape(ShapeLogEntry::FilledBox, {114, 44}, {156, 56});
    ASSERT_NE(body, nullptr);
    // Black is replaced twice over: the fill becomes the button face and the outline dark grey.
    // The label alone stays black.
    EXPECT_EQ(body->colour, platform::buttonFace());
    const auto* outline = findShape(ShapeLogEntry::Box, {114, 44}, {156, 56});
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->colour, code(DarkGrey));
    EXPECT_EQ(visibleText("R1")->colour, code(Black));
}

TEST_F(PassiveSymbolsTest, ResistorFillReplacesBlackAndGreyByButtonFace)
{
    struct Case {
        int32_t colour;
        QColor fill;
    };
    // Black and both greys give way to the button face, while red stands for a colour that is used
    // as given.
    const Case cases[] = {{Black, platform::buttonFace()}, {DarkGrey, platform::buttonFace()},
                          {Red, code(Red)}, {LightGrey, platform::buttonFace()}};
    for (const auto& c : cases) {
        for (bool vertical : {false, true}) {
            picture->cls();
            if (vertical)
                DrawResistorVertical(100, 50, "1", c.colour, 470);
            else
                DrawResistor(100, 50, "1", c.colour, 470);
            const auto filled = shapesOf(ShapeLogEntry::FilledBox);
            // Index 0 below is the body only if there is a single filled box, so the count is
            // asserted first.
            ASSERT_EQ(filled.size(), 1);
            EXPECT_EQ(filled[0].colour, c.fill) << "colour " << c.colour << (vertical ? " vertical" : "");
            EXPECT_EQ(visibleText("R1")->colour, code(c.colour)) << "labels keep the colour argument";
        }
    }
}

TEST_F(PassiveSymbolsTest, ResistorWithAColourBeyond16BitsDrawsNothing)
{
    // 0x00FF00 is 65280, more than the 32767 that a signed 16-bit number holds. The symbols must
    // give up before their first figure or label, not draw a part in some other colour.
    DrawResistor(100, 50, "1", 0x00FF00, 470);
    DrawResistorVertical(100, 50, "1", 0x00FF00, 470);
    DrawCapacitor(100, 50, "1", 0x00FF00, 1e-9, 0);
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_TRUE(picture->textLog().isEmpty());
}

TEST_F(PassiveSymbolsTest, VerticalResistorStretchesWithTheScaleButNotItsLabelOffset)
{
    // Heights are multiplied by the scale and widths are not. The anchor 100 goes to 128, the body
    // starts at 112 * 1.28 = 143.36 and is 32 * 1.28 = 40.96 high, yet it still reaches from x 92
    // to 108. The labels stay 11 units right of the anchor.
    TextScaleY = 1.28;
    DrawResistorVertical(100, 100, "1", Green, 470);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {100, 128}, {100, 128 + 12 * 1.28}), nullptr);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {100, 144 * 1.28}, {100, 156 * 1.28}), nullptr);
    const auto* body = findShape(ShapeLogEntry::FilledBox, {92, 112 * 1.28}, {108, 112 * 1.28 + 40.96});
    EXPECT_NE(body, nullptr);
    EXPECT_EQ(visibleText("R1")->x, 111);
    EXPECT_EQ(visibleText("470R")->x, 111);
}

// A long value ends before the symbol beside it, a size or two smaller;
// without an end it keeps its size.  The vertical resistor and inductor
// take the end the same way.
TEST_F(PassiveSymbolsTest, VerticalValueEndsBeforeTheNextSymbol)
{
    // The value text is also the key by which the print is found again, so it must match what the
    // formatter makes of the number: 0.0274 gives 27.40mH.
    const struct {
        const char* value;
        std::function<void(std::optional<int16_t>)> draw;
    } symbols[] = {
        {"100.10R", [](std::optional<int16_t> end) { DrawResistorVertical(100, 50, "1", Green, 100.1, end); }},
        {"27.40mH", [](std::optional<int16_t> end) { DrawInductorVertical(100, 50, 0, "1", 3, Green, 0.0274, end); }},
    };
    for (const auto& symbol : symbols) {
        SCOPED_TRACE(symbol.value);
        picture->cls();
        symbol.draw(std::nullopt);
        const auto* full = visibleText(symbol.value);
        ASSERT_NE(full, nullptr);
        // These figures are copied before cls clears the log that the pointer leads into.
        const double fullRight = full->ink.right();
        const double fullSize = full->pointSize;
        // The end is given in the caller's units, before TextOffsetX is added, so the offset is
        // taken off the logged right edge. Moving the end 5 units further left makes sure that the
        // full size no longer fits.
        const int16_t end = static_cast<int16_t>(std::floor(fullRight - TextOffsetX)) - 5;
        picture->cls();
        symbol.draw(end);
        const auto* fitted = visibleText(symbol.value);
        ASSERT_NE(fitted, nullptr);
        EXPECT_LE(fitted->ink.right(), end + TextOffsetX);
        EXPECT_LT(fitted->pointSize, fullSize);
    }
}

// A horizontal resistor's long value, centred below the body, prints a size
// or two smaller within the room the figure beside it leaves; without a room
// it keeps its size.
TEST_F(PassiveSymbolsTest, HorizontalValueKeepsWithinItsRoom)
{
    const QString value = QStringLiteral("1.0000001R");
    DrawResistor(100, 50, "1", Green, value);
    const auto* full = visibleText(value);
    ASSERT_NE(full, nullptr);
    const double fullWidth = full->ink.width();
    const double fullSize = full->pointSize;
    // The room is at least 6 units narrower than the text at full size, so the second drawing has
    // to choose a smaller one.
    const auto room = static_cast<int16_t>(std::floor(fullWidth) - 6);
    picture->cls();
    DrawResistor(100, 50, "1", Green, value, room);
    const auto* fitted = visibleText(value);
    ASSERT_NE(fitted, nullptr);
    EXPECT_LE(fitted->ink.width(), room);
    EXPECT_LT(fitted->pointSize, fullSize);
    EXPECT_NEAR(fitted->ink.center().x(), full->ink.center().x(), 1.5);
}

// ---- Capacitors -------------------------------------------------------------

TEST_F(PassiveSymbolsTest, ElectrolyticCapacitorPutsThePlusByTheHollowPlate)
{
    // The flag -1 puts the positive side on the left and 0 puts it on the right. The hollow plate
    // goes with it, from 119 to 123 here and from 128 to 132 in the second half of the test.
    DrawCapacitor(100, 50, "1", Blue, 4.7e-6, -1);
    const auto* plus = visibleText("+");
    ASSERT_NE(plus, nullptr);
    // At x 110 or as far left of it as keeps its letters a unit clear of the plate.
    EXPECT_LE(plus->x, 110);
    EXPECT_GE(plus->x, 108);
    EXPECT_LE(plus->ink.right(), 118);
    // At y 40 or as far above it as keeps its letters clear of the lead at 50.
    EXPECT_LE(plus->y, 40);
    EXPECT_GE(plus->y, 38);
    EXPECT_LE(plus->ink.bottom(), 49);
    EXPECT_EQ(plus->colour, code(Black));
    // Hollow left plate: white inside, outlined in the colour.
    const auto* hollow = findShape(ShapeLogEntry::FilledBox, {119, 43}, {123, 58});
    ASSERT_NE(hollow, nullptr);
    EXPECT_EQ(hollow->colour, code(White));
    EXPECT_NE(findShape(ShapeLogEntry::Box, {119, 43}, {123, 58}), nullptr);

    picture->cls();
    DrawCapacitor(100, 50, "1", Blue, 4.7e-6, 0);
    plus = visibleText("+");
    ASSERT_NE(plus, nullptr);
    // The right side mirrors the left: the sign may move up to 2 units outwards from 137, and its
    // letters must begin at 133 or later, one unit clear of the plate that ends at 132.
    EXPECT_GE(plus->x, 137);
    EXPECT_LE(plus->x, 139);
    EXPECT_GE(plus->ink.left(), 133);
    EXPECT_LE(plus->y, 40);
    EXPECT_GE(plus->y, 38);
    EXPECT_LE(plus->ink.bottom(), 49);
    EXPECT_NE(findShape(ShapeLogEntry::Box, {128, 43}, {132, 58}), nullptr);
}

// A designation with a descender keeps above its body, and the electrolytic
// capacitor's "+" beside its hollow plate, at every vertical scale and at a
// picture drawn larger than its units.
TEST_F(PassiveSymbolsTest, LabelsStandClearOfTheSymbolsBody)
{
    struct Case {
        const char* symbol;
        std::function<void()> draw;
    };
    // The letters q, g and y reach below the line and so come nearest to the body. The two
    // electrolytic capacitors put the "+" on either side.
    const Case cases[] = {
        {"resistor named with a q", [] { DrawResistor(200, 200, "equ", Green, 33); }},
        {"resistor named with a g and y", [] { DrawResistor(200, 200, "gy", Red, 4700); }},
        {"capacitor named with a q", [] { DrawCapacitor(200, 200, "q", Blue, 2.2e-9, 0); }},
        {"electrolytic, + on the left", [] { DrawCapacitor(200, 200, "1", Blue, 4.7e-6, -1); }},
        {"electrolytic, + on the right", [] { DrawCapacitor(200, 200, "2", Magenta, 2.5e-3, 0); }},
    };
    // Fit recording is a setting of the class and not of this picture, so the old value is kept
    // and put back at the end. The loops report with ADD_FAILURE, which carries on, so a fault
    // does not leave the test before that last step.
    const bool wasRecording = PictureBox::fitRecording();
    PictureBox::setFitRecording(true);
    for (const double enlarged : {1.0, 1.1, 1.2, 1.27, 1.35, 1.5, 1.62, 1.8}) {
        // Only the pixels and the text scale grow. The picture keeps its 701 by 405 units, so the
        // symbols stand at the same coordinates at each size. At 1.5 the picture has 1052 by 608
        // pixels.
        const QSize pixels(qRound(701 * enlarged), qRound(405 * enlarged));
        picture->setPixelSize(pixels.width(), pixels.height());
        picture->setScale(0, 0, 701, 405);
        picture->setTextScale(enlarged);
        for (const double scaleY : {1.0, 0.8, 1.35}) {
            TextScaleY = scaleY;
            for (const Case& c : cases) {
                picture->cls();
                c.draw();
                for (const TextFitFault& fault : textFitFaults(*picture))
                    ADD_FAILURE() << c.symbol << " at " << pixels.width() << " pixels, scale " << scaleY << ": \""
                                  << fault.text.text.toStdString() << "\" " << fault.detail.toStdString();
            }
        }
    }
    PictureBox::setFitRecording(wasRecording);
}

TEST_F(PassiveSymbolsTest, CapacitorPlateColourWithColourZero)
{
    // Collects the colours of box fills and outlines but leaves white out, which drops both the
    // blanked gap and the inside of a hollow plate. One colour for each plate is left.
    auto plateColours = [this] {
        QList<QColor> colours;
        for (const auto& s : shapes())
            if ((s.kind == ShapeLogEntry::FilledBox || s.kind == ShapeLogEntry::Box) && s.colour != code(White))
                colours << s.colour;
        return colours;
    };
    DrawCapacitor(100, 50, "1", Black, 1e-9, 0);
    EXPECT_EQ(plateColours(), (QList<QColor>{code(DarkGrey), code(DarkGrey)})) << "plain";
    picture->cls();
    DrawCapacitor(100, 50, "1", Black, 1e-5, -1);
    EXPECT_EQ(plateColours(), (QList<QColor>{code(DarkGrey), code(DarkGrey)})) << "positive left";
    picture->cls();
    // With the positive side on the right, colour 0 stays black on both plates. The plain form and
    // the one with the positive side on the left replace it by dark grey.
    DrawCapacitor(100, 50, "1", Black, 1e-5, 0);
    EXPECT_EQ(plateColours(), (QList<QColor>{code(Black), code(Black)})) << "positive right";
}

TEST_F(PassiveSymbolsTest, CapacitorBlanksTheGapBetweenItsLeadsFirst)
{
    // The white box from 122 to 132 must come first. Drawn later, it would paint over whatever
    // already stands in that space, such as the right plate.
    DrawCapacitor(100, 50, "1", Green, 1e-9, 0);
    ASSERT_FALSE(shapes().isEmpty());
    EXPECT_EQ(shapes().first().kind, ShapeLogEntry::FilledBox);
    EXPECT_EQ(shapes().first().colour, code(White));
    EXPECT_EQ(shapes().first().from, QPointF(122, 43));
    EXPECT_EQ(shapes().first().to, QPointF(132, 58));
}

// One microfarad is no value below it: electrolytic either way round (a
// single's 1E-06 lay just below the double 1E-06 in one of the two tests).
TEST_F(PassiveSymbolsTest, OneMicrofaradIsElectrolyticEitherWayRound)
{
    const double oneMicrofarad = 0.000001;
    DrawCapacitor(100, 50, "1", Green, oneMicrofarad, -1);
    EXPECT_NE(visibleText("+"), nullptr);
    picture->cls();
    // No flag is passed here, so the value alone has to choose the form, and exactly 1E-06 must
    // fall on the electrolytic side.
    DrawCapacitorVertical(100, 50, "1", Green, oneMicrofarad);
    const auto* plus = visibleText("+");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(QPointF(plus->x, plus->y), QPointF(105, 62));
}

// ---- Inductors --------------------------------------------------------------

TEST_F(PassiveSymbolsTest, InductorClearsANameWithoutALeadingNumber)
{
    // The name is passed by reference and may be changed. "2" begins with a number and survives;
    // "a" does not, so the caller's string is emptied and the label is a bare "L". The value 0
    // keeps the value label out of the lists.
    QString numbered = "2";
    DrawInductorCoil(100, 50, numbered, Green, 0);
    EXPECT_EQ(numbered, "2");
    EXPECT_EQ(visibleTexts(), QStringList{"L2"});

    picture->cls();
    QString letter = "a";
    DrawInductorCoil(100, 50, letter, Green, 0);
    EXPECT_EQ(letter, "");
    EXPECT_EQ(visibleTexts(), QStringList{"L"});

    // The same with the value written: the caller's name is cleared too.
    picture->cls();
    QString written = "b";
    DrawInductorCoil(100, 50, written, Green, QString("1.005mH"));
    EXPECT_EQ(written, "");
    EXPECT_EQ(visibleTexts(), (QStringList{"L", "1.005mH"}));
}

TEST_F(PassiveSymbolsTest, InductorCoilTurnsAndLeads)
{
    // The offset of 60 moves the whole coil: the first lead starts at 100 + 60 = 160. The three
    // turns have their centres 16 apart, twice the radius of 8, so they just touch, and the second
    // lead starts one unit after the last turn ends at 215 + 8 = 223.
    TextOffsetX = 60;
    DrawInductorCoil(100, 50, QString("1"), Green, 0.01);
    EXPECT_EQ(circleCentresX(), (QVector<double>{183, 199, 215}));
    for (const auto& arc : shapesOf(ShapeLogEntry::Circle)) {
        EXPECT_EQ(arc.from.y(), 50);
        EXPECT_EQ(arc.radius, 8);
        EXPECT_EQ(arc.lineWidth, 2);
    }
    EXPECT_NE(findShape(ShapeLogEntry::Line, {160, 50}, {175, 50}), nullptr);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {224, 50}, {236, 50}), nullptr);
    const auto* value = visibleText("10mH");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->y, 50);
}

TEST_F(PassiveSymbolsTest, VerticalInductorBulgesAndLabelsByItsFlag)
{
    // With flag 0 the turns start at a quarter circle, pi / 2, and the labels stand right of the
    // line at 112. With -1 they start at three quarters, 3 * pi / 2, and the labels move to the
    // left at 70. The centres are 11 apart, and the lower lead begins 8 below the last one, at 99
    // + 8 = 107.
    DrawInductorVertical(100, 50, 0, "1", 4, Green, 0.01);
    EXPECT_EQ(circleCentresY(), (QVector<double>{66, 77, 88, 99}));
    EXPECT_NE(findShape(ShapeLogEntry::Line, {100, 107}, {100, 118}), nullptr);
    const auto left = shapesOf(ShapeLogEntry::Circle).first();
    EXPECT_FLOAT_EQ(*left.start, 1.5707964);
    EXPECT_EQ(visibleText("L1")->x, 112);
    EXPECT_EQ(visibleText("10mH")->x, 112);

    picture->cls();
    DrawInductorVertical(100, 50, -1, "1", 4, Green, 0.01);
    // The lower lead is a unit shorter than with flag 0 and ends at 117, not 118.
    EXPECT_NE(findShape(ShapeLogEntry::Line, {100, 107}, {100, 117}), nullptr);
    const auto right = shapesOf(ShapeLogEntry::Circle).first();
    EXPECT_FLOAT_EQ(*right.start, 4.712389);
    EXPECT_EQ(visibleText("L1")->x, 70);
    EXPECT_EQ(visibleText("L1")->y, 70);
    EXPECT_EQ(visibleText("10mH")->y, 78);
}

TEST_F(PassiveSymbolsTest, VerticalInductorWithoutTurnsDrawsTheTwoLeads)
{
    // Without turns there is no arc to draw, but both leads must still be there.
    DrawInductorVertical(100, 50, 0, "1", 0, Green, 0);
    EXPECT_TRUE(shapesOf(ShapeLogEntry::Circle).isEmpty());
    EXPECT_EQ(shapesOf(ShapeLogEntry::Line).size(), 2);
}

// ---- Transformer, lamp, LDR, thermistor --------------------------------------

TEST_F(PassiveSymbolsTest, TransformerCoreCoilsAndLabel)
{
    DrawTransformer(100, 50, "1", 5, Green);
    // Four core lines stand 4 units apart. Their length of 55 is the five turns times 11 units, so
    // the core grows with the number of turns.
    for (int x : {112, 116, 120, 124})
        EXPECT_NE(findShape(ShapeLogEntry::Line, {double(x), 62}, {double(x), 117}), nullptr) << x;
    const auto arcs = shapesOf(ShapeLogEntry::Circle);
    // Five arcs for each winding, the primary at x 100 first and then the secondary at x 135, so
    // index 5 is the secondary's first turn. The centres run from 68 to 68 + 4 * 11 = 112.
    ASSERT_EQ(arcs.size(), 10);
    EXPECT_EQ(arcs[0].from, QPointF(100, 68));
    EXPECT_EQ(arcs[4].from, QPointF(100, 112));
    EXPECT_EQ(arcs[5].from, QPointF(135, 68));
    EXPECT_FLOAT_EQ(*arcs[5].start, 4.712389);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {100, 118}, {100, 130}), nullptr) << "primary lower lead";
    EXPECT_NE(findShape(ShapeLogEntry::Line, {135, 118}, {135, 130}), nullptr) << "secondary lower lead";
    // The colour argument reaches only the label. The windings, leads and core are black whatever
    // is passed.
    for (const auto& s : shapes())
        EXPECT_EQ(s.colour, code(Black));
    const auto* label = visibleText("T1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QPointF(label->x, label->y), QPointF(106, 40));
    EXPECT_EQ(label->colour, code(Green));
}

TEST_F(PassiveSymbolsTest, TransformerLowerLeadsIgnoreTheHorizontalOffset)
{
    TextOffsetX = 60;
    DrawTransformer(100, 50, "1", 1, Green);
    // With one turn the lower leads begin at 74, four turns of 11 above the 118 they have with
    // five. The expected x values include the offset once: 100 + 60 = 160 and 135 + 60 = 195.
    EXPECT_NE(findShape(ShapeLogEntry::Line, {160, 74}, {160, 86}), nullptr);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {195, 74}, {195, 86}), nullptr);
}

TEST_F(PassiveSymbolsTest, LampDiscCrossAndLabel)
{
    DrawLamp(100, 50, Yellow);
    const auto discs = shapesOf(ShapeLogEntry::Circle);
    // The filled disc must come before the black outline, or it would cover the outline. The cross
    // reaches 8 units from the centre in each direction.
    ASSERT_EQ(discs.size(), 2);
    EXPECT_TRUE(discs[0].filled);
    EXPECT_EQ(discs[0].colour, code(Yellow));
    EXPECT_EQ(discs[1].colour, code(Black));
    EXPECT_NE(findShape(ShapeLogEntry::Line, {92, 42}, {108, 58}), nullptr);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {108, 42}, {92, 58}), nullptr);
    const auto* label = visibleText("LP1");
    EXPECT_EQ(QPointF(label->x, label->y), QPointF(58, 45));
    EXPECT_TRUE(label->bold);
    EXPECT_EQ(label->colour, code(Blue));
}

TEST_F(PassiveSymbolsTest, LdrArrowsShowWhetherItIsLit)
{
    struct Case {
        int32_t colour;
        int32_t arrow;
    };
    // Yellow counts as lit and gives red arrows; with white the arrows are drawn in white. The
    // designation stays dark blue in both cases.
    for (const Case c : {Case{Yellow, Red}, Case{White, White}}) {
        picture->cls();
        DrawLdr(100, 50, "1", c.colour);
        const auto* arrow = findShape(ShapeLogEntry::Line, {67, 52}, {82, 67});
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->colour, code(c.arrow));
        EXPECT_EQ(visibleText("LDR1")->colour, code(DarkBlue));
        // The track leaves the body as leads at both ends.
        EXPECT_NE(findShape(ShapeLogEntry::Line, {100, 96}, {100, 111}), nullptr);
    }
}

TEST_F(PassiveSymbolsTest, ThermistorDrawsEverythingInItsTemperatureColour)
{
    // The flag picks one colour for the whole symbol, dark red for -1 and dark blue for 0. The
    // loop over the shapes would catch a single line drawn in another colour.
    for (int16_t hot : {int16_t(-1), int16_t(0)}) {
        picture->cls();
        DrawThermistor(100, 50, hot);
        const QColor colour = code(hot ? DarkRed : DarkBlue);
        for (const auto& s : shapes())
            EXPECT_EQ(s.colour, colour);
        EXPECT_EQ(picture->textLog().first().colour, colour);
        EXPECT_NE(findShape(ShapeLogEntry::Line, {86, 100}, {109, 60}), nullptr) << "bent diagonal";
        EXPECT_NE(findShape(ShapeLogEntry::Line, {109, 60}, {109, 50}), nullptr);
        EXPECT_NE(findShape(ShapeLogEntry::Line, {100, 96}, {100, 106}), nullptr) << "lower lead";
    }
}

// ---- Robustness --------------------------------------------------------------

TEST_F(PassiveSymbolsTest, EverySymbolIsSafeWithoutAPicture)
{
    // The fixture still holds its picture, so the empty shape log at the end shows that nothing
    // was drawn there by another route.
    CurrentPicture = nullptr;
    QString name = "a";
    DrawResistor(100, 50, "1", Green, 470);
    DrawResistorVertical(100, 50, "1", Green, 470);
    DrawCapacitor(100, 50, "1", Green, 4.7e-6, -1);
    DrawCapacitorVertical(100, 50, "1", Green, 4.7e-6);
    DrawInductorCoil(100, 50, name, Green, 0.01);
    DrawInductorVertical(100, 50, 0, "1", 4, Green, 0.01);
    DrawTransformer(100, 50, "1", 5, Green);
    DrawLamp(100, 50, Yellow);
    DrawLdr(100, 50, "1", Yellow);
    DrawThermistor(100, 50, -1);
    EXPECT_TRUE(shapes().isEmpty());
    // The name must be cleared even when there is nothing to draw on, so a caller sees the same
    // string with or without a picture.
    EXPECT_EQ(name, "") << "the name is still cleared";
}

TEST_F(PassiveSymbolsTest, AnchorsBeyond16BitsDrawNothing)
{
    // Each call has one number that a signed 16-bit integer cannot hold: too large, not a number,
    // or below -32768. The thermistor's anchor is in range, and there it is the flag that is too
    // large.
    DrawResistor(1e6, 50, "1", Green, 470);
    DrawResistorVertical(100, std::numeric_limits<double>::quiet_NaN(), "1", Green, 470);
    DrawCapacitorVertical(-40000, 50, "1", Green, 1e-6);
    DrawLamp(100, 1e9, Yellow);
    DrawThermistor(100, 50, 1e9);
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_TRUE(picture->textLog().isEmpty());
}

TEST_F(PassiveSymbolsTest, ExtremeAnchorsAndCountsStaySafe)
{
    // The anchors are the last values that 16 bits hold, so even adding the 14 units of the first
    // lead passes 32767.
    DrawResistor(32767, 32767, "1", Green, 3e38);
    // 3000 turns of 11 units make a core 33000 long, just over the 32767 limit.
    DrawTransformer(-32768, -32768, "1", 3000, Green); // core length beyond 16 bits: stops after the primary
    DrawInductorVertical(32767, 32767, 0, "1", -5, Green, -3e38);
    // A scale of zero flattens the heights to nothing, and a step that divides by the scale would
    // meet a zero.
    TextScaleY = 0;
    DrawLdr(100, 50, "1", Yellow);
    // No figure is compared here. The test passes when the calls above return without a crash.
    SUCCEED();
}
