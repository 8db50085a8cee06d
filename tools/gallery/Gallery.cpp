// tutor_gallery OUTDIR: looks at every window as a user would, headless:
// every sub-topic of the contents, every toolbox calculator in each option
// and output format, every editor as it opens, at each size a user meets.  It
// leaves in OUTDIR for each contents position NNN its drawing area with the
// controls standing on it (NNN-picture.png), its calculations page
// (NNN-calcs.png) and its texts (NNN.txt); for each calculator and editor
// state a picture of the whole window (NAME-K.png) and its texts
// (NAME-K.txt); a contact sheet index.html, timings.csv, and fits.txt with
// every fit finding (texts that leave their picture, overlap, are crossed by
// the drawing or printed over themselves, captions their controls cut,
// figures that leave the picture), the allow-listed ones apart.  After each
// action button of a position it writes NNN-aK-picture.png; the graph
// window's pictures, where a position prints on them, go beside its own
// (NNN-Plotform-Picture1.png).  That is at the default size; at the other
// sizes (opened on 1280x1024 and on 1024x768, maximised on 1280x1024) every
// state is fit-checked and the picture each one opens with goes to a folder
// of its own (OUTDIR/opened-1280x1024/NNN-picture.png ...).  It prints how
// many positions open a window, the median and worst redraw times, the
// start-up time and the fit counts at each size.

#include "app/AllWindows.h"
#include "app/FitCheck.h"
#include "app/WindowTour.h"

#include "contents/ContentsState.h"
#include "contents/ContentsTree.h"
#include "contents/ContentsWindows.h"
#include "contents/CorvithTreeIndex.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "platform/TestDoubles.h"
#include "shell/LateBinding.h"
#include "shell/LayoutRedraw.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What the gallery found at one stop of the tour.
struct Shot {
    int position = 0;      // 0 for a calculator or editor state
    QString name;          // file name stem: NNN, or NAME-K
    QString title;
    QString window;
    QString state;
    int subTopic = 0;
    std::optional<double> redrawMs;
    bool picture = false;  // NNN-picture.png or NAME-K.png written
    bool calcs = false;    // NNN-calcs.png written
    int unfit = 0;         // texts outside or overlapping here
};

QString number(int position)
{
    return QStringLiteral("%1").arg(position, 3, 10, QLatin1Char('0'));
}

PictureBox* pictureOf(Form* window, const char* name)
{
    return window ? window->findChild<PictureBox*>(QString::fromLatin1(name)) : nullptr;
}

// The texts shown on a picture, in the order they were printed.
QStringList visibleTexts(const PictureBox* picture)
{
    QStringList texts;
    if (!picture)
        return texts;
    for (const TextLogEntry& entry : picture->textLog()) {
        if (entry.visible)
            texts << entry.text;
    }
    return texts;
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

// Encodes PNG files on worker threads while the windows go on drawing:
// the encoding takes longer than the drawing.
class PngWriter {
public:
    PngWriter()
    {
        const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < workers; ++i)
            m_threads.emplace_back([this] { work(); });
    }
    ~PngWriter() { finish(); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    void save(const QImage& image, const QString& path)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back({image, path});
        }
        m_wake.notify_one();
    }

    // Waits for every file to be written; returns how many could not be.
    int finish()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
        return m_failures;
    }

private:
    struct Job {
        QImage image;
        QString path;
    };

    void work()
    {
        while (true) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_done || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            if (!job.image.save(job.path, "PNG")) {
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_failures;
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<std::thread> m_threads;
    bool m_done = false;
    int m_failures = 0;
};

// The picture as a user sees it, the controls standing on it included.
bool savePicture(PngWriter& writer, PictureBox* picture, const QString& path)
{
    if (!picture)
        return false;
    writer.save(shownPicture(*picture), path);
    return true;
}

QStringList notesOf(Form* window)
{
    TheoryText1.clear();
    TheoryText2.clear();
    TheoryText3.clear();
    TheoryText4.clear();
    shell::callByName(window, "TheoryButton");
    return {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
}

// The pictures of the shared windows the stop's window prints on, as
// STEM-Plotform-Picture1.png.
void saveSharedPictures(PngWriter& writer, const QDir& out, const TourStop& stop, const QString& stem)
{
    for (const NamedPicture& shared : filledSharedPictures(stop.window)) {
        QString name = shared.name;
        name.replace(QLatin1Char(' '), QLatin1Char('-'));
        savePicture(writer, shared.picture, out.filePath(stem + QLatin1Char('-') + name + QStringLiteral(".png")));
    }
}

// A contents position: times a redraw and writes its pictures and texts.
Shot shootPosition(PngWriter& writer, const QDir& out, const TourStop& stop)
{
    Shot shot;
    shot.position = stop.position;
    // A window opened by name has no position: its name and sub-topic.
    shot.name = stop.position > 0 ? number(stop.position)
                                  : stop.windowName + QStringLiteral("-s%1").arg(stop.subTopic);
    shot.title = stop.title;
    shot.window = stop.windowName;
    shot.state = stop.state;
    shot.subTopic = stop.subTopic;

    // The pictures as the tour settled them (a redraw would take away what
    // the window's timers drew since it opened), then the redraw timed.
    PictureBox* picture = pictureOf(stop.window, "Picture1");
    PictureBox* calcs = pictureOf(stop.window, "Calcbox");
    shot.picture = savePicture(writer, picture, out.filePath(shot.name + QStringLiteral("-picture.png")));
    shot.calcs = savePicture(writer, calcs, out.filePath(shot.name + QStringLiteral("-calcs.png")));
    saveSharedPictures(writer, out, stop, shot.name);
    QStringList lines = visibleTexts(picture);
    lines << QStringLiteral("--- calculations") << visibleTexts(calcs);
    lines << QStringLiteral("--- notes") << notesOf(stop.window);
    writeText(out.filePath(shot.name + QStringLiteral(".txt")), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    {
        // Timed as a redraw that only lays out, so that it steps no state.
        const LayoutRedrawScope layoutOnly;
        const auto start = Clock::now();
        shell::callByName(stop.window, "results");
        shot.redrawMs = millisecondsSince(start);
    }
    return shot;
}

// A calculator or editor state: the whole window and the texts of its
// pictures.
Shot shootWindow(PngWriter& writer, const QDir& out, const TourStop& stop, int count)
{
    Shot shot;
    shot.name = stop.windowName + QStringLiteral("-%1").arg(count);
    shot.title = stop.title;
    shot.window = stop.windowName;
    shot.state = stop.state;
    writer.save(stop.window->grab().toImage(), out.filePath(shot.name + QStringLiteral(".png")));
    shot.picture = true;
    QStringList lines;
    for (const PictureBox* picture : stop.window->findChildren<PictureBox*>()) {
        if (picture->isVisibleTo(stop.window))
            lines << QStringLiteral("--- ") + picture->objectName() << visibleTexts(picture);
    }
    writeText(out.filePath(shot.name + QStringLiteral(".txt")), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return shot;
}

QString htmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

void writeContactSheet(const QDir& out, const std::vector<Shot>& shots)
{
    QString html;
    QTextStream page(&html);
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Gallery</title>\n"
            "<style>body{font-family:sans-serif}div.shot{display:inline-block;vertical-align:top;"
            "margin:6px;padding:4px;border:1px solid #ccc;width:560px}img{max-width:350px;vertical-align:top}"
            "img.calcs{max-width:200px}p{margin:2px 0}.none{color:#999}</style></head><body>\n"
            "<h1>Contents positions, calculators and editors</h1>\n";
    for (const Shot& shot : shots) {
        const QString& n = shot.name;
        page << "<div class=\"shot\"><p><b>" << htmlEscaped(n) << "</b> " << htmlEscaped(shot.title);
        if (shot.redrawMs) {
            page << " <i>" << htmlEscaped(shot.window) << " " << shot.subTopic << "</i>";
            if (shot.unfit > 0)
                page << " <b>" << shot.unfit << " unfit texts</b>";
            page << "</p>";
            if (shot.picture)
                page << "<a href=\"" << n << "-picture.png\"><img src=\"" << n << "-picture.png\"></a> ";
            if (shot.calcs)
                page << "<a href=\"" << n << "-calcs.png\"><img class=\"calcs\" src=\"" << n << "-calcs.png\"></a>";
        } else {
            page << " <i>" << htmlEscaped(shot.state) << "</i>";
            if (shot.unfit > 0)
                page << " <b>" << shot.unfit << " unfit texts</b>";
            page << "</p><a href=\"" << n << ".png\"><img src=\"" << n << ".png\"></a>";
        }
        page << " <a href=\"" << n << ".txt\">texts</a></div>\n";
    }
    page << "</body></html>\n";
    writeText(out.filePath(QStringLiteral("index.html")), html);
}

void writeTimings(const QDir& out, const std::vector<Shot>& shots)
{
    QString csv = QStringLiteral("position,window,subtopic,redraw_ms\n");
    for (const Shot& shot : shots) {
        if (!shot.redrawMs)
            continue;
        csv += QStringLiteral("%1,%2,%3,%4\n")
                   .arg(shot.position)
                   .arg(shot.window)
                   .arg(shot.subTopic)
                   .arg(shot.redrawMs ? QString::number(*shot.redrawMs, 'f', 3) : QString());
    }
    writeText(out.filePath(QStringLiteral("timings.csv")), csv);
}

// The findings of the tour at one window size.
struct SizeFindings {
    TourSize size;
    QVector<FitFinding> findings;
};

void writeFits(const QDir& out, const QList<SizeFindings>& bySize, const QVector<FitFinding>& allowed)
{
    QString text;
    for (const SizeFindings& found : bySize) {
        text += QStringLiteral("--- %1\n").arg(tourSizeName(found.size));
        for (const FitFinding& finding : found.findings)
            text += describeFinding(finding) + QLatin1Char('\n');
    }
    text += QStringLiteral("--- allow-listed\n");
    for (const FitFinding& finding : allowed)
        text += describeFinding(finding) + QLatin1Char('\n');
    writeText(out.filePath(QStringLiteral("fits.txt")), text);
}

void printSummary(const std::vector<Shot>& shots, int subTopicPositions, const QList<SizeFindings>& bySize,
                  qsizetype allowed, double startUpMs)
{
    // Timed redraws: every topic sub-topic, whether a contents position or
    // a window opened by name opened it.
    std::vector<const Shot*> opened;
    size_t positions = 0;
    for (const Shot& shot : shots) {
        if (!shot.redrawMs)
            continue;
        opened.push_back(&shot);
        if (shot.position > 0)
            ++positions;
    }
    std::printf("%zu of %d sub-topic positions open a window, and %zu sub-topics of windows opened by name; "
                "%zu calculator and editor states\n",
                positions, subTopicPositions, opened.size() - positions, shots.size() - opened.size());
    if (!opened.empty()) {
        std::sort(opened.begin(), opened.end(), [](const Shot* a, const Shot* b) { return *a->redrawMs < *b->redrawMs; });
        const size_t middle = opened.size() / 2;
        const double median = opened.size() % 2 ? *opened[middle]->redrawMs
                                                : (*opened[middle - 1]->redrawMs + *opened[middle]->redrawMs) / 2;
        const Shot& worst = *opened.back();
        std::printf("redraw: median %.3f ms, worst %.3f ms (position %d, %s %d)\n", median, *worst.redrawMs,
                    worst.position, qPrintable(worst.window), worst.subTopic);
    }
    std::printf("start-up: %.1f ms\n", startUpMs);
    for (const SizeFindings& found : bySize)
        std::printf("fit %s: %s\n", qPrintable(tourSizeName(found.size)), qPrintable(fitSummary(found.findings)));
    std::printf("%lld allow-listed findings over all sizes (fits.txt)\n", static_cast<long long>(allowed));
}


// The tour at the default size: every picture, text and timing, as the
// contact sheet shows them.
std::vector<Shot> tourAtDefaultSize(MDIForm1& mainWindow, FormRegistry& registry, const QDir& out,
                                    QVector<FitFinding>& findings, QVector<FitFinding>& allowed)
{
    std::vector<Shot> shots;
    int actionOfPosition = 0;
    QHash<QString, int> statesOfWindow;
    PngWriter writer;
    tourAllWindows(mainWindow, registry, [&](const TourStop& stop) {
        const QVector<FitFinding> found = fitFindings(stop, &allowed);
        findings += found;
        // A topic window's sub-topic: a contents position, or a window
        // opened by name (no position, a sub-topic).
        const bool topicStop = stop.position > 0 || stop.subTopic >= 0;
        if (topicStop && stop.state != QLatin1String("opened")) {
            // A state after an action: its picture beside the opening one.
            const QString name = shots.empty() ? number(stop.position) : shots.back().name;
            const QString actionName = name + QStringLiteral("-a%1").arg(++actionOfPosition);
            savePicture(writer, pictureOf(stop.window, "Picture1"),
                        out.filePath(actionName + QStringLiteral("-picture.png")));
            saveSharedPictures(writer, out, stop, actionName);
            if (!shots.empty())
                shots.back().unfit += static_cast<int>(found.size());
            return;
        }
        actionOfPosition = 0;
        Shot shot = topicStop ? shootPosition(writer, out, stop)
                              : shootWindow(writer, out, stop, ++statesOfWindow[stop.windowName]);
        shot.unfit = static_cast<int>(found.size());
        shots.push_back(shot);
    });
    if (const int failures = writer.finish())
        std::fprintf(stderr, "tutor_gallery: %d pictures could not be written\n", failures);
    return shots;
}

// The folder of a size's pictures: "opened on 1280x1024" -> opened-1280x1024.
QString sizeFolder(TourSize size)
{
    QString name = tourSizeName(size);
    name.remove(QStringLiteral(" on"));
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return name;
}

// The tour at another size: the fit checks at every state, and the picture
// each sub-topic, calculator and editor opens with, in a folder of its own.
void tourAtOtherSize(MDIForm1& mainWindow, FormRegistry& registry, const QDir& out, TourSize size,
                     QVector<FitFinding>& findings, QVector<FitFinding>& allowed)
{
    const QString folder = sizeFolder(size);
    QDir().mkpath(out.filePath(folder));
    const QDir sizeOut(out.filePath(folder));
    QHash<QString, int> statesOfWindow;
    PngWriter writer;
    tourAllWindows(
        mainWindow, registry,
        [&](const TourStop& stop) {
            findings += fitFindings(stop, &allowed);
            const bool topicStop = stop.position > 0 || stop.subTopic >= 0;
            if (topicStop && stop.state != QLatin1String("opened"))
                return;
            if (topicStop) {
                const QString name = stop.position > 0 ? number(stop.position)
                                                       : stop.windowName + QStringLiteral("-s%1").arg(stop.subTopic);
                savePicture(writer, pictureOf(stop.window, "Picture1"),
                            sizeOut.filePath(name + QStringLiteral("-picture.png")));
            } else {
                const QString name = stop.windowName + QStringLiteral("-%1").arg(++statesOfWindow[stop.windowName]);
                writer.save(stop.window->grab().toImage(), sizeOut.filePath(name + QStringLiteral(".png")));
            }
        },
        size);
    if (const int failures = writer.finish())
        std::fprintf(stderr, "tutor_gallery: %d pictures could not be written\n", failures);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tutor_gallery OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "tutor_gallery: cannot create %s\n", argv[1]);
        return 1;
    }

    // Messages are recorded instead of waiting for a click; printing and
    // the clipboard stay in memory.
    platform::ServicesOverride services;
    FormRegistry registry;
    MDIForm1 mainWindow(registry);
    registerAllWindows(registry);
    const auto start = Clock::now();
    mainWindow.load();
    const double startUpMs = millisecondsSince(start);
    mainWindow.finishStartUp();

    PictureBox::setFitRecording(true);
    std::vector<Shot> shots;
    QVector<FitFinding> allowed;
    QList<SizeFindings> findingsBySize;
    for (const TourSize size : AllTourSizes) {
        setTourSize(mainWindow, size);
        SizeFindings found{size, {}};
        if (size == TourSize::Default)
            shots = tourAtDefaultSize(mainWindow, registry, out, found.findings, allowed);
        else
            tourAtOtherSize(mainWindow, registry, out, size, found.findings, allowed);
        findingsBySize << found;
    }
    setDefaultTopicWindowSize(mainWindow);

    writeContactSheet(out, shots);
    writeTimings(out, shots);
    writeFits(out, findingsBySize, allowed);
    int subTopicPositions = 0;
    for (int position = 1; position < EndMarkPosition; ++position) {
        if (!windowOfPosition(static_cast<int16_t>(position)).isEmpty())
            ++subTopicPositions;
    }
    printSummary(shots, subTopicPositions, findingsBySize, allowed.size(), startUpMs);
    return 0;
}
