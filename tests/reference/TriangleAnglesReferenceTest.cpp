#include "reference/Reference.h"

#include <cmath>
#include <numbers>

// Triangle angles: a triangle drawn with its sides printed, whose angles
// follow from the sides by the cosine rule; the angle sums of a triangle,
// a quadrilateral and an octagon; internal and external angles; a negative
// scale factor.  The congruence, locus and enlargement sub-topics (1, 5, 6)
// work no number from values.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::sum;
using reference::Number;

QString angleLine(const char* name) { return QStringLiteral("^angle %1 = %2$").arg(QString::fromUtf8(name), Number); }

double side(const Inputs& in, int k) { return in.printed(QStringLiteral("^Side %1\\. = %2$").arg(k).arg(Number), QStringLiteral("m")); }

// The angle opposite side `opposite`, between the other two, by the cosine rule.
Expect cosineRule(const Inputs& in, int opposite, int first, int second)
{
    const double a = side(in, opposite);
    const double b = side(in, first);
    const double c = side(in, second);
    return std::acos((b * b + c * c - a * a) / (2 * b * c)) / reference::Degree;
}


[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("TriangleAngles"),
    {
        // Angle a stands opposite side 3, b opposite side 1, c opposite side 2.
        {0, angleLine("a"), "°", "cos a = (s1² + s2² - s3²) / (2 s1 s2)", [](const Inputs& in) { return cosineRule(in, 3, 1, 2); }},
        {0, angleLine("b"), "°", "cos b = (s2² + s3² - s1²) / (2 s2 s3)", [](const Inputs& in) { return cosineRule(in, 1, 2, 3); }},
        {0, angleLine("c"), "°", "cos c = (s1² + s3² - s2²) / (2 s1 s3)", [](const Inputs& in) { return cosineRule(in, 2, 1, 3); }},
        {0, QStringLiteral("^3 sided polygon angles added = %1$").arg(Number), "°", "a triangle's angles sum to 180°",
         [](const Inputs&) { return Expect(180.0); }},
        {2, QStringLiteral("^4 sided polygon angles added = %1$").arg(Number), "°", "a quadrilateral's angles sum to 360°",
         [](const Inputs&) { return Expect(360.0); }},
        {3, QStringLiteral("^Total internal angles = %1$").arg(Number), "°", "a triangle's angles sum to 180°",
         [](const Inputs&) { return Expect(180.0); }},
        {3, QStringLiteral("^Total external angles = %1$").arg(Number), "°", "a polygon's external angles sum to 360°",
         [](const Inputs&) { return Expect(360.0); }},
        {4, QStringLiteral("^Each octagon internal angle = %1$").arg(Number), "°", "interior = 180° - 360°/8",
         [](const Inputs&) { return Expect(180.0 - 360.0 / 8); }},
        {4, QStringLiteral("^Sum of internal angles = %1$").arg(Number), "°", "(n - 2) × 180° for n = 8",
         [](const Inputs&) { return Expect(6 * 180.0); }, QStringLiteral("Picture1")},
        {4, QStringLiteral("^Each angle = a \\.\\.\\. h = %1$").arg(Number), "°", "centre angle = 360° / 8",
         [](const Inputs&) { return Expect(45.0); }},
        {7, QStringLiteral("^Scale factor = - .* = %1$").arg(Number), "", "an inverted image's scale factor = -(d2 / d1)",
         [](const Inputs& in) {
             return Expect(-in.printed(QStringLiteral("^Distance d2 = %1$").arg(Number))
                           / in.printed(QStringLiteral("^Distance d1 = %1$").arg(Number)));
         }},
    },
    {
        {0, QStringLiteral("a + b + c = 180°"), {angleLine("a"), angleLine("b"), angleLine("c")},
         QStringLiteral("^3 sided polygon angles added = %1$").arg(Number), "°", sum},
        {2, QStringLiteral("a + b + c + d = 360°"), {angleLine("a"), angleLine("b"), angleLine("c"), angleLine("d")},
         QStringLiteral("^4 sided polygon angles added = %1$").arg(Number), "°", sum},
    },
});

} // namespace
