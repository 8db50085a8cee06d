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

#include <QElapsedTimer>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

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
        static const QRegularExpression broken(QStringLiteral("nan|inf"),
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
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            fn();
            best = std::min(best, timer.nsecsElapsed() / 1e6);
        }
        return best;
    }

    Window* window = nullptr;

private:
    QString m_name;
};
