/*
 * Runs the optics window of a physics teaching program: ten sub-topics, each with a figure, up to
 * three value buttons or an action button, sliders and explanatory notes. The Rows table describes
 * what the window offers for each sub-topic, and the enumerators in the anonymous namespace number
 * the same sub-topics for the code. On a set-up, setDefaults restores the values and Slider1,
 * while subTopicSetup corrects the action button's caption. Slider moves and action button presses
 * then go through results, and drawSubTopic places the sliders, draws the figure and deals with
 * the calculations page. AlternateMode is shared state: it selects the caption of the action
 * button, and in the plane mirror it also decides whether Slider2 shows.
 */
#include "topics/mechanics/Optics.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/Rounding.h"
#include "platform/ChildPlacement.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"

#include <QRectF>
#include <QSignalBlocker>

namespace {

constexpr int16_t Number = formNumberOf("Optics");

// The order matches Rows entry for entry, from LightPropagation at 0 to Lenses at 9;
// RefractionTopic, for example, is 4 and the fifth row is "Refraction.". A sub-topic added or
// moved here needs the same change in Rows, and also in showsValuePanel, placeSliders,
// drawSubTopic and notes, which pick their cases by these numbers.
enum SubTopic {
    LightPropagation,
    Radiation,
    Reflection,
    PlaneMirror,
    RefractionTopic,
    ApparentDistance,
    TotalInternalReflection,
    Prisms,
    IlluminationTopic,
    Lenses
};

using namespace valueKinds;
using Button = ValueButton<Optics>;

// The mirror's angle stays where both rays fit the figure: 10 to 70 degrees.
const Button ReflectionButtons[] = {
    {"Angle a", &Optics::IncidenceAngle, &PositiveAngle, {atMost(70), atLeast(10)}, Entry::Magnitude}};
// Rays of the refraction figures stay below the surface: 0 to 75 degrees;
// no medium is optically thinner than free space and none here denser than 3.
const Button RefractionButtons[] = {
    {"Angle i", &Optics::IncidenceAngle, &PositiveAngle, {notBelow(0), atMost(75)}},
    {"n", &Optics::RefractiveIndex, &PositiveDecimal, {atMost(3), atLeastOrEqual(1)}, Entry::Magnitude}};
// Angle and index keep the limits of the refraction figure. The actual distance has an empty limit
// list, so this table sets no bound of its own for it.
const Button ApparentButtons[] = {
    {"Angle i", &Optics::IncidenceAngle, &PositiveAngle, {notBelow(0), atMost(75)}},
    {"n", &Optics::RefractiveIndex, &PositiveDecimal, {atMost(3), atLeastOrEqual(1)}, Entry::Magnitude},
    {"Actual", &Optics::ActualDistance, &Length, {}, Entry::Magnitude}};

// Print, copy and notes everywhere; calculations on the refraction, apparent
// distance and illumination; never a graph.  The action button's caption
// follows AlternateMode (subTopicSetup).
constexpr int16_t NoPage = toolbar::WithoutCalculations;
// Three rows leave toolbarMask at its default: refraction, apparent distance and illumination.
// They are the same three that drawSubTopic exempts from the blank calculations page, so a row
// that gains or loses its calculation needs both places changed. A caption under .triggers is what
// gives a row its action button; subTopicSetup replaces the text itself.
const SubTopicRow<Optics> Rows[] = {
    {.title = "Light Propagation.", .toolbarMask = NoPage, .triggers = {"Block Path"}},
    {.title = "Radiation.", .toolbarMask = NoPage},
    {.title = "Reflection.", .buttons = ReflectionButtons, .toolbarMask = NoPage},
    {.title = "Image in a Plane Mirror.", .toolbarMask = NoPage, .triggers = {"Complex Object"}},
    {.title = "Refraction.", .buttons = RefractionButtons},
    {.title = "Apparent Distance and Actual Distance.", .buttons = ApparentButtons},
    {.title = "Total Internal Reflection.", .toolbarMask = NoPage},
    {.title = "Prisms.", .toolbarMask = NoPage},
    {.title = "Illumination."},
    {.title = "Lenses and Focal Length.", .toolbarMask = NoPage},
};

// The sub-topics listed are exactly those whose row in Rows has value buttons or an action button.
// A row that gains either must be added here, or setDefaults keeps Panel3D1 hidden for it.
bool showsValuePanel(int subTopic)
{
    return subTopic == LightPropagation || subTopic == Reflection || subTopic == PlaneMirror
        || subTopic == RefractionTopic || subTopic == ApparentDistance;
}

// Each slider is 129 x 17 drawing units, at its place in the drawing.
constexpr double SliderWidth = 129;
constexpr double SliderHeight = 17;
// These are top left corners. Slider2 covers x from 32 to 161 and Slider1 from 176 to 305 on the
// same line, so the two can show together with 15 units between them. Slider3 stands apart, higher
// up on the right, from y 266 to 283.
const QPointF Slider1Place(176, 344);
const QPointF Slider2Place(32, 344);
const QPointF Slider3Place(416, 266);

} // namespace

Optics::Optics()
    : ValueButtonForm(QStringLiteral("Optics"), Number, QStringLiteral("OPTICS"))
{
    createValuePairs(4);
    createTriggers(3);
    // Every figure of this window is drawn in light colours on black.
    Picture1->setBackColour(Qt::black);
    createSliders();
}

// The span points into the static Rows table, so it stays valid for the whole run of the program
// and nothing is copied.
std::span<const SubTopicRow<Optics>> Optics::subTopicRows() const
{
    return Rows;
}

// Needs Picture1 to exist, since each slider is created with it as parent. One lambda builds all
// three so that they share step sizes, ticks and handlers and differ only in name, range and
// starting value.
void Optics::createSliders()
{
    const auto make = [this](const char* name, int min, int max, int value) {
        auto* slider = new Slider(Picture1);
        slider->setObjectName(QString::fromLatin1(name));
        slider->setMin(min);
        slider->setMax(max);
        slider->setValue(value);
        slider->setSmallChange(1);
        slider->setLargeChange(10);
        slider->setTickFrequency(16);
        // Stays hidden until placeSliders decides which sliders the sub-topic uses. The handlers
        // are connected only after range and value are set, so this preparation cannot call
        // results while the window is still being constructed.
        slider->hide();
        // Every move redraws at once, by mouse or keyboard.
        runHandler(slider, &Slider::changed, [this] { results(); });
        runHandler(slider, &Slider::scrolled, [this] { results(); });
        return slider;
    };
    // The range and value of Slider1 last only until setDefaults, which sets them again for the
    // sub-topic. That method leaves Slider2 and Slider3 alone, so a change of sub-topic there does
    // not put those two back to 125 and 150.
    Slider1 = make("Slider1", 50, 255, 150);
    Slider2 = make("Slider2", 0, 255, 125);
    Slider3 = make("Slider3", 0, 255, 150);
}

// Works in a fixed order: first the general reset, then the exceptions for single sub-topics, then
// the panel and Slider1. An exception placed before the reset could be overwritten by it.
void Optics::setDefaults(int subTopic)
{
    // Assigns a fresh object to the OpticsValues base part only. This puts the values held there
    // back to their initial state and leaves the window's own members, such as the sliders,
    // untouched.
    static_cast<OpticsValues&>(*this) = OpticsValues{};
    if (subTopic == ApparentDistance)
        RefractiveIndex = 1.3;
    // Each set-up of this sub-topic draws a new ray colour, as does each press of its action
    // button.
    if (subTopic == LightPropagation)
        pickRayColour();
    Panel3D1->setVisible(showsValuePanel(subTopic));
    {
        // Setting the slider up is part of the set-up, not a user's move.
        const QSignalBlocker quiet(Slider1);
        // The minimum drops to 0 before the maximum changes, so the range is valid at every step
        // whichever sub-topic came before. Coming from the lenses, it goes from 0 to 400, to 0 to
        // 255, and then to 50 to 255. The value is set last, when the final range is in place.
        // While the blocker lives, Slider1 emits no signals, so none of these steps calls results;
        // signals resume at the closing brace.
        Slider1->setMin(0);
        if (subTopic == Lenses) {
            Slider1->setMax(400);
            Slider1->setValue(200);
        } else {
            Slider1->setMax(255);
            Slider1->setMin(50);
            Slider1->setValue(150);
        }
    }
}

// Names the state that the next press brings, not the present one: with AlternateMode at 0 the
// light path is open and the caption offers "Block Path". Both sub-topics read the same flag, so a
// press in one also changes the caption this gives for the other as long as the flag is kept.
// Other sub-topics get an empty string, so a new row with an action button needs its own case
// here, or subTopicSetup would blank its caption.
QString Optics::alternateCaption(int subTopic) const
{
    const bool on = AlternateMode != 0;
    if (subTopic == LightPropagation)
        return on ? QStringLiteral("Clear Path") : QStringLiteral("Block Path");
    if (subTopic == PlaneMirror)
        return on ? QStringLiteral("Simple Object") : QStringLiteral("Complex Object");
    return {};
}

// The action button's caption says what a press does next: it follows the
// path and object flag, which the window keeps between set-ups.
SubTopicSetup Optics::subTopicSetup(int subTopic) const
{
    // The base class supplies the set-up first, and only the first caption is then replaced. The
    // check for an empty list matters because most rows have no action button, and index 0 would
    // then lie outside the list.
    SubTopicSetup setup = SubTopicTableForm::subTopicSetup(subTopic);
    if (!setup.triggerCaptions.isEmpty())
        setup.triggerCaptions[0] = alternateCaption(subTopic);
    return setup;
}

// The index is ignored because no row has more than one action button. The flag changes before the
// caption is worked out, and both are settled before results redraws. For example, a press in
// light propagation with AlternateMode at 0 picks a new colour, turns the flag on, changes the
// caption to "Clear Path" and then redraws.
void Optics::triggerPressed(int /*index*/)
{
    const int sub = subTopic();
    if (sub == LightPropagation)
        pickRayColour();
    if (sub == LightPropagation || sub == PlaneMirror) {
        AlternateMode = toggled(AlternateMode);
        // The button may be missing; the flag has changed by then and the redraw still follows,
        // only the caption is skipped.
        if (CommandButton* button = Trigger(0))
            button->setCaption(alternateCaption(sub));
    }
    results();
}

// One of the light colours 9 to 14, the ends half as often as the others.
void Optics::pickRayColour()
{
    // Without a random source the ray keeps the colour it had.
    platform::RandomSource* random = platform::services().random;
    if (!random)
        return;
    random->randomize();
    // With next giving a fraction from 0 up to 1, the sum runs from 9 up to 14 before rounding. A
    // draw of 0.25 gives 10.25 and so 10; a draw of 0.5 gives 11.5, which rounds to the even 12.
    // Only sums up to 9.5 can become 9 and only those from 13.5 can become 14, half the width that
    // each colour between them gets.
    m_rayColour = static_cast<int32_t>(roundHalfEven(random->next() * 5.0 + 9.0));
}

int16_t Optics::drawingOffset(int subTopic) const
{
    if (subTopic == LightPropagation)
        return -20;
    return subTopic == RefractionTopic || subTopic == ApparentDistance ? 60 : 0;
}

// The sliders stand at their places in the drawing; each sub-topic shows
// the ones it reads.
void Optics::placeSliders()
{
    // Position and size are given in drawing units and handed to placeInPicture with the picture
    // itself. drawSubTopic repeats this at each drawing, so the sliders are placed anew together
    // with the figure.
    const auto place = [this](Slider* slider, QPointF topLeft) {
        placeInPicture(*Picture1, *slider, QRectF(topLeft, QSizeF(SliderWidth, SliderHeight)));
    };
    place(Slider1, Slider1Place);
    place(Slider2, Slider2Place);
    place(Slider3, Slider3Place);

    const int sub = subTopic();
    const bool first = sub == Radiation || sub == PlaneMirror || sub == TotalInternalReflection || sub == Prisms
                    || sub == IlluminationTopic || sub == Lenses;
    // In the plane mirror, Slider2 belongs to the simple object only, so a press of the action
    // button shows or hides it at the next drawing. Illumination is the one sub-topic that shows
    // all three sliders.
    const bool second = (sub == PlaneMirror && AlternateMode == 0) || sub == IlluminationTopic;
    // Shown or hidden only when that changes: a slider being dragged keeps
    // its drag through the redraws it causes.
    Slider1->setVisible(first);
    Slider2->setVisible(second);
    Slider3->setVisible(sub == IlluminationTopic);
}

// Draws the figure first and then settles the calculations page. For sub-topics without a
// calculation, a local CalculationsPage object is created and destroyed on the spot, with nothing
// written to it in between. The three exempt sub-topics are not given this blank page, so that it
// cannot replace their calculation.
void Optics::drawSubTopic(int subTopic)
{
    // Every figure starts from a text scale of 1, whatever value the previous drawing left behind.
    TextScaleY = 1;
    setCaption(subTopicCaption());
    // Must come before the figure, so that the sliders shown already match the sub-topic and
    // AlternateMode.
    placeSliders();
    switch (subTopic) {
    case LightPropagation: DrawLightPropagation(); break;
    case Radiation: DrawRadiation(); break;
    case Reflection: DrawReflection(); break;
    case PlaneMirror: DrawPlaneMirrorImage(); break;
    case RefractionTopic: DrawRefraction(); break;
    case ApparentDistance: DrawApparentDistance(); break;
    case TotalInternalReflection: DrawTotalInternalReflection(); break;
    case Prisms: DrawPrisms(); break;
    case IlluminationTopic: DrawIllumination(); break;
    case Lenses: DrawLenses(); break;
    // An unknown number draws no figure but still gets the blank calculations page, as it is none
    // of the three exempt sub-topics.
    default: break;
    }
    // The sub-topics without a worked calculation leave their page blank.
    if (subTopic != RefractionTopic && subTopic != ApparentDistance && subTopic != IlluminationTopic)
        CalculationsPage blank(*this, 148);
}

// Returns one string per paragraph, in reading order, and an empty list for an unknown sub-topic.
// The compiler joins neighbouring literals without adding anything, so each piece that continues
// on the next line must end with its own space. Figures quoted in the text are plain words: they
// do not follow the limits and defaults set elsewhere in the code and must be kept in step by
// hand.
QStringList Optics::notes(int subTopic) const
{
    switch (subTopic) {
    case LightPropagation:
        return {QStringLiteral("Light travels in straight lines. Opto-electronics and fibre optics both rest on this "
                               "simple fact. The example shows that the path of the light is straight, and that "
                               "the path can be blocked."),
                QStringLiteral("Light from a source goes out in every direction, and it can only be directed by "
                               "reflection. A shield placed in its path does not cut the light off at the source: "
                               "the shield absorbs the energy that falls on it."),
                QStringLiteral("A ray is an imaginary line that shows the path of the energy of the light wave. A "
                               "beam is made of many rays, which may spread out or be converged onto a point. "
                               "Concentrated light is brighter; light that is spread out is dimmer."),
                QStringLiteral("Visible light is a very small part of the electromagnetic spectrum, which runs "
                               "from audio frequencies through radio waves, infrared and ultraviolet to gamma "
                               "rays. All the visible frequencies together are seen as white light; otherwise "
                               "we see a colour.")};
    case Radiation:
        return {QStringLiteral("There are two sources of light: the sun, giving natural daylight, and artificial "
                               "light from a heated metal. The sun's rays carry light and heat in straight lines, "
                               "and an eclipse shows that the light can be cut off. Light travels at 300,000,000 "
                               "metres per second, the same speed as radio waves."),
                QStringLiteral("As an increasing current heats the tungsten filament of a bulb, it glows first a "
                               "dull red, then bright red, orange, yellow and finally white hot. White light "
                               "contains all the visible colours."),
                QStringLiteral("Colour television and computer monitors use additive mixing: each colour added "
                               "makes the mix whiter. Grey is an equal mix of the colours that is less bright."),
                QStringLiteral("Mixing paints or pigments is subtractive: each colour added makes the mix blacker. "
                               "A black car feels hotter than a white one because black absorbs all the light "
                               "while white reflects it. A green object looks green because it reflects green "
                               "light and absorbs the blue and the red; the other colours can be read from the "
                               "diagram in the same way, and at night, with no light to reflect, all vehicles "
                               "look black.")};
    // The 45° example can be tried in the figure, as the angle button accepts 10 to 70 degrees.
    // The beam is turned by 180 - 2 x 45 = 90 degrees.
    case Reflection:
        return {QStringLiteral("A real demonstration would look into the mirror in three dimensions; the figure "
                               "takes a simpler, flat approach."),
                QStringLiteral("The angle of incidence \u00F8 is measured between the incident ray and the normal, "
                               "the line at right angles to the reflecting surface. The angle of reflection "
                               "\u00F8', measured from the same normal, always equals the angle of incidence."),
                QStringLiteral("A surface that is not plane, or is curved, reflects the light in various "
                               "directions, and a rough surface scatters it."),
                QStringLiteral("An angle of incidence of 45\u00B0 turns the beam through 90\u00B0. Mirrors let light "
                               "travel, and let us see, around corners: a periscope is two mirrors at 45\u00B0 in "
                               "a tube.")};
    // One text covers both states of the action button, so it describes the simple and the complex
    // object together, whichever is on show.
    case PlaneMirror:
        return {QStringLiteral("An object sends rays in all directions. The simple object, a red ball, shows two "
                               "of them to explain why the image is seen as far behind the mirror as the object "
                               "is in front of it."),
                QStringLiteral("The two rays strike the mirror at slightly different angles and leave it at the "
                               "same angles, so that they seem to come from one point. Tracing the reflected rays "
                               "back to where they meet gives the position of the image, which is built from "
                               "millions of such rays whose wavelengths and amplitudes give it its colour and "
                               "brightness."),
                QStringLiteral("The complex object adds depth: the blue sphere looks further back in the mirror "
                               "than the red one. The image is reversed from front to back, and a mirror's "
                               "\"lateral inversion\" from side to side shows when newspaper text is held up to "
                               "it."),
                QStringLiteral("The screen is too small to show where the reflected rays of the complex object "
                               "converge. Try drawing it on a large sheet of paper while varying the difference "
                               "between the angles of the incident rays.")};
    // The speeds quoted imply the indices: 300 / 200 gives 1.5 for glass, the value the prism
    // notes use, and 300 / 225 gives about 1.33 for water. The suggested trials, n of one and an
    // angle of 0°, are both at the lower limits in RefractionButtons, so raising either limit
    // would make this advice impossible to follow.
    case RefractionTopic:
        return {QStringLiteral("In one medium light travels in a straight line at a constant speed: in air "
                               "300,000,000 metres per second, in glass 200,000,000 m/s and in water 225,000,000 "
                               "m/s. Where it meets a boundary with another material the ray is bent: this is "
                               "refraction (the reflection at the boundary is ignored here). Light travels more "
                               "slowly in an optically denser material."),
                QStringLiteral("The ray is refracted from medium A into medium B. With the refractive index set to "
                               "one the ray passes straight through at the same angle; try an angle of incidence "
                               "of 0\u00B0 as well. The index n depends on the colour of the light; it is usually "
                               "given for yellow light and relative to air."),
                QStringLiteral("For a block of glass the incident and emerging rays are parallel, but offset by an "
                               "amount that the refractive index sets. The typical values shown vary with the "
                               "optical density of the material and the wavelength of the light."),
                QStringLiteral("Reflection occurs only where the refractive index changes. Olive oil and glass have "
                               "almost the same index, so fragments of glass in the oil are hard to see.")};
    // The figure opens with n at 1.3 from setDefaults, so the reader has to enter the suggested n
    // of one; ApparentButtons allows it, and the angle of 0° too.
    case ApparentDistance:
        return {QStringLiteral("Seen through water or another transparent material, submerged or distant objects "
                               "look much closer than they are, and seen at an angle they also appear displaced "
                               "sideways."),
                QStringLiteral("The apparent position is calculated as shown. Start by setting the angle of "
                               "incidence to 0\u00B0 and n to one: the same material, seen from directly above.")};
    // The 42° agrees with an index of 1.5 for glass: the sine of the critical angle is 1 / 1.5, or
    // about 0.667, which gives 41.8°. The prism notes quote the same angle, so the two texts
    // should change together.
    case TotalInternalReflection:
        return {QStringLiteral("Total internal reflection makes transmission along an optical fibre possible. A "
                               "ray that meets the wall of the core below the 'critical angle' is refracted out "
                               "into the surrounding cladding, where it is absorbed and no longer carried along the "
                               "fibre; at or beyond the critical angle it is reflected back into the core, with "
                               "only a small loss at each reflection."),
                QStringLiteral("The critical angle from glass to air is about 42\u00B0, depending on the materials. "
                               "The cladding must have a lower density, or refractive index, than the core, "
                               "because the reflection needed only happens going from a denser to a less dense "
                               "medium."),
                QStringLiteral("Fibres can be made of glass or of plastics, as long as the laws of refraction hold. "
                               "They are flexible as long as the critical angle is not exceeded, and cables have a "
                               "protective plastic sheath."),
                QStringLiteral("Fibre systems serve telecommunications and data transmission: they carry very high "
                               "data rates, resist damage and corrosion, and are cheaper than copper. The source "
                               "is normally a laser and the detector a semiconductor such as a photodiode.")};
    // The reciprocal quoted for leaving the glass belongs to the index of 1.5 named in the
    // paragraph before it, 1 / 1.5 being about 0.667; a change to one means a change to the other.
    case Prisms:
        return {QStringLiteral("A prism bends light by refraction and has two or more flat faces at an angle. In "
                               "the diagrams to the left the beam is totally internally reflected (angle of "
                               "incidence > critical \u00F8 of 42\u00B0) through 45\u00B0, first once for a 90\u00B0 "
                               "change of direction and then twice so that the beam returns on itself. A prism "
                               "has two advantages over an angled mirror: there is no parallax effect caused by "
                               "the thickness of the glass, and it needs none of the precise positioning a mirror "
                               "requires."),
                QStringLiteral("The upper right prism splits the beam into its colours, because the refractive "
                               "index rises as the wavelength gets shorter, bending blue and violet furthest."),
                QStringLiteral("In the main diagram the ray enters glass of refractive index 1.5. The angle of "
                               "incidence is greater than the angle of refraction, so the ray bends towards the "
                               "normal."),
                QStringLiteral("Leaving the glass for air, the index is the reciprocal of air-to-glass (about "
                               "0.66): the incident angle inside the glass is smaller than the emerging angle, so "
                               "the ray bends away from the normal. Where the angle inside the glass passes the "
                               "critical angle the ray cannot leave and is reflected back into the prism.")};
    case IlluminationTopic:
        return {QStringLiteral("Illumination E is measured in lux, 1 lumen per square metre. The lumen is the "
                               "luminous flux from a source of one candela, the unit of luminous intensity (candle "
                               "power); the standard candle is not considered further."),
                QStringLiteral("Illumination falls with the square of the distance from the source: at twice the "
                               "distance it is four times less (the 'inverse square law'), as the light spreads "
                               "further with distance."),
                QStringLiteral("The most light falls directly beneath the source. Elsewhere it is calculated with "
                               "the 'Cosine rule', best seen by changing x and watching the result."),
                QStringLiteral("As x decreases, the illumination EQ approaches EP.")};
    // The equal size at twice the focal length follows from the thin lens formula: 1/f - 1/(2f) =
    // 1/(2f), so image and object lie at the same distance from the lens.
    case Lenses:
        return {QStringLiteral("Lenses come in many shapes. A lens is in effect a series of prisms forming a "
                               "curved surface, each ray being refracted by a slightly different amount. A "
                               "bi-convex lens bends rays towards a focal point; a bi-concave lens spreads them "
                               "apart."),
                QStringLiteral("Parallel beams come only from very distant sources such as the sun. A torch "
                               "reflector spreads its beam, which a convex lens can focus to a point."),
                QStringLiteral("Every lens has a focal point set by its curvature, and lenses of the same curvature "
                               "have the same focal length. A lens is chosen by its focal length, from which the "
                               "position of the image follows; the figure shows the arrangement."),
                QStringLiteral("With the object at twice the focal length the image has the same size and shape, "
                               "but it is always inverted, up and down and left to right. Further away the image "
                               "is smaller; nearer, it is magnified, and it stays in focus.")};
    default: return {};
    }
}
