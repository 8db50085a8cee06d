#include "platform/TextFit.h"

#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Half a pixel past the edge is antialiasing, not a fault; glyph boxes of
// neighbouring lines or a subscript that meet by less than a pixel touch
// rather than overlap.
constexpr double EdgeSlackPixels = 0.5;
constexpr double OverlapPixels = 1.0;

bool seen(const TextLogEntry& entry)
{
    return entry.visible && !entry.covered && !entry.ink.isEmpty();
}

bool sameFont(const TextLogEntry& a, const TextLogEntry& b)
{
    return a.fontName == b.fontName && a.pointSize == b.pointSize && a.bold == b.bold;
}

// Two prints that put the same glyphs on the same spot: the same text again,
// or a text printed over its own beginning ("I", then "I = 2.04mA").
bool sameGlyphs(const TextLogEntry& a, const TextLogEntry& b)
{
    if (!sameFont(a, b) || a.x != b.x || a.y != b.y)
        return false;
    return a.text.startsWith(b.text) || b.text.startsWith(a.text);
}

} // namespace

// ---- Strokes across letters, texts printed twice, strokes off the edge ----

namespace {

// A pixel of a letter is one its glyph covers at least a quarter; a stroke
// is drawn without antialiasing, so its pixels are whole.
constexpr int GlyphLevel = 64;
constexpr int StrokeLevel = 128;
// A stroke whose ends lie more than this past the picture's edge is cut by it.
constexpr double EdgeCutPixels = 3.0;

// A picture enlarged from its design size is judged at the design size: its
// strokes stand on the enlarged pixels of the design-size picture and its
// texts are the design-size texts scaled, so the masks below are drawn shrunk
// back by the text scale.  Edges that meet by less than one of those pixels
// then touch at every size as they do at the design size, and only a real
// difference of the figure counts.
struct MaskFrame {
    QRect area;        // in pixels of the design-size picture
    double scale = 1;  // picture pixels per design-size pixel

    void setUp(QPainter& painter) const
    {
        painter.translate(-area.topLeft());
        painter.scale(1 / scale, 1 / scale);
    }
};

MaskFrame maskFrame(const PictureBox& picture, const QRectF& logical, double scale)
{
    const QRectF pixels = QRectF(picture.toPixel(logical.topLeft()), picture.toPixel(logical.bottomRight())).normalized();
    const double s = scale > 0 ? scale : 1;
    const QRectF design(pixels.topLeft() / s, pixels.bottomRight() / s);
    return {design.toAlignedRect().adjusted(-1, -1, 1, 1), s};
}

// Draws a logged stroke in the mask's colours.  Its pen keeps its width in
// pixels of the design-size picture, at least one: a picture enlarged by
// `scale` drew it that much wider.
void replay(QPainter& painter, const StrokeLogEntry& stroke, const QColor& penColour, const QColor& brushColour,
            double scale)
{
    QPen pen = stroke.pen;
    if (pen.style() != Qt::NoPen)
        pen.setColor(penColour);
    if (scale != 1) {
        pen.setWidthF(std::max(1.0, std::round(pen.widthF() / scale)));
        pen.setCosmetic(true);
    }
    QBrush brush = stroke.brush;
    if (brush.style() != Qt::NoBrush)
        brush.setColor(brushColour);
    painter.setPen(pen);
    painter.setBrush(brush);
    switch (stroke.kind) {
    case StrokeLogEntry::Line: painter.drawLine(stroke.line); break;
    case StrokeLogEntry::Rect: painter.drawRect(stroke.rect); break;
    case StrokeLogEntry::Path: painter.drawPath(stroke.path); break;
    }
}

QImage blankMask(const QRect& area)
{
    QImage mask(area.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    return mask;
}

// The text's letters, white on black, over the frame's area.
QImage glyphMask(const TextLogEntry& text, const MaskFrame& frame)
{
    QImage mask = blankMask(frame.area);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    frame.setUp(painter);
    painter.setFont(text.font);
    painter.setPen(Qt::white);
    QStaticText layout(text.text);
    layout.setTextFormat(Qt::PlainText);
    drawShapedText(painter, text.pixel, layout, text.scale);
    return mask;
}

bool inked(QRgb pixel, int level)
{
    return qGreen(pixel) >= level;
}

// Whether a stroke's pixel lies on a letter's pixel.  A line that only
// touches a letter's edge does not count: labels beside wires do.
bool meets(const QImage& glyphs, const QImage& strokes)
{
    for (int y = 0; y < glyphs.height(); ++y) {
        const auto* g = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(strokes.constScanLine(y));
        for (int x = 0; x < glyphs.width(); ++x) {
            if (inked(g[x], GlyphLevel) && inked(s[x], StrokeLevel))
                return true;
        }
    }
    return false;
}

CrossingStroke crossingStroke(const PictureBox& picture, const StrokeLogEntry& stroke, bool after)
{
    CrossingStroke named;
    named.drawnAfter = after;
    switch (stroke.kind) {
    case StrokeLogEntry::Line:
        named.kind = CrossingStroke::Line;
        named.from = picture.toLogical(stroke.line.p1());
        named.to = picture.toLogical(stroke.line.p2());
        break;
    case StrokeLogEntry::Rect:
        named.kind = stroke.opaque                        ? CrossingStroke::FilledBox
                     : stroke.pen.style() == Qt::NoPen ? CrossingStroke::Point
                                                       : CrossingStroke::Box;
        named.from = picture.toLogical(stroke.rect.topLeft());
        named.to = picture.toLogical(stroke.rect.bottomRight());
        break;
    case StrokeLogEntry::Path:
        named.kind = CrossingStroke::Curve;
        named.from = picture.toLogical(stroke.path.boundingRect().topLeft());
        named.to = picture.toLogical(stroke.path.boundingRect().bottomRight());
        break;
    }
    return named;
}

QString strokeName(const CrossingStroke& stroke)
{
    const auto at = [](QPointF p) { return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1); };
    const QString ends = at(stroke.from) + QLatin1Char('-') + at(stroke.to);
    switch (stroke.kind) {
    case CrossingStroke::None: break;
    case CrossingStroke::Line: return QStringLiteral("line ") + ends;
    case CrossingStroke::Box: return QStringLiteral("box ") + ends;
    case CrossingStroke::FilledBox: return QStringLiteral("filled box ") + ends;
    case CrossingStroke::Point: return QStringLiteral("point ") + ends;
    case CrossingStroke::Curve: return QStringLiteral("circle or arc in ") + ends;
    }
    return QStringLiteral("strokes");
}

QString crossingName(const CrossingStroke& stroke)
{
    return strokeName(stroke) + (stroke.drawnAfter ? QStringLiteral(" drawn after it") : QStringLiteral(" drawn before it"));
}

// How many of the letters' pixels lie on the mask's pixels, and how many off.
struct Coverage {
    int on = 0;
    int off = 0;
};

Coverage coverage(const QImage& glyphs, const QImage& fill)
{
    Coverage counted;
    for (int y = 0; y < glyphs.height(); ++y) {
        const auto* g = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y));
        const auto* f = reinterpret_cast<const QRgb*>(fill.constScanLine(y));
        for (int x = 0; x < glyphs.width(); ++x) {
            if (!inked(g[x], GlyphLevel))
                continue;
            if (inked(f[x], StrokeLevel))
                ++counted.on;
            else
                ++counted.off;
        }
    }
    return counted;
}

// A filled shape drawn before a text in a colour of the figure (not the
// back colour) is the ground the text stands on only where it takes in all
// of the letters, alone or with other shapes of its colour beside it (a
// label on a coloured panel).  One that takes in some letters and not the
// others runs its edge through them: a label over a battery's plate, a
// column of results over a box of the drawing.  Returns such a shape, the
// last drawn of its colour, or nothing.
std::optional<CrossingStroke> splitGround(const PictureBox& picture, qsizetype index, const MaskFrame& frame,
                                          const QVector<const StrokeLogEntry*>& near, const QImage& glyphs)
{
    QVector<QRgb> colours;
    for (const StrokeLogEntry* stroke : near) {
        if (index >= stroke->textsBefore && stroke->opaque && !stroke->background
            && !colours.contains(stroke->brush.color().rgb()))
            colours << stroke->brush.color().rgb();
    }
    for (const QRgb colour : colours) {
        QImage fill = blankMask(frame.area);
        const StrokeLogEntry* last = nullptr;
        {
            QPainter painter(&fill);
            frame.setUp(painter);
            for (const StrokeLogEntry* stroke : near) {
                if (index < stroke->textsBefore || !stroke->opaque)
                    continue;
                // A shape of another colour (the back colour too) drawn
                // later paints over this one.
                const bool same = !stroke->background && stroke->brush.color().rgb() == colour;
                StrokeLogEntry surface = *stroke;
                surface.pen = QPen(Qt::NoPen);
                replay(painter, surface, Qt::white, same ? Qt::white : Qt::black, frame.scale);
                if (same)
                    last = stroke;
            }
        }
        const Coverage counted = coverage(glyphs, fill);
        if (last && counted.on > 0 && counted.off > 0)
            return crossingStroke(picture, *last, false);
    }
    return std::nullopt;
}

// The strokes the picture shows over a text's letters: those drawn before it
// that no opaque shape hid again before it was printed, and everything drawn
// after it.  Returns the last that meets the letters on its own (None when
// only several together do), or a filled shape below the text whose edge runs
// through its letters, or nothing.
std::optional<CrossingStroke> crossingOf(const PictureBox& picture, qsizetype index, const TextLogEntry& text)
{
    const MaskFrame frame = maskFrame(picture, text.ink, text.scale);
    const QRectF area(QPointF(frame.area.topLeft()) * frame.scale,
                      QPointF(frame.area.bottomRight() + QPoint(1, 1)) * frame.scale);
    QVector<const StrokeLogEntry*> near;
    for (const StrokeLogEntry& stroke : picture.strokeLog()) {
        if (stroke.bounds.intersects(area))
            near << &stroke;
    }
    if (near.isEmpty())
        return std::nullopt;
    QImage strokes = blankMask(frame.area);
    {
        QPainter painter(&strokes);
        frame.setUp(painter);
        for (const StrokeLogEntry* stroke : near) {
            if (index < stroke->textsBefore) {
                replay(painter, *stroke, Qt::white, Qt::white, frame.scale);
                continue;
            }
            // Before the text: what is painted in the back colour erases, an
            // opaque shape is the ground the text stands on.
            const QColor ink = stroke->background ? Qt::black : Qt::white;
            replay(painter, *stroke, ink, stroke->opaque ? QColor(Qt::black) : ink, frame.scale);
        }
    }
    const QImage glyphs = glyphMask(text, frame);
    if (!meets(glyphs, strokes))
        return splitGround(picture, index, frame, near, glyphs);
    // Name the last stroke that on its own meets the letters.
    for (auto it = near.rbegin(); it != near.rend(); ++it) {
        const StrokeLogEntry& stroke = **it;
        const bool after = index < stroke.textsBefore;
        if (!after && stroke.background)
            continue;
        QImage alone = blankMask(frame.area);
        {
            QPainter painter(&alone);
            frame.setUp(painter);
            replay(painter, stroke, Qt::white, stroke.opaque && !after ? Qt::black : Qt::white, frame.scale);
        }
        if (meets(glyphs, alone))
            return crossingStroke(picture, stroke, after);
    }
    return CrossingStroke{};
}

// The part of the picture's logical area that shows: a picture placed in
// another picture shows only as much as its holder reaches (the graph
// window's caption strip is wider than the box that holds it), and one
// standing in a window only as much as the window's panels and its client
// area reach.
QRectF shownPart(const PictureBox& picture, const QRectF& area)
{
    // A picture kept hidden (the calculations page) is shown whole elsewhere.
    if (!picture.isVisibleTo(picture.window()))
        return area;
    QRect shown = picture.rect();
    const QWidget* widget = &picture;
    QPoint offset;
    // Up to the window's own client area: where the window stands in the
    // main window is the student's to move.
    while (!widget->isWindow() && !qobject_cast<const Form*>(widget) && widget->parentWidget()) {
        offset += widget->pos();
        widget = widget->parentWidget();
        shown &= widget->rect().translated(-offset);
        if (shown.isEmpty())
            return {};
    }
    if (shown == picture.rect())
        return area;
    const QPointF far(shown.x() + shown.width(), shown.y() + shown.height());
    return area.intersected(QRectF(picture.toLogical(shown.topLeft()), picture.toLogical(far)).normalized());
}

bool cutByEdge(const StrokeLogEntry& stroke, const QRectF& image, const QRectF& reach)
{
    // A formula's bar leaves only with its text, which counts as the text's.
    if (stroke.pen.style() == Qt::NoPen || stroke.background || stroke.partOfText)
        return false;
    return stroke.bounds.intersects(image) && !reach.contains(stroke.bounds);
}

} // namespace

std::optional<TextFitFault> figureLeavingFault(const PictureBox& picture)
{
    if (!PictureBox::fitRecording())
        return std::nullopt;
    const QRectF image(0, 0, picture.image().width(), picture.image().height());
    const double slack = EdgeCutPixels * picture.textScale();
    const QRectF reach = image.adjusted(-slack, -slack, slack, slack);
    const StrokeLogEntry* first = nullptr;
    int cut = 0;
    for (const StrokeLogEntry& stroke : picture.strokeLog()) {
        if (cutByEdge(stroke, image, reach)) {
            ++cut;
            if (!first)
                first = &stroke;
        }
    }
    if (!first)
        return std::nullopt;
    return TextFitFault{TextFitFault::LeavesPicture, {}, {},
                        QStringLiteral("%1 strokes, the first a %2").arg(cut).arg(strokeName(crossingStroke(picture, *first, false))), {}};
}

QVector<TextFitFault> textFitFaults(const PictureBox& picture)
{
    QVector<TextFitFault> faults;
    // Slack in pixels of the design-size picture, which a larger one
    // enlarges by its text scale.
    const double unitsX = picture.textScale() / std::abs(picture.pixelsPerUnitX());
    const double unitsY = picture.textScale() / std::abs(picture.pixelsPerUnitY());
    const double dx = EdgeSlackPixels * unitsX;
    const double dy = EdgeSlackPixels * unitsY;
    const QRectF scale =
        QRectF(picture.scaleLeft(), picture.scaleTop(), picture.scaleWidth(), picture.scaleHeight()).normalized();
    const QRectF area = shownPart(picture, scale).adjusted(-dx, -dy, dx, dy);

    QVector<const TextLogEntry*> texts;
    for (const TextLogEntry& entry : picture.textLog()) {
        if (!seen(entry))
            continue;
        const bool again = std::any_of(texts.begin(), texts.end(), [&](const TextLogEntry* earlier) {
            return earlier->text == entry.text && sameGlyphs(*earlier, entry);
        });
        if (!again)
            texts << &entry;
    }
    for (const TextLogEntry* text : texts) {
        if (!area.contains(text->ink))
            faults.append({TextFitFault::Outside, *text, {}, {}, {}});
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const TextLogEntry& a = *texts[i];
            const TextLogEntry& b = *texts[j];
            if (sameGlyphs(a, b))
                continue;
            const QRectF both = a.ink.intersected(b.ink);
            if (both.width() > OverlapPixels * unitsX && both.height() > OverlapPixels * unitsY)
                faults.append({TextFitFault::Overlap, a, b, {}, {}});
        }
    }
    const QVector<TextLogEntry>& log = picture.textLog();
    if (PictureBox::fitRecording()) {
        QVector<const TextLogEntry*> crossed;
        for (qsizetype i = 0; i < log.size(); ++i) {
            const TextLogEntry& entry = log[i];
            if (!seen(entry))
                continue;
            const bool known = std::any_of(crossed.begin(), crossed.end(), [&](const TextLogEntry* earlier) {
                return earlier->text == entry.text && sameGlyphs(*earlier, entry);
            });
            if (known)
                continue;
            if (const std::optional<CrossingStroke> crossing = crossingOf(picture, i, entry)) {
                crossed << &entry;
                faults.append({TextFitFault::Crossed, entry, {}, crossingName(*crossing), *crossing});
            }
        }
    }
    // Prints that stay on the picture; one in the back colour wipes the same
    // text off its spot.
    QVector<const TextLogEntry*> shown;
    QVector<const TextLogEntry*> twice;
    for (const TextLogEntry& entry : log) {
        if (!entry.visible || entry.ink.isEmpty())
            continue;
        const auto same = [&](const TextLogEntry* earlier) {
            return earlier->text == entry.text && sameGlyphs(*earlier, entry);
        };
        if (entry.colour == picture.backColour()) {
            shown.erase(std::remove_if(shown.begin(), shown.end(), same), shown.end());
            continue;
        }
        const bool again = std::any_of(shown.begin(), shown.end(), [&](const TextLogEntry* earlier) {
            return same(earlier) && !earlier->covered;
        });
        if (again && !entry.covered && std::none_of(twice.begin(), twice.end(), same)) {
            twice << &entry;
            faults.append({TextFitFault::Overprinted, entry, {}, {}, {}});
        }
        shown << &entry;
    }
    if (std::optional<TextFitFault> leaving = figureLeavingFault(picture))
        faults.append(*leaving);
    return faults;
}

// ---- Captions of controls ----

namespace {

QString controlName(const QWidget& control)
{
    const QVariant index = control.property("controlIndex");
    return index.isValid() ? QStringLiteral("%1(%2)").arg(control.objectName()).arg(index.toInt())
                           : control.objectName();
}

// The size a caption takes at the control's font, wrapped at `room`'s width
// when `wrap`, each line otherwise.
QSize captionSize(const QFontMetrics& metrics, const QString& caption, const QRect& room, bool wrap)
{
    const int flags = Qt::TextShowMnemonic | (wrap ? Qt::TextWordWrap : 0);
    return metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, caption).size();
}

QSize captionSize(const QWidget& control, const QString& caption, const QRect& room, bool wrap)
{
    return captionSize(control.fontMetrics(), caption, room, wrap);
}

QString misfit(const QSize& needed, const QRect& room)
{
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return QString();
    return QStringLiteral("needs %1 x %2 px, has %3 x %4").arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
}

QString buttonMisfit(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    // A button's caption is one line for each line break, centred and cut
    // at the edges.
    return misfit(captionSize(button, button.text(), room, false), room);
}

QString labelMisfit(const QLabel& label)
{
    if (label.textFormat() == Qt::RichText || !label.pixmap().isNull())
        return QString();
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const int indent = label.indent() >= 0 ? label.indent()
                                           : (label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    const auto* wrapping = qobject_cast<const Label*>(&label);
    if (wrapping && wrapping->wrapsAnywhere()) {
        // Drawn from the room's corner, broken at any character.
        const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                              Qt::TextWrapAnywhere, label.text());
        return misfit(needed.size(), room);
    }
    if (label.alignment() & Qt::AlignLeft)
        room.adjust(indent, 0, 0, 0);
    // A label that shrinks its caption prints it in the smaller size that fits.
    const QFontMetrics metrics =
        wrapping && wrapping->shrinksToFit() ? QFontMetrics(wrapping->captionFont(), &label) : label.fontMetrics();
    return misfit(captionSize(metrics, label.text(), room, label.wordWrap()), room);
}

// Whether some of the control lies inside every control that holds it, up to
// the window: one placed wholly outside is not seen.
bool inView(const QWidget& control, const QWidget& window)
{
    QRect area = control.rect();
    const QWidget* widget = &control;
    while (widget != &window && widget->parentWidget()) {
        area = area.translated(widget->pos()).intersected(widget->parentWidget()->rect());
        widget = widget->parentWidget();
        if (area.isEmpty())
            return false;
    }
    return true;
}

// How a control's caption misfits it at its font; empty when it fits or the
// control shows no caption.  `caption` receives the caption.
QString captionMisfit(const QWidget& control, QString& caption)
{
    caption.clear();
    QString detail;
    if (const auto* tool = qobject_cast<const QToolButton*>(&control)) {
        // A tool bar's button shows its icon, its caption as a tip.
        const bool showsCaption = tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull();
        caption = tool->text();
        if (showsCaption && !caption.isEmpty())
            detail = misfit(captionSize(*tool, caption, tool->rect(), false), tool->rect().adjusted(2, 2, -2, -2));
    } else if (const auto* command = qobject_cast<const CommandButton*>(&control)) {
        caption = command->text();
        const QRect room = command->captionRoom();
        if (!caption.isEmpty())
            detail = misfit(QFontMetrics(command->captionFont()).boundingRect(QRect(), Qt::TextShowMnemonic, caption).size(), room);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        caption = button->text();
        if (!caption.isEmpty())
            detail = buttonMisfit(*button);
    } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        caption = label->text();
        if (!caption.isEmpty())
            detail = labelMisfit(*label);
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        caption = frame->title();
        const QRect room = frame->rect().adjusted(8, 0, -8, 0);
        if (!caption.isEmpty())
            detail = misfit(QSize(frame->fontMetrics().horizontalAdvance(caption), 0), room);
    } else if (const auto* panel = qobject_cast<const Panel*>(&control)) {
        caption = panel->caption();
        const QRect room = control.contentsRect().adjusted(4, 0, -4, 0);
        if (!caption.isEmpty())
            detail = misfit(captionSize(control, caption, room, true), room);
    }
    return detail;
}

} // namespace

bool captionFits(const QWidget& control)
{
    QString caption;
    return captionMisfit(control, caption).isEmpty();
}

QVector<CaptionFitFault> captionFitFaults(const QWidget& window)
{
    QVector<CaptionFitFault> faults;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow() || !inView(*control, window))
            continue;
        QString caption;
        const QString detail = captionMisfit(*control, caption);
        if (!detail.isEmpty())
            faults.append({controlName(*control), caption, detail});
    }
    return faults;
}
