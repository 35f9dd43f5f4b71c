#pragma once
// Fixture of the print engine tests: the print fixture with the print set at
// its defaults (Letters 3, 10 pt, margins 15/10 mm), a scripted printer
// "LBP", the run state back to its start, the windows the engine opens
// recorded, and the kind table's entries given back after the test.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/print/prnsettings.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "print/engine/prnrun.h"
#include "tests/common/print/print_fixture.h"

namespace hm {

// The texts drawn in the columns of a ruled table (its vertical rules, from
// the rule firstColumn on, within their height) that run past the next rule
// to their right or are set below minSize (a fixed piece's star aside), each
// with where it ends; checked counts the texts looked at.
inline std::vector<std::string> fTextsPastTheirRules(RecordingPrintTarget& page, std::size_t firstColumn,
                                                     double minSize, int* checked = nullptr) {
  std::vector<double> rules;
  double top = 1e18, bottom = -1e18;
  for (const auto& it : page.items)
    if (it.op == RecordingPrintTarget::Op::Line && it.x1 == it.x2) {
      rules.push_back(it.x1);
      top = std::min({top, it.y1, it.y2});
      bottom = std::max({bottom, it.y1, it.y2});
    }
  std::sort(rules.begin(), rules.end());
  rules.erase(std::unique(rules.begin(), rules.end()), rules.end());
  std::vector<std::string> out;
  if (rules.size() <= firstColumn + 1) return {"no table"};
  const double size = page.FontSize;
  for (const auto& it : page.items) {
    if (it.op != RecordingPrintTarget::Op::Text || it.text.empty() || it.x1 <= rules[firstColumn] ||
        it.x1 >= rules.back() || it.y1 <= top || it.y1 >= bottom)
      continue;
    page.FontSize = it.fontSize;
    const double right = it.x1 + page.TextWidth(it.text);
    const double rule = *std::upper_bound(rules.begin(), rules.end(), it.x1);
    if (right > rule) out.push_back(it.text + " ends at " + std::to_string(right) + " past " + std::to_string(rule));
    if (it.text != "☆" && it.fontSize < minSize - 1e-9) out.push_back(it.text + " at " + std::to_string(it.fontSize));
    if (checked) ++*checked;
  }
  page.FontSize = size;
  return out;
}

// The texts drawn above a ruled table (its title and header lines) that run
// into the next text on their line or past the page's right edge, each with
// where it ends.
inline std::vector<std::string> fHeadTextsPastTheirRoom(RecordingPrintTarget& page) {
  double top = 1e18;
  for (const auto& it : page.items)
    if (it.op == RecordingPrintTarget::Op::Line && it.x1 == it.x2) top = std::min({top, it.y1, it.y2});
  if (top == 1e18) return {"no table"};
  std::vector<const RecordingPrintTarget::Item*> head;
  for (const auto& it : page.items)
    if (it.op == RecordingPrintTarget::Op::Text && !it.text.empty() && it.y1 < top) head.push_back(&it);
  std::sort(head.begin(), head.end(), [](auto* a, auto* b) { return a->y1 != b->y1 ? a->y1 < b->y1 : a->x1 < b->x1; });
  const double size = page.FontSize;
  const double pageRight = page.ScaleLeft + page.ScaleWidth();
  std::vector<std::string> out;
  for (std::size_t i = 0; i < head.size(); ++i) {
    const auto& it = *head[i];
    page.FontSize = it.fontSize;
    const double end = it.x1 + page.TextWidth(it.text);
    const bool nextOnLine = i + 1 < head.size() && head[i + 1]->y1 == it.y1;
    const double room = nextOnLine ? head[i + 1]->x1 : pageRight;
    if (end > room) out.push_back(it.text + " ends at " + std::to_string(end) + " past " + std::to_string(room));
  }
  page.FontSize = size;
  return out;
}

class PrnEngineTest : public PrintTest {
protected:
  void SetUp() override {
    PrintTest::SetUp();
    gPrnRun = PrintRunState{};
    prn.add("LBP");
    prnSetteiLoad(false);
    setFormShowHook([this](const std::string& name, bool) {
      opened.push_back(name);
      return true;
    });
  }
  void TearDown() override {
    for (auto& [kind, entry] : kept) prnKindEntry(kind) = entry;
    setFormShowHook(nullptr);
    setDoEventsHook(nullptr);
    while (hourglassDepth() > 0) hourglassOff();
    gPrnRun = PrintRunState{};
    PrintTest::TearDown();
  }
  // The entry of a kind, given back as it was after the test.
  PrnKindEntry& entry(int16_t kind) {
    if (!kept.count(kind)) kept[kind] = prnKindEntry(kind);
    return prnKindEntry(kind);
  }
  // The print dialog answers OK once.
  void dialogOk() { prn.dialogAnswers.push_back({true, nullptr}); }

  std::vector<std::string> opened;
  std::map<int16_t, PrnKindEntry> kept;
};

}  // namespace hm
