#pragma once

#include "platform/Services.h"

#include <QPointer>
#include <QWidget>

// The services as the user meets them: Qt dialogs, the system clipboard and
// the system clock.
namespace platform {

class QtMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override;
};

class QtInputBoxes : public InputBoxes {
public:
    std::optional<QString> askOrCancel(const QString& prompt, const QString& title,
                                       const QString& defaultText) override;
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(const QString& title, const QString& filter, const QString& folder) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultSuffix,
                         const QString& folder) override;
};

class QtPrintDialogs : public PrintDialogs {
public:
    std::optional<PrintChoice> choose() override;
};

class SystemClipboard : public Clipboard {
public:
    void clear() override;
    void setText(const QString& text) override;
    void setImage(const QImage& image) override;
    void setMimeData(QMimeData* data) override;
    QString text() const override;
    QImage image() const override;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A filter written "description|pattern|description|pattern" in the form
// Qt's file dialogs take: "description (pattern);;description (pattern)".
QString qtFileFilter(const QString& filter);

// The title a message or input box shows when its caller gives none: the
// program's title once the main window has set it, else the application's
// name.
QString defaultDialogTitle(const QString& title);
void setProgramDialogTitle(const QString& title);

// The window dialogs open over (centred on it) when no modal dialog of
// their own is active: the program's main window.
void setDialogOwner(QWidget* owner);

// While it lives, the dialogs open over another window, which they belong
// to: closing one, by any of its answers or by the window manager, hands the
// activation back to that window rather than to the main window.
class DialogOwnerScope {
public:
    explicit DialogOwnerScope(QWidget* owner);
    ~DialogOwnerScope();
    DialogOwnerScope(const DialogOwnerScope&) = delete;
    DialogOwnerScope& operator=(const DialogOwnerScope&) = delete;

private:
    QPointer<QWidget> m_previous;
};

// The frame of a dialog: a title bar with the close button only, no
// minimise or maximise button.
Qt::WindowFlags dialogWindowFlags();

// The width a dialog needs for its title bar to show the title whole: the
// title in a bold font a quarter larger than the program's (window managers
// draw titles larger than a program's text), with room for the window's icon
// and buttons on both sides of a centred title.
int titleBarWidth(const QString& title);

} // namespace platform
