/*
 * Registers, during static initialisation, a table of expected values for the figures a data
 * analysis page prints. Patterns read the raw data back out of the printed text, small numeric
 * helpers work the statistics out again from it, and rows() ties the pattern of a result to the
 * lambda that recomputes it. A value comes either from the Inputs alone or, in tables of many
 * lines, from a second lambda that also gets the matched line and takes cells from its named
 * groups. Nothing is cached: the lambdas read their data afresh, so no row depends on another
 * having run before it.
 */
#include "reference/Reference.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Data analysis, worked from the data each sub-topic prints: the mean, the
// mode and the median's estimate of a frequency table, the standard
// deviation of a sample, a pie chart's angles, the probabilities of coins
// and dice, random values in a range, cumulative frequencies, the normal
// curve's area, the correlation coefficient, moving averages and a least
// squares trend line.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::Row;
using reference::resultLine;
using reference::valueLine;

// These two strings must stay above registered: namespace-scope objects in one source file are
// initialised in order of definition, and registered calls rows(), which copies them into the
// table. Moved below it, they would be read before they are constructed.
const QString Calcbox = QStringLiteral("Calcbox");
const QString Picture = QStringLiteral("Picture1");

double total(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }
// An empty list gives NAN instead of dividing by a size of zero, so a pattern that matched no data
// shows up as a value that equals nothing.
double mean(const std::vector<double>& values) { return values.empty() ? NAN : total(values) / static_cast<double>(values.size()); }
double captured(const QRegularExpressionMatch& match, const char* name)
{
    return match.captured(QString::fromUtf8(name)).remove(u'(').remove(u')').toDouble();
}
// Placeholder for rows whose value depends on the matched line: it returns a default Expect, not
// Expect::nothing(), and leaves the figure to the lambda that takes the match.
Expect always(const Inputs&) { return Expect(); }

// --- The frequency table: values 0 to 9 and how often each occurs.
std::vector<double> frequencies(const Inputs& in)
{
    std::vector<double> f;
    // The pattern skips x cells of the row and captures the next, so x = 0 reads the first count
    // and x = 9 the tenth. The index in f is therefore the value itself, which frequencyMean() and
    // mode() rely on.
    for (int x = 0; x <= 9; ++x)
        f.push_back(in.printed(QStringLiteral("^Frequency  \\(f\\)(?:\\t\\d+){%1}\\t(?<v>\\d+)").arg(x)));
    return f;
}
// Weights each index by its count. Counts of 1, 0 and 3 for the values 0, 1 and 2 give (0 + 0 + 6)
// / 4 = 1.5. If all counts are 0 the division is 0 / 0 and the result is not a number.
double frequencyMean(const std::vector<double>& f)
{
    double weighted = 0;
    for (std::size_t x = 0; x < f.size(); ++x)
        weighted += static_cast<double>(x) * f[x];
    return weighted / total(f);
}
// The most frequent value; none where two share the highest count.
std::optional<double> mode(const std::vector<double>& f)
{
    // The iterator is dereferenced on the next line, so f must not be empty; frequencies() meets
    // this by pushing ten entries whatever the page holds.
    const auto most = std::max_element(f.begin(), f.end());
    // Counts of 2, 5, 5 share the highest count and give no mode, while 2, 5, 3 give the value 1,
    // the position of the 5.
    if (std::count(f.begin(), f.end(), *most) > 1)
        return std::nullopt;
    return static_cast<double>(most - f.begin());
}

// --- The sample of the standard deviation, as the page lists it.
std::vector<double> sample(const Inputs& in) { return in.printedAll(QStringLiteral("^(?<v>-?[\\d.]+)\\t-?[\\d.]+\\t-\\t")); }
// Divides by nothing, so the callers can use the sum itself, the variance or its root. The values
// 1, 2 and 6 have the mean 3 and give 4 + 1 + 9 = 14.
double squaredDeviations(const std::vector<double>& x)
{
    const double m = mean(x);
    double s = 0;
    for (double v : x)
        s += (v - m) * (v - m);
    return s;
}

// --- The pie chart's slices.
std::vector<double> slices(const Inputs& in) { return in.printedAll(QStringLiteral("^(?<v>\\d+) ø = ")); }

// --- The correlation table's pairs.
std::vector<double> column(const Inputs& in, int k)
{
    // Skips k cells after the letter that starts the line, so k = 0 gives x and k = 1 gives y.
    // Both calls match the same lines, which keeps x[k] and y[k] a pair.
    return in.printedAll(QStringLiteral("^[A-Z](?:\\t[-\\d.]+){%1}\\t(?<v>-?[\\d.]+)").arg(k));
}
// Stops at the end of the shorter list. The term is a plain function pointer, so a lambda passed
// here must not capture anything; for a sum over one list, pass it twice and ignore the second
// argument.
double sumOf(const std::vector<double>& x, const std::vector<double>& y, double (*term)(double, double))
{
    double s = 0;
    for (std::size_t k = 0; k < x.size() && k < y.size(); ++k)
        s += term(x[k], y[k]);
    return s;
}
// The pairs, where the table prints every one of them (past ten it
// prints the first ten and "more ...").
bool everyPairPrinted(const Inputs& in) { return static_cast<double>(column(in, 0).size()) == in("No. Values"); }

Expect correlation(const Inputs& in)
{
    // The coefficient depends on all pairs, so one worked from a shortened table would differ from
    // the page's for no fault of the page. With twelve values and ten lines printed, no value is
    // expected.
    if (!everyPairPrinted(in))
        return Expect::nothing();
    const std::vector<double> x = column(in, 0), y = column(in, 1);
    const double n = static_cast<double>(x.size());
    const double sx = total(x), sy = total(y);
    const double sxy = sumOf(x, y, [](double a, double b) { return a * b; });
    const double sxx = sumOf(x, x, [](double a, double) { return a * a; });
    const double syy = sumOf(y, y, [](double a, double) { return a * a; });
    // Each factor is N² times the variance of one variable, so it is zero when all its values are
    // equal.
    const double spread = (n * sxx - sx * sx) * (n * syy - sy * sy);
    // A constant column would lead to a division by zero, and an empty table has a spread of 0 as
    // well; rounding can also take the product just below zero, where the square root is
    // undefined. These cases expect nothing.
    return spread <= 0 ? Expect::nothing() : Expect((n * sxy - sx * sy) / std::sqrt(spread));
}

// --- The least squares trend: Y against quarters X = 0, 1, 2, ...
std::vector<double> quarterly(const Inputs& in) { return in.printedAll(QStringLiteral("^(?:\\d{4}\\t)?\\d\\t(?<v>-?[.\\d]+)\\t\\d+\\t")); }
struct Line {
    double m;
    double c;
};
// Solves the normal equations with the list position as x. For 1, 3, 5 the sums are sx = 3, sy =
// 9, sxy = 13 and sxx = 5, so m = (39 - 27) / (15 - 9) = 2 and c = (9 - 6) / 3 = 1. At least two
// values are needed: with fewer, the divisor of m is 0.
Line leastSquares(const std::vector<double>& y)
{
    const double n = static_cast<double>(y.size());
    double sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (std::size_t k = 0; k < y.size(); ++k) {
        const double x = static_cast<double>(k);
        sx += x;
        sy += y[k];
        sxy += x * y[k];
        sxx += x * x;
    }
    const double m = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return {m, (sy - m * sx) / n};
}

// --- The moving average's weekly data.
// The table of sums and centred averages, printed for an odd number of
// points that the weeks cover.
Expect movingTable(const Inputs& in)
{
    // Acts only as a gate for the two table rows of sub-topic 11, whose figures come from the line
    // lambdas. Five points over four weeks, or any even number of points, give Expect::nothing().
    const int n = static_cast<int>(in("No points"));
    return n % 2 == 1 && in("Weeks") >= n ? Expect() : Expect::nothing();
}
std::vector<double> weekly(const Inputs& in) { return in.printedAll(QStringLiteral("^\\d+\\t(?<v>[-.\\d]+)")); }
// Both ends are included and weeks count from 1, hence the w - 1 in the index. The range is not
// checked here: from must be at least 1 and to at most the size of data. Weeks 3 to 5 add data[2],
// data[3] and data[4].
double weeksSum(const std::vector<double>& data, int from, int to)
{
    double s = 0;
    for (int w = from; w <= to; ++w)
        s += data[static_cast<std::size_t>(w - 1)];
    return s;
}

// The area under the normal curve within P standard deviations either side
// of the mean.
double areaWithin(double p) { return std::erf(p / std::sqrt(2.0)); }

// Builds the rows in order of sub-topic. A row whose value hangs on the line it matches passes
// always as its first function, or a gate such as movingTable, and puts the real calculation in
// its last field.
std::vector<Row> rows()
{
    std::vector<Row> all{
        // Sub-topic 0: the frequency table.
        {0, QStringLiteral("^(?:Arithmetic )?Mean = .*=\\s+%1$").arg(Number), "", "Σ x f / Σ f",
         [](const Inputs& in) { return Expect(frequencyMean(frequencies(in))); }},
        {0, valueLine("Mode"), "", "the most frequent value",
         [](const Inputs& in) {
             const std::optional<double> m = mode(frequencies(in));
             return m ? Expect::exactly(*m) : Expect::nothing();
         }},
        // Pearson's empirical relation: mode = 3 median - 2 mean.
        {0, QStringLiteral("^Median \\(est\\.\\) = %1$").arg(Number), "", "median ≈ (2 mean + mode) / 3",
         [](const Inputs& in) {
             // The relation solved for the median: a mean of 4.5 and a mode of 6 give (9 + 6) / 3
             // = 5. Without a single mode there is no estimate to expect.
             const std::vector<double> f = frequencies(in);
             const std::optional<double> m = mode(f);
             return m ? Expect((2 * frequencyMean(f) + *m) / 3) : Expect::nothing();
         }},
        {0, QStringLiteral("^45\\t(?<v>\\d+)\\t\\d+$"), "", "Σ f", [](const Inputs& in) { return Expect::exactly(total(frequencies(in))); }, Calcbox},
        {0, QStringLiteral("^45\\t\\d+\\t(?<v>\\d+)$"), "", "Σ x f",
         [](const Inputs& in) {
             // The mean is Σ x f already divided by Σ f, so multiplying by Σ f brings the sum
             // back: a mean of 4.5 over 20 values gives 90.
             const std::vector<double> f = frequencies(in);
             return Expect::exactly(frequencyMean(f) * total(f));
         },
         Calcbox},
        {0, QStringLiteral("^(?<x>\\d)\\t(?<f>\\d+)\\t(?<v>\\d+)$"), "", "x × f", always, Calcbox, {},
         [](const Inputs&, const QRegularExpressionMatch& m) { return Expect::exactly(captured(m, "x") * captured(m, "f")); }},
        // Sub-topic 1: the standard deviation of the sample.
        {1, QStringLiteral("^Total =\\s+(?<v>-?[\\d.]+)\\t5\\. Totalled$"), "", "Σ x", [](const Inputs& in) { return Expect(total(sample(in))); },
         Calcbox},
        {1, QStringLiteral("^Mean = .*=\\s+%1$").arg(Number), "", "M = Σ x / N", [](const Inputs& in) { return Expect(mean(sample(in))); }},
        // The sum of the squares prints "Total = 106.25"; the sum of the
        // values "Total =  63" (two blanks), a cell of its own.
        {1, QStringLiteral("^Total = (?=\\S)%1$").arg(Number), "", "Σ (x - M)²", [](const Inputs& in) { return Expect(squaredDeviations(sample(in))); },
         Calcbox},
        {1, QStringLiteral("^\\(\\([\\d.]+\\)/\\(\\d+\\)\\) = %1$").arg(Number), "", "variance Σ (x - M)² / N",
         [](const Inputs& in) {
             // Divides by N, not by N - 1, in keeping with the formula the row states: the values
             // 1, 2 and 6 give 14 / 3, about 4.67.
             const std::vector<double> x = sample(in);
             return Expect(squaredDeviations(x) / static_cast<double>(x.size()));
         },
         Calcbox},
        {1, QStringLiteral("^√.* = %1$").arg(Number), "", "σ = √(Σ (x - M)² / N)",
         [](const Inputs& in) {
             const std::vector<double> x = sample(in);
             return Expect(std::sqrt(squaredDeviations(x) / static_cast<double>(x.size())));
         },
         Calcbox},
        {1, QStringLiteral("^(?<x>-?[\\d.]+)\\t-?[\\d.]+\\t-\\t[\\d.]+ =\\s*(?<v>[-+]?[\\d.]+)\\t"), "", "x - M", always, Calcbox, {},
         [](const Inputs& in, const QRegularExpressionMatch& m) { return Expect(captured(m, "x") - mean(sample(in))); }},
        {1, QStringLiteral("^(?<x>-?[\\d.]+)\\t-?[\\d.]+\\t-\\t[\\d.]+ =\\s*[-+]?[\\d.]+\\t(?<v>[\\d.]+)$"), "", "(x - M)²", always, Calcbox,
         {}, [](const Inputs& in, const QRegularExpressionMatch& m) {
             // Starts from x and the mean worked out here, not from the printed x - M, so rounding
             // in that cell is not squared into the expected value.
             const double d = captured(m, "x") - mean(sample(in));
             return Expect(d * d);
         }},
        // Sub-topic 2: the pie chart.
        {2, QStringLiteral("^Total values = (?<v>\\d+)$"), "", "Σ slices", [](const Inputs& in) { return Expect::exactly(total(slices(in))); }},
        {2, QStringLiteral("^Slice factor = .* = %1$").arg(Number), "", "360° / Σ slices",
         [](const Inputs& in) { return Expect(360 / total(slices(in))); }, Calcbox},
        {2, QStringLiteral("^(?<x>\\d+) ø = (?<v>[\\d.]+)°"), "", "ø = slice × 360° / Σ slices", always, Picture, {},
         [](const Inputs& in, const QRegularExpressionMatch& m) { return Expect(captured(m, "x") * 360 / total(slices(in))); }},
        {2, QStringLiteral("^(?<x>\\d+) ×\\s+[\\d.]+ = (?<v>[\\d.]+)°$"), "", "ø = slice × 360° / Σ slices", always, Calcbox, {},
         [](const Inputs& in, const QRegularExpressionMatch& m) { return Expect(captured(m, "x") * 360 / total(slices(in))); }},
        // Sub-topic 3: three coins, eight equally likely outcomes.
        {3, resultLine("One Head, with three coins"), "", "3 of 8 outcomes", [](const Inputs&) { return Expect(3.0 / 8); }, Calcbox},
        {3, resultLine("Two Heads, with three coins"), "", "3 of 8 outcomes", [](const Inputs&) { return Expect(3.0 / 8); }, Calcbox},
        {3, resultLine("Three Heads, with three coins"), "", "(1/2)³", [](const Inputs&) { return Expect(1.0 / 8); }, Calcbox},
        // Sub-topic 5: dice.
        {5, QStringLiteral("^.* = %1$").arg(reference::Fraction), "", "(1/6)ⁿ for n dice",
         [](const Inputs& in) { return Expect(std::pow(6.0, -in("No. Dice 1-6"))); }, Calcbox},
        {5, QStringLiteral("^.* = \\(\\(1\\)/\\(46656\\)\\) = %1$").arg(Number), "", "(1/6)⁶", [](const Inputs&) { return Expect(std::pow(6.0, -6)); }},
        {5, QStringLiteral("^Actual = \\(\\(Success\\s+(?<s>\\d+)\\)/\\(Throws\\s+(?<t>\\d+)\\)\\) =\\s+%1$").arg(Number), "", "successes / throws",
         always, Picture, {}, [](const Inputs&, const QRegularExpressionMatch& m) {
             // No throws would mean 0 / 0, so nothing is expected then; 3 successes in 20 throws
             // give 0.15.
             return captured(m, "t") == 0 ? Expect::nothing() : Expect(captured(m, "s") / captured(m, "t"));
         }},
        // Sub-topic 7: each class's cumulative frequency is its own and the
        // ones before it; the last class holds every value.
        {7, QStringLiteral("^\\d+\\s+to\\t\\d+\\t(?<f>\\d+)\\t\\d+ \\+\\t(?<c>\\d+) =\\t(?<v>\\d+)$"), "", "cumulative = f + cumulative before",
         [](const Inputs& in) { return in("Select Range") > 0 ? Expect() : Expect::nothing(); },
         Calcbox, {}, [](const Inputs&, const QRegularExpressionMatch& m) { return Expect::exactly(captured(m, "f") + captured(m, "c")); }},
        // Sub-topic 8: a random value in the range, (U - L) × RND + L.
        {8, QStringLiteral("^\\([-\\d.]+ - \\(?[-\\d.]+\\)? \\) ×\\s+(?<r>[\\d.]+) \\+ \\(?[-\\d.]+\\)?\\s*=\\s*(?<v>[-+]?[\\d.]+)$"), "",
         "(U - L) × RND + L", always, Calcbox, {}, [](const Inputs& in, const QRegularExpressionMatch& m) {
             // Only the random factor is taken from the line, since it cannot be predicted; the
             // limits come from the inputs. Limits of 10 and 20 with a factor of 0.35 give 10 ×
             // 0.35 + 10 = 13.5.
             return Expect((in("Upper Value") - in("Lower Value")) * captured(m, "r") + in("Lower Value"));
         }},
        // Sub-topic 9: the sample's standard deviation and the area under
        // the normal curve within P of the mean.
        {9, QStringLiteral("^Standard Deviation =√\\(\\((?<s>[\\d.]+)\\)/\\((?<n>\\d+)\\)\\) = %1$").arg(Number), "", "σ = √(Σ (X - µ)² / N)",
         always, Calcbox, {}, [](const Inputs&, const QRegularExpressionMatch& m) { return Expect(std::sqrt(captured(m, "s") / captured(m, "n"))); }},
        {9, QStringLiteral("^P = .* = %1$").arg(Number), "", "P = tolerance × √N / σ", always, Calcbox, {},
         [](const Inputs& in, const QRegularExpressionMatch&) {
             // s is the printed sum of squares, not σ. As σ = √(s / N), tolerance × √N / σ becomes
             // tolerance × N / √s: with s = 400, N = 4 and a tolerance of 2, σ is 10 and both
             // forms give 0.4.
             const double s = in.printed(QStringLiteral("^Standard Deviation =√\\(\\((?<v>[\\d.]+)\\)/"));
             return Expect(in("Tolerance") * in("No. Values") / std::sqrt(s));
         }},
        {9, QStringLiteral("^Probability \\(fractional area under curve\\) = %1$").arg(Number), "%", "area within ±P σ = erf(P / √2)",
         [](const Inputs& in) {
             // P is worked out again at full precision, as in the row before. At P = 1.22 the area
             // is about 77.8 %, at the rounded 1.2 about 77.0 %, which is the gap the row's note
             // explains.
             const double s = in.printed(QStringLiteral("^Standard Deviation =√\\(\\((?<v>[\\d.]+)\\)/"));
             return Expect(100 * areaWithin(in("Tolerance") * in("No. Values") / std::sqrt(s)));
         },
         {}, QStringLiteral("the area is read from the table at P rounded to tenths (1.2 for 1.22), not at P")},
        // Sub-topic 10: the correlation coefficient from the pairs printed.
        {10, QStringLiteral("^r =\\(.* = %1$").arg(Number), "", "r = (N Σxy - Σx Σy) / √((N Σx² - (Σx)²)(N Σy² - (Σy)²))", correlation},
        {10, QStringLiteral("^[A-Z]\\t(?<x>[\\d.]+)\\t(?<y>[\\d.]+)\\t(?<v>[\\d.]+)\\t"), "", "X²", always, Picture, {},
         [](const Inputs&, const QRegularExpressionMatch& m) { return Expect(captured(m, "x") * captured(m, "x")); }},
        {10, QStringLiteral("^[A-Z]\\t(?<x>[\\d.]+)\\t(?<y>[\\d.]+)\\t[\\d.]+\\t(?<v>[\\d.]+)\\t"), "", "Y²", always, Picture, {},
         [](const Inputs&, const QRegularExpressionMatch& m) { return Expect(captured(m, "y") * captured(m, "y")); }},
        {10, QStringLiteral("^[A-Z]\\t(?<x>[\\d.]+)\\t(?<y>[\\d.]+)(?:\\t[\\d.]+){2}\\t(?<v>[\\d.]+)\\t"), "", "X × Y", always, Picture, {},
         [](const Inputs&, const QRegularExpressionMatch& m) { return Expect(captured(m, "x") * captured(m, "y")); }},
        {10, QStringLiteral("^[A-Z]\\t(?<x>[\\d.]+)\\t(?<y>[\\d.]+)(?:\\t[\\d.]+){3}\\t(?<v>[\\d.]+)\\t"), "", "X + Y", always, Picture, {},
         [](const Inputs&, const QRegularExpressionMatch& m) { return Expect(captured(m, "x") + captured(m, "y")); }},
        {10, QStringLiteral("^[A-Z]\\t(?<x>[\\d.]+)\\t(?<y>[\\d.]+)(?:\\t[\\d.]+){4}\\t(?<v>[\\d.]+)$"), "", "(X + Y)²", always, Picture, {},
         [](const Inputs&, const QRegularExpressionMatch& m) {
             const double s = captured(m, "x") + captured(m, "y");
             return Expect(s * s);
         }},
        {10, resultLine("SUM X + Y"), "", "Σx + Σy", [](const Inputs& in) { return everyPairPrinted(in) ? Expect(total(column(in, 0)) + total(column(in, 1))) : Expect::nothing(); }, Calcbox},
        {10, resultLine("SUM (X + Y)²"), "", "Σ (x + y)²",
         [](const Inputs& in) {
             // Squares each pair's sum before adding: the pairs (1, 2) and (3, 4) give 9 + 49 =
             // 58, not the square of their total.
             return everyPairPrinted(in) ? Expect(sumOf(column(in, 0), column(in, 1), [](double a, double b) { return (a + b) * (a + b); }))
                                         : Expect::nothing();
         },
         Calcbox},
        // Sub-topic 11: a sum of the last n weeks and the average centred on
        // a week.
        {11, QStringLiteral("^(?<w>\\d+)\\t[-.\\d]+\\t(?<v>[-.\\d]+)\\t[-.\\d]+"), "", "Σ data of the n weeks to week w", movingTable, Picture, {},
         [](const Inputs& in, const QRegularExpressionMatch& m) {
             const int w = static_cast<int>(captured(m, "w"));
             const int n = static_cast<int>(in("No points"));
             // Before week n there are not n weeks to add, and the first index would fall below
             // the start of the data. With n = 3, week 2 expects nothing and week 5 adds weeks 3
             // to 5.
             return w < n ? Expect::nothing() : Expect(weeksSum(weekly(in), w - n + 1, w));
         }},
        {11, QStringLiteral("^(?<w>\\d+)\\t[-.\\d]+\\t[-.\\d]+\\t(?<v>[-.\\d]+)"), "", "the mean of the n weeks centred on week w", movingTable, Picture, {},
         [](const Inputs& in, const QRegularExpressionMatch& m) {
             const int w = static_cast<int>(captured(m, "w"));
             const int n = static_cast<int>(in("No points"));
             const std::vector<double> data = weekly(in);
             // The number of weeks on each side of the centre: n = 5 gives 2, so week 4 averages
             // weeks 2 to 6.
             const int half = (n - 1) / 2;
             // An even n has no middle week, and near either end the window would run past the
             // data. With n = 5 and ten weeks, only weeks 3 to 8 have an average.
             if (n % 2 == 0 || w - half < 1 || w + half > static_cast<int>(data.size()))
                 return Expect::nothing();
             return Expect(weeksSum(data, w - half, w + half) / n);
         }},
        {11, QStringLiteral("^Sum for week (?<w>\\d+) = .* = %1$").arg(Number), "", "Σ data of the n weeks to week w", always, Calcbox, {},
         [](const Inputs& in, const QRegularExpressionMatch& m) {
             const int w = static_cast<int>(captured(m, "w"));
             // The window ends at the week named in the text and holds n weeks, hence the + 1:
             // week 7 with n = 3 adds weeks 5 to 7.
             return Expect(weeksSum(weekly(in), w - static_cast<int>(in("No points")) + 1, w));
         }},
    };
    // Sub-topic 12: the least squares line through the quarters' data.
    all.push_back({12, QStringLiteral("^m = .* = %1$").arg(Number), "", "m = (N Σxy - Σx Σy) / (N Σx² - (Σx)²)",
                   [](const Inputs& in) { return Expect(leastSquares(quarterly(in)).m); }, Calcbox});
    Row c{12, QStringLiteral("^c = .* = %1$").arg(Number), "", "c = (Σy - m Σx) / N",
          [](const Inputs& in) { return Expect(leastSquares(quarterly(in)).c); }, Calcbox};
    all.push_back(c);
    // The pattern captures the x cell and the trend cell of the same line; the year in front is
    // optional.
    Row t{12, QStringLiteral("^(?:\\d{4}\\t)?\\d\\t-?[.\\d]+\\t(?<x>\\d+)\\t[-.\\d]+\\t\\d+\\t(?<v>-?[.\\d]+)\\t"), "", "t = m x + c", always, Picture};
    // Set by name, so the fields between the fifth and this one keep their defaults.
    t.eachLine = [](const Inputs& in, const QRegularExpressionMatch& m) {
        // The line is fitted to the whole quarterly column for each matched line, then evaluated
        // at that line's x: m = 2 and c = 1 at x = 3 give 7.
        const Line line = leastSquares(quarterly(in));
        return Expect(line.m * captured(m, "x") + line.c);
    };
    all.push_back(t);
    return all;
}

// The initialiser is what matters: it runs addTable() before the program uses the table, and since
// the constant itself is not read, the attribute keeps the compiler from warning about it.
[[maybe_unused]] const bool registered = reference::addTable({QStringLiteral("DataAnalysis"), rows(), {}});

} // namespace
