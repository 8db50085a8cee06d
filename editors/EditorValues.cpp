#include "editors/EditorValues.h"

#include "platform/Form.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"

#include <QAbstractButton>

void createEditorValuePairs(QObject& owner, ControlArray<CommandButton>& buttons, ControlArray<Label>& labels,
                            int count, int firstCount, QWidget* first, QWidget* second,
                            const std::function<void(int)>& pressed, const std::function<void(int)>& changed)
{
    for (int index = 0; index < count; ++index) {
        QWidget* parent = index < firstCount ? first : second;
        auto* button = new CommandButton(parent);
        buttons.add(index, button);
        QObject::connect(button, &QAbstractButton::clicked, &owner, [pressed, index] { pressed(index); });
        auto* value = newValueLabel(parent);
        labels.add(index, value);
        QObject::connect(value, &Label::changed, &owner, [changed, index] { changed(index); });
    }
}

void writeLabelQuietly(const ControlArray<Label>& labels, int index, const QString& text)
{
    const int16_t before = InputSuppressed;
    InputSuppressed = -1;
    labels.ifPresent(index, [&](Label* label) { label->setCaption(text); });
    InputSuppressed = before;
}

void openEditorValueEntry(Form& editor, Label* label, int index, const QString& kind)
{
    ActiveTopicForm = &editor;
    InputSuppressed = -1;
    ActiveInputLabel = label;
    shell::hideWindow(QStringLiteral("CalcForm"));
    shell::hideWindow(QStringLiteral("Plotform"));
    if (shell::windowShown(QStringLiteral("Theory")))
        shell::bringWindowToFront(QStringLiteral("Theory"));
    if (!kind.isEmpty())
        InputValueType = kind;
    OpenValueInput(InputValueType, static_cast<int16_t>(index));
    InputSuppressed = 0;
}
