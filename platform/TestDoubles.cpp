/*
 * Answers dialogs in tests without showing them. The doubles note their calls and reply from what
 * the test has set, with a fixed reply when nothing is left. ServicesOverride puts them in the
 * services() table for as long as it lives.
 */
#include "platform/TestDoubles.h"

namespace platform {

MessageAnswer RecordingMessageBoxes::show(const QString& text, const QString& title, MessageButtons buttons,
                                          MessageIcon icon)
{
    m_messages.append({text, title, buttons, icon});
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    // With no answer queued the box is agreed to: Yes where it has that button, otherwise Ok.
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    default:
        return MessageAnswer::Ok;
    }
}

std::optional<QString> ScriptedInputBoxes::askOrCancel(const QString& prompt, const QString&, const QString&)
{
    m_prompts << prompt;
    // An empty queue gives an empty text, which counts as an accepted box, not a cancelled one.
    return m_answers.isEmpty() ? QString() : m_answers.dequeue();
}

QString ScriptedFileDialogs::openFileName(const QString& title, const QString& filter, const QString& folder)
{
    return answer({false, title, filter, QString(), folder});
}

QString ScriptedFileDialogs::saveFileName(const QString& title, const QString& filter, const QString& defaultSuffix,
                                          const QString& folder)
{
    return answer({true, title, filter, defaultSuffix, folder});
}

QString ScriptedFileDialogs::answer(Request request)
{
    m_requests.append(request);
    return m_names.isEmpty() ? QString() : m_names.dequeue();
}

std::optional<PrintChoice> ScriptedPrintDialogs::choose()
{
    ++m_shown;
    // No number of copies set plays the user cancelling.
    if (!m_copies)
        return std::nullopt;
    PrintChoice choice;
    choice.copies = *m_copies;
    choice.target.pdfFileName = m_pdfFileName;
    return choice;
}

ServicesOverride::ServicesOverride()
    : m_saved(services())
{
    // The initialiser has already taken the old table. The printer stays the one in force.
    Services& current = services();
    current.messageBoxes = &messageBoxes;
    current.inputBoxes = &inputBoxes;
    current.fileDialogs = &fileDialogs;
    current.printDialogs = &printDialogs;
    current.clipboard = &clipboard;
    current.random = &random;
    current.clock = &clock;
}

ServicesOverride::~ServicesOverride()
{
    // Restores the whole table, so nested overrides must end in reverse order.
    services() = m_saved;
}

} // namespace platform
