#pragma once

#include "topics/maths/NumberTopicForm.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// "Number Conversion": rounding to decimal places, correcting to significant
// figures, and converting between exponent (E) form, standard form (a base
// times a power of ten) and ordinary form.  Every set-up puts the five
// values back to their defaults.
class NumberConversion : public NumberTopicForm<NumberConversion> {
    Q_OBJECT
public:
    NumberConversion();

    // The number of sub-topics 0 and 1.
    double Number = 1.2345;
    // Decimal places (sub-topic 0), significant figures (1) or the index (3).
    int16_t Places = 3;
    // The number in exponent form, exactly as typed (sub-topic 2), and its value.
    QString ExponentText = QStringLiteral("123E-2");
    double ExponentValue = 1.23;
    // The base of the standard form (sub-topic 3) and the ordinary number (4).
    double Base = 2.123456;
    double Ordinary = 129.85;

    // The decimal digits of a number's text, without sign, point or leading
    // zeros, and where the point stands: value = 0.digits x 10^point.
    struct DecimalDigits {
        QString digits;        // empty for zero
        int point = 0;
        bool negative = false;
        bool exponentForm = false; // the text was written with an exponent
        int lastPlace = 0;     // the power of ten of the text's last figure
    };
    static DecimalDigits digitsOf(const QString& text);

    // Rounding to decimal places: the rounded text, or why it cannot be
    // rounded.
    enum class RoundingError { None, WholeNumber, TooManyPlaces };
    struct Rounding {
        QString number;   // the number's general text, with its blank
        RoundingError error = RoundingError::None;
        QString rounded;  // with exactly the places asked for
    };
    static Rounding roundToPlaces(double number, int places);
    // The number's text corrected to a count of significant figures: 6842
    // to 2 gives 6800, 9.96 to 2 gives 10, .00456 to 2 gives .0046.
    static QString significantFigures(const QString& text, int figures);

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    void setDefaults(int subTopic) override;
    void setValueLabels(int subTopic) override;
    void valueEntered(int index, double value) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawRounding();
    void DrawSignificantFigures();
    void DrawExponentForm();
    void DrawStandardToOrdinary();
    void DrawOrdinaryToStandard();
    // An exponent-form entry: checked, then stored or refused.
    void takeExponentText();
    // "× 10" (or "÷ 10") count times from x, each gap after the last.
    static int16_t drawTens(int16_t x, int16_t y, int count, bool dividing, int16_t gap, int32_t colour);
};
