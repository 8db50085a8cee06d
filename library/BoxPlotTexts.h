#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

// The five texts of a box plot, placed as a student reads them: each
// quartile's at the box edge it names (the lower's ending at the box's left
// edge, the upper's starting at its right edge) beside the box, a line lower,
// or above it; the median's under the box; each end's under its marker, or
// beside it on the outer side.  Every text keeps clear of the plot's strokes,
// of the strokes and blocks given and of the texts placed before it.
namespace boxplot {

// A box plot as drawn, in drawing units: the x of its five values and the
// heights of its parts.
struct Plot {
    double lowest = 0, lowerQuartile = 0, median = 0, upperQuartile = 0, highest = 0;
    double boxTop = 0, boxBottom = 0;
    double whiskerY = 0;
    double markerTop = 0, markerBottom = 0; // the ends' markers
    double medianTop = 0, medianBottom = 0; // the median's line
};

// The texts, in the order of the plot's values; an empty one is left out.
enum TextIndex { Lowest, LowerQuartile, Median, UpperQuartile, Highest, TextCount };
using Texts = std::array<QString, TextCount>;
using Corners = std::array<std::optional<QPointF>, TextCount>;

// The strokes and blocks texts keep clear of, and the texts placed so far,
// all in drawing units on CurrentPicture; texts are measured at one size code.
class Placer {
public:
    explicit Placer(int16_t sizeCode = 7) : m_sizeCode(sizeCode) {}

    void addStroke(QPointF from, QPointF to);
    void addDot(QPointF centre, double radius);
    // Keeps a block (a text placed elsewhere, a table) clear of the texts placed after.
    void addBox(const QRectF& box) { m_boxes.append(box); }
    // Keeps the texts CurrentPicture shows so far (printed at the present
    // TextOffsetX and TextScaleY) clear of the texts placed after.
    void addPrintedTexts();
    // The plot's box, whiskers, end markers and median line.
    void addPlot(const Plot& plot);
    // Texts stand wholly inside this area, when it is given.
    void keepWithin(const QRectF& area) { m_within = area; }
    // Whether a block touches none of the strokes and boxes given so far.
    bool isClear(const QRectF& box) const;

    // A text's width and the height of its line, in drawing units (10 high
    // where it cannot be measured).
    double textWidth(const QString& text) const;
    double lineHeight(const QString& text) const;
    // The tops of the lines from y down whose text ends above `bottom`.
    QVector<double> linesDown(double y, double bottom, const QString& text) const;
    // The top-left corner of a text: the first of `candidates` where it is
    // clear; where none is, the first moved down a line at a time to the
    // first clear line, or the last line tried.  The text's block is kept.
    QPointF place(const QVector<QPointF>& candidates, const QString& text);

private:
    int16_t m_sizeCode;
    QRectF m_within;
    QVector<QLineF> m_strokes;
    QVector<QRectF> m_boxes;
};

// Places the plot's texts, every one ending above `bottom`, and returns each
// one's top-left corner (none for a text left out).  The plot's strokes are
// given to the placer first.
Corners placeTexts(const Plot& plot, const Texts& texts, double bottom, Placer& placer);

} // namespace boxplot
