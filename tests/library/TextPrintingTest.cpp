/*
 * Runs the text printers against a picture that records each text and shape, then compares the
 * log, the picture's state and the handed-back values with numbers worked out from measured
 * widths. The printers read shared drawing state: an x offset, a y scale, a size step and the
 * current picture. Tests set that state first, then measure, then print, because measuring changes
 * the picture's font. Many printers take the bold flag and hand back the text width through the
 * same argument, so a variable passed twice carries a width into the second call.
 */
#include "library/TextPrinting.h"

#include "library/DrawingState.h"
#include "platform/Colors.h"
#include "support/PictureFixture.h"

#include <limits>

namespace {

// Pixels are compared for exact equality with these two colours, so a blended edge would not pass
// for either.
const QColor RedInk(255, 0, 0);
const QColor WhitePaper(255, 255, 255);

} // namespace

// Adds measuring and log helpers to the picture fixture. Tests that set no drawing state count on
// starting with offset 0, scale 1 and size step 0: centred text at 200, for instance, is expected
// around 200 itself.
class TextPrintingTest : public PictureFixture {
protected:
    // The width of a text in the text font of a size code, unrounded.
    double rawWidth(const QString& text, int sizeCode = 8, bool bold = false)
    {
        // This leaves the measured font set on the picture. Measure before a call whose resulting
        // font is checked, or the check sees this font instead.
        SetTextFont(sizeCode, bold);
        return picture->textWidth(text);
    }
    // The same, rounded as the printers hand it back.
    int16_t width(const QString& text, int sizeCode = 8, bool bold = false)
    {
        // Ties go to the even number, so 12.5 becomes 12 and 13.5 becomes 14. Rounding the other
        // way here would put expected widths one unit off for such texts.
        return static_cast<int16_t>(roundHalfEven(rawWidth(text, sizeCode, bold)));
    }
    // The index must lie inside the log, so a test should assert the number of entries first where
    // a missing text is possible.
    const TextLogEntry& entry(int i) const { return picture->textLog().at(i); }

    // True when every pixel of row y from x0 to x1 (both included) is c.
    bool rowIs(int y, int x0, int x1, const QColor& c) const
    {
        // The image is fetched once, before the loop, so all pixels compared come from the same
        // state of the picture.
        const QImage image = picture->image();
        for (int x = x0; x <= x1; ++x)
            if (image.pixelColor(x, y) != c)
                return false;
        // An empty range, x1 below x0, also ends here and counts as true. A row check therefore
        // proves something only when the text is wide enough to leave pixels between its ends.
        return true;
    }
    // The filled bars drawn since the last Cls.
    QVector<ShapeLogEntry> bars() const
    {
        // Other kinds of shape are skipped and the drawing order is kept, so index 0 is the first
        // bar drawn.
        QVector<ShapeLogEntry> found;
        for (const auto& shape : shapes())
            if (shape.kind == ShapeLogEntry::FilledBox)
                found << shape;
        return found;
    }
};

// ---- PrintText ---------------------------------------------------------------

TEST_F(TextPrintingTest, PrintTextPlacesTrimmedTextAndHandsBackItsWidth)
{
    // The offset is added to x and the scale multiplies y, so (100, 100) is placed at 100 + 60 =
    // 160 and 100 x 1.28 = 128.
    TextOffsetX = 60;
    TextScaleY = 1.28;
    // Measured without the surrounding blanks: the printer trims before it measures, so the blanks
    // must not count in the width handed back.
    const int16_t w = width(QStringLiteral("Volts"));
    int16_t bold = 0;
    EXPECT_TRUE(PrintText(100, 100, QStringLiteral("  Volts  "), Red, 8, bold));

    ASSERT_EQ(picture->textLog().size(), 1);
    EXPECT_EQ(entry(0).text, QStringLiteral("Volts"));
    EXPECT_EQ(entry(0).x, 160);
    EXPECT_EQ(entry(0).y, 128);
    EXPECT_EQ(entry(0).colour, RedInk);
    // The point size is the size code plus one, plus the size step, which is 0 here.
    EXPECT_EQ(entry(0).pointSize, 9);
    EXPECT_FALSE(entry(0).bold);
    EXPECT_EQ(bold, w);
    // Drawing units: the caller passes it straight back as the next x.
    EXPECT_EQ(picture->currentX(), 100 + w);
    // The text was red, yet the picture's own colour is black after the call, so later drawing
    // does not inherit the text colour.
    EXPECT_EQ(picture->foreColour(), QColor(0, 0, 0));
}

TEST_F(TextPrintingTest, PlacedYIsRoundedHalfToEven)
{
    // Two ties are needed to tell the rule apart: always rounding up would give 3 and 4, always
    // rounding down 2 and 3.
    TextScaleY = 0.5;
    int16_t bold = 0;
    PrintText(0, 5, QStringLiteral("a"), Black, 8, bold); // 2.5 -> 2
    PrintText(0, 7, QStringLiteral("b"), Black, 8, bold); // 3.5 -> 4
    EXPECT_EQ(entry(0).y, 2);
    EXPECT_EQ(entry(1).y, 4);
}

TEST_F(TextPrintingTest, FontFollowsSizeCodeZoomStepAndBoldFlag)
{
    struct Case {
        double zoom;
        int sizeCode;
        int16_t bold;
        double points;
        bool isBold;
    };
    // Points are size code + 1 + the rounded step: 8 + 1 + 2 = 11 for a step of 2.5, and 8 + 1 + 4
    // = 13 for 3.5. Both -1 and 1 switch bold on, so any test for a flag must be against zero, not
    // against 1.
    const Case cases[] = {
        {0.0, 8, 0, 9, false},  {2.0, 8, 0, 11, false}, {2.5, 8, 0, 11, false}, // 2.5 counts as 2, 3.5 as 4
        {3.5, 8, 0, 13, false}, {0.0, 18, -1, 19, true}, {0.0, 10, 1, 11, true},
    };
    for (const Case& c : cases) {
        // Clearing the log makes entry(0) the text of this case rather than of the first one.
        picture->cls();
        // Italic is switched on beforehand so that the check below shows the printer clearing it,
        // not merely finding it off.
        picture->setFontItalic(true);
        TextSizeIncrease = c.zoom;
        // A fresh copy for each case, since the call overwrites the flag with the width.
        int16_t bold = c.bold;
        PrintText(10, 10, QStringLiteral("Hz"), Black, c.sizeCode, bold);
        ASSERT_EQ(picture->textLog().size(), 1);
        EXPECT_EQ(entry(0).pointSize, c.points) << "zoom " << c.zoom << " size " << c.sizeCode;
        EXPECT_EQ(entry(0).bold, c.isBold) << "bold flag " << c.bold;
        EXPECT_EQ(picture->fontName(), QStringLiteral("Verdana"));
        EXPECT_FALSE(picture->fontItalic());
    }
}

TEST_F(TextPrintingTest, ColourCodesFollowTheColourRule)
{
    int16_t bold = 0;
    // LightGrey as a text colour comes out as the system's button face, while a full RGB value is
    // used as it is.
    PrintText(10, 10, QStringLiteral("a"), LightGrey, 8, bold);
    PrintText(10, 30, QStringLiteral("b"), platform::rgb(1, 2, 3), 8, bold);
    EXPECT_EQ(entry(0).colour, platform::buttonFace());
    EXPECT_EQ(entry(1).colour, QColor(1, 2, 3));
}

TEST_F(TextPrintingTest, UnderlineDecorationIsSwitchedOffAfterwards)
{
    int16_t bold = 0;
    PrintText(10, 10, QStringLiteral("under"), Black, 8, bold, 1);
    PrintText(10, 30, QStringLiteral("plain"), Black, 8, bold, 0);
    EXPECT_TRUE(entry(0).underline);
    EXPECT_FALSE(entry(1).underline);
    EXPECT_FALSE(picture->fontUnderline());
}

TEST_F(TextPrintingTest, BarDecorationsSpanTheTextTwoUnitsShortOfItsEnd)
{
    struct Case {
        int decoration;
        QVector<QPointF> corners; // top-left and bottom-right of each bar, as placed
    };
    TextOffsetX = 20;
    const int16_t w = width(QStringLiteral("mn"));
    // The text starts at 100 + 20 = 120. With a width of 20 the bar would run from 120 to 138, not
    // to 140.
    const double right = 120 + w - 2;
    const Case cases[] = {
        {2, {{120, 100}, {right, 101}}},
        {3, {{120, 98}, {right, 99}, {120, 101}, {right, 102}}},
        {0, {}},
        {1, {}},
        {7, {}}, // a code not listed is no decoration
    };
    for (const Case& c : cases) {
        picture->cls();
        int16_t bold = 0;
        PrintText(100, 100, QStringLiteral("mn"), Magenta, 8, bold, c.decoration);
        const auto drawn = bars();
        // Each bar has two corners in the table, hence the doubled count. It must hold before the
        // loop below, which indexes the corners by bar.
        ASSERT_EQ(drawn.size() * 2, c.corners.size()) << "decoration " << c.decoration;
        for (int i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].from, c.corners[2 * i]) << "decoration " << c.decoration;
            EXPECT_EQ(drawn[i].to, c.corners[2 * i + 1]) << "decoration " << c.decoration;
            EXPECT_EQ(drawn[i].colour, QColor(255, 0, 255));
        }
        EXPECT_EQ(printedTexts(), QStringList{QStringLiteral("mn")});
    }
}

TEST_F(TextPrintingTest, BarIsDrawnOverTheLetters)
{
    // The bar fills the top two pixel rows of the text cell, above the ink.
    const int16_t w = width(QStringLiteral("mn"));
    int16_t bold = 0;
    PrintText(100, 100, QStringLiteral("mn"), Red, 8, bold, 2);
    // Both ends are included, so the last red pixel is at 100 + w - 2. The white rows are checked
    // a little beyond the text on both sides to catch a bar that is too thick or misplaced.
    EXPECT_TRUE(rowIs(100, 100, 100 + w - 2, RedInk));
    EXPECT_TRUE(rowIs(101, 100, 100 + w - 2, RedInk));
    EXPECT_TRUE(rowIs(99, 95, 100 + w + 5, WhitePaper));
    EXPECT_TRUE(rowIs(102, 95, 100 + w + 5, WhitePaper));
}

TEST_F(TextPrintingTest, BarColourIsAPaletteIndex)
{
    int16_t bold = 0;
    // One colour code goes through two rules in the same call: the letters use the text colour
    // rule, the bar looks the code up in the palette.
    PrintText(100, 100, QStringLiteral("Q"), LightGrey, 8, bold, 2);
    ASSERT_EQ(bars().size(), 1);
    EXPECT_EQ(bars()[0].colour, QColor(192, 192, 192)); // not the button face
    EXPECT_EQ(entry(0).colour, platform::buttonFace());
}

TEST_F(TextPrintingTest, BarInAColourOutsideThePaletteFailsBeforePrinting)
{
    const int16_t w = width(QStringLiteral("Q"));
    int16_t bold = 0;
    // An RGB value is fine for letters but is no palette index, so asking for a bar makes the
    // whole call fail, before any letter is printed.
    EXPECT_FALSE(PrintText(100, 100, QStringLiteral("Q"), platform::rgb(255, 0, 0), 8, bold, 2));
    EXPECT_TRUE(picture->textLog().isEmpty());
    // A false result therefore does not mean the argument is untouched. Failures from a bad
    // position or font, tested further down, do leave it alone.
    EXPECT_EQ(bold, w); // measured and handed back before the bar failed
}

// ---- The other single-text printers -------------------------------------------

TEST_F(TextPrintingTest, PrintTextCentredKeepsHalfUnitsAndLeavesPlacedX)
{
    TextOffsetX = 50;
    const int16_t w = width(QStringLiteral("Amps"), 8, true);
    EXPECT_TRUE(PrintTextCentred(150, 20, QStringLiteral(" Amps "), Blue, 8, 1));
    ASSERT_EQ(picture->textLog().size(), 1);
    EXPECT_EQ(entry(0).text, QStringLiteral("Amps"));
    // Half the width is taken off unrounded around 150 + 50 = 200: a width of 35 gives a left edge
    // of 182.5.
    EXPECT_DOUBLE_EQ(entry(0).x, 200 - w / 2.0);
    EXPECT_TRUE(entry(0).bold);
    // The position left behind is the centre with the offset included, not the end of the text, so
    // it cannot serve as the next x as it does after PrintText.
    EXPECT_EQ(picture->currentX(), 200); // placed units
}

TEST_F(TextPrintingTest, PrintTextCentredBarStartsAtTheTextsLeftEdge)
{
    const int16_t w = width(QStringLiteral("mn"));
    PrintTextCentred(200, 100, QStringLiteral("mn"), Red, 8, 0, 3);
    const double left = 200 - w / 2.0;
    ASSERT_EQ(bars().size(), 2);
    EXPECT_EQ(bars()[0].from, QPointF(left, 98));
    EXPECT_EQ(bars()[0].to, QPointF(left + w - 2, 99));
    EXPECT_EQ(bars()[1].from, QPointF(left, 101));
    EXPECT_EQ(entry(0).x, left);
}

TEST_F(TextPrintingTest, PrintTextRightAlignedEndsAtPlacedX)
{
    TextOffsetX = 10;
    const int16_t w = width(QStringLiteral("470R"));
    int16_t bold = 0;
    EXPECT_TRUE(PrintTextRightAligned(300, 40, QStringLiteral("470R"), Black, 8, bold));
    // The right edge is 300 + 10 = 310 and the start is found by going back the full width.
    EXPECT_EQ(entry(0).x, 310 - w);
    EXPECT_EQ(bold, w);
    EXPECT_EQ(picture->currentX(), 310);
}

TEST_F(TextPrintingTest, PrintTextVariantBarIsOneUnitUpAndLeftAndFullWidth)
{
    TextOffsetX = 20;
    const int16_t w = width(QStringLiteral("mn"));
    int16_t bold = 0;
    EXPECT_TRUE(PrintTextVariant(100, 100, QStringLiteral("mn"), Red, 8, bold, 2));
    EXPECT_EQ(bold, w);
    EXPECT_EQ(picture->currentX(), 100 + w); // drawing units
    ASSERT_EQ(bars().size(), 1);
    EXPECT_EQ(bars()[0].from, QPointF(119, 99));
    // For a width of 20 this bar runs from 119 to 139, where PrintText would draw 120 to 138. The
    // two printers are not interchangeable where bars must line up.
    EXPECT_EQ(bars()[0].to, QPointF(119 + w, 100));
    EXPECT_EQ(bars()[0].colour, RedInk);
}

TEST_F(TextPrintingTest, PrintTextVariantUnderlinesButHasNoDoubleBar)
{
    int16_t bold = 0;
    PrintTextVariant(100, 100, QStringLiteral("mn"), Red, 8, bold, 3);
    PrintTextVariant(100, 130, QStringLiteral("mn"), Red, 8, bold, 1);
    // Code 3, the double bar of PrintText, is ignored here and the text is still printed. Bars are
    // checked after both calls, so the underline of code 1 is shown to be no bar either.
    EXPECT_TRUE(bars().isEmpty());
    EXPECT_EQ(printedTexts(), (QStringList{"mn", "mn"}));
    EXPECT_TRUE(entry(1).underline);
    EXPECT_FALSE(picture->fontUnderline());
}

TEST_F(TextPrintingTest, PrintTextWidthUsesSevenPointsPlusZoomAndThePalette)
{
    TextSizeIncrease = 2.5; // not rounded here
    TextOffsetX = 20;
    picture->setFontBold(true);
    int16_t w = 0;
    EXPECT_TRUE(PrintTextWidth(30, 10, QStringLiteral(" key "), LightGrey, w));
    ASSERT_EQ(picture->textLog().size(), 1);
    // 7 + 2.5 = 9.5, whereas the size-code printers would round the step to 2 first.
    EXPECT_EQ(entry(0).pointSize, 9.5);
    EXPECT_FALSE(entry(0).bold);
    EXPECT_EQ(entry(0).colour, QColor(192, 192, 192)); // palette grey, not the button face
    // Measured directly, not through width(): the printer leaves its 9.5-point font set, and
    // width() would replace it with a size-code font.
    EXPECT_EQ(w, static_cast<int16_t>(roundHalfEven(picture->textWidth(QStringLiteral("key")))));
    EXPECT_EQ(picture->currentX(), 50 + w); // placed units
}

TEST_F(TextPrintingTest, PrintTextWidthRefusesAColourOutsideThePalette)
{
    // A value no measurement is likely to give by chance, so a write before the refusal would
    // show.
    int16_t w = 77;
    EXPECT_FALSE(PrintTextWidth(30, 10, QStringLiteral("key"), 16, w));
    EXPECT_TRUE(picture->textLog().isEmpty());
    EXPECT_EQ(w, 77);
}

// ---- PrintMarkup --------------------------------------------------------------

TEST_F(TextPrintingTest, MarkupLowersTheSubPartOnePointSmaller)
{
    TextScaleY = 1.28;
    TextOffsetX = 10;
    // The pieces are measured one by one and the marked part twice, at normal size and one size
    // code lower, because the placement uses the small width and the handed-back total the normal
    // one.
    const double head = rawWidth(QStringLiteral("V"));
    const double part = rawWidth(QStringLiteral("TH"));
    const double tail = rawWidth(QStringLiteral(" ="));
    const double smallPart = rawWidth(QStringLiteral("TH"), 7);
    const int16_t total = static_cast<int16_t>(roundHalfEven(head + part + tail));

    int16_t bold = 0;
    EXPECT_TRUE(PrintMarkup(40, 50, QStringLiteral("Vsub(TH) ="), Red, 8, bold));
    ASSERT_EQ(printedTexts(), (QStringList{"V", "TH", " ="}));
    // The head's width is rounded before the part is placed, but the part's own width is not
    // rounded before the tail: a head of 10.4 puts the part at 60, and a part of 7.3 then puts the
    // tail at 67.3.
    const double partX = 50 + roundHalfEven(head);
    EXPECT_EQ(entry(0).x, 50);
    EXPECT_EQ(entry(0).y, 64);
    EXPECT_EQ(entry(0).pointSize, 9);
    EXPECT_EQ(entry(1).x, partX);
    // The drop is a quarter of the size code, scaled like y: 8 x 0.25 x 1.28 = 2.56.
    EXPECT_NEAR(entry(1).y, 64 + 2.56, 1e-5);
    EXPECT_EQ(entry(1).pointSize, 8);
    EXPECT_NEAR(entry(2).x, partX + smallPart, 1e-9);
    EXPECT_EQ(entry(2).y, 64);
    EXPECT_EQ(entry(2).pointSize, 9);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(entry(i).colour, RedInk);
    // The width counts the marked part at the normal size.
    EXPECT_EQ(bold, total);
    // As the total counts the part at normal size, this position can lie beyond the end of the
    // printed tail.
    EXPECT_EQ(picture->currentX(), 50 + total); // placed units
    EXPECT_EQ(picture->fontSize(), 9);
    EXPECT_EQ(picture->foreColour(), QColor(0, 0, 0));
}

TEST_F(TextPrintingTest, MarkupRaisesTheSupPart)
{
    int16_t bold = 1;
    PrintMarkup(40, 50, QStringLiteral("tansup(-1)"), Black, 8, bold);
    ASSERT_EQ(printedTexts(), (QStringList{"tan", "-1"}));
    EXPECT_EQ(entry(1).y, 48); // 8 x 0.25 up
    EXPECT_TRUE(entry(1).bold);
    EXPECT_EQ(entry(1).pointSize, 8);
}

TEST_F(TextPrintingTest, MarkupHandlesOneMarkerAndSubBeforeSup)
{
    struct Case {
        const char* text;
        QStringList printed;
    };
    const Case cases[] = {
        {"Asup(x)Bsub(y)", {"Asup(x)B", "y"}},   // sub( wins even when a sup( comes first
        {"Isub(1)sub(2)", {"I", "1", "sub(2)"}}, // a later marker is printed as it is
        {"sub(max)", {"max"}},                   // empty head and tail print nothing
        {"Ohm's law", {"Ohm's law"}},            // no marker: the whole text
    };
    for (const Case& c : cases) {
        picture->cls();
        int16_t bold = 0;
        EXPECT_TRUE(PrintMarkup(10, 10, QString::fromLatin1(c.text), Black, 8, bold)) << c.text;
        EXPECT_EQ(printedTexts(), c.printed) << c.text;
    }
}

TEST_F(TextPrintingTest, MarkupWithoutMarkerHandsBackThePlainWidth)
{
    TextOffsetX = 5;
    const int16_t w = width(QStringLiteral("R1 ="), 10, true);
    int16_t bold = 1;
    PrintMarkup(40, 50, QStringLiteral(" R1 = "), Black, 10, bold);
    EXPECT_EQ(bold, w);
    // 40 + 5 = 45, so the offset is included even without a marker. PrintText leaves the position
    // without the offset.
    EXPECT_EQ(picture->currentX(), 45 + w);
}

TEST_F(TextPrintingTest, UnclosedMarkupPrintsNothingAndKeepsTheBoldArgument)
{
    for (const char* text : {"Vsub(TH", "tansup(-1", "sub("}) {
        int16_t bold = -1;
        EXPECT_FALSE(PrintMarkup(10, 10, QString::fromLatin1(text), Black, 8, bold)) << text;
        EXPECT_EQ(bold, -1) << text;
    }
    // The log is never cleared in the loop, so this covers all three texts: not even the head
    // before the marker is printed.
    EXPECT_TRUE(picture->textLog().isEmpty());
}

// ---- Character printers ----------------------------------------------------------

TEST_F(TextPrintingTest, RightToLeftSetsCharactersOnAPitchGridEndingAtX)
{
    const int16_t one = width(QStringLiteral("1"), 10, true);
    const int16_t zero = width(QStringLiteral("0"), 10, true);
    int16_t bold = 1;
    EXPECT_TRUE(PrintTextRightToLeft(250, 30, QStringLiteral("101"), Blue, 10, bold));
    ASSERT_EQ(printedTexts(), (QStringList{"1", "0", "1"}));
    // The first character is set one pitch left of x, at 250 - 10, and each further one 10 more to
    // the left. Printing begins with the last character of the text, so the result still reads
    // from left to right.
    EXPECT_EQ(entry(0).x, 240);
    EXPECT_EQ(entry(1).x, 230);
    EXPECT_EQ(entry(2).x, 220);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entry(i).pointSize, 11); // the pitch is the size code
        EXPECT_TRUE(entry(i).bold);        // the flag holds for every character
    }
    // The sum uses each character's own width plus 2, not the pitch: widths of 7 would hand back
    // 27 although the grid takes 30.
    EXPECT_EQ(bold, (one + 2) + (zero + 2) + (one + 2));
}

TEST_F(TextPrintingTest, RightToLeftOfAnEmptyTextHandsBackZero)
{
    int16_t bold = 1;
    EXPECT_TRUE(PrintTextRightToLeft(250, 30, QString(), Blue, 18, bold));
    // An empty text is a success, so the flag of 1 is replaced by a width of 0.
    EXPECT_EQ(bold, 0);
    EXPECT_TRUE(picture->textLog().isEmpty());
}

TEST_F(TextPrintingTest, DownwardsPrintsOneCharacterPerLineAndMovesY)
{
    int16_t y = 100;
    EXPECT_TRUE(PrintTextDownwards(50, y, QStringLiteral("ABC"), Red, 1));
    ASSERT_EQ(printedTexts(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(entry(0).y, 100);
    EXPECT_EQ(entry(1).y, 109);
    EXPECT_EQ(entry(2).y, 118);
    EXPECT_EQ(entry(2).x, 50);
    EXPECT_EQ(entry(0).pointSize, 9);
    EXPECT_TRUE(entry(0).bold);
    // y moves 9 units per character and ends one step below the last: 100 + 3 x 9. A second call
    // with the same variable continues the column.
    EXPECT_EQ(y, 127);
}

TEST_F(TextPrintingTest, LogicStatesCentreCellsThirtySixApart)
{
    int16_t x = 473;
    EXPECT_TRUE(PrintLogicStates(x, 60, QStringLiteral("0-0-1-1"), Black, 8, 0));
    ASSERT_EQ(printedTexts(), (QStringList{"0", "0", "1", "1"}));
    const int centres[] = {473, 509, 545, 581};
    // Each cell is centred on its own width, so cells of different widths still keep their centres
    // 36 apart.
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(entry(i).x, centres[i] - width(entry(i).text) / 2.0);
    // x is moved past the last cell as well: 473 + 4 x 36 = 617, the centre of the next cell.
    EXPECT_EQ(x, 617);
}

TEST_F(TextPrintingTest, LogicStateCellStartingWithCapitalOIsBarred)
{
    // Only the A is measured, because the leading O is a mark for the bar and is neither printed
    // nor counted in the centring.
    const int16_t w = width(QStringLiteral("A"));
    int16_t x = 100;
    PrintLogicStates(x, 100, QStringLiteral("OA-o1-01"), Red, 8, 0);
    EXPECT_EQ(printedTexts(), (QStringList{"A", "o1", "01"}));
    // Only the first cell is barred: not "o", not the digit 0.
    ASSERT_EQ(bars().size(), 1);
    EXPECT_EQ(bars()[0].from, QPointF(100 - w / 2.0, 100));
    EXPECT_EQ(x, 208);
}

TEST_F(TextPrintingTest, LogicStatesOfAnEmptyTextPrintNothing)
{
    int16_t x = 100;
    EXPECT_TRUE(PrintLogicStates(x, 10, QString(), Black, 8, 0));
    EXPECT_EQ(x, 100);
    EXPECT_TRUE(picture->textLog().isEmpty());
}

// ---- Robustness ---------------------------------------------------------------

TEST_F(TextPrintingTest, BlankTextsPrintNothingAndHaveNoWidth)
{
    for (const char* text : {"", "    "}) {
        picture->cls();
        int16_t bold = 1;
        EXPECT_TRUE(PrintText(40, 10, QString::fromLatin1(text), Black, 8, bold, 2));
        EXPECT_EQ(bold, 0);
        // With no width to add, the position is simply the x passed in.
        EXPECT_EQ(picture->currentX(), 40);
        EXPECT_TRUE(picture->textLog().isEmpty());
    }
}

TEST_F(TextPrintingTest, PositionsOutsideTheSixteenBitRangeFailSafely)
{
    int16_t bold = 3;
    // 32000 + 1000 = 33000 is above 32767. The sum is what must fit, not just the x passed in.
    TextOffsetX = 32000;
    EXPECT_FALSE(PrintText(1000, 10, QStringLiteral("x"), Black, 8, bold));
    EXPECT_FALSE(PrintMarkup(1000, 10, QStringLiteral("x"), Black, 8, bold));
    EXPECT_FALSE(PrintTextCentred(1000, 10, QStringLiteral("x"), Black, 8, 0));
    TextOffsetX = 0;
    TextScaleY = 2.0;
    // Here y passes the limit only after scaling, at 20000 x 2 = 40000.
    EXPECT_FALSE(PrintText(20000, 20000, QStringLiteral("x"), Black, 8, bold));
    TextScaleY = 1.0;
    EXPECT_FALSE(PrintText(1.0e9, 10, QStringLiteral("x"), Black, 8, bold));
    EXPECT_FALSE(PrintText(10, std::numeric_limits<double>::quiet_NaN(), QStringLiteral("x"), Black, 8, bold));
    // The first step lands on -32750, which still fits, so one character is out before the
    // failure. The width is not written back even then.
    EXPECT_FALSE(PrintTextRightToLeft(-32700, 10, QStringLiteral("12"), Black, 50, bold)); // 2nd at -32800
    int16_t y = 32760;
    EXPECT_FALSE(PrintTextDownwards(10, y, QStringLiteral("AB"), Black, 0));
    // 32760 + 9 = 32769 is above 32767. The caller's y keeps its old value although A has already
    // been printed.
    EXPECT_EQ(y, 32760); // the 9-unit step would leave the range
    EXPECT_EQ(bold, 3);
    EXPECT_EQ(allPrintedTexts(), (QStringList{"2", "A"})); // the characters before each failure, off the picture
}

TEST_F(TextPrintingTest, NanStateAndUnusableSizesFailSafely)
{
    int16_t bold = 3;
    TextScaleY = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(PrintText(10, 10, QStringLiteral("x"), Black, 8, bold));
    TextScaleY = 1.0;
    TextSizeIncrease = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(PrintText(10, 10, QStringLiteral("x"), Black, 8, bold));
    EXPECT_FALSE(PrintTextWidth(10, 10, QStringLiteral("x"), Black, bold));
    // The font setter itself refuses the size, which is why the printers can stop before printing
    // anything.
    EXPECT_FALSE(SetTextFont(8, false));
    TextSizeIncrease = 0.0;
    EXPECT_FALSE(PrintText(10, 10, QStringLiteral("x"), Black, -1, bold)); // 0 points
    EXPECT_FALSE(PrintText(10, 10, QStringLiteral("x"), Black, 30000, bold));
    EXPECT_EQ(bold, 3);
    EXPECT_TRUE(picture->textLog().isEmpty());
}

TEST_F(TextPrintingTest, NoPictureIsSafe)
{
    CurrentPicture = nullptr;
    // One variable stands in for the bold flag, the width, x and y in turn, so the single check at
    // the end covers every argument the printers could have written to.
    int16_t value = 5;
    EXPECT_FALSE(PrintText(10, 10, QStringLiteral("x"), Black, 8, value, 3));
    EXPECT_FALSE(PrintTextCentred(10, 10, QStringLiteral("x"), Black, 8, 0, 2));
    EXPECT_FALSE(PrintTextRightAligned(10, 10, QStringLiteral("x"), Black, 8, value));
    EXPECT_FALSE(PrintTextVariant(10, 10, QStringLiteral("x"), Black, 8, value, 2));
    EXPECT_FALSE(PrintTextWidth(10, 10, QStringLiteral("x"), Black, value));
    EXPECT_FALSE(PrintMarkup(10, 10, QStringLiteral("Vsub(x)"), Black, 8, value));
    EXPECT_FALSE(PrintTextRightToLeft(10, 10, QStringLiteral("01"), Black, 10, value));
    EXPECT_FALSE(PrintTextDownwards(10, value, QStringLiteral("ab"), Black, 0));
    EXPECT_FALSE(PrintLogicStates(value, 10, QStringLiteral("0-1"), Black, 8, 0));
    EXPECT_FALSE(SetTextFont(8, true));
    EXPECT_EQ(value, 5);
}

TEST_F(TextPrintingTest, LiteralBoldArgumentIsLeftAlone)
{
    // A literal works on a copy: nothing to write back, nothing breaks.
    EXPECT_TRUE(PrintText(10, 10, QStringLiteral("x"), Black, 8, 0));
    EXPECT_TRUE(PrintMarkup(10, 30, QStringLiteral("xsub(1)"), Black, 8, 1));
    EXPECT_EQ(printedTexts(), (QStringList{"x", "x", "1"}));
}
