#pragma once

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

class QMimeData;

// The services that windows reach outside themselves: dialogs, the printer,
// the clipboard, random numbers and the clock.  Each sits behind a small
// interface; services() hands out the ones in force, which are the Qt
// implementations unless a test has put its own in place.
namespace platform {

// ---- Message and input boxes -------------------------------------------

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal message and returns the button the user chose.  An empty
    // title stands for the application's own name.
    virtual MessageAnswer show(const QString& text, const QString& title = QString(),
                               MessageButtons buttons = MessageButtons::Ok,
                               MessageIcon icon = MessageIcon::None) = 0;
};

class InputBoxes {
public:
    virtual ~InputBoxes() = default;
    // Asks for one line of text; a cancelled box answers an empty text.
    QString ask(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString())
    {
        return askOrCancel(prompt, title, defaultText).value_or(QString());
    }
    // The same, telling a cancelled box (Cancel, Escape, its close button)
    // by no answer at all.
    virtual std::optional<QString> askOrCancel(const QString& prompt, const QString& title = QString(),
                                               const QString& defaultText = QString()) = 0;
};

// ---- File and print dialogs --------------------------------------------

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The filter is written as pairs "description|pattern", joined by "|",
    // for example "ZOL Text Files|*.ZOL".  Both answer an empty text when
    // the user cancels.
    virtual QString openFileName(const QString& title, const QString& filter, const QString& folder = QString()) = 0;
    // The default suffix is added to a name typed without one; an existing
    // file is overwritten only after the user agreed.
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& defaultSuffix = QString(),
                                 const QString& folder = QString()) = 0;
};

// Where documents go: the system's default printer, a printer by name, or a
// PDF file.
struct PrintTarget {
    QString printerName; // empty: the default printer
    QString pdfFileName; // not empty: this PDF file instead of a printer
};

// What the user chose in the print dialog.
struct PrintChoice {
    int copies = 1;
    PrintTarget target;
};

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Shows the print dialog; what the user chose, or nothing when the user
    // cancels.
    virtual std::optional<PrintChoice> choose() = 0;
};

// ---- Printer -----------------------------------------------------------

struct PrinterFont {
    QString name = QStringLiteral("Arial");
    double points = 10;
    bool bold = false;
    bool italic = false;
};

// One item placed on a page, as tests read the document back.
struct PrintedItem {
    enum Kind { Text, Image, PageBreak };
    Kind kind = Text;
    int page = 1;
    QPointF position;       // twips from the printable area's top left
    QSizeF size;            // twips; images only
    QString text;           // texts only
    PrinterFont font;       // texts only
};

// A document on the default printer.  Positions and sizes are twips from
// the top left corner of the printable area.  Every step reports whether it
// worked; after a failure the caller cancels the document.
class Printer {
public:
    virtual ~Printer() = default;
    // Starts a document; false when no printer is available.
    virtual bool beginDocument(const QString& title) = 0;
    // Prints text with its cell's top left at the position.
    virtual bool printText(QPointF position, const QString& text, const PrinterFont& font) = 0;
    // Paints an image at its own size (15 twips to its pixel) or at a size.
    virtual bool printImage(QPointF position, const QImage& image, std::optional<QSizeF> size = std::nullopt) = 0;
    // Height of a printed line in the font, in twips.
    virtual double lineHeight(const PrinterFont& font) const = 0;
    // Size of the printable area in twips.
    virtual QSizeF pageSize() const = 0;
    virtual bool newPage() = 0;
    // Ends the document so that it is printed.
    virtual bool endDocument() = 0;
    // Abandons the document: nothing of it is printed.
    virtual void cancelDocument() = 0;
    virtual bool isPrinting() const = 0;
    // Where the next documents go; the default printer until it is set.
    virtual void setTarget(const PrintTarget& target) { Q_UNUSED(target) }
};

// ---- Clipboard ---------------------------------------------------------

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
    virtual void setImage(const QImage& image) = 0;
    // Takes the data over; a picture in it may be made only when it is read.
    virtual void setMimeData(QMimeData* data) = 0;
    virtual QString text() const = 0;
    virtual QImage image() const = 0;
};

// ---- Clock -------------------------------------------------------------

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class RandomSource;

// The services in force.  Tests replace members and put the old ones back
// (ServicesOverride in TestDoubles.h does both).
struct Services {
    MessageBoxes* messageBoxes = nullptr;
    InputBoxes* inputBoxes = nullptr;
    FileDialogs* fileDialogs = nullptr;
    PrintDialogs* printDialogs = nullptr;
    Printer* printer = nullptr;
    Clipboard* clipboard = nullptr;
    RandomSource* random = nullptr;
    Clock* clock = nullptr;
};

Services& services();

// Shows the print dialog and sends the next documents where the user chose.
// The number of copies, or nothing when the user cancelled; without a print
// dialog the documents go to the default printer, one copy.
std::optional<int> choosePrintTarget();

} // namespace platform
