/*
 * Draws random data for thirteen statistics sub-topics and works out the figures taught from them.
 * A sub-topic's number is its position in the table of rows, and the same number selects its
 * defaults, button actions, fresh draws, drawing offset and notes. Entered values and button
 * presses change the window's fields and then, apart from a pointer try, ask for the results
 * again. The draws fill member arrays, and the const calculations read those arrays and return
 * their sums in a struct, so the data must be drawn before a calculation is called. DataValues and
 * ValueCounts are shared by several sub-topics, each with its own index range and order, so their
 * content belongs to the last one that filled them.
 */
#include "topics/maths/DataAnalysis.h"

#include "contents/FormNumbers.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueEntry.h"
#include "shell/WindowServices.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("DataAnalysis");

using namespace valueKinds;
using Button = ValueButton<DataAnalysis>;

// Looked up again on each call and possibly null, which is why rnd and reseed test it and newBalls
// asks for it before repeating its draw.
platform::RandomSource* randomSource()
{
    return platform::services().random;
}

// The next random number in [0, 1); 0 without a random source.
double rnd()
{
    platform::RandomSource* random = randomSource();
    return random ? random->next() : 0.0;
}

// A value in hundredths, as the tables print it: random data drawn so are
// the very data the tables show and their sums add.
double hundredths(double value)
{
    // Scaling by 100 before the rounding and back after it leaves two decimals: 3.14159 becomes
    // 314.159, then 314, then 3.14. trend() relies on this when it turns its sums into whole
    // hundredths.
    return static_cast<double>(roundHalfEven(value * 100) / 100);
}

// Without a random source this does nothing, and the draws that follow it give 0.
void reseed()
{
    if (platform::RandomSource* random = randomSource())
        random->randomize();
}

// Rounds first and then limits the result to what an int16_t holds, so that a large product does
// not wrap round to a negative number.
int16_t nearestWhole(double value)
{
    return clampToInt16(roundHalfEven(value));
}

// No dice means one die, without a message.
void atLeastOneDie(DataAnalysis& window)
{
    if (window.DiceCount == 0)
        window.DiceCount = 1;
}

// Raises an entry of 0 to 1, the lowest face throwDice can roll. With a wanted face of 0 no throw
// could ever count as a success.
void diceValueAtLeastOne(DataAnalysis& window)
{
    if (window.DiceValue < 1)
        window.DiceValue = 1;
}

// A maximum entered below the minimum swaps the two, so the range is
// always read from its low end.
void orderedRange(DataAnalysis& window)
{
    if (window.MinRange > window.MaxRange) {
        // The old maximum is kept in a local because MaxRange is overwritten before MinRange is
        // set. Both ends are rounded on the way: a minimum of 25 with 10 entered as the maximum
        // becomes the range 10 to 25. Equal ends are left alone.
        const double low = static_cast<double>(roundHalfEven(window.MaxRange));
        window.MaxRange = static_cast<double>(roundHalfEven(window.MinRange));
        window.MinRange = low;
    }
}

// Weeks: at least ten more than the points averaged.
double pointsAndTen(const DataAnalysis& window)
{
    return window.PointCount + 10;
}
// The limit is a function and not a number because it moves with another field: 5 points ask for
// at least 15 weeks, 12 points for at least 22.
constexpr auto weeksAbovePoints = keepWithin<DataAnalysis, &DataAnalysis::WeekCount, Limit::AtLeast, pointsAndTen>;

// Six is the ceiling of both entries for different reasons: throwDice rolls for a whole count of 1
// to 6 dice, and no face is higher than 6.
const Button Dice[] = {
    {"No. Dice 1-6", &DataAnalysis::DiceCount, &PositiveInteger, {atMost(6)}, Entry::Magnitude, atLeastOneDie},
    {"Dice Value", &DataAnalysis::DiceValue, &PositiveInteger, {atMost(6)}, Entry::Magnitude, diceValueAtLeastOne}};
// The minimum has no fixed ceiling, since its rule ties it to MaxRange. The maximum goes through
// orderedRange, which may change both fields, so the labels of both have to be set again after an
// entry (see valueEntered).
const Button Quartiles[] = {
    {"Min range", &DataAnalysis::MinRange, &PositiveInteger, {}, Entry::Magnitude,
     keepAtMost<DataAnalysis, &DataAnalysis::MinRange, &DataAnalysis::MaxRange>},
    {"Max range", &DataAnalysis::MaxRange, &PositiveInteger, {atMost(999)}, Entry::Magnitude, orderedRange}};
// Uses the same MaxRange field as the quartiles. Here the range starts at 0, and countClasses
// divides it into ten classes.
const Button Cumulative[] = {
    {"Select Range", &DataAnalysis::MaxRange, &PositiveInteger, {atMost(999)}, Entry::Magnitude}};
// These take the Decimal kind where the other tables take a positive one, because the lower limit
// may be negative: setDefaults starts it at -25.
const Button Even[] = {{"Lower Value", &DataAnalysis::LowerValue, &Decimal, {atMost(50)}},
                       {"Upper Value", &DataAnalysis::UpperValue, &Decimal, {atMost(50)}}};
// The ceiling of 24 matches the clamp in drawFreshValues and sampling(). A higher limit here would
// need both of those, and the size of ShopSales, to follow.
const Button Sampling[] = {
    {"No. Values", &DataAnalysis::ValueCount, &PositiveInteger, {atMost(24), atLeast(5)}, Entry::Count},
    {"Tolerance", &DataAnalysis::Tolerance, &PositiveDecimal, {atMost(1), atLeast(0.3)}, Entry::Magnitude}};
// Shares ValueCount with the sampling sub-topic. fillSeries fills all 24 pairs whatever the count,
// so a higher count brings in pairs already drawn and leaves the earlier ones as they were.
const Button Correlation[] = {
    {"No. Values", &DataAnalysis::ValueCount, &PositiveInteger, {atMost(24), atLeast(5)}, Entry::Count}};
// Each count is held against the other: the weeks by the points plus ten, the points by the weeks.
// Fifty weeks is also where drawFreshValues and moving() clamp, so the three limits belong
// together.
const Button Moving[] = {
    {"Weeks", &DataAnalysis::WeekCount, &PositiveInteger, {atMost(50)}, Entry::Count, weeksAbovePoints},
    {"No points", &DataAnalysis::PointCount, &PositiveInteger, {atLeast(5)}, Entry::Count,
     keepAtMost<DataAnalysis, &DataAnalysis::PointCount, &DataAnalysis::WeekCount>}};
// At least four quarters means that the example quarter, drawn from 0 to 3, has data behind it.
const Button Seasons[] = {
    {"No. Quarters", &DataAnalysis::QuarterCount, &PositiveInteger, {atMost(16), atLeast(4)}, Entry::Count}};

using toolbar::WithCalculations;
using toolbar::WithGraph;

// The order of the rows is the numbering used by the switches below, so a row inserted in the
// middle shifts the cases after it as well as Offsets. Where a row has two triggers, the second
// caption is a starting text that subTopicSetup replaces when it follows the window's state.
const SubTopicRow<DataAnalysis> Rows[] = {
    {.title = "Frequency Distribution.", .triggers = {"Random Values", "Calculate Median"}},
    {.title = "Standard Deviation.", .triggers = {"Random Values"}},
    {.title = "Pie Chart.", .triggers = {"Random Values"}},
    {.title = "Probability Tree.", .triggers = {"Toss Coins", "One Coin"}},
    {.title = "Probability Addition Law.", .triggers = {"Pointer", "New Balls"}},
    {.title = "Probability Multiplication Law.", .buttons = Dice, .triggers = {"Throw Dice", "Reset Score"}},
    {.title = "Quartiles.", .buttons = Quartiles, .triggers = {"Random values"}},
    {.title = "Cumulative Frequency, Box Plot.", .buttons = Cumulative, .triggers = {"New Values"}},
    {.title = "Continuous Even Distribution.", .buttons = Even, .triggers = {"Random Values", "Rounded Values"}},
    {.title = "Sampling Theory.", .buttons = Sampling, .triggers = {"New Values"}},
    {.title = "Correlation Analysis.", .buttons = Correlation, .triggers = {"New Values", "Show Scatter"}},
    {.title = "Moving Average.", .buttons = Moving, .toolbarMask = WithGraph, .triggers = {"New Values"}},
    {.title = "Seasonality.", .buttons = Seasons, .toolbarMask = WithGraph, .triggers = {"Random Values"}},
};

// One offset for each row, in the same order. drawingOffset tests against the literal 13, which
// has to change with the length of this table.
constexpr int16_t Offsets[] = {60, 60, 75, 65, 65, 100, 50, 100, 100, 30, 65, 20, 0};

// The pointer table: sector k stands at angle Angles[k].
constexpr int16_t SectorAngles[9] = {0, 180, 0, 90, 270, 225, 135, 315, 45};

// Fills entries 1 to 24 and leaves entry 0 untouched.
void fillSeries(std::array<double, 25>& series)
{
    reseed();
    // Adding the index to a draw below 10 makes the series climb: entry 3 with a draw of 0.5 is 5
    // + 3 = 8.00. Two series made this way tend to rise together, which gives the correlation
    // sub-topic something to find.
    for (int i = 1; i <= 24; ++i)
        series[i] = static_cast<double>(roundHalfEven((static_cast<double>(rnd()) * 10 + i) * 100) / 100);
}

} // namespace

DataAnalysis::DataAnalysis()
    : ValueButtonForm(QStringLiteral("DataAnalysis"), Number, QStringLiteral("DATA ANALYSIS"))
{
    createValuePairs(3);
    createTriggers(3);
    // The series are drawn at construction because neither setDefaults nor drawFreshValues draws
    // them. Without this call the correlation would have no drawn pairs until "New Values" is
    // pressed.
    newSeries();
}

std::span<const SubTopicRow<DataAnalysis>> DataAnalysis::subTopicRows() const
{
    return Rows;
}

SubTopicSetup DataAnalysis::subTopicSetup(int subTopic) const
{
    // The second button names what its next press shows, so its caption
    // follows the window's state.
    SubTopicSetup setup = SubTopicTableForm::subTopicSetup(subTopic);
    QStringList& captions = setup.triggerCaptions;
    // Replaces the second caption where the row has one and leaves a shorter list as it is, so a
    // row that loses its second trigger does not cause an index past the end.
    auto second = [&captions](const char* caption) {
        if (captions.size() > 1)
            captions[1] = QString::fromUtf8(caption);
    };
    switch (subTopic) {
    // CycleStep holds the step shown now, and the caption names the one after it. At 3 the next
    // press wraps to 1, hence "Calculate Mean".
    case 0: second(CycleStep == 1 ? "Calculate Median" : CycleStep == 2 ? "Calculate Mode" : "Calculate Mean"); break;
    case 3: second(CycleStep == 1 ? "Two Coins" : CycleStep == 2 ? "Three Coins" : "One Coin"); break;
    // The quartiles have a single trigger, so here the first caption changes. A nonzero
    // ValuesArranged means the values are listed as drawn and the next press arranges them; at 0
    // the next press draws new ones.
    case 6:
        if (!captions.isEmpty())
            captions[0] = ValuesArranged != 0 ? QStringLiteral("Arrange values") : QStringLiteral("Random values");
        break;
    case 8: second(ShowRoundedValues != 0 ? "Actual Values" : "Rounded Values"); break;
    case 10: second(ShowScatter != 0 ? "Clear Scatter" : "Show Scatter"); break;
    default: break;
    }
    return setup;
}

void DataAnalysis::setDefaults(int subTopic)
{
    ValuesArranged = 0;
    CycleStep = 0;
    MinRange = 25;
    MaxRange = 480;
    // The product runs from 1 to just under 6 and is rounded to the nearest whole number, so the
    // wanted face is one of 1 to 6.
    DiceValue = nearestWhole(static_cast<double>(rnd()) * 5 + 1);
    LowerValue = -25;
    UpperValue = 50;
    QuarterCount = 12;
    WeekCount = 20;
    PointCount = 5;
    Tolerance = 0.8;
    ShowScatter = 0;
    // Makes the first pass through arrangeQuartiles draw its own values. Otherwise it would list
    // whatever another sub-topic had left in DataValues.
    DrawNewValues = -1;
    shell::closeWindow(QStringLiteral("Plotform"));
    switch (subTopic) {
    case 0:
        // The set is drawn here and on "Random Values", and drawFreshValues has no case for it.
        // Cycling through mean, median and mode therefore works on the same 100 values.
        CycleStep = 1;
        newFrequencySet();
        break;
    // Starting at the last step makes the caption read "One Coin", and the first press wraps to
    // step 1.
    case 3: CycleStep = 3; break;
    case 5:
        DiceCount = 2;
        SuccessCount = 0;
        ThrowCount = 0;
        break;
    // Drawn here for the same reason as the frequency set: switching between actual and rounded
    // values must show the same twenty draws.
    case 8: newEvenValues(); break;
    case 9: ValueCount = 24; break;
    case 10: ValueCount = 5; break;
    default: break;
    }
}

int16_t DataAnalysis::drawingOffset(int subTopic) const
{
    // A number outside the table gets the general offset of 60 and never indexes the array.
    return subTopic >= 0 && subTopic < 13 ? Offsets[subTopic] : 60;
}

void DataAnalysis::valueEntered(int index, double value)
{
    const int shown = subTopic();
    // A new range makes the old 48 values useless, so both flags go back to the state in which
    // arrangeQuartiles draws afresh and lists the result.
    if (shown == 6) {
        ValuesArranged = 0;
        DrawNewValues = -1;
    }
    storeEntry(index, value);
    // Successes and throws counted with another number of dice or another wanted face cannot be
    // compared with the calculated probability, so the score starts again.
    if (shown == 5) {
        SuccessCount = 0;
        ThrowCount = 0;
    }
    // The labels show what was kept: a swapped range, one die for none.
    if (shown == 5 || shown == 6)
        setValueLabels(shown);
    // Comes last, so that the results work from the stored values after any correction by the
    // entry's own rule.
    results();
}

void DataAnalysis::triggerPressed(int index)
{
    // Hidden before anything changes, so that worked figures for the previous values do not stay
    // up beside new ones.
    shell::hideWindow(QStringLiteral("CalcForm"));
    const int shown = subTopic();
    // Sub-topics without a case here need no preparation, since drawFreshValues has a case that
    // draws for them.
    if (index == 0) {
        switch (shown) {
        case 0: newFrequencySet(); break;
        // Returns at once and so skips the results() call that the other sub-topics end with.
        case 4: pointerTry(); return;
        // Switches between drawing and keeping, in step with ValuesArranged, which
        // arrangeQuartiles flips: one press charts the values already listed, the next lists new
        // ones.
        case 6: DrawNewValues = toggled(DrawNewValues); break;
        case 8: newEvenValues(); break;
        case 10: newSeries(); break;
        default: break;
        }
        results();
        return;
    }
    if (index != 1)
        return;
    switch (shown) {
    case 0:
    // Runs 1, 2, 3 and back to 1; a step of 0 also leads to 1.
    case 3: CycleStep = static_cast<int16_t>(CycleStep > 2 ? 1 : CycleStep + 1); break;
    case 4:
        // The score and the pointer's position belong to the old arrangement of balls, so they are
        // cleared before a new one is shown.
        TryCount = 0;
        HitCount = 0;
        PointerAngle = 0;
        PointerSector = 0;
        SetTriggerButtons(-1, 0, 0);
        break;
    case 5:
        // Only marks the reset. throwDice sees the mark, clears the throw count and returns
        // without rolling, so the reset is not itself counted as a throw.
        ScoreReset = -1;
        SuccessCount = 0;
        break;
    case 8: ShowRoundedValues = toggled(ShowRoundedValues); break;
    case 10: ShowScatter = toggled(ShowScatter); break;
    // Returns without results(), because a sub-topic with no second action has changed nothing.
    default: return;
    }
    results();
}

void DataAnalysis::newFrequencySet()
{
    reseed();
    // A draw in [0, 9) rounded to the nearest whole number gives the digits 0 to 9. Entries 1 to
    // 100 are used and entry 0 is not written.
    for (int k = 1; k <= 100; ++k)
        DataValues[k] = nearestWhole(static_cast<double>(rnd()) * 9);
    // The counts must be cleared first, since they still hold the last set, or the class
    // frequencies if countClasses ran in between. Afterwards entries 0 to 9 add up to 100.
    ValueCounts.fill(0);
    for (int k = 1; k <= 100; ++k)
        ++ValueCounts[static_cast<std::size_t>(std::clamp<int>(DataValues[k], 0, 9))];
}

void DataAnalysis::newSeries()
{
    fillSeries(DataSeries1);
    fillSeries(DataSeries2);
}

// Keeps the raw fractions from 0 up to 1 and does not apply LowerValue or UpperValue, so a changed
// limit needs no new draw.
void DataAnalysis::newEvenValues()
{
    reseed();
    for (int i = 1; i <= 20; ++i)
        RandomValues[i] = rnd();
}

int16_t DataAnalysis::sectorAt(int16_t angle)
{
    // The search starts at 1 because entry 0 of the table is no sector, yet holds the angle 0,
    // which is also that of sector 2. An angle missing from the table, such as 10 or 360, gives 0.
    for (int16_t k = 1; k <= 8; ++k)
        if (SectorAngles[k] == angle)
            return k;
    return 0;
}

int16_t DataAnalysis::sectorAngle(int16_t sector)
{
    // A number outside 1 to 8 gives 0, which is also the angle of sector 2, so a caller that must
    // tell them apart has to check the sector number itself.
    return sector >= 1 && sector <= 8 ? SectorAngles[sector] : int16_t(0);
}

// The values a sub-topic draws afresh for the user's action.
void DataAnalysis::drawFreshValues(int subTopic)
{
    // Sub-topics 0, 8 and 10 are left out on purpose of keeping their data: their values change
    // only through their own functions, so a switch of view does not replace them.
    switch (subTopic) {
    case 1:
        reseed();
        // Gives twelve whole numbers from 1 to 10.
        for (int k = 1; k <= 12; ++k)
            DeviationData[k] = nearestWhole(static_cast<double>(rnd()) * 9 + 1);
        break;
    case 2:
        reseed();
        // Rounding down after adding 1 gives slices from 1 to 100. None is 0, so the total the
        // circle is shared by is never 0 either.
        for (int i = 1; i <= 10; ++i)
            SliceValues[i] = static_cast<int16_t>(std::floor(static_cast<double>(rnd()) * 100 + 1));
        break;
    case 3:
        for (int16_t& face : CoinFaces) {
            reseed();
            // Gives 0 or 1 with equal chance, since [0, 2) is cut at 1.
            face = static_cast<int16_t>(std::floor(static_cast<double>(rnd()) * 2));
        }
        break;
    case 4: newBalls(); break;
    case 5: throwDice(); break;
    case 6: arrangeQuartiles(); break;
    case 7: makeCumulativeValues(); break;
    case 9: {
        reseed();
        // The clamp keeps the loop within the 24 shops that sampling() reads, whatever ValueCount
        // holds.
        const int n = std::clamp(static_cast<int>(ValueCount), 0, 24);
        for (int i = 1; i <= n; ++i)
            ShopSales[i] = nearestWhole(static_cast<double>(rnd()) * 10 + 1);
        break;
    }
    case 11: {
        reseed();
        const int w = std::clamp(static_cast<int>(WeekCount), 0, 50);
        // Each week is a draw below 25 plus a small rise that reaches 1 in the last week. The loop
        // includes week 0, although moving() sums from week 1 on.
        for (int k = 0; k <= w; ++k)
            WeeklyData[k] = hundredths(static_cast<double>(rnd() * 25 + static_cast<double>(k) / WeekCount));
        const double p = PointCount;
        // Picks a week between the first full group and the last week: with 5 points, 20 weeks and
        // a draw of 0.4 it is 5 + 15 × 0.4 = 11.
        ExampleWeek = nearestWhole(p + (WeekCount - p) * rnd());
        // The worked example needs the sum of the week before: it starts one
        // week after the first full group when there is one.
        if (ExampleWeek <= p && WeekCount > p)
            ExampleWeek = static_cast<int16_t>(p + 1);
        break;
    }
    case 12: {
        int q = 1;
        const int count = std::clamp(static_cast<int>(QuarterCount), 0, 25);
        for (int k = 0; k < count; ++k) {
            // The factor q runs 1, 2, 3, 4 and starts again, so later quarters of a year can reach
            // higher values. Equal draws of 0.5 would give 0.5, 1, 1.5 and 2, the seasonal pattern
            // that the sub-topic looks for.
            QuarterlyData[k] = hundredths(static_cast<double>(rnd()) * q);
            q = q == 4 ? 1 : q + 1;
        }
        reseed();
        ExampleQuarter = static_cast<int16_t>(std::floor(static_cast<double>(rnd()) * 4));
        break;
    }
    default: break;
    }
}

void DataAnalysis::newBalls()
{
    // Earlier hits were scored against the old colours and mean nothing for the new ones.
    TryHits.clear();
    // Repeats until at least one ball is red, since without a target no try could hit. The test of
    // the random source ends the loop when there is none: each draw is then 0, each ball blue, and
    // the red count would stay at 0 for ever.
    do {
        // Cleared inside the loop, so that a rejected arrangement leaves nothing behind and
        // RedBallCount equals the number of sectors marked in TargetSectors.
        RedBallCount = 0;
        TargetSectors.fill(0);
        for (int k = 1; k <= 8; ++k) {
            reseed();
            const int c = static_cast<int>(std::floor(static_cast<double>(rnd()) * 3)) + 1;
            BallColours[k] = c == 2 ? LightRed : c == 3 ? LightGreen : Blue;
            if (c == 2) {
                ++RedBallCount;
                TargetSectors[k] = 1;
            }
        }
    } while (RedBallCount == 0 && randomSource());
}

void DataAnalysis::throwDice()
{
    // Faces of dice beyond the current count stay at 0, so nothing of an earlier throw with more
    // dice remains.
    DiceFaces.fill(0);
    if (ScoreReset != 0) {
        ThrowCount = 0;
        ScoreReset = 0;
        return;
    }
    ++ThrowCount;
    reseed();
    // Refuses a count with a fraction, such as 2.5, as well as one outside 1 to 6, before the
    // count is used as an index.
    const bool whole = DiceCount >= 1 && DiceCount <= 6 && std::floor(DiceCount) == DiceCount;
    if (!whole)
        return;
    // A throw succeeds only when every die shows the wanted face, a chance of 1 in 36 with two
    // dice. The roll is a statement of its own, so the remaining dice are still rolled after the
    // first miss.
    bool allWanted = true;
    for (int i = 1; i <= static_cast<int>(DiceCount); ++i) {
        DiceFaces[i] = static_cast<int16_t>(std::floor(static_cast<double>(rnd()) * 6) + 1);
        allWanted = allWanted && DiceFaces[i] == DiceValue;
    }
    if (allWanted)
        ++SuccessCount;
}

void DataAnalysis::arrangeQuartiles()
{
    // Successive calls alternate. A call with the flag set only clears it and leaves the sorted
    // values in place; a call with it clear sets it and prepares a list.
    if (ValuesArranged != 0) {
        ValuesArranged = 0; // the chart of the values listed
        return;
    }
    ValuesArranged = -1;
    if (DrawNewValues != 0) {
        reseed();
        // Both ends of the range can be drawn, as the range line says.
        const double span = std::floor(static_cast<double>(MaxRange) - MinRange + 1);
        // With the range 25 to 480 the span is 456, so the rounded-down product is 0 to 455 and
        // the value 25 to 480. Entries 0 to 47 are used here, not 1 to 48.
        for (int k = 0; k < 48; ++k)
            DataValues[k] = nearestWhole(std::floor(span * rnd()) + MinRange);
    }
    // The copy must come before the sort, which destroys the order in which the values were drawn.
    std::copy(DataValues.begin(), DataValues.begin() + 48, m_drawnOrder.begin());
    // Sorts from the highest down, so the first twelve entries are the upper quartile.
    std::stable_sort(DataValues.begin(), DataValues.begin() + 48, std::greater<>());
}

void DataAnalysis::makeCumulativeValues()
{
    reseed();
    const double range = MaxRange;
    // These values are drawn on their own; countClasses reads only DataValues.
    for (int16_t& value : GridValues)
        value = nearestWhole(range * rnd());
    for (int k = 1; k <= 1000; ++k)
        DataValues[k] = nearestWhole(range * rnd());
    // Sorts upwards, the reverse of arrangeQuartiles, and leaves entry 0 out. Entry k is then the
    // k-th lowest value, so entries 250, 500 and 750 are the quartiles and the median named in the
    // notes.
    std::sort(DataValues.begin() + 1, DataValues.begin() + 1001);
    countClasses();
}

void DataAnalysis::countClasses()
{
    // Classes of width R / 10 that meet end to end: every value from 0 to R
    // falls in exactly one of them.
    const double width = MaxRange / 10;
    // With a range of 480 the width is 48 and the classes are 0 to 48, 49 to 96 and so on. In a
    // very small range some classes are empty: with a range of 5 the fourth would run from 3 to 2
    // and counts nothing.
    for (int k = 1; k <= 10; ++k) {
        ClassUpperLimits[k] = nearestWhole(static_cast<double>(width) * k);
        ClassLowerLimits[k] = k == 1 ? int16_t(0) : static_cast<int16_t>(ClassUpperLimits[k - 1] + 1);
    }
    // The classes do not overlap, so testing a value against all ten adds it to one count at most.
    std::array<int, 11> counts{};
    for (int i = 1; i <= 1000; ++i)
        for (int k = 1; k <= 10; ++k)
            if (DataValues[i] >= ClassLowerLimits[k] && DataValues[i] <= ClassUpperLimits[k])
                ++counts[k];
    // Weighted towards a bell shape, then scaled to about 1000.
    constexpr double Weights[11] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.5, 0.4, 0.3, 0.2, 0.1};
    double total = 0;
    std::array<double, 11> weighted{};
    for (int k = 1; k <= 10; ++k) {
        // The middle classes weigh most: a count of 100 becomes 10 in the first class and 50 in
        // the fifth.
        weighted[k] = static_cast<double>(roundHalfEven(counts[k] * static_cast<double>(Weights[k])));
        total += weighted[k];
    }
    double running = 0;
    for (int k = 1; k <= 10; ++k) {
        // Ten classes of 100 weigh 300 together, so the first becomes 10 × 1000 / 300 = 33 and the
        // fifth 167. Each class is rounded by itself, so the sum can miss 1000 slightly. A total
        // of 0 gives zeros and avoids the division.
        ValueCounts[k] = total > 0 ? nearestWhole(weighted[k] * (1000.0 / total)) : int16_t(0);
        // Adds the rounded frequencies and not the exact ones, so that the cumulative column
        // agrees with the frequencies beside it.
        running += ValueCounts[k];
        CumulativeFrequencies[k] = nearestWhole(running);
    }
}

// Reads entries 0 to 9 of ValueCounts as the frequencies of the digits, so it is valid after
// newFrequencySet and not after countClasses, which stores class frequencies in the same array.
DataAnalysis::FrequencySums DataAnalysis::frequencySums() const
{
    FrequencySums sums;
    int16_t largest = 0;
    for (int v = 0; v <= 9; ++v) {
        sums.sumX += static_cast<double>(v);
        sums.sumF += ValueCounts[v];
        sums.sumFX += static_cast<double>(v * ValueCounts[v]);
        // The test is "at least as large", so the highest of several equally frequent values
        // becomes the mode: 12 occurrences each of 3 and 7 give 7.
        if (ValueCounts[v] >= largest) {
            largest = ValueCounts[v];
            sums.mode = static_cast<int16_t>(v);
        }
    }
    // With no values the sum is divided by 1, which makes the mean 0 and not 0/0.
    sums.mean = sums.sumFX / (sums.sumF == 0 ? 1.0 : sums.sumF);
    return sums;
}

// Works out the product-moment coefficient from running sums over the first ValueCount pairs. For
// the pairs (1, 2), (2, 4), (3, 6) the numerator is 3 × 28 - 6 × 12 = 12 and the spread 6 × 24 =
// 144, so r = 12 / 12 = 1.
DataAnalysis::Correlation DataAnalysis::correlation() const
{
    Correlation c;
    const int n = std::clamp(static_cast<int>(ValueCount), 0, 24);
    for (int i = 1; i <= n; ++i) {
        const double x = DataSeries1[i];
        const double y = DataSeries2[i];
        c.sumX += x;
        c.sumY += y;
        c.exactX2 += static_cast<double>(x) * x;
        c.exactY2 += static_cast<double>(y) * y;
        c.exactXY += static_cast<double>(x) * y;
        c.sumX2 = static_cast<double>(c.exactX2);
        c.sumY2 = static_cast<double>(c.exactY2);
        c.sumXY = static_cast<double>(c.exactXY);
        // The sums of x + y and of its square are not used for r. They serve as a cross-check: the
        // first equals sumX + sumY, the second sumX2 + 2 sumXY + sumY2.
        c.sumXplusY += x + y;
        c.sumXplusY2 += static_cast<double>(static_cast<double>(x + y) * (x + y));
    }
    const double nf = static_cast<double>(n);
    const double numerator = nf * c.sumXY - c.sumX * c.sumY;
    const double spread = (static_cast<double>(nf) * c.sumX2 - static_cast<double>(c.sumX) * c.sumX)
                          * (static_cast<double>(nf) * c.sumY2 - static_cast<double>(c.sumY) * c.sumY);
    // The spread is 0 when there are fewer than two pairs or when one series does not vary. Then r
    // is set to 0 and this flag tells it from a true coefficient of 0.
    c.defined = spread > 0;
    // A negative coefficient is shown as it is: it means negative correlation.
    c.r = c.defined ? static_cast<double>(numerator / std::sqrt(spread)) : 0.0;
    return c;
}

// Finds the spread of the twelve values about their mean, and also how many decimals the mean must
// be printed with for the table of squares to agree with it. The variance divides by 12, the whole
// set, and not by 11.
DataAnalysis::Deviation DataAnalysis::deviation() const
{
    Deviation d;
    for (int k = 1; k <= 12; ++k)
        d.total += DeviationData[k];
    d.mean = d.total / 12;
    for (int k = 1; k <= 12; ++k) {
        d.deviations[k] = DeviationData[k] - d.mean;
        d.squares[k] = d.deviations[k] * d.deviations[k];
        d.sumSquares += d.squares[k];
    }
    d.variance = d.sumSquares / 12;
    d.sd = std::sqrt(d.variance);
    // A mean of n/12 is never a half at any place, and at six places each
    // deviation's square is within a few millionths of the true one.
    const auto toPlaces = [](double value, int places) {
        const double scale = std::pow(10.0, places);
        return std::round(value * scale) / scale;
    };
    // Tries 2, 3, 4 and 5 places and stops at the first at which each square worked from the
    // printed figures rounds to the same hundredths as the true one. If none does, the loop ends
    // at 6, which is taken without a test.
    for (d.meanPlaces = 2; d.meanPlaces < 6; ++d.meanPlaces) {
        const double shown = toPlaces(d.mean, d.meanPlaces);
        bool holds = true;
        for (int k = 1; k <= 12 && holds; ++k) {
            // Take a total of 67, a mean of 5.58333 and a value of 10, whose true square is 19.51.
            // With two places 10 - 5.58 = 4.42 squares to 19.54 and fails; with three places 4.417
            // squares to 19.51 and holds.
            const double printed = toPlaces(DeviationData[k] - shown, d.meanPlaces);
            // In hundredths; a printed square on a half is taken as not
            // holding, so that no rounding of a half is left to chance.
            const double hundredths = printed * printed * 100;
            // Compared within a tiny margin, because a product of decimals seldom lands exactly on
            // a half in binary.
            const bool half = std::fabs(hundredths - std::floor(hundredths) - 0.5) < 1e-9;
            holds = !half && std::round(hundredths) == std::round(d.squares[k] * 100);
        }
        if (holds)
            break;
    }
    // Rounded again after the loop, since the value tried inside it is local and is not made at
    // all for six places.
    d.shownMean = toPlaces(d.mean, d.meanPlaces);
    return d;
}

DataAnalysis::Sampling DataAnalysis::sampling() const
{
    // Upper-tail areas of the standard normal curve at z = 0, 0.1 ... 3.
    static constexpr double Tail[31] = {0.5,    0.4602, 0.4207, 0.3821, 0.3446, 0.3085, 0.2743, 0.242,
                                       0.2119, 0.1841, 0.1587, 0.1357, 0.1151, 0.0968, 0.0808, 0.0668,
                                       0.0548, 0.0446, 0.0359, 0.0287, 0.0228, 0.0179, 0.0139, 0.0107,
                                       0.0082, 0.0062, 0.0047, 0.0035, 0.0026, 0.0019, 0.00135};
    Sampling s;
    const int n = std::clamp(static_cast<int>(ValueCount), 0, 24);
    // Leaves before the division by n; the caller gets the struct with its initial values.
    if (n == 0)
        return s;
    double sum = 0;
    for (int i = 1; i <= n; ++i)
        sum += ShopSales[i];
    const double mean = sum / n;
    for (int i = 1; i <= n; ++i)
        s.trueSumSquares += (ShopSales[i] - mean) * (ShopSales[i] - mean);
    // Divides by n and not by n - 1, so this is the standard deviation of the sampled shops
    // themselves.
    s.trueSd = std::sqrt(s.trueSumSquares / n);
    s.mean = static_cast<double>(mean);
    s.sumSquares = static_cast<double>(s.trueSumSquares);
    s.sd = static_cast<double>(s.trueSd);
    // Every shop selling the same leaves no spread to measure against.
    s.defined = s.trueSd > 0;
    // Leaves before P is worked out, which divides by the standard deviation. The mean and sums
    // are already filled in.
    if (!s.defined)
        return s;
    // P as printed, rounded from its true value halves away from zero, is
    // the row the table is read at.
    s.trueP = worked::typedValue(Tolerance) * std::sqrt(static_cast<double>(n)) / s.trueSd;
    // Reads the number back from its display text, so that a reader who looks up the P on the page
    // arrives at the same row.
    s.p = static_cast<double>(LeadingNumber(worked::displayText(s.trueP)));
    const double row = std::floor(10.0 * s.p);
    // One row covers a tenth: a P of 1.31 reads row 13 with a tail of 0.0968, and 1 - 2 × 0.0968
    // gives 81%. The tail counts twice because the range lies on both sides of the mean. A P of
    // 3.1 or more is past the table and leaves the tail and the probability unset.
    if (row >= 0 && row <= 30) {
        s.tail = Tail[static_cast<int>(row)];
        s.probability = FormatNumber((1 - 2 * s.tail) * 100, 0) + QStringLiteral("%");
    }
    return s;
}

DataAnalysis::Trend DataAnalysis::trend() const
{
    Trend t;
    const int q = std::clamp(static_cast<int>(QuarterCount), 0, 25);
    // Quarters count from 0, so the intercept is the trend value of the first quarter.
    for (int k = 0; k < q; ++k) {
        const double y = QuarterlyData[k];
        t.sumY += y;
        t.sumXY += static_cast<double>(k) * y;
        t.sumX += static_cast<double>(k);
        t.sumX2 += static_cast<double>(k * k);
    }
    // The least-squares line through the data, slope and intercept in full:
    // the intercept from the true slope, never from the slope as printed,
    // so that every trend value and deviation lies on that line.  The data
    // are in hundredths, so the sums are whole hundredths: each value is a
    // quotient of whole numbers, divided once, and a slope of nothing or a
    // point on the line is exactly 0 (no 1.7E-16 left by the sums).
    const auto n = static_cast<int64_t>(q);
    // Rounding to int64_t removes the tiny errors the floating sums may carry; from here to the
    // final divisions the arithmetic is exact.
    const auto x = static_cast<int64_t>(std::llround(t.sumX));
    const auto x2 = static_cast<int64_t>(std::llround(t.sumX2));
    const auto y100 = static_cast<int64_t>(std::llround(t.sumY * 100));
    const auto xy100 = static_cast<int64_t>(std::llround(t.sumXY * 100));
    const int64_t denominator = n * x2 - x * x;
    // One quarter alone also gives a denominator of 0, since no slope can be drawn through a
    // single point. The sums are returned, the line keeps its initial values.
    if (q == 0 || denominator == 0)
        return t;
    // m = slope / (100 x denominator); every value below over the same
    // whole number, 100 x n x denominator.
    const int64_t slope = n * xy100 - x * y100;
    // For the data 1, 2, 3 the denominator is 3 × 5 - 3 × 3 = 6, the slope 3 × 800 - 3 × 600 = 600
    // and the intercept 600 × 6 - 600 × 3 = 1800. Over 100 × 3 × 6 = 1800 that makes m = 1 and c =
    // 1.
    const int64_t intercept = y100 * denominator - slope * x;
    const auto over = static_cast<double>(100 * n * denominator);
    t.m = static_cast<double>(slope * n) / over;
    t.c = static_cast<double>(intercept) / over;
    // Runs one step past the data to forecast the next quarter; the second test keeps the index
    // below 26.
    for (int k = 0; k <= q && k < 26; ++k) {
        const int64_t trend = slope * n * k + intercept;
        t.trend[k] = static_cast<double>(trend) / over;
        // The quarter after the last has no data: only its trend is known.
        const int64_t data = std::llround(QuarterlyData[k] * 100) * n * denominator;
        t.deviation[k] = k < q ? static_cast<double>(data - trend) / over : 0.0;
    }
    return t;
}

DataAnalysis::Moving DataAnalysis::moving() const
{
    Moving mv;
    const int w = std::clamp(static_cast<int>(WeekCount), 0, 50);
    // At least one point, so that a group is never empty and the average never divides by 0.
    const int p = std::clamp(static_cast<int>(PointCount), 1, 50);
    // Starts at the first week with a full group behind it, so the first sum covers weeks 1 to p.
    // With more points than weeks the loop does not run and no week has an average.
    for (int k = p; k <= w; ++k) {
        double sum = 0;
        // Each group is added up anew and not carried over from the one before, so rounding errors
        // do not build up along the weeks.
        for (int j = k - p + 1; j <= k; ++j)
            sum += WeeklyData[j];
        mv.sums[k] = sum;
        // The average stands at the group's middle week (weeks 1 to 5 at
        // week 3); an even group's middle lies between two weeks, and its
        // average goes to the earlier of the two.
        const int slot = k - p / 2;
        if (slot >= 0) {
            mv.averages[slot] = sum / static_cast<double>(p);
            // Marks the weeks that have an average. Those near both ends have none, and their
            // entry must not be read as an average of 0.
            mv.hasAverage[slot] = true;
        }
    }
    return mv;
}

// Each sub-topic returns four paragraphs, and the pie chart fills its fourth place with an empty
// string. Several texts quote figures fixed in the code above, such as the 100 values from 0 to 9
// or the 250th of 1000, and have to change with them.
QStringList DataAnalysis::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("Data analysis investigates the numerical relationships hidden in large quantities of "
                               "statistical data. The random number generator spares you typing in many values: this "
                               "first example makes a bar chart of 100 values and shows how often each one occurs."),
                QStringLiteral("The mean, the median and the mode are found from these data. Press the calculations "
                               "toolbar button to see how each of them is worked out."),
                QStringLiteral("The mean is the average of all the values. With a small range of values (0 to 9) two "
                               "or more values are likely to share the highest number of occurrences; any of them is "
                               "then a valid mode."),
                QStringLiteral("The median is the middle value of a set; for an even number of values it is the "
                               "average of the two middle values. Two methods are shown: the simple one is valid only "
                               "for a distribution symmetrical about the mean, the second formula for a moderate skew.")};
    case 1:
        return {QStringLiteral("Many measured events plotted as a graph take the shape of a normal distribution curve: "
                               "68% of the outcomes lie within \u00B11 standard deviation (SD), 95% within \u00B12 SDs "
                               "and 99% within \u00B13 SDs."),
                QStringLiteral("The graph shows a calculated normal distribution curve with its bell shape and the 1, 2 "
                               "and 3 SD ranges."),
                QStringLiteral("Standard deviation measures the spread of data about the mean. Follow the calculations "
                               "to see how it is found."),
                QStringLiteral("A quality-control example: a buyer of car tyres measures the tread depth of a 10% "
                               "sample. Its standard requires the results within \u00B12 SDs, so 95% of the sample must "
                               "be within specification or the whole batch is rejected.")};
    case 2:
        return {QStringLiteral("The random number generator is used again, here to show data as a pie chart."),
                QStringLiteral("The values must be spread over the 360\u00B0 of the circle, so a common factor, called "
                               "here the 'slice factor', is found first; each value multiplied by it gives its share "
                               "of the circle."),
                QStringLiteral("Pie charts are common in presenting statistical data. They show the relationships "
                               "between the groups or slices, more accurately called sectors."),
                QString()};
    case 3:
        return {QStringLiteral("Probability is the likelihood of an event, a number from 0 (never) to 1 (certain)."),
                QStringLiteral("One to three coins are tossed, each landing heads or tails; the tree shows every "
                               "combination. One coin gives a half (50%) chance of a head."),
                QStringLiteral("Two heads with two coins is a quarter (25%) chance, three heads with three coins one in "
                               "eight (12.5%). Apply the formula for the outcome wanted."),
                QStringLiteral("Coins are a common way to present probability because there are only two outcomes. Real "
                               "cases need estimates of the chances.")};
    case 4:
        return {QStringLiteral("The more tries you have, the better your chance of winning."),
                QStringLiteral("One try is a one in eight chance, two tries two in eight (one in four), and so on."),
                QStringLiteral("The result shows the calculated probability and the score from the random number "
                               "generator."),
                QStringLiteral("To prove it, average the score over many tries.")};
    case 5:
        // The figures follow from six faces to a die: 6 × 6 = 36 throws for a chosen pair, and six
        // to the sixth power, 46656, for six dice.
        return {QStringLiteral("The chance of the same number on every die falls sharply with each die added: one in "
                               "six for a die against one in two for a coin."),
                QStringLiteral("A chosen pair turns up on average once in thirty-six throws of two dice."),
                QStringLiteral("Six dice all showing the same number: on average 46656 throws between repeats."),
                QStringLiteral("Real dice dropped the same number of times give results that come closer to the "
                               "calculated probability as the number of drops grows.")};
    case 6:
        return {QStringLiteral("Quartiles are found by dividing the data values into four quarters."),
                QStringLiteral("They are named the upper, upper-middle, lower-middle and lower quartiles, each with its "
                               "own range, which is useful for sorting out a group."),
                QStringLiteral("For example, examination results can be graded by quartile: 'A' for the upper "
                               "quartile, 'B' for the upper-middle and so on."),
                QStringLiteral("Use a small range of values to observe the effect.")};
    case 7:
        return {QStringLiteral("The random number generator is modified here to simulate a normal distribution of data. "
                               "A cumulative frequency graph makes changes in a list of data easier to see."),
                QStringLiteral("A cumulative frequency curve plots each value against the total of the frequencies up "
                               "to it. Joined by straight lines the points make the cumulative polygon; drawn as a "
                               "freehand curve they make the ogive."),
                QStringLiteral("1. List statistical values that make up the normal distribution. 2. Count the frequency "
                               "each value occurs. 3. Determine 'Class intervals'. 4. Add frequencies to find "
                               "'Cumulative Frequency'. 5. Plot values against cumulative frequency to draw 'ogive'."),
                QStringLiteral("The box plot shows five values: the lowest, the lower quartile (the 250th of the 1000 "
                               "values), the median (the 500th), the upper quartile (the 750th) and the highest. Box "
                               "plots are useful for comparing two groups.")};
    case 8:
        return {QStringLiteral("Simulating events for data analysis often needs random values with a continuous even "
                               "distribution."),
                QStringLiteral("Random data come from three sources: a built-in function of a computer program or "
                               "spreadsheet, a scientific calculator, or published tables. Each gives evenly "
                               "distributed values from zero to one."),
                QStringLiteral("Sometimes a set number of random values between a lower and an upper limit is wanted (a "
                               "lottery, for example). The range is the upper limit less the lower limit, and the lower "
                               "limit is added as the start point."),
                QStringLiteral("The formulas can give positive or negative values. When whole numbers are wanted, the "
                               "second method includes both end points of the range.")};
    case 9:
        return {QStringLiteral("Analysing by sampling makes assumptions about a whole population from a small part of "
                               "it; a larger sample represents the population more closely."),
                QStringLiteral("For example, 1000 shops launch a new magazine title. Sales data from a sample of the "
                               "shops are expected to follow a normal distribution."),
                QStringLiteral("The standard deviation of the sample is found directly, and the tolerance tests a range "
                               "of sales about the mean of the sampled shops."),
                QStringLiteral("Published tables give the area under the curve to the right of the mean. Doubling the "
                               "table value for P gives the probability, shown as the blue area. 68% of values lie "
                               "within \u00B1 one standard deviation, 95% within two and 99% within three.")};
    case 10:
        return {QStringLiteral("Correlation is a mathematical relationship between two or more variables, here the X "
                               "and Y values of the table. It is positive when high values go with high values and "
                               "negative when high values go with low ones."),
                QStringLiteral("Positive correlation lies between 0 and 1: 1 is an exact linear relationship, values "
                               "near 0 are less related and 0 is random. Negative correlation lies between -1 and 0. "
                               "A scatter graph shows the relationship of the X and Y pairs. In this computer-generated "
                               "example the correlation grows with the number of observations, which is not always so."),
                QStringLiteral("Examples are the examination marks of students in a technical subject and in "
                               "mathematics, or their ability in different sports."),
                QStringLiteral("Hand calculation on large amounts of data is prone to error: cross-check the sums along "
                               "the rows and down the columns.")};
    case 11:
        return {QStringLiteral("A moving average is a statistical means of smoothing out irregularities so that a trend "
                               "over time shows, for example in sales figures that fluctuate through the year."),
                QStringLiteral("Average a number of consecutive observations (\"points\") and write the average "
                               "opposite the middle of the group; then drop the first term, add the next and repeat."),
                QStringLiteral("Few points make the average follow the data closely; many points bring it towards the "
                               "mean of the whole period."),
                QStringLiteral("The hand calculation is tedious but, done say monthly and plotted, it reveals a "
                               "pattern.")};
    case 12:
        return {QStringLiteral("When data of successive periods (weeks, quarters) are compared it helps to know whether "
                               "a seasonal influence acts between them, as in ice cream sales or winter television "
                               "viewing."),
                QStringLiteral("Observing a seasonal pattern over more than a year shows which periods tend to lie above "
                               "or below the overall average, which can guide resources and maintenance in "
                               "manufacturing."),
                QStringLiteral("The aim is statistical values that even out the seasonal differences so that periods "
                               "can be compared; more observations give more realistic results."),
                QStringLiteral("Calculate and draw the trend line, find each period's deviation from it, then tabulate "
                               "and average the deviations, as in the calculations window, to get a correction factor "
                               "for each period.")};
    default: return {};
    }
}
