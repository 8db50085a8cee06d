#include "shell/ClipboardCopy.h"

#include "library/DrawingState.h"
#include "platform/Chart.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "shell/LateBinding.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"

#include <QVariant>
#include <optional>

namespace {

// The graph editor shows its chart (rather than its edit panel) while its
// public flag DummyTrig1 is 0.  Nothing when the flag cannot be read.
std::optional<bool> editorShowsChart(const Form& editor)
{
    bool ok = false;
    const int flag = editor.property("DummyTrig1").toInt(&ok);
    if (!ok)
        return std::nullopt;
    return flag == 0;
}

bool copyChart(Form* form)
{
    Chart* chart = chartOf(form);
    if (!chart)
        return false;
    chart->copyToClipboard();
    return true;
}

bool copyPicture(platform::Clipboard& clipboard, PictureBox* picture)
{
    if (!picture)
        return false;
    clipboard.setImage(picture->image());
    return true;
}

// The drawing area of the active window, or the chart of the two windows
// whose graph is a chart.
bool copyDrawing(platform::Clipboard& clipboard)
{
    Form* form = ActiveTopicForm;
    PictureBox* drawing = pictureNamed(form, QStringLiteral("Picture1"));
    if (!drawing)
        return false;
    CurrentPicture = drawing;
    if (form->formName() == QLatin1String("GraphEditor")) {
        const auto showsChart = editorShowsChart(*form);
        if (!showsChart)
            return false;
        if (*showsChart)
            return copyChart(form);
    }
    if (showsGraphingChart(form))
        return copyChart(form);
    return copyPicture(clipboard, drawing);
}

// A window's text headed by the active window's caption: the caption, a
// paragraph separator and one more line feed, then the text.
bool copyHeadedText(platform::Clipboard& clipboard, const QString& windowName, const QString& labelName)
{
    if (!ActiveTopicForm)
        return false;
    const QString heading = ActiveTopicForm->caption();
    Label* label = labelNamed(shell::referWindow(windowName), labelName);
    if (!label)
        return false;
    clipboard.setText(heading + ParagraphSeparator + QLatin1Char('\n') + label->caption());
    return true;
}

bool copyKind(platform::Clipboard& clipboard, int kind)
{
    switch (kind) {
    case 0: return copyDrawing(clipboard);
    case 1: return copyPicture(clipboard, pictureNamed(ActiveTopicForm, QStringLiteral("Calcbox")));
    case 2: return copyHeadedText(clipboard, QStringLiteral("Theory"), QStringLiteral("Theorylabel"));
    case 3: return copyChart(shell::referWindow(QStringLiteral("Plotform")));
    case 4: return copyHeadedText(clipboard, QStringLiteral("SubText"), QStringLiteral("SubTextLabel"));
    default: return true; // nothing to copy: the clipboard stays empty
    }
}

} // namespace

void CopyToClipboard()
{
    platform::Clipboard* clipboard = platform::services().clipboard;
    if (!clipboard)
        return;
    clipboard->clear();
    // A copy that fails leaves the clipboard empty and ClipboardKind as it was.
    if (copyKind(*clipboard, ClipboardKind))
        ClipboardKind = 0;
}
