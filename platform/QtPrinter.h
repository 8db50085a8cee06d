#pragma once

#include "platform/Services.h"

#include <QVector>
#include <memory>

class QPainter;
class QPrinter;

namespace platform {

// The printer over QPrinter: a document goes to the system's default
// printer.  It also keeps a list of what the current (or last) document
// placed, which tests read back.
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    bool beginDocument(const QString& title) override;
    bool printText(QPointF position, const QString& text, const PrinterFont& font) override;
    bool printImage(QPointF position, const QImage& image, std::optional<QSizeF> size = std::nullopt) override;
    double lineHeight(const PrinterFont& font) const override;
    QSizeF pageSize() const override;
    bool newPage() override;
    bool endDocument() override;
    void cancelDocument() override;
    bool isPrinting() const override { return m_painter != nullptr; }

    const QVector<PrintedItem>& printedItems() const { return m_items; }

protected:
    // The device a new document goes to; nullptr when there is none.
    virtual std::unique_ptr<QPrinter> createDevice();
    // Removes whatever an abandoned document left behind.
    virtual void discardOutput() {}

private:
    QPointF devicePoint(QPointF twips) const;
    double deviceLength(double twips) const;
    void finish();

    std::unique_ptr<QPrinter> m_device;
    std::unique_ptr<QPainter> m_painter;
    QVector<PrintedItem> m_items;
    int m_page = 1;
};

} // namespace platform
