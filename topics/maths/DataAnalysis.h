#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QRectF>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

// "Data Analysis": thirteen sub-topics of statistics and probability, each
// worked on values the window draws at random, so the user never types a
// data set.  Random values are drawn when the user asks (opening a
// sub-topic, an action button, an entered value); a redraw that only lays
// the window out, prints or copies shows the same values again.
class DataAnalysis : public ValueButtonForm<DataAnalysis> {
    Q_OBJECT
public:
    DataAnalysis();

    // The two random columns of the correlation sub-topic, elements 1..24.
    std::array<double, 25> DataSeries1{};
    std::array<double, 25> DataSeries2{};
    // Generated whole-number values: the frequency set (1..100), the
    // quartile values (0..47) and the cumulative-frequency values (1..1000).
    std::array<int16_t, 1001> DataValues{};
    // How often each value 0..9 occurs in the frequency set; the class
    // frequencies 1..10 of the cumulative-frequency sub-topic.
    std::array<int16_t, 11> ValueCounts{};
    // The measure on the frequency page (1 mean, 2 median, 3 mode), or the
    // number of coins of the probability tree.
    int16_t CycleStep = 0;

    // Multiplication law: dice, the number wanted, the score.
    double DiceCount = 2;
    int16_t DiceValue = 1;
    int16_t SuccessCount = 0;
    int16_t ThrowCount = 0;
    int16_t ScoreReset = 0;
    std::array<int16_t, 7> DiceFaces{}; // faces of the last throw, 1..6; 0 none shown

    // Addition law: red balls by sector 1..8, the pointer and the score.
    std::array<int16_t, 9> TargetSectors{};
    std::array<int16_t, 9> BallColours{};
    int16_t RedBallCount = 0;
    int16_t PointerAngle = 0;
    int16_t PointerSector = 0;
    int16_t TryCount = 0;
    int16_t HitCount = 0;
    QVector<bool> TryHits; // the tries drawn since the balls were drawn

    // Probability tree: the faces of the last toss (1 heads, 0 tails).
    std::array<int16_t, 3> CoinFaces{};

    int16_t ShowScatter = 0;
    int16_t ValuesArranged = 0;
    int16_t DrawNewValues = -1;
    double MinRange = 25;
    double MaxRange = 480;
    double LowerValue = -25;
    double UpperValue = 50;
    std::array<double, 21> RandomValues{};
    int16_t ShowRoundedValues = 0;
    double ValueCount = 24;
    double Tolerance = 0.8;
    double WeekCount = 20;
    double PointCount = 5;
    double QuarterCount = 12;

    // Values of the sub-topics that draw a new example on every action.
    std::array<double, 13> DeviationData{};   // standard deviation, 1..12
    std::array<int16_t, 11> SliceValues{};   // pie chart, 1..10
    std::array<int16_t, 300> GridValues{};   // cumulative frequency background
    std::array<int16_t, 25> ShopSales{};     // sampling, 1..24
    std::array<double, 51> WeeklyData{};      // moving average, 0..50
    int16_t ExampleWeek = 0;
    std::array<double, 26> QuarterlyData{};   // seasonality, 0..25
    int16_t ExampleQuarter = 0;

    // Class limits and cumulative frequencies of the cumulative-frequency
    // sub-topic, elements 1..10.
    std::array<int16_t, 11> ClassUpperLimits{};
    std::array<int16_t, 11> ClassLowerLimits{};
    std::array<int16_t, 11> CumulativeFrequencies{};

    // The statistics both the drawing and the tests read.
    struct FrequencySums {
        double sumX = 0, sumF = 0, sumFX = 0, mean = 0;
        int16_t mode = 0;
    };
    FrequencySums frequencySums() const;
    struct Correlation {
        double sumX = 0, sumY = 0, sumX2 = 0, sumY2 = 0, sumXY = 0, sumXplusY = 0, sumXplusY2 = 0;
        // The sums of squares and products in full, the operands of the
        // check that adds them up to the sum of (X + Y)².
        double exactX2 = 0, exactY2 = 0, exactXY = 0;
        double r = 0;
        bool defined = true; // false when one column holds equal values
    };
    Correlation correlation() const;
    struct Sampling {
        double mean = 0, sumSquares = 0, sd = 0, p = 0, tail = 0;
        // The same worked in double precision from the sales and the
        // tolerance as typed: the worked rows print these.
        double trueSumSquares = 0, trueSd = 0, trueP = 0;
        bool defined = true; // false when every shop sold the same
        QString probability; // such as "80.64%"; empty beyond the table
    };
    Sampling sampling() const;
    struct Trend {
        double sumY = 0, sumX = 0, sumXY = 0, sumX2 = 0, m = 0, c = 0;
        std::array<double, 26> trend{}, deviation{};
    };
    Trend trend() const;
    // The standard deviation of the twelve values, worked from the true
    // mean.  The mean is printed with `meanPlaces` decimals (two, or more
    // where needed): the fewest for which each deviation printed from it
    // squares to its printed square (the true square to two decimals).
    struct Deviation {
        double total = 0, mean = 0;
        int meanPlaces = 2;
        double shownMean = 0; // the mean to meanPlaces decimals, as printed
        std::array<double, 13> deviations{}, squares{}; // 1..12: X - mean and its square, true
        double sumSquares = 0, variance = 0, sd = 0;
    };
    Deviation deviation() const;
    // Moving sums and averages by week; an average is set only at the week
    // its group is written against.
    struct Moving {
        std::array<double, 51> sums{};
        std::array<double, 51> averages{};
        std::array<bool, 51> hasAverage{};
    };
    Moving moving() const;
    // Class limits and frequencies worked from the 1000 values.
    void countClasses();

    // The pointer table: the sector a pointer angle points at (0 none), and
    // the angle that points at a sector.
    static int16_t sectorAt(int16_t angle);
    static int16_t sectorAngle(int16_t sector);

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void valueEntered(int index, double value) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;
    bool fillsGraphWindow() const override { return true; }

private:
    enum Colour : int32_t {
        Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, ButtonFace = 7, Grey = 8,
        LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15
    };

    // New random values for the sub-topics that draw them on an action.
    void drawFreshValues(int subTopic);
    void newFrequencySet();
    void newSeries();
    void newEvenValues();
    void newBalls();
    void throwDice();
    void arrangeQuartiles();
    void makeCumulativeValues();
    void pointerTry();
    void drawTries();
    void drawTry(int index);

    // Sub-topic drawings.
    void DrawFrequencyDistribution();
    void DrawStandardDeviation();
    void DrawPieChart();
    void DrawProbabilityTree();
    void DrawAdditionLaw();
    void DrawMultiplicationLaw();
    void DrawQuartiles();
    void DrawCumulativeFrequency();
    void DrawEvenDistribution();
    void DrawSampling();
    void DrawCorrelation();
    void DrawMovingAverage();
    void DrawSeasonality();

    // Figures.
    void DrawDeviationRange(int16_t x, int16_t y, int16_t length, int32_t colour, const QString& label);
    void DrawNormalCurve(int16_t y, int32_t colour, double boundary);
    void DrawCoinBranch(int16_t x, int16_t y, int16_t spread);
    void DrawCoin(int16_t x, int16_t y, int16_t face);
    void DrawBall(int16_t x, int16_t y, int32_t colour);
    void DrawDie(int16_t x, int16_t y, int16_t face);
    // Whether a text printed at (x, y) - left-aligned, or ending at x when
    // rightAligned - would fall under a panel (picture units) drawn over it:
    // such a text is left out rather than printed and then hidden.
    static bool underPanel(const QRectF& panel, int16_t x, int16_t y, const QString& text, int16_t size,
                           bool bold, bool rightAligned);
    void printScore(int16_t x, int16_t y, const QString& name, int16_t count, int32_t colour, bool withEquals);
    void quartileMethod(int16_t x);
    void writeGraphLegend(const QString& first, int16_t firstX, int32_t firstColour, const QString& second,
                          int16_t secondX, int32_t secondColour);

    bool m_drawn[13] = {};
    std::array<int16_t, 48> m_drawnOrder{}; // the quartile values in the order drawn
};
