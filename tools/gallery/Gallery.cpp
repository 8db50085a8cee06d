// tutor_gallery OUTDIR: opens every sub-topic of the contents in turn,
// headless, and leaves in OUTDIR for each position NNN its drawing area
// (NNN-picture.png), its calculations page (NNN-calcs.png) and its texts
// (NNN.txt), a contact sheet index.html and timings.csv; it prints how many
// positions open a window, the median and worst redraw times and the
// start-up time.

#include "app/AllWindows.h"

#include "contents/ContentsState.h"
#include "contents/ContentsTree.h"
#include "contents/ContentsWindows.h"
#include "contents/CorvithTreeIndex.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "platform/TestDoubles.h"
#include "shell/LateBinding.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

// What the gallery found at one sub-topic position.
struct Shot {
    int position = 0;
    QString title;
    QString window;        // empty when the position opens nothing
    int subTopic = 0;
    std::optional<double> redrawMs;
    bool picture = false;  // NNN-picture.png written
    bool calcs = false;    // NNN-calcs.png written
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

bool savePicture(PngWriter& writer, const PictureBox* picture, const QString& path)
{
    if (!picture)
        return false;
    writer.save(picture->image(), path);
    return true;
}

// Opens one position, times a redraw and writes its files.
Shot shoot(FormRegistry& registry, PngWriter& writer, const QDir& out, int position, const QString& title)
{
    Shot shot;
    shot.position = position;
    shot.title = title;
    shot.subTopic = fixedSubTopicOfPosition(position);

    QStringList lines;
    QPointer<Form> window = openContentsPosition(registry, static_cast<int16_t>(position));
    if (window) {
        shot.window = window->formName();
        const auto start = Clock::now();
        shell::callByName(window, "results");
        shot.redrawMs = millisecondsSince(start);
    }
    if (window) {
        const PictureBox* picture = pictureOf(window, "Picture1");
        const PictureBox* calcs = pictureOf(window, "Calcbox");
        shot.picture = savePicture(writer, picture, out.filePath(number(position) + QStringLiteral("-picture.png")));
        shot.calcs = savePicture(writer, calcs, out.filePath(number(position) + QStringLiteral("-calcs.png")));
        lines << visibleTexts(picture);
        lines << QStringLiteral("--- calculations") << visibleTexts(calcs);
        TheoryText1.clear();
        TheoryText2.clear();
        TheoryText3.clear();
        TheoryText4.clear();
        shell::callByName(window, "TheoryButton");
        lines << QStringLiteral("--- notes") << TheoryText1 << TheoryText2 << TheoryText3 << TheoryText4;
    } else {
        lines << QStringLiteral("--- calculations") << QStringLiteral("--- notes");
    }
    writeText(out.filePath(number(position) + QStringLiteral(".txt")), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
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
            "<h1>Contents positions</h1>\n";
    for (const Shot& shot : shots) {
        const QString n = number(shot.position);
        page << "<div class=\"shot\"><p><b>" << n << "</b> " << htmlEscaped(shot.title);
        if (shot.window.isEmpty()) {
            page << " <span class=\"none\">(opens nothing yet)</span></p>";
        } else {
            page << " <i>" << htmlEscaped(shot.window) << " " << shot.subTopic << "</i></p>";
            if (shot.picture)
                page << "<a href=\"" << n << "-picture.png\"><img src=\"" << n << "-picture.png\"></a> ";
            if (shot.calcs)
                page << "<a href=\"" << n << "-calcs.png\"><img class=\"calcs\" src=\"" << n << "-calcs.png\"></a>";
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
        csv += QStringLiteral("%1,%2,%3,%4\n")
                   .arg(shot.position)
                   .arg(shot.window)
                   .arg(shot.subTopic)
                   .arg(shot.redrawMs ? QString::number(*shot.redrawMs, 'f', 3) : QString());
    }
    writeText(out.filePath(QStringLiteral("timings.csv")), csv);
}

void printSummary(const std::vector<Shot>& shots, double startUpMs)
{
    std::vector<const Shot*> opened;
    for (const Shot& shot : shots) {
        if (shot.redrawMs)
            opened.push_back(&shot);
    }
    std::printf("%zu of %zu sub-topic positions open a window\n", opened.size(), shots.size());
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

    auto* contents = qobject_cast<CorvithTreeIndex*>(registry.form(QStringLiteral("CorvithTreeIndex")));
    std::vector<Shot> shots;
    PngWriter writer;
    QString previousWindow;
    for (int position = 5; position <= 556; ++position) {
        const QString window = windowOfPosition(static_cast<int16_t>(position));
        if (window.isEmpty())
            continue; // a heading
        // A topic's window closes once its last sub-topic is done.
        if (window != previousWindow && !previousWindow.isEmpty()) {
            registry.unload(previousWindow);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        previousWindow = window;
        const QString title = contents ? contents->TreeView1->nodeText(position) : QString();
        shots.push_back(shoot(registry, writer, out, position, title));
    }

    if (const int failures = writer.finish())
        std::fprintf(stderr, "tutor_gallery: %d pictures could not be written\n", failures);
    writeContactSheet(out, shots);
    writeTimings(out, shots);
    printSummary(shots, startUpMs);
    return 0;
}
