#pragma once
// A scripted stand-in for the printers of the machine, for tests: a list of
// printers with their values, values each printer refuses, answers for the
// print dialog, and a log of what the logic did to the printer object.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/printer.h"

namespace hm {

class ScriptedPrinters : public PrinterService {
public:
  struct Printer {
    DeviceSettings dev;
    // Values the printer object refuses, as (field, value): field one of
    // "Orientation", "PaperSize", "PaperBin", "Copies", "Duplex".
    std::set<std::pair<std::string, int>> refused;
    // Still the current printer, but gone from the list of the machine.
    bool vanished = false;
  };
  // One answer of the print dialog: OK or Cancel, and what the user changed.
  // The change runs while the dialog is open, so it may call the logic again.
  // OK makes the printer chosen current with the values chosen, as the
  // platform's dialog does to the process's printer object.
  struct DialogAnswer {
    bool ok = true;
    std::function<void(DeviceSettings&)> change;
  };

  std::vector<Printer> list;
  int current = -1;  // index into list, -1 none
  std::deque<DialogAnswer> dialogAnswers;  // empty: Cancel
  // What each dialog was preset with, and its flags.
  std::vector<DeviceSettings> dialogPresets;
  std::vector<int32_t> dialogFlags;
  // "EndDoc", "current NAME", "PaperSize 9", ... in order.
  std::vector<std::string> log;
  RecordingPrintTarget page;

  // Adds a printer with the given name and A4 portrait, one copy, simplex.
  Printer& add(const std::string& name);

  std::vector<std::string> printerNames() const override;
  std::string currentName() const override;
  bool setCurrent(const std::string& name) override;
  bool values(DeviceSettings& out) const override;
  bool setOrientation(int16_t v) override { return set("Orientation", v, &DeviceSettings::Orientation); }
  bool setPaperSize(int16_t v) override { return set("PaperSize", v, &DeviceSettings::PaperSize); }
  bool setPaperDimensions(int16_t width, int16_t length) override;
  bool setPaperBin(int16_t v) override { return set("PaperBin", v, &DeviceSettings::DefaultSource); }
  bool setCopies(int16_t v) override { return set("Copies", v, &DeviceSettings::Copies); }
  bool setDuplex(int16_t v) override { return set("Duplex", v, &DeviceSettings::Duplex); }
  void EndDoc() override { log.push_back("EndDoc"); }
  bool printDialog(DeviceSettings& dev, int32_t flags) override;
  PrintTarget& target() override { return page; }

  // The current printer's record (list must not be empty).
  DeviceSettings& cur() { return list.at(static_cast<std::size_t>(current)).dev; }

private:
  bool set(const char* field, int16_t v, int16_t DeviceSettings::*member);
};

}  // namespace hm
