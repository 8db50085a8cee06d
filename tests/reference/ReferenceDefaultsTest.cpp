#include "reference/Reference.h"
#include "support/AppFixture.h"
#include "app/AllWindows.h"
#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "contents/FormNumbers.h"
#include "platform/FormRegistry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Every topic's reference table at the window's defaults: each sub-topic
// with rows is opened from the contents and every result it prints is held
// to the subject (the typed-mixes property holds them at typed values).
namespace {

class ReferenceDefaults : public AppFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }

    // TUTOR_REFERENCE_LINES=Window prints, for every sub-topic of the
    // window at its defaults, the values its labels show and every line of
    // its pictures as a row's text is matched against: what a table is
    // written from.
    static bool listLinesOf(const QString& name)
    {
        const char* listed = std::getenv("TUTOR_REFERENCE_LINES");
        return listed && QString::fromUtf8(listed) == name;
    }
    // TUTOR_REFERENCE_TYPE="S:b=text,b=text" types those texts into value
    // buttons b of sub-topic S before its lines are listed.
    QString typeListed(Form* window, int subTopic)
    {
        const QString setting = QString::fromUtf8(std::getenv("TUTOR_REFERENCE_TYPE"));
        if (setting.section(u':', 0, 0).toInt() != subTopic || !setting.contains(u':'))
            return QString();
        QString typed;
        for (const QString& entry : setting.section(u':', 1).split(u',', Qt::SkipEmptyParts)) {
            const int button = entry.section(u'=', 0, 0).toInt();
            const QString text = entry.section(u'=', 1);
            enterValue(window, button, text);
            typed += QStringLiteral(" button %1 = \"%2\"").arg(button).arg(text);
        }
        return QStringLiteral(", typed") + typed;
    }

    void listEverySubTopic(int k, const QString& name)
    {
        for (int position = HeadingPositions[k - 1] + 1; position < HeadingPositions[k]; ++position) {
            Form* window = openContentsPosition(registry(), static_cast<int16_t>(position));
            const QString typed = typeListed(window, fixedSubTopicOfPosition(position));
            std::printf("== %s sub-topic %d (position %d)%s\n", qPrintable(name), fixedSubTopicOfPosition(position), position,
                        qPrintable(typed));
            const reference::Inputs inputs = reference::inputsOf(window);
            for (const auto& [caption, value] : inputs.values())
                std::printf("   value \"%s\" = %.15g\n", qPrintable(caption), value);
            for (const reference::PictureLines& picture : reference::linesOf(window)) {
                for (const QString& line : picture.lines)
                    std::printf("   %s: %s\n", qPrintable(picture.name), qPrintable(line));
            }
        }
        registry().unload(name);
        processEvents();
    }
};

} // namespace

TEST_P(ReferenceDefaults, EveryResultIsTheSubjects)
{
    const int k = GetParam();
    const QString name = QString::fromUtf8(dispatchRow(k).window.data(), static_cast<qsizetype>(dispatchRow(k).window.size()));
    if (listLinesOf(name)) {
        listEverySubTopic(k, name);
        return;
    }
    const reference::Table* table = reference::tableOf(name);
    if (!table || !registry().isRegistered(name))
        GTEST_SKIP() << name.toStdString() << " has no reference table";
    const QList<int> subTopics = reference::subTopicsOf(*table);
    for (int position = HeadingPositions[k - 1] + 1; position < HeadingPositions[k]; ++position) {
        const int subTopic = fixedSubTopicOfPosition(position);
        if (!subTopics.contains(subTopic))
            continue;
        Form* window = openContentsPosition(registry(), static_cast<int16_t>(position));
        ASSERT_NE(window, nullptr) << "position " << position;
        const TourStop stop{window, name, QString(), position, subTopic, QStringLiteral("defaults")};
        for (const QString& fault : reference::faultsOf(stop))
            ADD_FAILURE() << fault.toStdString();
    }
    registry().unload(name);
    processEvents();
}

INSTANTIATE_TEST_SUITE_P(ContentsRows, ReferenceDefaults, ::testing::Range(1, DispatchRowCount + 1));

// The reading of printed numbers the tables rest on.
TEST(ReferenceReading, PrintedNumbersReadWithPrefixAndFigures)
{
    const struct {
        const char* text;
        const char* unit;
        double value;
        double halfUnit;
    } cases[] = {
        {"16.70mA", "A", 0.0167, 0.000005}, {"(-2.50)V", "V", -2.5, 0.005}, {"4.70k", "R", 4700, 5},
        {"470R", "R", 470, 0.5},            {"1.23E-05A", "A", 1.23e-5, 0.005e-5}, {"£1,234.50", "", 1234.5, 0.005},
        {"9", "", 9, 0.5},                  {"0.632", "", 0.632, 0.0005},
        {"2000T", "R", 2e15, 0.5e12},       {"5cm", "m", 0.05, 0.005},
        {"19.63cm²", "m²", 0.001963, 5e-7}, {"-2E+29cm/s²", "m/s²", -2e27, 0.5e27},
        {"0.10cm/s", "m/s", 0.001, 0.00005},
    };
    for (const auto& c : cases) {
        const auto read = reference::readPrinted(QString::fromUtf8(c.text), QString::fromUtf8(c.unit));
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_TRUE(read->word.isEmpty()) << c.text;
        EXPECT_NEAR(read->value, c.value, std::abs(c.value) * 1e-12) << c.text;
        EXPECT_NEAR(read->halfUnit, c.halfUnit, c.halfUnit * 1e-9) << c.text;
    }
    // A value label's unit: a rate's prefix stands once, an area's twice.
    EXPECT_DOUBLE_EQ(reference::inputFactor(QStringLiteral("cm/s")), 0.01);
    EXPECT_DOUBLE_EQ(reference::inputFactor(QStringLiteral("cm/s²")), 0.01);
    EXPECT_DOUBLE_EQ(reference::inputFactor(QStringLiteral("cm²")), 1e-4);
    EXPECT_EQ(reference::readPrinted(QStringLiteral("undefined"), QStringLiteral("A"))->word, QStringLiteral("undefined"));
    EXPECT_FALSE(reference::readPrinted(QStringLiteral("3.2xA"), QStringLiteral("A")).has_value());
}

// A printed result agrees with the subject within half a unit of its last
// figure, and a rule's result within one unit where it may be one off.
TEST(ReferenceReading, AgreementIsAtThePrintedFigures)
{
    const auto printed = [](const char* text) { return *reference::readPrinted(QString::fromUtf8(text), QStringLiteral("A")); };
    EXPECT_TRUE(reference::agrees(printed("16.70mA"), 0.016695));
    EXPECT_TRUE(reference::agrees(printed("16.70mA"), 0.016704));
    EXPECT_FALSE(reference::agrees(printed("16.70mA"), 0.016690));
    EXPECT_FALSE(reference::agrees(printed("-37.33A"), 37.33));
    EXPECT_TRUE(reference::agrees(printed("54.15mA"), 0.05416, 1));
    EXPECT_FALSE(reference::agrees(printed("54.15mA"), 0.05416, 0));
}

// A row's text finds its value where the window prints it: an angle a
// blank further from its sign, a working kept within one of several texts
// side by side, a length's unit read as metres.
TEST(ReferenceReading, RowTextsFindThePrintedValue)
{
    const auto captured = [](const QString& pattern, const char* line) {
        return QRegularExpression(pattern).match(QString::fromUtf8(line)).captured(QStringLiteral("v"));
    };
    EXPECT_EQ(captured(reference::valueLine("Phase"), "Phase =  0°"), QStringLiteral("0°"));
    EXPECT_EQ(captured(reference::resultLine("Resultant Phase"), "Resultant Phase = tan-1 ((0)/(2)) =  0°"), QStringLiteral("0°"));
    // "V = 125V	I = 1.25A	R = 100R" states V, not R: each text is read on its own.
    EXPECT_TRUE(captured(reference::resultLine("V"), "V = 125V\tI = 1.25A\tR = 100R").isEmpty());
    EXPECT_EQ(captured(reference::resultLine("V"), "V = 0.02 × 100 = 2 = 2V"), QStringLiteral("2V"));
    EXPECT_EQ(captured(reference::figuresLine("VR1 slider position", "R"), "VR1 slider position = 23R"), QStringLiteral("23"));
    // A label's unit read to its base: "100m" is a hundred metres, not 0.1.
    EXPECT_EQ(reference::inputFactor(QStringLiteral("m")), 1.0);
    EXPECT_EQ(reference::inputFactor(QStringLiteral("km")), 1000.0);
    EXPECT_EQ(reference::inputFactor(QStringLiteral("cm")), 0.01);
    EXPECT_EQ(reference::inputFactor(QStringLiteral("mA")), 0.001);
    EXPECT_EQ(reference::inputFactor(QStringLiteral("mins")), 60.0);
    EXPECT_EQ(reference::inputFactor(QStringLiteral("k")), 1000.0);
    EXPECT_EQ(reference::quotient(1, 0).word, QStringLiteral("undefined"));
    // Past a single's range the subject's value is "out of range", as the program prints it.
    reference::Row beyond{0, reference::valueLine("VR"), "V", "VR = I × R", [](const reference::Inputs&) { return reference::Expect(1e60); }};
    EXPECT_TRUE(reference::rowFaults("here", beyond, {}, {{QStringLiteral("Picture1"), {QStringLiteral("VR = out of range")}}}).isEmpty());
    EXPECT_FALSE(reference::rowFaults("here", beyond, {}, {{QStringLiteral("Picture1"), {QStringLiteral("VR = 1E+60V")}}}).isEmpty());
    // A quarter turn is exact: 1E+30 × cos 90° is 0.
    EXPECT_EQ(reference::cosDegrees(90), 0.0);
    EXPECT_EQ(reference::sinDegrees(-90), -1.0);
    EXPECT_EQ(reference::cosDegrees(-180), -1.0);
    EXPECT_NEAR(reference::sinDegrees(30), 0.5, 1e-15);
    // A phasor of no size has no phase.
    EXPECT_EQ(reference::phaseOf(0, 0).word, QStringLiteral("undefined"));
    EXPECT_NEAR(reference::phaseOf(1, 1).value, 45, 1e-12);
}
