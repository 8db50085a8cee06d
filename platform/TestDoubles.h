#pragma once

#include <QMimeData>
#include <memory>

#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QQueue>
#include <QVector>

// Stand-ins for the services that tests and headless runs put in place of
// the dialogs, the clipboard and the clock: they record what the program
// asked and answer from a script.
namespace platform {

// Records every message; answers with the scripted answers in order, and
// with the box's first button (OK or Yes) once the script is used up.
class RecordingMessageBoxes : public MessageBoxes {
public:
    struct Message {
        QString text;
        QString title;
        MessageButtons buttons = MessageButtons::Ok;
        MessageIcon icon = MessageIcon::None;
    };

    MessageAnswer show(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override;

    void scriptAnswer(MessageAnswer answer) { m_answers.enqueue(answer); }
    const QVector<Message>& messages() const { return m_messages; }
    void clear() { m_messages.clear(); m_answers.clear(); }

private:
    QVector<Message> m_messages;
    QQueue<MessageAnswer> m_answers;
};

// Answers input boxes from a script; an exhausted script answers as Cancel
// does (an empty text).
class ScriptedInputBoxes : public InputBoxes {
public:
    std::optional<QString> askOrCancel(const QString& prompt, const QString& title,
                                       const QString& defaultText) override;

    void scriptAnswer(const QString& text) { m_answers.enqueue(text); }
    // The next box is cancelled.
    void scriptCancel() { m_answers.enqueue(std::nullopt); }
    const QStringList& prompts() const { return m_prompts; }

private:
    QStringList m_prompts;
    QQueue<std::optional<QString>> m_answers;
};

// Answers file dialogs with scripted names; an exhausted script cancels.
class ScriptedFileDialogs : public FileDialogs {
public:
    struct Request {
        bool save = false;
        QString title;
        QString filter;
        QString defaultSuffix;
        QString folder;
    };

    QString openFileName(const QString& title, const QString& filter, const QString& folder) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultSuffix,
                         const QString& folder) override;

    void scriptFileName(const QString& name) { m_names.enqueue(name); }
    const QVector<Request>& requests() const { return m_requests; }

private:
    QString answer(Request request);

    QVector<Request> m_requests;
    QQueue<QString> m_names;
};

// Answers the print dialog with a fixed number of copies on the default
// printer (or a PDF file chosen with choosePdfFile), or cancels.
class ScriptedPrintDialogs : public PrintDialogs {
public:
    std::optional<PrintChoice> choose() override;

    void setCopies(std::optional<int> copies) { m_copies = copies; }
    // The PDF file the user picks ("Print to File (PDF)"); empty for the
    // default printer.
    void choosePdfFile(const QString& fileName) { m_pdfFileName = fileName; }
    int timesShown() const { return m_shown; }

private:
    std::optional<int> m_copies = 1;
    QString m_pdfFileName;
    int m_shown = 0;
};

// A clipboard that lives in memory; it holds a text, an image or mime data
// (read as a paste would read it).
class MemoryClipboard : public Clipboard {
public:
    void clear() override
    {
        m_text.clear();
        m_image = QImage();
        m_data.reset();
    }
    void setText(const QString& text) override { clear(); m_text = text; }
    void setImage(const QImage& image) override { clear(); m_image = image; }
    void setMimeData(QMimeData* data) override
    {
        clear();
        m_data.reset(data);
    }
    QString text() const override { return m_data ? m_data->text() : m_text; }
    QImage image() const override { return m_data ? qvariant_cast<QImage>(m_data->imageData()) : m_image; }
    // The mime data last set, nullptr after a text or an image.
    const QMimeData* mimeData() const { return m_data.get(); }

private:
    QString m_text;
    QImage m_image;
    std::unique_ptr<QMimeData> m_data;
};

// A clock that shows the time it is set to.
class FixedClock : public Clock {
public:
    explicit FixedClock(const QDateTime& time = QDateTime(QDate(2000, 1, 1), QTime(12, 0))) : m_time(time) {}
    QDateTime now() const override { return m_time; }
    void set(const QDateTime& time) { m_time = time; }

private:
    QDateTime m_time;
};

// Puts test doubles in place of every service for its lifetime and brings
// the previous services back afterwards.  The printer is left as it was
// unless a test sets one (a PdfPrinter, typically).
class ServicesOverride {
public:
    ServicesOverride();
    ~ServicesOverride();
    ServicesOverride(const ServicesOverride&) = delete;
    ServicesOverride& operator=(const ServicesOverride&) = delete;

    RecordingMessageBoxes messageBoxes;
    ScriptedInputBoxes inputBoxes;
    ScriptedFileDialogs fileDialogs;
    ScriptedPrintDialogs printDialogs;
    MemoryClipboard clipboard;
    RandomSource random{12345};
    FixedClock clock;

private:
    Services m_saved;
};

} // namespace platform
