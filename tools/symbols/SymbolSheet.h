#pragma once

#include <QString>
#include <QVector>
#include <functional>

// The symbol sheets: every drawing routine of the library drawn with
// representative arguments, one PNG file per family.  A sheet is a grid of
// cells over a 701 x 405 drawing area; each figure takes one cell (or a
// block of cells) and is named by its routine in a strip at the cell's top.

// Where a figure is drawn, in the sheet's logical units.
struct Cell {
    int left = 0;   // the whole cell
    int top = 0;
    int width = 0;
    int height = 0;
    int x = 0;      // top left of the drawing region below the name strip
    int y = 0;

    int centreX() const { return left + width / 2; }
    int bottom() const { return top + height; }
};

struct SheetFigure {
    QString name;                           // routine name, with the variant shown
    std::function<void(const Cell&)> draw;  // draws the figure inside its cell
    int columnSpan = 1;
    int rowSpan = 1;
};

struct Sheet {
    QString fileName;
    int columns = 1;
    int rows = 1;
    QVector<SheetFigure> figures;           // placed left to right, top to bottom
};

// The sheets of each group of families, in the order they are written.
QVector<Sheet> circuitSheets();   // components, sources and switches, meters, transistors, logic, diodes
QVector<Sheet> figureSheets();    // waveforms, phasors, formulas, dimensions and vectors, primitives
QVector<Sheet> textSheets();      // text printing
