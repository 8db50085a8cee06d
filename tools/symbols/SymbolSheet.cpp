// tutor_symbols OUTDIR [PIXELS_PER_UNIT]
//
// Draws every symbol and figure routine of the drawing library into one PNG
// file per family in OUTDIR and prints the files written.  The sheets are
// 701 x 405 logical units, drawn at 2 pixels per unit unless a factor is
// given.  Font sizes are points and do not follow the logical scale, so text
// looks smaller beside the figures at factors above 1; a factor of 1 shows
// the proportions of a topic's drawing area.

#include "tools/symbols/SymbolSheet.h"

#include "library/DrawingState.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <algorithm>
#include <optional>

namespace {

constexpr int SheetWidth = 701;
constexpr int SheetHeight = 405;
constexpr int NameStripHeight = 11;
constexpr int NameSizeCode = 6;     // a smaller one down to 3 for a name too wide for its cell
constexpr int SmallestNameSizeCode = 3;
const QColor CellFrameColour(205, 205, 205);

// The shared drawing state and the picture's attributes as a topic's drawing
// starts, so that no figure inherits what the one before it left (a wide
// circle, for one, leaves its line width behind).
void resetDrawingState(PictureBox& picture)
{
    TextOffsetX = 0;
    TextScaleY = 1.0;
    TextSizeIncrease = 0.0;
    NumberFormatMode = 0;
    picture.setForeColour(Qt::black);
    picture.setLineStyle(PictureBox::Solid);
    picture.setLineWidth(1);
    picture.setFillStyle(PictureBox::FillTransparent);
    picture.setDrawMode(PictureBox::CopyPen);
}

// Prints a figure's name in the strip at the top of its cell, smaller when
// it would run into the next cell (at low pixel factors text is relatively
// larger).
void printName(PictureBox& picture, const Cell& cell, const QString& name)
{
    int sizeCode = NameSizeCode;
    while (sizeCode > SmallestNameSizeCode && SetTextFont(sizeCode, false)
           && picture.textWidth(name) > cell.width - 6)
        --sizeCode;
    PrintText(cell.left + 3, cell.top + 1, name, Blue, sizeCode, 0);
}

// Cells taken so far on a sheet, for placing figures that span several.
class CellGrid {
public:
    CellGrid(int columns, int rows) : m_columns(columns), m_rows(rows), m_used(columns * rows, false) {}

    // The first free place, left to right and top to bottom, where a block of
    // the given span fits; the block is marked as taken.
    std::optional<Cell> take(int columnSpan, int rowSpan)
    {
        for (int row = 0; row + rowSpan <= m_rows; ++row)
            for (int column = 0; column + columnSpan <= m_columns; ++column)
                if (isFree(column, row, columnSpan, rowSpan)) {
                    mark(column, row, columnSpan, rowSpan);
                    return cellAt(column, row, columnSpan, rowSpan);
                }
        return std::nullopt;
    }

private:
    bool isFree(int column, int row, int columnSpan, int rowSpan) const
    {
        for (int r = row; r < row + rowSpan; ++r)
            for (int c = column; c < column + columnSpan; ++c)
                if (m_used[r * m_columns + c])
                    return false;
        return true;
    }
    void mark(int column, int row, int columnSpan, int rowSpan)
    {
        for (int r = row; r < row + rowSpan; ++r)
            for (int c = column; c < column + columnSpan; ++c)
                m_used[r * m_columns + c] = true;
    }
    Cell cellAt(int column, int row, int columnSpan, int rowSpan) const
    {
        Cell cell;
        cell.left = column * SheetWidth / m_columns;
        cell.top = row * SheetHeight / m_rows;
        cell.width = (column + columnSpan) * SheetWidth / m_columns - cell.left;
        cell.height = (row + rowSpan) * SheetHeight / m_rows - cell.top;
        cell.x = cell.left;
        cell.y = cell.top + NameStripHeight;
        return cell;
    }

    int m_columns;
    int m_rows;
    QVector<bool> m_used;
};

// Draws one sheet and saves it; false (with the reason) when it fails.
bool renderSheet(const Sheet& sheet, double pixelsPerUnit, const QString& path, QString& error)
{
    PictureBox picture;
    picture.setPixelSize(qRound(SheetWidth * pixelsPerUnit), qRound(SheetHeight * pixelsPerUnit));
    picture.setScale(0, 0, SheetWidth, SheetHeight);
    picture.cls();
    CurrentPicture = &picture;

    CellGrid grid(sheet.columns, sheet.rows);
    for (const SheetFigure& figure : sheet.figures) {
        const auto cell = grid.take(figure.columnSpan, figure.rowSpan);
        if (!cell) {
            error = QStringLiteral("no room for %1").arg(figure.name);
            CurrentPicture = nullptr;
            return false;
        }
        resetDrawingState(picture);
        picture.box(QPointF(cell->left, cell->top), QPointF(cell->left + cell->width - 1, cell->bottom() - 1),
                    CellFrameColour);
        figure.draw(*cell);
        // The name goes on last, so that no figure's white blanking hides it.
        resetDrawingState(picture);
        printName(picture, *cell, figure.name);
    }
    resetDrawingState(picture);
    CurrentPicture = nullptr;

    if (!picture.image().save(path)) {
        error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

QVector<Sheet> allSheets()
{
    QVector<Sheet> sheets = circuitSheets() + figureSheets() + textSheets();
    std::sort(sheets.begin(), sheets.end(),
              [](const Sheet& a, const Sheet& b) { return a.fileName < b.fileName; });
    return sheets;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QStringList arguments = app.arguments();
    bool factorOk = true;
    const double pixelsPerUnit = arguments.size() > 2 ? arguments.at(2).toDouble(&factorOk) : 2.0;
    if (arguments.size() < 2 || arguments.size() > 3 || !factorOk || pixelsPerUnit < 0.5 || pixelsPerUnit > 8) {
        err << "usage: tutor_symbols OUTDIR [PIXELS_PER_UNIT (0.5 to 8, default 2)]\n";
        return 2;
    }
    const QDir outDir(arguments.at(1));
    if (!QDir().mkpath(outDir.path())) {
        err << "cannot create " << outDir.path() << "\n";
        return 1;
    }

    int failures = 0;
    for (const Sheet& sheet : allSheets()) {
        const QString path = outDir.filePath(sheet.fileName);
        QString error;
        if (renderSheet(sheet, pixelsPerUnit, path, error)) {
            out << path << "\n";
        } else {
            err << sheet.fileName << ": " << error << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
