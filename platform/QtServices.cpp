#include "platform/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPointer>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {

QString s_programTitle;
QPointer<QWidget> s_dialogOwner;

// A dialog opens over the dialog it comes from (a message of a file dialog),
// else over the program's main window: centred there, not at the screen's
// corner over a small window that happens to be active.
QWidget* dialogParent()
{
    QWidget* active = QApplication::activeWindow();
    if (qobject_cast<QDialog*>(active) && active->isModal())
        return active;
    if (s_dialogOwner)
        return s_dialogOwner;
    return active;
}

QMessageBox::StandardButtons standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A message box takes the width of its text with only a little room for its
// title, so a short message under a longer title (a run-time error's "Type
// mismatch" under "Error in program") showed the title cut.  A spacer across
// the box's layout keeps the box wide enough for the whole title.
void fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Closing a box with its window button counts as its Cancel, or as its only
// or last button where it has none.
MessageAnswer answerFor(int button, MessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: break;
    }
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}

} // namespace

QString defaultDialogTitle(const QString& title)
{
    if (!title.isEmpty())
        return title;
    if (!s_programTitle.isEmpty())
        return s_programTitle;
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QApplication::applicationName() : name;
}

void setProgramDialogTitle(const QString& title)
{
    s_programTitle = title;
}

void setDialogOwner(QWidget* owner)
{
    s_dialogOwner = owner;
}

DialogOwnerScope::DialogOwnerScope(QWidget* owner)
    : m_previous(s_dialogOwner)
{
    s_dialogOwner = owner;
}

DialogOwnerScope::~DialogOwnerScope()
{
    s_dialogOwner = m_previous;
}

Qt::WindowFlags dialogWindowFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

int titleBarWidth(const QString& title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

MessageAnswer QtMessageBoxes::show(const QString& text, const QString& title, MessageButtons buttons,
                                   MessageIcon icon)
{
    QMessageBox box(standardIcon(icon), defaultDialogTitle(title), text, standardButtons(buttons), dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlags(dialogWindowFlags());
    fitTitle(box);
    return answerFor(box.exec(), buttons);
}

// An input box as wide as its whole title, as a message box is (fitTitle).
// The dialog builds its layout as it is shown, and the layout sets its size:
// a spacer across the layout holds the width.
namespace {

class TitledInputDialog : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

protected:
    void showEvent(QShowEvent* event) override
    {
        if (QLayout* box = layout(); box && !m_fitted) {
            m_fitted = true;
            const QMargins margins = box->contentsMargins();
            const int width = titleBarWidth(windowTitle()) - margins.left() - margins.right();
            box->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
            box->activate();
        }
        QInputDialog::showEvent(event);
    }

private:
    bool m_fitted = false;
};

} // namespace

std::optional<QString> QtInputBoxes::askOrCancel(const QString& prompt, const QString& title,
                                                 const QString& defaultText)
{
    TitledInputDialog dialog(dialogParent());
    dialog.setWindowFlags(dialogWindowFlags());
    dialog.setWindowTitle(defaultDialogTitle(title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    if (filters.isEmpty() && !filter.isEmpty())
        filters << filter;
    return filters.join(QStringLiteral(";;"));
}

QString QtFileDialogs::openFileName(const QString& title, const QString& filter, const QString& folder)
{
    return QFileDialog::getOpenFileName(dialogParent(), title, folder, qtFileFilter(filter));
}

QString QtFileDialogs::saveFileName(const QString& title, const QString& filter, const QString& defaultSuffix,
                                    const QString& folder)
{
    QFileDialog dialog(dialogParent(), title, folder, qtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString suffix = defaultSuffix;
    suffix.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

std::optional<PrintChoice> QtPrintDialogs::choose()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintChoice choice;
    choice.copies = qMax(1, printer.copyCount());
    if (printer.outputFormat() == QPrinter::PdfFormat)
        choice.target.pdfFileName = printer.outputFileName();
    else
        choice.target.printerName = printer.printerName();
    return choice;
}

void SystemClipboard::clear()
{
    QApplication::clipboard()->clear();
}

void SystemClipboard::setText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

void SystemClipboard::setImage(const QImage& image)
{
    QApplication::clipboard()->setImage(image);
}

void SystemClipboard::setMimeData(QMimeData* data)
{
    QApplication::clipboard()->setMimeData(data);
}

QString SystemClipboard::text() const
{
    return QApplication::clipboard()->text();
}

QImage SystemClipboard::image() const
{
    return QApplication::clipboard()->image();
}

} // namespace platform
