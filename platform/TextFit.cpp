#include "platform/TextFit.h"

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

QVector<TextFitFault> textFitFaults(const PictureBox& picture)
{
    QVector<TextFitFault> faults;
    const double unitsX = 1 / std::abs(picture.pixelsPerUnitX());
    const double unitsY = 1 / std::abs(picture.pixelsPerUnitY());
    const double dx = EdgeSlackPixels * unitsX;
    const double dy = EdgeSlackPixels * unitsY;
    const QRectF area = QRectF(picture.scaleLeft(), picture.scaleTop(), picture.scaleWidth(), picture.scaleHeight())
                            .normalized()
                            .adjusted(-dx, -dy, dx, dy);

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
            faults.append({TextFitFault::Outside, *text, {}});
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const TextLogEntry& a = *texts[i];
            const TextLogEntry& b = *texts[j];
            if (sameGlyphs(a, b))
                continue;
            const QRectF both = a.ink.intersected(b.ink);
            if (both.width() > OverlapPixels * unitsX && both.height() > OverlapPixels * unitsY)
                faults.append({TextFitFault::Overlap, a, b});
        }
    }
    return faults;
}
