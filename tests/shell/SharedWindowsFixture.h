#pragma once

#include "library/DrawingState.h"
#include "platform/Chart.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/TestDoubles.h"
#include "platform/Twips.h"
#include "shell/ChartFilling.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "shell/SharedWindows.h"
#include "shell/TopicForm.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QStringList>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Test-only windows and a fixture for the shared windows and the copy,
// print and chart services: a main window with its MDI area, a registry
// that knows the shared windows and the test windows below, a host in
// place of the main window, services recorded in memory, and the shell
// state at its start-up values.

// A host with a fixed main-window size and the toolbar kept in arrays.
class TestShellHost : public ShellHost {
public:
    FormRegistry* registry = nullptr;
    int mainWidth = 15000;  // twips
    int mainHeight = 12000;

    FormRegistry* formRegistry() const override { return registry; }
    void setToolbarButtonVisible(int index, bool visible) override
    {
        if (index >= 1 && index <= ToolbarButtonCount)
            m_visible[index - 1] = visible;
    }
    bool toolbarButtonVisible(int index) const override
    {
        return index >= 1 && index <= ToolbarButtonCount && m_visible[index - 1];
    }
    void setToolbarButtonEnabled(int index, bool enabled) override
    {
        if (index >= 1 && index <= ToolbarButtonCount)
            m_enabled[index - 1] = enabled;
    }
    bool toolbarButtonEnabled(int index) const override
    {
        return index >= 1 && index <= ToolbarButtonCount && m_enabled[index - 1];
    }
    int mainWidthTwips() const override { return mainWidth; }
    int mainHeightTwips() const override { return mainHeight; }

private:
    std::array<bool, ToolbarButtonCount> m_visible{};
    std::array<bool, ToolbarButtonCount> m_enabled{};
};

// Two series of five categories for charts: column 1 the labels, columns 2
// and 3 the values; column 0 stays empty.
inline QVector<QVector<QVariant>> smallGrid(int rows = 4)
{
    QVector<QVector<QVariant>> grid;
    for (int row = 0; row <= rows; ++row)
        grid.append({QVariant(), QStringLiteral("%1Hz").arg(row * 10), row * 2.0, 10.0 - row});
    return grid;
}

// A topic window of one or more sub-topics that draws a filled box and a
// text on its drawing area, a text on its calculations page, and offers
// four notes paragraphs.  With fillsGraph it also fills the graph window's
// chart from its drawing, as the topics with graphs do.
class SampleTopic : public TopicForm {
public:
    static constexpr int16_t FormNumber = 5;

    explicit SampleTopic(const QString& name = QStringLiteral("SampleTopic"), int16_t formNumber = FormNumber,
                         const QString& heading = QStringLiteral("SAMPLE TOPIC"))
        : TopicForm(name, formNumber, heading)
    {
    }

    int16_t toolbarMask = 31;
    bool fillsGraph = false;
    QStringList paragraphs{QStringLiteral("First paragraph."), QStringLiteral("Second paragraph."),
                           QStringLiteral("Third paragraph."), QStringLiteral("Fourth paragraph.")};
    // Runs inside every drawing, after the sample figure (a message, say).
    std::function<void()> whileDrawing;

protected:
    int subTopicCount() const override { return 10; }
    SubTopicSetup subTopicSetup(int subTopic) const override
    {
        SubTopicSetup setup;
        setup.title = QStringLiteral("Sub-topic %1.").arg(subTopic);
        setup.toolbarMask = toolbarMask;
        return setup;
    }
    void drawSubTopic(int) override
    {
        Picture1->setFillStyle(PictureBox::FillSolid);
        Picture1->setFillColour(Qt::red);
        Picture1->filledBox(QPointF(100, 100), QPointF(200, 150), QColor(Qt::red));
        Picture1->setCurrentPoint(QPointF(20, 20));
        Picture1->print(QStringLiteral("Drawing"));
        Calcbox->setCurrentPoint(QPointF(10, 10));
        Calcbox->print(QStringLiteral("V = I x R"));
        if (fillsGraph)
            fillGraphWindow();
        if (whileDrawing)
            whileDrawing();
    }
    QStringList notes(int) const override { return paragraphs; }
    bool fillsGraphWindow() const override { return fillsGraph; }

private:
    void fillGraphWindow()
    {
        ActiveTopicForm = registry() ? registry()->form(QStringLiteral("Plotform")) : nullptr;
        FillChart(smallGrid(), {0, 9, 12, 0}, 4, 3, QStringLiteral("Frequency"), QStringLiteral("Ohms"));
        ActiveTopicForm = this;
    }
};

// The graphing topic as the copy and print commands meet it: form number 73
// and a chart of its own, filled on its chart sub-topics 2 to 6.
class GraphingTopic : public SampleTopic {
public:
    GraphingTopic()
        : SampleTopic(QStringLiteral("Graphing"), GraphingFormNumber, QStringLiteral("GRAPHING"))
    {
        MSChart1 = new Chart(this);
        MSChart1->setObjectName(QStringLiteral("MSChart1"));
        MSChart1->setGeometry(8, 8, 600, 380);
    }

protected:
    void drawSubTopic(int subTopic) override
    {
        SampleTopic::drawSubTopic(subTopic);
        if (subTopic >= 2 && subTopic <= 6) {
            ActiveTopicForm = this;
            FillChart(smallGrid(), {0, 1, 2, 0}, 4, 3, QStringLiteral("x"), QStringLiteral("y"));
        }
    }
};

// The graph editor as the copy command sees it: a drawing area, a chart and
// the public flag DummyTrig1 (0 while the chart shows).
class GraphEditorStandIn : public Form {
public:
    GraphEditorStandIn()
        : Form(QStringLiteral("GraphEditor"))
    {
        setCaption(QStringLiteral("Graph Editor"));
        Picture1 = new PictureBox(this);
        Picture1->setObjectName(QStringLiteral("Picture1"));
        Picture1->setPixelSize(300, 200);
        MSChart1 = new Chart(this);
        MSChart1->setObjectName(QStringLiteral("MSChart1"));
        MSChart1->setGeometry(0, 0, 400, 300);
        setShowsChart(true);
    }

    // The editor's public flag, read by name.
    void setShowsChart(bool chart) { setProperty("DummyTrig1", chart ? 0 : -1); }

    PictureBox* Picture1;
    Chart* MSChart1;
};

// A window with none of a topic's controls (a toolbox calculator, say).
class BareWindow : public Form {
public:
    BareWindow() : Form(QStringLiteral("TB_Bare")) { setCaption(QStringLiteral("Bare calculator.")); }
};

class SharedWindowsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetShellState();
        ParagraphSeparator = QStringLiteral("\n\n");
        ShellWindowCount = 3;
        TextSizeIncrease = 0;
        NumberFormatMode = 0;
        CurrentPicture = nullptr;
        mainWindow = std::make_unique<QMainWindow>();
        area = new QMdiArea;
        mainWindow->setCentralWidget(area);
        mainWindow->resize(1000, 800);
        registry = std::make_unique<FormRegistry>();
        registry->setMdiArea(area);
        host.registry = registry.get();
        setShellHost(&host);
        registerSharedWindows(*registry);
        registry->registerForm(QStringLiteral("SampleTopic"), [] { return new SampleTopic; });
        registry->registerForm(QStringLiteral("Graphing"), [] { return new GraphingTopic; });
        registry->registerForm(QStringLiteral("GraphEditor"), [] { return new GraphEditorStandIn; });
        registry->registerForm(QStringLiteral("TB_Bare"), [] { return new BareWindow; });
    }

    void TearDown() override
    {
        setShellHost(nullptr);
        registry.reset();
        mainWindow.reset();
        deliverDeferredDeletes();
        resetShellState();
        TextSizeIncrease = 0;
        NumberFormatMode = 0;
        CurrentPicture = nullptr;
    }

    static void deliverDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Opens the sample topic on a sub-topic, as the contents window does.
    SampleTopic* openTopic(int16_t subTopic = 0, const QString& name = QStringLiteral("SampleTopic"))
    {
        Form* form = registry->form(name);
        auto* topic = dynamic_cast<SampleTopic*>(form);
        if (!topic)
            return nullptr;
        SelectedSubTopic[static_cast<size_t>(topic->formNumber())] = subTopic;
        registry->show(topic);
        topic->Proc_1();
        return topic;
    }

    // A shared window, loaded hidden if needed.
    template <class T = Form>
    T* window(const char* name)
    {
        return dynamic_cast<T*>(registry->form(QString::fromLatin1(name)));
    }

    // Shows a shared window, which activates it.
    template <class T = Form>
    T* activate(const char* name)
    {
        return dynamic_cast<T*>(registry->show(QString::fromLatin1(name)));
    }

    const QVector<platform::RecordingMessageBoxes::Message>& messages() const
    {
        return services.messageBoxes.messages();
    }

    platform::ServicesOverride services;
    TestShellHost host;
    std::unique_ptr<QMainWindow> mainWindow;
    QMdiArea* area = nullptr;
    std::unique_ptr<FormRegistry> registry;
};
