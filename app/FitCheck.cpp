#include "app/FitCheck.h"

#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/TopicForm.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Cases the drawings make on purpose, each named exactly: its window, the
// contents position and sub-topic that show it (position 0 for a window no
// contents entry opens; a stop without a position, a window a test opened by
// name, is named by its window and sub-topic), its picture, its text and the
// other text it overlaps or the stroke that crosses it.  A named text may list
// alternatives split by "|", and an alternative ending in "…" stands for
// every text that begins with what comes before it (a value that varies).
struct Place {
    const char* window;
    int position;
    int subTopic;
    const char* picture;
};

// Two texts of one markup: the second printed where the first one's width
// ends, on its line (a subscript after its letter, the rest of a text after
// its subscript).  Texts placed apart never qualify, whatever they read.
struct AllowedOverlap {
    Place place;
    const char16_t* text;
    const char16_t* other;
    const char* reason;
};

// A stroke named by its kind and its ends (a line) or corners (a box),
// relative to the logged place of the text it crosses, and by whether it is
// drawn after the text.  The picture's pixels place it to within a unit.
struct NamedStroke {
    CrossingStroke::Kind kind;
    double fromX, fromY, toX, toY;
    bool drawnAfter;
};
constexpr double StrokeReach = 1.0;

struct AllowedCrossing {
    Place place;
    const char16_t* text;
    NamedStroke stroke;
    const char* reason;
};

// The text after a marked-up subscript, printed where the subscript's width
// ends; its measured box takes its leading blank in.  The value after the
// equals sign is the one the window works out.
constexpr const char16_t* AfterSubscript = u" =| = \u2026";

constexpr const char* SubscriptBlank =
    "a marked-up subscript is followed where its width ends by the rest of the text, which begins with its "
    "blank (\"hie = 750R\"); the rest's measured box takes the blank in, and the subscript's last letter reaches "
    "a pixel into that blank, some 3 units short of the equals sign";
constexpr const char* SlantedLetter =
    "the subscript TH of V and R (VTH, RTH) is printed where its letter's width ends, as every marked-up "
    "subscript is; the slanted V and R reach a pixel into the T";

constexpr AllowedOverlap AllowedOverlaps[] = {
    {{"TransistorTheory", 241, 9, "Picture1"}, u"ie", AfterSubscript, SubscriptBlank},
    {{"TransistorTheory", 242, 10, "Picture1"}, u"ie", AfterSubscript, SubscriptBlank},
    {{"TransistorTheory", 241, 9, "Picture1"}, u"ce", AfterSubscript, SubscriptBlank},
    {{"TransistorTheory", 241, 9, "Calcbox"}, u"ce", AfterSubscript, SubscriptBlank},
    {{"TransistorTheory", 241, 9, "Picture1"}, u"out", AfterSubscript, SubscriptBlank},
    {{"TransistorTheory", 242, 10, "Picture1"}, u"out", AfterSubscript, SubscriptBlank},
    {{"TransistorTheory", 240, 8, "Picture1"}, u"f", AfterSubscript, SubscriptBlank},
    {{"TransistorTheory", 240, 8, "Calcbox"}, u"f", AfterSubscript, SubscriptBlank},
    {{"TransistorTheory", 234, 2, "Calcbox"}, u"FC", AfterSubscript, SubscriptBlank},
    {{"CircuitTheorems", 129, 4, "Picture1"}, u"TH", u"V", SlantedLetter},
    {{"CircuitTheorems", 129, 4, "Calcbox"}, u"TH", u"V", SlantedLetter},
    {{"CircuitTheorems", 130, 5, "Picture1"}, u"TH",
     u"V|Th\u00E9venin's equivalent voltage V|Th\u00E9venin's equivalent resistance R", SlantedLetter},
    {{"CircuitTheorems", 130, 5, "Calcbox"}, u"TH", u"V", SlantedLetter},
    {{"CircuitTheorems", 131, 6, "Picture1"}, u"TH", u"V|Th\u00E9venin V|Th\u00E9venin R", SlantedLetter},
    {{"CircuitTheorems", 131, 6, "Calcbox"}, u"TH", u"Th\u00E9venin V|Th\u00E9venin R", SlantedLetter},
    {{"BipolarTransistors", 248, 4, "Calcbox"}, u"max", u" =",
     "the markup prints the text after a subscript where the subscript's width ends; on the calculations "
     "page the box of the equals sign, blank included, reaches back over the x of Powermax, whose ink stays clear"},
    {{"BipolarTransistors", 250, 6, "Plotform Picture1"}, u"tot", u") = \u2026",
     "as \"ie\": on the graph window's strip the subscript of Ptot meets the closing bracket printed where its "
     "width ends; the bracket's box reaches back over the t, whose ink stays clear"},
};

constexpr AllowedCrossing AllowedCrossings[] = {
    {{"NumberSystems", 371, 1, "Picture1"}, u"0|1|2|3|4|5|6|7|8|9", {CrossingStroke::Line, -0.2, 20, 14.8, 8.1, true},
     "a column subtraction strikes through each top digit that lent ten to its right, as on paper: the red "
     "stroke, from the digit's lower left to its upper right, crosses whichever digit lent on purpose"},
    {{"Oscillators", 0, 5, "Calcbox"}, u"Intrinsic stand-off ratio ( n ) =", {CrossingStroke::Line, 155, 9, 155, 15, true},
     "the short stroke down from the n's right leg is the tail that makes it the Greek eta: it is part of "
     "the letter"},
    {{"Oscillators", 0, 5, "Picture1"}, u"= Vd + (n \u00D7 VBB) = \u2026", {CrossingStroke::Line, 58, 10.7, 58, 14.7, true},
     "as the stand-off ratio's name: the eta's tail under the n, whatever the voltage worked"},
    {{"ACmeasurement", 63, 4, "Picture1"}, u"---------- V Peak", {CrossingStroke::Line, 34.8, -5, 34.8, 135.8, true},
     "the dashed leader runs level with the wave's peak to its name and crosses the dotted line at 180 degrees "
     "(x 190), which rises from the half period's dimension to the peak's level: the leader must stay level "
     "with the peak, and the line must reach it"},
};

bool samePlace(const Place& place, const FitFinding& finding)
{
    return finding.windowName == QLatin1String(place.window) && finding.subTopic == place.subTopic
           && (finding.position == 0 || place.position == 0 || finding.position == place.position)
           && finding.picture == QLatin1String(place.picture);
}

// A shown text against a named one and its alternatives.
bool sameText(const QString& shown, const char16_t* named)
{
    const QString alternatives = QString::fromUtf16(named);
    for (const QStringView allowed : QStringView(alternatives).split(u'|')) {
        if (allowed.endsWith(u'\u2026') ? shown.startsWith(allowed.chopped(1)) : shown == allowed)
            return true;
    }
    return false;
}

// Whether the second text starts where the first one's width ends, on its
// line (half a unit either way, the places being logged rounded).
bool follows(const TextLogEntry& first, const TextLogEntry& second)
{
    constexpr double SubscriptDrop = 6; // a subscript's line sits a few units lower
    return std::abs(second.x - (first.x + first.width)) <= 0.5 && std::abs(second.y - first.y) < SubscriptDrop;
}

bool matches(const AllowedOverlap& allowed, const FitFinding& finding)
{
    if (finding.fault.kind != TextFitFault::Overlap || !samePlace(allowed.place, finding))
        return false;
    const TextLogEntry& first = finding.fault.text;
    const TextLogEntry& second = finding.fault.other;
    const bool named = (sameText(first.text, allowed.text) && sameText(second.text, allowed.other))
                       || (sameText(first.text, allowed.other) && sameText(second.text, allowed.text));
    return named && (follows(first, second) || follows(second, first));
}

bool near(double shown, double named)
{
    return std::abs(shown - named) <= StrokeReach;
}

bool matches(const AllowedCrossing& allowed, const FitFinding& finding)
{
    if (finding.fault.kind != TextFitFault::Crossed || !samePlace(allowed.place, finding)
        || !sameText(finding.fault.text.text, allowed.text))
        return false;
    const CrossingStroke& stroke = finding.fault.stroke;
    const NamedStroke& named = allowed.stroke;
    const double x = finding.fault.text.x;
    const double y = finding.fault.text.y;
    return stroke.kind == named.kind && stroke.drawnAfter == named.drawnAfter && near(stroke.from.x() - x, named.fromX)
           && near(stroke.from.y() - y, named.fromY) && near(stroke.to.x() - x, named.toX)
           && near(stroke.to.y() - y, named.toY);
}

} // namespace

bool allowedFinding(const FitFinding& finding)
{
    return std::any_of(std::begin(AllowedOverlaps), std::end(AllowedOverlaps),
                       [&](const AllowedOverlap& entry) { return matches(entry, finding); })
           || std::any_of(std::begin(AllowedCrossings), std::end(AllowedCrossings),
                          [&](const AllowedCrossing& entry) { return matches(entry, finding); });
}

namespace {

QString placed(const TextLogEntry& text)
{
    return QStringLiteral("\"%1\" at (%2, %3) %4pt%5 width %6")
        .arg(text.text)
        .arg(text.x, 0, 'f', 1)
        .arg(text.y, 0, 'f', 1)
        .arg(text.pointSize)
        .arg(text.bold ? QStringLiteral(" bold") : QString())
        .arg(text.width, 0, 'f', 1);
}

// Texts printed wholly outside the picture, each once.
QVector<TextLogEntry> printedOutside(const PictureBox& picture)
{
    QVector<TextLogEntry> texts;
    for (const TextLogEntry& entry : picture.textLog()) {
        const bool again = std::any_of(texts.begin(), texts.end(), [&](const TextLogEntry& earlier) {
            return earlier.text == entry.text && earlier.x == entry.x && earlier.y == entry.y;
        });
        if (!entry.visible && !entry.ink.isEmpty() && !again)
            texts.append(entry);
    }
    return texts;
}

} // namespace

QVector<NamedPicture> filledSharedPictures(const Form* window)
{
    QVector<NamedPicture> pictures;
    // The tour closes the graph window with the topic window that filled it.
    if (!qobject_cast<const TopicForm*>(window))
        return pictures;
    if (const Form* graph = shell::loadedWindow(QStringLiteral("Plotform"))) {
        for (PictureBox* picture : graph->findChildren<PictureBox*>())
            pictures.append({graph->formName() + QLatin1Char(' ') + picture->objectName(), picture, true});
    }
    return pictures;
}

QVector<NamedPicture> checkedPictures(const Form* window)
{
    QVector<NamedPicture> pictures;
    if (!window)
        return pictures;
    for (PictureBox* picture : window->findChildren<PictureBox*>()) {
        // The calculations page is hidden in the window and shown by the
        // calculations window.
        if (picture->isVisibleTo(window) || picture->objectName() == QLatin1String("Calcbox"))
            pictures.append({picture->objectName(), picture});
    }
    return pictures + filledSharedPictures(window);
}

QVector<FitFinding> fitFindings(const TourStop& stop, QVector<FitFinding>* allowed)
{
    QVector<FitFinding> findings;
    const auto keep = [&](const FitFinding& finding) {
        if (!allowedFinding(finding))
            findings.append(finding);
        else if (allowed)
            allowed->append(finding);
    };
    if (!stop.window)
        return findings;
    for (const NamedPicture& checked : checkedPictures(stop.window)) {
        for (const TextFitFault& fault : textFitFaults(*checked.picture))
            keep({stop.windowName, stop.position, stop.subTopic, stop.state, checked.name, fault});
        if (!checked.shared)
            continue;
        for (const TextLogEntry& text : printedOutside(*checked.picture))
            keep({stop.windowName, stop.position, stop.subTopic, stop.state, checked.name,
                  {TextFitFault::Outside, text, {}, {}, {}}});
    }
    for (const CaptionFitFault& caption : captionFitFaults(*stop.window)) {
        TextFitFault fault;
        fault.kind = TextFitFault::CaptionCut;
        fault.text.text = caption.caption;
        fault.detail = caption.detail;
        keep({stop.windowName, stop.position, stop.subTopic, stop.state, caption.control, fault});
    }
    return findings;
}

QString describeFinding(const FitFinding& finding)
{
    QString where = finding.position > 0
                        ? QStringLiteral("position %1 %2 sub-topic %3").arg(finding.position).arg(finding.windowName).arg(finding.subTopic)
                        : finding.windowName;
    where += QStringLiteral(" (%1), %2: ").arg(finding.state, finding.picture);
    const TextFitFault& fault = finding.fault;
    switch (fault.kind) {
    case TextFitFault::Outside: return where + QStringLiteral("outside the picture: ") + placed(fault.text);
    case TextFitFault::Overlap: break;
    case TextFitFault::Crossed: return where + QStringLiteral("crossed: ") + placed(fault.text) + QStringLiteral(" by ") + fault.detail;
    case TextFitFault::Overprinted: return where + QStringLiteral("printed over itself: ") + placed(fault.text);
    case TextFitFault::LeavesPicture: return where + QStringLiteral("figure leaves the picture: ") + fault.detail;
    case TextFitFault::CaptionCut:
        return where + QStringLiteral("caption cut: \"%1\" %2").arg(fault.text.text, fault.detail);
    }
    return where + QStringLiteral("overlap: ") + placed(finding.fault.text) + QStringLiteral(" with ")
           + placed(finding.fault.other);
}

QString fitSummary(const QVector<FitFinding>& findings)
{
    int counts[TextFitFault::CaptionCut + 1] = {};
    for (const FitFinding& finding : findings)
        ++counts[finding.fault.kind];
    return QStringLiteral("%1 texts outside their pictures, %2 overlapping pairs of texts, %3 texts crossed by the "
                          "drawing, %4 texts printed over themselves, %5 captions cut by their controls, %6 figures "
                          "leaving the picture")
        .arg(counts[TextFitFault::Outside])
        .arg(counts[TextFitFault::Overlap])
        .arg(counts[TextFitFault::Crossed])
        .arg(counts[TextFitFault::Overprinted])
        .arg(counts[TextFitFault::CaptionCut])
        .arg(counts[TextFitFault::LeavesPicture]);
}
