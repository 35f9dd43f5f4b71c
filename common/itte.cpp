#include "common/itte.h"

namespace hm {

namespace {
std::function<void(bool)> gMenuHook;
std::function<bool(UndoStackKind)> gAllocFailHook;
ItteEntry<JyugyoRec> gEmptyJyu;
ItteEntry<SJyugyoRec> gEmptySJyu;
}  // namespace

void sItteInit() {}
void sItteStepOpen() {
  ++gUndo.ItteStep;
  ++gUndo.ItteDepth;
  gData.DataChanged = 1;
}
void sItteKiokuOpt() { gData.DataChanged = 1; }
void sItteKiokuCls(int32_t) { gData.DataChanged = 1; }
void sItteKiokuRoom(int32_t) { gData.DataChanged = 1; }
void sItteKiokuLes(int32_t) { gData.DataChanged = 1; }
void sItteKiokuTea(int32_t) { gData.DataChanged = 1; }
void sItteKiokuSJyu(int32_t) { gData.DataChanged = 1; }
void sItteKiokuJyu(int32_t) { gData.DataChanged = 1; }
void sItteKiokuClear() {}
void sItteModosu() {}
void sItteModosiUndo() {}
int32_t fItteTop(UndoStackKind) { return 0; }
int32_t fItteRedoTop(UndoStackKind) { return 0; }
const ItteEntry<JyugyoRec>& fItteJyuEntry(int32_t) { return gEmptyJyu; }
const ItteEntry<SJyugyoRec>& fItteSJyuEntry(int32_t) { return gEmptySJyu; }
int32_t fItteLastStep(UndoStackKind, int32_t) { return 0; }
void sHenkouStampUp(int16_t& stamp) { stamp = stamp >= 10000 ? 1 : static_cast<int16_t>(stamp + 1); }
void setItteMenuHook(std::function<void(bool)> hook) { gMenuHook = std::move(hook); }
void setItteAllocFailHook(std::function<bool(UndoStackKind)> hook) { gAllocFailHook = std::move(hook); }
void sItteFailStateReset() {}

}  // namespace hm
