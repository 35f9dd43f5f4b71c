#include "platform/print_script.h"

namespace hm {

ScriptedPrinters::Printer& ScriptedPrinters::add(const std::string& name) {
  Printer p;
  p.dev.DeviceName = name;
  p.dev.Orientation = 1;
  p.dev.PaperSize = 9;
  p.dev.PaperWidth = 2100;
  p.dev.PaperLength = 2970;
  p.dev.DefaultSource = 7;
  p.dev.PrintQuality = 600;
  p.dev.Copies = 1;
  p.dev.Duplex = 1;
  list.push_back(p);
  if (current < 0) current = 0;
  return list.back();
}

std::vector<std::string> ScriptedPrinters::printerNames() const {
  std::vector<std::string> out;
  for (const Printer& p : list)
    if (!p.vanished) out.push_back(p.dev.DeviceName);
  return out;
}

std::string ScriptedPrinters::currentName() const {
  return current >= 0 && current < static_cast<int>(list.size()) ? list[current].dev.DeviceName : "";
}

bool ScriptedPrinters::setCurrent(const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].vanished || list[i].dev.DeviceName != name) continue;
    EndDoc();
    current = static_cast<int>(i);
    log.push_back("current " + name);
    return true;
  }
  return false;
}

bool ScriptedPrinters::values(DeviceSettings& out) const {
  if (current < 0 || current >= static_cast<int>(list.size())) return false;
  out = list[current].dev;
  return true;
}

bool ScriptedPrinters::set(const char* field, int16_t v, int16_t DeviceSettings::*member) {
  if (current < 0 || current >= static_cast<int>(list.size())) return false;
  Printer& p = list[current];
  if (p.refused.count({field, v})) return false;
  p.dev.*member = v;
  log.push_back(std::string(field) + " " + std::to_string(v));
  return true;
}

bool ScriptedPrinters::setPaperDimensions(int16_t width, int16_t length) {
  if (current < 0 || current >= static_cast<int>(list.size())) return false;
  cur().PaperWidth = width;
  cur().PaperLength = length;
  log.push_back("PaperDimensions " + std::to_string(width) + "x" + std::to_string(length));
  return true;
}

bool ScriptedPrinters::printDialog(DeviceSettings& dev, int32_t flags) {
  dialogPresets.push_back(dev);
  dialogFlags.push_back(flags);
  if (dialogAnswers.empty()) return false;
  DialogAnswer a = dialogAnswers.front();
  dialogAnswers.pop_front();
  if (a.change) a.change(dev);
  if (!a.ok) return false;
  // As a real dialog does, the printer object takes what was chosen.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].vanished || list[i].dev.DeviceName != dev.DeviceName) continue;
    current = static_cast<int>(i);
    const std::string name = list[i].dev.DeviceName;
    list[i].dev = dev;
    list[i].dev.DeviceName = name;
    log.push_back("dialog " + name);
  }
  return true;
}

}  // namespace hm
