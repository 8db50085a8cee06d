/*
 * Prints text and images through Qt to a printer or a PDF file, with callers giving positions and
 * sizes in twips. beginDocument picks the device and opens a painter on it; the print calls
 * convert twips to device pixels, draw, and append to m_items in twips. endDocument completes the
 * output, while cancelDocument discards it, and both release the painter and device. The item list
 * outlives them, until the next beginDocument clears it.
 */
#include "platform/QtPrinter.h"

#include "platform/Twips.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace platform {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerPoint = 20.0;

QFont qtFont(const PrinterFont& font)
{
    QFont qfont(font.name);
    // Qt rejects point sizes of zero or less, so those and non-finite ones become 10.
    qfont.setPointSizeF(font.points > 0 && std::isfinite(font.points) ? font.points : 10.0);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    return qfont;
}

// Font metrics in twips: measured on an image of 1440 dots per inch.
QFontMetricsF twipMetrics(const QFont& font)
{
    // 1440 / 0.0254 rounds to 56693 dots per metre, which makes one metric unit one twip: a 10
    // point font has an em of 200. The image is built once and shared by later calls.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(TwipsPerInch / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return QFontMetricsF(font, &device);
}

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

QtPrinter::QtPrinter() = default;

// A document still open here is discarded, not completed.
QtPrinter::~QtPrinter()
{
    cancelDocument();
}

std::unique_ptr<QPrinter> QtPrinter::createDevice()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> QtPrinter::pdfDevice(const QString& fileName)
{
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(fileName);
    device->setPageSize(QPageSize(QPageSize::A4));
    m_pdfOutput = fileName;
    return device;
}

std::unique_ptr<QPrinter> QtPrinter::targetDevice()
{
    // A PDF name left from an earlier document would make cancelling a printer job delete that
    // finished file.
    m_pdfOutput.clear();
    if (!m_target.pdfFileName.isEmpty())
        return pdfDevice(m_target.pdfFileName);
    if (!m_target.printerName.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(m_target.printerName);
        if (info.isNull())
            return nullptr;
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    return createDevice();
}

bool QtPrinter::beginDocument(const QString& title)
{
    // Must run before targetDevice, which overwrites the file name that cancelling needs.
    cancelDocument();
    m_items.clear();
    m_page = 1;
    m_device = targetDevice();
    if (!m_device || !m_device->isValid()) {
        m_device.reset();
        return false;
    }
    m_device->setDocName(title);
    // Puts the origin at the top left of the printable area, the same area pageSize measures.
    m_device->setFullPage(false);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device.get())) {
        m_painter.reset();
        m_device.reset();
        return false;
    }
    return true;
}

QPointF QtPrinter::devicePoint(QPointF twips) const
{
    return QPointF(deviceLength(twips.x()), deviceLength(twips.y()));
}

double QtPrinter::deviceLength(double twips) const
{
    // At 1200 dots per inch, 720 twips give 720 * 1200 / 1440 = 600 pixels.
    return twips * m_device->resolution() / TwipsPerInch;
}

bool QtPrinter::printText(QPointF position, const QString& text, const PrinterFont& font)
{
    if (!isPrinting() || !finite(position))
        return false;
    const QFont qfont = qtFont(font);
    m_painter->setFont(qfont);
    m_painter->setPen(Qt::black);
    const QFontMetricsF metrics(qfont, m_device.get());
    const QPointF topLeft = devicePoint(position);
    // drawText takes the baseline, so the ascent, measured on this device, moves it down from the
    // requested top left.
    m_painter->drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    m_items.append({PrintedItem::Text, m_page, position, QSizeF(), text, font});
    return true;
}

bool QtPrinter::printImage(QPointF position, const QImage& image, std::optional<QSizeF> size)
{
    if (!isPrinting() || !finite(position) || image.isNull())
        return false;
    const QSizeF twips = size.value_or(QSizeF(twipsFromPixels(image.width()), twipsFromPixels(image.height())));
    if (!std::isfinite(twips.width()) || !std::isfinite(twips.height()))
        return false;
    const QRectF target(devicePoint(position), QSizeF(deviceLength(twips.width()), deviceLength(twips.height())));
    m_painter->drawImage(target, image);
    m_items.append({PrintedItem::Image, m_page, position, twips, QString(), PrinterFont()});
    return true;
}

// Needs no open document, since it measures on the twip image instead of the device.
double QtPrinter::lineHeight(const PrinterFont& font) const
{
    return twipMetrics(qtFont(font)).height();
}

QSizeF QtPrinter::pageSize() const
{
    if (!m_device)
        return QSizeF();
    // The printable area comes in whole points: 500 points give 10000 twips.
    return m_device->pageLayout().paintRectPoints().size() * TwipsPerPoint;
}

bool QtPrinter::newPage()
{
    if (!isPrinting() || !m_device->newPage())
        return false;
    // Counted only once the device has advanced, so the first break is recorded with page 2.
    ++m_page;
    m_items.append({PrintedItem::PageBreak, m_page, QPointF(), QSizeF(), QString(), PrinterFont()});
    return true;
}

bool QtPrinter::endDocument()
{
    if (!isPrinting())
        return false;
    const bool ended = m_painter->end();
    finish();
    return ended;
}

void QtPrinter::cancelDocument()
{
    if (!isPrinting())
        return;
    // Abort comes while the painter is still active, as ending it first would complete the job.
    m_device->abort();
    m_painter->end();
    finish();
    // The partial PDF is removed only after finish has released the device writing it.
    if (!m_pdfOutput.isEmpty())
        QFile::remove(m_pdfOutput);
}

void QtPrinter::finish()
{
    // The painter goes first because it refers to the device.
    m_painter.reset();
    m_device.reset();
}

} // namespace platform
