#pragma once

#include "shell/ValueButtonForm.h"
#include "library/Rounding.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <array>
#include <cstdint>

class Label;

// "Magnetism": two bar magnets whose poles the user clicks to reverse them,
// iron filings around a straight conductor and a single coil, the
// electro-magnet and its uses, magnetic circuits with and without an air
// gap, the force on a conductor, induction by a magnet and by an
// electro-magnet, and self induction.  Every set-up restores the thirteen
// values and both magnets; the switch and polarity flags and the filings
// last as long as the window is open.
class ElectroMagnetism : public ValueButtonForm<ElectroMagnetism> {
    Q_OBJECT
public:
    ElectroMagnetism();

    // The window's values (centimetre units where the sub-topics use them).
    double PoleArea = 40;          // cm²
    double Flux = 0.01;           // Wb
    double FluxLines = 280000;     // lines
    double Turns = 280;            // whole turns, within the 16-bit range
    double PathLength = 25;        // cm
    double FieldStrength = 14;     // H
    double CoreArea = 20;          // cm²
    double FluxDensity = 3;        // T; sub-topic 0 writes its computed B here
    double Current = 10;           // A; the circuits and induction drawings write theirs
    double Conductors = 5;         // whole conductors, within the 16-bit range
    int16_t MagnetPosition = 90;  // drawing units, steps of 5
    double ChangeTime = 0.003;    // s
    double CoilResistance = 20;    // ohms

    // Flags (-1 or 0) kept from load to close: the switch or current state of
    // the sub-topics with action buttons, and the supply's polarity.
    int16_t SwitchOn = 0;
    int16_t PolarityReversed = 0;
    // Per magnet (0 MagnetA, 1 MagnetB): 0 reads "N S", -1 reads "S N".
    std::array<int16_t, 2> MagnetReversed{0, 0};

    // The iron filings, elements 1 to 500 (0 unused): start points and extents.
    static constexpr int FilingCount = 500;
    std::array<int32_t, FilingCount + 1> FilingX{};
    std::array<int32_t, FilingCount + 1> FilingY{};
    std::array<int32_t, FilingCount + 1> FilingDX{};
    std::array<int32_t, FilingCount + 1> FilingDY{};

    // The two bar magnets inside the drawing area, their pole letters
    // (0, 1 on MagnetA; 2, 3 on MagnetB) and their names.
    PictureBox* MagnetA = nullptr;
    PictureBox* MagnetB = nullptr;
    ControlArray<Label> Label1{QStringLiteral("Label1")};
    ControlArray<Label> Label2{QStringLiteral("Label2")};

    // A click on pole letter `index`: reverses its magnet and redraws.
    void Label1_Click(int index);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;

private:
    void setTriggerCaption(int index, const QString& caption);
    void ScatterFilings();
    void reversePoles(int magnet);
    // Places a magnet's top left corner at a drawing position (TextOffsetX
    // included, no y scale), and its width in drawing units.
    void placeMagnet(int magnet, double left, double top);
    double magnetWidth() const;

    void DrawAttractionRepulsion();
    void DrawStraightConductorField();
    void DrawSingleCoilField();
    void DrawElectroMagnet();
    void DrawClosedMagneticCircuit();
    void DrawAirGapCircuit();
    void DrawConductorForce();
    void DrawMagnetInduction();
    void DrawElectroMagneticInduction();
    void DrawSelfInduction();

    // Shared figures.
    void DrawFluxSymbol(int16_t x, int16_t y, int32_t colour);
    void DrawConductorBattery();
    void drawCard(int16_t top, int32_t colour);
    void drawCore();
    void drawCoil();
    // A working line of the magnetic circuits: the fraction, then "= " and
    // the value 10 units after it; returns where the fraction ends.
    int16_t workingLine(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& numerator,
                        const QString& denominator, const QString& value);
    void drawSecondaryCircuit();
    void drawCoilFormer();
    void drawSecondaryCoil();
    void drawInducedMarks(bool directionA);
    void DrawGalvanometer(double angle);
    void DrawCurrentChangeCurves();

    // An elliptic arc from one angle to another, in degrees.
    static void arcDegrees(double mode, double x, double y, double radius, int32_t colour, double fromDegrees,
                           double toDegrees, double aspect = 1.0);
    // Five field loops of radius step x i above and below a bar lying
    // between y top and bottom and centred on x: half ellipses in perspective.
    static void fieldLoops(double x, double step, double top, double bottom, int16_t mode, int32_t colour);
    // FormatDecimal with fractions through the rounded display.
    // FormatDecimal with fractions to up to eight decimals.
    static QString exactDecimalText(double value);
};
