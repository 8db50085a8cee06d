#pragma once

#include "library/SingleSteps.h"
#include "topics/maths/NumberTopicForm.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// "Powers and Indices": a number raised to a whole index and written out as
// repeated multiplication, fractional indices as roots, the index laws for
// multiplying and dividing powers of one base, and a product and quotient of
// powers of four bases.  Every set-up puts the nine values back to their
// defaults; the input-set flag (which values sub-topic 4's buttons edit)
// changes only through its action button.
class PowersIndices : public NumberTopicForm<PowersIndices> {
    Q_OBJECT
public:
    PowersIndices();

    // The base of sub-topics 0 to 3 and the indices (-9 to 9).
    double Base = 7;
    int16_t Index1 = 4;
    int16_t Index2 = 2;
    int16_t Index3 = 5;
    int16_t Index4 = -3;
    // The bases of sub-topic 4.
    double Base1 = 3;
    double Base2 = 5;
    double Base3 = 8;
    double Base4 = 6;
    // Which set sub-topic 4's value buttons edit: 0 the indices, -1 the bases.
    int16_t InputSet = 0;

    // base^index in double precision, or the reason it cannot be worked
    // out: "undefined" for a zero base with a negative index, "out of range"
    // beyond double precision.
    struct Power {
        std::optional<double> value;
        QString failure;
        explicit operator bool() const { return value.has_value(); }
    };
    static Power powerOf(double base, double index);
    // The value text of a power: its general number text, or the word.
    static QString valueText(const Power& power);
    // A power in single precision, as the rounded display shows it.
    static WorkedResult singleOf(const Power& power);
    // The base text repeated count times, joined by " × " (7 × 7 × 7 × 7).
    static QString factorString(const QString& base, int count);

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    ValueButtons<PowersIndices> buttons(int subTopic) const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void valueEntered(int index, double value) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawPowers();
    void DrawFractionalIndices();
    void DrawMultiplying();
    void DrawDividing();
    void DrawStandardForm();
    // The index law of sub-topics 2 and 3: one scheme, two sets of texts
    // and colours.
    struct IndexLaw;
    void drawIndexLaw(const IndexLaw& law);

    bool m_switchingSet = false; // the input set switches: the values stay
};
