#pragma once
// The printers of the machine over Qt PrintSupport: the CUPS printers in the
// platform's order and a "PDF" pseudo-printer, always listed last and current
// when there is no other, which writes the file named in the print dialog.
// A printout into a file replaces that file only once its document has ended
// whole (drawn into memory, then saved with fWriteBytesAtomic); its EndDoc
// gives the file error of a save that failed, and a further EndDoc saves the
// same document again. When no file is named, the first drawing call asks for
// one; a cancel there gives kPrintCancelled (printer.h).
// One QPrinter serves the whole process; values set here change this
// process's job only, never the printer's stored defaults.
#include <QPageSize>
#include <QString>
#include <functional>
#include <memory>

#include "platform/printer.h"
#include "platform/qt/qt_print_target.h"

class QDialog;
class QPrinter;

namespace hm {

inline constexpr const char* kPdfPrinterName = "PDF";

// The paper codes the program maps onto Qt's page sizes; any other code is
// a paper of its own size (QPageSize::Custom).
QPageSize::PageSizeId fPageSizeId(int16_t code);
// The code of a page size: 256 (a size of its own) when not in the table.
int16_t fPaperCode(const QPageSize& size);

class QtPrinters : public PrinterService {
public:
  QtPrinters();
  ~QtPrinters() override;
  QtPrinters(const QtPrinters&) = delete;
  QtPrinters& operator=(const QtPrinters&) = delete;

  std::vector<std::string> printerNames() const override;
  std::string currentName() const override;
  bool setCurrent(const std::string& name) override;
  bool values(DeviceSettings& out) const override;
  bool setOrientation(int16_t v) override;
  bool setPaperSize(int16_t v) override;
  bool setPaperDimensions(int16_t width, int16_t length) override;
  bool setPaperBin(int16_t v) override;
  bool setCopies(int16_t v) override;
  bool setDuplex(int16_t v) override;
  void EndDoc() override;
  bool printDialog(DeviceSettings& dev, int32_t flags) override;
  PrintTarget& target() override;

  QPrinter& qprinter() { return *printer_; }
  // The file the PDF printer writes; the print dialog may change it.
  void setPdfFile(const QString& path);
  // Tests answer the dialog instead of a user: called with the dialog before
  // it would run, it returns true for OK.
  std::function<bool(QDialog&)> dialogHook;

private:
  class Target;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<Target> target_;
};

}  // namespace hm
