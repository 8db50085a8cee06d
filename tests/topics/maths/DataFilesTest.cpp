/*
 * Checks the data files window in its eight sub-topics, 0 to 7. Two parameterised suites run
 * tables through the fixture: one for the labels, values and text a sub-topic opens with, one for
 * what becomes of a typed value. The remaining tests open a sub-topic, change the window's public
 * fields or press its buttons, and then read back the drawing, the calculations or a returned
 * result. A field assigned directly reaches the drawing only after a redraw, so layoutRedraw()
 * stands between such an assignment and the checks on drawn text. Pure calculations such as
 * weightedSum() and indexPlace() are called as static functions, without a window.
 */
#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "library/NumberText.h"
#include "platform/Timer.h"
#include "shell/LateBinding.h"
#include "shell/LayoutRedraw.h"
#include "shell/ShellState.h"
#include "topics/maths/DataFiles.h"

#include <cmath>

namespace {

// Index of this window's slot in SelectedSubTopic, worked out at compile time from the name.
constexpr int16_t Number = formNumberOf("DataFiles");

// No contents entry opens the window: a caller stores the sub-topic and
// loads the window by name, whose set-up draws it.
class DataFilesTest : public TopicWindowFixture<DataFiles> {
protected:
    DataFilesTest() : TopicWindowFixture(QStringLiteral("DataFiles")) {}

    // Stores the sub-topic, shows the window, and calls Proc_1() only when the window that comes
    // back does not already match. The result is null if the shown window is not a DataFiles, so
    // tests assert on it before using window.
    DataFiles* open(int subTopic) override
    {
        SelectedSubTopic[Number] = static_cast<int16_t>(subTopic);
        window = qobject_cast<DataFiles*>(shell::showWindow(QStringLiteral("DataFiles")));
        // The number and the caption must both agree: the number alone would not show that the
        // title on screen belongs to this sub-topic.
        if (window && window->subTopic() == subTopic && window->caption().endsWith(expectedTitle(subTopic)))
            return window;
        if (window)
            window->Proc_1();
        return window;
    }

    // The sub-topic indexes the table directly, so it must be 0 to 7, and the titles must stay in
    // sub-topic order.
    static QString expectedTitle(int subTopic)
    {
        static const char* Titles[] = {"Fixed Length Record.",          "Sequential Files.",
                                       "Index Sequential Files.",       "Random Access Hash Tables.",
                                       "Locating Individual Records.", "Check Digits.",
                                       "Parity Error Checking.",        "Cyclic Redundancy Check."};
        return QString::fromUtf8(Titles[subTopic]);
    }

    void layoutRedraw()
    {
        // Needs a name: the scope has to live until results() returns, and an unnamed temporary
        // would end before the drawing began.
        const LayoutRedrawScope layout;
        window->results();
    }

    bool drawingHas(const QString& text) const { return picture().contains(text); }
};

// ---- Every sub-topic as it opens --------------------------------------------

class DataFilesOpeningTest : public DataFilesTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(DataFilesOpeningTest, OpensWithItsDefaults)
{
    // A fatal failure inside a helper returns only from that helper. The wrapper ends the test as
    // well, so the heading is not read through a null window.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(GetParam()));
    EXPECT_EQ(window->heading(), QStringLiteral("DATA FILES"));
}

// The bucket figures of sub-topic 4 hang together: 1134 / 12 = 94.5, added to bucket 125 gives the
// 219.5 that is drawn, and the fraction gives 0.5 x 12 + 1 = 7. Changing one default means
// reworking the drawn and calculated lines with it.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, DataFilesOpeningTest,
    ::testing::Values(
        SubTopicDefaults{0, "Fixed Length Record.", {}, {},
                         {"Company Transport Record.", "Record Length = 8 + 10 + 6 + 15 + 12 + 6 = 57 characters.",
                          "BOF", "EOF"},
                         {"File Length = 57 characters \u00D7 No. Records."}},
        SubTopicDefaults{1, "Sequential Files.", {}, {}, {"Record BOF", "Record key. 5", "Compare keys.", "1"}, {}},
        // Key 452: cylinder 2, surface 2 (keys 441 to 460), sector 4.
        SubTopicDefaults{2, "Index Sequential Files.", {"Index"}, {"452"},
                         {"Keys  441 to  460", "Keys  451 to  453",
                          "Record ' 452 ' found in cylinder  2, surface  2, sector  4."},
                         {}},
        SubTopicDefaults{3, "Random Access Hash Tables.", {}, {}, {"Overflow Table.", "Methods of creating addresses."},
                         {}},
        // 1134 keys after the first, 12 to a bucket: 94 full buckets and 6
        // records before it, so the 7th record of bucket 219.
        SubTopicDefaults{4, "Locating Individual Records.", {"Search Record", "Bucket No", "Records", "1st Bucket Key"},
                         {"1234", "125", "12", "100"},
                         {"+ Bucket number = 219.5", "Record is No. 7 in Bucket  219",
                          "Record position in bucket = (fraction \u00D7 12) + 1 =  7", "\u00D7 12 =  6"},
                         {"Record position in Bucket = (0.50 \u00D7 12) + 1 = 7", "Record is No. 7 in Bucket  219"}},
        SubTopicDefaults{5, "Check Digits.", {"Customer No."}, {"55443320"},
                         {"Check digit", "Divide total by 11, remainder becomes the check digit."}, {}},
        // Even parity, bit 4 flipped: five 1s, parity 1, six sent, five received.
        SubTopicDefaults{6, "Parity Error Checking.", {"1 Byte Data", "Error Bit"}, {"10011011", "4"},
                         {"Even Parity Selected.", "For Even Parity, Parity Bit set to 1",
                          "Total number of binary 1s sent =  6, is Even",
                          "Total number of received binary 1s =  5, is Odd", "Data Error."},
                         {}},
        SubTopicDefaults{7, "Cyclic Redundancy Check.", {"Data Address", "Coefficient"}, {"1023", "4"},
                         {"Address =  1023", "Coefficient =  4", "1111111111", "Coefficient = 0100"}, {}}));

// ---- Entered values ------------------------------------------------------------

class DataFilesEntryTest : public DataFilesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DataFilesEntryTest, LimitsTheEnteredValue)
{
    checkEntry(GetParam());
}

// Expected where an entry is pulled back into range. Key 0 in sub-topic 2 becomes 1 as well, but
// its case names no message.
const QString Limited = QStringLiteral("Input range limited.: ");

// In sub-topic 4 the two keys bound each other: a search key of 50 rises to the first key, 100,
// and a first key of 2000 drops to the search key, 1234. That is why the ten-to-a-bucket case
// lists 12764 before 1425, which is above the default search key and would be cut back. Customer
// number 55443321 is a telling value: single precision steps in fours at that size and would turn
// it into 55443320.
INSTANTIATE_TEST_SUITE_P(
    Values, DataFilesEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 2, .button = 0, .typed = "0", .label = "1", .worked = {},
                  .drawn = {"Record ' 1 ' found in cylinder  0, surface  0, sector  0."}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "2500", .label = "2000", .worked = {},
                  .drawn = {"Record ' 2000 ' found in cylinder  9, surface  9, sector  7."}, .message = Limited},
        EntryCase{.subTopic = 4, .button = 0, .typed = "50", .label = "100", .worked = {},
                  .drawn = {"Record is No. 1 in Bucket  125"}, .message = Limited},
        EntryCase{.subTopic = 4, .button = 3, .typed = "2000", .label = "1234", .worked = {},
                  .drawn = {"Record is No. 1 in Bucket  125"}, .message = Limited},
        // Ten to a bucket: the 12764th key from 1425 is the 10th of bucket 2333.
        EntryCase{.subTopic = 4, .button = 2, .typed = "10", .label = "10", .worked = {},
                  .drawn = {"Record is No. 10 in Bucket  2333"},
                  .typedFirst = {{0, "12764"}, {3, "1425"}, {1, "1200"}}},
        // Customer numbers are held exactly.
        EntryCase{.subTopic = 5, .button = 0, .typed = "55443321", .label = "55443321", .worked = {}, .drawn = {}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "123456789", .label = "99999999", .worked = {}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 6, .button = 1, .typed = "9", .label = "7", .worked = {}, .drawn = {"bit 7 error."},
                  .message = Limited},
        EntryCase{.subTopic = 7, .button = 0, .typed = "1500", .label = "1023", .worked = {}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 7, .button = 1, .typed = "0", .label = "1", .worked = {}, .drawn = {"Coefficient =  1"},
                  .message = Limited},
        EntryCase{.subTopic = 7, .button = 1, .typed = "12", .label = "9", .worked = {}, .drawn = {},
                  .message = Limited}));

// ---- Behaviour -----------------------------------------------------------------

TEST_F(DataFilesTest, BucketPlaceCountsRecordsInTheBucket)
{
    ASSERT_NE(open(4), nullptr);
    struct Case {
        double s, f, b, r;
        int bucket, position;
    };
    // Covers the edges of a bucket. With first key 100 and 12 to a bucket, key 111 has 11 records
    // before it and takes the last place of bucket 125, while 112 has 12 before it and opens
    // bucket 126. In the last case 45 records precede the key, 6 x 7 + 3, so it is 4th in bucket 3
    // + 6 = 9.
    const Case cases[] = {{1234, 100, 125, 12, 219, 7}, {12764, 1425, 1200, 10, 2333, 10},
                          {100, 100, 125, 12, 125, 1},  {111, 100, 125, 12, 125, 12},
                          {112, 100, 125, 12, 126, 1},  {55, 10, 3, 7, 9, 4}};
    for (const Case& c : cases) {
        // Assigning the fields directly goes round the limits on typed entries, and bucketPlace()
        // works from them without a redraw.
        window->SearchRecordKey = c.s;
        window->FirstBucketKey = c.f;
        window->BucketNumber = c.b;
        window->RecordsPerBucket = c.r;
        const auto place = window->bucketPlace();
        EXPECT_TRUE(place.defined);
        EXPECT_EQ(place.bucket, c.bucket) << c.s;
        EXPECT_EQ(place.position, c.position) << c.s;
        // Places count from 1 to the bucket size. A rounding slip at a bucket's edge would show
        // here as 0 or as one too many.
        EXPECT_GE(place.position, 1);
        EXPECT_LE(place.position, static_cast<int>(c.r));
    }
    // With no records to a bucket there is nothing to divide by, so the place is reported as
    // undefined and the drawing says so in words.
    window->RecordsPerBucket = 0;
    EXPECT_FALSE(window->bucketPlace().defined);
    layoutRedraw();
    EXPECT_TRUE(drawingHas(QStringLiteral("No records in a bucket: no location.")));
}

// The record's place in its bucket is worked as printed: the fraction of a
// bucket carries the figures that give the sum (78 records of 264 before
// it: 0.2955 x 264 + 1 is 79.01), and with keys typed with a half the step
// prints its true value, the whole record number on a row of its own.
TEST_F(DataFilesTest, RecordPositionStepGivesItsResult)
{
    ASSERT_NE(open(4), nullptr);
    // 0.29545 x 264 + 1 is 78.9988, which rounds to the printed 79, where four figures would not
    // do. For key 1234.5, 1134.5 / 12 leaves a fraction of 0.54167, so the step comes to 7.50 and
    // the record number is its whole part, 7.
    const struct {
        double s, f, r;
        const char* step;
        const char* record;
    } cases[] = {
        {178, 100, 264, "(0.29545 \u00D7 264) + 1 = 79", "Record is No. 79 in Bucket  125"},
        {1234.5, 100, 12, "(0.542 \u00D7 12) + 1 = 7.50", "Record is No. 7 in Bucket  219"},
    };
    for (const auto& c : cases) {
        window->SearchRecordKey = c.s;
        window->FirstBucketKey = c.f;
        window->BucketNumber = 125;
        window->RecordsPerBucket = c.r;
        layoutRedraw();
        const QStringList page = calculations();
        // The page is a list, so contains() wants a whole line equal to this text, not a part of
        // one.
        EXPECT_TRUE(page.contains(QStringLiteral("Record position in Bucket = ") + QString::fromUtf8(c.step)))
            << page.join(u'|').toStdString();
        EXPECT_TRUE(page.contains(QString::fromUtf8(c.record))) << page.join(u'|').toStdString();
    }
}

TEST_F(DataFilesTest, CheckDigitsTrapMostErrorsButNotAll)
{
    // Weights 8 down to 1 give 40 + 35 + 24 + 20 + 12 + 9 + 4 + 0 = 144. Changing the last two
    // digits from 20 to 12 gives 2 + 2 in place of 4 + 0, the same sum, so the check digit cannot
    // tell these two numbers apart.
    EXPECT_EQ(DataFiles::weightedSum(QStringLiteral("55443320")), 144);
    EXPECT_EQ(DataFiles::weightedSum(QStringLiteral("55443312")), 144);
    ASSERT_NE(open(5), nullptr);
    window->StoredCustomerNumber = 55443320;
    layoutRedraw();
    EXPECT_TRUE(drawingHas(QStringLiteral("Same check digit. Valid data.")));
    EXPECT_TRUE(drawingHas(QStringLiteral("Operator key entry = 55443320")));
    EXPECT_TRUE(drawingHas(QStringLiteral("=  144")));
    // The division by 11 gives its whole quotient and the remainder that is
    // the check digit.
    EXPECT_TRUE(drawingHas(QStringLiteral("=  13 r 1")));
    // A wrong last digit no longer reads as the stored number.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("55443321")));
    EXPECT_TRUE(drawingHas(QStringLiteral("Operator key entry = 55443321")));
    // The typed number is held apart from the stored one. Its sum is 145, remainder 2, against the
    // stored remainder of 1, hence the re-key message.
    EXPECT_EQ(window->StoredCustomerNumber, 55443320);
    EXPECT_TRUE(drawingHas(QStringLiteral("Data entry invalid (re-key).")));
    // The stored number always has a single check digit.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(pressActionButton(window, 0));
        // A remainder by 11 can be 10, which needs two digits, so numbers giving 10 must not be
        // stored.
        EXPECT_LE(DataFiles::weightedSum(QString::number(window->StoredCustomerNumber)) % 11, 9);
    }
}

TEST_F(DataFilesTest, ParityKindsAndErrors)
{
    ASSERT_NE(open(6), nullptr);
    struct Step {
        int press;
        QString verdict;
        QString heading;
    };
    // Odd parity with the error, then no parity: nothing to check against.
    ASSERT_TRUE(pressActionButton(window, 0));
    // Button 0 steps the parity round from even to odd to none and back to even, so the order of
    // these presses matters.
    EXPECT_TRUE(drawingHas(QStringLiteral("Odd Parity Selected.")));
    // The data byte 10011011 already holds five 1s, so odd parity adds a 0 and five are sent.
    EXPECT_TRUE(drawingHas(QStringLiteral("Total number of binary 1s sent =  5, is Odd")));
    EXPECT_TRUE(drawingHas(QStringLiteral("Data Error.")));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(drawingHas(QStringLiteral("No Parity Selected.")));
    EXPECT_EQ(window->parity().verdict, QStringLiteral("No check: data accepted."));
    EXPECT_FALSE(drawingHas(QStringLiteral("Data Error.")));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(drawingHas(QStringLiteral("Even Parity Selected.")));
    // Clearing the error: the data arrives correct and the bit button rests.
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_TRUE(drawingHas(QStringLiteral("Data Correct.")));
    EXPECT_FALSE(window->SelectButton(1)->isEnabled());
    // The captions name what the next press will do, not the present state: even parity is
    // selected and the error is off.
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Odd Parity", "Make Error"}));
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_TRUE(window->SelectButton(1)->isEnabled());
    // Resting the error bit leaves the next sub-topic's button alone.
    ASSERT_TRUE(pressActionButton(window, 1));
    // Button 1 is the error bit in sub-topic 6 but the coefficient in sub-topic 7, so its disabled
    // state must not carry over.
    ASSERT_NE(open(7), nullptr);
    EXPECT_TRUE(window->SelectButton(1)->isEnabled());
    ASSERT_NE(open(6), nullptr);
    EXPECT_NE(window->ErrorCleared, 0); // kept for the life of the window
    // Turns the error back on. With it cleared no bit would be flipped, and the received byte
    // below would equal the one sent.
    ASSERT_TRUE(pressActionButton(window, 1));
    // Bit 0 is the right-most digit.
    window->ErrorBit = 0;
    EXPECT_EQ(window->parity().received, QStringLiteral("10011010"));
}

// Walks all 2000 keys and counts the rows that hold each one. Exactly one row must match: none
// would mean a gap between sectors, two an overlap.
TEST_F(DataFilesTest, IndexFindsEveryKeyInOneSector)
{
    for (int key = 1; key <= 2000; ++key) {
        const auto place = DataFiles::indexPlace(key);
        int rows = 0;
        // Rows count from 1 here, while the drawing numbers sectors from 0, as for key 1 in sector
        // 0.
        for (int row = 1; row <= 8; ++row) {
            const int first = DataFiles::sectorRowFirst(place.firstKey, row);
            const int last = DataFiles::sectorRowLast(place.firstKey, row);
            // A surface's 20 keys are shared among 8 sectors, 2.5 on average, so a row holds two
            // or three.
            EXPECT_GE(last - first + 1, 2);
            EXPECT_LE(last - first + 1, 3);
            rows += key >= first && key <= last;
        }
        // Stops at the first bad key, as a broken boundary could otherwise report hundreds.
        ASSERT_EQ(rows, 1) << key;
    }
    // The steps fall just after a multiple: 20 keys fill a surface and ten surfaces, 200 keys,
    // fill a cylinder, so 21 and 201 are the first keys of the next ones.
    EXPECT_EQ(DataFiles::indexPlace(20).surface, 0);
    EXPECT_EQ(DataFiles::indexPlace(21).surface, 1);
    EXPECT_EQ(DataFiles::indexPlace(201).cylinder, 1);
}

// The cylinder pointer starts after the longest row of keys: a key in the
// upper cylinders, whose rows have four figures either side, leaves its
// row clear of the pointer.
TEST_F(DataFilesTest, CylinderPointerClearOfItsRow)
{
    for (const char* key : {"1001", "1500", "2000", "1777", "1"}) {
        // Made afresh for each key and before the window opens, so one key's drawing is not judged
        // along with another's.
        FitRecording recording;
        ASSERT_NE(open(2), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(key)));
        const QStringList found = shownFitFindings(window, QStringLiteral("DataFiles"), 2);
        EXPECT_TRUE(found.isEmpty()) << key << ": " << found.join(u'\n').toStdString();
    }
}

TEST_F(DataFilesTest, HashAddressesAndOverflow)
{
    // The address is the last six figures of the key squared: 1011 x 1011 = 1022121 gives 022121.
    // It stays text, since a number would lose the leading zero.
    EXPECT_EQ(DataFiles::hashAddress(QStringLiteral("001011")), QStringLiteral("022121"));
    EXPECT_EQ(DataFiles::hashAddress(QStringLiteral("045037")), QStringLiteral("331369"));
    ASSERT_NE(open(3), nullptr);
    const QString key = window->InvoiceKeyPart1[1];
    ASSERT_TRUE(pressActionButton(window, 1)); // Duplicate keeps the records
    EXPECT_EQ(window->InvoiceKeyPart1[1], key);
    // Overflow slots are used from 1 upwards, one for each press, so slot 2 must still be empty
    // after the first.
    EXPECT_FALSE(window->OverflowKeys[1].isEmpty());
    EXPECT_TRUE(window->OverflowKeys[2].isEmpty());
    layoutRedraw(); // a redraw enters no further duplicate
    EXPECT_TRUE(window->OverflowKeys[2].isEmpty());
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(pressActionButton(window, 1));
    // Nine presses have been made by now, enough to reach slot 8.
    EXPECT_FALSE(window->OverflowKeys[8].isEmpty());
}

// Each hashing method keeps a part of a worked number: the lines say which
// in words, so no "=" joins two different numbers.
TEST_F(DataFilesTest, HashLinesNameThePartTheyKeep)
{
    ASSERT_NE(open(3), nullptr);
    // Joins the three parts of the first record's key and pads on the left with zeros to six
    // figures. The expected results are worked from the window's own key, so the test does not
    // depend on which records it holds.
    const QString key = (QStringLiteral("000000") + window->InvoiceKeyPart1[1] + window->InvoiceKeyPart2[1]
                         + window->InvoiceKeyPart3[1])
                            .right(6);
    const QString page = calculations().join(u'|');
    // The bar is the separator put in by join(), so this also checks that the words begin the line
    // straight after the comma.
    EXPECT_TRUE(page.contains(QStringLiteral(",|last six figures ("))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("= ("))) << page.toStdString();
    const double k = std::floor(LeadingNumber(key));
    // Only the whole part of a quotient or root is kept. Key 001011 would give 1011 / 569 = 1, and
    // a root of 31.8, so 31 + 1 = 32.
    EXPECT_TRUE(page.contains(QStringLiteral(", whole part ") + QString::number(std::floor(k / 569))))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral(", whole part ") + QString::number(std::floor(std::sqrt(k)))
                              + QStringLiteral(" + 1 =  ") + QString::number(std::floor(std::sqrt(k)) + 1)))
        << page.toStdString();
}

TEST_F(DataFilesTest, SearchStepsToTheKeyAndStops)
{
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(window->SearchKey, 1);
    for (int i = 0; i < 2; ++i)
        window->UpDown1->clickUp();
    EXPECT_EQ(window->SearchKey, 3);
    EXPECT_EQ(window->Label1->caption(), QStringLiteral("Search key  3"));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(window->Timer2->enabled());
    // Steps the search by hand instead of waiting for the timer. Two steps pass records 1 and 2
    // with the timer still running, and the third reaches key 3 and must switch it off.
    for (int i = 0; i < 2; ++i)
        window->searchStep();
    EXPECT_TRUE(window->Timer2->enabled());
    EXPECT_TRUE(drawingHas(QStringLiteral("Record key. 2")));
    window->searchStep();
    EXPECT_FALSE(window->Timer2->enabled());
    EXPECT_TRUE(drawingHas(QStringLiteral("Record  3 found.")));
    // A redraw has to keep the finished search on show and not go back to the start of the file.
    layoutRedraw();
    EXPECT_TRUE(drawingHas(QStringLiteral("Record  3 found.")));
    EXPECT_FALSE(drawingHas(QStringLiteral("Record BOF")));
    // The down arrow stops at key 1.
    for (int i = 0; i < 5; ++i)
        window->UpDown1->clickDown();
    EXPECT_EQ(window->SearchKey, 1);
}

TEST_F(DataFilesTest, PacketAddressAndChecksum)
{
    ASSERT_NE(open(7), nullptr);
    window->PacketBytes.fill(255);
    window->CrcCoefficient = 9;
    // With all bytes at 255 the sum is 9 x 520200 = 4681800, beyond sixteen bits. The polynomial
    // drawn below is its low sixteen bits: 4681800 - 71 x 65536 = 28744, which is
    // 0111000001001000.
    EXPECT_EQ(window->checksum(), 4681800.0);
    layoutRedraw();
    EXPECT_TRUE(drawingHas(QStringLiteral("Polynomial = 0111000001001000")));
    EXPECT_TRUE(drawingHas(QStringLiteral("Coefficient = 1001")));
}

TEST_F(DataFilesTest, NotesFillFourParagraphsInEverySubTopic)
{
    for (int sub = 0; sub <= 7; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        // Empty texts are passed over, so only paragraphs with something in them count towards the
        // four.
        EXPECT_EQ(std::count_if(notes.cbegin(), notes.cend(), [](const QString& t) { return !t.isEmpty(); }), 4)
            << "sub-topic " << sub;
    }
}

} // namespace
