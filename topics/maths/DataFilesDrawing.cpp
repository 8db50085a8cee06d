/*
 * Paints the eight sub-topic pictures from the values the form holds. drawSubTopic() is the way
 * in: it makes new random data where a redraw answers the user's action, refreshes the trigger
 * captions and calls the drawing method for the sub-topic. Those methods use fixed picture
 * coordinates, but often place a text by the right edge that label() or fraction() returned, so
 * that longer numbers push it along. Some then write worked figures on a CalculationsPage. Drawing
 * also changes state: record keys, customer number, packet, overflow table and first bucket key
 * can all be altered on the way.
 */
#include "topics/maths/DataFiles.h"

#include "library/WorkedStep.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/LogicSymbols.h"
#include "library/NumberBase.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/ShellState.h"

#include <cmath>
#include <numbers>

using worked::fraction;
using worked::label;

namespace {

// Multiplier from degrees to radians; the arc ends below are written in degrees and passed on in
// radians.
constexpr double Radian = (std::numbers::pi / 180);
const QString Times = QStringLiteral("\u00D7");

QString plain(double value)
{
    return StandardText(value);
}

// The printing routines take their bold flag as a number, -1 for yes and 0 for no; this wrapper
// and the next turn a bool into it.
void right(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 size = 8, bool bold = false)
{
    int16_t flag = bold ? -1 : 0;
    PrintTextRightAligned(x, y, text, colour, size, flag);
}

void centred(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 size = 8, bool bold = false)
{
    PrintTextCentred(x, y, text, colour, size, bold ? -1 : 0);
}

// Rounds and then clamps, so a coordinate beyond the int16 range stops at its end instead of
// wrapping round.
int16_t nearestInt16(double value)
{
    return clampToInt16(roundHalfEven(value));
}

// The cast drops any fraction, so ToBinaryText() is handed a plain whole number; digits is the
// width asked for.
QString binary(double value, int digits)
{
    return ToBinaryText(QString::number(static_cast<qint64>(value)), static_cast<int16_t>(digits));
}

} // namespace

// The bounds test protects m_drawn, which has eight entries, as well as the switch. m_drawn lets
// the first drawing of a sub-topic make its data even when no user action caused it.
void DataFiles::drawSubTopic(int subTopic)
{
    if (subTopic < 0 || subTopic > 7)
        return;
    // New random records, customers and packets answer the user's action;
    // a redraw that only lays out shows those drawn last.
    if (redrawAnswersAction() || !m_drawn[subTopic]) {
        // DuplicateRecord is -1 after the Duplicate trigger, which must keep the records whose
        // address is about to enter the overflow table.
        if (subTopic == 3 && DuplicateRecord == 0)
            newRecords();
        // CustomerDrawn stays -1 while the user types customer numbers, so the stored number they
        // are checked against does not change meanwhile.
        if (subTopic == 5 && CustomerDrawn == 0)
            newCustomer();
        // No mark is tested here, so an answering redraw brings a new packet after a changed
        // coefficient as well as after New Packet.
        if (subTopic == 7)
            newPacket();
    }
    m_drawn[subTopic] = true;
    setCaption(subTopicCaption());
    // The captions are set again at each drawing because the parity triggers change their own
    // wording when pressed.
    const SubTopicSetup setup = subTopicSetup(subTopic);
    for (int i = 0; i < setup.triggerCaptions.size(); ++i)
        if (CommandButton* button = Trigger(i))
            button->setCaption(setup.triggerCaptions[i]);
    switch (subTopic) {
    case 0: DrawFixedLengthRecord(); break;
    case 1: DrawSequentialFiles(); break;
    case 2: DrawIndexSequentialFiles(); break;
    case 3: DrawHashTables(); break;
    case 4: DrawBuckets(); break;
    case 5: DrawCheckDigits(); break;
    case 6: DrawParityCheck(); break;
    case 7: DrawCyclicRedundancyCheck(); break;
    default: break;
    }
}

// Dark lines above and to the left with light ones below and to the right make the area look
// pressed in. The right edge is one unit longer so that it closes the lower corner.
void DataFiles::sunkenEdges(int16_t x, int16_t y, int16_t width, int16_t height)
{
    DrawLine(0, x, y, 0, width, 0, Black);
    DrawLine(0, x, y, 0, 0, height, Black);
    DrawLine(0, x, y + height, 0, width, 0, White);
    DrawLine(0, x + width, y, 0, 0, height + 1, White);
}

// Draws one field as its name, a box with a cell of 20 units per character, and the count. The box
// starts 8 units per letter of the name to the right of x: the seven characters of "Colour." put
// it at 106 for x = 50, its six cells end at 226, and the count stands at 236.
void DataFiles::DrawRecordField(int16_t x, int16_t y, const QString& name, int16_t width, int32_t colour)
{
    label(x, y + 2, name, Black, true);
    const int16_t cx = static_cast<int16_t>(x + 8 * name.size());
    DrawLine(0, cx, y, 0, 20 * width, 20, colour, QStringLiteral("BF"));
    sunkenEdges(cx, y, static_cast<int16_t>(20 * width), 20);
    label(cx + 20 * width + 10, y + 2, Times + QStringLiteral(" ") + plain(width), Black, true);
    // Starts at 1 and stops short of width, so the dividers fall between cells and leave the
    // sunken edges alone.
    for (int i = 1; i < width; ++i)
        DrawLine(0, cx + 20 * i, y, 0, 0, 20, ButtonFace);
}

void DataFiles::DrawFixedLengthRecord()
{
    // The record stands on a button-face ground over the whole drawing area.
    if (Picture1)
        DrawLine(0, 0, 0, 0, static_cast<double>(Picture1->scaleWidth()) - 1,
                 static_cast<double>(Picture1->scaleHeight() / TextScaleY) - 1, ButtonFace, QStringLiteral("BF"));
    // Light above and to the left, dark below and to the right: the reverse of sunkenEdges(), so
    // the record looks raised from its ground.
    DrawLine(0, 30, 20, 0, 640, 0, White);
    DrawLine(0, 30, 20, 0, 0, 255, White);
    DrawLine(0, 30, 275, 0, 640, 0, Black);
    DrawLine(0, 670, 20, 0, 0, 255, Black);
    label(390, 30, QStringLiteral("Company Transport Record."), Black, true, 10, 1);
    label(220, 25, QStringLiteral("Record key."), Grey);
    DrawRecordField(50, 40, QStringLiteral("Vehicle Reg. No."), 8, Green);
    DrawRecordField(50, 80, QStringLiteral("Model."), 10, Cyan);
    DrawRecordField(50, 120, QStringLiteral("Colour."), 6, Red);
    DrawRecordField(50, 160, QStringLiteral("Chassis No."), 15, Magenta);
    DrawRecordField(250, 210, QStringLiteral("Employee No."), 12, Blue);
    DrawRecordField(350, 105, QStringLiteral("Mileage."), 6, LightBlue);
    label(50, 280, QStringLiteral("Record File."), Black, true);
    // This sum is fixed text. It must agree with the widths passed to DrawRecordField() above, and
    // its 57 appears again in the file length at the end.
    label(250, 260, QStringLiteral("Record Length = 8 + 10 + 6 + 15 + 12 + 6 = 57 characters."), Grey);
    DrawLine(0, 10, 295, 0, 680, 20, LightRed, QStringLiteral("BF"));
    label(30, 299, QStringLiteral("BOF"), White);
    label(642, 299, QStringLiteral("EOF"), White);
    // The dividers stand at 75, 185 and so on to 625. That leaves a short slot at either end for
    // BOF and EOF, with five record slots of 110 between them.
    for (int i = 1; i <= 6; ++i)
        DrawLine(0, 110 * i - 35, 295, 0, 0, 20, Grey);
    for (int i = 1; i <= 5; ++i)
        label(110 * i - 20, 299, QStringLiteral("Record key.") + plain(i), White);
    sunkenEdges(10, 295, 680, 20);
    // The object is not used by name again; the calcText() line belongs to its page and has to
    // stay within its scope.
    CalculationsPage page(*this, 148);
    worked::calcText(10, 25, QStringLiteral("File Length = 57 characters ") + Times + QStringLiteral(" No. Records."));
}

// Paints the six visible slots from ScanKey. Before a search, -1 gives the BOF record and keys 1
// to 5. Once started, ScanKey is itself the first slot, so 3 gives keys 3 to 8. The press of Start
// Search leaves ScanKey at 0 and is drawn as not started, which shows keys 1 to 6, just as the
// first tick does.
void DataFiles::DrawSearchStrip(bool started)
{
    // The two bars are painted first and cover the labels of the previous tick, since searchStep()
    // repaints this strip without clearing the picture.
    DrawLine(0, 5, 90, 0, 690, 30, Yellow, started ? QStringLiteral("BF") : QStringLiteral("BFS"));
    DrawLine(0, 10, 95, 0, 680, 20, LightRed, QStringLiteral("BF"));
    for (int i = 1; i <= 6; ++i)
        DrawLine(0, 115 * i, 95, 0, 0, 20, Grey);
    for (int i = 1; i <= 6; ++i) {
        const int key = started ? ScanKey + i - 1 : ScanKey + i;
        label(115 * i - 95, 99, key == 0 ? QStringLiteral("Record BOF") : QStringLiteral("Record key.") + plain(key),
              White);
    }
    sunkenEdges(10, 95, 680, 20);
}

void DataFiles::DrawSearchKeyBox()
{
    DrawCircle(-2, 570, 240, 80, LightBlue, 0, 0, 0.4);
    label(510, 230, QStringLiteral("Search for record key."), White);
    // SearchKey is 0 until setDefaults() has run; keys start at 1, so nothing lower is printed.
    centred(570, 245, plain(std::max<int16_t>(SearchKey, 1)), White);
}

// Used by searchStep() at the match and by DrawSequentialFiles() on later redraws. ScanKey equals
// SearchKey in both cases and so names the record found; moving the key or starting again clears
// SearchFound first.
void DataFiles::DrawSearchResult()
{
    DrawLine(0, 260, 194, 0, 180, 60, White, QStringLiteral("BF"));
    DrawLine(0, 350, 194, 0, 0, 25, Brown);
    DrawArrowDown(350, 219, Brown, 7);
    label(280, 225, QStringLiteral("Record ") + plain(ScanKey) + QStringLiteral(" found."), Brown, true, 10);
}

// Rebuilds the whole picture without disturbing a search: strip and result come from ScanKey and
// SearchFound, which a redraw leaves alone, so a running timer carries on from the same key.
void DataFiles::DrawSequentialFiles()
{
    label(20, 50, QStringLiteral("Search Direction."), Black, true);
    DrawLine(0, 20, 70, 0, 100, 0, Black);
    DrawArrowRight(120, 70, Black, 7);
    // The strip as the search left it: the file's beginning before a search.
    DrawSearchStrip(ScanKey >= 1);
    DrawLine(0, 250, 140, 0, 200, 50, LightGreen, QStringLiteral("BFS"));
    DrawLine(0, 250, 140, 0, 200, 50, Green, QStringLiteral("B"));
    label(288, 158, QStringLiteral("Compare keys."), Green, true, 10);
    // From under the key ellipse up to the station, then from the station
    // to the first slot.
    DrawCommands(569, 265, QStringLiteral("C9 u97 l117 bl202 c12 l165 u45"));
    // The path above goes 97 up and 117 left from (569, 265), which ends at (452, 168), so this
    // arrowhead sits there. It then skips 202 to the left, to x = 250, where the other arrowhead
    // stands and the line to the first slot begins.
    DrawArrowLeft(452, 168, LightBlue, 7);
    DrawArrowRight(248, 168, LightRed, 7);
    // Drawn after the connecting lines, so that the ellipse lies over the point where they begin.
    DrawSearchKeyBox();
    if (SearchFound)
        DrawSearchResult();
}

// Stacks six flattened discs, from the lowest at y + 60 to the top one at y + 10. Going upwards
// matters: each later disc is painted over the one beneath it, and the other order would turn the
// pack upside down.
void DataFiles::DrawDiskPack(int16_t x, int16_t y)
{
    for (int i = 60; i >= 10; i -= 10) {
        const int16_t cy = static_cast<int16_t>(y + i);
        DrawCircle(-3, x, cy, 100, LightCyan, 0, 0, 0.28);
        for (int16_t radius : {50, 70, 90})
            DrawCircle(4, x, cy, radius, Blue, 0, 0, 0.28);
        // Ten short arcs of 5 degrees, starting at 1, 38 and so on to 334, mark the rim.
        for (int a = 1; a <= 360; a += 37)
            DrawCircle(-4, x, cy, 100, Cyan, static_cast<double>(a * Radian), static_cast<double>((a + 5) * Radian),
                       0.28);
    }
}

// Shows three index tables, the second and third opening up the row chosen in the one before. For
// key 452 the pointers lead from cylinder 2, keys 401 to 600, to surface 2, keys 441 to 460, and
// the text below names sector 4, keys 451 to 453.
void DataFiles::DrawIndexSequentialFiles()
{
    // Drops a fraction and applies the same limits as indexPlace(), so that the key printed is the
    // one located.
    const int key = std::clamp(static_cast<int>(IndexKey), 1, 2000);
    const IndexPlace place = indexPlace(key);
    DrawDiskPack(380, 200);
    label(210, 280, QStringLiteral("Sector ") + Times + QStringLiteral(" 8"), Blue);
    DrawLine(0, 245, 280, 0, 40, -10, Blue);
    label(190, 230, QStringLiteral("Surfaces ") + Times + QStringLiteral(" 10"), Green);
    label(420, 175, QStringLiteral("Cylinders ") + Times + QStringLiteral(" 10"), Red);
    DrawCommands(465, 200, QStringLiteral("y2 c4 u10 r30 d90 l30 u10"));
    label(340, 290, QStringLiteral("Hard Disk Pack"), Black);

    label(20, 20, QStringLiteral("Cylinder Index."), Red, false, 8, 1);
    QStringList cylinderKeys;
    // Rows count from 1 while cylinders are numbered from 0: row 3 prints 2 and keys 401 to 600.
    for (int v = 1; v <= 10; ++v) {
        cylinderKeys << QStringLiteral("Keys ") + plain(200 * v - 199) + QStringLiteral(" to ") + plain(200 * v);
        label(20, 24 * v + 20, plain(v - 1), Red);
        label(40, 24 * v + 20, cylinderKeys.back(), Red);
    }
    // The pointer starts after the longest row of keys, whichever row it
    // points from.
    const auto pointerX = static_cast<double>(std::max(155, 40 + WidestText(cylinderKeys, 8, false) + 4));
    // The cylinder rows are 24 apart, the first at y = 44; the 6 more in 50 bring the pointer to
    // about the middle of the text.
    const int16_t cy = static_cast<int16_t>(50 + 24 * place.cylinder);
    // Normally ends at x = 180, but keeps a length of 5 when wide text has pushed its start along.
    // The next two lines carry on from there, to (180, 85) and then 25 to the right, where the
    // bracket of the surface index has its tip.
    DrawLine(0, pointerX, cy, 0, std::max(5.0, 180 - pointerX), 0, LightBlue);
    DrawLine(-3, 0, 0, 0, 180, 85, LightBlue);
    DrawLine(-2, 0, 0, 0, 25, 0, LightBlue);
    DrawCommands(220, 25, QStringLiteral("c9 g5 d49 g5 f5 d49 f5"));

    // First key of the chosen cylinder, from which the surface rows count: 401 for cylinder 2.
    const int s = 200 * place.cylinder + 1;
    label(250, 5, QStringLiteral("Surface Index."), Green, false, 8, 1);
    for (int v = 1; v <= 10; ++v) {
        label(230, 12 * v + 10, plain(v - 1), Green);
        label(250, 12 * v + 10,
              QStringLiteral("Keys ") + plain(s + 20 * (v - 1)) + QStringLiteral(" to ") + plain(s + 20 * v - 1), Green);
    }
    // Surface rows are 12 apart, so surface 2 points from y = 52. The last surface is set to 137,
    // where the formula would give 136.
    const int16_t sy = static_cast<int16_t>(place.surface == 9 ? 137 : 28 + 12 * place.surface);
    DrawLine(0, 370, sy, 0, 15, 0, Brown);
    DrawLine(-3, 0, 0, 0, 385, 74, Brown);
    DrawLine(-2, 0, 0, 0, 13, 0, Brown);
    DrawCommands(410, 25, QStringLiteral("c6 g5 d38 g5 f5 d38 f5"));

    label(440, 5, QStringLiteral("Sector Index."), Blue, false, 8, 1);
    // The row helpers count from 1, but the sector printed is one less, the numbering place.sector
    // uses in the result text.
    for (int j = 1; j <= 8; ++j) {
        label(420, 12 * j + 10, plain(j - 1), Blue);
        label(440, 12 * j + 10,
              QStringLiteral("Keys ") + plain(sectorRowFirst(place.firstKey, j)) + QStringLiteral(" to ")
                  + plain(sectorRowLast(place.firstKey, j)),
              Blue);
    }
    label(210, 155,
          QStringLiteral("Record '") + plain(key) + QStringLiteral(" ' found in cylinder ") + plain(place.cylinder)
              + QStringLiteral(", surface ") + plain(place.surface) + QStringLiteral(", sector ")
              + plain(place.sector) + QStringLiteral("."),
          LightRed);
}

// Joins the stored key parts into record keys, then follows keys[1] through hashing, decoding, the
// overflow table and the worked methods. It is more than a painter: the overflow table is filled
// and DuplicateRecord cleared here, so how often it runs matters.
void DataFiles::DrawHashTables()
{
    DrawDiskPack(200, 50);
    label(100, 25, QStringLiteral("Sectors"), Blue);
    label(40, 80, QStringLiteral("Surfaces"), Green);
    label(270, 30, QStringLiteral("Cylinders"), Red);
    label(150, 140, QStringLiteral("Hard Disk Pack"), Black);
    label(470, 20, QStringLiteral("Vehicle Invoice Records."), Black);
    label(335, 20, QStringLiteral("Key (Invoice No.)"), Blue);
    // Indexed 1 to 7 like the key parts; entry 0 stays empty.
    std::array<QString, 8> keys;
    for (int i = 1; i <= 7; ++i) {
        // The parts vary in length, so zeros go in front and the last six characters are kept: 5,
        // 03 and 7 give 005037, while 42, 07 and 61 fill all six places.
        keys[i] = (QStringLiteral("000000") + InvoiceKeyPart1[i] + InvoiceKeyPart2[i] + InvoiceKeyPart3[i]).right(6);
        const int16_t y = static_cast<int16_t>(15 * i + 19);
        DrawLine(0, 350, y, 0, 340, 12, LightRed, QStringLiteral("BF"));
        label(365, y, keys[i], White, false, 7);
        label(440, y, QStringLiteral("Vehicle Type"), LightCyan, false, 7);
        label(530, y, QStringLiteral("Reg. No"), Yellow, false, 7);
        label(600, y, QStringLiteral("Work done etc."), LightBlue, false, 7);
    }
    label(280, 170, QStringLiteral("Record keys."), Blue, false, 8, 1);
    // Four of the seven records have their addresses listed.
    for (int i = 1; i <= 4; ++i) {
        label(280, 12 * i + 180, keys[i], Blue);
        label(420, 12 * i + 180, hashAddress(keys[i]), Brown);
    }
    label(400, 170, QStringLiteral("Disk Addresses."), Brown, false, 8, 1);
    label(540, 170, QStringLiteral("Overflow Table."), Red, false, 8, 1);
    const QString address = hashAddress(keys[1]);
    right(534, 260, QStringLiteral("Record address ") + address, Grey, 10, true);
    // The six digits are split three ways: 371369, the address of key 005037, is cylinder 371,
    // surface 3 and sector 69.
    label(560, 275, QStringLiteral("Sector.  ") + address.mid(4, 2), LightBlue);
    label(560, 289, QStringLiteral("Surface.  ") + address.mid(3, 1), Green);
    label(560, 303, QStringLiteral("Cylinder or track.  ") + address.left(3), Red);
    DrawCommands(475, 280,
                 QStringLiteral("c4 f3 r23 e3 bl14 bd3 d30 r68 bu14 c2 l48 u16 bu3 br7 c9 f3 r15 e4 bl10 bd4 d3 r25"));
    // A duplicate is entered once, for the user's press.
    if (DuplicateRecord != 0 && redrawAnswersAction()) {
        // Works from the far end so that each entry is copied before it is overwritten; the eighth
        // drops out. The last pass copies the unused entry 0 into entry 1, which the new address
        // then replaces.
        for (int i = 8; i >= 1; --i)
            OverflowKeys[i] = OverflowKeys[i - 1];
        OverflowKeys[1] = address;
    }
    // Cleared whether or not an address was entered, so one press adds at most one, and the next
    // redraw that answers an action makes new records.
    DuplicateRecord = 0;
    // The table keeps eight addresses; the newest four are shown, and places not yet filled are
    // passed over.
    for (int i = 1; i <= 4; ++i)
        if (!OverflowKeys[i].isEmpty())
            label(560, 12 * i + 180, OverflowKeys[i], Red);
    label(20, 230, QStringLiteral("Methods of creating addresses."), Grey, false, 8, 1);
    label(20, 250, QStringLiteral("Squaring:  Record key \u00B2"), Brown);
    fraction(20, 275, QStringLiteral("Prime number division:"), Magenta, false, QStringLiteral("Record Key"),
             QStringLiteral("Any Prime Number"));
    PrintSquareRoot(20, 300, 8, QStringLiteral("Square Root:"), Cyan, 0, QStringLiteral("Record key"), 0);
    label(worked::printEnd(), 300, QStringLiteral(" + 1"), Cyan);

    CalculationsPage page(*this, 148);
    // For key 005037 the three methods below give the square 25371369, cut to 371369; then 5037 /
    // 569, about 8.85, with whole part 8; then a root of about 70.97, whose whole part 70 plus 1
    // makes 71.
    const double k = static_cast<double>(std::floor(LeadingNumber(keys[1])));
    const QString square = plain(static_cast<double>(k) * k);
    // Each method keeps part of a worked number: the square's last six
    // figures, the quotient's and the root's whole parts.  The lines say so
    // in words, so that no "=" joins two different numbers.
    // The square's last figures stand on a line of their own: beside a
    // twelve-figure square they would run off the page.
    worked::calcText(10, 25, QStringLiteral("Hash address = ") + keys[1] + QStringLiteral(" ") + Times
                                 + QStringLiteral(" ") + keys[1] + QStringLiteral(" = ") + square + QLatin1Char(','));
    worked::calcText(94, 38, QStringLiteral("last six figures (") + square.right(6) + QStringLiteral(")"));
    const auto twoPlaces = [](double v) { return FormatNumber(static_cast<double>(v), 0); };
    // 569 is a prime number. It is written again as the divisor printed in the fraction, so the
    // two must be changed together.
    const double quotient = static_cast<double>(k) / 569;
    worked::calcFraction(10, 60, QStringLiteral("Hash address "), true, keys[1], QStringLiteral("569"),
                         QStringLiteral(" = ") + twoPlaces(quotient) + QStringLiteral(", whole part ")
                             + TrimBlanks(plain(std::floor(quotient))));
    const double root = std::sqrt(static_cast<double>(k));
    PrintSquareRoot(10, 95, 8, QStringLiteral("Hash address"), worked::CalcColour, -1, keys[1], 0);
    worked::calcText(worked::printEnd() + 5, 95,
                     QStringLiteral(" = ") + twoPlaces(root) + QStringLiteral(", whole part ") + TrimBlanks(plain(std::floor(root)))
                         + QStringLiteral(" + 1 = ") + plain(std::floor(root) + 1));
}

// Prints the record's location from bucketPlace() twice: as a formula in words within the picture,
// then with its figures on the calculations page. Where the place is not defined, steps that need
// it are left out or say that there is no location.
void DataFiles::DrawBuckets()
{
    label(450, 60, QStringLiteral("Example."), Black, false, 7, 1);
    // Fixed example text, independent of the members. Entered as values it would give (12764 -
    // 1425) / 10 + 1200 = 2333.9, which is position 10 in bucket 2333.
    label(450, 75, QStringLiteral("Search for Record No. 12764"), Black, false, 7);
    label(450, 90, QStringLiteral("From Bucket No. 1200 onward."), Black, false, 7);
    label(450, 105, QStringLiteral("No Records in a Bucket = 10"), Black, false, 7);
    label(450, 120, QStringLiteral("1st key in Bucket = 1425"), Black, false, 7);
    DrawDiskPack(200, 50);
    label(100, 25, QStringLiteral("Sectors"), Blue);
    label(40, 80, QStringLiteral("Surfaces"), Green);
    label(270, 30, QStringLiteral("Cylinders"), Red);
    label(150, 140, QStringLiteral("Hard Disk Pack"), Black);
    // bucketPlace() limits the first key for its own arithmetic; the member is lowered as well so
    // that the figures printed from it agree.
    if (FirstBucketKey > SearchRecordKey)
        FirstBucketKey = SearchRecordKey;
    const BucketPlace place = bucketPlace();
    label(240, 163, QStringLiteral("Exploded view of Disk Cylinder (track)."), Blue);
    DrawLine(0, 20, 180, 0, 520, 20, LightCyan, QStringLiteral("BF"));
    // The first five keys of the track, 100 to 104 when FirstBucketKey is 100; the rest is summed
    // up by the last label.
    for (int i = 1; i <= 5; ++i) {
        DrawLine(0, 85 * i + 20, 180, 0, 0, 20, Blue);
        label(85 * i - 53, 185, QStringLiteral("Key ") + plain(i + FirstBucketKey - 1), Blue);
    }
    label(455, 185, QStringLiteral("... Record n."), Blue);
    DrawLine(0, 20, 180, 0, 520, 20, Blue, QStringLiteral("B"));
    DrawCommands(20, 205, QStringLiteral("c6 f10 r240 f10 e10 r240,e10"));
    label(180, 230, QStringLiteral("Block of records on sector track (Bucket)."), Brown);
    label(20, 163, QStringLiteral("Bucket number ") + plain(BucketNumber), Magenta);
    label(20, 220, QStringLiteral("No records in bucket ") + plain(RecordsPerBucket), LightBlue);
    label(350, 30, QStringLiteral("Search for Record.") + plain(SearchRecordKey), LightRed);

    const QString r = plain(RecordsPerBucket).trimmed();
    // One decimal place is enough to show the part of a bucket: 1134 / 12 + 125 prints as 219.5.
    const QString location = place.defined ? QString::number(place.location, 'f', 1) : QStringLiteral("undefined");
    int16_t end = fraction(20, 255, QStringLiteral("Record location"), LightRed, true,
                           QStringLiteral("Record key - First key in Bucket"), QStringLiteral("No Records in Bucket"));
    end = label(end + 10, 255, QStringLiteral("+ Bucket number = ") + location, LightRed);
    // The fraction of a bucket times the records in it: the records before
    // this one in its bucket.
    if (place.defined) {
        // Leads from the location to the use of its fraction: 0.5 of a bucket times 12 records
        // makes the 6 records before this one.
        DrawCommands(end - 5, 275, QStringLiteral("c3 d10 r30"));
        label(end + 30, 275, Times + QStringLiteral(" ") + r + QStringLiteral(" = ") + plain(place.offset), Cyan);
    }
    // The place in the bucket is the fraction of a bucket times the records
    // in a bucket.
    label(20, 278,
          QStringLiteral("Record position in bucket = (fraction ") + Times + QStringLiteral(" ") + r
              + QStringLiteral(") + 1 = ") + (place.defined ? plain(place.position) : QStringLiteral(" undefined")),
          Cyan);
    label(20, 301,
          place.defined ? QStringLiteral("Record is No. ") + QString::number(place.position) + QStringLiteral(" in Bucket ")
                              + plain(place.bucket)
                        : QStringLiteral("No records in a bucket: no location."),
          Magenta);

    CalculationsPage page(*this, 148);
    end = fraction(10, 30, QStringLiteral("Record location"), worked::CalcColour, true,
                   plain(SearchRecordKey) + QStringLiteral(" - ") + plain(FirstBucketKey), plain(RecordsPerBucket));
    worked::calcText(end + 10, 30, QStringLiteral("+ ") + plain(BucketNumber) + QStringLiteral(" = ") + location);
    if (place.defined) {
        // The records before this one in its bucket, a fraction of a bucket
        // times the records in one, worked in full: its step prints its true
        // value (7.50 for keys typed with a half), the whole record number
        // then stands on its own row.
        const double keys = static_cast<double>(SearchRecordKey) - FirstBucketKey;
        const double records = RecordsPerBucket;
        // What is left of the key distance after the whole buckets: 1134 - 94 times 12 = 6. Unlike
        // place.offset it is not cut to a whole number.
        const double before = keys - std::floor(keys / records) * records;
        // The step receives the two operands, the calculation and the exact result: 0.5 and 12 go
        // in, and 0.5 times 12 plus 1 gives 7, the same as before + 1.
        const worked::StepTexts positionStep =
            worked::step({before / records, worked::typed(RecordsPerBucket)},
                         [](const double* v) { return v[0] * v[1] + 1; }, before + 1);
        worked::calcText(10, 60, QStringLiteral("Record position in Bucket = (") + positionStep.operands[0]
                                     + QStringLiteral(" ") + Times + QStringLiteral(" ") + positionStep.operands[1]
                                     + QStringLiteral(") + 1") + positionStep.tail());
        worked::calcText(10, 85, QStringLiteral("Record is No. ") + QString::number(place.position)
                                     + QStringLiteral(" in Bucket ") + plain(place.bucket));
    }
}

// Works out the check digit in columns for the stored number, then in one line for the number the
// operator keyed, and compares the remainders. 55443320 sums to 144, which is 13 r 1; with two
// digits swapped, 55443230 sums to 143, which is 13 r 0, and is refused.
void DataFiles::DrawCheckDigits()
{
    const QString stored = QString::number(StoredCustomerNumber);
    const int n = static_cast<int>(stored.size());
    label(20, 20, QStringLiteral("Stored Data Value (i.e. customer number) = ") + stored, Magenta, true, 10);
    int16_t end = 0;
    for (int i = 1; i <= n; ++i)
        end = label(40 * i + 100, 60, stored.mid(i - 1, 1), LightRed, true, 10);
    // The loop leaves end at the right edge of the last digit. Column 1 starts at x - 40, 8 units
    // left of that edge, so the columns line up under their digits from the right.
    const int16_t x = static_cast<int16_t>(end + 32);
    int32_t sum = 0;
    // k is both the column counted from the right and the weight, so the total equals what
    // weightedSum() gives for the stored number.
    for (int k = 1; k <= n; ++k) {
        DrawLine(2, x + 3 - 40 * k, 78, 0, 0, 23, Grey);
        DrawLine(2, x + 3 - 40 * k, 118, 0, 0, 23, Grey);
        const int digit = stored[n - k].digitValue();
        label(x - 40 * k, 100, plain(k), LightBlue, true, 10);
        // The signs stand left of the dotted column lines, clear of them.
        label(x - 40 * k - 13, 80, Times, Black, true, 10);
        label(x - 40 * k - 13, 120, QStringLiteral("="), Black, true, 10);
        centred(x - 40 * k + 4, 140, plain(k * digit), Green, 10, true);
        label(x - 40 * k - 20, 140, QStringLiteral("+"), Black, true, 10);
        sum += k * digit;
    }
    label(x - 20, 140, QStringLiteral(" = ") + plain(sum), Brown, true, 10);
    // newCustomer() draws again when this would be 10, so that the check digit is a single figure.
    const int check = sum % 11;
    end = fraction(x - 285, 180, QStringLiteral("Modulo 11 (note remainder)"), Magenta, true, plain(sum),
                   QStringLiteral("11"), true, 10);
    // The division gives a whole quotient and the remainder that is the
    // check digit (140 / 11 = 12 r 8).  The arrow turns down where it did
    // beside the remainder alone, or just after the longer text.
    const QString remainderOnly = QStringLiteral(" = ") + plain(check);
    // Where the text would end with the remainder alone. It keeps the arrow in one place until the
    // longer quotient text needs more room.
    const int16_t shortEnd = static_cast<int16_t>(end + 10 + MarkupWidth(remainderOnly, 10, true).value_or(0));
    end = label(end + 10, 180, QStringLiteral(" = ") + plain(sum / 11) + QStringLiteral(" r") + plain(check), Magenta,
                true, 10);
    const double arrowX =
        std::max(static_cast<double>(shortEnd + 5 + 65 + 10 * TextSizeIncrease), static_cast<double>(end + 35));
    label(nearestInt16(arrowX - 30), 195, QStringLiteral("Check digit"), Magenta);
    // The length is measured from the end of the text to arrowX, so the line meets the downward
    // turn wherever either of them falls.
    DrawLine(0, end + 5, 187, 0, arrowX - static_cast<double>(end + 5), 0, Magenta);
    DrawCommands(arrowX, 187, QStringLiteral("c5 d7 bd15 d8 l35"));
    DrawArrowLeft(nearestInt16(arrowX - 35), 217, Magenta, 6);
    // The digits are repeated with the check digit set 30 units further on, to stand apart from
    // the number it is appended to.
    for (int i = 1; i <= n; ++i)
        label(40 * i + 50, 210, stored.mid(i - 1, 1), LightRed, true, 10);
    label(40 * (n + 1) + 50 + 30, 210, plain(check), Magenta, true, 10);
    DrawLine(0, 35, 230, 0, 500, 0, Black);

    QString keyed = FormatNumber(static_cast<double>(CustomerNumber), 0).trimmed();
    keyed = QString::number(static_cast<qint64>(CustomerNumber));
    // Zeros in front and then the last n characters make the keyed number as long as the stored
    // one, so the loop below can read n digits: with n = 8, 1234 becomes 00001234.
    keyed = (QStringLiteral("0000000000") + keyed).right(n);
    label(10, 235, QStringLiteral("Operator key entry = ") + keyed, Blue, true);
    int32_t keyedSum = 0;
    for (int i = 1; i <= n; ++i) {
        const int digit = keyed[i - 1].digitValue();
        end = label(55 * i - 40, 260,
                    QStringLiteral("+ (") + keyed.mid(i - 1, 1) + QStringLiteral(" ") + Times + QStringLiteral(" ")
                        + QString::number(n - i + 1) + QStringLiteral(")"),
                    Blue, false, 7);
        // The first digit weighs n and the last 1, as in the columns above; with other weights the
        // two remainders could not be compared.
        keyedSum += digit * (n - i + 1);
    }
    label(end + 10, 260, QStringLiteral(" = ") + plain(keyedSum), Blue);
    end = fraction(45, 290, QStringLiteral("Check digit (Modulo 11)"), Cyan, true, plain(keyedSum), QStringLiteral("11"));
    end = label(end + 10, 290,
                QStringLiteral(" = ") + plain(keyedSum / 11) + QStringLiteral(" r") + plain(keyedSum % 11), Cyan);
    // The remainders are compared, not the numbers, so different numbers can agree: 13 and 21 both
    // sum to 5. The text starts at 290, or further right when the division before it runs long.
    label(std::max<int16_t>(290, static_cast<int16_t>(end + 15)), 290,
          keyedSum % 11 == check ? QStringLiteral("Same check digit. Valid data.")
                                 : QStringLiteral("Data entry invalid (re-key)."),
          LightRed, true);
    label(10, 85, QStringLiteral("Multiply each digit"), Black);
    label(10, 100, QStringLiteral("by a weighting"), Black);
    label(10, 115, QStringLiteral("value and add."), Black);
    label(10, 165, QStringLiteral("Divide total by 11, remainder becomes the check digit."), Black);
}

// Shows the byte as original, as sent and as received, all from one parity() result, so that bits,
// counts and verdict agree. It also sets whether the error bit can be changed, which has to follow
// ErrorCleared at each drawing.
void DataFiles::DrawParityCheck()
{
    const Parity p = parity();
    label(100, 15, QStringLiteral("Original Data Byte"), Red, true, 10, 1);
    // Character 0 of the text is bit 7, hence the label 7 - i above it. DrawLogicDigit() is given
    // -1 for a 1 and 0 for a 0.
    for (int i = 0; i <= 7; ++i) {
        label(100 + 30 * i, 40, FormatNumber(static_cast<double>(7 - i), 0) + QStringLiteral("b"), Red, true);
        DrawLogicDigit(103 + 30 * i, 60, Red, p.sent[i] == u'1' ? -1 : 0);
    }
    const int dataOnes = static_cast<int>(p.sent.count(u'1'));
    static const char* Headings[] = {"Even Parity Selected.", "Odd Parity Selected.", "No Parity Selected."};
    // Keeps the index inside the three headings.
    const int mode = std::clamp<int>(ParityMode, 0, 2);
    label(500, 20, QString::fromUtf8(Headings[mode]), Black, false, 12, 1);
    // Mode 2 has no parity bit to name; the brackets printed beside the bytes further down are
    // then empty.
    if (mode < 2)
        label(400, 85,
              (mode == 0 ? QStringLiteral("For Even Parity, Parity Bit set to ")
                         : QStringLiteral("For Odd Parity, Parity Bit set to "))
                  + p.parityBit,
              LightRed, true);
    // The count includes the parity bit: 10011011 has five 1s, so even mode sends six, while odd
    // mode adds a 0 and sends five.
    const QString oddEven = p.onesSent % 2 == 1 ? QStringLiteral(", is Odd") : QStringLiteral(", is Even");
    label(400, 125, QStringLiteral("Total number of binary 1s sent = ") + plain(p.onesSent) + oddEven, Grey);
    Q_UNUSED(dataOnes);
    label(100, 100, QStringLiteral("Transmitted Data Byte"), Green, true, 10, 1);
    label(65, 125, QStringLiteral("[ ") + p.parityBit + QStringLiteral(" ]"), LightRed, true);
    for (int i = 0; i <= 7; ++i)
        DrawLogicDigit(103 + 30 * i, 125, Green, p.sent[i] == u'1' ? -1 : 0);
    DrawCircle(12, 330, 165, 45, Green, static_cast<double>(270 * Radian), static_cast<double>(90 * Radian));
    DrawCircle(12, 50, 235, 45, Green, static_cast<double>(90 * Radian), static_cast<double>(270 * Radian));
    DrawLine(12, 50, 200, 0, 280, 0, Green);
    DrawArrowRight(55, 269, Green, 15);
    // ErrorCleared is 0 while the error is present, so the yellow spot names the damaged bit just
    // then.
    if (ErrorCleared == 0) {
        DrawCircle(-3, 200, 200, 90, Yellow, 0, 0, 0.3);
        centred(200, 194, QStringLiteral("bit") + plain(ErrorBit) + QStringLiteral(" error."), LightRed, 8, true);
    }
    // The error bit can be changed while there is an error to place. Proc_1() enables both
    // controls again, because the bucket and CRC sub-topics use the same pair for other values.
    const bool errorOn = ErrorCleared == 0;
    if (SelectButton(1))
        SelectButton(1)->setEnabled(errorOn);
    if (InputLabel(1))
        InputLabel(1)->setEnabled(errorOn);
    label(100, 240, QStringLiteral("Received Data Byte"), Blue, true, 10, 1);
    // The parity bit is printed as it was sent, because parity() flips a data bit and leaves this
    // one alone.
    label(65, 265, QStringLiteral("[ ") + p.parityBit + QStringLiteral(" ]"), LightRed, true);
    for (int i = 0; i <= 7; ++i)
        DrawLogicDigit(103 + 30 * i, 265, Blue, p.received[i] == u'1' ? -1 : 0);
    label(380, 265,
          QStringLiteral("Total number of received binary 1s = ") + plain(p.onesReceived)
              + (p.onesReceived % 2 == 1 ? QStringLiteral(", is Odd") : QStringLiteral(", is Even")),
          Grey);
    // The verdict stands centred in the break of its arrow; the arrow moves
    // left just enough for a long verdict to end inside the picture.  The
    // centring measures the plain text, the verdict is printed bold.
    constexpr int16_t ArrowX = 630;
    const int16_t plainWidth = MarkupWidth(p.verdict, worked::TextSize, false).value_or(0);
    const int16_t boldWidth = MarkupWidth(p.verdict, worked::TextSize, true).value_or(0);
    const auto verdictStart = static_cast<int16_t>(ArrowX - plainWidth / 2);
    // How far FitRightEdge() moves the start to the left: if a verdict starting at 580 had to
    // start at 560, shift would be 20 and the arrow would stand at 610. An unchanged start gives
    // 0.
    const int16_t shift = static_cast<int16_t>(verdictStart - FitRightEdge(verdictStart, boldWidth, 4));
    int16_t flag = -1;
    DrawVerticalArrowLabel(ArrowX - shift, 260, 50, Brown, -1, p.verdict, -1, -1, flag);
}

// Shows the eight bytes with their terms and total, then the same values laid out as a packet,
// then the receiver's checks with arrows back to the fields they read. The total is taken from
// checksum() once, so each place that prints it agrees.
void DataFiles::DrawCyclicRedundancyCheck()
{
    label(200, 10, QStringLiteral("Assembling a Data Packet for Serial Transmission."), Green, true, 8, 1);
    label(10, 50, QStringLiteral("Data Values."), Grey);
    const double sum = checksum();
    // i numbers the bytes for the reader, while the array starts at 0. The columns are 60 apart,
    // from x = 120 to 540.
    for (int i = 1; i <= 8; ++i) {
        const int16_t x = static_cast<int16_t>(60 * i + 60);
        const int16_t byte = PacketBytes[static_cast<std::size_t>(i - 1)];
        centred(x, 35, QStringLiteral("Byte") + plain(i), Green, 7, true);
        centred(x, 50, plain(byte), Blue, 7, true);
        centred(x, 65, plain(CrcCoefficient) + QStringLiteral(" ") + Times + plain(byte) + QStringLiteral("\u00B2"), Blue,
                7, true);
        centred(x, 80, QStringLiteral("="), Blue, 7, true);
        // Formed in double like the terms in checksum(), so the printed terms add up to its total:
        // with coefficient 9 a byte of 255 gives 585225.
        centred(x, 95, plain(static_cast<double>(CrcCoefficient) * byte * byte), Cyan, 7, true);
        // A plus stands between two terms, so none follows the eighth.
        if (i < 8)
            centred(x + 30, 95, QStringLiteral("+"), Cyan, 7, true);
    }
    // In this row each text after the first starts 20 units past the right edge of the one before,
    // because the numbers differ in length.
    int16_t end = label(10, 120, QStringLiteral("Address = ") + plain(DataAddress), Cyan, true, 7);
    end = label(end + 20, 120, QStringLiteral("Coefficient = ") + plain(CrcCoefficient), Red, true, 7);
    end = label(end + 20, 120, QStringLiteral("Polynomial = ") + plain(sum), LightRed, true, 7);
    label(end + 20, 120,
          QStringLiteral("Cyclic Redundancy Checksum = ") + plain(CrcCoefficient) + QStringLiteral(" : ") + plain(sum),
          Magenta, true, 7);
    label(70, 143, QStringLiteral("Simplified Data Packet."), Grey, true, 7, 1);
    DrawLine(0, 70, 160, 0, 560, 50, ButtonFace, QStringLiteral("BFS"));
    DrawLine(0, 150, 160, 0, 0, 50, Black);
    DrawLine(0, 435, 160, 0, 0, 50, Black);
    // The address field holds the whole address (up to 1023, ten digits).
    label(80, 165, QStringLiteral("Address"), Cyan, true, 6, 1);
    label(80, 177, binary(DataAddress, 10), Cyan, false, 6);
    label(170, 165, QStringLiteral("Data bytes"), LightBlue, true, 6, 1);
    QStringList first, second;
    // Bytes 1 to 4 go on the upper line and 5 to 8 on the lower, to fit between the dividers at
    // 150 and 435.
    for (int i = 0; i < 4; ++i) {
        first << binary(PacketBytes[static_cast<std::size_t>(i)], 8);
        second << binary(PacketBytes[static_cast<std::size_t>(i + 4)], 8);
    }
    label(170, 177, first.join(QStringLiteral(" + ")), LightBlue, false, 6);
    label(170, 193, second.join(QStringLiteral(" + ")), LightBlue, false, 6);
    label(450, 165, QStringLiteral("Checksum"), Magenta, true, 6, 1);
    label(450, 177, QStringLiteral("Coefficient = ") + binary(CrcCoefficient, 4), Red, false, 6);
    label(450, 193, QStringLiteral("Polynomial = ") + binary(sum, 16), LightRed, false, 6);
    label(140, 220, QStringLiteral("Make Cyclic Redundancy Check on Received Data Packet."), Brown, true, 8, 1);
    label(150, 240, QStringLiteral("1. Check destination address ours? YES, accept data packet."), Cyan);
    // Goes 40 left and 25 up from (140, 245) to (100, 220), where the arrowhead points at the
    // address field of the packet.
    DrawCommands(140, 245, QStringLiteral("c3 l40 u25"));
    DrawArrowUp(100, 220, Cyan, 7);
    end = label(150, 260,
                QStringLiteral("2. Read Coefficient = (") + QString::number(CrcCoefficient) + QStringLiteral(") ")
                    + binary(CrcCoefficient, 4),
                Red);
    // The route starts from the end of the text, so that a longer number moves it along instead of
    // being crossed by it. It runs 220 to the right and 45 up, to y = 220 just below the packet.
    DrawArrowLeft(end + 5, 265, Red, 7);
    DrawLine(0, end + 5, 265, 0, 220, 0, Red);
    DrawLine(0, end + 225, 265, 0, 0, -45, Red);
    DrawArrowUp(end + 225, 220, Red, 7);
    end = label(150, 280,
                QStringLiteral("3. Repeat above polynomial calculation = (") + QString::number(static_cast<qint64>(sum))
                    + QStringLiteral(") ") + binary(sum, 16),
                LightRed);
    DrawArrowLeft(end + 5, 285, LightRed, 7);
    // The run to the right grows with TextSizeIncrease; going 65 up from y = 285 then ends at 220,
    // level with the other arrowheads.
    const int16_t along = static_cast<int16_t>(30 + 10 * TextSizeIncrease);
    DrawLine(0, end + 5, 285, 0, along, 0, LightRed);
    DrawLine(0, end + 5 + along, 285, 0, 0, -65, LightRed);
    DrawArrowUp(end + 5 + along, 220, LightRed, 7);
    label(150, 300, QStringLiteral("4. Compare results, same then READ DATA. Else request resend."), Brown);
}
