#pragma once

#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

// "Compound Measures": one quantity worked out from two others with its
// formula triangle: density, mass and volume (grams, cubic centimetres),
// then speed, distance and time (miles per hour, miles, seconds).  Each
// sub-topic has its own two values; every set-up restores the defaults.
//
// The window shares its form number with the Ohm's-law window; it keeps the
// sub-topic and toolbar state of its own last set-up, so that opening an
// Ohm's-law sub-topic changes nothing here.
class CompoundMeasures : public ValueButtonForm<CompoundMeasures> {
    Q_OBJECT
public:
    CompoundMeasures();

    void Proc_1() override;
    void results() override;

    // Each sub-topic's two given values.
    double DensityMass = 70;      // g
    double DensityVolume = 35;    // cm³
    double MassDensity = 15.36;  // g/cm³
    double MassVolume = 12.5;    // cm³
    double VolumeMass = 19.55;   // g
    double VolumeDensity = 23.36; // g/cm³
    double SpeedDistance = 125;   // miles
    double SpeedTime = 12560;     // seconds
    double DistanceSpeed = 65;    // mph
    double DistanceTime = 2500;   // seconds
    double TimeDistance = 560;    // miles
    double TimeSpeed = 55;        // mph

    // What a sub-topic shows: its texts with the values worked in.
    struct Sheet {
        QString formula;              // the formula line at the top
        int32_t formulaColour;
        int32_t ruleColour;
        QString top, left, right;     // the triangle's letters
        int16_t covered;              // the letter the result covers
        QString given1, given2;       // the two given values
        int32_t given1Colour, given2Colour;
        QString resultName;           // a fraction "name = numerator over denominator", or
        QString resultNumerator;      // with no denominator the name alone as a text line
        QString resultDenominator;
        QString resultValue;          // " = " and the formatted result
        int32_t resultColour;
        bool conversions;             // the minute and hour lines
        bool speedRelations;          // the average-speed relations
        QString example, expression;  // the example for the equation editor
        QString workedName, workedNumerator, workedDenominator; // the worked line:
        QString workedValue;          // a fraction and its value, or a text
    };
    // The sheet of a sub-topic with the window's values; sub-topics outside
    // 0 to 5 have none.
    std::optional<Sheet> sheet(int subTopic) const;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }
    bool fillsGraphWindow() const override { return true; }
    bool keepsOwnSetUp() const override { return true; }
    void onUnload() override;

private:
    // The one layout of the six sub-topics.
    void drawSheet(const Sheet& sheet);

    bool m_unloaded = false;
};
