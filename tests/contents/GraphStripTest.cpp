#include "support/AppFixture.h"

#include "app/AllWindows.h"
#include "app/WindowTour.h"
#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/PictureBox.h"
#include "platform/TextFit.h"
#include "shell/InputForm.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/TopicForm.h"

#include <QPointer>

// The graph window's caption strip (41 pixels high, shown only as far as the
// box holding it reaches) as the topic windows that fill the graph window
// write it: every text lies wholly inside what shows of the strip, clear of
// the others, and all of them are at one size.
class GraphStripTest : public AppFixture {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        setDefaultTopicWindowSize(mainWindow());
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }

    // What is wrong with the strip's texts, one line each.
    static QStringList stripFaults()
    {
        auto* graph = qobject_cast<Plotform*>(shell::loadedWindow(QStringLiteral("Plotform")));
        if (!graph)
            return {QStringLiteral("the graph window is not loaded")};
        const PictureBox& strip = *graph->Picture1;
        QStringList faults;
        if (strip.textLog().isEmpty())
            faults << QStringLiteral("nothing is written on the strip");
        for (const TextLogEntry& entry : strip.textLog()) {
            if (!entry.visible)
                faults << QStringLiteral("\"%1\" is printed wholly outside the strip").arg(entry.text);
            if (entry.pointSize != strip.textLog().front().pointSize)
                faults << QStringLiteral("\"%1\" is at %2 points, not %3")
                              .arg(entry.text)
                              .arg(entry.pointSize)
                              .arg(strip.textLog().front().pointSize);
        }
        for (const TextFitFault& fault : textFitFaults(strip)) {
            if (fault.kind == TextFitFault::Outside)
                faults << QStringLiteral("\"%1\" runs past what shows of the strip").arg(fault.text.text);
            if (fault.kind == TextFitFault::Overlap)
                faults << QStringLiteral("\"%1\" overlaps \"%2\"").arg(fault.text.text, fault.other.text);
        }
        return faults;
    }
};

TEST_F(GraphStripTest, EveryTextOfTheStripShowsWholeAtOneSize)
{
    const struct {
        int16_t position;
        const char* window;
    } cases[] = {
        {39, "OhmsLaw"},         // three values on one line
        {84, "RCLseries"},       // four values over two lines
        {92, "RCLparallel"},     // three currents, the resultant and its phase
        {103, "Capacitors"},     // three columns of two lines
        {113, "Inductors"},      // the same with wider values
        {132, "CircuitTheorems"},
        {260, "TransistorConfigurations"}, // the chart's title as well, in each of its graphs
        {555, "DataAnalysis"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(windowOfPosition(c.position), QLatin1String(c.window)) << c.position;
        QPointer<Form> window = openContentsPosition(registry(), c.position);
        processEvents();
        ASSERT_TRUE(window) << c.window;
        const QString where = QStringLiteral("%1 (position %2)").arg(QLatin1String(c.window)).arg(c.position);
        QStringList faults = stripFaults();
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ": " << faults.join(QStringLiteral("; ")).toStdString();
        // Each action button, pressed in turn, writes the strip again.
        auto* topic = qobject_cast<TopicForm*>(window.data());
        ASSERT_TRUE(topic);
        QList<int> shown;
        topic->Trigger.forEach([&](int index, CommandButton* button) {
            if (button->isVisibleTo(topic) && button->isEnabled())
                shown << index;
        });
        for (int index : shown) {
            if (!window)
                break;
            topic->pressTrigger(index);
            processEvents();
            if (auto* input = qobject_cast<InputForm*>(shell::loadedWindow(QString::fromLatin1(InputForm::FormName))))
                input->pressCancel();
            faults = stripFaults();
            EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << " after action " << index << ": "
                                          << faults.join(QStringLiteral("; ")).toStdString();
        }
        registry().unload(QLatin1String(c.window));
        registry().unload(QStringLiteral("Plotform"));
        processEvents();
    }
}

// The strip is written while the graph window is still hidden: it has its
// full size from the start, so that nothing written on it is cut off.
TEST_F(GraphStripTest, AHiddenGraphWindowsStripHasItsFullSize)
{
    auto* graph = qobject_cast<Plotform*>(shell::referWindow(QStringLiteral("Plotform")));
    ASSERT_TRUE(graph);
    EXPECT_FALSE(graph->isVisible());
    EXPECT_EQ(graph->Picture1->image().size(), graph->Picture1->size());
    EXPECT_EQ(graph->Picture1->height(), 41);
}
