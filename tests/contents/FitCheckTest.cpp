#include "support/AppFixture.h"
#include "support/Timing.h"

#include "app/AllWindows.h"
#include "app/FitCheck.h"
#include "app/WindowTour.h"
#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "editors/EquationEditor.h"
#include "platform/Chart.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/ShellWindows.h"
#include "shell/ToolbarCommands.h"
#include "topics/electrical/Conductor.h"
#include "topics/mechanics/AreaOccupied.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QSet>
#include <string>

// The application, started with the contents state fresh and leaving it so.
class FreshContentsFixture : public AppFixture {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }
};

// Every text a user sees lies wholly inside its picture, clear of every other
// text and of the strokes of the drawing, and is printed once; every caption
// fits its control; no figure runs off its picture: on every sub-topic of the
// contents and after each of its action buttons, every calculator in each
// option and output format, and every editor as it opens, at each size a
// user meets: the default size, as opened from the contents on a 1280 x 1024
// and on a 1024 x 768 screen, and maximised on 1280 x 1024.  A case drawn
// that way on purpose is in the allow-list of app/FitCheck.cpp, with its
// reason.
class FitCheckTest : public FreshContentsFixture, public ::testing::WithParamInterface<TourSize> {
protected:
    void SetUp() override
    {
        FreshContentsFixture::SetUp();
        setTourSize(mainWindow(), GetParam());
        PictureBox::setFitRecording(true);
    }
    void TearDown() override
    {
        PictureBox::setFitRecording(false);
        FreshContentsFixture::TearDown();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

TEST_P(FitCheckTest, EveryTextAndCaptionFitsAndEveryFigureStaysInItsPicture)
{
    int stops = 0;
    QStringList unfit;
    tourAllWindows(
        mainWindow(), registry(),
        [&](const TourStop& stop) {
            ++stops;
            for (const FitFinding& finding : fitFindings(stop))
                unfit << describeFinding(finding);
        },
        GetParam());
    if (stops == 0)
        GTEST_SKIP() << "no window exists yet";
    const std::string report = std::to_string(unfit.size()) + " findings " + tourSizeName(GetParam()).toStdString()
                               + ":\n" + unfit.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(unfit.isEmpty()) << report;
}

INSTANTIATE_TEST_SUITE_P(EverySize, FitCheckTest, ::testing::ValuesIn(AllTourSizes),
                         [](const ::testing::TestParamInfo<TourSize>& info) {
                             QString name = tourSizeName(info.param);
                             name.remove(QLatin1Char(' '));
                             return name.toStdString();
                         });

namespace {

// Where and how large a drawing's texts print: the drawing area's size, the
// factor its texts are enlarged by, and their size against the drawing's.
struct DrawingScale {
    QSize size;
    double textScale = 0;
    double textShare = 0; // text scale per pixel of a drawing unit
};

DrawingScale drawingScaleOf(const Form& window)
{
    const auto* picture = window.findChild<PictureBox*>(QStringLiteral("Picture1"));
    if (!picture)
        return {};
    return {picture->size(), picture->textScale(), picture->textScale() / std::abs(picture->pixelsPerUnitX())};
}

// The contents positions of AreaOccupied, whose sub-topics open the
// equation editor from an action button, which then stays open.
constexpr int FirstAreaPosition = 293;
constexpr int LastAreaPosition = 297;

// The colours in a part of an image.
QSet<QRgb> coloursIn(const QImage& image, const QRect& part)
{
    QSet<QRgb> colours;
    const QRect inside = part & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            colours << image.pixel(x, y);
    }
    return colours;
}

} // namespace

// The shell, the contents, one topic window and the equation editor its
// action buttons open: a short tour.
class TourSizeTest : public FreshContentsFixture {
protected:
    void registerWindows(FormRegistry& registry) override
    {
        registerShellWindows(registry);
        registerContentsWindows(registry);
        registry.registerForm(QStringLiteral("AreaOccupied"), [] { return new AreaOccupied; });
        registry.registerForm(QStringLiteral("EquationEditor"), [] { return new EquationEditor; });
    }
};

// A user on a 1280 x 1024 screen: the main window maximised under the
// window system's 19-pixel title bar, a topic window opened from the
// contents and maximised with its own button.  The tour's maximised stops
// show that drawing, at that size and with texts of that size, whatever
// windows the tour opened before (the equation editor left open included);
// and the texts keep the share of the drawing they have in the window as it
// opens.
TEST_F(TourSizeTest, MaximisedStopsShowTheDrawingAUserMaximises)
{
    showMainWindowAt(QSize(1280, 1024 - 19));
    SizeTopicWindowsForScreen(platform::twipsFromPixels(1024));
    Form* window = openContentsPosition(registry(), FirstAreaPosition);
    ASSERT_TRUE(window);
    processEvents();
    const DrawingScale opened = drawingScaleOf(*window);
    window->subWindow()->showMaximized();
    processEvents();
    const DrawingScale user = drawingScaleOf(*window);
    registry().unload(window);
    processEvents();
    ASSERT_GT(user.textScale, 0);
    EXPECT_EQ(user.size, QSize(1265, 858)) << "the drawing area a user's maximised window shows";
    EXPECT_NEAR(user.textShare, opened.textShare, 1e-9);

    setTourSize(mainWindow(), TourSize::Maximised1280x1024);
    QSet<int> checked;
    bool editorOpen = false;
    tourAllWindows(
        mainWindow(), registry(),
        [&](const TourStop& stop) {
            if (stop.position < FirstAreaPosition || stop.position > LastAreaPosition
                || !stop.window->frameWidget()->isMaximized())
                return;
            checked << stop.position;
            editorOpen = editorOpen || registry().isLoaded(QStringLiteral("EquationEditor"));
            const DrawingScale toured = drawingScaleOf(*stop.window);
            EXPECT_EQ(toured.size, user.size) << "position " << stop.position << " " << stop.state.toStdString();
            EXPECT_NEAR(toured.textScale, user.textScale, 1e-9)
                << "position " << stop.position << " " << stop.state.toStdString();
        },
        TourSize::Maximised1280x1024);
    EXPECT_EQ(checked.size(), LastAreaPosition - FirstAreaPosition + 1);
    EXPECT_TRUE(editorOpen) << "a sub-topic maximised with the equation editor open";
}

// A window that finishes its opening picture on a timer is looked at as a
// student sees it half a second after it opens: the conductor's circuit has
// its battery, which the timer's first ticks draw, and the wires' current.
class SettledTourTest : public FreshContentsFixture {
protected:
    void registerWindows(FormRegistry& registry) override
    {
        registerShellWindows(registry);
        registerContentsWindows(registry);
        registry.registerForm(QStringLiteral("Conductor"), [] { return new Conductor; });
    }
};

TEST_F(SettledTourTest, TimersFinishTheOpeningPictureBeforeItIsChecked)
{
    constexpr int ConductorPosition = 5;
    setTourSize(mainWindow(), TourSize::Default); // the main window shown, as the gallery shows it
    bool seen = false;
    tourAllWindows(mainWindow(), registry(), [&](const TourStop& stop) {
        if (stop.position != ConductorPosition || stop.state != QLatin1String("opened"))
            return;
        seen = true;
        const auto* picture = stop.window->findChild<PictureBox*>(QStringLiteral("Picture1"));
        ASSERT_TRUE(picture);
        int batteryTerminals = 0;
        for (const TextLogEntry& text : picture->textLog())
            if ((text.text == QLatin1String("+") || text.text == QLatin1String("-")) && text.visible && !text.covered)
                ++batteryTerminals;
        EXPECT_EQ(batteryTerminals, 2) << "the battery's terminals, drawn by the timer";
        EXPECT_TRUE(fitFindings(stop).isEmpty());
    });
    EXPECT_TRUE(seen);
}

class ShownPictureTest : public FreshContentsFixture {
protected:
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

// The picture a user sees shows the controls that stand on the drawing as
// they show: the rolling ball, the sliders, and the chart with its lines.
TEST_F(ShownPictureTest, ControlsStandingOnADrawingShowInItsPicture)
{
    struct Case {
        int position;
        const char* shows;
    };
    for (const Case& c : {Case{354, "sliders"}, Case{422, "a ball"}, Case{514, "a chart"}, Case{518, "a chart"}}) {
        SCOPED_TRACE(c.shows);
        Form* window = openContentsPosition(registry(), static_cast<int16_t>(c.position));
        ASSERT_TRUE(window) << c.position;
        processEvents();
        auto* picture = window->findChild<PictureBox*>(QStringLiteral("Picture1"));
        ASSERT_TRUE(picture);
        const QImage drawing = picture->image();
        const QImage shown = shownPicture(*picture);
        ASSERT_EQ(shown.size(), drawing.size());
        int controls = 0;
        for (QWidget* control : picture->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible())
                continue;
            ++controls;
            const QRect place = control->geometry();
            EXPECT_NE(shown.copy(place), drawing.copy(place).convertToFormat(shown.format()))
                << control->metaObject()->className() << " at " << place.x() << "," << place.y() << " not shown";
            if (qobject_cast<Chart*>(control))
                EXPECT_GT(coloursIn(shown, place).size(), 8) << "the chart is blank";
        }
        EXPECT_GT(controls, 0);
        registry().unload(window);
        processEvents();
    }
}

namespace {

struct AllowedCase {
    const char* name;
    const char* window;
    int position;
    int subTopic;
    const char* picture;
    TextFitFault::Kind kind;
    const char16_t* text;
    QRectF at;             // the text's place and width (its height unused)
    const char16_t* other; // an overlap's second text
    QRectF otherAt;        // and its place and width
    CrossingStroke stroke; // what crosses a crossed text
    bool allowed;
};

FitFinding findingOf(const AllowedCase& c)
{
    FitFinding finding;
    finding.windowName = QString::fromLatin1(c.window);
    finding.position = c.position;
    finding.subTopic = c.subTopic;
    finding.picture = QString::fromLatin1(c.picture);
    finding.fault.kind = c.kind;
    finding.fault.text.text = QString::fromUtf16(c.text);
    finding.fault.text.x = c.at.x();
    finding.fault.text.y = c.at.y();
    finding.fault.text.width = c.at.width();
    if (c.other) {
        finding.fault.other.text = QString::fromUtf16(c.other);
        finding.fault.other.x = c.otherAt.x();
        finding.fault.other.y = c.otherAt.y();
        finding.fault.other.width = c.otherAt.width();
    }
    finding.fault.stroke = c.stroke;
    return finding;
}

} // namespace

// An allowed case is the one its entry names: its window, its contents
// position and sub-topic (a stop a test opened by name has no position), its
// picture, its text and the text it overlaps, printed where the text's width
// ends, or the stroke that crosses it, placed where it crosses; the same text
// elsewhere, against another text, against its named partner printed apart,
// or crossed by another stroke is a fault.
TEST(AllowListTest, AnEntryAllowsOnlyTheCaseItNames)
{
    using K = CrossingStroke;
    const CrossingStroke noStroke;
    const QRectF ie(488, 14.5, 9.8, 10);
    const QRectF rest(497.8, 12, 48, 12);
    const QRectF th(18, 27, 15, 10);
    const QRectF v(10, 25, 8.2, 12);
    const QRectF none;
    const QRectF digit(200, 88, 17.4, 20);
    const QRectF eta(115, 346, 158.9, 12);
    const AllowedCase cases[] = {
        {"subscript before the rest of its text", "TransistorTheory", 242, 10, "Picture1", TextFitFault::Overlap,
         u"ie", ie, u" = 2.20k", rest, noStroke, true},
        {"the same, on a stop without a position", "TransistorTheory", 0, 10, "Picture1", TextFitFault::Overlap,
         u"ie", ie, u" = 2.20k", rest, noStroke, true},
        {"subscript before its rest printed apart", "TransistorTheory", 242, 10, "Picture1", TextFitFault::Overlap,
         u"ie", ie, u" = 2.20k", rest.translated(-6, 0), noStroke, false},
        {"subscript on a sub-topic not named", "TransistorTheory", 243, 11, "Picture1", TextFitFault::Overlap, u"ie",
         ie, u" = 2.20k", rest, noStroke, false},
        {"subscript at another position", "TransistorTheory", 241, 10, "Picture1", TextFitFault::Overlap, u"ie", ie,
         u" = 2.20k", rest, noStroke, false},
        {"subscript before another text", "TransistorTheory", 242, 10, "Picture1", TextFitFault::Overlap, u"ie", ie,
         u"Input resistance", rest, noStroke, false},
        {"subscript on a picture not named", "TransistorTheory", 242, 10, "Plotform Picture1", TextFitFault::Overlap,
         u"ie", ie, u" = 750R", rest, noStroke, false},
        {"subscript TH after its letter", "CircuitTheorems", 130, 5, "Calcbox", TextFitFault::Overlap, u"TH", th, u"V",
         v, noStroke, true},
        {"subscript TH against a value", "CircuitTheorems", 130, 5, "Calcbox", TextFitFault::Overlap, u"TH", th,
         u"= 6.00V", v, noStroke, false},
        {"supply terminal against the current's name, moved clear", "ElectroMagnetism", 184, 8, "Picture1",
         TextFitFault::Overlap, u"+", QRectF(140, 186, 14.2, 16), u"Increasing current.",
         QRectF(150, 179, 112.6, 12), noStroke, false},
        {"struck digit of a borrow", "NumberSystems", 371, 1, "Picture1", TextFitFault::Crossed, u"3", digit, nullptr,
         none, {K::Line, {200, 108}, {214.8, 96}, true}, true},
        {"struck digit on another sub-topic", "NumberSystems", 370, 0, "Picture1", TextFitFault::Crossed, u"3", digit,
         nullptr, none, {K::Line, {200, 108}, {214.8, 96}, true}, false},
        {"digit crossed by a stroke elsewhere", "NumberSystems", 371, 1, "Picture1", TextFitFault::Crossed, u"3",
         digit, nullptr, none, {K::Line, {190, 100}, {230, 100}, true}, false},
        {"digit crossed by a box where the strike goes", "NumberSystems", 371, 1, "Picture1", TextFitFault::Crossed,
         u"3", digit, nullptr, none, {K::Box, {200, 108}, {214.8, 96}, false}, false},
        {"eta's tail", "Oscillators", 0, 5, "Picture1", TextFitFault::Crossed, u"= Vd + (n \u00D7 VBB) = 9.65V", eta,
         nullptr, none, {K::Line, {173, 356.7}, {173, 360.8}, true}, true},
        {"eta's formula crossed by a lead", "Oscillators", 0, 5, "Picture1", TextFitFault::Crossed,
         u"= Vd + (n \u00D7 VBB) = 9.65V", eta, nullptr, none, {K::Line, {100, 352}, {300, 352}, false}, false},
        {"resistor's name on its body", "SeriesParallelResistors", 0, 0, "Picture1", TextFitFault::Crossed, u"Requ",
         QRectF(593, 192, 30, 12), nullptr, none, {K::Box, {583.5, 203.6}, {625.7, 216}, false}, false},
        {"electrolytic's + on its plate", "BipolarTransistors", 0, 0, "Picture1", TextFitFault::Crossed, u"+",
         QRectF(280, 119, 8, 12), nullptr, none, {K::Box, {288.4, 123.1}, {292.9, 142.5}, false}, false},
    };
    for (const AllowedCase& c : cases)
        EXPECT_EQ(allowedFinding(findingOf(c)), c.allowed) << c.name;
}
