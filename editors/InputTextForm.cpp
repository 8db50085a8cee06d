#include "editors/InputTextForm.h"

#include "platform/FormRegistry.h"
#include "platform/QtServices.h"
#include "platform/Twips.h"
#include "shell/LateBinding.h"

#include <QFont>
#include <QKeyEvent>
#include <QRect>
#include <utility>

namespace {

int px(double twips)
{
    return platform::pixelsFromTwips(twips).value_or(0);
}

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

constexpr double WindowWidth = 6180;
constexpr double WindowHeight = 4620;
constexpr double KeyWidth = 375;
constexpr double KeyHeight = 330;
constexpr double KeyPitch = 420;
constexpr double KeysLeft = 150;
constexpr double KeysTop = 1500;
constexpr double RowPitch = 390;

// The keys row by row: digits, point and minus; A to M; N to Z; the signs.
// A width of 2 is a double key.
struct KeyPlace {
    int index;
    int row;
    double column;
    double width = 1;
};

QList<KeyPlace> keyPlaces()
{
    QList<KeyPlace> places;
    for (int digit = 0; digit <= 9; ++digit)
        places.append({digit, 0, double(digit)});
    places.append({16, 0, 10});
    places.append({17, 0, 11});
    places.append({InputTextForm::DeleteKey, 0, 12, 1.9});
    // Letters A to Z are keys 10 to 15 and 19 to 38.
    for (int letter = 0; letter < 26; ++letter) {
        const int index = letter < 6 ? 10 + letter : 13 + letter;
        places.append({index, 1 + letter / 13, double(letter % 13)});
    }
    const int signs[] = {39, 41, 42, 43, 50, 44, 45, 46, 47, 48, 49};
    double column = 0;
    for (int index : signs) {
        places.append({index, 3, column});
        ++column;
    }
    places.append({40, 3, column, 2}); // Space
    return places;
}


} // namespace

InputTextForm::InputTextForm()
    : Form(QString::fromLatin1(FormName))
{
    setMdiChild(false);
    setWindowFlags(platform::dialogWindowFlags());
    setCaption(QStringLiteral("Program line entry."));
    createControls();
    setFixedSize(px(WindowWidth), px(WindowHeight));
}

void InputTextForm::createControls()
{
    Input_Value_Box = new Frame(this);
    Input_Value_Box->setObjectName(QStringLiteral("Input_Value_Box"));
    Input_Value_Box->setGeometry(twipsRect(60, 0, WindowWidth - 120, WindowHeight - 60));
    QWidget* box = Input_Value_Box;

    Message = new Label(box);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setGeometry(twipsRect(150, 270, WindowWidth - 420, 660));
    Message->setWordWrap(true);
    InputValue = new TextBox(box);
    InputValue->setObjectName(QStringLiteral("InputValue"));
    InputValue->setGeometry(twipsRect(150, 990, WindowWidth - 420, 375));
    InputValue->setFont(QFont(QStringLiteral("Courier New"), 10));
    placeKeys();

    const double buttonsTop = KeysTop + 4 * RowPitch + 60;
    Check1 = new CheckBox(QStringLiteral("Lower Case"), box);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twipsRect(150, buttonsTop, 1500, 375));
    Cancel = new CommandButton(QStringLiteral("Cancel"), box);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(twipsRect(3060, buttonsTop, 1200, 375));
    OK = new CommandButton(QStringLiteral("OK"), box);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(twipsRect(4440, buttonsTop, 1200, 375));
    OK->setDefault(true);
    Label1 = new Label(box);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(150, buttonsTop + 480, WindowWidth - 420, 900));
    Label1->setWordWrap(true);

    Digits.connectEach(&QAbstractButton::clicked, this, [this](int index) { Digits_Click(index); });
    connect(OK, &QAbstractButton::clicked, this, &InputTextForm::AcceptProgramLine);
    connect(Cancel, &QAbstractButton::clicked, this, &InputTextForm::Cancel_Click);
    // Return or Enter accepts the line, Escape drops it, as OK and Cancel do.
    connect(InputValue, &TextBox::keyPress, this, [this](int& key) {
        if (key == TextBox::KeyEnter || key == TextBox::KeyEscape)
            answerKey(std::exchange(key, 0));
    });
}

void InputTextForm::placeKeys()
{
    for (const KeyPlace& place : keyPlaces()) {
        auto* key = new CommandButton(Input_Value_Box);
        key->setFocusPolicy(Qt::NoFocus); // the line keeps the focus while keys are clicked
        key->setGeometry(twipsRect(KeysLeft + place.column * KeyPitch, KeysTop + place.row * RowPitch,
                                   KeyWidth + (place.width - 1) * KeyPitch, KeyHeight));
        Digits.add(place.index, key);
    }
}

QString InputTextForm::keyText(int index)
{
    if (index >= 0 && index <= 9)
        return QString::number(index);
    if (index >= 10 && index <= 15)
        return QString(QChar(u'A' + (index - 10)));
    if (index >= 19 && index <= 38)
        return QString(QChar(u'G' + (index - 19)));
    switch (index) {
    case 16: return QStringLiteral(".");
    case 17: return QStringLiteral("-");
    case 39: return QStringLiteral(", ");
    case 40: return QStringLiteral(" ");
    case 41: return QStringLiteral(">");
    case 42: return QStringLiteral("<");
    case 43: return QStringLiteral("(");
    case 44: return QStringLiteral(" = ");
    case 45: return QStringLiteral(" + ");
    case 46: return QStringLiteral(" && ");
    case 47: return QStringLiteral(" * ");
    case 48: return QStringLiteral(" / ");
    case 49: return QStringLiteral("\"");
    case 50: return QStringLiteral(")");
    default: return QString();
    }
}

QString InputTextForm::keyCaption(int index)
{
    switch (index) {
    case DeleteKey: return QStringLiteral("Delete");
    case 39: return QStringLiteral(",");
    case 40: return QStringLiteral("Space");
    case 46: return QStringLiteral("&");
    default: return keyText(index).trimmed();
    }
}

// ---- Lifetime -------------------------------------------------------------------

void InputTextForm::onLoad()
{
    centreOnMainWindow();
    InputValue->setText(QString());
    Digits.forEach([](int index, CommandButton* key) { key->setCaption(keyCaption(index)); });
}

void InputTextForm::onUnload()
{
    m_closed = true;
}

void InputTextForm::onActivate()
{
    bringToFront();
}

void InputTextForm::onDeactivate()
{
    if (m_opening || m_accepting)
        return;
    closeKeypad();
}

void InputTextForm::closeKeypad()
{
    if (!m_closed)
        unloadForm();
}

// ---- Operations ------------------------------------------------------------------

void InputTextForm::OpenLineKeypad()
{
    const bool wasOpening = m_opening;
    m_opening = true;
    if (FormRegistry* forms = registry())
        forms->show(this);
    InputValue->setText(QString());
    InputValue->setFocus();
    m_opening = wasOpening;
}

void InputTextForm::Digits_Click(int index)
{
    if (!Digits.contains(index))
        return;
    QString text = keyText(index);
    if (index == DeleteKey) {
        QString line = InputValue->text();
        if (line.isEmpty())
            return;
        line.chop(1);
        InputValue->setText(line);
        return;
    }
    if (Check1->value() != 0)
        text = text.toLower();
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    InputValue->setText(InputValue->text() + text); // at the end, wherever the caret is
    InputValue->setCursorPosition(InputValue->text().size());
}

void InputTextForm::AcceptProgramLine()
{
    if (m_closed)
        return;
    const QString line = InputValue->text();
    if (!line.isEmpty()) {
        m_accepting = true;
        setBusyPointer(true);
        Form* programming = shell::loadedWindow(QStringLiteral("Programming"));
        if (auto* conduit = shell::namedControl<Label>(programming, QStringLiteral("InputLabel")))
            conduit->setCaption(line);
        setBusyPointer(false);
        m_accepting = false;
    }
    setBusyPointer(false);
    closeKeypad();
}

void InputTextForm::answerKey(int key)
{
    if (key == TextBox::KeyEnter)
        AcceptProgramLine();
    else if (key == TextBox::KeyEscape)
        Cancel_Click();
}

// The keys a key button or the check box with the focus leaves.
void InputTextForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        event->accept();
        answerKey(TextBox::KeyEnter);
        return;
    case Qt::Key_Escape:
        event->accept();
        answerKey(TextBox::KeyEscape);
        return;
    default:
        break;
    }
    Form::keyPressEvent(event);
}

void InputTextForm::Cancel_Click()
{
    setBusyPointer(false);
    closeKeypad();
}
