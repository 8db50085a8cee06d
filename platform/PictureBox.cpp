/*
 * Draws shapes, texts and pictures given in logical units onto an image held in memory, which
 * paintEvent copies to the widget. A drawing method converts its points to pixels, takes the
 * shared painter from painter(), draws, adds to the logs and asks for a repaint. The painter stays
 * open from one draw to the next, so endPainting has to run before the image is read, refilled or
 * replaced. Scale, current position, font and pen settings are shared state that affects later
 * draws and not what is already on the image.
 */
#include "platform/PictureBox.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// Image resolution: 96 dots per inch, so a point is 4/3 of a pixel.
constexpr int DotsPerMeter = 3780;
constexpr double PixelsPerPoint = 96.0 / 72.0;

// Combines the buttons as bits, so left and right held together give 1 + 2 = 3, and no button
// gives 0.
int mouseButtonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

// Tested before clampPixel is used, because a clamp limits infinities but lets NaN through.
bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Keeps pixel coordinates where the raster engine handles them safely.
constexpr double PixelLimit = 1.0e6;

QPointF clampPixel(QPointF p)
{
    return QPointF(std::clamp(p.x(), -PixelLimit, PixelLimit), std::clamp(p.y(), -PixelLimit, PixelLimit));
}

// Both flags hold for all picture boxes at once, not for one box: a TextStrokes object marks the
// strokes of whichever box draws while it lives.
bool FitRecording = false;
bool StrokesPartOfText = false;

} // namespace

// Works as a scope guard. It remembers the flag it found, so when guards are nested the inner one
// leaves the flag set for the outer one still alive.
PictureBox::TextStrokes::TextStrokes()
    : m_was(StrokesPartOfText)
{
    StrokesPartOfText = true;
}

PictureBox::TextStrokes::~TextStrokes()
{
    StrokesPartOfText = m_was;
}

void PictureBox::setFitRecording(bool on)
{
    FitRecording = on;
}

bool PictureBox::fitRecording()
{
    return FitRecording;
}

// Completes an entry whose kind, geometry, pen and brush the drawing method has filled in: this
// adds its place among the texts, its flags and its bounds. The entry is dropped when nothing
// visible would have been drawn.
void PictureBox::logStroke(StrokeLogEntry entry)
{
    // A full log drops the later strokes and keeps the earlier ones, so its size stays bounded
    // however much is drawn.
    if (!FitRecording || m_drawMode != CopyPen || m_strokeLog.size() >= MaxLoggedStrokes)
        return;
    const bool pen = entry.pen.style() != Qt::NoPen;
    const bool brush = entry.brush.style() != Qt::NoBrush;
    if (!pen && !brush)
        return;
    // Texts and strokes are kept in separate lists; the number of texts logged so far tells which
    // of them this stroke was drawn after.
    entry.textsBefore = m_textLog.size();
    entry.partOfText = StrokesPartOfText;
    // The stroke counts as background only when each part it really draws has the back colour; an
    // absent pen or brush does not speak against it.
    entry.background = (!pen || entry.pen.color() == m_backColour) && (!brush || entry.brush.color() == m_backColour);
    // A pen spreads half its width to either side of the geometry, and one more pixel allows for
    // rounding: a pen 3 wide reaches 2.5 pixels.
    const double reach = pen ? entry.pen.widthF() / 2 + 1 : 1;
    switch (entry.kind) {
    case StrokeLogEntry::Line:
        entry.bounds = QRectF(entry.line.p1(), entry.line.p2()).normalized();
        break;
    case StrokeLogEntry::Rect: entry.bounds = entry.rect.normalized(); break;
    case StrokeLogEntry::Path: entry.bounds = entry.path.boundingRect(); break;
    }
    // This also gives a level or upright line, whose rectangle has no height or width of its own,
    // bounds with an area.
    entry.bounds.adjust(-reach, -reach, reach, reach);
    m_strokeLog.append(std::move(entry));
}

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    m_font.setFamily(QStringLiteral("MS Sans Serif"));
    m_font.setPixelSize(qMax(1, qRound(m_fontPoints * PixelsPerPoint)));
    ensureImageSize(qMax(1, width()), qMax(1, height()));
    // Tells Qt not to erase the widget before painting. It relies on paintEvent filling the whole
    // rectangle; pixels left out there would be undefined.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox()
{
    // A QPainter has to end before the image it paints on is destroyed, so this does not rely on
    // the order of the members.
    endPainting();
}

// Sets the logical position of the image's top left corner and the logical extent across and down.
// A negative extent is allowed and turns the axis round. Zero is refused because the conversions
// divide by the extents, and one bad value leaves the whole old scale in force.
void PictureBox::setScale(double left, double top, double width, double height)
{
    if (width == 0 || height == 0 || !std::isfinite(width) || !std::isfinite(height)
        || !std::isfinite(left) || !std::isfinite(top))
        return;
    m_customScale = true;
    m_scaleLeft = left;
    m_scaleTop = top;
    m_scaleWidth = width;
    m_scaleHeight = height;
}

void PictureBox::setScaleWidth(double width)
{
    // Passing scaleHeight() on fixes the other extent too: if the scale was still in pixels, the
    // present image height becomes the custom height and no longer follows a resize.
    setScale(m_scaleLeft, m_scaleTop, width, scaleHeight());
}

void PictureBox::setScaleHeight(double height)
{
    setScale(m_scaleLeft, m_scaleTop, scaleWidth(), height);
}

double PictureBox::scaleWidth() const
{
    // Without a custom scale one unit is one pixel, so the extent changes with the size of the
    // image.
    return m_customScale ? m_scaleWidth : m_imageSize.width();
}

double PictureBox::scaleHeight() const
{
    return m_customScale ? m_scaleHeight : m_imageSize.height();
}

double PictureBox::pixelsPerUnit() const
{
    if (!m_customScale)
        return 1;
    // The smaller ratio serves both axes, so circles stay round and the whole range fits. An image
    // of 400 x 300 pixels with a scale of 100 x 100 gets min(4, 3) = 3 pixels per unit; the range
    // then takes 300 of the 400 columns.
    return std::min(m_imageSize.width() / std::abs(m_scaleWidth), m_imageSize.height() / std::abs(m_scaleHeight));
}

double PictureBox::pixelsPerUnitX() const
{
    // The sign of the extent goes into the factor, so toPixel and toLogical need no separate case
    // for a reversed axis.
    return std::copysign(pixelsPerUnit(), scaleWidth());
}

double PictureBox::pixelsPerUnitY() const
{
    return std::copysign(pixelsPerUnit(), scaleHeight());
}

void PictureBox::setTextScale(double factor)
{
    if (std::isfinite(factor) && factor > 0)
        m_textScale = factor;
}

QPointF PictureBox::toPixel(QPointF logical) const
{
    return toPixel(logical, pixelsPerUnitX(), pixelsPerUnitY());
}

// A point at pixels per unit worked once for many points.
QPointF PictureBox::toPixel(QPointF logical, double across, double down) const
{
    // With a top of 100, a height of -100 and 3 pixels per unit, y = 40 gives (40 - 100) * -3 =
    // 180 pixels from the top.
    return QPointF((logical.x() - m_scaleLeft) * across, (logical.y() - m_scaleTop) * down);
}

QPointF PictureBox::toLogical(QPointF pixel) const
{
    return QPointF(pixel.x() / pixelsPerUnitX() + m_scaleLeft, pixel.y() / pixelsPerUnitY() + m_scaleTop);
}

void PictureBox::setPixelSize(int width, int height)
{
    resize(qMax(1, width), qMax(1, height));
    // Called directly because the resize event of a hidden widget does not come until it is shown.
    ensureImageSize(qMax(1, width), qMax(1, height));
}

// The size takes effect at once for the scale; the image itself is brought
// to it when it is next drawn on or read (imageAtSize): a set-up sizes its
// pictures several times before it draws, and each new image of a large
// picture is a fresh block of memory to fill.
void PictureBox::ensureImageSize(int width, int height)
{
    if (m_imageSize == QSize(width, height))
        return;
    // painter() returns an open painter without looking at the size, so one left open here would
    // go on drawing on the image of the old size.
    endPainting();
    m_imageSize = QSize(width, height);
}

QImage& PictureBox::imageAtSize() const
{
    if (m_image.size() == m_imageSize)
        return m_image;
    // The painter must let go of m_image before the assignment below replaces it.
    endPainting();
    QImage grown(m_imageSize, QImage::Format_RGB32);
    grown.setDotsPerMeterX(DotsPerMeter);
    grown.setDotsPerMeterY(DotsPerMeter);
    // The old picture is then copied unscaled to the top left: a larger image shows the back
    // colour at the right and bottom, a smaller one cuts there. Sizes passed through between two
    // draws cut nothing, since only the size at the next use counts.
    grown.fill(m_backColour);
    if (!m_image.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, m_image);
    }
    m_image = grown;
    return m_image;
}

// Opens the painter on first use and hands out the same one until endPainting. Pen, brush and font
// are whatever the last draw left, or the defaults after a reopening, so each drawing method sets
// what it needs after this call.
QPainter& PictureBox::painter(bool antialiased) const
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&imageAtSize());
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    // CopyPen has no case below and keeps this ordinary drawing, in which the colour replaces what
    // is there.
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (m_drawMode) {
    case MergePen: mode = QPainter::RasterOp_SourceOrDestination; break;
    case MaskNotPen: mode = QPainter::RasterOp_NotSourceAndDestination; break;
    case MaskPen: mode = QPainter::RasterOp_SourceAndDestination; break;
    case XorPen: mode = QPainter::RasterOp_SourceXorDestination; break;
    case NotCopyPen: mode = QPainter::RasterOp_NotSource; break;
    case NotMergePen: mode = QPainter::RasterOp_NotSourceAndNotDestination; break;
    case Invert: mode = QPainter::RasterOp_NotDestination; break;
    default: break;
    }
    // Raster operations work on whole pixels.  The painter's hints are set
    // only when they change: a curve plotted point by point asks for the
    // painter at every point.
    const bool smooth = antialiased && mode == QPainter::CompositionMode_SourceOver;
    if (m_painter->testRenderHint(QPainter::Antialiasing) != smooth)
        m_painter->setRenderHint(QPainter::Antialiasing, smooth);
    if (m_painter->compositionMode() != mode)
        m_painter->setCompositionMode(mode);
    return *m_painter;
}

// Does nothing when no painter is open, so it may be called freely. It is const, as painter() is,
// because reading the image from a const method also has to end the painting first.
void PictureBox::endPainting() const
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

void PictureBox::cls()
{
    endPainting();
    // A hidden box gets its resize event only when shown; a clear takes the
    // size it has been given meanwhile, so that a drawing made while it is
    // hidden is not cut to the old size.
    ensureImageSize(qMax(1, width()), qMax(1, height()));
    imageAtSize().fill(m_backColour);
    // The current position goes back to the top left of the scale, while colours, font, styles and
    // the scale itself stay as set.
    m_current = QPointF(m_scaleLeft, m_scaleTop);
    m_textLog.clear();
    m_formulaLog.clear();
    m_workedResultLog.clear();
    m_shapeLog.clear();
    m_strokeLog.clear();
    repaintLater();
}

void PictureBox::record(ShapeLogEntry entry)
{
    if (!m_recordShapes)
        return;
    // Pen width and style are filled in here for all shapes, so what a caller puts into these two
    // fields is overwritten.
    entry.lineWidth = m_lineWidth;
    entry.lineStyle = m_lineStyle;
    m_shapeLog.append(entry);
}

// Changing the colour wipes the drawing, even if the colour is the same as before, but leaves the
// current position where it is.
void PictureBox::setBackColour(const QColor& colour)
{
    m_backColour = colour;
    endPainting();
    imageAtSize().fill(m_backColour);
    m_textLog.clear();
    m_formulaLog.clear();
    m_workedResultLog.clear();
    m_strokeLog.clear();
    repaintLater();
}

bool PictureBox::setLineStyle(int style)
{
    // A value out of range is refused and the old style stays, as in the other setters that return
    // a bool.
    if (style < Solid || style > InsideSolid)
        return false;
    m_lineStyle = style;
    return true;
}

bool PictureBox::setLineWidth(int width)
{
    if (width < 1 || width > 32767)
        return false;
    m_lineWidth = width;
    return true;
}

bool PictureBox::setFillStyle(int style)
{
    if (style < FillSolid || style > FillDiagonalCross)
        return false;
    m_fillStyle = style;
    return true;
}

bool PictureBox::setDrawMode(int mode)
{
    if (mode < 1 || mode > 16)
        return false;
    m_drawMode = mode;
    return true;
}

void PictureBox::setFontName(const QString& name)
{
    if (m_font.family() == name)
        return;
    m_font.setFamily(name);
    // The metrics and the font key are both derived from m_font and rebuilt when next needed. A
    // setter that changes the font must drop both, or texts would be measured and looked up in the
    // old font. The early return above keeps them when nothing changes.
    m_metrics.reset();
    m_fontKey.clear();
}

bool PictureBox::setFontSize(double points)
{
    if (!std::isfinite(points) || points <= 0 || points > 2048)
        return false;
    // Kept even if the pixel size stays the same, because the text log reports points: 10 and 10.1
    // points both round to 13 pixels, so only this value changes and the caches remain valid.
    m_fontPoints = points;
    const int pixels = qMax(1, qRound(points * PixelsPerPoint));
    if (m_font.pixelSize() != pixels) {
        m_font.setPixelSize(pixels);
        m_metrics.reset();
        m_fontKey.clear();
    }
    return true;
}

void PictureBox::setFontBold(bool bold)
{
    if (m_font.bold() == bold)
        return;
    m_font.setBold(bold);
    m_metrics.reset();
    m_fontKey.clear();
}

void PictureBox::setFontItalic(bool italic)
{
    if (m_font.italic() == italic)
        return;
    m_font.setItalic(italic);
    m_metrics.reset();
    m_fontKey.clear();
}

void PictureBox::setFontUnderline(bool underline)
{
    if (m_font.underline() == underline)
        return;
    m_font.setUnderline(underline);
    m_metrics.reset();
    m_fontKey.clear();
}

QPen PictureBox::currentPen(const QColor& colour) const
{
    if (m_lineStyle == Invisible)
        return QPen(Qt::NoPen);
    QPen pen(colour);
    // The width is in pixels whatever the scale, because points are converted before drawing and
    // the painter itself has no scaling.
    pen.setWidth(m_lineWidth);
    // A flat-capped one-pixel line leaves out its end pixel, and Qt drops
    // the pixels of a very short one altogether: a curve drawn as many short
    // steps would break into dots.  Solid one-pixel lines keep their ends.
    if (m_lineWidth > 1)
        pen.setCapStyle(Qt::RoundCap);
    else
        pen.setCapStyle(m_lineStyle == Solid || m_lineStyle == InsideSolid ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Patterned styles apply to one-pixel lines only, with the classic
    // dash lengths in pixels.
    if (m_lineWidth == 1) {
        // Qt counts dash lengths in pen widths, which are pixels only at a width of 1.
        switch (m_lineStyle) {
        case Dash: pen.setDashPattern({18, 6}); break;
        case Dot: pen.setDashPattern({3, 3}); break;
        case DashDot: pen.setDashPattern({9, 6, 3, 6}); break;
        case DashDotDot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
    }
    return pen;
}

// Serves circle, for whole ellipses and closed pies. box draws an outline only and filledBox fills
// with its own colour, whatever the fill style is.
QBrush PictureBox::fillBrush() const
{
    switch (m_fillStyle) {
    case FillSolid: return QBrush(m_fillColour);
    case FillHorizontal: return QBrush(m_fillColour, Qt::HorPattern);
    case FillVertical: return QBrush(m_fillColour, Qt::VerPattern);
    case FillUpwardDiagonal: return QBrush(m_fillColour, Qt::BDiagPattern);
    case FillDownwardDiagonal: return QBrush(m_fillColour, Qt::FDiagPattern);
    case FillCross: return QBrush(m_fillColour, Qt::CrossPattern);
    case FillDiagonalCross: return QBrush(m_fillColour, Qt::DiagCrossPattern);
    default: return QBrush(Qt::NoBrush);
    }
}

void PictureBox::line(QPointF from, QPointF to, std::optional<QColor> colour)
{
    // A point that is not finite makes the call do nothing at all; the current position stays too.
    if (!finite(from) || !finite(to))
        return;
    QPainter& p = painter(false);
    const QPen pen = currentPen(colour.value_or(m_foreColour));
    QPointF a = clampPixel(toPixel(from));
    QPointF b = clampPixel(toPixel(to));
    if (m_lineWidth == 1) {
        // Pixel-centred one-pixel lines, as the classic surface draws them.
        a = gridPixel(a);
        b = gridPixel(b);
    }
    // A solid one-pixel line across or down covers the pixels from one end
    // to the other, both ends included: filled as that row or column of
    // pixels it draws the same, many times quicker (a grid is dozens).
    const bool solid = m_lineStyle == Solid || m_lineStyle == InsideSolid;
    // From (2, 5) to (6, 5) this fills the rectangle from (2, 5) to (7, 6), which is five pixels.
    // A line of no length fills one. A translucent pen takes the other branch.
    if (m_lineWidth == 1 && solid && pen.color().alpha() == 255 && (a.x() == b.x() || a.y() == b.y())) {
        p.fillRect(QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                          QPointF(std::max(a.x(), b.x()) + 1, std::max(a.y(), b.y()) + 1)),
                   pen.color());
    } else {
        p.setPen(pen);
        p.drawLine(a, b);
    }
    // The stroke log keeps the pixel geometry as drawn, while record() below keeps the logical
    // points as given.
    if (FitRecording) {
        StrokeLogEntry stroke;
        stroke.line = QLineF(a, b);
        stroke.pen = pen;
        logStroke(std::move(stroke));
    }
    record({ShapeLogEntry::Line, from, to, 0, {}, {}, 1, colour.value_or(m_foreColour), 1, 0, false, {}});
    m_current = to;
    repaintLater();
}

// Texts whose glyphs an opaque box paints over are no longer seen, as when
// a drawing erases a label with a box in the background colour to print it
// anew.
void PictureBox::coverTexts(const QRectF& logicalBox)
{
    // One pixel of slack: the box covers whole pixels.
    const double dx = 1 / std::abs(pixelsPerUnitX());
    const double dy = 1 / std::abs(pixelsPerUnitY());
    const QRectF slack = logicalBox.adjusted(-dx, -dy, dx, dy);
    for (TextLogEntry& entry : m_textLog) {
        // The whole ink has to lie in this one box; two boxes that cover half of it each do not
        // mark the text. A text without ink, such as blanks, is never marked.
        if (!entry.ink.isEmpty() && slack.contains(entry.ink))
            entry.covered = true;
    }
}

void PictureBox::lineTo(QPointF to, std::optional<QColor> colour)
{
    // line() moves the current position to its end, so repeated calls draw a connected curve.
    line(m_current, to, colour);
}

// Gives in logical units how far the ink of a one-pixel stroke may lie from its position. At a
// text scale of 2 and 4 pixels per unit it is (0.5 * 2 + 1) / 4 = 0.5.
double PictureBox::strokeInkReach() const
{
    // A whole pixel from floor(pixel); on an enlarged design pixel, from the
    // middle of the design pixel the position falls in.
    const double pixels = m_textScale == 1 ? 1.0 : 0.5 * m_textScale + 1;
    return pixels / std::abs(pixelsPerUnitX());
}

// The whole pixel a one-pixel stroke at `pixel` covers.  A picture drawn
// larger than its design size (its text scale above 1) puts it on the
// enlarged pixel of the design-size picture, so that a stroke stands where
// it stands there, relative to the texts.
double PictureBox::gridPixel(double pixel) const
{
    if (m_textScale == 1)
        return std::floor(pixel);
    // At a text scale of 3, pixel 7.4 falls in design pixel 2, whose middle is 2.5 * 3 = 7.5, so
    // the stroke goes to pixel 7.
    return std::floor((std::floor(pixel / m_textScale) + 0.5) * m_textScale);
}

QPointF PictureBox::gridPixel(QPointF pixel) const
{
    return QPointF(gridPixel(pixel.x()), gridPixel(pixel.y()));
}

// Takes the corners in any order and returns edges on whole pixels, the right and bottom ones just
// past the last pixel covered. Corners at pixels 2.3 and 5.8 give 2 to 6, that is pixels 2 to 5.
QRectF PictureBox::pixelRect(QPointF a, QPointF b) const
{
    const QPointF pa = clampPixel(toPixel(a));
    const QPointF pb = clampPixel(toPixel(b));
    // The box covers the whole pixels of its corners, those of the
    // design-size picture enlarged where this one is larger.
    const auto edge = [this](double pixel, int side) {
        if (m_textScale == 1)
            return std::floor(pixel) + side;
        // At a text scale of 3 the same corners, 2.3 and 5.8, lie in design pixels 0 and 1 and
        // give 0 to 6. The end of one design pixel rounds to the start of the next, so
        // neighbouring boxes meet without a gap.
        return std::round((std::floor(pixel / m_textScale) + side) * m_textScale);
    };
    const double left = edge(std::min(pa.x(), pb.x()), 0);
    const double top = edge(std::min(pa.y(), pb.y()), 0);
    const double right = edge(std::max(pa.x(), pb.x()), 1);
    const double bottom = edge(std::max(pa.y(), pb.y()), 1);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void PictureBox::box(QPointF corner1, QPointF corner2, std::optional<QColor> colour)
{
    if (!finite(corner1) || !finite(corner2))
        return;
    QPainter& p = painter(false);
    const QPen pen = currentPen(colour.value_or(m_foreColour));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Without a fill, drawRect puts its right and bottom lines on the pixels after the rectangle's
    // size; one pixel less keeps the outline on the same pixels that filledBox would fill.
    const QRectF r = pixelRect(corner1, corner2).adjusted(0, 0, -1, -1);
    p.drawRect(r);
    if (FitRecording) {
        StrokeLogEntry stroke;
        stroke.kind = StrokeLogEntry::Rect;
        stroke.rect = r;
        stroke.pen = pen;
        logStroke(std::move(stroke));
    }
    record({ShapeLogEntry::Box, corner1, corner2, 0, {}, {}, 1, colour.value_or(m_foreColour), 1, 0, false, {}});
    m_current = corner2;
    repaintLater();
}

void PictureBox::filledBox(QPointF corner1, QPointF corner2, std::optional<QColor> colour)
{
    if (!finite(corner1) || !finite(corner2))
        return;
    QPainter& p = painter(false);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.value_or(m_foreColour));
    const QRectF r = pixelRect(corner1, corner2);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    if (FitRecording) {
        StrokeLogEntry stroke;
        stroke.kind = StrokeLogEntry::Rect;
        stroke.rect = r;
        stroke.pen = QPen(Qt::NoPen);
        stroke.brush = QBrush(colour.value_or(m_foreColour));
        stroke.opaque = true;
        logStroke(std::move(stroke));
    }
    // Other draw modes combine with the pixels beneath, so a text may still be seen through the
    // box.
    if (m_drawMode == CopyPen)
        coverTexts(QRectF(corner1, corner2).normalized());
    record({ShapeLogEntry::FilledBox, corner1, corner2, 0, {}, {}, 1, colour.value_or(m_foreColour), 1, 0, false, {}});
    m_current = corner2;
    repaintLater();
}

void PictureBox::filledPolygon(const QPolygonF& corners, std::optional<QColor> colour)
{
    // Fewer than three corners enclose nothing, and one bad corner rejects the whole polygon
    // rather than bending it.
    if (corners.size() < 3 || !std::all_of(corners.begin(), corners.end(), [](QPointF c) { return finite(c); }))
        return;
    const double across = pixelsPerUnitX();
    const double down = pixelsPerUnitY();
    QPolygonF shape(corners.size());
    std::transform(corners.begin(), corners.end(), shape.begin(),
                   [&](QPointF corner) { return clampPixel(toPixel(corner, across, down)); });
    QPainter& p = painter(false);
    const QColor fill = colour.value_or(m_foreColour);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // With the winding rule a five-pointed star drawn in one stroke is filled in its middle too;
    // the odd-even rule would leave a hole. The logged path below has to use the same rule to
    // match.
    p.drawPolygon(shape, Qt::WindingFill);
    p.setBrush(Qt::NoBrush);
    if (FitRecording) {
        StrokeLogEntry stroke;
        stroke.kind = StrokeLogEntry::Path;
        stroke.path.addPolygon(shape);
        stroke.path.closeSubpath();
        stroke.path.setFillRule(Qt::WindingFill);
        stroke.pen = QPen(Qt::NoPen);
        stroke.brush = QBrush(fill);
        logStroke(std::move(stroke));
    }
    record({ShapeLogEntry::Polygon, corners.front(), corners.back(), 0, {}, {}, 1, fill, 1, 0, false, corners});
    repaintLater();
}

void PictureBox::circle(QPointF centre, double radius, std::optional<QColor> colour, std::optional<double> start,
                        std::optional<double> end, double aspect)
{
    // Set ahead of the checks, so the centre becomes the current position even when the circle is
    // too large to be drawn.
    m_current = centre;
    if (!finite(centre) || !std::isfinite(radius) || !std::isfinite(aspect) || aspect <= 0)
        return;
    if (start && !std::isfinite(*start))
        return;
    if (end && !std::isfinite(*end))
        return;
    const double r = std::abs(radius) * pixelsPerUnit();
    if (r > PixelLimit)
        return;
    // The radius is the longer half axis and the aspect is height to width. With r = 10, an aspect
    // of 0.5 gives 10 across and 5 down, an aspect of 2 gives 5 across and 10 down.
    double rx = r, ry = r * aspect;
    if (aspect > 1) {
        ry = r;
        rx = r / aspect;
    }
    const QPointF c = clampPixel(toPixel(centre));
    const QRectF ellipse(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    QPainter& p = painter(false);
    const QPen pen = currentPen(colour.value_or(m_foreColour));
    {
        // Recorded before the branches below, since a whole ellipse returns early.
        ShapeLogEntry entry{ShapeLogEntry::Circle, centre, centre, radius, start, end, aspect,
                            colour.value_or(m_foreColour), 1, 0, false, {}};
        entry.filled = m_fillStyle == FillSolid;
        record(entry);
    }

    StrokeLogEntry stroke;
    stroke.kind = StrokeLogEntry::Path;
    stroke.pen = pen;
    if (!start && !end) {
        p.setPen(pen);
        p.setBrush(fillBrush());
        p.drawEllipse(ellipse);
        p.setBrush(Qt::NoBrush);
        if (FitRecording) {
            stroke.path.addEllipse(ellipse);
            stroke.brush = fillBrush();
            stroke.opaque = m_fillStyle == FillSolid;
            logStroke(std::move(stroke));
        }
        repaintLater();
        return;
    }
    // A missing angle counts as 0. With a start of 3/2 pi and no end, the sweep is 0 - 3/2 pi + 2
    // pi, a quarter turn.
    const double a0 = start.value_or(0.0);
    const double a1 = end.value_or(0.0);
    // A negative angle (negative zero included) asks for the radius line.
    const bool radius0 = std::signbit(a0);
    const bool radius1 = std::signbit(a1);
    const double s = std::fmod(std::abs(a0), 2 * M_PI);
    const double e = std::fmod(std::abs(a1), 2 * M_PI);
    // An end at or before the start goes on through zero, so equal angles give a full turn and not
    // an empty arc.
    double sweep = e - s;
    if (sweep <= 0)
        sweep += 2 * M_PI;
    // Qt takes arcs in degrees, counter-clockwise from three o'clock. The ellipse is in pixels, so
    // this direction holds on the screen for a reversed scale as well.
    const double startDeg = qRadiansToDegrees(s);
    const double sweepDeg = qRadiansToDegrees(sweep);

    QPainterPath arc;
    arc.arcMoveTo(ellipse, startDeg);
    arc.arcTo(ellipse, startDeg, sweepDeg);
    // Only with both radius lines is the shape closed and filled; an arc with one or none is drawn
    // as a bare line.
    if (radius0 && radius1) {
        QPainterPath pie;
        pie.moveTo(c);
        pie.arcTo(ellipse, startDeg, sweepDeg);
        pie.closeSubpath();
        p.setPen(pen);
        p.setBrush(fillBrush());
        p.drawPath(pie);
        p.setBrush(Qt::NoBrush);
        stroke.path = pie;
        stroke.brush = fillBrush();
        stroke.opaque = m_fillStyle == FillSolid;
    } else {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        if (radius0)
            p.drawLine(c, arc.pointAtPercent(0));
        if (radius1)
            p.drawLine(c, arc.pointAtPercent(1));
        if (FitRecording) {
            stroke.path = arc;
            // The moveTo starts a new part of the path, so the radius line is not joined to the
            // end of the arc by a stray segment.
            if (radius0) {
                stroke.path.moveTo(c);
                stroke.path.lineTo(arc.pointAtPercent(0));
            }
            if (radius1) {
                stroke.path.moveTo(c);
                stroke.path.lineTo(arc.pointAtPercent(1));
            }
        }
    }
    if (FitRecording)
        logStroke(std::move(stroke));
    repaintLater();
}

// Points are painted with a fill and not with the current pen, so the line style has no effect on
// them. At widths above 1 a point is a disc with the line width as its diameter.
void PictureBox::pset(QPointF pt, std::optional<QColor> colour)
{
    if (!finite(pt))
        return;
    QPainter& p = painter(false);
    const QPointF c = clampPixel(toPixel(pt));
    const QColor col = colour.value_or(m_foreColour);
    if (m_lineWidth <= 1) {
        // One pixel, filled as a box of its colour would fill it.
        const QRectF pixel(gridPixel(c.x()), gridPixel(c.y()), 1, 1);
        p.fillRect(pixel, col);
        if (FitRecording) {
            StrokeLogEntry stroke;
            stroke.pen = QPen(Qt::NoPen);
            stroke.brush = QBrush(col);
            stroke.kind = StrokeLogEntry::Rect;
            stroke.rect = pixel;
            logStroke(std::move(stroke));
        }
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawEllipse(c, m_lineWidth / 2.0, m_lineWidth / 2.0);
        p.setBrush(Qt::NoBrush);
        if (FitRecording) {
            StrokeLogEntry stroke;
            stroke.pen = QPen(Qt::NoPen);
            stroke.brush = QBrush(col);
            stroke.kind = StrokeLogEntry::Path;
            stroke.path.addEllipse(c, m_lineWidth / 2.0, m_lineWidth / 2.0);
            logStroke(std::move(stroke));
        }
    }
    record({ShapeLogEntry::Point, pt, pt, 0, {}, {}, 1, col, 1, 0, false, {}});
    m_current = pt;
    repaintLater();
}

QColor PictureBox::point(QPointF pt) const
{
    const QPointF c = toPixel(pt);
    const int x = static_cast<int>(std::floor(c.x()));
    const int y = static_cast<int>(std::floor(c.y()));
    // image() ends the open painter so that the latest draws are in the pixels. Reading points
    // between draws therefore makes each next draw open a new painter.
    const QImage img = image();
    // Outside the image the result is an invalid QColor, which a caller can tell with isValid().
    if (!finite(c) || x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return QColor();
    return img.pixelColor(x, y);
}

QFont PictureBox::pixelFont() const
{
    return m_font;
}

const QFontMetricsF& PictureBox::metrics() const
{
    // Measured on a device of the picture's resolution, without bringing
    // the image to its size.
    static const QImage resolution = [] {
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(DotsPerMeter);
        device.setDotsPerMeterY(DotsPerMeter);
        return device;
    }();
    // Built on first use after a font change. The reference returned holds only until a font
    // setter resets the metrics.
    if (!m_metrics)
        m_metrics.emplace(m_font, &resolution);
    return *m_metrics;
}

// Prints one text with the top left of its cell at the current position, logs it, and moves to the
// start of the next line. An empty text draws and logs nothing but still moves down a line.
void PictureBox::print(const QString& text)
{
    const double lineHeight = textHeight(text.isEmpty() ? QStringLiteral("X") : text);
    if (!text.isEmpty() && finite(m_current)) {
        // The reference points into the cache of shapedText, which may be emptied by a later call.
        // No other text may be shaped or measured for its width before the last use of it below.
        const ShapedText& shaped = shapedText(text);
        QPainter& p = painter(false);
        p.setFont(m_font);
        p.setPen(m_foreColour);
        const QPointF at = clampPixel(toPixel(m_current));
        drawShapedText(p, at, shaped.layout, m_textScale);
        const double width = shaped.width * m_textScale;
        // Text printed wholly outside the picture, as callers do to measure
        // it, is logged as not visible.
        const QRectF area(QPointF(0, 0), QSizeF(m_imageSize));
        // The position is tested by itself as well, because a cell without width intersects
        // nothing.
        const bool visible = area.contains(at)
            || QRectF(at, QSizeF(width, metrics().height() * m_textScale)).intersects(area);
        TextLogEntry entry;
        entry.text = text;
        entry.x = m_current.x();
        entry.y = m_current.y();
        entry.colour = m_foreColour;
        entry.pointSize = m_fontPoints;
        entry.bold = m_font.bold();
        entry.underline = m_font.underline();
        entry.visible = visible;
        entry.fontName = m_font.family();
        entry.font = m_font;
        entry.pixel = at;
        entry.scale = m_textScale;
        entry.width = width / pixelsPerUnitX();
        if (!shaped.ink.isEmpty()) {
            // The ink is measured at the design size from the cell's top left, so it is scaled
            // first and then moved to the place printed at. A reversed axis swaps its edges, hence
            // the normalized() below.
            const QRectF scaledInk(shaped.ink.topLeft() * m_textScale, shaped.ink.size() * m_textScale);
            const QRectF ink = scaledInk.translated(at);
            entry.ink = QRectF(toLogical(ink.topLeft()), toLogical(ink.bottomRight())).normalized();
        }
        m_textLog.append(entry);
        repaintLater();
    }
    // On a reversed scale textHeight is negative, so the text still goes down the screen: at -3
    // pixels per unit a line of 15 pixels takes y from 40 to 35.
    m_current = QPointF(m_scaleLeft, m_current.y() + lineHeight);
}

void drawShapedText(QPainter& painter, QPointF at, const QStaticText& layout, double scale)
{
    if (scale == 1) {
        painter.drawStaticText(at, layout);
        return;
    }
    // Laid out at the design size and drawn scaled, so that the text keeps
    // its measure relative to the drawing.  Drawn from its baseline as plain
    // text: a laid-out text drawn through a transform puts its underline
    // in the wrong place.
    painter.save();
    painter.translate(at);
    painter.scale(scale, scale);
    // drawText expects the baseline, while `at` is the top of the cell as for drawStaticText, so
    // the ascent is added.
    painter.drawText(QPointF(0, QFontMetricsF(painter.font()).ascent()), layout.text());
    painter.restore();
}

const PictureBox::ShapedText& PictureBox::shapedText(const QString& text) const
{
    // Topics print the same labels in the same fonts on every redraw, so the
    // shaped layout and width of each (font, text) pair are kept.
    if (m_fontKey.isEmpty())
        m_fontKey = m_font.key() + QLatin1Char('\x1f');
    const QString key = m_fontKey + text;
    auto it = m_shapedTexts.find(key);
    if (it != m_shapedTexts.end())
        return it.value();
    // The cache is emptied as a whole when full, which bounds the memory and needs no record of
    // use. References returned earlier are invalid after that.
    if (m_shapedTexts.size() >= MaxShapedTexts)
        m_shapedTexts.clear();
    ShapedText shaped;
    shaped.layout.setText(text);
    shaped.layout.setTextFormat(Qt::PlainText);
    shaped.layout.setPerformanceHint(QStaticText::AggressiveCaching);
    shaped.layout.prepare(QTransform(), m_font);
    shaped.width = metrics().horizontalAdvance(text);
    // The glyphs' own box, below the cell's top by the ascent to the baseline.
    shaped.ink = metrics().tightBoundingRect(text).translated(0, metrics().ascent());
    // Layout, width and ink are stored at the design size, without the text scale, so a change of
    // the text scale does not invalidate them; the callers multiply by it.
    return m_shapedTexts.insert(key, shaped).value();
}

void PictureBox::paintImage(const QImage& picture, QPointF topLeft, std::optional<QSizeF> size)
{
    if (picture.isNull() || !finite(topLeft))
        return;
    QPainter& p = painter(false);
    const QPointF at = clampPixel(toPixel(topLeft));
    QRectF area(at, QSizeF(picture.size()));
    // With a size the picture is stretched to that many logical units, otherwise it is drawn at
    // its own size in pixels. The current position does not move in either case.
    if (size) {
        const QSizeF px(size->width() * pixelsPerUnitX(), size->height() * pixelsPerUnitY());
        area = QRectF(at, px);
        p.drawImage(area, picture);
    } else {
        p.drawImage(at, picture);
    }
    if (FitRecording) {
        StrokeLogEntry stroke;
        stroke.kind = StrokeLogEntry::Rect;
        stroke.rect = area;
        stroke.pen = QPen(Qt::NoPen);
        // A picture has no single colour; the brush only marks the area as filled, since logStroke
        // drops an entry with neither pen nor brush.
        stroke.brush = QBrush(Qt::black);
        stroke.opaque = true;
        logStroke(std::move(stroke));
    }
    repaintLater();
}

double PictureBox::textWidth(const QString& text) const
{
    // Negative on a scale that runs from right to left, so that adding it to the start position
    // still gives the end of the text.
    return shapedText(text).width * m_textScale / pixelsPerUnitX();
}

double PictureBox::textHeight(const QString& text) const
{
    Q_UNUSED(text);
    return metrics().height() * m_textScale / pixelsPerUnitY();
}

// The box is relative to the position a text would be printed at; adding that position gives the
// ink that print() logs. It is empty for a text without visible glyphs.
QRectF PictureBox::textInk(const QString& text) const
{
    const QRectF ink = shapedText(text).ink;
    if (ink.isEmpty())
        return {};
    const double across = m_textScale / pixelsPerUnitX();
    const double down = m_textScale / pixelsPerUnitY();
    return QRectF(QPointF(ink.left() * across, ink.top() * down), QPointF(ink.right() * across, ink.bottom() * down))
        .normalized();
}

// The copy returned shares its pixels with the box until the next draw, when QImage separates the
// two, so later drawing does not change it.
QImage PictureBox::image() const
{
    endPainting();
    return imageAtSize();
}

void PictureBox::repaintLater()
{
    // Many draws between two paint events ask for one update only; paintEvent clears the flag.
    if (m_repaintAsked)
        return;
    m_repaintAsked = true;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // Without this reset no later draw would ask for a repaint again.
    m_repaintAsked = false;
    endPainting();
    QPainter p(this);
    // Covers any part of the widget that the image does not reach, as the opaque paint attribute
    // requires.
    p.fillRect(rect(), m_backColour);
    p.drawImage(0, 0, imageAtSize());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Sets the size only; the drawing is kept and is brought to the new size by the next use of
    // the image.
    ensureImageSize(qMax(1, width()), qMax(1, height()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // The image is drawn unscaled from the widget's top left, so a widget position is an image
    // pixel and toLogical applies to it directly.
    const QPointF l = toLogical(event->position());
    emit mouseDown(mouseButtonCode(event->buttons() | event->button()), l.x(), l.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF l = toLogical(event->position());
    // Reports all buttons held during the move, 0 if none is.
    emit mouseMove(mouseButtonCode(event->buttons()), l.x(), l.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF l = toLogical(event->position());
    // Reports the released button alone, because buttons() no longer contains it at this point.
    emit mouseUp(mouseButtonCode(event->button()), l.x(), l.y());
    // Qt sends the release to the widget that took the press, so a drag that ends outside gives
    // mouseUp without a click. Any button counts as a click here.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
