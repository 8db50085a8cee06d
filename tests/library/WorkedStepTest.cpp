#include "library/WorkedStep.h"
#include "library/WorkedFigures.h"

#include "support/PictureFixture.h"

#include "library/NumberFormat.h"
#include "library/UnitText.h"
#include "library/WorkedRows.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The value of a printed operand or result as a student types it: brackets
// and currency dropped, a unit prefix read ("6.99mV" is 0.00699).
double typedValue(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("(-?)\\(?(-?)(\\d*\\.?\\d+(?:E[-+]\\d+)?)\\)?\\s*([pnµmkM]?)"));
    QString plain = text;
    plain.remove(u'£').remove(u'(').remove(u')');
    const QRegularExpressionMatch match = number.match(plain);
    if (!match.hasMatch())
        return std::nan("");
    double value = match.captured(3).toDouble();
    if (plain.startsWith(u'-'))
        value = -value;
    const QString prefix = match.captured(4);
    const QString after = plain.mid(match.capturedEnd(4));
    if (!prefix.isEmpty() && !after.isEmpty() && after.front().isLetter()) {
        switch (prefix.front().unicode()) {
        case u'p': value *= 1e-12; break;
        case u'n': value *= 1e-9; break;
        case u'µ': value *= 1e-6; break;
        case u'm': value *= 1e-3; break;
        case u'k': value *= 1e3; break;
        case u'M': value *= 1e6; break;
        default: break;
        }
    }
    return value;
}

// The last printed digit of a text, in the unit of its value.
double lastDigit(const QString& text, double value)
{
    const qsizetype start = text.indexOf(QRegularExpression(QStringLiteral("[\\d.]")));
    qsizetype end = start;
    while (end < text.size() && (text.at(end).isDigit() || text.at(end) == u'.'))
        ++end;
    const QString number = text.mid(start, end - start);
    const qsizetype point = number.indexOf(u'.');
    const double digit = std::pow(10.0, point < 0 ? 0 : -(number.size() - point - 1));
    const double shown = number.toDouble();
    return shown == 0 || value == 0 ? digit : digit * std::abs(value / shown);
}

struct StepCase {
    const char* name;
    std::vector<double> operands;
    int operation; // 0 difference, 1 product, 2 quotient, 3 square times
    const char* result;
    std::vector<const char*> printed;
};

double work(int operation, const double* v)
{
    switch (operation) {
    case 0: return v[0] - v[1];
    case 1: return v[0] * v[1];
    case 2: return v[0] / v[1];
    default: return v[0] * v[0] * v[1];
    }
}

} // namespace

// Each step prints its true result by the display rule, halves away from
// zero, and operands that give it to the last digit.
TEST(WorkedStep, PrintsTheTrueResultAndOperandsThatGiveIt)
{
    const StepCase cases[] = {
        // 8.40 - 1.80 shown, but the drop is 1.805: the result 6.595 is a
        // half, away from zero, and the drop prints its third figure.
        {"a difference carried on", {8.4, 1.805}, 0, "6.60", {"8.40", "1.805"}},
        {"a difference whose display texts give it", {8.43, 1.76}, 0, "6.67", {"8.43", "1.76"}},
        {"a half of a product", {0.015, 47}, 3, "0.01058", {"0.015", "47"}},
        {"a quotient needs more figures", {25, 7300}, 2, "0.003425", {"25", "7300"}},
        {"the true angle, not the rounded one", {54.78, 2}, 1, "109.56", {"54.78", "2"}},
    };
    for (const StepCase& c : cases) {
        const int operation = c.operation;
        const double trueResult = work(operation, c.operands.data());
        const worked::StepTexts texts =
            worked::step({c.operands.at(0), c.operands.at(1)}, [operation](const double* v) { return work(operation, v); },
                         trueResult);
        EXPECT_EQ(texts.result.toStdString(), c.result) << c.name;
        ASSERT_EQ(texts.operands.size(), 2) << c.name;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(texts.operands.at(i).toStdString(), c.printed.at(static_cast<std::size_t>(i))) << c.name;
        EXPECT_TRUE(texts.holds) << c.name;
    }
}

// A difference of close operands carries their binary error into the
// result many times over: 46.706 × (4.80 - 4.791025) is the half 0.41918635
// though the doubles work it a little short, and it rounds away from zero.
TEST(WorkedStep, DecimalHalfThroughACancellingDifference)
{
    const auto moment = [](const double* v) { return v[0] * (v[1] - v[2]); };
    const worked::StepTexts texts =
        worked::step({46.706, 4.80, 4.791025}, moment, 46.706 * (4.80 - 4.791025), torqueText);
    EXPECT_EQ(texts.result, QStringLiteral("0.41918635N m"));
    EXPECT_EQ(texts.operands, QStringList({"46.706", "4.80", "4.791025"}));
    EXPECT_TRUE(texts.holds);
    // A value a little short of the half, past the doubles' reach, keeps
    // its side.
    EXPECT_EQ(worked::step({46.706, 4.80, 4.7910250000002}, moment, 46.706 * (4.80 - 4.7910250000002), torqueText)
                  .result,
              QStringLiteral("0.4191863N m"));
}

// Operands whose products cancel exactly give a result of exactly nothing:
// the sums of hundredths (4 x 6.03) - (6 x 4.02) over 20 are 0, never the
// 1.776357E-16 the doubles leave working the decimals.
TEST(WorkedStep, ExactNothingThroughCancellingProducts)
{
    const auto slope = [](const double* v) { return (v[0] * v[1] - v[2] * v[3]) / (v[4] * v[5] - v[6] * v[6]); };
    const worked::StepTexts texts = worked::step({4, 6.03, 6, 4.02, 4, 14, 6}, slope, 0.0);
    EXPECT_EQ(texts.result, QStringLiteral("0"));
    EXPECT_EQ(texts.operands, QStringList({"4", "6.03", "6", "4.02", "4", "14", "6"}));
    EXPECT_TRUE(texts.holds);
}

// The one step function's forms: the result through its formatter or
// restated, a failed result printing its word once, a failed carried
// operand printing its word, and a value carried on with no operands.
TEST(WorkedStep, OptionsPrintTheTailAndTheRestatedForm)
{
    const auto quotient = [](const double* v) { return v[0] / v[1]; };
    const worked::StepTexts shown = worked::step({25, 7300}, quotient, 25.0 / 7300, currentText);
    EXPECT_EQ(shown.tail().toStdString(), " = 3.42mA");

    const worked::StepTexts restated = worked::step({25, 7300}, quotient, 25.0 / 7300,
                                                    {currentText, worked::ResultForm::Restated, QStringLiteral(" ≈ ")});
    EXPECT_EQ(restated.tail().toStdString(), " ≈ 0.0034247 = 3.42mA");
    EXPECT_EQ(restated.operands, (QVector<QString>{QStringLiteral("25"), QStringLiteral("7300")}));

    const WorkedResult undefined{std::nullopt, undefinedText()};
    const worked::StepTexts failed
        = worked::step({25, 0}, quotient, undefined, {currentText, worked::ResultForm::Restated});
    EXPECT_EQ(failed.tail(), QStringLiteral(" = ") + undefinedText());
    EXPECT_EQ(failed.operands, (QVector<QString>{QStringLiteral("25"), QStringLiteral("0")}));

    // A typed operand of a step that fails keeps every figure typed.
    const worked::StepTexts failedTyped
        = worked::step({worked::typed(10.005), 0}, quotient, undefined, {currentText, worked::ResultForm::Restated});
    EXPECT_EQ(failedTyped.operands, (QVector<QString>{QStringLiteral("10.005"), QStringLiteral("0")}));

    const worked::StepTexts carried
        = worked::step({worked::Operand(undefined), 2.0}, [](const double* v) { return v[0] * v[1]; }, 3.0);
    EXPECT_EQ(carried.operands.front(), undefinedText());

    // A typed value worked back (R = V / I where R was typed) is restated
    // and shown with every figure typed.
    worked::StepOptions typedBack{resistanceText, worked::ResultForm::Restated};
    typedBack.typedResult = true;
    const worked::StepTexts typedResult = worked::step({worked::typed(2.001), 0.2}, quotient, 10.005, typedBack);
    EXPECT_EQ(typedResult.tail().toStdString(), " = 10.005 = 10.005R");

    EXPECT_EQ(worked::step({}, {}, 25.0 / 7300, {currentText, worked::ResultForm::Restated}).tail().toStdString(),
              " = 0.0034247 = 3.42mA");
    EXPECT_TRUE(worked::step({}, {}, 25.0 / 7300, {currentText, worked::ResultForm::Restated}).operands.isEmpty());
}

// A window's own result is worked in full from the operands' true values:
// the exact 0.41918635 prints every figure its short text has.
TEST(WorkedStep, WindowResultWorkedFromTheTrueOperands)
{
    const auto product = [](const double* v) { return v[0] * v[1]; };
    const WorkedResult single = singleResult(static_cast<double>(46.706 * 0.008975));
    EXPECT_EQ(worked::step({46.706, 0.008975}, product, single, torqueText).result, QStringLiteral("0.41918635N m"));
    // A failed result prints its word, whatever the operands give.
    EXPECT_EQ(worked::step({46.706, 0.008975}, product, {WorkedResult{std::nullopt, outOfRangeText()}, 1.0},
                           torqueText)
                  .result,
              outOfRangeText());
}

// A worked value gives a printed text to its last figure, halves away from
// zero, its unit prefix, sign and brackets read.
TEST(WorkedGives, ReadsThePrintedTextToItsLastFigure)
{
    const std::pair<double, const char*> giving[] = {
        {-121.585, "-121.59V"}, {-121.58499, "-121.58V"}, {0.0069949, "6.99mV"}, {-3.25, "(-3.25)"}};
    for (const auto& [value, shown] : giving)
        EXPECT_TRUE(worked::workedGives(value, QString::fromUtf8(shown))) << value << " " << shown;
    // A half rounded towards zero, a figure off, no number at all.
    const std::pair<double, const char*> notGiving[] = {{-121.585, "-121.58V"}, {0.00701, "6.99mV"}, {1, "undefined"}};
    for (const auto& [value, shown] : notGiving)
        EXPECT_FALSE(worked::workedGives(value, QString::fromUtf8(shown))) << value << " " << shown;
}

class WorkedStepLog : public PictureFixture {};

TEST_F(WorkedStepLog, UnitsTypedValuesAndFailures)
{
    // A result in millivolts keeps its unit and rounds its true half away.
    const worked::StepTexts product = worked::step({0.001, {6.995, voltageText}}, [](const double* v) { return v[0] * v[1]; },
                                                   0.006995, voltageText);
    EXPECT_EQ(product.result, QStringLiteral("7mV"));
    // A typed value prints every figure it was typed with, no more, even
    // where its display text alone would give the result.
    const worked::StepTexts typed = worked::step({worked::typed(0.1125), 4}, [](const double* v) { return v[0] * v[1]; },
                                                 0.45, worked::plainNumber);
    EXPECT_EQ(typed.operands.at(0), QStringLiteral("0.1125"));
    const worked::StepTexts typedShort = worked::step({worked::typed(9.127), 3968.26},
                                                      [](const double* v) { return v[0] / v[1]; }, 9.127 / 3968.26);
    EXPECT_EQ(typedShort.operands.at(0), QStringLiteral("9.127"));
    // A worked operand past a single's figures prints from its true value:
    // 1107692.3077 is "1107692.31", not the single's 1107692.25.
    const worked::StepTexts wideOperand = worked::step({14400000.0 / 13, 2.0}, [](const double* v) { return v[0] * v[1]; },
                                                       28800000.0 / 13);
    EXPECT_EQ(wideOperand.operands.at(0), QStringLiteral("1107692.31"));
    // A restated value reads as its display text to the last digit.
    EXPECT_EQ(worked::restated(25.0 / 7300, currentText), QStringLiteral("0.0034247"));
    // A result beyond the range says so in its place.
    EXPECT_EQ(worked::step({1e30, 1e30}, [](const double* v) { return v[0] * v[1]; }, 1e60).result,
              QStringLiteral("out of range"));
    // A result past the plain range keeps its exponent form where the
    // printed operands decide its last figure, in the unprefixed unit.
    const double huge = 2.0828993E+26;
    const worked::StepTexts beyond = worked::step({huge, 4801}, [](const double* v) { return v[0] * v[1]; },
                                                  static_cast<double>(huge * 4801.0), voltageText);
    EXPECT_TRUE(beyond.result.contains(QStringLiteral("E+"))) << beyond.result.toStdString();
    EXPECT_EQ(beyond.result, QStringLiteral("1E+30V"));
    // A display text in exponent form rounds its mantissa from the true
    // value, not from the single's last figure.
    EXPECT_EQ(worked::displayText(1e28, currentText), QStringLiteral("1E+28A"));
    // An exponent form prints every figure of an exact value, seven of a
    // longer one, and where a format holds the value below a single's normal
    // range (picofarads as farads).
    EXPECT_EQ(worked::displayText(1.2345805e20, currentText), QStringLiteral("1.2345805E+20A"));
    EXPECT_EQ(worked::displayText(1.23458051e20, currentText), QStringLiteral("1.234581E+20A"));
    EXPECT_EQ(worked::displayText(1e20 / 3, currentText), QStringLiteral("3.333333E+19A"));
    const worked::Format picofarads = [](double pf) { return capacitanceText(pf * 1e-12); };
    EXPECT_EQ(worked::restated(300 * 90 / 1.13e30, picofarads), QStringLiteral("2.389381E-26"));
    EXPECT_EQ(worked::restated(1 / 1.13e30, picofarads), QStringLiteral("8.849558E-31"));
    // Minutes and hours are sixty and 3600 seconds, not powers of ten.
    EXPECT_EQ(worked::displayText(90, timeText), QStringLiteral("1.50mins"));
    EXPECT_EQ(worked::displayText(5400.3, timeText), QStringLiteral("1.50hours"));
    // A value worked from typed decimals rounds as it stands, just short of
    // a half as it is (1360 / 4.52 pF).
    EXPECT_EQ(worked::exactText(1360e-12 / 4.52, capacitanceText), QStringLiteral("300.88pF"));
    EXPECT_EQ(worked::exactText(0.011045, powerText), QStringLiteral("11.05mW"));
    // A value whose single is whole keeps the decimals the display prints
    // at its size (617731.03 is the single 617731); a whole value and a
    // display of whole numbers print none.
    EXPECT_EQ(worked::exactText(82220 / 0.1331, currentText), QStringLiteral("617731.03A"));
    EXPECT_EQ(worked::exactText(-82220 / 0.1331, currentText), QStringLiteral("-617731.03A"));
    EXPECT_EQ(worked::exactText(617731.001, currentText), QStringLiteral("617731A"));
    // The value such a text reads as: 50√3 / 377 A is 229.714961mA, just
    // short of the half 229.715, which the singles' reading takes for the
    // half (229.72).
    EXPECT_DOUBLE_EQ(worked::exactShownValue(50 * std::sqrt(3.0) / 377, currentText), 0.22971);
    EXPECT_EQ(worked::exactText(617731.03, [](double v) { return QString::number(std::lround(v)); }),
              QStringLiteral("617731"));
    const auto restatedTail = [](double value, const worked::Format& format) {
        return worked::step({}, {}, value, {format, worked::ResultForm::Restated}).tail();
    };
    EXPECT_EQ(restatedTail(1e25, timeText), QStringLiteral(" = 1E+25 = 1E+25s"));
    EXPECT_EQ(restatedTail(3.18379164e29, voltageText), QStringLiteral(" = 3.183792E+29 = 3.183792E+29V"));
    EXPECT_EQ(restatedTail(1e30 / 3, voltageText), QStringLiteral(" = 3.333333E+29 = 3.333333E+29V"));
    // A fifteen-figure result rounds to its own last figure, not a unit or
    // two off for the reading's allowance.
    const double root = std::sqrt(4.2e28);
    const worked::StepTexts wide = worked::step({4.2e28}, [](const double* v) { return std::sqrt(v[0]); }, root);
    EXPECT_LE(std::abs(typedValue(wide.result) - root), lastDigit(wide.result, root) / 2) << wide.result.toStdString();
    // The log holds the true result of a printed text.
    const auto logged = worked::loggedResult(*picture, product.result);
    ASSERT_TRUE(logged.has_value());
    EXPECT_DOUBLE_EQ(logged->trueResult, 0.006995);
    EXPECT_TRUE(logged->fromTrueOperands);
    // A result not worked from the operands given is logged as such.
    const worked::StepTexts shortOperand = worked::step({55.0, 2.0}, [](const double* v) { return v[0] * v[1]; }, 109.56);
    EXPECT_FALSE(worked::loggedResult(*picture, shortOperand.result)->fromTrueOperands);
    // A Cls clears the log with the picture.
    picture->cls();
    EXPECT_FALSE(worked::loggedResult(*picture, product.result).has_value());
}

// Over random operands across the decades: the printed operands give the
// printed result exactly, the result is the true value as the display rule
// rounds it, and no operand prints fewer figures than its display text.
RC_GTEST_PROP(WorkedStep, RandomStepsComputeAsPrinted, ())
{
    // A value a student types, and the single a window holds it in.
    const auto typedDecimal = [] {
        const int mantissa = *rc::gen::inRange(1, 10000);
        const int exponent = *rc::gen::inRange(-2, 6);
        const bool negative = *rc::gen::arbitrary<bool>();
        return (negative ? -1 : 1) * mantissa * std::pow(10.0, exponent - 3);
    };
    const std::vector<double> decimals = {typedDecimal(), typedDecimal()};
    const std::vector<double> held = {static_cast<double>(decimals[0]), static_cast<double>(decimals[1])};
    const int operation = *rc::gen::inRange(0, 4);
    const worked::Format formats[] = {worked::plainNumber, voltageText, currentText};
    const worked::Format& format = formats[*rc::gen::inRange(0, 3)];
    const double trueResult = work(operation, decimals.data());
    RC_PRE(std::abs(trueResult) < 1e12 && std::abs(trueResult) >= 1e-4);
    const worked::StepTexts texts =
        worked::step({{held[0], format}, {held[1], format}}, [operation](const double* v) { return work(operation, v); },
                     work(operation, held.data()), format);
    RC_LOG() << texts.operands.at(0).toStdString() << " op" << operation << " " << texts.operands.at(1).toStdString()
             << " = " << texts.result.toStdString() << " (true " << trueResult << ")\n";
    RC_ASSERT(texts.holds);
    const std::vector<double> printed = {typedValue(texts.operands.at(0)), typedValue(texts.operands.at(1))};
    const double printedResult = typedValue(texts.result);
    const double digit = lastDigit(texts.result, printedResult);
    const double worked = work(operation, printed.data());
    const double tolerance = std::max(1e-9, 1e-14 * std::abs(worked / digit));
    RC_ASSERT(std::abs(std::round(worked / digit + std::copysign(tolerance, worked)) - std::round(printedResult / digit))
              < 0.5);
    // The true value of what was typed, rounded by the display rule (a
    // decimal half in the true value may lie a hair either side of it).
    RC_ASSERT(std::abs(trueResult - printedResult) <= digit * 0.5 + 1e-12 * std::abs(trueResult));
}

// A row restating a value held in single precision beside its display text
// ("= 0.0034247 = 3.42mA") agrees with it to the digit, halves included,
// and keeps the value's sign beside a display text of its size.
RC_GTEST_PROP(WorkedStep, TailsRestateTheirDisplayText, ())
{
    const int mantissa = *rc::gen::inRange(1, 100000);
    const int exponent = *rc::gen::inRange(-3, 8);
    const bool negative = *rc::gen::arbitrary<bool>();
    const double value = static_cast<double>((negative ? -1 : 1) * mantissa * std::pow(10.0, exponent - 4));
    const worked::Format formats[] = {worked::plainNumber, voltageText, currentText};
    const worked::Format& format = formats[*rc::gen::inRange(0, 3)];
    const QString shown = format(std::abs(value));
    RC_PRE(!shown.contains(u'E'));
    const QString tail = worked::tail(value, shown);
    RC_LOG() << value << ": " << tail.toStdString() << '\n';
    const qsizetype second = tail.lastIndexOf(QStringLiteral(" = "));
    const QString restatedNumber = tail.mid(3, second - 3);
    RC_ASSERT(tail.mid(second + 3) == shown);
    const double restatedValue = typedValue(restatedNumber);
    RC_ASSERT(std::signbit(restatedValue) == std::signbit(value));
    const double digit = lastDigit(shown, typedValue(shown));
    RC_ASSERT(std::abs(std::round(std::abs(restatedValue) / digit * (1 + 1e-12)) * digit - typedValue(shown))
              < digit * 1e-6);

    // The same for a true value given in full, a decimal half as often as not.
    const double full = (negative ? -1 : 1) * mantissa * std::pow(10.0, exponent - 4);
    const QString fullTail = worked::step({}, {}, full, {format, worked::ResultForm::Restated}).tail();
    RC_LOG() << full << ": " << fullTail.toStdString() << '\n';
    const qsizetype last = fullTail.lastIndexOf(QStringLiteral(" = "));
    const QString fullShown = fullTail.mid(last + 3);
    RC_PRE(!fullShown.contains(u'E'));
    const double fullDigit = lastDigit(fullShown, typedValue(fullShown));
    const double fullRestated = typedValue(fullTail.mid(3, last - 3));
    RC_ASSERT(std::abs(std::round(fullRestated / fullDigit * (1 + 1e-12)) * fullDigit - typedValue(fullShown))
              < fullDigit * 1e-6);
}

// A difference lost in its operands' rounding is the zero it stands for; a
// small difference of small numbers, or one of a few figures, is kept.
TEST(WorkedDifference, RoundingLeftOverIsZero)
{
    const struct {
        double a, b, expected;
    } cases[] = {
        {0.25, 0.0025 * 100, 0},
        {0.1 + 0.2, 0.3, 0},
        {1, 0.5, 0.5},
        {1e-20, 0, 1e-20},
        {3e-20, 1e-20, 2e-20},
        {1, 0.9999999, 1e-7},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(worked::difference(c.a, c.b), c.expected, std::abs(c.expected) * 1e-9) << c.a << " - " << c.b;
}

// A restated result rounds from its true value: a single just past a
// decimal half must not restate a figure more and round the other way, nor
// a unit's exponent form below 1E+15 keep its single's last figure.
TEST(WorkedRestated, RoundsFromTheTrueValue)
{
    const double i2 = 1e30 / 8.181;
    const double i1 = 4e27;
    const worked::StepTexts lower
        = worked::step({i2, i1}, [](const double* v) { return v[0] - v[1]; }, i2 - i1,
                       {currentText, worked::ResultForm::Restated});
    EXPECT_EQ(lower.shown.toStdString(), "1.182344E+29A");
    const worked::Format tera = [](double ohms) { return ShortText(ohms / 1e12) + QStringLiteral("T"); };
    EXPECT_EQ(worked::exactText(5.6031378e26, tera).toStdString(), "5.6031378E+14T");
}

// A whole carried number stands for the display rule's hundredths, or the
// finer figures its formatter holds it to ("30" restating "30W" is 30.00, as
// 30.5 prints "30.50W"; "3000" beside "3kW" is 3000.00): the operands gain
// the figures that give it to the last of them, where 4.24 × 7.07 is 29.98
// and 14.14 × 212.13 is 2999.52.  A number that prints its own last figure
// is held to that.
TEST(WorkedCarried, WholeNumberHeldToItsFormattersFigures)
{
    struct CarriedCase {
        double a;
        double b;
        const char* number;
        worked::Format format;
        double digit; // the printed operands give the number to this
        const char* tail;
    };
    const CarriedCase cases[] = {
        {6 / std::sqrt(2.0), 10 / std::sqrt(2.0), "30", powerText, 0.01, " = 30 = 30W"},
        {std::sqrt(2.0), std::sqrt(12.5), "5", currentText, 0.01, " = 5 = 5A"},
        {std::sqrt(2.0), std::sqrt(450.0), "30", voltageText, 0.01, " = 30 = 30V"},
        {std::sqrt(200.0), std::sqrt(45000.0), "3000", powerText, 0.01, " = 3000 = 3kW"},
        {6 / std::sqrt(2.0), 10 / std::sqrt(2.0), "30.000", powerText, 0.001, " = 30.000 = 30W"},
    };
    const auto product = [](const double* v) { return v[0] * v[1]; };
    for (const CarriedCase& c : cases) {
        worked::StepOptions options(c.format, worked::ResultForm::Restated);
        options.carriedNumber = QString::fromLatin1(c.number);
        const worked::StepTexts texts = worked::step({c.a, c.b}, product, c.a * c.b, options);
        EXPECT_EQ(texts.tail().toStdString(), c.tail) << c.number;
        const double printed = typedValue(texts.operands.at(0)) * typedValue(texts.operands.at(1));
        EXPECT_EQ(std::round(printed / c.digit), std::round(std::atof(c.number) / c.digit))
            << texts.operands.at(0).toStdString() << " x " << texts.operands.at(1).toStdString();
        EXPECT_TRUE(texts.holds) << c.number;
    }
}

// A value worked in doubles rounds as it stands: 0.49987491 A is 499.87mA,
// though a single could not tell it from the half 0.499875; a single's own
// rounding of a half (a typed 2.655, 8.4 - 1.805 worked in singles) is that
// half, away from zero.
TEST(WorkedDisplayText, OnlyASingleStandsForTheHalfBesideIt)
{
    const struct {
        double value;
        const char* shown;
        const char* timesThree; // the operand of value x 3, with the figures the product needs
    } cases[] = {
        {0.49987491, "499.87mA", "499.87mA"},
        {0.49987499999, "499.87mA", "499.87mA"},
        {static_cast<double>(0.499875), "499.88mA", "499.88mA"},
        {static_cast<double>(2.655), "2.66A", "2.655A"},
        {static_cast<double>(8.4 - 1.805), "6.60A", "6.595A"},
    };
    const auto product = [](const double* v) { return v[0] * v[1]; };
    for (const auto& c : cases) {
        EXPECT_EQ(worked::displayText(c.value, currentText).toStdString(), c.shown) << c.value;
        const worked::StepTexts texts = worked::step({{c.value, currentText}, 3.0}, product, c.value * 3, currentText);
        EXPECT_EQ(texts.operands.front().toStdString(), c.timesThree) << c.value;
        EXPECT_TRUE(texts.holds) << c.value;
    }
}

// A typed value through its unit's formatter keeps the figures it was typed
// with; one the formatter already shows in full is left as it prints.
TEST(WorkedTypedText, KeepsTheTypedFigures)
{
    const std::pair<double, const char*> cases[] = {{100.2, "1.002m"},
                                                    {760, "7.60m"},
                                                    {56, "56cm"},
                                                    {123456.789012, "1.23456789012km"},
                                                    {-2.123456789, "(-2.123456789)cm"},
                                                    {0.123456789012345, "0.123456789012345cm"}};
    for (const auto& [centimetres, text] : cases)
        EXPECT_EQ(worked::typedText(centimetres, lengthText).toStdString(), text) << centimetres;
}

// A typed value of up to the fifteen figures the entry holds prints every
// figure, plain or through a unit, and a step works with all of them.
TEST(WorkedTypedText, KeepsUpToFifteenTypedFigures)
{
    const struct {
        double value;
        const char* plain;
        const char* current;
        int lastPlace;
    } cases[] = {
        {-2.123456789, "(-2.123456789)", "-2.123456789A", -9},
        {1234.56789012, "1234.56789012", "1234.56789012A", -8},
        {1.23456789012345, "1.23456789012345", "1.23456789012345A", -14},
        {0.00123456789012, "0.00123456789012", "1.23456789012mA", -14},
        {0.0009878001, "0.0009878001", "987.8001µA", -10},
        {1.23456789012e-9, "1.23456789012E-09", "0.00123456789012µA", -20},
        {123456789012.345, "123456789012.345", "123456789012.345A", -3},
        {1.23456789012e-7, "1.23456789012E-07", "0.123456789012µA", -18},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(worked::typedText(c.value, numberText).toStdString(), c.plain) << c.value;
        EXPECT_EQ(worked::typedText(c.value, currentText).toStdString(), c.current) << c.value;
        EXPECT_EQ(worked::typedLastPlace(c.value), c.lastPlace) << c.value;
        EXPECT_EQ(worked::typedValue(c.value), c.value) << c.value;
    }
    // A product of typed values prints its typed operands whole.
    const worked::StepTexts texts = worked::step({{-2.123456789, numberText, true}, 3.0},
                                                 [](const double* v) { return v[0] * v[1]; }, -6.370370367, numberText);
    EXPECT_EQ(texts.operands.front().toStdString(), "(-2.123456789)");
}

// A typed time reads back as typed: in minutes or hours where those take it
// in the figures typed, else in the seconds it was typed in, on its own and
// as a step's operand.
TEST(WorkedTypedText, KeepsATypedTimeInAUnitThatReadsItBack)
{
    const std::pair<double, const char*> cases[] = {
        {59.995, "59.995s"},   {3599.5, "3599.5s"}, {100, "100s"},         {7199.99, "7199.99s"},
        {0.0599995, "59.9995ms"}, {90, "1.50mins"},  {5400, "1.50hours"}, {1e25, "1E+25s"},
    };
    const auto twice = [](const double* v) { return v[0] * 2; };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(worked::typedText(seconds, timeText).toStdString(), text) << seconds;
        const worked::StepTexts texts =
            worked::step({worked::typed(seconds, timeText), 2.0}, twice, seconds * 2, timeText);
        EXPECT_EQ(texts.operands.front().toStdString(), text) << seconds;
    }
}

// A typed value's last place is that of the figures a step prints it with,
// trailing zeros of its display text included, so that a sum of typed values
// rounded there loses nothing; a text's figures count from its first digit
// that is not zero.
TEST(WorkedTypedLastPlace, TakesThePrintedFigures)
{
    const std::pair<double, int> places[] = {{12.15, -2}, {4.2, -2}, {20, 0},       {1200, 0},
                                            {0.1125, -4}, {1.5e-5, -6}, {-0.03, -2}, {123456.78, -2}};
    for (const auto& [value, place] : places)
        EXPECT_EQ(worked::typedLastPlace(value), place) << value;
    const std::pair<const char*, int> figures[] = {{"208.25mV", 5}, {"0.0456", 3}, {"(-0.02371)", 4}, {"2k", 1},
                                                   {"1.036E-05", 4}, {"100", 3}};
    for (const auto& [text, count] : figures)
        EXPECT_EQ(worked::significantFigures(QString::fromUtf8(text)), count) << text;
}

// A result printed whole through a format of one fixed text (the figures
// another row needs) stands for its hundredths as any whole result does:
// (173.21 - 1732.05) × .866 gives -1349.96, not the -1350.00 printed.
TEST(WorkedWholeResult, HeldToHundredthsThroughAFixedText)
{
    const double root3 = std::sqrt(3.0);
    const worked::StepTexts texts = worked::step(
        {100 * root3, 1000 * root3, root3 / 2}, [](const double* v) { return (v[0] - v[1]) * v[2]; },
        -1350.0, [](double) { return QStringLiteral("(-1350)"); });
    EXPECT_EQ(texts.result, QStringLiteral("(-1350)"));
    const double printed = (typedValue(texts.operands.at(0)) - typedValue(texts.operands.at(1)))
                           * typedValue(texts.operands.at(2));
    EXPECT_EQ(std::round(printed * 100), -135000) << texts.operands.join(u' ').toStdString();
}

// A typed value stands for the decimal typed, past a single's 2^24 too.
TEST(WorkedTypedValue, IsTheDecimalTyped)
{
    const std::pair<double, double> typed[] = {{12.15, 12.15}, {2.655, 2.655}, {819100000.0, 819100000.0},
                                              {-123456789.0, -123456789.0}, {16777216.0, 16777216.0}};
    for (const auto& [value, decimal] : typed)
        EXPECT_DOUBLE_EQ(worked::typedValue(value), decimal) << value;
}

// An operand carried from a result that failed prints that result's word;
// one carried from a worked result keeps its figures.
TEST(WorkedCarryFailure, FailedOperandPrintsItsWord)
{
    const worked::StepTexts row
        = worked::step({worked::Operand(singleResult(12)), worked::Operand(WorkedResult{std::nullopt, outOfRangeText()})},
                       [](const double* v) { return v[0] / v[1]; }, WorkedResult{std::nullopt, outOfRangeText()});
    EXPECT_EQ(row.operands, (QVector<QString>{QStringLiteral("12"), outOfRangeText()}));
    EXPECT_EQ(row.tail(), QStringLiteral(" = ") + outOfRangeText());
}

// The last printed digit of a result, its exponent counted: an operand
// printed short ("0.10" for 0.1002) must not pass for one that gives
// "1.002E-12".
TEST(WorkedLastDigit, CountsTheExponent)
{
    const struct {
        const char* text;
        double digit;
        double inBase;
    } cases[] = {
        {"67.728N m", 0.001, 0.001},
        {"(-2.85)", 0.01, 0.01},
        {"40", 1, 1},
        {"20cm", 1, 0.01},
        {"-1.002E-12cm/s\u00B2", 1e-15, 1e-17},
        {"2E-07", 1e-7, 1e-7},
        {"9.81E+24kN", 1e22, 1e25},
        {"4.40m", 0.01, 0.01},
        {"1.11MW", 0.01, 1e4},
        {"1.99GW", 0.01, 1e7},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_NEAR(worked::lastDigit(text) / c.digit, 1, 1e-9) << c.text;
        EXPECT_NEAR(worked::lastDigitInBase(text) / c.inBase, 1, 1e-9) << c.text;
    }
}

// A number printed to a count of figures rounds a decimal half away from
// zero, also one that reads a little below its half in binary, and keeps
// its last figure at every count a double holds: the half's allowance never
// rounds a whole unit up.
TEST(WorkedFiguresText, KeepsTheLastFigure)
{
    const struct {
        double value;
        int figures;
        const char* text;
    } cases[] = {
        {-999999999999.899, 15, "(-999999999999.899)"},
        {9.99999999999899e20, 15, "9.99999999999899E+20"},
        {2.675, 3, "2.68"},
        {0.125, 2, "0.13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(worked::figuresText(c.value, c.figures), QString::fromUtf8(c.text)) << c.text;
}

// A term of a sum and the operands of a step read every figure the printed
// result shows, up to the fifteen of a typed value, so that a result of
// twelve figures is given by its printed terms and operands.
TEST(WorkedTerms, ReadEveryFigureThePrintedResultShows)
{
    const struct {
        double value;
        const char* printed; // the sum's result
        const char* term;
    } terms[] = {
        {1234.56789012, "1235.56789012", "1234.56789012"},
        {0.123456789012345, "1.12345678901235", "0.12345678901235"},
        {98765.4321098765, "98775.4321098765", "98765.4321098765"},
        {2.5, "12.5", "2.50"},
    };
    for (const auto& t : terms)
        EXPECT_EQ(worked::term(t.value, QString::fromUtf8(t.printed)).toStdString(), t.term) << t.printed;

    const struct {
        double value;
        double times;
        double digit;
        const char* factor;
    } factors[] = {
        {1234.56789012, 2, 1e-8, "1234.56789012"},
        {0.123456789012345, 3, 1e-15, "0.123456789012345"},
        {12.5, 4, 0.01, "12.50"},
    };
    for (const auto& f : factors) {
        const double printed = f.value * f.times;
        const QString text = worked::factor(f.value, f.times, printed, f.digit);
        EXPECT_EQ(text.toStdString(), f.factor) << f.value;
        EXPECT_TRUE(worked::gives(text.toDouble() * f.times, printed, f.digit)) << text.toStdString();
    }
}

// A value carried with a count of figures keeps them where its display text
// rounds up into the next decade: 0.096 shown as 0.10 carries as 0.096, so
// that 0.096 × 500 gives the 48 it stands for.
TEST(WorkedWithFigures, KeepsTheFiguresADisplayRoundsAway)
{
    const struct {
        double value;
        int figures;
        const char* text;
    } cases[] = {
        {0.096, 2, "0.096"},
        {-0.096, 2, "(-0.096)"},
        {0.25, 2, "0.25"},
        {1234.5, 3, "1234.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(worked::withFigures(c.value, c.figures), QString::fromUtf8(c.text)) << c.text;
}

// A value carried with more figures than its display prints keeps its unit:
// minutes and hours are sixty and 3600 seconds, not powers of ten.
TEST(WorkedCarryingFigures, KeepsTheUnitOfTheDisplay)
{
    const struct {
        double value;
        int figures;
        const char* text;
    } cases[] = {
        {70.007, 5, "1.1668mins"},
        {5400.3, 6, "1.50008hours"},
        {0.0071834, 5, "7.1834ms"},
        {7.1834, 5, "7.1834s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(worked::carryingFigures(timeText, c.figures)(c.value), QString::fromUtf8(c.text)) << c.text;
}
