#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/TextFit.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A picture 200 x 100 units recording its strokes, with a text printed at
// (20, 20) in 12 points: its letters span roughly x 21..90, y 24..38.  It is
// drawn at one pixel a unit, as at the default window size, and larger, as
// in a window opened on a larger screen or maximised, where its texts grow
// with it: every kind of finding is caught at each size.
class TextFitTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override
    {
        PictureBox::setFitRecording(true);
        const double pixelsPerUnit = GetParam();
        picture.setPixelSize(qRound(200 * pixelsPerUnit), qRound(100 * pixelsPerUnit));
        picture.setScale(0, 0, 200, 100);
        picture.setTextScale(pixelsPerUnit);
        picture.cls();
        picture.setFontName(QStringLiteral("Arial"));
        picture.setFontSize(12);
    }
    void TearDown() override { PictureBox::setFitRecording(false); }

    void printAt(double x, double y, const QString& text)
    {
        picture.setCurrentPoint({x, y});
        picture.print(text);
    }

    int count(TextFitFault::Kind kind) const
    {
        int n = 0;
        for (const TextFitFault& fault : textFitFaults(picture))
            n += fault.kind == kind ? 1 : 0;
        return n;
    }

    PictureBox picture;
    const QString text = QStringLiteral("Voltage");
};

TEST_P(TextFitTest, ALineThroughTheLettersCrossesTheTextDrawnBeforeOrAfterIt)
{
    printAt(20, 20, text);
    const QRectF ink = picture.textLog().front().ink;
    const double middle = ink.center().y();
    picture.line({0, middle}, {199, middle}, QColor(Qt::blue));
    EXPECT_EQ(count(TextFitFault::Crossed), 1);

    picture.cls();
    picture.line({0, middle}, {199, middle}, QColor(Qt::blue));
    printAt(20, 20, text);
    EXPECT_EQ(count(TextFitFault::Crossed), 1);
}

TEST_P(TextFitTest, StrokesClearOfTheLettersOrHiddenBeforeThePrintDoNotCross)
{
    printAt(20, 20, text);
    const QRectF ink = picture.textLog().front().ink;
    // Inside the text's box but between its letters' pixels: above the
    // lower-case letters, right of the "V".
    picture.line({ink.left() + 12, ink.top() + 1}, {ink.left() + 12, ink.top() + 2}, QColor(Qt::red));
    // Right of the last letter, within its line.
    picture.line({ink.right() + 3, ink.top()}, {ink.right() + 3, ink.bottom()}, QColor(Qt::red));
    EXPECT_EQ(count(TextFitFault::Crossed), 0);

    // A label printed on a filled body, over a stroke that the body hides.
    picture.cls();
    picture.line({0, ink.center().y()}, {199, ink.center().y()}, QColor(Qt::black));
    picture.filledBox(ink.topLeft() - QPointF(4, 4), ink.bottomRight() + QPointF(4, 4), QColor(Qt::yellow));
    printAt(20, 20, text);
    EXPECT_EQ(count(TextFitFault::Crossed), 0);
}

TEST_P(TextFitTest, AFilledBoxHidingPartOfTheLettersCrossesThemAndAllOfThemHidesTheText)
{
    printAt(20, 20, text);
    const QRectF ink = picture.textLog().front().ink;
    picture.filledBox(ink.center(), ink.bottomRight() + QPointF(5, 5), QColor(Qt::white));
    EXPECT_EQ(count(TextFitFault::Crossed), 1);

    picture.filledBox(ink.topLeft() - QPointF(2, 2), ink.bottomRight() + QPointF(5, 5), QColor(Qt::white));
    EXPECT_EQ(count(TextFitFault::Crossed), 0);
}

// A filled shape below a text is its ground only where it takes in every
// letter, alone or with shapes of its colour beside it; one whose edge runs
// through the letters (a battery's plate under a label, a drawn box under a
// column of results) crosses it.  A box in the back colour clears, whatever
// part of the letters it takes in.
TEST_P(TextFitTest, AFilledShapeBelowPartOfTheLettersCrossesThem)
{
    printAt(20, 20, text);
    const QRectF ink = picture.textLog().front().ink;
    const QPointF margin(4, 4);
    const QColor plate(Qt::darkBlue);
    const QColor panel(Qt::yellow);
    const struct {
        const char* name;
        std::vector<std::pair<QRectF, QColor>> boxes;
        int crossed;
    } cases[] = {
        {"a plate under the middle letters", {{{ink.center() - QPointF(2, 12), QSizeF(4, 24)}, plate}}, 1},
        {"a panel under every letter", {{ink.adjusted(-4, -4, 4, 4), panel}}, 0},
        {"two panels of one colour side by side",
         {{QRectF(ink.topLeft() - margin, QPointF(ink.center().x(), ink.bottom() + 4)), panel},
          {QRectF(QPointF(ink.center().x(), ink.top() - 4), ink.bottomRight() + margin), panel}},
         0},
        {"a panel under the left half", {{QRectF(ink.topLeft() - margin, QPointF(ink.center().x(), ink.bottom() + 4)), panel}}, 1},
        {"a panel ending under the last letter", {{ink.adjusted(-4, -4, -3, 4), panel}}, 1},
        {"a plate on a panel, both under the letters",
         {{ink.adjusted(-4, -4, 4, 4), panel}, {{ink.center() - QPointF(2, 12), QSizeF(4, 24)}, plate}},
         1},
        {"a clearing box in the back colour under the left half",
         {{QRectF(ink.topLeft() - margin, QPointF(ink.center().x(), ink.bottom() + 4)), picture.backColour()}},
         0},
        {"a plate beside the letters", {{{QPointF(ink.right() + 3, ink.top() - 4), QSizeF(4, 24)}, plate}}, 0},
    };
    for (const auto& c : cases) {
        picture.cls();
        for (const auto& [box, colour] : c.boxes)
            picture.filledBox(box.topLeft(), box.bottomRight(), colour);
        printAt(20, 20, text);
        EXPECT_EQ(count(TextFitFault::Crossed), c.crossed) << c.name;
    }
}

TEST_P(TextFitTest, ATextPrintedAgainOnItsSpotIsPrintedOverItselfUnlessClearedBetween)
{
    printAt(20, 20, text);
    printAt(20, 20, text);
    printAt(20, 20, text);
    EXPECT_EQ(count(TextFitFault::Overprinted), 1);

    picture.cls();
    printAt(20, 20, text);
    const QRectF ink = picture.textLog().front().ink;
    picture.filledBox(ink.topLeft() - QPointF(2, 2), ink.bottomRight() + QPointF(2, 2), QColor(Qt::white));
    printAt(20, 20, text);
    // Wiped by printing it in the back colour.
    picture.setForeColour(picture.backColour());
    printAt(20, 20, text);
    picture.setForeColour(Qt::black);
    printAt(20, 20, text);
    // The same text elsewhere is another label.
    printAt(20, 60, text);
    EXPECT_EQ(count(TextFitFault::Overprinted), 0);
}

TEST_P(TextFitTest, AStrokePastThePicturesEdgeLeavesThePicture)
{
    // A frame on the edge and a line to the corner stay inside.
    picture.box({0, 0}, {199, 99});
    picture.line({10, 10}, {199, 99});
    EXPECT_EQ(count(TextFitFault::LeavesPicture), 0);

    picture.line({100, 50}, {100, -30});
    picture.line({100, 50}, {260, 50});
    const QVector<TextFitFault> faults = textFitFaults(picture);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults.front().kind, TextFitFault::LeavesPicture);
    EXPECT_TRUE(faults.front().detail.startsWith(QStringLiteral("2 strokes"))) << faults.front().detail.toStdString();
    // The cheap check alone finds the same.
    const std::optional<TextFitFault> leaving = figureLeavingFault(picture);
    ASSERT_TRUE(leaving);
    EXPECT_EQ(leaving->detail, faults.front().detail);

    // A formula's bar drawn as part of its text goes where the text goes:
    // the text's own check reports it, not this one.
    picture.cls();
    {
        const PictureBox::TextStrokes partOfText;
        picture.line({100, 50}, {260, 50});
    }
    EXPECT_FALSE(figureLeavingFault(picture));
    picture.line({100, 50}, {260, 50});
    EXPECT_TRUE(figureLeavingFault(picture)) << "the scope ends with its block";

    // Without stroke recording nothing is known to leave.
    PictureBox::setFitRecording(false);
    picture.cls();
    picture.line({100, 50}, {260, 50});
    EXPECT_FALSE(figureLeavingFault(picture));
}

TEST_P(TextFitTest, ATextPastTheEdgeIsOutsideAndTextsOnOneSpotOverlap)
{
    printAt(20, 20, text);
    printAt(170, 20, text);
    printAt(30, 24, QStringLiteral("Current"));
    EXPECT_EQ(count(TextFitFault::Outside), 1);
    EXPECT_EQ(count(TextFitFault::Overlap), 1);
}

INSTANTIATE_TEST_SUITE_P(PictureSizes, TextFitTest, ::testing::Values(1.0, 1.72, 2.4));

namespace {

// A picture 300 x 40 at (0, 10) in `parent`, printing in 9 points.
PictureBox* heldPicture(QWidget* parent)
{
    auto* picture = new PictureBox(parent);
    picture->setGeometry(0, 10, 300, 40);
    picture->setPixelSize(300, 40);
    picture->setFontName(QStringLiteral("Arial"));
    picture->setFontSize(9);
    return picture;
}

// Whether a text printed alone at x on the picture is outside what shows.
bool printedOutside(PictureBox& picture, double x)
{
    picture.cls();
    picture.setCurrentPoint({x, 2});
    picture.print(QStringLiteral("Max = 15"));
    const QVector<TextFitFault> faults = textFitFaults(picture);
    return !faults.isEmpty() && faults.front().kind == TextFitFault::Outside;
}

} // namespace

// A picture placed in a narrower picture shows only the part its holder
// reaches, and one standing in a window only what the window's panels
// reach: a text inside the picture's own edge but past theirs is cut by it.
// Hidden in its window (a page another window shows), it is checked whole.
TEST(HeldPictureFit, ATextPastTheHoldersOrTheWindowsEdgeIsOutside)
{
    PictureBox holder;
    holder.setPixelSize(150, 60);
    PictureBox* strip = heldPicture(&holder);
    QWidget window;
    window.resize(150, 60);
    auto* panel = new QWidget(&window);
    panel->setGeometry(5, 0, 140, 60);
    PictureBox* inWindow = heldPicture(panel);
    const struct {
        PictureBox* picture;
        double x;
        bool outside;
    } cases[] = {{strip, 10, false},    {strip, 140, true},    {strip, 200, true},
                 {inWindow, 10, false}, {inWindow, 120, true}, {inWindow, 200, true}};
    for (const auto& c : cases)
        EXPECT_EQ(printedOutside(*c.picture, c.x), c.outside) << (c.picture == strip ? "held" : "in a window") << " at x " << c.x;
    inWindow->hide();
    EXPECT_FALSE(printedOutside(*inWindow, 120));
}

TEST(CaptionFit, ACaptionWiderThanItsControlIsCut)
{
    QWidget window;
    window.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    auto* fits = new QPushButton(QStringLiteral("Increment"), &window);
    fits->setGeometry(0, 0, 97, 25);
    auto* cut = new QPushButton(QStringLiteral("Disconnect Diode"), &window);
    cut->setObjectName(QStringLiteral("Trigger"));
    cut->setGeometry(0, 30, 97, 25);
    auto* label = new Label(QStringLiteral("A caption of several words"), &window);
    label->setGeometry(0, 60, 60, 16);
    // Placed wholly outside the window: not seen, so not cut.
    auto* away = new QPushButton(QStringLiteral("A caption far too long to fit"), &window);
    away->setGeometry(600, 0, 40, 25);
    window.resize(300, 200);

    const QVector<CaptionFitFault> faults = captionFitFaults(window);
    ASSERT_EQ(faults.size(), 2);
    EXPECT_EQ(faults[0].caption, QStringLiteral("Disconnect Diode"));
    EXPECT_EQ(faults[0].control, QStringLiteral("Trigger"));
    EXPECT_EQ(faults[1].caption, QStringLiteral("A caption of several words"));

    cut->setGeometry(0, 30, 140, 25);
    label->setGeometry(0, 60, 60, 80);
    EXPECT_TRUE(captionFitFaults(window).isEmpty());
}

// A command button shows a caption a little too wide in a smaller size;
// one that no readable size fits is still cut.
TEST(CaptionFit, ACommandButtonTakesASmallerSizeForAWideCaption)
{
    QWidget window;
    window.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    window.resize(300, 200);
    auto* button = new CommandButton(QStringLiteral("Disconnect Diode"), &window);
    button->setGeometry(0, 0, 97, 25);
    EXPECT_LT(button->captionFont().pointSizeF(), 9.0);
    EXPECT_TRUE(captionFitFaults(window).isEmpty());

    button->setCaption(QStringLiteral("Disconnect the diode from the circuit"));
    EXPECT_EQ(captionFitFaults(window).size(), 1);
}

// A value label that shrinks its caption shows a value of many figures in a
// smaller size rather than cut, at either alignment; a label that does not,
// or a caption no readable size fits, is still cut.
TEST(CaptionFit, AValueLabelTakesASmallerSizeForAValueOfManyFigures)
{
    QWidget window;
    window.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    window.resize(300, 200);
    for (const Qt::Alignment alignment : {Qt::Alignment(Qt::AlignCenter), Qt::AlignLeft | Qt::AlignVCenter}) {
        auto* label = new Label(QStringLiteral("99.999999999999T"), &window);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(alignment);
        label->setGeometry(0, 0, 97, 25);
        label->show();
        EXPECT_FALSE(captionFits(*label));
        label->setShrinksToFit(true);
        EXPECT_LT(label->captionFont().pointSizeF(), 9.0);
        EXPECT_TRUE(captionFits(*label));
        // One that would wrap at its "/" onto a second line the label has no
        // room for prints smaller on one line.
        label->setCaption(QStringLiteral("0.0100010001\u00B0C/W"));
        EXPECT_TRUE(captionFits(*label)) << label->captionFont().pointSizeF();
        // A short caption keeps the label's own size.
        label->setCaption(QStringLiteral("1.005V"));
        EXPECT_EQ(label->captionFont(), label->font());
        label->setCaption(QStringLiteral("123456789012345678901234567890123456789"));
        EXPECT_FALSE(captionFits(*label));
        delete label;
    }
}

// A caption with blanks that wraps in a label one line high (a result's name
// carrying typed values) prints smaller on one line when the label shrinks
// its caption; a label with room for the wrapped lines keeps its size.
TEST(CaptionFit, ALabelOneLineHighShrinksAWideCaptionWithBlanks)
{
    QWidget window;
    window.setFont(QFont(QStringLiteral("Arial"), 8));
    window.resize(400, 200);
    auto* label = new Label(QStringLiteral("Reactance of 10.00001nF at 0.010000001Hz"), &window);
    label->setGeometry(0, 0, 180, 17);
    label->show();
    EXPECT_FALSE(captionFits(*label));
    label->setShrinksToFit(true);
    EXPECT_LT(label->captionFont().pointSizeF(), 8.0);
    EXPECT_TRUE(captionFits(*label));

    label->setGeometry(0, 0, 180, 60);
    EXPECT_EQ(label->captionFont(), label->font());
    EXPECT_TRUE(captionFits(*label));
}

} // namespace

