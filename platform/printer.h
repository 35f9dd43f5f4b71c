#pragma once
// The printer layer: the installed printers, the current printer object with
// its device values, the print dialog, and the drawing target of a printout
// or a preview. The logic reaches printing only through here; the program
// installs the Qt implementation (platform/qt/qt_printer.h), tests install
// ScriptedPrinters (platform/print_script.h).
//
// Device values keep the classic codes the print sets store: orientation
// 1 portrait / 2 landscape, the paper code (9 = A4), paper bins, duplex
// 1 simplex / 2 long edge / 3 short edge. Values are applied to this
// process's print job only; the machine's printer defaults are never written.
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

// The result of a drawing call that failed on the device.
constexpr int kPrinterError = 482;
// The result of a drawing call whose printout into a file did not begin
// because the user cancelled the choice of that file: nothing to report.
constexpr int kPrintCancelled = 32755;

// The device values of one printer, in place of the classic device record.
struct DeviceSettings {
  std::string DeviceName;
  int16_t Orientation = 0;    // 1 portrait, 2 landscape
  int16_t PaperSize = 0;      // paper code
  int16_t PaperLength = 0;    // 0.1 mm, for a paper of its own size
  int16_t PaperWidth = 0;     // 0.1 mm
  int16_t DefaultSource = 0;  // paper bin code
  int16_t PrintQuality = 0;   // dots per inch, or a negative quality code
  int16_t Copies = 0;
  int16_t Duplex = 0;         // 1 simplex, 2 long edge, 3 short edge
  std::string FormName;
};

// How a Print call ends: a new line, nothing (";"), or the next print zone (",").
enum class PrintEnd { NewLine, Semicolon, Comma };

// A page to draw on in twips, with the classic drawing state. User
// coordinates are shifted by the settable origin: the point (ScaleLeft,
// ScaleTop) is the top-left corner of the printable area, so a negative
// ScaleLeft moves the origin right by that much. Every drawing call returns
// 0, or kPrinterError when the device failed; a call that begins a printout
// into a file whose folder does not take it returns that file error (files.h)
// instead, and the next call tries the folder again. When the user cancels
// the choice of the file, that call, every later one and the EndDoc return
// kPrintCancelled without asking again, until EndDoc or Abort gives the
// document up.
class PrintTarget {
public:
  virtual ~PrintTarget() = default;

  double ScaleLeft = 0;
  double ScaleTop = 0;
  double CurrentX = 0;
  double CurrentY = 0;
  int32_t ForeColor = 0;  // 0x00BBGGRR
  int32_t FillColor = 0;
  std::string FontName = "ＭＳ Ｐゴシック";
  double FontSize = 10;   // points, fractional
  bool FontBold = false;
  bool FontItalic = false;
  bool FontStrikethru = false;
  bool FontUnderline = false;
  int DrawMode = 13;      // 13 draws in the given colour, 1 draws every line and box black (not text)
  int DrawWidth = 1;      // device pixels
  int FillStyle = 1;      // 0 solid interior of Box, 1 transparent

  // The printable area in twips (on a preview, the printer's).
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // The target's own size in twips: the sheet of a printer, the picture box
  // of a preview (FontSize × Height ÷ ScaleHeight gives a preview's font).
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  // The page being drawn, from 1.
  virtual int Page() const = 0;
  // Dots per inch of the device.
  virtual int16_t PrintQuality() const = 0;

  int Line(double x1, double y1, double x2, double y2, int32_t color = -1);
  // An outline rectangle; with FillStyle 0 its interior in FillColor first.
  int Box(double x1, double y1, double x2, double y2, int32_t color = -1);
  int BoxFill(double x1, double y1, double x2, double y2, int32_t color = -1);
  // Text with its top-left at CurrentX/CurrentY in ForeColor. NewLine moves
  // the pen to the target's left edge (x = ScaleLeft, not the margin origin)
  // one text height down; Semicolon to the end of the text; Comma to the
  // next print zone, every 14 widths of "0" counted from ScaleLeft.
  int Print(const std::string& text, PrintEnd end = PrintEnd::NewLine);
  // A number as the classic Print writes it: " 5 ", "-5 ".
  int PrintNumber(long value, PrintEnd end = PrintEnd::Semicolon);
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text = "") const;
  // Clears the page and moves the pen to the origin (a printer only moves the pen).
  int Cls();
  int NewPage();
  // Ends the document: a printer sends it, a preview keeps the picture. A
  // printout into a file may also fail with the file error (files.h) of the
  // save that delivers it; the document is then kept, a further EndDoc tries
  // the save again and Abort gives it up.
  int EndDoc();
  // Drops the document begun (or kept after a failed save).
  int Abort();

protected:
  // Coordinates here are twips from the top-left of the printable area.
  virtual int doLine(double x1, double y1, double x2, double y2, int32_t color) = 0;
  virtual int doBox(double x1, double y1, double x2, double y2, int32_t edge, bool filled, int32_t fill) = 0;
  virtual int doText(double x, double y, const std::string& text, int32_t color) = 0;
  virtual int doClear() = 0;
  virtual int doNewPage() = 0;
  virtual int doEndDoc() = 0;
  virtual int doAbort() = 0;
  // In twips of the target's scale, for the current font.
  virtual double measureWidth(const std::string& text) const = 0;
  virtual double measureHeight() const = 0;

private:
  double dx(double x) const { return x - ScaleLeft; }
  double dy(double y) const { return y - ScaleTop; }
  int32_t resolve(int32_t color) const;
};

// Records every call for tests, with position, font, colour and width.
// Text is measured without fonts so layouts are the same everywhere: a
// half-width character is FontSize × 10 twips wide, any other FontSize × 20,
// a line FontSize × 24 high.
class RecordingPrintTarget : public PrintTarget {
public:
  enum class Op { Line, Box, Text, Clear, NewPage, EndDoc, Abort };
  struct Item {
    Op op = Op::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips from the printable area's corner
    int32_t color = 0;
    bool filled = false;
    int32_t fill = 0;
    std::string text;
    std::string fontName;
    double fontSize = 0;
    bool bold = false, italic = false;
    int drawWidth = 1;
    int page = 1;
  };

  RecordingPrintTarget(double scaleWidth = 11000, double scaleHeight = 16000, double width = 11906,
                       double height = 16838)
      : scaleW_(scaleWidth), scaleH_(scaleHeight), width_(width), height_(height) {}
  void setSize(double scaleWidth, double scaleHeight, double width, double height);

  double ScaleWidth() const override { return scaleW_; }
  double ScaleHeight() const override { return scaleH_; }
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  int Page() const override { return page_; }
  int16_t PrintQuality() const override { return quality; }

  int16_t quality = 600;
  // Makes every later call fail with kPrinterError.
  bool failing = false;
  std::vector<Item> items;
  std::vector<std::string> texts() const;

protected:
  int doLine(double x1, double y1, double x2, double y2, int32_t color) override;
  int doBox(double x1, double y1, double x2, double y2, int32_t edge, bool filled, int32_t fill) override;
  int doText(double x, double y, const std::string& text, int32_t color) override;
  int doClear() override;
  int doNewPage() override;
  int doEndDoc() override;
  int doAbort() override;
  double measureWidth(const std::string& text) const override;
  double measureHeight() const override;

private:
  int add(Item it);
  double scaleW_, scaleH_, width_, height_;
  int page_ = 1;
};

// The printers of the machine and the one printer object of this process.
// Setters return false when the printer refuses the value, which then stays.
class PrinterService {
public:
  virtual ~PrinterService() = default;
  // Device names in the platform's order.
  virtual std::vector<std::string> printerNames() const = 0;
  // The current printer's device name; "" when there is none.
  virtual std::string currentName() const = 0;
  // Ends the open document and makes the named printer (exact name) current.
  virtual bool setCurrent(const std::string& name) = 0;
  // The current printer object's values; false when there is no printer.
  virtual bool values(DeviceSettings& out) const = 0;
  virtual bool setOrientation(int16_t v) = 0;
  virtual bool setPaperSize(int16_t v) = 0;
  // A paper of its own size, in 0.1 mm.
  virtual bool setPaperDimensions(int16_t width, int16_t length) = 0;
  virtual bool setPaperBin(int16_t v) = 0;
  virtual bool setCopies(int16_t v) = 0;
  virtual bool setDuplex(int16_t v) = 0;
  virtual void EndDoc() = 0;
  // Shows the print dialog preset with dev (page set-up form when flags hold
  // 0x40). OK: dev takes the values chosen, true. Cancel: false.
  virtual bool printDialog(DeviceSettings& dev, int32_t flags) = 0;
  // The drawing target of the current printer.
  virtual PrintTarget& target() = 0;
};

// The service in use (never null). Without one installed: no printers, no
// current printer, every setter refused, every dialog cancelled.
PrinterService& printers();
void setPrinterService(PrinterService* service);

// True when the names are equal in upper case (ASCII letters).
bool fPrinterNameEq(const std::string& a, const std::string& b);
std::string fUpperName(const std::string& s);

}  // namespace hm
