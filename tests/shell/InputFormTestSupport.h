#pragma once

#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"
#include "platform/TestDoubles.h"
#include "shell/InputForm.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"
#include "shell/ValueKinds.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// An owner window as the topic windows are: value buttons SelectButton(i),
// value labels InputLabel(i) and a label change handler that follows the
// value-entry protocol: it returns while InputSuppressed is set, otherwise
// reads the leading number of the value-entry text, stores it as a single
// (a value beyond the single range cannot be stored and is skipped), may
// limit it, and "redraws" by setting InputSuppressed again.
class TestOwner : public Form {
public:
    static constexpr int ValueCount = 3;

    TestOwner()
        : Form(QStringLiteral("TestOwner"))
    {
        for (int i = 0; i < ValueCount; ++i) {
            SelectButton.add(i, new CommandButton(QStringLiteral("Value %1").arg(i), this));
            auto* label = new Label(QStringLiteral("label %1").arg(i), this);
            InputLabel.add(i, label);
            connect(label, &Label::changed, this, [this, i] { inputLabelChanged(i); });
        }
    }

    // The owner's side of the value-entry protocol for value button i.
    void pressValueButton(int i, const QString& kind)
    {
        ActiveTopicForm = this;
        InputSuppressed = -1;
        ActiveInputLabel = InputLabel(i);
        labelBefore = InputLabel(i) ? InputLabel(i)->caption() : QString();
        InputValueType = kind;
        OpenValueInput(InputValueType, static_cast<int16_t>(i));
        InputSuppressed = 0;
    }

    ControlArray<CommandButton> SelectButton{QStringLiteral("SelectButton")};
    ControlArray<Label> InputLabel{QStringLiteral("InputLabel")};
    std::array<double, ValueCount> values{};
    // Runs after a value was stored, as an owner's range check does.
    std::function<void(int, double&)> limit;

    int handlerRuns = 0;        // times the handler took a value
    int refusedEntries = 0;     // entries with more figures than a single holds
    QString labelBefore;        // the label as the entry found it
    int suppressedCalls = 0;    // times it returned at once
    bool windowOpenInHandler = false;
    QString textReadInHandler;

private:
    void inputLabelChanged(int i)
    {
        if (InputSuppressed != 0) {
            ++suppressedCalls;
            return;
        }
        // A number a single cannot hold with all its figures is refused, and
        // the label shows the value in use again.
        const double number = LeadingNumber(InputValueText());
        if (singleOf(number) && !holdsFigures(number)) {
            ++refusedEntries;
            ReportTooManyFigures(InputValueText(), number);
            InputSuppressed = -1;
            InputLabel(i)->setCaption(labelBefore);
            return;
        }
        ++handlerRuns;
        windowOpenInHandler = valueEntryWindow() != nullptr;
        textReadInHandler = InputValueText();
        const auto single = singleOf(LeadingNumber(textReadInHandler));
        if (single) {
            values[i] = *single;
            if (limit)
                limit(i, values[i]);
        }
        InputSuppressed = -1; // the end of the owner's redraw
    }
};

// A main window with its MDI area, a registry that knows the value-entry
// window and the owner, recorded message boxes, and the shell state at its
// start-up values.
class InputFormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetShellState();
        ParagraphSeparator = QStringLiteral("\n\n");
        ShellWindowCount = 3;
        NumberFormatMode = 0;
        mainWindow = std::make_unique<QMainWindow>();
        area = new QMdiArea;
        mainWindow->setCentralWidget(area);
        mainWindow->resize(1000, 800);
        registry = std::make_unique<FormRegistry>();
        registry->setMdiArea(area);
        registerValueEntryWindow(*registry);
        registry->registerForm(QStringLiteral("TestOwner"), [] { return new TestOwner; });
        owner = static_cast<TestOwner*>(registry->show(QStringLiteral("TestOwner")));
    }

    void TearDown() override
    {
        registry.reset();
        mainWindow.reset();
        deliverDeferredDeletes();
        resetShellState();
        NumberFormatMode = 0;
    }

    static void deliverDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Presses the owner's value button i for a kind; the open window.
    InputForm* open(const QString& kind, int i = 0)
    {
        owner->pressValueButton(i, kind);
        return valueEntryWindow();
    }

    // Opens for the kind, types the text and presses OK.
    void enter(const QString& kind, const QString& text, int i = 0)
    {
        InputForm* form = open(kind, i);
        ASSERT_NE(form, nullptr);
        form->typeText(text);
        form->pressOk();
        deliverDeferredDeletes();
    }

    const QVector<platform::RecordingMessageBoxes::Message>& messages() const
    {
        return services.messageBoxes.messages();
    }

    QString label(int i = 0) const { return owner->InputLabel(i)->caption(); }

    platform::ServicesOverride services;
    std::unique_ptr<QMainWindow> mainWindow;
    QMdiArea* area = nullptr;
    std::unique_ptr<FormRegistry> registry;
    TestOwner* owner = nullptr;
};

inline QString micro(const char* rest)
{
    return QStringLiteral("\u00B5") + QString::fromUtf8(rest);
}
