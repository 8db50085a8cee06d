#pragma once

#include "library/DrawingState.h"
#include "library/WorkedStep.h"
#include "platform/Slider.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The entered values of the optics window with their defaults; every set-up
// starts from a fresh set (the apparent-distance sub-topic then takes its
// own index).
struct OpticsValues {
    double IncidenceAngle = 45;   // degrees
    double RefractiveIndex = 1.5;
    double ActualDistance = 25;   // cm
};

// "Optics": light and its propagation, radiation and colour mixing,
// reflection, refraction, prisms, illumination and lenses, all drawn in
// light colours on black.  Three sliders inside the drawing area set the
// figures of the sub-topics without a value panel; one action button blocks
// the light path or switches the mirror's object.
//
// The window shares its form number with the graph and algebra editors, so
// it keeps the sub-topic and toolbar state of its own last set-up.
class Optics : public ValueButtonForm<Optics>, public OpticsValues {
    Q_OBJECT
public:
    Optics();

    // -1 while the light path is blocked (light propagation) or the complex
    // object is shown (plane mirror); one flag for both, kept until the
    // window closes.
    int16_t AlternateMode = 0;

    // Slider1 serves every slider sub-topic; Slider2 and Slider3 the plane
    // mirror and the illumination, and keep their positions until the
    // window closes.
    Slider* Slider1 = nullptr;
    Slider* Slider2 = nullptr;
    Slider* Slider3 = nullptr;

    // ---- What the sub-topics work out ------------------------------------------

    // The inverse sine in degrees, as the drawings work it through the
    // arctangent in single precision; an argument of magnitude 1 or more
    // gives none.
    static std::optional<double> inverseSineDegrees(double s);

    // Refraction into a medium of index n at the angle of incidence i: the
    // sine of the refracted angle, the angle, and the refracted ray's length
    // across a slab 50 units thick.
    struct Refraction {
        double sine = 0;
        double angle = 0;
        double slabRay = 0;
    };
    static Refraction refraction(double incidence, double index);

    // The calculations page's rows of the refraction, worked in double.
    struct RefractionRows {
        QString incidence;           // the typed angle, as typed
        worked::StepTexts refracted; // r = Sin⁻¹(sine)
        worked::StepTexts emerging;  // i = Sin⁻¹(n × Sin r)
    };
    static RefractionRows refractionRows(double incidence, double index);

    // The apparent-distance figure: the refracted ray's horizontal and
    // vertical extent, the apparent depth in the figure and the apparent
    // distance in cm.
    struct ApparentDepth {
        Refraction refraction;
        double across = 0;
        double down = 0;
        double apparentY = 0;
        double apparent = 0;
    };
    static ApparentDepth apparentDepth(const OpticsValues& values);

    // The optical fibre at the slider's angle: one crossing of the core, and
    // either the reflections or the refracted angle leaving the glass.  The
    // ray's corners as drawn, in drawing units: its entry (100, 200), H on
    // the upper face, then either the refracted ray's end or each face it is
    // reflected from, up to the fibre's end at x 600, where the last
    // crossing is cut (`cut`).
    struct Fibre {
        double incidence = 0;
        double crossing = 0;
        bool reflected = false;
        double refracted = 0;
        std::vector<QPointF> path;
        bool cut = false;
    };
    static Fibre fibre(int sliderValue);
    // The critical angle from glass (index 1.5) to air, in degrees.
    static double criticalAngle();

    // The ray through the 60-degree glass prism at the slider's angle: the
    // refracted angle at the first face, the length of the ray in the glass,
    // the angle it meets the second face at (from the normal) and either the
    // emerging angle or, beyond the critical angle, no emerging ray.
    struct Prism {
        double incidence = 0;
        double refracted = 0;
        int16_t glassRay = 0;
        double internal = 0;
        std::optional<double> emerging;
    };
    static Prism prism(int sliderValue);

    // The plane mirror: the object's distance, the spacing of the rays and
    // the angles of incidence of rays 1 to 4.
    struct Mirror {
        double distance = 0;
        double spacing = 0;
        double angle1 = 0, angle2 = 0, angle3 = 0, angle4 = 0;
    };
    static Mirror mirror(int distanceValue, int spacingValue);

    // The illumination: the lamp's height, its intensity in cd, the distance
    // d in cm and m, the illuminance under it, the offset x and the
    // illuminance there by the cosine rule.
    struct Illumination {
        double height = 0;       // slider value (50 to 255): the lamp's height
        double lampRise = 0;     // drawing units from P up to the lamp
        double intensity = 0;    // cd
        double distanceCm = 0;
        double distance = 0;     // m
        double underneath = 0;   // lux
        int32_t patchGrey = 0;
        double offsetDrawn = 0;  // drawing units
        double slantAngle = 0;   // degrees from the surface
        double offset = 0;       // m
        double slantSquared = 0; // m²
        double cosine = 0;
        double atOffset = 0;     // lux
    };
    static Illumination illumination(int heightValue, int intensityValue, int offsetValue);

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;
    bool keepsOwnSetUp() const override { return true; }

private:
    void createSliders();
    void placeSliders();
    void showSlider(Slider* slider);
    QString alternateCaption(int subTopic) const;
    // A new colour for the light ray of sub-topic 0.
    void pickRayColour();

    // Sub-topics 0 and 1.
    void DrawLightPropagation();
    void DrawRadiation();
    // Sub-topics 2 and 3.
    void DrawReflection();
    void DrawPlaneMirrorImage();
    // Sub-topics 4 to 6.
    void DrawRefraction();
    void DrawApparentDistance();
    void DrawTotalInternalReflection();
    // Sub-topics 7 and 8.
    void DrawPrisms();
    void DrawIllumination();
    // Sub-topic 9.
    void DrawLenses();
    void DrawFocalLengthDiagram();

    // Figures drawn by several sub-topics.
    // Eight arrowed rays around (x, y) and the label "Light source" under
    // them (above them where a line leaves the source downwards).
    void DrawLightSource(double x, double y, int32_t colour, bool labelAbove = false);
    // The ball figure of the plane mirror's object (mirrored: its image),
    // with the blue ball of the complex object.
    void DrawMirrorObject(Int16 x, Int16 y, bool mirrored, bool complex);
    // An incident ray ending at a mirror or surface at (x, y), coming from
    // the angle a, with its label and a wedge arrowhead 50 from the point.
    // The ray's name stands at `nameAt` where given, else above its tip.
    void drawIncidentRay(Int16 x, Int16 y, double angle, int32_t colour, Int16 wedgeRadius,
                         std::optional<QPoint> nameAt = std::nullopt);

    // The colour of the light ray of sub-topic 0: a new one at each set-up
    // and action button, kept while the window is only laid out.
    int32_t m_rayColour = Cyan;
};
