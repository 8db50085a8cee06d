#include "support/AppFixture.h"
#include "support/Timing.h"

#include "app/AllWindows.h"
#include "app/FitCheck.h"
#include "app/WindowTour.h"
#include "contents/ContentsState.h"
#include "contents/ContentsTree.h"
#include "contents/CorvithTreeIndex.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Panel.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <string>

// Every word a user reads is spelt right: the texts the pictures and the
// calculations pages print, the notes, the captions of the controls, the
// windows' titles and the contents, on the tour of every window.  A word is
// right when the British English dictionary (hunspell, en_GB) or the
// program's own word list (SpellingWords.txt beside this file: symbols,
// units, technical terms, names) knows it.

namespace {

// A real word that is the wrong one where the program used it: the
// dictionary passes it, so the check looks for the phrase.
struct WrongPhrase {
    const char16_t* wrong;
    const char16_t* right;
};
constexpr WrongPhrase WrongPhrases[] = {
    {u"Nett", u"Net"},
    {u"Natural resonate", u"Natural resonant"},
    {u"Principle (", u"Principal ("},
};

// Whether c belongs to a word: Latin letters, apostrophes and digits (a word
// with a digit is then passed over).  Greek letters and signs (µ, Ω, π, θ)
// are symbols and end a word, and so does ø, the program's angle sign.
bool isWordCharacter(QChar c)
{
    if (c == QLatin1Char('\'') || c == QChar(0x2019))
        return true;
    if (c == QChar(0x00F8) || c == QChar(0x00D8))
        return false;
    return c.isDigit() || (c.isLetter() && c.script() == QChar::Script_Latin);
}

// The words of a text that the dictionary is asked about: runs of letters
// and apostrophes, less those with digits (R1, 10kHz, 2nd) and single
// letters (the symbols V, I, R).  A letter in brackets that leads a word, as
// in "(i)nput", is read as part of it, and a possessive as its noun.
QStringList wordsOf(QString text)
{
    static const QRegularExpression bracketedLetter(QStringLiteral("\\((\\w)\\)(?=\\w)"));
    text.replace(bracketedLetter, QStringLiteral("\\1"));
    QStringList words;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        QString word = text.mid(start, end - start);
        word.replace(QChar(0x2019), QLatin1Char('\''));
        while (word.startsWith(QLatin1Char('\'')))
            word.remove(0, 1);
        if (word.endsWith(QLatin1String("'s")))
            word.chop(2);
        while (word.endsWith(QLatin1Char('\'')))
            word.chop(1);
        const bool hasDigit = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
        if (word.size() > 1 && !hasDigit)
            words << word;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isWordCharacter(text[i]))
            continue;
        take(i);
        start = i + 1;
    }
    take(text.size());
    return words;
}

// The word list: one word a line, '#' starts a comment.
QSet<QString> readWordList(QString& error)
{
    QSet<QString> words;
    QFile file(QStringLiteral(TUTOR_SPELLING_WORDS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read the word list %1").arg(file.fileName());
        return words;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (!line.isEmpty())
            words.insert(line);
    }
    return words;
}

// Whether the word list holds the word: as written, or a word in lower case
// Capitalised or in capitals, as the dictionary accepts its own words.
bool inWordList(const QSet<QString>& list, const QString& word)
{
    if (list.contains(word))
        return true;
    const QString lower = word.toLower();
    if (!list.contains(lower))
        return false;
    const QString capitalised = lower.left(1).toUpper() + lower.mid(1);
    return word == capitalised || word == word.toUpper();
}

// The words hunspell's British English dictionary does not know, asked in
// one run; `error` says why it could not be asked.
QSet<QString> unknownToDictionary(const QStringList& words, QString& error)
{
    QSet<QString> unknown;
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"), {QStringLiteral("-d"), QStringLiteral("en_GB"), QStringLiteral("-i"),
                                                 QStringLiteral("utf-8"), QStringLiteral("-l")});
    if (!hunspell.waitForStarted()) {
        error = QStringLiteral("hunspell does not run (%1): install hunspell and hunspell-en-gb, as tools/setup.sh does")
                    .arg(hunspell.errorString());
        return unknown;
    }
    hunspell.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
    hunspell.closeWriteChannel();
    const bool finished = hunspell.waitForFinished(120000);
    const QString messages = QString::fromUtf8(hunspell.readAllStandardError()).trimmed();
    if (!finished || hunspell.exitStatus() != QProcess::NormalExit || hunspell.exitCode() != 0 || !messages.isEmpty()) {
        error = QStringLiteral("hunspell -d en_GB failed (%1): install hunspell-en-gb, as tools/setup.sh does")
                    .arg(messages.isEmpty() ? hunspell.errorString() : messages);
        return unknown;
    }
    for (const QString& line : QString::fromUtf8(hunspell.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            unknown.insert(line.trimmed());
    return unknown;
}

// A misspelt word or a wrong phrase, and where it was seen.
struct SpellingFinding {
    QString wrong;
    QString description;
};

// The words of every text seen, each with the first places it was seen,
// and the wrong phrases found.
class SpellingCheck {
public:
    void add(const QString& text, const QString& where)
    {
        for (const QString& word : wordsOf(text)) {
            Seen& seen = m_words[word];
            if (seen.places.size() < PlacesShown)
                seen.places << QStringLiteral("%1: \"%2\"").arg(where, text.simplified());
        }
        for (const WrongPhrase& phrase : WrongPhrases) {
            const QString wrong = QString::fromUtf16(phrase.wrong);
            if (containsPhrase(text, wrong) && m_wrongPhrases.size() < MaxPhrasesShown)
                m_wrongPhrases.append({wrong, QStringLiteral("\"%1\" (write \"%2\") at %3: \"%4\"")
                                                  .arg(wrong, QString::fromUtf16(phrase.right), where, text.simplified())});
        }
    }

    // Each misspelt word with where it was seen, then each wrong phrase;
    // `error` says why the check could not be made.
    QVector<SpellingFinding> findings(QString& error) const
    {
        const QSet<QString> wordList = readWordList(error);
        if (!error.isEmpty())
            return {};
        QStringList asked;
        for (auto it = m_words.cbegin(); it != m_words.cend(); ++it) {
            if (!inWordList(wordList, it.key()))
                asked << it.key();
        }
        asked.sort();
        const QSet<QString> unknown = unknownToDictionary(asked, error);
        if (!error.isEmpty())
            return {};
        QVector<SpellingFinding> found;
        for (const QString& word : asked) {
            if (unknown.contains(word))
                found.append({word, word + QStringLiteral(" - ") + m_words.value(word).places.join(QStringLiteral("; "))});
        }
        // A word hunspell read otherwise than it was asked (split at an
        // apostrophe) is named as it read it.
        for (const QString& word : unknown) {
            if (!m_words.contains(word))
                found.append({word, word + QStringLiteral(" - part of a word asked")});
        }
        return found + m_wrongPhrases;
    }

    int wordCount() const { return int(m_words.size()); }

private:
    static constexpr int PlacesShown = 3;
    static constexpr int MaxPhrasesShown = 50;
    struct Seen {
        QStringList places;
    };

    // The phrase as words of the text, not inside a longer word.
    static bool containsPhrase(const QString& text, const QString& phrase)
    {
        for (qsizetype at = text.indexOf(phrase); at >= 0; at = text.indexOf(phrase, at + 1)) {
            const qsizetype end = at + phrase.size();
            const bool startsWord = at == 0 || !isWordCharacter(text[at - 1]);
            const bool endsWord = end == text.size() || !isWordCharacter(text[end - 1]) || !isWordCharacter(text[end]);
            if (startsWord && endsWord)
                return true;
        }
        return false;
    }

    QHash<QString, Seen> m_words;
    QVector<SpellingFinding> m_wrongPhrases;
};

// The text a control shows: a button's or a label's caption, a frame's or a
// panel's title.
QString controlText(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title();
    if (const auto* panel = qobject_cast<const Panel*>(&control))
        return panel->caption();
    return {};
}

QString placeOf(const TourStop& stop)
{
    const QString where = stop.position > 0 ? QStringLiteral("position %1 %2 sub-topic %3")
                                                  .arg(stop.position)
                                                  .arg(stop.windowName)
                                                  .arg(stop.subTopic)
                                            : stop.windowName;
    return where + QStringLiteral(" (%1)").arg(stop.state);
}

// Every text a user reads on the window at a stop: its title, its controls'
// captions, what its pictures print, and, as it opens, its notes.
void addStopTexts(SpellingCheck& check, const TourStop& stop)
{
    if (!stop.window)
        return;
    const QString where = placeOf(stop);
    check.add(stop.title, where + QStringLiteral(", title"));
    check.add(stop.window->caption(), where + QStringLiteral(", caption"));
    for (const QWidget* control : stop.window->findChildren<QWidget*>())
        check.add(controlText(*control), where + QStringLiteral(", ") + control->objectName());
    for (const NamedPicture& picture : checkedPictures(stop.window)) {
        for (const TextLogEntry& text : picture.picture->textLog())
            check.add(text.text, where + QStringLiteral(", ") + picture.name);
    }
    if (stop.state != QLatin1String("opened"))
        return;
    TheoryText1 = TheoryText2 = TheoryText3 = TheoryText4 = QString();
    if (shell::callByName(stop.window, "TheoryButton")) {
        for (const QString& paragraph : {TheoryText1, TheoryText2, TheoryText3, TheoryText4})
            check.add(paragraph, where + QStringLiteral(", notes"));
    }
}

} // namespace

class SpellingTest : public AppFixture {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        setTourSize(mainWindow(), TourSize::Default);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

// The check itself, on texts with known faults: it names each misspelt word
// and wrong phrase, and passes symbols, numbers and the word list's terms.
TEST(SpellingCheckTest, NamesMisspeltWordsAndPassesTermsAndSymbols)
{
    struct Case {
        const char16_t* text;
        QStringList flagged; // the words or phrases named, in order
    };
    const Case cases[] = {
        {u"Foward resistance", {"Foward"}},
        {u"V(\u00F8) = 340 \u00D7 SIn(180)", {"SIn"}},
        {u"Gross monthy income", {"monthy"}},
        {u"Overal amplifier gain", {"Overal"}},
        {u"compenstate for circuit losses.", {"compenstate"}},
        {u"Electricty meter", {"Electricty"}},
        {u"Nett monthly income = 2000", {"Nett"}},
        {u"Natural resonate freqency 1.59kHz", {"freqency", "Natural resonate"}},
        {u"Principle (a) \u00A3125", {"Principle ("}},
        {u"Vce = 5.00V  hFE = 100  R1 = 10k\u03A9  2nd", {}},
        {u"Ohm's law: 10\u00B5F at 50Hz, rms, the coil's (i)nput", {}},
        {u"Convential currrent", {"Convential", "currrent"}},
        {u"NPN Transistor Principle.", {}},
    };
    for (const Case& test : cases) {
        SpellingCheck check;
        check.add(QString::fromUtf16(test.text), QStringLiteral("here"));
        QString error;
        QStringList named;
        for (const SpellingFinding& finding : check.findings(error))
            named << finding.wrong;
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(named.join(QStringLiteral(", ")).toStdString(), test.flagged.join(QStringLiteral(", ")).toStdString())
            << QString::fromUtf16(test.text).toStdString();
    }
}

TEST_F(SpellingTest, EveryWordOnEveryWindowIsSpeltRight)
{
    SpellingCheck check;
    for (const QAction* action : mainWindow().findChildren<QAction*>())
        check.add(action->text().remove(QLatin1Char('&')), QStringLiteral("main window menu or toolbar"));
    if (auto* contents = qobject_cast<CorvithTreeIndex*>(registry().form(QStringLiteral("CorvithTreeIndex")))) {
        for (int position = 1; position < EndMarkPosition; ++position)
            check.add(contents->TreeView1->nodeText(position), QStringLiteral("contents position %1").arg(position));
    }
    int stops = 0;
    tourAllWindows(mainWindow(), registry(), [&](const TourStop& stop) {
        ++stops;
        addStopTexts(check, stop);
    });
    ASSERT_GT(stops, 0);
    QString error;
    QStringList report;
    for (const SpellingFinding& finding : check.findings(error))
        report << finding.description;
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(report.isEmpty()) << report.size() << " misspelt words and wrong phrases among " << check.wordCount()
                                  << " words seen:\n"
                                  << report.join(QLatin1Char('\n')).toStdString();
}
