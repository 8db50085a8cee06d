#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QVector>
#include <QWidget>
#include <memory>
#include <optional>

class QPainter;

// One text printed on a picture since the last Cls, as tests read it back.
struct TextLogEntry {
    QString text;
    double x = 0;          // logical position of the text cell's top left
    double y = 0;
    QColor colour;
    double pointSize = 0;
    bool bold = false;
    bool underline = false;
    bool visible = true;   // false when printed wholly outside the picture
    QString fontName;
    double width = 0;      // logical width of the text cell (its advance)
    QRectF ink;            // logical box of the drawn glyphs; empty for blanks
    bool covered = false;  // a later opaque filled box hides all of its glyphs
    QFont font;            // the font it was printed in
    QPointF pixel;         // pixel position of the cell's top left
    double scale = 1;      // the picture's text scale it was printed at
};

// A formula figure printed as several texts and strokes (a stacked fraction,
// a root sign over its radicand), as it reads in one line: the texts from
// textLog()[firstText] to textLog()[endText - 1] read as `reading`, a piece
// standing at (x, y) on the line of the label before it.
struct FormulaLogEntry {
    qsizetype firstText = 0;
    qsizetype endText = 0;
    QString reading;       // e.g. "√(3² + 4²)", "((1)/(2 × pi × f × C))"
    double x = 0;          // logical left of the figure
    double y = 0;          // logical top of the line the figure stands on
    double width = 0;      // logical width of the figure
};

// A worked step's operand as printed, beside the true value it stands for.
struct WorkedOperandLogEntry {
    QString text;
    double trueValue = 0;
};

// A worked step's result as printed, beside the true value it was worked
// from, and whether the step's true operands give that printed result; and
// its operands.
struct WorkedResultLogEntry {
    QString text;
    double trueValue = 0;
    bool fromTrueOperands = true;
    QVector<WorkedOperandLogEntry> operands = {};
};

// Draws a laid-out text with its cell's top left at a pixel point, `scale`
// times its laid-out size.
void drawShapedText(QPainter& painter, QPointF at, const QStaticText& layout, double scale);

// One stroke or painted area on a picture, in pixels, kept while fit
// recording is on: the fit checks replay the strokes near a text to find
// the letters they cross, and the strokes the picture's edge cuts.
struct StrokeLogEntry {
    enum Kind { Line, Rect, Path };
    Kind kind = Line;
    QLineF line;                // Line
    QRectF rect;                // Rect: drawn with the pen and filled with the brush
    QPainterPath path;          // Path: ellipse, arc or pie
    QPen pen;
    QBrush brush;
    bool opaque = false;        // a surface that hides what is below: a filled box or disc, an image
    bool background = false;    // painted in the picture's back colour only
    qsizetype textsBefore = 0;  // texts printed before it since the last clear
    QRectF bounds;              // pixels it may touch
    bool partOfText = false;    // a formula's bar or root sign (PictureBox::TextStrokes)
};

// One figure drawn on a picture, recorded only while shape recording is on
// (tests check what a routine drew through it).
struct ShapeLogEntry {
    enum Kind { Line, Box, FilledBox, Circle, Point, Polygon };
    Kind kind = Line;
    QPointF from;          // line start, box corner, circle centre, point
    QPointF to;            // line end, other box corner
    double radius = 0;
    std::optional<double> start, end;
    double aspect = 1;
    QColor colour;
    int lineWidth = 1;
    int lineStyle = 0;
    bool filled = false;   // circle drawn with a solid fill
    QPolygonF corners;     // polygon
};

// The drawing surface.  It keeps a persistent image (what is drawn stays
// until cls()), maps a logical scale onto its pixel size and carries the
// drawing attributes that the drawing routines set and rely on: current
// point, colours, line style and width, fill style, draw mode and font.
// One logical unit is the same number of pixels across and down, so a circle
// stays round and an angle shows as drawn: the scale fills the box as far as
// its shape allows and the spare band lies right or below, in the back
// colour.  Line widths are pixels; texts print at their point size times
// the text scale, which the owner of the picture sets so that texts grow and
// shrink with the drawing.  Setters that can reject a value return false and
// leave the attribute unchanged.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5, InsideSolid = 6 };
    enum FillStyle {
        FillSolid = 0, FillTransparent = 1, FillHorizontal = 2, FillVertical = 3,
        FillUpwardDiagonal = 4, FillDownwardDiagonal = 5, FillCross = 6, FillDiagonalCross = 7
    };
    enum DrawMode { NotMergePen = 2, MaskNotPen = 3, NotCopyPen = 4, Invert = 6, XorPen = 7,
                    MaskPen = 9, CopyPen = 13, MergePen = 15 };

    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // Logical scale: (left, top) is the top-left corner, width and height the
    // logical extent of the whole box.  Without a scale the units are pixels.
    void setScale(double left, double top, double width, double height);
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    double scaleLeft() const { return m_scaleLeft; }
    double scaleTop() const { return m_scaleTop; }
    double scaleWidth() const;
    double scaleHeight() const;

    // Texts print this many times their point size: a picture drawn larger
    // than its design size scales its texts with it, and a layout that
    // measures a text places against the same measure at every size.
    void setTextScale(double factor);
    double textScale() const { return m_textScale; }

    // How far, in picture units, the ink of a one-pixel line may stand from
    // where it is drawn: its pixel, on the enlarged design pixel of a
    // picture drawn at another size (see gridPixel).
    double strokeInkReach() const;

    // Pixel size of the surface; resizing keeps what was drawn.
    void setPixelSize(int width, int height);

    // Clears the image to the background colour, puts the current point at
    // the top left and empties the text log.
    void cls();

    QColor backColour() const { return m_backColour; }
    void setBackColour(const QColor& colour); // also clears, as a new background does

    QColor foreColour() const { return m_foreColour; }
    void setForeColour(const QColor& colour) { m_foreColour = colour; }
    QColor fillColour() const { return m_fillColour; }
    void setFillColour(const QColor& colour) { m_fillColour = colour; }

    int lineStyle() const { return m_lineStyle; }
    bool setLineStyle(int style);
    int lineWidth() const { return m_lineWidth; }
    bool setLineWidth(int width);
    int fillStyle() const { return m_fillStyle; }
    bool setFillStyle(int style);
    int drawMode() const { return m_drawMode; }
    bool setDrawMode(int mode);

    double currentX() const { return m_current.x(); }
    double currentY() const { return m_current.y(); }
    QPointF currentPoint() const { return m_current; }
    void setCurrentX(double x) { m_current.setX(x); }
    void setCurrentY(double y) { m_current.setY(y); }
    void setCurrentPoint(QPointF p) { m_current = p; }

    // Font of printed text.
    QString fontName() const { return m_font.family(); }
    void setFontName(const QString& name);
    double fontSize() const { return m_fontPoints; }
    bool setFontSize(double points);
    bool fontBold() const { return m_font.bold(); }
    void setFontBold(bool bold);
    bool fontItalic() const { return m_font.italic(); }
    void setFontItalic(bool italic);
    bool fontUnderline() const { return m_font.underline(); }
    void setFontUnderline(bool underline);

    // Drawing.  Points are logical; a missing colour means the fore colour.
    void line(QPointF from, QPointF to, std::optional<QColor> colour = std::nullopt);
    void lineTo(QPointF to, std::optional<QColor> colour = std::nullopt);
    void box(QPointF corner1, QPointF corner2, std::optional<QColor> colour = std::nullopt);
    void filledBox(QPointF corner1, QPointF corner2, std::optional<QColor> colour = std::nullopt);
    // Circle, ellipse, arc or pie.  Angles in radians counterclockwise from the
    // right; a negative angle draws the radius line to its absolute value.
    // Aspect is vertical over horizontal radius: at 1 or less the radius is
    // the horizontal one, above 1 the vertical one.
    void circle(QPointF centre, double radius, std::optional<QColor> colour = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                double aspect = 1.0);
    // A polygon filled in one colour without an outline (its overlapping
    // parts filled too): one shape where many wide strokes would draw it.
    void filledPolygon(const QPolygonF& corners, std::optional<QColor> colour = std::nullopt);
    void pset(QPointF p, std::optional<QColor> colour = std::nullopt);
    QColor point(QPointF p) const;
    // Prints one line of text with its cell's top left at the current point;
    // afterwards the current point is at the left edge one line lower.
    void print(const QString& text);
    // Paints an image with its top left at a logical point, at its own size or
    // scaled to a logical size.
    void paintImage(const QImage& image, QPointF topLeft, std::optional<QSizeF> size = std::nullopt);

    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("X")) const;
    // The box of a text's glyphs in the current font, in logical units from
    // the top left of its cell: where its letters reach, which a label kept
    // clear of a line needs to know.  Empty for blanks.
    QRectF textInk(const QString& text) const;

    const QVector<TextLogEntry>& textLog() const { return m_textLog; }

    // The formula figures printed since the last clear, each recorded by
    // its printing routine once its texts are printed.
    const QVector<FormulaLogEntry>& formulaLog() const { return m_formulaLog; }
    void logFormula(const FormulaLogEntry& entry) { m_formulaLog.append(entry); }
    // The worked steps' results drawn since the last Cls, with their true values.
    const QVector<WorkedResultLogEntry>& workedResultLog() const { return m_workedResultLog; }
    void logWorkedResult(const WorkedResultLogEntry& entry) { m_workedResultLog.append(entry); }

    // Stroke recording for the fit checks, for every picture at once; off by
    // default so drawing stays cheap.  A picture keeps at most
    // MaxLoggedStrokes strokes between clears.
    static void setFitRecording(bool on);
    static bool fitRecording();
    static constexpr qsizetype MaxLoggedStrokes = 200000;
    const QVector<StrokeLogEntry>& strokeLog() const { return m_strokeLog; }

    // While one lives, the strokes drawn belong to a text: a formula's
    // fraction bar or root sign, which reaches as far as its text does and
    // no further.  A long number carries it out of the picture with the
    // text, which the fit check then reports, not a figure.
    class TextStrokes {
    public:
        TextStrokes();
        ~TextStrokes();
        TextStrokes(const TextStrokes&) = delete;
        TextStrokes& operator=(const TextStrokes&) = delete;

    private:
        bool m_was;
    };

    // Shape recording for tests; off by default so drawing stays cheap.
    void setShapeRecording(bool on) { m_recordShapes = on; }
    const QVector<ShapeLogEntry>& shapeLog() const { return m_shapeLog; }

    // The picture as drawn, at pixel size.
    QImage image() const;

    // Logical <-> pixel conversion.
    QPointF toPixel(QPointF logical) const;
    QPointF toLogical(QPointF pixel) const;
    // Pixels per unit across and down: the same size, signed as the scale is.
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

signals:
    // Mouse events in logical units; button is 1 left, 2 right, 4 middle.
    void mouseDown(int button, double x, double y);
    void mouseMove(int button, double x, double y);
    void mouseUp(int button, double x, double y);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPainter& painter(bool antialiased) const;
    void endPainting() const;
    void ensureImageSize(int width, int height);
    QImage& imageAtSize() const;
    QPen currentPen(const QColor& colour) const;
    QBrush fillBrush() const;
    QFont pixelFont() const;
    const QFontMetricsF& metrics() const;
    struct ShapedText {
        QStaticText layout;
        double width = 0; // pixels
        QRectF ink;       // pixels, from the cell's top left
    };
    const ShapedText& shapedText(const QString& text) const;
    QRectF pixelRect(QPointF a, QPointF b) const;
    QPointF toPixel(QPointF logical, double across, double down) const;
    double gridPixel(double pixel) const;
    QPointF gridPixel(QPointF pixel) const;

    mutable QImage m_image; // brought to m_imageSize when drawn on or read
    QSize m_imageSize;
    mutable std::unique_ptr<QPainter> m_painter;
    bool m_customScale = false;
    double m_scaleLeft = 0, m_scaleTop = 0, m_scaleWidth = 1, m_scaleHeight = 1;
    QColor m_backColour = Qt::white;
    QColor m_foreColour = Qt::black;
    QColor m_fillColour = Qt::black;
    int m_lineStyle = Solid;
    int m_lineWidth = 1;
    int m_fillStyle = FillTransparent;
    int m_drawMode = CopyPen;
    QPointF m_current;
    QFont m_font;
    mutable std::optional<QFontMetricsF> m_metrics; // of m_font, reset when it changes
    mutable QString m_fontKey;                       // m_font's key, empty when it changed
    static constexpr int MaxShapedTexts = 4096;
    mutable QHash<QString, ShapedText> m_shapedTexts;
    double m_fontPoints = 8.25;
    double m_textScale = 1;
    double pixelsPerUnit() const;
    QVector<TextLogEntry> m_textLog;
    QVector<FormulaLogEntry> m_formulaLog;
    QVector<WorkedResultLogEntry> m_workedResultLog;
    bool m_recordShapes = false;
    QVector<ShapeLogEntry> m_shapeLog;
    QVector<StrokeLogEntry> m_strokeLog;

    void logStroke(StrokeLogEntry entry);

    // Asks Qt for a repaint once until the picture is painted: a curve
    // plotted point by point would ask for one at every point.
    void repaintLater();
    bool m_repaintAsked = false;

    void record(ShapeLogEntry entry);
    void coverTexts(const QRectF& logicalBox);
};
