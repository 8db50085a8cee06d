#pragma once

#include "topics/maths/NumberTopicForm.h"

#include <QString>
#include <QStringList>

// "Percentages": a decimal as a percentage and back, one measurement as a
// percentage of another, percentage change and percentage error, a sum
// compounded year by year (interest, appreciation, depreciation) and the
// availability of a system of four units as the product of their
// reliability factors.  Every set-up puts all the values back to their
// defaults; the action button opens the equation editor.
class Percentages : public NumberTopicForm<Percentages> {
    Q_OBJECT
public:
    Percentages();

    // The decimal of sub-topic 0 and the percentage of sub-topic 1.
    double ConversionValue = 14.0625;
    // Measurements in centimetres.
    double Measure1 = 12.56;
    double Measure2 = 13;
    double Amount = 24.69;
    // The only value kept with its sign.
    double ChangePercent = 16.5;
    double ActualValue = 13.59;
    double CorrectValue = 13.5;
    // Principal or initial cost in pounds, yearly rate in per cent, years.
    double Principal = 1000;
    double RatePercent = 5.5;
    double PeriodYears = 5;
    // Reliability factors, 0 to 1.
    double MonitorFactor = 0.8;
    double BaseUnitFactor = 0.95;
    double KeyboardFactor = 0.75;
    double PrinterFactor = 0.89;

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    void setDefaults(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawDecimalToPercentage();
    void DrawPercentageToDecimal();
    void DrawMeasureAsPercentage();
    void DrawPercentageChange();
    void DrawPercentageError();
    void DrawCompoundInterest();
    void DrawAppreciation();
    void DrawDepreciation();
    void DrawProductOfPercentages();

    // Sub-topics 5 to 7: the year-by-year table, its closing line, the
    // formula and the calculations page, for a sum that grows by interest
    // or appreciation or falls by depreciation.
    enum class Growth { Interest, Appreciation, Depreciation };
    void drawYearTable(Growth growth);
};
