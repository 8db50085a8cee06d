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
    float ConversionValue = 14.0625f;
    // Measurements in centimetres.
    float Measure1 = 12.56f;
    float Measure2 = 13;
    float Amount = 24.69f;
    // The only value kept with its sign.
    float ChangePercent = 16.5f;
    float ActualValue = 13.59f;
    float CorrectValue = 13.5f;
    // Principal or initial cost in pounds, yearly rate in per cent, years.
    float Principal = 1000;
    float RatePercent = 5.5f;
    float PeriodYears = 5;
    // Reliability factors, 0 to 1.
    float MonitorFactor = 0.8f;
    float BaseUnitFactor = 0.95f;
    float KeyboardFactor = 0.75f;
    float PrinterFactor = 0.89f;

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
