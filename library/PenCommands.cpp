/*
 * Turns a short text of pen commands into lines on the current picture, in one pass from left to
 * right. Prefix letters set two flags that a blank clears, while the remaining letters take the
 * number after them and either change the pen's settings or move it. Position, flags and scale
 * live only for one call; colour, style and width are set on the picture itself, so they affect
 * the lines drawn after them.
 */
#include "library/PenCommands.h"

#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "platform/PictureBox.h"

namespace {

// Has to include each letter DrawCommands handles after its prefixes: one missing here is skipped
// before its case can run.
bool isCommandLetter(QChar c)
{
    switch (c.unicode()) {
    case u'c': case u'y': case u'w': case u's':
    case u'u': case u'd': case u'l': case u'r':
    case u'e': case u'f': case u'g': case u'h': case u'm':
        return true;
    default:
        return false;
    }
}

} // namespace

void DrawCommands(double x, double y, const QString& commands)
{
    PictureBox* pic = CurrentPicture;
    if (!pic)
        return;
    // Lower case matches the case labels, and the added last blank gives the final command's
    // argument an end.
    const QString text = QLatin1Char(' ') + TrimBlanks(commands).toLower() + QLatin1Char(' ');
    const QStringView view(text);
    const double k = TextScaleY;

    double penX = static_cast<double>(x + TextOffsetX);
    double penY = static_cast<double>(y * TextScaleY);
    bool draw = true;
    bool move = true;
    int32_t scale = 1;

    // The flags are independent: with b the pen moves without a line, with n it draws and stays at
    // its start, with both nothing happens.
    auto motion = [&](double dx, double dy) {
        if (draw)
            pic->line(QPointF(penX, penY), QPointF(penX + dx, penY + dy));
        if (move) {
            penX += dx;
            penY += dy;
        }
    };

    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text[i];
        if (c == u'b')
            draw = false;
        else if (c == u'n')
            move = false;
        else if (c == u' ')
            draw = move = true;
        // The loop steps one character at a time, so the digits, signs and commas of an argument
        // already read come past again and are dropped here.
        if (!isCommandLetter(c))
            continue;

        qsizetype blank = text.indexOf(QLatin1Char(' '), i + 1);
        if (blank < 0)
            blank = length;
        const QStringView argument = view.mid(i + 1, blank - i - 1);

        if (c == u'm') {
            const qsizetype comma = text.indexOf(QLatin1Char(','), i + 1);
            double dx, dy = 0;
            if (comma < 0) {
                dx = LeadingNumber(argument);
            } else {
                dx = LeadingNumber(view.mid(i + 1, comma - i - 1));
                qsizetype end = text.indexOf(QLatin1Char(' '), comma + 1);
                if (end < 0)
                    end = length;
                dy = LeadingNumber(view.mid(comma + 1, end - comma - 1));
            }
            // With scale 2 and TextScaleY 1.5, "m10,-5" moves 20 right and 15 up.
            motion(dx * scale, dy * scale * k);
            continue;
        }

        const double n = LeadingNumber(argument);
        switch (c.unicode()) {
        case u'c': {
            const auto code = toInt32(n);
            if (!code)
                return; // a value that is no colour ends the figure
            SetDrawColour(*code);
            break;
        }
        case u'y': {
            const auto style = toInt32(n);
            if (!style || !pic->setLineStyle(*style))
                return;
            break;
        }
        case u'w': {
            const auto width = toInt32(n);
            if (!width || !pic->setLineWidth(*width))
                return;
            break;
        }
        case u's': {
            const auto factor = toInt32(n);
            if (!factor)
                return;
            // Replaces the earlier factor, so s2 followed by s3 gives 3, and it outlasts blanks,
            // unlike the prefixes.
            scale = *factor;
            break;
        }
        case u'u': motion(0, -n * k * scale); break;
        case u'd': motion(0, n * k * scale); break;
        case u'l': motion(-n * scale, 0); break;
        case u'r': motion(n * scale, 0); break;
        case u'e': motion(n * scale, -n * scale * k); break;
        case u'f': motion(n * scale, n * scale * k); break;
        case u'g': motion(-n * scale, n * scale * k); break;
        // With scale 2, h5 goes (5 - 1) * 2 = 8 left.
        case u'h': motion(-(n - 1) * scale, -(n - 1) * scale * k); break;
        default: break;
        }
    }

    // penY already includes the vertical scale, so it is divided out again; a scale of 0 has no
    // inverse and leaves the current y alone.
    if (k != 0)
        pic->setCurrentY(penY / k);
    pic->setLineStyle(PictureBox::Solid);
    pic->setLineWidth(1);
    SetDrawColour(Black);
}
