#pragma once

#include "library/ClearPlace.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <array>
#include <cstdint>

// "Complex Numbers": j notation in eight sub-topics.  Conversion between
// polar and rectangular form, rectangular addition and subtraction, polar
// multiplication and division, an RC series circuit in complex form and the
// circuit values behind a complex impedance.  Every set-up restores all the
// values below.
class ComplexNumbers : public ValueButtonForm<ComplexNumbers> {
    Q_OBJECT
public:
    ComplexNumbers();

    // The window's values, single precision (volts, degrees, ohms, farads,
    // hertz; the rectangular parts are plain numbers).
    double PolarAmplitude = 6.2;
    double PolarAngle = 45;
    double RealPart = -2.6;       // 2.6 when the circuit-values sub-topic is set up
    double ImaginaryPart = 5.4;
    double FirstReal = 3.3;
    double FirstImaginary = -2.5;
    double SecondReal = -6.9;
    double SecondImaginary = 7.3;
    double AmplitudeA = 2;
    double AngleA = 45;
    double AmplitudeB = 3;
    double AngleB = 250;
    double SupplyVoltage = 100;
    double ResistorR = 60;
    double CapacitorC = 0.00035;
    double SupplyFrequency = 12;

protected:
    std::span<const Row> subTopicRows() const override;
    void valueEntered(int index, double value) override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    // The text of a real part ("4.38", "(-2.6)", ".5") or of an imaginary
    // part ("+j5.4", "-j2.5"): at most two decimals, at least one, and no
    // zero before the point.
    enum class Part { Real, Imaginary };
    static QString FormatComplexPart(double value, Part part);
    // A typed part in that form with every figure typed (".105", not ".11").
    static QString typedPart(double value, Part part);
    // The digits of a part's magnitude with the part's sign, no zero before
    // the point.
    static QString signedPart(double value, QString digits, Part part);
    // "Polar form = " and the amplitude, the angle sign and the angle;
    // returns the angle sign's two strokes (drawing units), for labels
    // placed after it to keep clear of.
    std::array<clearplace::Segment, 2> PrintPolarForm(Int16 x, Int16 y, const QString& amplitudeText, const QString& angleText, int32_t colour,
                        bool bold, Int16 sizeCode = 8);
    // The complex plane of the number sub-topics, origin (200, 140).
    void DrawArgandAxes();
    // The smaller complex plane beside the circuits, origin (430, 220).
    void drawCircuitPlane();

    // Sub-topics 0 and 1.
    void DrawPolarToRectangular();
    void DrawRectangularToPolar();

    // Sub-topics 2 and 3 are twins, as are 4 and 5: one procedure draws each
    // pair from a table of what differs (in the drawing file).
    struct RectangularOperation;
    void DrawRectangularAddition();
    void DrawRectangularSubtraction();
    void drawRectangularOperation(const RectangularOperation& operation);
    struct PolarOperation;
    void DrawComplexMultiplication();
    void DrawComplexDivision();
    void drawPolarOperation(const PolarOperation& operation);

    // Sub-topics 6 and 7.
    void DrawRcSeriesComplex();
    void DrawCircuitValuesFromComplex();
};
