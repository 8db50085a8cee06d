#include "editors/ExpressionKeypad.h"

#include "library/NumberText.h"
#include "platform/LiteralCaption.h"
#include "platform/Services.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>

namespace {

const QStringList FunctionCaptions = {
    QStringLiteral("Abs("), QStringLiteral("Atn("), QStringLiteral("Cos("), QStringLiteral("Exp("),
    QStringLiteral("Fix("), QStringLiteral("Int("), QStringLiteral("Log("), QStringLiteral("Rnd("),
    QStringLiteral("Sgn("), QStringLiteral("Sin("), QStringLiteral("Sqr("), QStringLiteral("Tan("),
};

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// Where the keys stand in the frame: rows of the grid, by key index; -1 is
// a gap.  Keys a variant lacks leave their place empty.
const QList<QList<int>> GraphRows = {
    {7, 8, 9, 10, 11, 12, 13, 30, 31},
    {4, 5, 6, 14, 15, 16, 17, 18, 51},
    {1, 2, 3, 19, 20, 21, 22, 23, 58},
    {0, 44, 54, 24, 25, 26, 27, 28, 29},
    {45, 46, 47, 48, 49, 50, 52, 59, 53},
    {32, 33, 34, 35, 36, 37, 38, 39, 40},
    {41, 42, 43, -1, -1, -1, 55, 56, 57},
};
const QList<QList<int>> AlgebraRows = {
    {7, 8, 9, 10, 11, 12, 13, 30, 31},
    {4, 5, 6, 14, 15, 16, 21, 22, 23},
    {1, 2, 3, 19, 20, 24, 25, 26, 27},
    {0, 44, 54, 58, 42, 28, 60, 59, 52},
    {45, 46, 47, 48, 49, 50, -1, -1, 53},
};

} // namespace

QList<KeypadKey> ExpressionKeypad::keys(Variant variant)
{
    const bool graph = variant == Variant::Graph;
    QList<KeypadKey> table;
    auto add = [&table](int index, const QString& caption, KeyAction action = KeyAction::Append) {
        table.append({index, caption, action});
    };
    for (int digit = 0; digit <= 9; ++digit)
        add(digit, QString::number(digit));
    const QStringList singles = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                 QStringLiteral("m"), QStringLiteral("n"), QStringLiteral("x")};
    for (int i = 0; i < singles.size(); ++i)
        add(10 + i, singles[i]);
    if (graph) {
        add(17, QStringLiteral("g"));
        add(18, QStringLiteral("h"));
    }
    add(19, QStringLiteral("pi"));
    add(20, QStringLiteral("r"));
    if (graph) {
        for (int i = 0; i <= 5; ++i)
            add(21 + i, QStringLiteral("k(%1)").arg(i));
        for (int i = 0; i <= 2; ++i)
            add(27 + i, QStringLiteral("q(%1)").arg(i));
    } else {
        const QStringList names = {QStringLiteral("y"), QStringLiteral("j"), QStringLiteral("k"),
                                   QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("s"), QStringLiteral("t")};
        for (int i = 0; i < names.size(); ++i)
            add(21 + i, names[i]);
        add(28, QStringLiteral("< Delete"), KeyAction::Delete);
    }
    add(30, QStringLiteral("("));
    add(31, QStringLiteral(")"));
    for (int i = 0; i < FunctionCaptions.size(); ++i) {
        if (graph || 32 + i == 42)
            add(32 + i, FunctionCaptions[i], KeyAction::Function);
    }
    add(44, QStringLiteral("."));
    add(45, QStringLiteral(" + "), KeyAction::Sign);
    add(46, QStringLiteral(" - "), KeyAction::Sign);
    add(47, QStringLiteral(" * "));
    add(48, QStringLiteral(" / "));
    add(49, QStringLiteral(" \\ "));
    add(50, graph ? QStringLiteral("^ ") : QStringLiteral("^"));
    if (graph)
        add(51, QStringLiteral("Mod"));
    add(52, QStringLiteral("Cut"), KeyAction::Cut);
    add(53, QStringLiteral("Clear"), KeyAction::Clear);
    add(54, QStringLiteral("Space"), KeyAction::Space);
    if (graph) {
        for (int i = 0; i < 3; ++i)
            add(55 + i, QStringLiteral("Edit %1.").arg(i + 1), KeyAction::EditTarget);
    }
    add(58, QStringLiteral("E"), KeyAction::Exponent);
    add(59, QStringLiteral("Paste"), KeyAction::Paste);
    if (!graph)
        add(60, QStringLiteral("Copy"), KeyAction::Copy);
    std::sort(table.begin(), table.end(), [](const KeypadKey& a, const KeypadKey& b) { return a.index < b.index; });
    return table;
}

QString keypadBufferAfter(const QString& buffer, const KeypadKey& key, int16_t& exponentPending)
{
    switch (key.action) {
    case KeyAction::Append:
        return buffer + key.caption;
    case KeyAction::Sign:
        if (exponentPending) {
            exponentPending = 0;
            return buffer + key.caption.trimmed(); // 1E-3: the exponent's sign without blanks
        }
        return buffer + key.caption;
    case KeyAction::Function:
        return QLatin1Char(' ') + buffer + key.caption;
    case KeyAction::Space:
        return buffer + QLatin1Char(' ');
    case KeyAction::Exponent:
        exponentPending = -1;
        return buffer + QLatin1Char('E');
    case KeyAction::Delete: {
        const QString trimmed = withoutTrailingBlanks(buffer);
        return trimmed.left(qMax<qsizetype>(0, trimmed.size() - 1));
    }
    case KeyAction::Clear:
        exponentPending = 0;
        return QString();
    case KeyAction::EditTarget:
    case KeyAction::Cut:
    case KeyAction::Paste:
    case KeyAction::Copy:
        break;
    }
    return buffer;
}

ExpressionKeypad::ExpressionKeypad(Variant variant, KeypadState& state, Hooks hooks, QWidget* parent)
    : Frame(parent)
    , m_variant(variant)
    , m_state(state)
    , m_hooks(std::move(hooks))
    , m_keys(keys(variant))
{
    setObjectName(QStringLiteral("Frame"));
    const bool graph = variant == Variant::Graph;
    Label6 = new Label(graph ? QStringLiteral("Select Equation to Edit.") : QStringLiteral("Select Expression to Edit."),
                       this);
    Label6->setObjectName(QStringLiteral("Label6"));
    TextInputBox = new TextBox(this);
    TextInputBox->setObjectName(QStringLiteral("TextInputBox"));
    MoveTo = new CommandButton(graph ? QStringLiteral("Move to Equ. 1.") : QStringLiteral("Enter"), this);
    MoveTo->setObjectName(QStringLiteral("MoveTo"));
    MoveTo->setEnabled(false);
    connect(MoveTo, &QAbstractButton::clicked, this, &ExpressionKeypad::MoveTo_Click);
    for (const KeypadKey& key : m_keys) {
        auto* button = new CommandButton(key.caption, this);
        button->setFocusPolicy(Qt::NoFocus); // the entry box keeps its selection and cursor
        Digits.add(key.index, button);
    }
    Digits.connectEach(&QAbstractButton::clicked, this, [this](int index) { Digits_Click(index); });
    layoutKeys();
}

void ExpressionKeypad::resizeEvent(QResizeEvent* event)
{
    Frame::resizeEvent(event);
    layoutKeys();
}

namespace {

// A caption wider than its key is drawn in a smaller font, so that it shows
// whole on a narrow keypad.
void fitCaption(QPushButton* key, const QFont& keypadFont, int keyWidth)
{
    QFont font = keypadFont;
    const QString caption = platform::shownCaption(key->text());
    const int padding = 8;
    qreal points = font.pointSizeF();
    while (points > 6 && QFontMetrics(font).horizontalAdvance(caption) + padding > keyWidth) {
        points -= 0.5;
        font.setPointSizeF(points);
    }
    key->setFont(font);
}

} // namespace

void ExpressionKeypad::layoutKeys()
{
    const int margin = 8;
    const int gap = 4;
    const int w = width() - 2 * margin;
    Label6->setGeometry(margin, margin, w, 18);
    TextInputBox->setGeometry(margin, margin + 20, w, 26);
    const QList<QList<int>>& rows = m_variant == Variant::Graph ? GraphRows : AlgebraRows;
    const int top = margin + 54;
    const int columns = 9;
    const int bottomSpace = 44;
    const int keyWidth = qMax(10, (w - (columns - 1) * gap) / columns);
    const int keyHeight = qBound(16, (height() - top - bottomSpace - static_cast<int>(rows.size()) * gap)
                                         / static_cast<int>(rows.size()),
                                 40);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            Digits.ifPresent(rows[row][column], [&](CommandButton* key) {
                key->setGeometry(margin + column * (keyWidth + gap), top + row * (keyHeight + gap), keyWidth,
                                 keyHeight);
                fitCaption(key, font(), keyWidth);
            });
        }
    }
    const int moveTop = top + static_cast<int>(rows.size()) * (keyHeight + gap) + gap;
    MoveTo->setGeometry(margin, moveTop, 3 * keyWidth + 2 * gap, 30);
}

void ExpressionKeypad::Digits_Click(int index)
{
    const auto found = std::find_if(m_keys.cbegin(), m_keys.cend(), [index](const KeypadKey& k) { return k.index == index; });
    if (found == m_keys.cend())
        return;
    const KeypadKey& key = *found;
    MoveTo->setEnabled(true);
    if (m_hooks.keyPressed)
        m_hooks.keyPressed();
    switch (key.action) {
    case KeyAction::EditTarget: {
        const int target = index - 55;
        m_state.EditTarget = static_cast<int16_t>(target);
        m_state.EditBuffer = m_hooks.expressionText ? m_hooks.expressionText(target) : QString();
        MoveTo->setCaption(QStringLiteral("Move to Equ. %1.").arg(target + 1));
        break;
    }
    case KeyAction::Cut:
        CutFromEntry();
        m_state.EditBuffer = TextInputBox->text();
        return;
    case KeyAction::Paste:
        PasteIntoEntry();
        m_state.EditBuffer = TextInputBox->text();
        return;
    case KeyAction::Copy:
        m_state.KeypadClip = TextInputBox->selectedText();
        return;
    default:
        m_state.EditBuffer = keypadBufferAfter(m_state.EditBuffer, key, m_state.ExponentPending);
        break;
    }
    showBuffer();
}

void ExpressionKeypad::showBuffer()
{
    if (m_hooks.targetName)
        Label6->setCaption(m_hooks.targetName(m_state.EditTarget));
    const QString shown = m_variant == Variant::Graph ? withoutLeadingBlanks(m_state.EditBuffer) : m_state.EditBuffer;
    TextInputBox->setText(shown);
    TextInputBox->setCursorPosition(0);
}

void ExpressionKeypad::entrySelection(int& start, int& length) const
{
    if (TextInputBox->hasSelectedText()) {
        start = TextInputBox->selectionStart();
        length = static_cast<int>(TextInputBox->selectedText().size());
    } else {
        start = TextInputBox->cursorPosition();
        length = 0;
    }
}

void ExpressionKeypad::CutFromEntry()
{
    int start = 0;
    int length = 0;
    entrySelection(start, length);
    const QString text = TextInputBox->text();
    m_state.KeypadClip = text.mid(start, length);
    if (platform::Clipboard* clipboard = platform::services().clipboard)
        clipboard->setText(m_state.KeypadClip);
    TextInputBox->setText(text.left(start) + text.mid(start + length));
    TextInputBox->setCursorPosition(start);
}

void ExpressionKeypad::PasteIntoEntry()
{
    int start = 0;
    int length = 0;
    entrySelection(start, length);
    const QString text = TextInputBox->text();
    TextInputBox->setText(text.left(start) + m_state.KeypadClip + text.mid(start));
    TextInputBox->setCursorPosition(start + static_cast<int>(m_state.KeypadClip.size()));
}

void ExpressionKeypad::MoveTo_Click()
{
    const int target = m_state.EditTarget;
    if (m_variant == Variant::Graph) {
        Label6->setCaption(QStringLiteral("Select Graph Expression to Edit."));
        if (m_hooks.setExpression)
            m_hooks.setExpression(target, TrimBlanks(m_state.EditBuffer));
        m_state.EditBuffer.clear();
    } else {
        Label6->setCaption(QStringLiteral("Select Expression to Edit."));
        if (m_hooks.setExpression)
            m_hooks.setExpression(target, TrimBlanks(TextInputBox->text()));
        if (m_hooks.moved)
            m_hooks.moved();
        m_state.EditBuffer.clear();
        TextInputBox->clear();
        return;
    }
    if (m_hooks.moved)
        m_hooks.moved();
}
