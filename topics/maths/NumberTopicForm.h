#pragma once

#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Services.h"
#include "shell/LateBinding.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <charconv>
#include <cstdint>
#include <span>

// What the number windows (number types, number conversion, powers and
// indices, roots) share: every set-up puts all the window's values back to
// their defaults, the sub-topics are worked examples drawn as text from a
// table of drawing procedures (each with its own x offset and vertical
// scale), and every action button but a window's own opens the equation
// editor, where the user tries the example the drawing suggests.

// A number as it was typed: the fewest figures that read back as the same
// single (up to nine, where the short text keeps seven), in the standard
// text of a double, so 12345678 and 12345.678 read in all their figures.
inline QString typedNumberText(double value)
{
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    return StandardText(shortest);
}

namespace numberKinds {

// A number label: the number as typed without its leading blank
// (1.2345, 12345.678, .5, 1E-05).
inline void FormatNumberLabel(double value, QString& out)
{
    out = TrimBlanks(typedNumberText(value));
}

// A decimal or whole number shown through the rounded display (5, 2.30, (-3)).
inline void FormatRoundedDecimal(double value, QString& out)
{
    FormatDecimal(value, out, -1);
}

inline constexpr ValueKind PositiveNumber{"Positive Decimal No.", FormatNumberLabel};
inline constexpr ValueKind PositiveDecimal{"Positive Decimal No.", FormatRoundedDecimal};
inline constexpr ValueKind PositiveWhole{"Positive Integer No.", FormatRoundedDecimal};
inline constexpr ValueKind Integer{"Integer No.", FormatRoundedDecimal};
inline constexpr ValueKind Exponent{"Exponent No.", FormatScientific};
inline constexpr ValueKind Cubed{"Cubed.", FormatVolume};

} // namespace numberKinds

// One sub-topic's drawing: its procedure, TextOffsetX and TextScaleY while
// it draws.
template <class Window>
struct NumberDrawing {
    void (Window::*draw)() = nullptr;
    int16_t offsetX = 0;
    double scaleY = TopicForm::DrawingScaleY;
};

template <class Window>
class NumberTopicForm : public ValueButtonForm<Window> {
protected:
    using ValueButtonForm<Window>::ValueButtonForm;
    using Drawing = NumberDrawing<Window>;

    // The drawings of sub-topics 0, 1, ...
    virtual std::span<const Drawing> drawings() const = 0;

    const Drawing* drawingOf(int subTopic) const
    {
        const std::span<const Drawing> all = drawings();
        return subTopic >= 0 && static_cast<std::size_t>(subTopic) < all.size()
                   ? &all[static_cast<std::size_t>(subTopic)]
                   : nullptr;
    }

    int16_t drawingOffset(int subTopic) const override
    {
        const Drawing* drawing = drawingOf(subTopic);
        return drawing ? drawing->offsetX : 0;
    }

    void drawSubTopic(int subTopic) override
    {
        const Drawing* drawing = drawingOf(subTopic);
        if (!drawing || !drawing->draw)
            return;
        const double frameScale = TextScaleY;
        TextScaleY = drawing->scaleY;
        (static_cast<Window*>(this)->*drawing->draw)();
        // The frame's results puts back the frame's own scale.
        TextScaleY = frameScale;
    }

    // The equation editor, in front of the window; the drawing stays as it is.
    void triggerPressed(int /*index*/) override { openEquationEditor(); }

    static void openEquationEditor()
    {
        if (Form* editor = shell::showWindow(QStringLiteral("EquationEditor")))
            editor->bringToFront();
    }

    // `term` repeated `count` times, joined by `joiner`, at most `width`
    // drawing units wide at a size code: when the whole row does not fit,
    // as many leading terms as fit, then an ellipsis and the last term
    // (7 × 7 × 7 × … × 7).  Every term stands at least once.
    static QString repeatedTerms(const QString& term, int count, const QString& joiner, int width, int16_t sizeCode,
                                 bool bold)
    {
        const auto row = [&](int leading, bool ellipsis) {
            QString text = term;
            for (int k = 1; k < leading; ++k)
                text += joiner + term;
            if (ellipsis)
                text += joiner + QStringLiteral("\u2026") + joiner + term;
            return text;
        };
        const auto fits = [&](const QString& text) {
            const std::optional<int16_t> w = MarkupWidth(text, sizeCode, bold);
            return w && *w <= width;
        };
        const QString whole = row(count, false);
        if (count <= 2 || fits(whole))
            return whole;
        for (int leading = count - 2; leading > 1; --leading) {
            const QString shortened = row(leading, true);
            if (fits(shortened))
                return shortened;
        }
        return row(1, true);
    }

    // A message of the window, with the information icon; an empty title is
    // the program's own.
    static void tell(const QString& text, const QString& title = QString())
    {
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(text, title, platform::MessageButtons::Ok, platform::MessageIcon::Information);
    }
};
