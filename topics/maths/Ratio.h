#pragma once

#include "topics/maths/NumberTopicForm.h"

#include <QString>
#include <QStringList>

// "Ratio": a ratio a : b : c as the parts of a whole, on a bar divided in
// that ratio with the fraction of the whole that each part is, and a
// quantity shared out in the ratio, a column for each share.  Every set-up
// puts the four values back to their defaults; every entry is kept as its
// magnitude.  The window has no action buttons.
class Ratio : public NumberTopicForm<Ratio> {
    Q_OBJECT
public:
    Ratio();

    double ValueA = 25;
    double ValueB = 12;
    double ValueC = 5;
    // The quantity shared out in sub-topic 1.
    double Quantity = 500;

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    void setDefaults(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawRatioParts();
    void DrawQuantityDivision();
};
