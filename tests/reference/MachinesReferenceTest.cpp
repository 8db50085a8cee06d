/*
 * Works out what each machine's printed results should be from the typed inputs and pairs each
 * with the pattern that finds its line. Small helpers build the patterns, others turn inputs into
 * forces, lengths and moments, and rows() joins the hand-written rows with the generated ones for
 * sets of five forces. A second list, given straight to addTable, recomputes results from figures
 * the page itself prints, such as the terms of a sum. Everything is handed over once, while the
 * statics are initialised; the lambdas run later, when given inputs or printed values.
 */
#include "reference/Reference.h"

#include <numbers>

// Machines: a moment as force times distance and the balance of moments, a
// lever's effort and mechanical advantage, the inclined plane and the screw
// jack, the wheel and axle, pulley blocks, belt drives and gear trains as
// ratios of diameters and teeth, and forces resolved into components and
// added.
namespace {

using reference::Degree;
using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::quotientPart;
using reference::resultLine;
using reference::resultWithUnit;
using reference::termOf;


QString named(const char* name) { return resultLine(QString::fromUtf8(name)); }
// The pattern looks for the unit as "N m", with a space, while the rows that use it give their own
// unit as "Nm".
QString newtonMetres(const char* name) { return resultWithUnit(QString::fromUtf8(name), QStringLiteral("N m")); }
QString revolutions(const char* name) { return resultWithUnit(QString::fromUtf8(name), QStringLiteral("r.p.m.")); }
// "Revolutions Ratio = ((1)/(VR)) = 0.50 : 1": the first term of a ratio to 1.
QString ratioToOne(const char* name)
{
    // The optional group swallows any working up to the last " = ", so in the example the 0.50 is
    // read and not the fraction. It stops at a tab, which keeps the match from running over into
    // the next cell.
    return QStringLiteral("^%1 = (?:[^\\t]* = )?%2 : 1$").arg(QString::fromUtf8(name), Number);
}
// A component of a force on the page, "hc of F1 = Cos(48) × 15 = 10.04",
// which may share its line with the other component.
QString component(const char* which, int force)
{
    // Whitespace may stand in for the line's start or end because of the shared line. The working
    // is [^=]* so that it can't run past the next equals sign into the other component: the
    // example gives 10.04, the figure after its second "=".
    return QStringLiteral("(?:^|\\s)%1 of F%2 = [^=]* = %3(?:\\s|$)").arg(QString::fromUtf8(which)).arg(force).arg(Number);
}

// Takes the name of an input holding a mass in grams, not the mass itself; the result is a force
// in newtons, ready to use in the moment formulas.
double weight(const Inputs& in, const char* grams) { return reference::weightOfGrams(in(grams)); }
// The lever's lengths as the picture prints them in full (its value labels
// round them), d2 as the page works it (its line may wrap after the name).
double leverD1(const Inputs& in) { return in.printed(QStringLiteral("^d1 = %1$").arg(Number), QStringLiteral("m")); }
// The whole lever. What is left after d1, L1 - d1, is the arm on which F3 acts in the
// anti-clockwise moment.
double leverL1(const Inputs& in) { return in.printed(QStringLiteral("^L1 = %1$").arg(Number), QStringLiteral("m")); }
double leverD2(const Inputs& in)
{
    // The named group v takes the fourth factor of the line, the arm of the second force: "= 10 ×
    // 0.5 + 20 × 0.2 = 9" would give 0.2. The leading name is optional so that a wrapped line
    // starting at "=" still matches.
    return in.printed(QStringLiteral("^(?:Clockwise Moment about pivot )?= \\S+ × \\S+ \\+ \\S+ × (?<v>\\S+) ="), QStringLiteral("m"));
}
// A pulley block's results with some effort (`some`) or with none.
Expect withEffort(const Inputs& in, double value, bool some)
{
    // Two rows with the same pattern, one passing true and one false, split the cases between
    // them: for a given effort one yields the value and the other nothing. That lets the no-effort
    // row carry its own note. At an effort of 0 the false row expects a load of 0 and an MA equal
    // to the ropes.
    return (in("Effort") != 0) == some ? Expect(value) : Expect::nothing();
}
// The height gained along the slope: 10 m at 30° rises 5 m. Degree turns the typed angle into the
// radians std::sin needs. At 0° the height is 0, which is why the rows that divide by it go
// through quotient.
double lift(const Inputs& in) { return in("Incline Length") * std::sin(in("Incline Angle") * Degree); }
// The handle's circle over the pitch, times what each turn moves; no pitch, no quotient.
Expect screwAdvantage(const Inputs& in, double effort = 1)
{
    // With the default effort of 1 this is the mechanical advantage; with the applied effort it is
    // the load. A handle of 0.5 m on a 0.01 m pitch gives 2π × 0.5 / 0.01 = 314.16, and an effort
    // of 10 N then holds 3141.6 N. The effort is multiplied in before the division so that a
    // missing pitch is handled in one place for both.
    return reference::quotient(effort * 2 * std::numbers::pi * in("Handle Radius"), in("Thread Pitch"));
}

// Forces given by size and direction (degrees from the horizontal), added by
// their components.
struct Resultant {
    // Both parts start at 0 because sumOf adds to them force by force.
    double horizontal = 0;
    double vertical = 0;
    double size() const { return std::hypot(horizontal, vertical); }
    // The vertical part goes first, as the top of Σvc / Σhc; swapped, the angle would be measured
    // from the vertical. It returns an Expect, not a number, so rows pass it on unwrapped.
    Expect degrees() const { return reference::phaseOf(vertical, horizontal); }
};
// Each pair names two inputs, a size and its angle, in that order. 150 N at 0° with 50 N at 90°
// sums to 150 across and 50 up, so size() is √25000 = 158.11 N and degrees() is 18.43°.
Resultant sumOf(const Inputs& in, const std::vector<std::pair<const char*, const char*>>& forces)
{
    Resultant total;
    for (const auto& [size, angle] : forces) {
        // Size and angle can't be added directly, only components along the same axis can. A force
        // pointing left or down has a negative cosine or sine and so takes away from the total.
        total.horizontal += in(size) * reference::cosDegrees(in(angle));
        total.vertical += in(size) * reference::sinDegrees(in(angle));
    }
    return total;
}
Resultant twoForces(const Inputs& in) { return sumOf(in, {{"Force A", "Force A angle"}, {"Force B", "Force B angle"}}); }
Resultant fiveForces(const Inputs& in)
{
    return sumOf(in, {{"F1", "F1 angle"}, {"F2", "F2 angle"}, {"F3", "F3 angle"}, {"F4", "F4 angle"}, {"F5", "F5 angle"}});
}
// Same sum as fiveForces, but this sub-topic's sizes are typed under "Force F1" to "Force F5"
// while the angles keep the shorter names. The strings are lookup keys, so the two lists can't be
// merged without changing the keys.
Resultant fivePolygonForces(const Inputs& in)
{
    return sumOf(in, {{"Force F1", "F1 angle"},
                      {"Force F2", "F2 angle"},
                      {"Force F3", "F3 angle"},
                      {"Force F4", "F4 angle"},
                      {"Force F5", "F5 angle"}});
}

// Two rows for each of the five forces, horizontal then vertical, all for sub-topic 15 and its
// Calcbox.
std::vector<reference::Row> componentRows()
{
    std::vector<reference::Row> rows;
    const char* const sizes[] = {"F1", "F2", "F3", "F4", "F5"};
    for (int k = 0; k < 5; ++k) {
        const QString size = QString::fromUtf8(sizes[k]);
        const QString angle = size + QStringLiteral(" angle");
        // size and angle are captured by value: the row is called long after this pass of the loop
        // has ended, when references to them would dangle. The page counts forces from 1, hence k
        // + 1.
        rows.push_back({15, component("hc", k + 1), "N", "hc = F cos ø", [size, angle](const Inputs& in) {
                            return Expect(in(size) * reference::cosDegrees(in(angle)));
                        }, "Calcbox"});
        rows.push_back({15, component("vc", k + 1), "N", "vc = F sin ø", [size, angle](const Inputs& in) {
                            return Expect(in(size) * reference::sinDegrees(in(angle)));
                        }, "Calcbox"});
    }
    return rows;
}

// The resultant as the picture labels it, "Resultant 158.11N @ 18.43°" or
// "R = 20.85N @-51.70°": its size (part 0) or its direction (part 1).
QString labelled(int part)
{
    // Stands in for the figure that is not wanted. Only the wanted one is matched by Number, so a
    // row reads the size or the direction and can't confuse the two.
    const QString figure = QStringLiteral("\\S+");
    // The space after @ is optional, since a negative angle is printed right against it, as in
    // "@-51.70°", while a positive one has a gap.
    return QStringLiteral("^(?:Resultant|R)(?: =)? %1 @\\s*%2$").arg(part == 0 ? Number : figure, part == 1 ? Number : figure);
}

// The sums of five forces' components, their resultant and its direction.
std::vector<reference::Row> sumRows(int subTopic, Resultant (*forces)(const Inputs&), bool labelledToo)
{
    // The function pointer lets one set of rows serve both groups of inputs. Each row sums the
    // forces afresh from the inputs it is given, so no row depends on another having run.
    std::vector<reference::Row> rows{
        {subTopic, QStringLiteral("^SUM hc = .* = %1$").arg(Number), "N", "Σhc = Σ F cos ø",
         [forces](const Inputs& in) { return Expect(forces(in).horizontal); }},
        {subTopic, QStringLiteral("^SUM vc = .* = %1$").arg(Number), "N", "Σvc = Σ F sin ø",
         [forces](const Inputs& in) { return Expect(forces(in).vertical); }},
        {subTopic, QStringLiteral("^Resultant Force \\(R\\) =√.*\\s=\\s%1$").arg(Number), "N", "R = √(Σhc² + Σvc²)",
         [forces](const Inputs& in) { return Expect(forces(in).size()); }},
        {subTopic, QStringLiteral("Resultant Angle ø = .* =\\s+%1$").arg(Number), "°", "ø = tan-1 (Σvc / Σhc)",
         [forces](const Inputs& in) { return forces(in).degrees(); }},
    };
    // Only asked for where the resultant also appears as a label: sub-topic 15 passes true,
    // sub-topic 17 false. The values are those of the two resultant rows above; only the patterns
    // differ.
    if (labelledToo) {
        rows.push_back({subTopic, labelled(0), "N", "R = √(Σhc² + Σvc²)", [forces](const Inputs& in) { return Expect(forces(in).size()); }});
        rows.push_back({subTopic, labelled(1), "°", "ø = tan-1 (Σvc / Σhc)", [forces](const Inputs& in) { return forces(in).degrees(); }});
    }
    return rows;
}

std::vector<reference::Row> rows()
{
    // The leading number is the sub-topic. Where one printed line has two rows, the trailing
    // "Picture1" or "Calcbox" keeps them apart, so that each place can have its own expectation or
    // note.
    std::vector<reference::Row> all{
        {0, newtonMetres("Moment"), "Nm", "moment = F × L", [](const Inputs& in) { return Expect(in("Force") * in("Length")); }},
        {0, newtonMetres("Moment (Newton metres)"), "Nm", "moment = F × L",
         [](const Inputs& in) { return Expect(in("Force") * in("Length")); }},
        // Pulls F1 and F3 hold the load F2: F3 is what F1 leaves of it.
        {1, named("F3"), "N", "F3 = F2 - F1", [](const Inputs& in) { return Expect(in("Load F2") - in("Force F1")); }},
        {1, newtonMetres("Clockwise Moment about pivot"), "Nm", "M = F1 d1 + F2 d2",
         [](const Inputs& in) { return Expect(in("Force F1") * leverD1(in) + in("Load F2") * leverD2(in)); }},
        {1, newtonMetres("Anti-Clockwise Moment"), "Nm", "M = F3 (L1 - d1)",
         [](const Inputs& in) { return Expect((in("Load F2") - in("Force F1")) * (leverL1(in) - leverD1(in))); }},
        {2, newtonMetres("Continuous Torque on Pulley A (Torque A)"), "Nm", "T = F × r",
         [](const Inputs& in) { return Expect(in("Force A") * in("Radius Ra")); }},
        {2, named("Force required on Pulley B (Force B)"), "N", "F = T / r",
         [](const Inputs& in) { return reference::quotient(in("Force A") * in("Radius Ra"), in("Radius Rb")); }},
        {3, named("Downward Force of Load (Weight)"), "N", "W = m g", [](const Inputs& in) { return Expect(weight(in, "Load")); }},
        {3, named("Effort"), "N", "effort = W d1 / d2",
         [](const Inputs& in) { return reference::quotient(weight(in, "Load") * in("Distance d1"), in("Distance d2")); }},
        {3, named("Mechanical Advantage"), "", "MA = load / effort = d2 / d1",
         [](const Inputs& in) { return reference::quotient(in("Distance d2"), in("Distance d1")); }, "Calcbox"},
        {3, QStringLiteral("^(?:or )?\\(\\(d?[\\d.]+\\)/\\(d?[\\d.]+\\)\\) = %1$").arg(Number), "", "MA = d2 / d1",
         [](const Inputs& in) { return reference::quotient(in("Distance d2"), in("Distance d1")); }},
        {4, named("Height of inclined"), "m", "h = L sin ø", [](const Inputs& in) { return Expect(lift(in)); }},
        {4, QStringLiteral("^\\(\\([^()]+\\)/\\([^()]+\\)\\) = %1$").arg(Number), "",
         "MA = L / h", [](const Inputs& in) { return reference::quotient(in("Incline Length"), lift(in)); }},
        // Load over effort: the same ratio, with nothing to divide where there is no load.
        {4, QStringLiteral("^Mechanical Advantage\\s+= (?:[^\\t]* = )?%1$").arg(Number), "", "MA = load / effort",
         [](const Inputs& in) { return reference::quotient(in("Incline Length"), lift(in)); }, "Picture1"},
        {4, QStringLiteral("^Mechanical Advantage\\s+= (?:[^\\t]* = )?%1$").arg(Number), "", "MA = load / effort",
         [](const Inputs& in) {
             // Without a load the effort is 0 as well, and load over effort has no value even
             // though L / h still does. A 10 m slope at 30° expects 10 / 5 = 2 with a load and
             // undefined without one.
             return in("Force of Load") == 0 ? Expect::condition(QStringLiteral("undefined"))
                                             : reference::quotient(in("Incline Length"), lift(in));
         }, "Calcbox"},
        {4, named("Effort"), "N", "effort = load × h / L",
         [](const Inputs& in) { return reference::quotient(in("Force of Load") * lift(in), in("Incline Length")); }, "Picture1"},
        {4, named("Effort"), "N", "effort = load × h / L",
         [](const Inputs& in) { return reference::quotient(in("Force of Load") * lift(in), in("Incline Length")); }, "Calcbox",
         "the page rounds the effort it works to more figures again to the display's: 6.71 N on a 20° incline prints "
         "\"= 2.295 = 2.30N\" where the effort 2.29496 N is 2.29N"},
        {5, named("Mechanical Advantage"), "", "MA = 2 pi r / pitch", [](const Inputs& in) { return screwAdvantage(in); }},
        {5, named("Load"), "N", "load = effort × MA",
         [](const Inputs& in) { return screwAdvantage(in, in("Applied Effort")); }, "Calcbox"},
        {5, QStringLiteral("^= (?<v>[-\\d.,]+(?:E[-+]\\d+)?[kMGmµ]?N|undefined)$"), "N", "load = effort × MA (the MA unitless, the load in N)",
         [](const Inputs& in) { return screwAdvantage(in, in("Applied Effort")); }, "Picture1"},
        {6, named("Effort"), "N", "effort = load × Rb / Ra",
         [](const Inputs& in) { return reference::quotient(in("Load") * in("Radius Rb"), in("Radius Ra")); }, "Calcbox"},
        // The load moves half the effort's distance on the single movable pulley.
        {7, resultLine("Movement of load"), "m", "load movement = effort movement / 2",
         [](const Inputs& in) { return Expect(in("Effort Movement") / 2); }},
        {8, named("Load"), "N", "load = ropes × effort",
         [](const Inputs& in) { return withEffort(in, in("No. Ropes") * in("Effort"), true); }},
        {8, named("MA"), "", "MA = number of ropes", [](const Inputs& in) { return withEffort(in, in("No. Ropes"), true); }},
        {8, named("Load"), "N", "load = ropes × effort",
         [](const Inputs& in) { return withEffort(in, in("No. Ropes") * in("Effort"), false); }, {},
         "the block works its MA as ropes × effort / effort, undefined at no effort"},
        {8, named("MA"), "", "MA = number of ropes", [](const Inputs& in) { return withEffort(in, in("No. Ropes"), false); }, {},
         "the block works its MA as ropes × effort / effort, undefined at no effort"},
        {8, named("No. Pulleys"), "", "pulleys = ropes / 2", [](const Inputs& in) { return Expect(in("No. Ropes") / 2); }},
        {9, named("Relative driven speed"), "", "ratio = driver diameter / driven diameter",
         [](const Inputs& in) { return reference::quotient(in("Dia. Driver"), in("Dia. Driven")); }},
        {9, revolutions("Driven speed"), "r.p.m.", "N2 = N1 D1 / D2",
         [](const Inputs& in) { return reference::quotient(in("Driver r.p.m.") * in("Dia. Driver"), in("Dia. Driven")); }},
        {9, revolutions("r.p.m. driven"), "r.p.m.", "N2 = N1 D1 / D2",
         [](const Inputs& in) { return reference::quotient(in("Driver r.p.m.") * in("Dia. Driver"), in("Dia. Driven")); }},
        {9, revolutions("Driven"), "r.p.m.", "N2 = N1 D1 / D2",
         [](const Inputs& in) { return reference::quotient(in("Driver r.p.m.") * in("Dia. Driver"), in("Dia. Driven")); }},
        {10, named("Driven Gear r.p.m"), "", "N2 = N1 T1 / T2",
         [](const Inputs& in) { return reference::quotient(in("Driver r.p.m.") * in("Driver Teeth"), in("Driven Teeth")); }},
        {10, named("Velocity Ratio"), "", "VR = T2 / T1",
         [](const Inputs& in) { return reference::quotient(in("Driven Teeth"), in("Driver Teeth")); }},
        {10, ratioToOne("Revolutions Ratio"), "", "1 / VR = T1 / T2",
         [](const Inputs& in) { return reference::quotient(in("Driver Teeth"), in("Driven Teeth")); }},
        {10, ratioToOne("Speed Ratio"), "", "N1 / N2 = T2 / T1",
         [](const Inputs& in) { return reference::quotient(in("Driven Teeth"), in("Driver Teeth")); }},
        // The idler turns the driven gear the driver's way without changing the ratio.
        {11, QStringLiteral("^Speed Ratio = (?:[^\\t]* = )?%1(?: : 1)?$").arg(Number), "", "N2 / N1 = T1 / T2",
         [](const Inputs& in) { return reference::quotient(in("Driver Teeth"), in("Driven Teeth")); }},
        {11, QStringLiteral("^Driven speed r\\.p\\.m\\. = (?:[^\\t]* = )?%1$").arg(reference::spacedUnit("r.p.m.")), "r.p.m.",
         "N2 = N1 T1 / T2", [](const Inputs& in) { return reference::quotient(in("Driver r.p.m.") * in("Driver Teeth"), in("Driven Teeth")); },
         "Picture1"},
        {11, named("Driven speed r.p.m."), "", "N2 = N1 T1 / T2",
         [](const Inputs& in) { return reference::quotient(in("Driver r.p.m.") * in("Driver Teeth"), in("Driven Teeth")); }, "Calcbox"},
        {12, QStringLiteral("^Overall Speed Ratio = (?:[^\\t]* = )?%1(?: : 1)?$").arg(Number), "", "N1 / N2 = (T_I1 / T1) × (T2 / T_I2)",
         [](const Inputs& in) {
             // Both gear pairs are gathered into one quotient. With T1 = 20, I1 = 40, I2 = 15 and
             // T2 = 45 it is (40 × 45) / (20 × 15) = 6 driver turns to one driven turn.
             return reference::quotient(in("I1. Teeth") * in("Driven Teeth"), in("Driver Teeth") * in("I2. Teeth"));
         }},
        {12, revolutions("Driven speed"), "r.p.m.", "N2 = N1 / overall ratio",
         [](const Inputs& in) {
             // The same teeth turned upside down, so a 600 r.p.m. driver in that train gives 600 ×
             // 300 / 1800 = 100 r.p.m. This is not divided by the ratio above but worked in one
             // step, which leaves I1 and the driven gear as the only possible zero divisors.
             return reference::quotient(in("Driver r.p.m.") * in("Driver Teeth") * in("I2. Teeth"), in("I1. Teeth") * in("Driven Teeth"));
         }},
        {13, QStringLiteral("^Resultant Force \\(R\\) =√.*\\s=\\s%1$").arg(Number), "N", "R = √(hc² + vc²)",
         [](const Inputs& in) { return Expect(std::hypot(in("Horizontal Component"), in("Vertical Component"))); }},
        {13, QStringLiteral("^Resultant Angle ø = .* =\\s+%1$").arg(Number), "°", "ø = tan-1 (vc / hc)",
         [](const Inputs& in) { return reference::phaseOf(in("Vertical Component"), in("Horizontal Component")); }},
        {13, labelled(0), "N", "R = √(hc² + vc²)",
         [](const Inputs& in) { return Expect(std::hypot(in("Horizontal Component"), in("Vertical Component"))); }},
        {13, labelled(1), "°", "ø = tan-1 (vc / hc)",
         [](const Inputs& in) { return reference::phaseOf(in("Vertical Component"), in("Horizontal Component")); }},
        {14, labelled(0), "N", "R = √(Σhc² + Σvc²)", [](const Inputs& in) { return Expect(twoForces(in).size()); }},
        {14, labelled(1), "°", "ø = tan-1 (Σvc / Σhc)", [](const Inputs& in) { return twoForces(in).degrees(); }},
        {14, named("hcA"), "N", "hc = F cos ø",
         [](const Inputs& in) { return Expect(in("Force A") * reference::cosDegrees(in("Force A angle"))); }, "Calcbox"},
        {14, named("hcB"), "N", "hc = F cos ø",
         [](const Inputs& in) { return Expect(in("Force B") * reference::cosDegrees(in("Force B angle"))); }, "Calcbox"},
        {14, named("vcA"), "N", "vc = F sin ø",
         [](const Inputs& in) { return Expect(in("Force A") * reference::sinDegrees(in("Force A angle"))); }, "Calcbox"},
        {14, named("vcB"), "N", "vc = F sin ø",
         [](const Inputs& in) { return Expect(in("Force B") * reference::sinDegrees(in("Force B angle"))); }, "Calcbox"},
        {14, QStringLiteral("^Resultant =√.*\\s=\\s%1$").arg(Number), "N", "R = √(Σhc² + Σvc²)",
         [](const Inputs& in) { return Expect(twoForces(in).size()); }},
        {14, QStringLiteral("^Resultant angle = .*=\\s+%1$").arg(Number), "°", "ø = tan-1 (Σvc / Σhc)",
         [](const Inputs& in) { return twoForces(in).degrees(); }},
    };
    // The generated rows are appended after the hand-written ones. The braced list holds them as
    // const, so they are copied into all, not moved.
    for (const std::vector<reference::Row>& more : {componentRows(), sumRows(15, fiveForces, true), sumRows(17, fivePolygonForces, false)})
        all.insert(all.end(), more.begin(), more.end());
    return all;
}

// The five terms the page adds, "SUM hc = 10.04 + 27.57 + (-31.18) + ...".
QStringList sumTerms(const char* which)
{
    QStringList terms;
    // termOf counts from 0, so k = 0 is the 10.04 of the example and k = 2 the -31.18. The five
    // terms are added by reference::sum in the checks for sub-topics 15 and 17.
    for (int k = 0; k < 5; ++k)
        terms << reference::termOf(QStringLiteral("SUM %1").arg(QString::fromUtf8(which)), k, u'+');
    return terms;
}

// Takes the parts in the order the check lists them, dividend first: 20 and 5 give 4. The vector
// must hold at least two values, as the indexing is unchecked, and a divisor of 0 gives infinity
// or NaN, not an exception.
double ratio(const std::vector<double>& v) { return v[0] / v[1]; }

// The first list is worked from typed inputs, the second from printed figures. In the second, the
// functions receive a vector with one value for each listed pattern, in the same order, so
// reordering the patterns of a difference or a quotient changes its result.
[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Machines"),
    rows(),
    {
        // Each worked on its own line from the other two in full.
        {1, "F1 = F2 - F3", {termOf(QStringLiteral("F1"), 0, u'-'), termOf(QStringLiteral("F1"), 1, u'-')}, named("F1"), "N",
         [](const std::vector<double>& v) { return v[0] - v[1]; }, true, "Calcbox"},
        {1, "F2 = F1 + F3", {termOf(QStringLiteral("F2"), 0, u'+'), termOf(QStringLiteral("F2"), 1, u'+')}, named("F2"), "N", reference::sum, true, "Calcbox"},
        {7, "VR = effort distance / load distance",
         {quotientPart(QStringLiteral("Velocity Ratio"), 0), quotientPart(QStringLiteral("Velocity Ratio"), 1)},
         named("Velocity Ratio"), "", ratio, false, "Calcbox"},
        {8, "MA = load / effort", {quotientPart(QStringLiteral("MA"), 0), quotientPart(QStringLiteral("MA"), 1)}, named("MA"), "",
         ratio, false, "Calcbox"},
        {15, "SUM hc = hc1 + hc2 + hc3 + hc4 + hc5", sumTerms("hc"), QStringLiteral("^SUM hc = .* = %1$").arg(Number), "N",
         reference::sum, true, "Calcbox"},
        {15, "SUM vc = vc1 + vc2 + vc3 + vc4 + vc5", sumTerms("vc"), QStringLiteral("^SUM vc = .* = %1$").arg(Number), "N",
         reference::sum, true, "Calcbox"},
        {17, "SUM hc = hc1 + hc2 + hc3 + hc4 + hc5", sumTerms("hc"), QStringLiteral("^SUM hc = .* = %1$").arg(Number), "N",
         reference::sum, true, "Calcbox"},
        {17, "SUM vc = vc1 + vc2 + vc3 + vc4 + vc5", sumTerms("vc"), QStringLiteral("^SUM vc = .* = %1$").arg(Number), "N",
         reference::sum, true, "Calcbox"},
    },
});

} // namespace
