#pragma once

#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Figures fit from every value that sizes them: after entries that once
// drove a figure off its picture or through the window's texts, nothing
// leaves the picture and no text is crossed.  A one-letter name that a
// figure puts on its own corner or part (a, b, c, d) may be crossed by that
// figure's lines where the values make it flat or thin.
template <typename Window>
class FiguresFit : public TopicWindowFixture<Window> {
protected:
    explicit FiguresFit(const QString& name) : TopicWindowFixture<Window>(name), m_name(name) {}

    // The entries typed in turn on the opened sub-topic.
    using Entries = QList<QPair<int, QString>>;

    // What is checked: figures leaving the picture always; texts outside
    // it and texts crossed as asked.
    enum class Texts { Unchecked, Inside, InsideAndClear };

    // The findings that matter after the entries.
    QStringList findingsAfter(int subTopic, const Entries& entries, Texts texts = Texts::InsideAndClear)
    {
        FitRecording recording;
        if (this->open(subTopic) == nullptr) {
            ADD_FAILURE() << "sub-topic " << subTopic << " does not open";
            return {};
        }
        for (const auto& [button, typed] : entries)
            EXPECT_TRUE(this->enterValue(this->window, button, typed)) << typed.toStdString();
        return shown(subTopic, texts);
    }

    // The findings after the entries with the window maximised on the main
    // window sized as on a 1280x1024 screen, where the picture is largest.
    QStringList findingsMaximisedAfter(int subTopic, const Entries& entries)
    {
        FitRecording recording;
        setTourSize(this->mainWindow(), TourSize::Maximised1280x1024);
        if (this->open(subTopic) == nullptr) {
            ADD_FAILURE() << "sub-topic " << subTopic << " does not open";
            return {};
        }
        showAtTourSize(this->window, TourSize::Maximised1280x1024);
        for (const auto& [button, typed] : entries)
            EXPECT_TRUE(this->enterValue(this->window, button, typed)) << typed.toStdString();
        return shown(subTopic);
    }

    QStringList shown(int subTopic, Texts texts = Texts::InsideAndClear) const
    {
        TourStop stop;
        stop.window = this->window;
        stop.windowName = m_name;
        stop.subTopic = subTopic;
        QStringList found;
        for (const FitFinding& finding : fitFindings(stop)) {
            const TextFitFault& fault = finding.fault;
            const bool outside = texts != Texts::Unchecked && fault.kind == TextFitFault::Outside;
            const bool crossed = texts == Texts::InsideAndClear && fault.kind == TextFitFault::Crossed
                                 && fault.text.text.size() > 1;
            if (fault.kind == TextFitFault::LeavesPicture || outside || crossed)
                found << describeFinding(finding);
        }
        return found;
    }

    // The entries of each case on its sub-topic leave no figure off the
    // picture (a number of 31 digits runs its text out of it, and a figure
    // made flat or thin crosses its texts).
    struct RangeEndCase {
        int subTopic;
        Entries entries;
    };
    void checkFiguresStayIn(std::initializer_list<RangeEndCase> cases)
    {
        for (const RangeEndCase& c : cases) {
            const QStringList found = findingsAfter(c.subTopic, c.entries, Texts::Unchecked);
            EXPECT_TRUE(found.isEmpty()) << "sub-topic " << c.subTopic << ": " << found.join(u'\n').toStdString();
        }
    }

    // The sub-topic fits after each of the values typed on one button.
    void checkFitsAtEach(int subTopic, int button, std::initializer_list<const char*> values)
    {
        for (const char* value : values) {
            const QStringList found = findingsAfter(subTopic, {{button, QString::fromLatin1(value)}});
            EXPECT_TRUE(found.isEmpty()) << value << ": " << found.join(u'\n').toStdString();
        }
    }

    // A number of 31 digits, beyond the end of every open range.
    static QString huge() { return QStringLiteral("1") + QString(30, u'0'); }

private:
    QString m_name;
};
