#pragma once

#include "toolbox/CountListForm.h"

#include <array>

// The two calculators that combine two to six signed numbers n1 to n6,
// entered through the buttons "N1" to "N6" beside the labels Nvalue(0) to
// Nvalue(5).  Entries are never cleared: a value hidden by a smaller count
// counts again when the count grows.
class SignedNumberForm : public CountListForm {
    Q_OBJECT
public:
    std::array<double, 6> EnteredValues{}; // n1 to n6
    int16_t ValueCount = 2;
    double ValuesTotal = 0;

    ControlArray<Label> Nvalue{QStringLiteral("Nvalue")};

protected:
    // What differs between the two: the figure frame's title, the formula
    // and how far down it is drawn, the example, and the result.
    struct Shape {
        const char* title;
        const char* formula;
        double formulaScale; // TextScaleY while the formula is drawn
        const char* example;
    };
    SignedNumberForm(const QString& name, const QString& caption, const Shape& shape);

    // The result's name and the total of n1 to n(ValueCount).
    virtual QString totalName() const = 0;
    virtual double total() const = 0;

    QString figureTitle() const override;
    void drawFigure() override;
    QString example() const override;
    void showPairs(int count) override;
    QString takeValue(int index, double value) override;
    Label* entryLabel(int index) const override { return Nvalue(index - 1); }
    QString valueKind(int) const override { return QStringLiteral("Decimal No."); }
    ToolboxResult computeResult() override;

private:
    Shape m_shape;
};
