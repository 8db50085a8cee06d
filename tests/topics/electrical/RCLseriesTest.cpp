#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"
#include "topics/electrical/RCLseries.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("RCLseries");

const QString Micro = QStringLiteral("\u00B5");
const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");

class RCLseriesTest : public TopicWindowFixture<RCLseries> {
protected:
    RCLseriesTest() : TopicWindowFixture(QStringLiteral("RCLseries")) {}

    Plotform* graphWindow() const
    {
        return qobject_cast<Plotform*>(shell::loadedWindow(QStringLiteral("Plotform")));
    }

    QStringList strip() const
    {
        QStringList texts;
        if (Plotform* graph = graphWindow()) {
            for (const TextLogEntry& entry : graph->Picture1->textLog())
                texts << entry.text;
        }
        return texts;
    }

    // Row `row` (1 = 0 degrees) of the chart: its label and its series.
    QString chartLabel(int row) const { return graphWindow()->MSChart1->rowLabel(row); }
    double chartValue(int row, int series) const { return graphWindow()->MSChart1->value(row, series); }

    // The texts of the drawing and the page, for messages.
    static std::string joined(const QStringList& texts) { return texts.join(QLatin1Char('|')).toStdString(); }

    void expectDrawn(const QStringList& expected) const
    {
        const QStringList texts = picture();
        for (const QString& text : expected)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString() << "\n in " << joined(texts);
    }
};

// ---- Each sub-topic with its defaults ------------------------------------------

struct DefaultsCase {
    int subTopic;
    QString title;
    QStringList buttons; // captions of the shown value buttons
    QStringList labels;  // and of their labels
    bool graph;          // the graph button is offered
    int pageHeight;
    QStringList drawn;   // texts the drawing shows, among others
    QStringList worked;  // the calculations page, in full
};

void PrintTo(const DefaultsCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class RCLseriesDefaultsTest : public RCLseriesTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(RCLseriesDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);

    EXPECT_EQ(window->caption(), QStringLiteral("RCL SERIES:   ") + c.title);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    QStringList buttons;
    QStringList labels;
    for (int index : shownPairs()) {
        buttons << window->SelectButton(index)->caption();
        labels << window->InputLabel(index)->caption();
    }
    EXPECT_EQ(buttons, c.buttons);
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(visibleToolbarButtons(), c.graph ? QList<int>({1, 2, 3, 4, 5, 6, 7}) : QList<int>({1, 2, 3, 4, 6, 7}));

    expectDrawn(c.drawn);
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    // Every redraw loads the graph window, hidden.
    ASSERT_NE(graphWindow(), nullptr);
    EXPECT_TRUE(graphWindow()->isHidden());
    EXPECT_EQ(strip().isEmpty(), !c.graph);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28f);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, RCLseriesDefaultsTest,
    ::testing::Values(
        DefaultsCase{0, "RC Series Circuit.", {"VR", "VC"}, {"5V", "10V"}, true, 148,
                     {"R", "C", "I", "VR", "VC", "VR = 5V", "VC = 10V", "I = 500\u00B5A", "Resultant Voltage = 11.18V",
                      "Resultant Phase = -63.43\u00B0", "Resultant", "VC\u00B2 + VR\u00B2"},
                     {"Resultant =", "10\u00B2 + 5\u00B2", "= 11.18 = 11.18V", "Phase Angle \u00F8 = tan", "-1", "10", "5", "= -63.43\u00B0"}},
        DefaultsCase{1, "RL Series Circuit.", {"VR", "VL"}, {"5V", "8V"}, true, 148,
                     {"R", "L", "VR", "VL", "VR = 5V", "VL = 8V", "I = 500\u00B5A", "Resultant Voltage = 9.43V",
                      "Resultant Phase =  58\u00B0", "Resultant.", "VL\u00B2 + VR\u00B2"},
                     {"Resultant =", "8\u00B2 + 5\u00B2", "= 9.43 = 9.43V", "Phase Angle \u00F8 = tan", "-1", "8", "5", "=  58\u00B0"}},
        DefaultsCase{2, "RCL Series Circuit.", {"VR", "VC", "VL"}, {"5V", "10V", "25V"}, true, 148,
                     {"R", "C", "L", "5V", "10V", "25V", "VR = 5V", "VC = 10V", "VL = 25V", "Current I = 500\u00B5A",
                      "Resultant or Applied Voltage = 15.81V", "Resultant Phase = 71.57\u00B0",
                      "(VL - VC)\u00B2 + VR\u00B2"},
                     {"Resultant =", "(25 - 10)\u00B2 + 5\u00B2", "= 15.81 = 15.81V", "Phase Angle \u00F8 = tan", "-1", "25 -  10", "5",
                      "= 71.57\u00B0"}},
        DefaultsCase{3, "Series RC Voltages.", {"Voltage VR", "Voltage VC"}, {"45V", "60V"}, false, 167,
                     {"V", "VR", "VC", "Voltage across R = 45V", "Voltage across C = 60V", "Applied Voltage V = 75V",
                      "Angle \u00F8 = -53.13\u00B0", "Base", "Opposite", "Hypotenuse", "Vr", "Vc", "Check",
                      "VR = V \u00D7 Cos \u00F8", "VC = V \u00D7 Sin \u00F8"},
                     {"V =", "45\u00B2 + 60\u00B2", "= 75 = 75V", "Phase angle \u00F8= tan", "-1", "60", "45", "= -53.13\u00B0", "Check",
                      "VR = V \u00D7 Cos (-53.13) = 45 = 45V", "VC = V \u00D7 Sin (-53.13) = 60 = 60V"}},
        DefaultsCase{4, "Series RC Phase Angle.", {"Resistor R", "Reactance Xc"}, {"3k", "5k"}, false, 148,
                     {"Resistor R = 3k", "Reactance Xc = 5k", "Impedance Z = 5.83k", "Angle \u00F8 = -59.04\u00B0",
                      "3k", "5k", "5.83k", "R", "Xc", "Z", ")"},
                     {"Z =", "3000\u00B2 + 5000\u00B2", "= 5830.95 = 5.83k", "Phase angle \u00F8 = - (tan", "-1", "5000", "3000",
                      ") = -59.04\u00B0"}},
        DefaultsCase{5, "Series RL Phase Angle.", {"Resistor R", "Reactance XL"}, {"3k", "3.50k"}, false, 148,
                     {"Resistor R = 3k", "Reactance XL = 3.50k", "Impedance Z = 4.61k", "Angle \u00F8 = 49.40\u00B0",
                      "R", "XL", "Z"},
                     {"Z =", "3000\u00B2 + 3500\u00B2", "= 4609.77 = 4.61k", "Phase angle \u00F8 = tan", "-1", "3500", "3000",
                      "= 49.40\u00B0"}},
        DefaultsCase{6, "Using Sin and Cos Trigonometric Functions.", {"Applied Voltage", "Resultant \u00F8"},
                     {"100V", " 45\u00B0"}, false, 148,
                     {"Applied Voltage = 100V", "Phase angle =  45\u00B0", "VR = 70.71V", "VL = 70.71V", "100V",
                      "70.71V", "V",
                      "VR or base = Cos(\u00F8) \u00D7 Applied Voltage or Hypotenuse.",
                      "VL or height = Sin(\u00F8) \u00D7 Applied Voltage or Hypotenuse."},
                     {"VR = Cos(45) \u00D7 100", "= 70.71 = 70.71V", "VL = Sin(45) \u00D7 100", "= 70.71 = 70.71V"}}));

// ---- Redraw time -----------------------------------------------------------------

template <typename Operation>
double bestOf(Operation operation)
{
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        operation();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

TEST_F(RCLseriesTest, RedrawIsFast)
{
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_LT(bestOf([&] { window->results(); }), timeLimit(5)) << "sub-topic " << subTopic;
    }
}

} // namespace
