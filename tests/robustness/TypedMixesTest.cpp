#include "TypedMixes.h"
#include "reference/Reference.h"
#include "app/AllWindows.h"
#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "contents/FormNumbers.h"

// The typed-mixes property (TypedMixes.h) over every sub-topic of the
// contents: each sub-topic is opened afresh for every case.
namespace {

using namespace typedmixes;

// The windows whose pages do not yet hold at every mix: their findings are
// printed, not failed, until they print every step through the worked-step
// function and place their texts from measured widths.  A window leaves the
// list when it holds.
// (A list, so that it may be empty.)
const QStringList windowsToMend = {
#include "TypedMixesToMend.inc"
};

bool toMend(const QString& name)
{
    return windowsToMend.contains(name);
}

} // namespace

class TypedMixes : public TypedMixesFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        if (propertySettings().size)
            setTourSize(mainWindow(), *propertySettings().size);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
    // Every result the window prints is held to its topic's reference table.
    QStringList furtherFaults(const TourStop& stop) override
    {
        QStringList faults;
        for (const QString& fault : reference::faultsOf(stop))
            faults << QStringLiteral("not the subject's: ") + fault;
        return faults;
    }
};

TEST_P(TypedMixes, EveryPageHoldsAtMixedTypedValues)
{
    const int k = GetParam();
    const QString name = QString::fromUtf8(dispatchRow(k).window.data(), static_cast<qsizetype>(dispatchRow(k).window.size()));
    if (!registry().isRegistered(name))
        GTEST_SKIP() << name.toStdString() << " is not built yet";
    propertySettings();
    for (int position = HeadingPositions[k - 1] + 1; position < HeadingPositions[k]; ++position) {
        const TourStop at{nullptr, name, QString(), position, fixedSubTopicOfPosition(position), {}};
        MixedState state;
        state.id = QStringLiteral("%1 position %2 sub-topic %3").arg(name).arg(position).arg(at.subTopic);
        state.seedOffset = static_cast<uint64_t>(position * 1000 + at.subTopic);
        state.toMend = toMend(name);
        state.at = at;
        state.open = [&] {
            Form* window = openContentsPosition(registry(), static_cast<int16_t>(position));
            showAtTourSize(window, propertySettings().size.value_or(TourSize::Default));
            return window;
        };
        checkMixes(state);
    }
    registry().unload(name);
    processEvents();
    if (m_roundedToMend > 0)
        std::printf("typed mixes of %s (still to mend): %d texts print a typed value rounded\n", qPrintable(name),
                    m_roundedToMend);
    if (m_toMendFailures > 0)
        std::printf("typed mixes of %s (still to mend): %d sub-topics fail\n", qPrintable(name), m_toMendFailures);
    else if (toMend(name))
        std::printf("typed mixes of %s hold at every mix tried: it can come off the list to mend\n", qPrintable(name));
}

INSTANTIATE_TEST_SUITE_P(ContentsRows, TypedMixes, ::testing::Range(1, DispatchRowCount + 1));

// A number the noise check holds passes where it is a typed value's figures
// in another unit (a typed 1000.001g printed as 1.000001kg); a seven-figure
// decimal of other figures is still noise.
TEST(TypedMixesNoise, ATypedValueInAnotherUnitIsNotNoise)
{
    const QVector<workedcheck::TypedFigures> typed = {{QStringLiteral("1000.001"), QStringLiteral("g"), QStringLiteral("Mass")},
                                                      {QStringLiteral("0.0025"), {}, QStringLiteral("Rate")}};
    const struct {
        const char* number;
        bool typedFigures;
    } cases[] = {{"1.000001", true}, {"1000001", true}, {"2.5", true}, {"0.07754999", false}, {"1.000002", false},
                 {"1.0000010", true}};
    for (const auto& c : cases)
        EXPECT_EQ(typedmixes::typedInAnotherUnit(QString::fromLatin1(c.number), typed), c.typedFigures) << c.number;
}
