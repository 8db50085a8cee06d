/*
 * Keeps the values behind eight numbered sub-topics on data files and works out the figures their
 * pictures show. A static table ties each sub-topic's number to its title, value buttons and
 * trigger captions, and the same number selects the branch in the methods. A typed value or a
 * pressed trigger changes members here and then calls results(); the drawing methods read those
 * members back, partly through helpers such as bucketPlace(), parity() and indexPlace(). The
 * sequential search runs apart from this path: a timer calls searchStep(), which moves ScanKey on
 * and repaints the search strip itself.
 */
#include "topics/maths/DataFiles.h"

#include "contents/FormNumbers.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "library/UnitFormat.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "platform/Timer.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueEntry.h"
#include "shell/WindowServices.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("DataFiles");
// The largest number of eight digits. A double holds whole numbers of this size exactly, which
// valueEntered() relies on when it keeps CustomerNumber in one.
constexpr double CustomerLimit = 99999999;

using Button = ValueButton<DataFiles>;

// The byte is held as a decimal number whose digits are read as bits, so 10011011 here is about
// ten million, not 155. It is rounded and clamped to int32 before the conversion; the largest
// pattern, 11111111, fits well inside that range.
void formatBinaryByte(double value, QString& out)
{
    FormatBinary8(clampToInt32(roundHalfEven(value)), out);
}

// Whole numbers shown through the rounded display.
constexpr ValueKind PositiveInteger{"Positive Integer No.", valueKinds::FormatDecimalRounded};
constexpr ValueKind BinaryByte{"Binary No.", formatBinaryByte};

// Correction named in the Index button: keys start at 1, so an entry of 0 becomes 1. The upper
// end, 2000, is the button's own limit.
void indexAtLeastOne(DataFiles& window)
{
    if (window.IndexKey < 1)
        window.IndexKey = 1;
}

// 2000 keys are ten cylinders of 200, the range that indexPlace() divides up; a different limit
// here needs a different layout there.
const Button Index[] = {
    {"Index", &DataFiles::IndexKey, &PositiveInteger, {atMost(2000)}, Entry::Magnitude, indexAtLeastOne}};
// The two keys hold each other in order, whichever of them is typed: with a search for 1234, a
// first key of 2000 is brought down to 1234. The bucket arithmetic needs a distance between them
// that is not negative.
const Button Buckets[] = {
    // The record searched for lies within the keys a bucket number can
    // reach, and at or after the first key.
    {"Search Record", &DataFiles::SearchRecordKey, &PositiveInteger, {atMost(20000)}, Entry::Magnitude,
     keepAtLeast<DataFiles, &DataFiles::SearchRecordKey, &DataFiles::FirstBucketKey>},
    {"Bucket No", &DataFiles::BucketNumber, &PositiveInteger, {atMost(20000)}, Entry::Magnitude},
    {"Records", &DataFiles::RecordsPerBucket, &PositiveInteger, {atMost(20000)}, Entry::Magnitude},
    {"1st Bucket Key", &DataFiles::FirstBucketKey, &PositiveInteger, {}, Entry::Magnitude,
     keepAtMost<DataFiles, &DataFiles::FirstBucketKey, &DataFiles::SearchRecordKey>}};
// 11111111 is eight ones read as a decimal number, matching how DataByte is held. Error Bit counts
// from the right, from 0 for the last digit to 7 for the first.
const Button Parity[] = {
    {"1 Byte Data", &DataFiles::DataByte, &BinaryByte, {atMost(11111111)}, Entry::Magnitude},
    {"Error Bit", &DataFiles::ErrorBit, &PositiveInteger, {atMost(7)}, Entry::Magnitude}};
// 1023 is the largest address that fits the ten binary digits the packet drawing gives it. The
// coefficient stays within 1 to 9; at 0 the terms of the checksum would all vanish.
const Button Crc[] = {
    {"Data Address", &DataFiles::DataAddress, &PositiveInteger, {atMost(1023)}, Entry::Magnitude},
    {"Coefficient", &DataFiles::CrcCoefficient, &PositiveInteger, {atMost(9), atLeastOrEqual(1)}, Entry::Magnitude}};

using toolbar::WithCalculations;
using toolbar::WithoutCalculations;

// A row's place in this array is its sub-topic number, 0 to 7, which the switches and comparisons
// use as a literal; moving a row means changing them too. lastPair is -1 in rows without a value
// to enter. Check Digits has one pair but no button table, so subTopicSetup(), valueKind(),
// setValueLabels() and valueEntered() serve its pair 0 by hand.
const SubTopicRow<DataFiles> Rows[] = {
    {.title = "Fixed Length Record.", .lastPair = -1},
    {.title = "Sequential Files.", .lastPair = -1, .toolbarMask = WithoutCalculations,
     .triggers = {"Start Search", "Stop Search"}},
    {.title = "Index Sequential Files.", .buttons = Index, .toolbarMask = WithoutCalculations},
    {.title = "Random Access Hash Tables.", .lastPair = -1, .triggers = {"Records", "Duplicate"}},
    {.title = "Locating Individual Records.", .buttons = Buckets},
    {.title = "Check Digits.", .lastPair = 0, .toolbarMask = WithoutCalculations, .triggers = {"New customer"}},
    {.title = "Parity Error Checking.", .buttons = Parity, .toolbarMask = WithoutCalculations,
     .triggers = {"Odd Parity", "Clear Error"}},
    {.title = "Cyclic Redundancy Check.", .buttons = Crc, .toolbarMask = WithoutCalculations,
     .triggers = {"New Packet"}},
};

// Without a random source the result is 0 and the callers still get usable data: key parts of 1,
// 01 and 1, customer number 1 and packet bytes of 0.
double rnd()
{
    platform::RandomSource* random = platform::services().random;
    return random ? random->next() : 0.0;
}

void reseed()
{
    if (platform::RandomSource* random = platform::services().random)
        random->randomize();
}

// Positions are given in twips, 15 to a pixel: 5400, 150, 240, 615 becomes 360, 10, 16, 41. The
// integer division drops any remainder.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

} // namespace

// Builds the controls once for all sub-topics. Four value pairs cover the longest button table,
// Buckets. The search controls are made hidden, and Proc_1() shows them for sub-topic 1.
DataFiles::DataFiles()
    : ValueButtonForm(QStringLiteral("DataFiles"), Number, QStringLiteral("DATA FILES"))
{
    createValuePairs(4);
    createTriggers(3);
    // Each tick advances the search by one key; the Start Search and Stop Search triggers switch
    // this timer on and off.
    Timer2 = createTimer(200, [this] { searchStep(); });
    // The panel is passed as the parent, so this form keeps plain pointers and does not delete
    // these controls itself.
    UpDown1 = new UpDown(Panel3D1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(twipsRect(5400, 150, 240, 615));
    runHandler(UpDown1, &UpDown::upClicked, [this] { moveSearchKey(1); });
    runHandler(UpDown1, &UpDown::downClicked, [this] { moveSearchKey(-1); });
    UpDown1->hide();
    Label1 = new Label(QStringLiteral("Search for key."), Panel3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(5760, 300, 1800, 255));
    Label1->hide();
}

// The span refers to a table with static storage, so it stays valid after the call.
std::span<const SubTopicRow<DataFiles>> DataFiles::subTopicRows() const
{
    return Rows;
}

SubTopicSetup DataFiles::subTopicSetup(int subTopic) const
{
    // The parity buttons name the kind and the error their next press gives.
    SubTopicSetup setup = SubTopicTableForm::subTopicSetup(subTopic);
    // ParityMode is 0 for even, 1 for odd and 2 for none, so at 0 the caption offers odd.
    // ErrorCleared is 0 while the error is present, which is why 0 offers Clear Error. The size
    // test guards both index writes.
    if (subTopic == 6 && setup.triggerCaptions.size() > 1) {
        setup.triggerCaptions[0] = ParityMode == 0   ? QStringLiteral("Odd Parity")
                                   : ParityMode == 1 ? QStringLiteral("No Parity")
                                                     : QStringLiteral("Even Parity");
        setup.triggerCaptions[1] = ErrorCleared != 0 ? QStringLiteral("Make Error") : QStringLiteral("Clear Error");
    }
    // Sub-topic 5 has no button table to take a caption from.
    if (subTopic == 5)
        setup.buttonCaptions = QStringList{QStringLiteral("Customer No.")};
    return setup;
}

// Makes its own changes to the controls before the base version runs. DrawParityCheck() may have
// disabled the second button and label, so they are enabled ahead of the base call; done after it,
// this could undo what a drawing has just set.
void DataFiles::Proc_1()
{
    const int shown = subTopic();
    // The fixed-length record needs no value panel: its drawing takes the
    // taller layout.
    if (Panel3D1)
        Panel3D1->setVisible(shown != 0);
    const bool search = shown == 1;
    UpDown1->setVisible(search);
    UpDown1->setEnabled(search);
    Label1->setVisible(search);
    // Only the parity sub-topic rests its second button while no error is made.
    if (SelectButton(1))
        SelectButton(1)->setEnabled(true);
    if (InputLabel(1))
        InputLabel(1)->setEnabled(true);
    ValueButtonForm::Proc_1();
}

// Resets the entered values and the search together, whichever sub-topic is passed; the CRC pair
// alone waits for sub-topic 7. ParityMode, ErrorCleared, DuplicateRecord and CustomerDrawn are not
// touched, so those choices carry over.
void DataFiles::setDefaults(int subTopic)
{
    FirstBucketKey = 100;
    BucketNumber = 125;
    RecordsPerBucket = 12;
    SearchRecordKey = 1234;
    SearchKey = 1; // keys start at 1
    // -1 makes DrawSearchStrip() open with the beginning-of-file marker in its first slot.
    ScanKey = -1;
    SearchFound = false;
    IndexKey = 452;
    CustomerNumber = 55443320;
    // Eight decimal digits standing for bits, not a binary literal.
    DataByte = 10011011;
    ErrorBit = 4;
    if (subTopic == 7) {
        CrcCoefficient = 4;
        DataAddress = 1023;
    }
}

int16_t DataFiles::drawingOffset(int subTopic) const
{
    return subTopic == 2 || subTopic == 4 || subTopic == 5 ? 60 : 0;
}

// The base class fills its labels first, then pair 0 of sub-topic 5 is written here. The cast to a
// whole number matters: QString::number() on the double itself would give 5.54433e+07 instead of
// 55443320.
void DataFiles::setValueLabels(int subTopic)
{
    ValueButtonForm::setValueLabels(subTopic);
    if (subTopic == 5) {
        if (Label* label = InputLabel(0))
            label->setCaption(QString::number(static_cast<qint64>(CustomerNumber)));
    }
}

// Pair 0 of sub-topic 5 borrows the whole-number heading, as it has no button to supply one; its
// other pairs get an empty text.
QString DataFiles::valueKind(int index) const
{
    if (subTopic() == 5)
        return index == 0 ? QString::fromUtf8(PositiveInteger.heading) : QString();
    return ValueButtonForm::valueKind(index);
}

// Stores the value, then sets the labels, then redraws, in that order, so that labels and drawing
// show the corrected value. Sub-topic 5 does its own storing: -123.7 becomes 123, and 123456789
// goes through CheckInputValue() and ends as 99999999.
void DataFiles::valueEntered(int index, double value)
{
    if (subTopic() == 5 && index == 0) {
        // Customer numbers are whole numbers of up to eight digits, held
        // exactly.
        double number = std::floor(std::fabs(value));
        // An infinite or undefined value becomes the limit before the comparison below, so it is
        // stored without a call to CheckInputValue().
        if (!std::isfinite(number))
            number = CustomerLimit;
        if (number > CustomerLimit) {
            // The check works on a copy; whatever becomes of that, the stored number is set to the
            // limit afterwards.
            double limited = static_cast<double>(number);
            CheckInputValue(limited, CustomerLimit, -1);
            number = CustomerLimit;
        }
        CustomerNumber = number;
        setValueLabels(5);
        results();
        return;
    }
    storeEntry(index, value);
    // The labels show the values in use: a key raised to 1, a first key
    // lowered to the search key.
    setValueLabels(subTopic());
    results();
}

// Notes what was asked for in a member and lets results() redraw from it; random data is made
// later, in drawSubTopic(). Sub-topic 1 returns early because its triggers steer the timer.
void DataFiles::triggerPressed(int index)
{
    switch (subTopic()) {
    case 1:
        if (index == 0) {
            // The count starts one before the first key, because searchStep() adds 1 before it
            // draws or compares.
            ScanKey = 0;
            SearchFound = false;
            Timer2->setEnabled(true);
            results();
        } else if (index == 1) {
            // The strip stays as it is; Start Search begins again from key 1, not from the key
            // reached here.
            Timer2->setEnabled(false);
        }
        return;
    case 3:
        if (index > 1)
            return;
        // 0 asks drawSubTopic() for new records; -1 keeps the present ones and has
        // DrawHashTables() add the first record's address to the overflow table.
        DuplicateRecord = index == 1 ? -1 : 0;
        break;
    case 5:
        if (index != 0)
            return;
        // Marks the stored number as used up, so that the redraw calls newCustomer().
        CustomerDrawn = 0;
        break;
    case 6:
        if (index == 0)
            ParityMode = static_cast<int16_t>(ParityMode >= 2 ? 0 : ParityMode + 1);
        else if (index == 1)
            ErrorCleared = toggled(ErrorCleared);
        else
            return;
        break;
    // Nothing to note down: the redraw itself brings a new packet.
    case 7: break;
    default: return;
    }
    results();
}

// The sum is formed as an int and held to 1 to 100 before narrowing, so Up at 100 and Down at 1
// leave the key where it is. Each press abandons a running search: the timer stops and the strip
// returns to the file's beginning, since a found mark would belong to the old key.
void DataFiles::moveSearchKey(int step)
{
    SearchKey = static_cast<int16_t>(std::clamp(SearchKey + step, 1, 100));
    Label1->setCaption(QStringLiteral("Search key ") + StandardText(static_cast<double>(SearchKey)));
    Timer2->setEnabled(false);
    ScanKey = -1;
    SearchFound = false;
    results();
}

// One timer tick. With SearchKey 3 the ticks bring ScanKey to 1, 2 and 3; on the third the timer
// stops, SearchFound is set so that later redraws show the result again, and the message is drawn
// after the strip.
void DataFiles::searchStep()
{
    // The timer can still be running when another sub-topic is on show; the strip would then be
    // painted into that picture.
    if (subTopic() != 1) {
        Timer2->setEnabled(false);
        return;
    }
    ++ScanKey;
    // An upper bound for the run. The up-down control keeps SearchKey within 100, so a match stops
    // the search well before it.
    if (ScanKey > 1000)
        Timer2->setEnabled(false);
    DrawSearchStrip(true);
    if (ScanKey == SearchKey) {
        Timer2->setEnabled(false);
        SearchFound = true;
        DrawSearchResult();
    }
}

// Makes key parts for records 1 to 7; slot 0 stays unused. With rnd() below 1 the outer parts run
// from 1 to 98 and the middle one from 01 to 09.
void DataFiles::newRecords()
{
    for (int i = 1; i <= 7; ++i) {
        InvoiceKeyPart1[i] = QString::number(static_cast<int>(std::floor(rnd() * 98.0)) + 1);
        InvoiceKeyPart2[i] = QStringLiteral("0") + QString::number(static_cast<int>(std::floor(rnd() * 9.0)) + 1);
        InvoiceKeyPart3[i] = QString::number(static_cast<int>(std::floor(rnd() * 98.0)) + 1);
    }
}

// A new stored customer number whose check digit is a single digit.
void DataFiles::newCustomer()
{
    // A remainder of 10 would need two digits, so such a number is drawn again: 26 gives 2 times 2
    // plus 6 = 10 and is refused. The loop is bounded; if a thousand tries failed, the last number
    // would stand.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        reseed();
        StoredCustomerNumber = clampToInt32(roundHalfEven(static_cast<double>(rnd()) * 100000000 + 1));
        if (weightedSum(QString::number(StoredCustomerNumber)) % 11 <= 9)
            break;
    }
    // Keeps this number through later redraws until New customer sets the mark back to 0.
    CustomerDrawn = -1;
}

// Rounding after scaling by 255 lets both ends, 0 and 255, occur.
void DataFiles::newPacket()
{
    reseed();
    for (int16_t& byte : PacketBytes)
        byte = static_cast<int16_t>(roundHalfEven(static_cast<double>(rnd()) * 255));
}

// Splits the distance from the first key into whole buckets and a remainder. With the defaults,
// 1234 - 100 = 1134 and 1134 / 12 = 94.5, so location is 219.5, bucket 125 + 94 = 219, offset 1134
// - 1128 = 6 and position 7.
DataFiles::BucketPlace DataFiles::bucketPlace() const
{
    BucketPlace place;
    const double s = SearchRecordKey;
    // Keeps the distance from going negative, which would give a negative quotient and a bucket
    // before the starting one.
    const double f = std::min<double>(FirstBucketKey, s);
    const double r = RecordsPerBucket;
    const double b = BucketNumber;
    // Fewer than one record to a bucket, zero included, leaves defined false and avoids the
    // division; DrawBuckets() tests it before using the numbers.
    if (r < 1)
        return place;
    place.defined = true;
    place.location = (s - f) / r + b;
    // Records lie in key order, r to a bucket: the record's bucket is the
    // whole number of buckets before it, its place the remainder.
    const double before = std::floor((s - f) / r);
    place.bucket = clampToInt32(std::floor(b) + before);
    place.offset = clampToInt32(std::floor(s - f - before * r));
    place.position = place.offset + 1;
    return place;
}

// The first digit weighs as much as the text is long: 55443320 gives 40 + 35 + 24 + 20 + 12 + 9 +
// 4 + 0 = 144. A character that is not a digit counts as 0 but still takes up a weight. The modulo
// 11 is left to the caller.
int32_t DataFiles::weightedSum(const QString& digits)
{
    int32_t sum = 0;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        const int digit = digits[i].isDigit() ? digits[i].digitValue() : 0;
        sum += digit * (n - i);
    }
    return sum;
}

// Works out what is sent, what arrives and how the receiver judges it. The default 10011011 has
// five 1s, so even parity adds a 1 and sends six; an error in bit 4 turns it into 10001011, the
// receiver counts five, and an odd count under even parity gives Data Error.
DataFiles::Parity DataFiles::parity() const
{
    Parity p;
    QString text;
    FormatBinary8(clampToInt32(roundHalfEven(DataByte)), text);
    // Padding to eight characters makes index 0 bit 7 and index 7 bit 0, which the lookups here
    // and in DrawParityCheck() rely on.
    text = (QStringLiteral("00000000") + text.trimmed()).right(8);
    p.sent = text;
    const int ones = static_cast<int>(text.count(u'1'));
    if (ParityMode == 0)
        p.parityBit = ones % 2 == 1 ? QStringLiteral("1") : QStringLiteral("0");
    else if (ParityMode == 1)
        p.parityBit = ones % 2 == 1 ? QStringLiteral("0") : QStringLiteral("1");
    // In mode 2 parityBit stays empty and counts as 0.
    const int bit = p.parityBit == QStringLiteral("1") ? 1 : 0;
    p.onesSent = ones + bit;
    p.received = text;
    if (ErrorCleared == 0) {
        // Turns a bit number into a text index: bit 4 is character 3. The clamp keeps the index
        // inside the eight characters.
        const int place = 7 - std::clamp<int>(ErrorBit, 0, 7);
        p.received[place] = p.received[place] == u'1' ? u'0' : u'1';
    }
    // The parity bit is taken as arriving unchanged; the error above touches a data bit.
    p.onesReceived = static_cast<int>(p.received.count(u'1')) + bit;
    if (ParityMode == 2) {
        // Without a parity bit the receiver has nothing to check against.
        p.verdict = QStringLiteral("No check: data accepted.");
    } else {
        const bool evenWanted = ParityMode == 0;
        p.verdict = (p.onesReceived % 2 == 0) == evenWanted ? QStringLiteral("Data Correct.")
                                                            : QStringLiteral("Data Error.");
    }
    return p;
}

// Narrows a key down in three steps. For 452: 451 / 200 gives cylinder 2, whose first key is 401;
// 51 / 20 gives surface 2, whose first key is 441; row 5 of that surface holds 451 to 453, so
// sector is 4.
DataFiles::IndexPlace DataFiles::indexPlace(int key)
{
    IndexPlace place;
    key = std::clamp(key, 1, 2000);
    // Subtracting 1 first keeps the last key of a cylinder in it: 200 belongs to cylinder 0, and
    // 201 begins cylinder 1.
    place.cylinder = (key - 1) / 200;
    const int first = 200 * place.cylinder + 1;
    place.surface = (key - first) / 20;
    place.firstKey = first + 20 * place.surface;
    // The rows cover the surface's 20 keys without gap or overlap, so one row matches; rows count
    // from 1, sectors from 0.
    for (int row = 1; row <= 8; ++row)
        if (key >= sectorRowFirst(place.firstKey, row) && key <= sectorRowLast(place.firstKey, row))
            place.sector = row - 1;
    return place;
}

// The surface's 20 keys in 8 rows of two or three: row j ends at the key
// before the boundary f + 1 + 2.4 j.
int DataFiles::sectorRowLast(int firstOfSurface, int row)
{
    // The last keys lie 2, 4, 7, 9, 12, 14, 16 and 19 after the first. Multiplying before dividing
    // lets whole numbers carry the step of 2.4.
    return row >= 8 ? firstOfSurface + 19 : firstOfSurface + (24 * row) / 10;
}

// Starts one past the end of the row before, so the rows stay joined if the division in
// sectorRowLast() is changed.
int DataFiles::sectorRowFirst(int firstOfSurface, int row)
{
    return row <= 1 ? firstOfSurface : sectorRowLast(firstOfSurface, row - 1) + 1;
}

// Key 005037 squared is 25371369, which gives 371369. Zeros in front keep short squares at six
// characters, which the split into cylinder, surface and sector needs. A six-digit key squares to
// at most twelve digits, still exact in a double.
QString DataFiles::hashAddress(const QString& key)
{
    const double k = LeadingNumber(key);
    return (QStringLiteral("000000") + StandardText(k * k).trimmed()).right(6);
}

// The product is formed in double, so it cannot overflow: the largest total, eight bytes of 255
// with coefficient 9, is 4681800. A byte of 10 with coefficient 4 adds 400.
double DataFiles::checksum() const
{
    double sum = 0;
    for (int16_t byte : PacketBytes)
        sum += static_cast<double>(static_cast<double>(CrcCoefficient) * byte * byte);
    return sum;
}

// Explanatory paragraphs chosen by sub-topic number, in the order of Rows; an unknown number gives
// an empty list.
QStringList DataFiles::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("Files hold data, which assembled into a meaningful form becomes information. A "
                               "company's vehicle file, for example, is made of records, each built from fields of "
                               "fixed length."),
                QStringLiteral("A field of very variable content, such as 'accident damage', would waste space, so it "
                               "must be decided whether records are of fixed or variable length. Beginning-of-file "
                               "(BOF) and end-of-file (EOF) markers bound a file during a search."),
                QStringLiteral("The vehicle registration number serves as the unique record key; employee numbers "
                               "could serve as well."),
                QStringLiteral("Records are not normally stored in key order, so efficient access methods are "
                               "needed.")};
    case 1:
        return {QStringLiteral("Sequential files store records one after another: reaching record 1000 passes the 999 "
                               "before it. A counter can open the file at a known record."),
                QStringLiteral("Any other record is searched for from the start, which is slow for random access; "
                               "adding or deleting a record rewrites the whole file."),
                QStringLiteral("Sequential files suit backups and bulk archiving to magnetic tape."),
                QStringLiteral("They are ideal where every record is processed, such as a payroll run, and quicker "
                               "there than random access.")};
    case 2:
        return {QStringLiteral("The indexed sequential file exists only on a hard disk: the index finds the cylinder, "
                               "then the surface, then the sector, and a sequential search for the key follows within "
                               "the sector. Records lie wherever space is free and the index points to them."),
                QStringLiteral("A sector is the smallest unit read; it is copied into memory."),
                QStringLiteral("The indexes are stored with the file and loaded into memory. This is the most common "
                               "method, allowing both sequential and random access."),
                QStringLiteral("Updating variable-length records scatters data and lengthens seek times; sorting and "
                               "rewriting the file from time to time helps.")};
    case 3:
        return {QStringLiteral("Hashing computes disk addresses from record keys. Squaring gives long addresses, cut "
                               "here to six digits; other methods give small values."),
                QStringLiteral("The hashed address is decoded into cylinder (track), surface and sector."),
                QStringLiteral("Hashing inevitably produces duplicate or already allocated addresses, which the disk's "
                               "file allocation table identifies."),
                QStringLiteral("Records whose addresses are duplicated go to an overflow table, processed "
                               "separately.")};
    case 4:
        return {QStringLiteral("A sector is the smallest addressable area. Real disks have far more sectors than the "
                               "eight shown, each holding thousands of records."),
                QStringLiteral("This goes one step beyond the earlier file methods and identifies single records."),
                QStringLiteral("First the sector, then the position within it is calculated. The track is called a "
                               "bucket, each with a unique number."),
                QStringLiteral("There are thousands of buckets of thousands of records; a whole bucket is written "
                               "back, with its records sorted.")};
    case 5:
        return {QStringLiteral("Check digits reveal data-entry errors. Sales records are keyed by customer number, and "
                               "keying errors transpose, repeat or drop digits."),
                QStringLiteral("Each digit is multiplied by a weight and the products are summed; the remainder after "
                               "dividing by 11 (modulus 11) is the check digit, appended at the least significant "
                               "end."),
                QStringLiteral("Verification repeats the calculation on the keyed number. Equal check digits make it "
                               "likely that the record is the right one; manual checks follow."),
                QStringLiteral("Most errors are trapped, but two numbers can share a check digit (press \"New "
                               "customer\" repeatedly to see it). Files also grow by the check digits.")};
    case 6:
        return {QStringLiteral("Data must arrive free of errors: corrupted data is flagged and sent again. A parity bit "
                               "added to each byte acts as a check digit."),
                QStringLiteral("Even parity keeps the count of 1s even (0, 2, 4, 6, 8), odd parity odd (1, 3, 5, 7, 9). "
                               "The wrong kind of count at the receiver is flagged as an error."),
                QStringLiteral("Two bit errors cancel and pass unnoticed, so critical data needs stronger checks. "
                               "Parity adds one redundant bit to every byte."),
                QStringLiteral("Television teletext uses odd parity for page characters, shown as a blank when wrong, "
                               "and Hamming codes for page and row addresses. Odd parity always sends at least one "
                               "1.")};
    case 7:
        return {QStringLiteral("Packets of a hundred or more characters need an overall check; cyclic redundancy "
                               "checking (CRC) is one method."),
                QStringLiteral("A packet holds a destination address, the data and a checksum. The receiver accepts "
                               "only packets addressed to it and repeats the checks."),
                QStringLiteral("Each data byte (0 to 255) gives a term: the byte value squared times a coefficient. The "
                               "terms are totalled into a checksum, converted to binary and attached."),
                QStringLiteral("Source and destination need the same calculation: the receiver reads the coefficient "
                               "and checksum and repeats it. Large values need the same truncation at both ends.")};
    default: return {};
    }
}
