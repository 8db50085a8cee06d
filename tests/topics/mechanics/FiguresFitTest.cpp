#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "platform/Slider.h"
#include "topics/mechanics/AreaOccupied.h"
#include "topics/mechanics/Optics.h"
#include "topics/mechanics/SurfaceAreaSymmetry.h"

#include <QPair>

namespace {

// Figures fit from every value that sizes them: at ordinary entries that
// once drove a figure off its picture or through the window's texts,
// nothing leaves the picture and no text is crossed.  A one-letter name
// that a figure puts on its own corner or part (a, b, c, d) may be crossed
// by that figure's lines where the values make it flat or thin.
template <typename Window>
class FiguresFit : public TopicWindowFixture<Window> {
protected:
    explicit FiguresFit(const QString& name) : TopicWindowFixture<Window>(name), m_name(name) {}

    // The findings that matter here after the entries, typed in turn on the
    // opened sub-topic.
    QStringList findingsAfter(int subTopic, const QList<QPair<int, QString>>& entries)
    {
        FitRecording recording;
        if (this->open(subTopic) == nullptr) {
            ADD_FAILURE() << "sub-topic " << subTopic << " does not open";
            return {};
        }
        for (const auto& [button, typed] : entries)
            EXPECT_TRUE(this->enterValue(this->window, button, typed)) << typed.toStdString();
        return shown(subTopic);
    }

    QStringList shown(int subTopic, bool crossingsToo = true) const
    {
        TourStop stop;
        stop.window = this->window;
        stop.windowName = m_name;
        stop.subTopic = subTopic;
        QStringList found;
        for (const FitFinding& finding : fitFindings(stop)) {
            const TextFitFault& fault = finding.fault;
            const bool crossed = crossingsToo && fault.kind == TextFitFault::Crossed && fault.text.text.size() > 1;
            if (fault.kind == TextFitFault::LeavesPicture || fault.kind == TextFitFault::Outside || crossed)
                found << describeFinding(finding);
        }
        return found;
    }

private:
    QString m_name;
};

class AreaFiguresFit : public FiguresFit<AreaOccupied> {
protected:
    AreaFiguresFit() : FiguresFit(QStringLiteral("AreaOccupied")) {}
};

TEST_F(AreaFiguresFit, AtOrdinaryEntries)
{
    const struct {
        int subTopic;
        QList<QPair<int, QString>> entries;
    } cases[] = {
        {2, {{1, "60"}}},            // triangle: base 28, side 60
        {2, {{1, "60"}, {2, "90"}}}, // and upright
        {1, {{3, "30"}}},            // trapezium: angle a 30 to 170
        {1, {{3, "150"}}},
        {1, {{3, "170"}}},
        {3, {{1, "1"}}},             // annulus: Rb 1 to 5 with Ra 33
        {3, {{1, "5"}}},
        {5, {{0, "5"}}},             // pyramid net: base 5
    };
    for (const auto& c : cases) {
        const QStringList found = findingsAfter(c.subTopic, c.entries);
        EXPECT_TRUE(found.isEmpty()) << "sub-topic " << c.subTopic << ": " << found.join(u'\n').toStdString();
    }
}

class ConeFigureFit : public FiguresFit<SurfaceAreaSymmetry> {
protected:
    ConeFigureFit() : FiguresFit(QStringLiteral("SurfaceAreaSymmetry")) {}
};

// The sector of a cone of diameter 150 and slant 100 turns 270 degrees: it
// stays clear of "Curved Surface Area", and a half turn clear of "Shape of
// cone".
TEST_F(ConeFigureFit, SectorsOfEveryTurnFit)
{
    for (const char* diameter : {"150", "199", "100", "10"}) {
        const QStringList found = findingsAfter(0, {{1, QString::fromLatin1(diameter)}});
        EXPECT_TRUE(found.isEmpty()) << diameter << ": " << found.join(u'\n').toStdString();
    }
}

class LampFigureFit : public FiguresFit<Optics> {
protected:
    LampFigureFit() : FiguresFit(QStringLiteral("Optics")) {}
};

// The lamp and its "Candelas" label stay in the picture over the whole
// travel of the "Vertical d" slider.
TEST_F(LampFigureFit, AtEveryHeight)
{
    FitRecording recording;
    ASSERT_NE(open(8), nullptr);
    for (int height : {window->Slider1->min(), 150, window->Slider1->max()}) {
        window->Slider1->setValue(height);
        const QStringList found = shown(8, false);
        EXPECT_TRUE(found.isEmpty()) << height << ": " << found.join(u'\n').toStdString();
    }
}

} // namespace
