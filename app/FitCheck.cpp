#include "app/FitCheck.h"

#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/TopicForm.h"

#include <algorithm>

namespace {

// Cases the drawings make on purpose.  An entry matches a fault on the named
// window and picture (any picture when none is named) whose text (or either
// text of an overlap) is `text`, and, when `other` is given, whose second
// text is `other`.  Without a kind it matches a text outside its picture or
// an overlap; with one, a fault of that kind (for a caption, `picture` is
// the control, and a figure leaving its picture has no text).
constexpr int OutsideOrOverlap = -1;
struct AllowedFit {
    const char* window;
    const char* picture; // nullptr: any
    const char16_t* text;
    const char16_t* other; // nullptr: any
    const char* reason;
    int kind = OutsideOrOverlap;
};

constexpr AllowedFit AllowList[] = {
    {"TransistorTheory", nullptr, u"ie", nullptr,
     "a marked-up subscript is followed where its width ends by the rest of the text, which begins with its "
     "blank (\"hie = 750R\"); the rest's measured box takes the blank in, and the e's pixel edge reaches into "
     "that blank, some 3 units short of the equals sign"},
    {"TransistorTheory", nullptr, u"ce", nullptr, "as \"ie\": the subscript of Vce meets the blank after it"},
    {"TransistorTheory", nullptr, u"out", nullptr, "as \"ie\": the subscript of Rout meets the blank after it"},
    {"TransistorTheory", nullptr, u"f", nullptr, "as \"ie\": the subscript f of hf meets the blank after it"},
    {"TransistorTheory", "Calcbox", u"FC", nullptr, "as \"ie\": the subscript of hFC meets the blank after it"},
    {"CircuitTheorems", nullptr, u"TH", nullptr,
     "the subscript of V and R (VTH, RTH) is printed where its letter's width ends, as every marked-up "
     "subscript is; the slanted V and R reach a pixel into the T"},
    {"BipolarTransistors", "Calcbox", u"max", u" =",
     "the markup prints the text after a subscript where the subscript's width ends; on the calculations "
     "page the box of the equals sign, blank included, reaches back over the x of Powermax, whose ink stays clear"},
    {"BipolarTransistors", "Plotform Picture1", u"tot", nullptr,
     "as \"ie\": on the graph window's strip the subscript of Ptot meets the closing bracket printed where its "
     "width ends; the bracket's box reaches back over the t, whose ink stays clear"},
    {"ElectroMagnetism", "Picture1", u"+", u"Increasing current.",
     "the primary supply's + terminal stands where the coil's lead enters, just left of the label naming "
     "the change of its current; the larger terminal sign reaches into the label's first letter"},
    {"ElectroMagnetism", "Picture1", u"+", u"Reducing current.",
     "the primary supply's + terminal stands where the coil's lead enters, just left of the label naming "
     "the change of its current; the larger terminal sign reaches into the label's first letter"},
    {"NumberSystems", "Picture1", u"0", nullptr,
     "a column subtraction strikes through each top digit that lent ten to its right, as on paper: the red "
     "stroke crosses the digit on purpose",
     TextFitFault::Crossed},
    {"NumberSystems", "Picture1", u"7", nullptr, "as \"0\": the struck-through top digit of a borrow",
     TextFitFault::Crossed},
    {"Oscillators", nullptr, u"Intrinsic stand-off ratio ( n ) =", nullptr,
     "the short stroke down from the n's right leg is the tail that makes it the Greek eta: it is part of "
     "the letter",
     TextFitFault::Crossed},
    {"Oscillators", "Picture1", u"= Vd + (n \u00D7 VBB) = \u2026", nullptr,
     "as the stand-off ratio's name: the eta's tail under the n, whatever the voltage worked",
     TextFitFault::Crossed},
    {"ACmeasurement", "Picture1", u"---------- V Peak", nullptr,
     "the dashed leader runs to the peak, where the dotted marker drops from it: they meet at the peak",
     TextFitFault::Crossed},
    {"SeriesParallelResistors", "Picture1", u"Requ", nullptr,
     "a horizontal resistor's name stands 12 units above its centre line, as on every resistor: the q's "
     "tail reaches down to the body's top edge",
     TextFitFault::Crossed},
    {"BipolarTransistors", "Picture1", u"+", nullptr,
     "an electrolytic capacitor's \"+\" stands by its hollow plate, as on every such capacitor",
     TextFitFault::Crossed},
};

// A shown text against an allowed one; an allowed text ending in "…" stands
// for every text that begins with what comes before it (a value that varies).
bool sameText(const QString& shown, const QString& allowed)
{
    if (allowed.endsWith(u'\u2026'))
        return shown.startsWith(QStringView(allowed).chopped(1));
    return shown == allowed;
}

bool matches(const AllowedFit& allowed, const FitFinding& finding)
{
    if (finding.windowName != QLatin1String(allowed.window))
        return false;
    if (allowed.picture && finding.picture != QLatin1String(allowed.picture))
        return false;
    const QString text = QString::fromUtf16(allowed.text);
    const QString& first = finding.fault.text.text;
    const bool outsideOrOverlap =
        finding.fault.kind == TextFitFault::Outside || finding.fault.kind == TextFitFault::Overlap;
    if (allowed.kind == OutsideOrOverlap ? !outsideOrOverlap : allowed.kind != finding.fault.kind)
        return false;
    if (!outsideOrOverlap)
        return finding.fault.kind == TextFitFault::LeavesPicture || sameText(first, text);
    if (finding.fault.kind == TextFitFault::Outside)
        return sameText(first, text) && !allowed.other;
    const QString& second = finding.fault.other.text;
    if (!allowed.other)
        return sameText(first, text) || sameText(second, text);
    const QString other = QString::fromUtf16(allowed.other);
    return (sameText(first, text) && sameText(second, other)) || (sameText(first, other) && sameText(second, text));
}

bool isAllowed(const FitFinding& finding)
{
    for (const AllowedFit& entry : AllowList) {
        if (matches(entry, finding))
            return true;
    }
    return false;
}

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
        if (!isAllowed(finding))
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
                  {TextFitFault::Outside, text, {}, {}}});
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
