#include "platform/printer.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace hm {

// ---------------------------------------------------------------------------
// PrintTarget

int32_t PrintTarget::resolve(int32_t color) const {
  if (DrawMode == 1) return 0;
  return color < 0 ? ForeColor : color;
}

int PrintTarget::Line(double x1, double y1, double x2, double y2, int32_t color) {
  const int rc = doLine(dx(x1), dy(y1), dx(x2), dy(y2), resolve(color));
  CurrentX = x2;
  CurrentY = y2;
  return rc;
}

int PrintTarget::Box(double x1, double y1, double x2, double y2, int32_t color) {
  const int rc = doBox(dx(x1), dy(y1), dx(x2), dy(y2), resolve(color), FillStyle == 0, FillColor);
  CurrentX = x2;
  CurrentY = y2;
  return rc;
}

int PrintTarget::BoxFill(double x1, double y1, double x2, double y2, int32_t color) {
  const int32_t c = resolve(color);
  const int rc = doBox(dx(x1), dy(y1), dx(x2), dy(y2), c, true, c);
  CurrentX = x2;
  CurrentY = y2;
  return rc;
}

int PrintTarget::Print(const std::string& text, PrintEnd end) {
  // The draw mode blackens lines and boxes only; text keeps its colour.
  const int rc = text.empty() ? 0 : doText(dx(CurrentX), dy(CurrentY), text, ForeColor);
  switch (end) {
    case PrintEnd::NewLine:
      CurrentX = ScaleLeft;
      CurrentY += measureHeight();
      break;
    case PrintEnd::Semicolon:
      CurrentX += measureWidth(text);
      break;
    case PrintEnd::Comma: {
      const double zone = 14 * measureWidth("0");
      const double x = CurrentX + measureWidth(text) - ScaleLeft;
      if (zone > 0) CurrentX = ScaleLeft + (std::floor(x / zone) + 1) * zone;
      break;
    }
  }
  return rc;
}

int PrintTarget::PrintNumber(long value, PrintEnd end) { return Print(Str(value) + " ", end); }

double PrintTarget::TextWidth(const std::string& text) const {
  // The widest line of a text with line breaks.
  double w = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t nl = text.find_first_of("\r\n", start);
    if (nl == std::string::npos) nl = text.size();
    w = std::max(w, measureWidth(text.substr(start, nl - start)));
    if (nl < text.size() && text[nl] == '\r' && nl + 1 < text.size() && text[nl + 1] == '\n') ++nl;
    start = nl + 1;
  }
  return w;
}

double PrintTarget::TextHeight(const std::string& text) const {
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\r' || text[i] == '\n') ++lines;
  }
  return lines * measureHeight();
}

int PrintTarget::Cls() {
  CurrentX = 0;
  CurrentY = 0;
  return doClear();
}

int PrintTarget::NewPage() {
  CurrentX = 0;
  CurrentY = 0;
  return doNewPage();
}

int PrintTarget::EndDoc() {
  CurrentX = 0;
  CurrentY = 0;
  return doEndDoc();
}

int PrintTarget::Abort() { return doAbort(); }

// ---------------------------------------------------------------------------
// RecordingPrintTarget

void RecordingPrintTarget::setSize(double scaleWidth, double scaleHeight, double width, double height) {
  scaleW_ = scaleWidth;
  scaleH_ = scaleHeight;
  width_ = width;
  height_ = height;
}

namespace {

// An item of the operation with its corners and colour; the rest as Item has it.
RecordingPrintTarget::Item item(RecordingPrintTarget::Op op, double x1 = 0, double y1 = 0, double x2 = 0,
                                double y2 = 0, int32_t color = 0) {
  RecordingPrintTarget::Item it;
  it.op = op;
  it.x1 = x1;
  it.y1 = y1;
  it.x2 = x2;
  it.y2 = y2;
  it.color = color;
  return it;
}

}  // namespace

int RecordingPrintTarget::add(Item it) {
  if (failing) return kPrinterError;
  it.fontName = FontName;
  it.fontSize = FontSize;
  it.bold = FontBold;
  it.italic = FontItalic;
  it.drawWidth = DrawWidth;
  it.page = page_;
  items.push_back(std::move(it));
  return 0;
}

int RecordingPrintTarget::doLine(double x1, double y1, double x2, double y2, int32_t color) {
  return add(item(Op::Line, x1, y1, x2, y2, color));
}

int RecordingPrintTarget::doBox(double x1, double y1, double x2, double y2, int32_t edge, bool filled,
                                int32_t fill) {
  Item it = item(Op::Box, x1, y1, x2, y2, edge);
  it.filled = filled;
  it.fill = fill;
  return add(std::move(it));
}

int RecordingPrintTarget::doText(double x, double y, const std::string& text, int32_t color) {
  Item it = item(Op::Text, x, y, x, y, color);
  it.text = text;
  return add(std::move(it));
}

int RecordingPrintTarget::doClear() { return add(item(Op::Clear)); }

int RecordingPrintTarget::doNewPage() {
  const int rc = add(item(Op::NewPage));
  if (rc == 0) ++page_;
  return rc;
}

int RecordingPrintTarget::doEndDoc() {
  const int rc = add(item(Op::EndDoc));
  if (rc == 0) page_ = 1;
  return rc;
}

int RecordingPrintTarget::doAbort() {
  const int rc = add(item(Op::Abort));
  page_ = 1;
  return rc;
}

double RecordingPrintTarget::measureWidth(const std::string& text) const {
  // One code-page byte is a half-width character.
  return LenB(text) * FontSize * 10;
}

double RecordingPrintTarget::measureHeight() const { return FontSize * 24; }

std::vector<std::string> RecordingPrintTarget::texts() const {
  std::vector<std::string> out;
  for (const Item& it : items)
    if (it.op == Op::Text) out.push_back(it.text);
  return out;
}

// ---------------------------------------------------------------------------
// The service

namespace {

class NoPrinters : public PrinterService {
public:
  std::vector<std::string> printerNames() const override { return {}; }
  std::string currentName() const override { return ""; }
  bool setCurrent(const std::string&) override { return false; }
  bool values(DeviceSettings&) const override { return false; }
  bool setOrientation(int16_t) override { return false; }
  bool setPaperSize(int16_t) override { return false; }
  bool setPaperDimensions(int16_t, int16_t) override { return false; }
  bool setPaperBin(int16_t) override { return false; }
  bool setCopies(int16_t) override { return false; }
  bool setDuplex(int16_t) override { return false; }
  void EndDoc() override {}
  bool printDialog(DeviceSettings&, int32_t) override { return false; }
  PrintTarget& target() override {
    target_.failing = true;
    return target_;
  }

private:
  RecordingPrintTarget target_;
};

PrinterService* g_service = nullptr;

}  // namespace

PrinterService& printers() {
  static NoPrinters none;
  return g_service ? *g_service : none;
}

void setPrinterService(PrinterService* service) { g_service = service; }

std::string fUpperName(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool fPrinterNameEq(const std::string& a, const std::string& b) { return fUpperName(a) == fUpperName(b); }

}  // namespace hm
