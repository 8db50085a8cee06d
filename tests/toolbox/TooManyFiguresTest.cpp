#include "support/AppFixture.h"

#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "shell/ToolboxForm.h"
#include "toolbox/TB_CurrentDiv.h"
#include "toolbox/TB_HextoDec.h"

#include <QString>

namespace {

// A calculator refuses a number with more figures than it holds (fifteen
// significant figures), as the topic windows' value buttons do: the message
// names the number typed and the one it would be held as, and the value in
// use, its label and the result stay.
struct FiguresCase {
    const char* window;
    int option;        // the option chosen first; -1: the one it opens on
    int button;        // the value button typed into
    const char* kept;  // the value typed first, which stays
    const char* typed; // the number of too many figures
    const char* held;  // the number the single would hold
};

void PrintTo(const FiguresCase& c, std::ostream* out)
{
    *out << c.window << " " << c.typed;
}

class TooManyFiguresTest : public AppFixture, public ::testing::WithParamInterface<FiguresCase> {
protected:
    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        registry.registerForm(QStringLiteral("TB_CurrentDiv"), [] { return new TB_CurrentDiv; });
        registry.registerForm(QStringLiteral("TB_HextoDec"), [] { return new TB_HextoDec; });
    }
};

TEST_P(TooManyFiguresTest, RefusesTheNumberAndKeepsTheValueInUse)
{
    const FiguresCase& c = GetParam();
    auto* window = dynamic_cast<ToolboxForm*>(openForm(QString::fromLatin1(c.window)));
    ASSERT_NE(window, nullptr);
    if (c.option >= 0)
        window->SelectOption(c.option)->click();
    ASSERT_TRUE(enterValue(window, c.button, QString::fromLatin1(c.kept)));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    const QString label = window->InputLabel(c.button)->caption();
    const QString result = window->Resultvalue(0)->caption();

    ASSERT_TRUE(enterValue(window, c.button, QString::fromLatin1(c.typed)));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    const auto& message = messageBoxes().messages().first();
    EXPECT_EQ(message.title, QStringLiteral("Too many figures."));
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("The number ") + QString::fromLatin1(c.typed)
                                        + QStringLiteral(" has more figures than this window holds")))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QStringLiteral("would hold this one as ") + QString::fromLatin1(c.held) + u'.'))
        << message.text.toStdString();
    EXPECT_EQ(window->InputLabel(c.button)->caption(), label);
    EXPECT_EQ(window->Resultvalue(0)->caption(), result);
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, TooManyFiguresTest,
    ::testing::Values(
        // Nineteen figures: a branch resistance keeps fifteen of them.
        FiguresCase{"TB_CurrentDiv", -1, 1, "1000", "1234567890.123456789", "1234567890.12346"},
        // The hexadecimal digits would be worked from fifteen figures.
        FiguresCase{"TB_HextoDec", 0, 0, "156.7589", "32767.12345678905678", "32767.1234567891"},
        FiguresCase{"TB_HextoDec", 0, 0, "10.5", "1.234567890123456789", "1.23456789012346"}));

} // namespace
