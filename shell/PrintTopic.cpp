#include "shell/PrintTopic.h"

#include "platform/Chart.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/LateBinding.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"

#include <QImage>
#include <limits>
#include <optional>

namespace {

using platform::Printer;
using platform::PrinterFont;

constexpr double PageLeft = 600;
constexpr QPointF TitlePosition(1000, 650);
constexpr QPointF DrawingPosition(PageLeft, 1150);
constexpr int16_t NotesAfterDrawing = 8000;
constexpr int16_t NotesAfterChartPage = 6500;
constexpr QPointF ChartPosition(6500, 13000);
constexpr QSizeF ChartSize(4200, 2568);
constexpr int32_t NotesLineLength = 100;
constexpr int LinePitch = 200;
constexpr int ParagraphEnd = 400;
constexpr int IndentBlanks = 20;

PrinterFont verdana(double points)
{
    return PrinterFont{QStringLiteral("Verdana"), points, false, false};
}

// y moved on by a step, or nothing when it would leave the 16-bit range.
std::optional<int16_t> movedOn(int16_t y, int step)
{
    const int moved = y + step;
    if (moved > std::numeric_limits<int16_t>::max() || moved < std::numeric_limits<int16_t>::min())
        return std::nullopt;
    return static_cast<int16_t>(moved);
}

// Where the first line of t ends: at its last blank before position
// `width`; a part without such a blank is cut hard just before `width`.
qsizetype lineBreak(const QString& t, int32_t width)
{
    const qsizetype limit = qMax<qsizetype>(1, width - 1); // positions 1 .. width - 1
    const qsizetype blank = t.left(limit).lastIndexOf(QLatin1Char(' '));
    return blank >= 0 ? blank + 1 : limit;
}

QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// Loads the picture of a window's chart into the print window's picture box
// and prints it at a position and size.  The size defaults to the box's own.
// The chart control keeps what it shows: the clipboard is not involved.
bool printChartPicture(Printer& printer, Form* chartWindow, QPointF position, std::optional<QSizeF> size)
{
    Chart* chart = chartOf(chartWindow);
    const QImage picture = chart ? chart->renderImage() : QImage();
    PictureBox* holder = pictureNamed(shell::referWindow(QStringLiteral("Printing")), QStringLiteral("Picture1"));
    if (picture.isNull() || !holder)
        return false;
    holder->cls();
    holder->paintImage(picture, QPointF(holder->scaleLeft(), holder->scaleTop()),
                       QSizeF(holder->scaleWidth(), holder->scaleHeight()));
    const QSizeF boxSize(platform::twipsFromPixels(holder->width()), platform::twipsFromPixels(holder->height()));
    return printer.printImage(position, picture, size.value_or(boxSize));
}

bool printPicture(Printer& printer, QPointF position, PictureBox* picture)
{
    return picture && printer.printImage(position, picture->image());
}

// Builds the page; false at the first step that fails.
bool printPage(Printer& printer)
{
    Form* form = ActiveTopicForm;
    if (!form)
        return false;
    const QString caption = form->caption();
    if (!printer.beginDocument(caption) || !printer.printText(TitlePosition, caption, verdana(12)))
        return false;

    int16_t y = NotesAfterDrawing;
    if (showsGraphingChart(form)) {
        if (!printChartPicture(printer, form, DrawingPosition, std::nullopt))
            return false;
        y = NotesAfterChartPage;
    } else if (!printPicture(printer, DrawingPosition, pictureNamed(form, QStringLiteral("Picture1")))) {
        return false;
    }

    for (const QString* paragraph : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) {
        if (!PrintTextBlock(*paragraph, NotesLineLength, y))
            return false;
    }
    if (ToolbarFlag4 == -1
        && !printPicture(printer, QPointF(PageLeft, y), pictureNamed(form, QStringLiteral("Calcbox"))))
        return false;
    if (ToolbarFlag5 == -1
        && !printChartPicture(printer, shell::loadedWindow(QStringLiteral("Plotform")), ChartPosition, ChartSize))
        return false;
    return printer.endDocument();
}

void reportPrintFailure()
{
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(PrintFailedMessage, QString(), platform::MessageButtons::Ok, platform::MessageIcon::None);
}

} // namespace

bool PrintTextBlock(const QString& text, int32_t width, ByRef<int16_t> y)
{
    Printer* printer = platform::services().printer;
    if (!printer)
        return false;
    const PrinterFont font = verdana(9);
    QString t = QString(IndentBlanks, QLatin1Char(' ')) + text;
    while (t.size() >= width && !t.isEmpty()) {
        const qsizetype p = lineBreak(t, width);
        if (!printer->printText(QPointF(PageLeft, y), trimmedRight(t.left(p)), font))
            return false;
        t = t.mid(p); // blanks at the start of the next line stay
        const auto next = movedOn(y, LinePitch);
        if (!next)
            return false;
        y = *next;
    }
    if (!printer->printText(QPointF(PageLeft, y), t, font))
        return false;
    const auto next = movedOn(y, ParagraphEnd);
    if (!next)
        return false;
    y = *next;
    return true;
}

bool PrintActiveForm()
{
    Printer* printer = platform::services().printer;
    if (!printer || !printPage(*printer)) {
        // Nothing of the page is printed.
        if (printer)
            printer->cancelDocument();
        reportPrintFailure();
        return false;
    }
    // The clipboard keeps what the user copied.
    return true;
}
