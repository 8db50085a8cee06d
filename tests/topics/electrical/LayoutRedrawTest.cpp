#include "support/TopicWindowFixture.h"

#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/ToolbarCommands.h"
#include "topics/electrical/CircuitTheorems.h"
#include "topics/electrical/Conductor.h"
#include "topics/electrical/ResistorValueTest.h"
#include "topics/electrical/SwitchTypes.h"
#include "topics/electrical/VariableVoltages.h"

#include <QColor>
#include <algorithm>
#include <functional>

// A redraw that only lays a window out or zooms it shows the window's state
// as it stands: for every window whose drawings step state (switches,
// traces, random examples, messages), the pending layout events after
// opening, a resize, Scale Up, Scale Down, Print and Copy all leave it as
// the user's last action left it.

namespace {

// The ways a user lays a window out without asking it to act.
enum class Layout { Settle, Resize, ScaleUp, ScaleDown, Print, Copy };

const char* layoutName(Layout layout)
{
    switch (layout) {
    case Layout::Settle: return "pending layout events";
    case Layout::Resize: return "resize";
    case Layout::ScaleUp: return "Scale Up";
    case Layout::ScaleDown: return "Scale Down";
    case Layout::Print: return "Print";
    case Layout::Copy: return "Copy";
    }
    return "";
}

constexpr Layout AllLayouts[] = {Layout::Settle, Layout::ScaleDown, Layout::Resize, Layout::ScaleUp,
                                 Layout::Print,  Layout::Copy,      Layout::ScaleDown};

} // namespace

template <class Window>
class LayoutRedrawTest : public TopicWindowFixture<Window> {
protected:
    using Base = TopicWindowFixture<Window>;
    explicit LayoutRedrawTest(const char* name) : Base(QString::fromLatin1(name)) {}

    void SetUp() override
    {
        Base::SetUp();
        // Room for a zoom step: Scale Up needs the window to fit three
        // quarters of the main window's height.
        this->mainWindow().resize(1280, 1024);
    }

    // Opens a sub-topic and lets its pending layout events come; then one
    // resize redraws it with its figures recorded.
    Window* openSettled(int subTopic)
    {
        Window* opened = this->open(subTopic);
        this->processEvents();
        if (opened) {
            opened->Picture1->setShapeRecording(true);
            layOut(Layout::Resize);
        }
        return opened;
    }

    void layOut(Layout layout)
    {
        ActiveTopicForm = this->window;
        switch (layout) {
        case Layout::Settle: break;
        case Layout::Resize: this->window->setWidthTwips(this->window->widthTwips() + 900); break;
        case Layout::ScaleUp:
            this->mainWindow().Toolbar1_ButtonClick(CommandScaleUp);
            EXPECT_EQ(TextSizeIncrease, 2.0) << "the window was not zoomed";
            break;
        case Layout::ScaleDown: this->mainWindow().Toolbar1_ButtonClick(CommandScaleDown); break;
        case Layout::Print: this->mainWindow().Toolbar1_ButtonClick(CommandPrint); break;
        case Layout::Copy: this->mainWindow().Toolbar1_ButtonClick(CommandCopy); break;
        }
        this->processEvents();
    }

    // Lays the window out every way in turn; the state must stay as it was.
    void expectLayoutKeeps(const std::function<QStringList()>& state)
    {
        const QStringList before = state();
        for (Layout layout : AllLayouts) {
            SCOPED_TRACE(layoutName(layout));
            layOut(layout);
            EXPECT_EQ(state(), before);
        }
    }

    // Centres of the filled circles of one colour drawn since the last clear.
    QStringList discs(const QColor& colour) const
    {
        QStringList found;
        for (const ShapeLogEntry& shape : this->window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::Circle && shape.filled && shape.colour == colour)
                found << QStringLiteral("%1,%2").arg(shape.from.x()).arg(shape.from.y());
        }
        return found;
    }

    // The right end of the lines of one colour right of x, since the last clear.
    double lineEnd(const QColor& colour, double fromX) const
    {
        double end = 0;
        for (const ShapeLogEntry& shape : this->window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::Line && shape.colour == colour && shape.from.x() >= fromX)
                end = std::max({end, shape.from.x(), shape.to.x()});
        }
        return end;
    }

    QStringList texts() const { return this->picture(); }
};

// ---- Variable voltages --------------------------------------------------------

class VariableVoltagesLayoutTest : public LayoutRedrawTest<VariableVoltages> {
protected:
    VariableVoltagesLayoutTest() : LayoutRedrawTest("VariableVoltages") {}

    QStringList switchState() const
    {
        return {QString::number(window->switchClosed()), QString::number(window->switchPressCount()),
                window->Trigger(0)->caption(), QString::number(lineEnd(colourFromCode(Red), 340)),
                discs(colourFromCode(Yellow)).join(QLatin1Char(' '))};
    }
};

TEST_F(VariableVoltagesLayoutTest, SwitchingOpensWithTheSwitchClosedWhateverLayoutFollows)
{
    ASSERT_NE(openSettled(1), nullptr);
    // One switch operation: S1 closed, the lamp lit, one high segment.
    EXPECT_EQ(window->switchClosed(), -1);
    EXPECT_EQ(window->switchPressCount(), 1);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Open S1"));
    EXPECT_EQ(lineEnd(colourFromCode(Red), 340), 60 + 280 + 25);
    EXPECT_FALSE(discs(colourFromCode(Yellow)).isEmpty()) << "the lamp is dark";
    expectLayoutKeeps([&] { return switchState(); });

    // The switch button still operates it once per press.
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Close S1"));
    EXPECT_EQ(lineEnd(colourFromCode(Red), 340), 60 + 280 + 50);
    expectLayoutKeeps([&] { return switchState(); });
}

TEST_F(VariableVoltagesLayoutTest, TraceKeepsItsRowsAndStepsThroughLayout)
{
    ASSERT_NE(openSettled(2), nullptr);
    for (int position : {10, 20, 30})
        window->Slider1->setValue(position);
    processEvents();
    const QStringList drawn = texts();
    EXPECT_TRUE(drawn.contains(QStringLiteral("VR1 slider position = 30R"))) << drawn.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [](const QString& text) { return text.startsWith(QStringLiteral("Voltage output = ")); }));
    expectLayoutKeeps([&] {
        QStringList state = texts();
        state << QString::number(lineEnd(colourFromCode(Red), 340)) << window->Label2->caption();
        return state;
    });
}

TEST_F(VariableVoltagesLayoutTest, AlternatingLayoutLeavesTheSliderWhereTheUserPutIt)
{
    ASSERT_NE(openSettled(3), nullptr);
    EXPECT_EQ(window->Slider1->value(), 23);
    window->Slider1->setValue(40);
    processEvents();
    expectLayoutKeeps([&] {
        QStringList state = texts();
        state << QString::number(window->Slider1->value()) << QString::number(lineEnd(colourFromCode(DarkBlue), 340));
        return state;
    });
    EXPECT_EQ(window->Slider1->value(), 40);
}

// ---- Conductor and insulator ------------------------------------------------------

class ConductorLayoutTest : public LayoutRedrawTest<Conductor> {
protected:
    ConductorLayoutTest() : LayoutRedrawTest("Conductor") {}
};

TEST_F(ConductorLayoutTest, ConductorKeepsItsSwitchAndElectrons)
{
    ASSERT_NE(openSettled(0), nullptr);
    EXPECT_EQ(window->S1Closed, -1);
    ASSERT_TRUE(pressActionButton(window, 0)); // the user opens S1
    ASSERT_EQ(window->S1Closed, 0);
    window->Timer1->setEnabled(false); // the animation's own drawing aside
    expectLayoutKeeps([&] {
        return QStringList{QString::number(window->S1Closed), window->Trigger(0)->caption(),
                           discs(colourFromCode(Red)).join(QLatin1Char(' '))};
    });
}

TEST_F(ConductorLayoutTest, InsulatorSwitchIsNotOperatedByLayout)
{
    ASSERT_NE(openSettled(1), nullptr);
    const int16_t opened = window->S1Closed;
    expectLayoutKeeps([&] { return QStringList{QString::number(window->S1Closed), window->Trigger(0)->caption()}; });
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_NE(window->S1Closed, opened);
}

// ---- Resistor value test -------------------------------------------------------------

class ResistorValueLayoutTest : public LayoutRedrawTest<ResistorValueTest> {
protected:
    ResistorValueLayoutTest() : LayoutRedrawTest("ResistorValueTest") {}
};

TEST_F(ResistorValueLayoutTest, LayoutKeepsTheResistorAndItsAnswer)
{
    ASSERT_NE(openSettled(0), nullptr);
    expectLayoutKeeps([&] { return texts(); });
    ASSERT_TRUE(pressActionButton(window, 1)); // "Answer"
    const QStringList answered = texts();
    EXPECT_TRUE(std::any_of(answered.begin(), answered.end(),
                            [](const QString& text) { return text.startsWith(QStringLiteral("Resistor value = ")); }));
    expectLayoutKeeps([&] { return texts(); });

    // "Next Value" still picks a new one, and the answer goes.
    services().random.seed(99);
    ASSERT_TRUE(pressActionButton(window, 0));
    const QStringList next = texts();
    EXPECT_FALSE(std::any_of(next.begin(), next.end(),
                             [](const QString& text) { return text.startsWith(QStringLiteral("Resistor value = ")); }));
}

// ---- Circuit theorems: the Thévenin message answers the entry, once ----------------------

class TheveninMessageTest : public LayoutRedrawTest<CircuitTheorems> {
protected:
    TheveninMessageTest() : LayoutRedrawTest("CircuitTheorems") {}

    int negativeVoltageMessages() const
    {
        int count = 0;
        for (const auto& shown : messageBoxes().messages()) {
            if (shown.text.startsWith(QStringLiteral("Your inputs have produced a negative load voltage")))
                ++count;
        }
        return count;
    }
};

TEST_F(TheveninMessageTest, MessageShowsOncePerEntryAndNeverFromLayout)
{
    ASSERT_NE(openSettled(4), nullptr);
    messageBoxes().clear();
    // A load current that the divider cannot supply: VTH below 0.
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("0.01")));
    processEvents();
    EXPECT_EQ(negativeVoltageMessages(), 1);

    // A layout answers no entry.
    for (Layout layout : {Layout::Settle, Layout::Resize, Layout::Resize}) {
        SCOPED_TRACE(layoutName(layout));
        layOut(layout);
        EXPECT_EQ(negativeVoltageMessages(), 1);
    }

    // Another sub-topic opened with the values as they stand, then this one
    // set up again with its defaults: no new entry, no message.
    ASSERT_NE(openSettled(5), nullptr);
    ASSERT_NE(openSettled(4), nullptr);
    EXPECT_EQ(negativeVoltageMessages(), 1);

    // The next entry that gives a negative voltage shows it again, once.
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("0.01")));
    processEvents();
    EXPECT_EQ(negativeVoltageMessages(), 2);
}

// ---- Switch types: the staircase and the relay switch ---------------------------------

class SwitchTypesLayoutTest : public LayoutRedrawTest<SwitchTypes> {
protected:
    SwitchTypesLayoutTest() : LayoutRedrawTest("SwitchTypes") {}

    // The figures drawn: switch blades, contacts and the lamp.
    QStringList switches() const
    {
        QStringList state;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            state << QStringLiteral("%1 %2,%3 %4,%5 %6")
                         .arg(shape.kind)
                         .arg(shape.from.x())
                         .arg(shape.from.y())
                         .arg(shape.to.x())
                         .arg(shape.to.y())
                         .arg(shape.colour.name());
        }
        return state;
    }
};

TEST_F(SwitchTypesLayoutTest, LayoutOperatesNoSwitch)
{
    for (int subTopic : {2, 3}) {
        SCOPED_TRACE(subTopic);
        ASSERT_NE(openSettled(subTopic), nullptr);
        const QStringList opened = switches();
        expectLayoutKeeps([&] { return switches(); });
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_NE(switches(), opened) << "the button operates a switch";
    }
}
