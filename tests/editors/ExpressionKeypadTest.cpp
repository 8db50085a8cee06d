/*
 * Drives an ExpressionKeypad in its two variants through its key and move handlers, and checks the
 * KeypadState it writes to, its entry box and the hooks it calls back. The fixture stands in for
 * the owning editor: it holds the state and the expression texts, and counts the hook calls. A
 * test first builds a keypad, then presses keys by caption, and then compares the edit buffer with
 * the text shown. The two can differ, and which of them a move takes depends on the variant.
 */
#include "editors/ExpressionKeypad.h"
#include "platform/TestDoubles.h"
#include "support/QtPrinters.h"

#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// A keypad with three (graph) or eight (algebra) expression boxes held here.
class ExpressionKeypadTest : public ::testing::Test {
protected:
    // Starts from scratch, so a test can call it once per table row without text or counts leaking
    // over. The keypad works on the fixture's own state and expressions, so those members are
    // declared before the keypad and outlive it.
    void make(ExpressionKeypad::Variant variant)
    {
        state = KeypadState{};
        keyPresses = 0;
        moves = 0;
        expressions = QStringList(8, QString());
        expressions[0] = QStringLiteral("x + 1");
        expressions[1] = QStringLiteral("a * b");
        ExpressionKeypad::Hooks hooks;
        // Reading an index outside the list gives an empty text, whereas the setter below indexes
        // directly and needs 0 to 7.
        hooks.expressionText = [this](int i) { return expressions.value(i); };
        hooks.setExpression = [this](int i, const QString& text) { expressions[i] = text; };
        hooks.targetName = [](int i) { return QStringLiteral("Equation No. %1.").arg(i + 1); };
        hooks.keyPressed = [this] { ++keyPresses; };
        hooks.moved = [this] {
            ++moves;
            // Keeps the entry text as it stood during the hook, which lets a test tell whether the
            // box was emptied before or after the owner was told of the move.
            entryWhenMoved = keypad->TextInputBox->text();
        };
        keypad = std::make_unique<ExpressionKeypad>(variant, state, hooks);
        keypad->resize(520, 400);
    }

    // Presses keys by caption.
    void press(const QStringList& captions)
    {
        for (const QString& caption : captions) {
            const auto keys = ExpressionKeypad::keys(keypad->variant());
            // Captions are looked up in the current variant's key set, since one caption can have
            // different indexes or be absent. An unknown caption fails and leaves this helper, but
            // the calling test runs on.
            const auto key = std::find_if(keys.begin(), keys.end(), [&](const KeypadKey& k) { return k.caption == caption; });
            ASSERT_NE(key, keys.end()) << caption.toStdString();
            keypad->Digits_Click(key->index);
        }
    }

    QString entry() const { return keypad->TextInputBox->text(); }

    platform::ServicesOverride services;
    KeypadState state;
    QStringList expressions;
    std::unique_ptr<ExpressionKeypad> keypad;
    int keyPresses = 0;
    int moves = 0;
    QString entryWhenMoved;
};

TEST_F(ExpressionKeypadTest, KeySetsOfTheTwoEditors)
{
    const auto graph = ExpressionKeypad::keys(ExpressionKeypad::Variant::Graph);
    const auto algebra = ExpressionKeypad::keys(ExpressionKeypad::Variant::Algebra);
    EXPECT_EQ(graph.size(), 60);
    // Graph indexes run without gaps, so position and index agree there. The algebra set has gaps,
    // which is why the captions below are searched for by index.
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(graph[i].index, i);
    EXPECT_EQ(algebra.size(), 43);

    const struct {
        int index;
        const char* graph;
        const char* algebra; // "" where the algebra editor has no key
    } cases[] = {
        {17, "g", ""},           {21, "k(0)", "y"},     {26, "k(5)", "s"},   {27, "q(0)", "t"},
        {28, "q(1)", "< Delete"}, {29, "q(2)", ""},     {32, "Abs(", ""},    {42, "Sqr(", "Sqr("},
        {43, "Tan(", ""},        {49, " \\ ", " \\ "},  {50, "^ ", "^"},     {51, "Mod", ""},
        {55, "Edit 1.", ""},     {57, "Edit 3.", ""},   {58, "E", "E"},      {59, "Paste", "Paste"},
        {60, "", "Copy"},
    };
    auto captionAt = [](const QList<KeypadKey>& keys, int index) {
        for (const KeypadKey& key : keys)
            if (key.index == index)
                return key.caption;
        // An empty caption stands for "no key at this index" and matches the "" entries of the
        // table, such as graph index 60.
        return QString();
    };
    for (const auto& c : cases) {
        EXPECT_EQ(captionAt(graph, c.index), QString::fromLatin1(c.graph)) << c.index;
        EXPECT_EQ(captionAt(algebra, c.index), QString::fromLatin1(c.algebra)) << c.index;
    }

    make(ExpressionKeypad::Variant::Graph);
    EXPECT_EQ(keypad->Digits.count(), 60);
    EXPECT_EQ(keypad->MoveTo->caption(), QStringLiteral("Move to Equ. 1."));
    EXPECT_EQ(keypad->Label6->caption(), QStringLiteral("Select Equation to Edit."));
    // The move button stays disabled until a key has been pressed.
    EXPECT_FALSE(keypad->MoveTo->isEnabled());
    make(ExpressionKeypad::Variant::Algebra);
    EXPECT_EQ(keypad->Digits.count(), 43);
    EXPECT_EQ(keypad->MoveTo->caption(), QStringLiteral("Enter"));
    EXPECT_EQ(keypad->Label6->caption(), QStringLiteral("Select Expression to Edit."));
}

TEST_F(ExpressionKeypadTest, KeySequencesComposeTheBuffer)
{
    // After "E" the next sign joins the exponent without blanks, once: "1", "E", "5", " + ", " + "
    // gives "1E5+" and then " + ". "Clear" ends that, so a following " - " keeps its blanks. In
    // the graph variant the buffer for "2", " * ", "Sin(" has a leading blank that the entry box
    // leaves out.
    const struct {
        ExpressionKeypad::Variant variant;
        QStringList keys;
        const char* buffer;
        const char* shown;
    } cases[] = {
        {ExpressionKeypad::Variant::Graph, {"E", " - ", "3"}, "E-3", "E-3"},
        {ExpressionKeypad::Variant::Graph, {"1", "E", "5", " + "}, "1E5+", "1E5+"},
        {ExpressionKeypad::Variant::Graph, {"1", "E", "5", " + ", " + "}, "1E5+ + ", "1E5+ + "},
        {ExpressionKeypad::Variant::Graph, {"E", "Clear", "2", " - "}, "2 - ", "2 - "},
        {ExpressionKeypad::Variant::Graph, {"2", " * ", "Sin("}, " 2 * Sin(", "2 * Sin("},
        {ExpressionKeypad::Variant::Graph, {"x", "^ ", "2", "Space", "Mod", "3"}, "x^ 2 Mod3", "x^ 2 Mod3"},
        {ExpressionKeypad::Variant::Graph, {"k(5)", " / ", "q(2)", " \\ ", "pi"}, "k(5) / q(2) \\ pi", "k(5) / q(2) \\ pi"},
        {ExpressionKeypad::Variant::Algebra, {"Sqr("}, " Sqr(", " Sqr("},
        {ExpressionKeypad::Variant::Algebra, {"a", " + ", "< Delete"}, "a ", "a "},
        {ExpressionKeypad::Variant::Algebra, {"< Delete"}, "", ""},
        {ExpressionKeypad::Variant::Algebra, {"y", "^", "2", ".", "5"}, "y^2.5", "y^2.5"},
    };
    for (const auto& c : cases) {
        make(c.variant);
        press(c.keys);
        EXPECT_EQ(state.EditBuffer, QString::fromLatin1(c.buffer)) << c.keys.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(entry(), QString::fromLatin1(c.shown)) << c.keys.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(keypad->TextInputBox->cursorPosition(), 0);
        // This holds for "< Delete" on an empty buffer as well: it changes no text but still
        // counts as a key press and enables the move.
        EXPECT_TRUE(keypad->MoveTo->isEnabled());
        EXPECT_EQ(keyPresses, c.keys.size());
    }
}

TEST_F(ExpressionKeypadTest, GraphMoveAndEditKeys)
{
    make(ExpressionKeypad::Variant::Graph);
    // Without an edit key the first move fills expression 1.
    press({"Cos(", "x", ")", "Space"});
    EXPECT_EQ(keypad->Label6->caption(), QStringLiteral("Equation No. 1."));
    // The buffer holds "Cos(x) " with the blank from "Space"; the move stores it trimmed and
    // empties the buffer, but not the entry box.
    keypad->MoveTo->click();
    EXPECT_EQ(expressions[0], QStringLiteral("Cos(x)"));
    EXPECT_TRUE(state.EditBuffer.isEmpty());
    EXPECT_EQ(entry(), QStringLiteral("Cos(x) ")); // the entry box keeps its text
    EXPECT_EQ(keypad->Label6->caption(), QStringLiteral("Select Graph Expression to Edit."));

    // An edit key loads the stored expression into the buffer, so later keys append to it. The
    // target counts from 0 while the captions count from 1.
    press({"Edit 2."});
    EXPECT_EQ(state.EditTarget, 1);
    EXPECT_EQ(state.EditBuffer, QStringLiteral("a * b"));
    EXPECT_EQ(keypad->MoveTo->caption(), QStringLiteral("Move to Equ. 2."));
    EXPECT_EQ(keypad->Label6->caption(), QStringLiteral("Equation No. 2."));
    press({" + ", "c"});
    // Typing into the entry box does not reach the buffer: the move takes the buffer.
    keypad->TextInputBox->setText(QStringLiteral("typed"));
    keypad->MoveTo_Click();
    EXPECT_EQ(expressions[1], QStringLiteral("a * b + c"));
    EXPECT_EQ(moves, 2);
}

TEST_F(ExpressionKeypadTest, CutAndPasteWorkOnTheEntryBox)
{
    make(ExpressionKeypad::Variant::Graph);
    press({"a", " + ", "b"});
    // Characters 1 to 3 of "a + b". Cut takes them out of both the entry box and the buffer, and
    // puts them on the keypad's clip as well as the clipboard.
    keypad->TextInputBox->setSelection(1, 3); // " + "
    press({"Cut"});
    EXPECT_EQ(state.KeypadClip, QStringLiteral(" + "));
    EXPECT_EQ(services.clipboard.text(), QStringLiteral(" + "));
    EXPECT_EQ(entry(), QStringLiteral("ab"));
    EXPECT_EQ(state.EditBuffer, QStringLiteral("ab"));

    // Inserting three characters at position 1 leaves the cursor behind them, at 4.
    keypad->TextInputBox->setCursorPosition(1);
    press({"Paste"});
    EXPECT_EQ(entry(), QStringLiteral("a + b"));
    EXPECT_EQ(state.EditBuffer, QStringLiteral("a + b"));
    EXPECT_EQ(keypad->TextInputBox->cursorPosition(), 4);

    // After another key the cursor is at the start, so Paste goes there; a
    // selection is not replaced.
    press({"c"});
    // The pasted " + " lands in front of the selected "a", which stays in the text.
    keypad->TextInputBox->setSelection(0, 1);
    press({"Paste"});
    EXPECT_EQ(entry(), QStringLiteral(" + a + bc"));

    // Cut without a selection holds nothing, and the next Paste inserts nothing.
    keypad->TextInputBox->deselect();
    // This empties the clip, which still held " + " from the first Cut; otherwise the next Paste
    // would insert it again.
    press({"Cut"});
    EXPECT_TRUE(state.KeypadClip.isEmpty());
    press({"Paste"});
    EXPECT_EQ(entry(), QStringLiteral(" + a + bc"));
}

TEST_F(ExpressionKeypadTest, AlgebraCopyAndEnter)
{
    make(ExpressionKeypad::Variant::Algebra);
    press({"Sqr(", "a", ")", " * ", "2"});
    keypad->TextInputBox->setSelection(1, 6); // "Sqr(a)"
    press({"Copy"});
    EXPECT_EQ(state.KeypadClip, QStringLiteral("Sqr(a)"));
    EXPECT_EQ(state.EditBuffer, QStringLiteral(" Sqr(a) * 2"));
    EXPECT_EQ(entry(), QStringLiteral(" Sqr(a) * 2"));
    // Position 11 is the end of " Sqr(a) * 2". Key presses put the cursor back at the start, so it
    // has to be set for the Paste to append.
    keypad->TextInputBox->setCursorPosition(11);
    press({"Paste"});
    EXPECT_EQ(entry(), QStringLiteral(" Sqr(a) * 2Sqr(a)"));

    // Enter takes the entry box's text, also typed text, and empties both.
    keypad->TextInputBox->setText(QStringLiteral("  t - s  "));
    // The stored expression is trimmed, but the hook still sees the blanks in the entry box. The
    // graph variant's move takes the buffer instead.
    keypad->MoveTo_Click();
    EXPECT_EQ(expressions[0], QStringLiteral("t - s"));
    EXPECT_EQ(entryWhenMoved, QStringLiteral("  t - s  ")); // evaluated before the entry box empties
    EXPECT_TRUE(entry().isEmpty());
    EXPECT_TRUE(state.EditBuffer.isEmpty());
    EXPECT_EQ(keypad->Label6->caption(), QStringLiteral("Select Expression to Edit."));
}

// On a narrow keypad a long caption such as "< Delete" shrinks to fit its
// key rather than being cut off.
TEST_F(ExpressionKeypadTest, EveryCaptionFitsItsKey)
{
    for (const auto variant : {ExpressionKeypad::Variant::Graph, ExpressionKeypad::Variant::Algebra}) {
        make(variant);
        keypad->resize(380, 400);
        for (const KeypadKey& key : ExpressionKeypad::keys(variant)) {
            keypad->Digits.ifPresent(key.index, [&](CommandButton* button) {
                // Measured with the button's own font, so a caption that was shrunk to fit is
                // judged at its reduced size.
                const int captionWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
                EXPECT_LE(captionWidth, button->width()) << key.caption.toStdString();
            });
        }
    }
}

TEST_F(ExpressionKeypadTest, UnknownIndexesDoNothing)
{
    make(ExpressionKeypad::Variant::Algebra);
    // 17, 29, 51 and 55 are keys of the graph set alone, 61 is one past the highest algebra index,
    // and -1 and 1000 lie well outside. None may reach the hook, the buffer or the move button.
    for (int index : {-1, 17, 29, 51, 55, 61, 1000})
        keypad->Digits_Click(index);
    EXPECT_EQ(keyPresses, 0);
    EXPECT_FALSE(keypad->MoveTo->isEnabled());
    EXPECT_TRUE(state.EditBuffer.isEmpty());
}

} // namespace
