#pragma once

#include "platform/Services.h"

#include <QVector>
#include <memory>

class QPainter;
class QPrinter;

namespace platform {

// The printer over QPrinter: a document goes where the print dialog sent it
// (the system's default printer until then).  It also keeps a list of what the current (or last) document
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
    void setTarget(const PrintTarget& target) override { m_target = target; }

    const QVector<PrintedItem>& printedItems() const { return m_items; }

protected:
    // The device a document for the default printer goes to; nullptr when
    // there is none.
    virtual std::unique_ptr<QPrinter> createDevice();
    // A device that writes an A4 PDF file; a cancelled document leaves none.
    std::unique_ptr<QPrinter> pdfDevice(const QString& fileName);

private:
    QPointF devicePoint(QPointF twips) const;
    double deviceLength(double twips) const;
    void finish();

    std::unique_ptr<QPrinter> targetDevice();

    PrintTarget m_target;
    QString m_pdfOutput; // the PDF file the current document writes
    std::unique_ptr<QPrinter> m_device;
    std::unique_ptr<QPainter> m_painter;
    QVector<PrintedItem> m_items;
    int m_page = 1;
};

} // namespace platform
