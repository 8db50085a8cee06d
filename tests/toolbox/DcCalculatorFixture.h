#pragma once

#include "support/AppFixture.h"

#include "library/DrawingState.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "shell/InputForm.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"
#include "support/QtPrinters.h"
#include "support/Timing.h"

#include <QElapsedTimer>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <ostream>

// One option of a calculator with its worked example entered: the row of
// every calculator's table of options (chooseOption and enterOptionValues
// run it).  There is one entry in buttons, kinds, entries and labels for
// each value row the option uses.
struct CalculatorOptionCase {
    int option;
    const char* frameCaption;  // the figure frame's caption
    QStringList buttons;       // the value buttons' captions
    QStringList kinds;         // the value kind each button asks for
    QStringList figure;        // the texts the option draws
    const char* example;       // the example shown by the example button
    QStringList entries;       // the values typed, one for each button
    QStringList labels;        // the value labels afterwards
    const char* name;          // the result's name afterwards
    const char* prefixed;      // the result with prefixed units
    const char* plain;         // the result in plain units
    bool blankUntilAll = true; // the result stays empty until every value is in
};

// The application with one calculator window registered under its name, at
// the default window size and zoom step 0.
template <class Window>
class DcCalculatorFixture : public AppFixture {
protected:
    explicit DcCalculatorFixture(const char* name) : m_name(QString::fromLatin1(name)) {}

    void SetUp() override
    {
        AppFixture::SetUp();
        mainWindow().showNormal();
        mainWindow().resize(1000, 700);
        TextSizeIncrease = 0;
        RememberedFormWidth = 10875;
        RememberedFormHeight = 8055;
    }

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        registry.registerForm(m_name, [] { return new Window; });
    }

    // Opens the calculator as the Toolbox menu does.
    Window* open()
    {
        NumberFormatMode = 0;
        window = dynamic_cast<Window*>(openForm(m_name));
        return window;
    }

    // Presses value button i of the calculator.
    virtual bool pressButton(int button) { return pressValueButton(window, button); }

    // Enters a value through the real value-entry window.
    void enter(int button, const QString& text)
    {
        ASSERT_TRUE(pressButton(button) && valueEntry().type(text) && valueEntry().pressOk())
            << "value button " << button;
    }

    // Enters a negative value: the digits, then the keypad's sign key (the
    // keyboard types no minus sign for most value kinds).
    void enterNegative(int button, const QString& digits)
    {
        ASSERT_TRUE(pressButton(button) && valueEntry().type(digits));
        ASSERT_NE(valueEntryWindow(), nullptr);
        valueEntryWindow()->pressKeypad(17);
        ASSERT_TRUE(valueEntry().pressOk());
    }

    // The one way to test a calculator's option: chooseOption chooses it and
    // checks its figure, buttons and example; enterOptionValues then types
    // each value and checks its kind, its label and the result, in both
    // number formats.  A test checks what lies between the two itself.
    void chooseOption(const CalculatorOptionCase& c)
    {
        const qsizetype before = pictureTexts(window).size();
        window->SelectOption(c.option)->click();
        EXPECT_EQ(window->Frame3D1->caption(), QString::fromUtf8(c.frameCaption));
        EXPECT_EQ(pictureTexts(window).mid(before), c.figure);
        for (int button = 0; button < c.buttons.size(); ++button)
            EXPECT_EQ(window->SelectButton(button)->caption(), c.buttons[button]);
        window->TestInput->click();
        EXPECT_EQ(window->TestInputBox->caption(), QString::fromUtf8(c.example));
    }

    void enterOptionValues(const CalculatorOptionCase& c)
    {
        const int last = static_cast<int>(c.entries.size()) - 1;
        for (int button = 0; button <= last; ++button) {
            ASSERT_TRUE(pressButton(button));
            EXPECT_EQ(InputValueType, c.kinds[button]);
            ASSERT_TRUE(valueEntry().type(c.entries[button]) && valueEntry().pressOk());
            EXPECT_EQ(inputLabel(button), c.labels[button]);
            if (c.blankUntilAll)
                EXPECT_EQ(result(0).isEmpty(), button < last) << "the result needs every value";
        }
        EXPECT_EQ(resultName(0), QString::fromUtf8(c.name));
        EXPECT_EQ(result(0), QString::fromUtf8(c.prefixed));
        window->formatting->click();
        EXPECT_EQ(result(0), QString::fromUtf8(c.plain));
        EXPECT_EQ(inputLabel(0), c.labels[0]) << "the toggle reformats only the result";
        window->formatting->click();
        EXPECT_EQ(result(0), QString::fromUtf8(c.prefixed));
    }

    QString resultName(int row) const { return window->Resultsbox(row)->caption(); }
    QString result(int row) const { return window->Resultvalue(row)->caption(); }
    QString inputLabel(int index) const { return window->InputLabel(index)->caption(); }

    // Every caption of every label of the window and every text on its
    // drawing area.
    QStringList shownTexts() const
    {
        QStringList texts = pictureTexts(window);
        for (const Label* label : window->template findChildren<Label*>())
            texts << label->caption();
        return texts;
    }

    // No text shows a number that is not one.
    void expectNoBrokenNumbers() const
    {
        static const QRegularExpression broken(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : shownTexts())
            EXPECT_FALSE(broken.match(text).hasMatch()) << text.toStdString();
    }

    // Enters each awkward text through each value button; nothing may crash
    // or show a broken number, and the value-entry window always closes.
    void enterAwkwardValues(const QList<int>& buttons)
    {
        const QStringList texts = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"),
                                   QStringLiteral("abc"), QString(),
                                   QStringLiteral("123456789012345678901234567890123456789012345")};
        for (int button : buttons) {
            for (const QString& text : texts) {
                SCOPED_TRACE(QStringLiteral("button %1 text \"%2\"").arg(button).arg(text).toStdString());
                ASSERT_TRUE(pressButton(button));
                valueEntry().type(text);
                valueEntry().pressOk();
                valueEntry().pressCancel(); // closes a window that OK left open
                expectNoBrokenNumbers();
            }
        }
    }

    // Milliseconds one run of fn takes, the best of a few.
    template <class Fn>
    static double bestMilliseconds(Fn&& fn)
    {
        return fastestMilliseconds(fn);
    }

    Window* window = nullptr;

private:
    QString m_name;
};
