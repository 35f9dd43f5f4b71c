#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QIODevice>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "platform/dialogs.h"
#include "platform/files.h"

namespace hm {

namespace {

struct PaperId {
  int16_t code;
  QPageSize::PageSizeId id;
};

// 13 and 173 both name the B5 of the Japanese standard; the first holder of
// an id is the code read back.
constexpr std::array<PaperId, 10> kPaperIds{{
    {1, QPageSize::Letter},
    {5, QPageSize::Legal},
    {8, QPageSize::A3},
    {9, QPageSize::A4},
    {11, QPageSize::A5},
    {12, QPageSize::JisB4},
    {13, QPageSize::JisB5},
    {43, QPageSize::Postcard},
    {66, QPageSize::A2},
    {173, QPageSize::JisB5},
}};

constexpr int16_t kPaperOwnSize = 256;

// Paper bins: the classic codes against Qt's sources.
struct BinId {
  int16_t code;
  QPrinter::PaperSource source;
};

constexpr std::array<BinId, 13> kBins{{
    {1, QPrinter::OnlyOne},
    {2, QPrinter::Lower},
    {3, QPrinter::Middle},
    {4, QPrinter::Manual},
    {5, QPrinter::Envelope},
    {6, QPrinter::EnvelopeManual},
    {7, QPrinter::Auto},
    {8, QPrinter::Tractor},
    {9, QPrinter::SmallFormat},
    {10, QPrinter::LargeFormat},
    {11, QPrinter::LargeCapacity},
    {14, QPrinter::Cassette},
    {15, QPrinter::FormSource},
}};

int16_t tenthsMM(double mm) { return static_cast<int16_t>(std::lround(std::min(mm * 10, 32767.0))); }

bool isPdf(const QPrinter& p) { return p.outputFormat() == QPrinter::PdfFormat; }

void usePdf(QPrinter& p) {
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setResolution(600);
}

}  // namespace

QPageSize::PageSizeId fPageSizeId(int16_t code) {
  for (const PaperId& p : kPaperIds)
    if (p.code == code) return p.id;
  return QPageSize::Custom;
}

int16_t fPaperCode(const QPageSize& size) {
  for (const PaperId& p : kPaperIds)
    if (p.id == size.id()) return p.code;
  return kPaperOwnSize;
}

// ---------------------------------------------------------------------------
// The printer's pages

// The document of a printout into a file, held in memory until it is whole.
// The PDF engine goes on after a failed write as if nothing happened, so the
// device keeps the failure: a document that lost a write is never saved.
namespace {
class DocBytes : public QIODevice {
public:
  std::string bytes;
  bool broken = false;

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 len) override {
    try {
      bytes.append(data, static_cast<std::size_t>(len));
    } catch (const std::exception&) {
      broken = true;
      return -1;
    }
    return len;
  }
};
}  // namespace

class QtPrinters::Target : public PainterPrintTarget {
public:
  explicit Target(QPrinter& printer) : printer_(printer) {}
  ~Target() override { end(); }

  double ScaleWidth() const override { return printer_.pageRect(QPrinter::Point).width() * 20; }
  double ScaleHeight() const override { return printer_.pageRect(QPrinter::Point).height() * 20; }
  double Width() const override { return printer_.paperRect(QPrinter::Point).width() * 20; }
  double Height() const override { return printer_.paperRect(QPrinter::Point).height() * 20; }
  int Page() const override { return page_; }
  int16_t PrintQuality() const override { return static_cast<int16_t>(printer_.resolution()); }

  // Ends the document begun, and gives up a document whose file could not
  // be saved or was not chosen; true when a document ended and was delivered.
  bool end() {
    const bool open = painter_.isActive();
    const int rc = open ? doEndDoc() : 0;
    drop();
    cancelled_ = false;
    return open && rc == 0;
  }

protected:
  QPainter* painter() override {
    if (painter_.isActive()) return &painter_;
    // A document whose file the user declined is not asked for again by the
    // drawing calls that follow; its end or abort gives it up.
    if (cancelled_) return nullptr;
    drop();
    refused_ = 0;
    if (isPdf(printer_) && printer_.outputFileName().isEmpty()) {
      FileDialogRequest req;
      req.save = true;
      req.title = "PDFファイルの保存";
      req.defaultExt = "pdf";
      req.filter = "PDFファイル (*.pdf)|*.pdf";
      const std::string path = dialogs().fileDialog(req);
      if (path.empty()) {
        cancelled_ = true;
        return nullptr;
      }
      printer_.setOutputFileName(QString::fromStdString(path));
    }
    refused_ = fileBegin();
    if (refused_ != 0) return nullptr;
    QPaintDevice* device = writer_ ? static_cast<QPaintDevice*>(writer_.get()) : &printer_;
    if (!painter_.begin(device)) {
      drop();
      return nullptr;
    }
    page_ = 1;
    return &painter_;
  }
  int paintFailure() const override {
    if (cancelled_) return kPrintCancelled;
    return refused_ != 0 ? refused_ : kPrinterError;
  }
  double pixelsX() const override { return printer_.resolution() / 1440.0; }
  double pixelsY() const override { return printer_.resolution() / 1440.0; }
  double unitsPerTwip() const override { return 1; }
  int doClear() override { return 0; }
  int doNewPage() override {
    QPainter* p = painter();
    if (!p) return paintFailure();
    if (!(writer_ ? writer_->newPage() : printer_.newPage())) return kPrinterError;
    ++page_;
    return 0;
  }
  // 0; kPrinterError when the document could not be made whole; the file
  // error of the save when a whole document could not replace the file, which
  // a further EndDoc tries again; kPrintCancelled, once, for a document whose
  // file the user declined.
  int doEndDoc() override {
    page_ = 1;
    if (cancelled_) {
      cancelled_ = false;
      return kPrintCancelled;
    }
    if (painter_.isActive()) {
      const bool ended = painter_.end();
      if (!doc_) return ended ? 0 : kPrinterError;
      writer_.reset();
      if (!ended || doc_->broken) {
        drop();
        return kPrinterError;
      }
    }
    return fileSave();
  }
  int doAbort() override {
    if (painter_.isActive()) {
      if (!writer_) printer_.abort();
      painter_.end();
    }
    drop();
    cancelled_ = false;
    page_ = 1;
    return 0;
  }

private:
  // A printout into a file is drawn into memory and replaces the chosen file
  // only once the document has ended whole, through the same atomic save as
  // every other file the program writes: a printout that fails, is cancelled
  // or is killed half-way leaves the previous file as it was and nothing
  // anywhere else. The folder is tried first, so that a file it refuses is
  // told by its file error before anything is drawn; 0 when it takes files.
  int fileBegin() {
    const QString chosen = printer_.outputFileName();
    if (chosen.isEmpty()) return 0;
    path_ = chosen.toStdString();
    if (const int rc = fWriteProbe(path_); rc != 0) return rc;
    doc_ = std::make_unique<DocBytes>();
    doc_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    writer_ = std::make_unique<QPdfWriter>(doc_.get());
    writer_->setPageLayout(printer_.pageLayout());
    writer_->setResolution(printer_.resolution());
    writer_->setTitle(printer_.docName());
    writer_->setCreator(printer_.creator());
    return 0;
  }
  // Saves the whole document held; 0 when none is held.
  int fileSave() {
    if (!doc_) return 0;
    const int rc = fWriteBytesAtomic(path_, doc_->bytes);
    if (rc == 0) drop();
    return rc;
  }
  // Gives up the document held, the writer before its device.
  void drop() {
    if (painter_.isActive()) return;
    writer_.reset();
    doc_.reset();
  }

  QPrinter& printer_;
  QPainter painter_;
  int page_ = 1;
  int refused_ = 0;  // the file error of the last document that could not begin
  bool cancelled_ = false;  // the user declined the file of the document begun
  std::string path_;
  std::unique_ptr<DocBytes> doc_;
  std::unique_ptr<QPdfWriter> writer_;
};

// ---------------------------------------------------------------------------

QtPrinters::QtPrinters() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  const QString def = QPrinterInfo::defaultPrinterName();
  const QStringList names = QPrinterInfo::availablePrinterNames();
  if (!def.isEmpty()) printer_->setPrinterName(def);
  else if (!names.isEmpty()) printer_->setPrinterName(names.front());
  else usePdf(*printer_);
  target_ = std::make_unique<Target>(*printer_);
}

QtPrinters::~QtPrinters() { target_.reset(); }

std::vector<std::string> QtPrinters::printerNames() const {
  std::vector<std::string> out;
  for (const QString& n : QPrinterInfo::availablePrinterNames())
    if (n != QLatin1String(kPdfPrinterName)) out.push_back(n.toStdString());
  out.push_back(kPdfPrinterName);
  return out;
}

std::string QtPrinters::currentName() const {
  return isPdf(*printer_) ? kPdfPrinterName : printer_->printerName().toStdString();
}

bool QtPrinters::setCurrent(const std::string& name) {
  const std::vector<std::string> names = printerNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  EndDoc();
  if (name == kPdfPrinterName) {
    usePdf(*printer_);
  } else {
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(QString::fromStdString(name));
  }
  return true;
}

bool QtPrinters::values(DeviceSettings& out) const {
  const QPrinter& p = *printer_;
  const std::string name = currentName();
  if (name.empty()) return false;
  const QPageLayout layout = p.pageLayout();
  const QPageSize size = layout.pageSize();
  out.DeviceName = name;
  out.Orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
  out.PaperSize = fPaperCode(size);
  const QSizeF mm = size.size(QPageSize::Millimeter);
  out.PaperWidth = tenthsMM(mm.width());
  out.PaperLength = tenthsMM(mm.height());
  out.DefaultSource = 7;
  for (const BinId& b : kBins)
    if (b.source == p.paperSource()) out.DefaultSource = b.code;
  out.PrintQuality = static_cast<int16_t>(p.resolution());
  out.Copies = static_cast<int16_t>(std::clamp(p.copyCount(), 0, 32767));
  switch (p.duplex()) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: out.Duplex = 2; break;
    case QPrinter::DuplexShortSide: out.Duplex = 3; break;
    default: out.Duplex = 1; break;
  }
  out.FormName = size.name().toStdString();
  return true;
}

bool QtPrinters::setOrientation(int16_t v) {
  if (v != 1 && v != 2) return false;
  return printer_->setPageOrientation(v == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrinters::setPaperSize(int16_t v) {
  const QPageSize::PageSizeId id = fPageSizeId(v);
  if (id == QPageSize::Custom) return false;
  return printer_->setPageSize(QPageSize(id));
}

bool QtPrinters::setPaperDimensions(int16_t width, int16_t length) {
  if (width <= 0 || length <= 0) return false;
  return printer_->setPageSize(QPageSize(QSizeF(width / 10.0, length / 10.0), QPageSize::Millimeter));
}

bool QtPrinters::setPaperBin(int16_t v) {
  for (const BinId& b : kBins) {
    if (b.code != v) continue;
    printer_->setPaperSource(b.source);
    return printer_->paperSource() == b.source;
  }
  return false;
}

bool QtPrinters::setCopies(int16_t v) {
  if (v < 1) return false;
  printer_->setCopyCount(v);
  return true;
}

bool QtPrinters::setDuplex(int16_t v) {
  QPrinter::DuplexMode mode;
  switch (v) {
    case 1: mode = QPrinter::DuplexNone; break;
    case 2: mode = QPrinter::DuplexLongSide; break;
    case 3: mode = QPrinter::DuplexShortSide; break;
    default: return false;
  }
  if (mode != QPrinter::DuplexNone) {
    if (isPdf(*printer_)) return false;
    const QList<QPrinter::DuplexMode> ok = QPrinterInfo(*printer_).supportedDuplexModes();
    if (!ok.contains(mode)) return false;
  }
  printer_->setDuplex(mode);
  return true;
}

void QtPrinters::EndDoc() { target_->end(); }

bool QtPrinters::printDialog(DeviceSettings& dev, int32_t flags) {
  const std::vector<std::string> names = printerNames();
  if (!dev.DeviceName.empty() && dev.DeviceName != currentName() &&
      std::find(names.begin(), names.end(), dev.DeviceName) != names.end())
    setCurrent(dev.DeviceName);
  EndDoc();
  setOrientation(dev.Orientation);
  if (!setPaperSize(dev.PaperSize)) setPaperDimensions(dev.PaperWidth, dev.PaperLength);
  setPaperBin(dev.DefaultSource);
  setCopies(dev.Copies);
  setDuplex(dev.Duplex);
  printer_->setCollateCopies(true);

  QWidget* owner = QApplication::activeWindow();
  std::unique_ptr<QDialog> dlg;
  // The page set-up form serves only the platform's own printers; the PDF
  // printer shows the print dialog, which holds the same choices.
  if ((flags & 0x40) && !isPdf(*printer_)) {
    dlg = std::make_unique<QPageSetupDialog>(printer_.get(), owner);
  } else {
    auto pd = std::make_unique<QPrintDialog>(printer_.get(), owner);
    pd->setOption(QAbstractPrintDialog::PrintPageRange, false);
    pd->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    pd->setOption(QAbstractPrintDialog::PrintSelection, false);
    pd->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    pd->setOption(QAbstractPrintDialog::PrintToFile, true);
    dlg = std::move(pd);
  }
  const bool ok = dialogHook ? dialogHook(*dlg) : dlg->exec() == QDialog::Accepted;
  if (!ok) return false;
  values(dev);
  return true;
}

PrintTarget& QtPrinters::target() { return *target_; }

void QtPrinters::setPdfFile(const QString& path) { printer_->setOutputFileName(path); }

}  // namespace hm
