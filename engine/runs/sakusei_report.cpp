/*
 * Maps a run's family and result code to the log line, the box text and the overview flags; it
 * shows nothing itself. fSakuseiReport picks the wording, and three small builders give it one of
 * three shapes: a closing box, a stopped run, or a guided run without a box.
 */
#include "engine/runs/sakusei_report.h"

namespace hm {

namespace {

constexpr const char* kAsk = "一覧表示をおこないますか？";

// A closing box: OK when the grid was live, else the question.
SakuseiReport fBox(std::string log, const std::string& text, int16_t sintyok) {
  SakuseiReport r;
  r.log = std::move(log);
  // The question and yesNo hang on the same test of sintyok, so a box with an OK button never ends
  // in a question.
  r.box = text + "。" + (sintyok > 0 ? "" : kAsk);
  r.yesNo = sintyok <= 0;
  r.overview = true;
  return r;
}

// Stopped: the line, and without the guide option a box without the overview.
SakuseiReport fStopped(const std::string& text, bool guideOn, bool overviewWhenGuided) {
  SakuseiReport r;
  r.log = text;
  if (guideOn) {
    r.overview = overviewWhenGuided;
  } else {
    r.box = text;
    r.overview = false;
  }
  return r;
}

SakuseiReport fGuided(std::string log) {
  SakuseiReport r;
  r.log = std::move(log);
  r.overview = true;
  return r;
}

}  // namespace

SakuseiReport fSakuseiReport(SakuseiFamily family, int16_t result, int16_t guideMsg, int16_t sintyok) {
  const bool guideOn = guideMsg == 1;
  switch (family) {
    case SakuseiFamily::Scratch:
    case SakuseiFamily::Partial: {
      // Any negative result counts as stopped in these two families; -10 has no meaning of its own
      // here.
      if (result < 0) return fStopped("時間割作成を中断しました", guideOn, false);
      std::string text = result == 0                          ? "時間割作成を完了しました"
                         : family == SakuseiFamily::Scratch ? "指定時間になりましたので、時間割作成を中断しました"
                                                            : "指定の駒入れを試行しました";
      if (guideOn) return fGuided(result > 0 && family == SakuseiFamily::Partial ? text + "。" : text);
      SakuseiReport r = fBox(text, text, sintyok);
      if (result > 0 && family == SakuseiFamily::Partial) r.log = text + "。";
      return r;
    }
    case SakuseiFamily::Zoku: {
      // Must come before the test for negative results, or -10 would be reported as an interrupted
      // run.
      if (result == -10)
        return fBox("残り駒がありません。作成を終了しました", "残り駒がありません。作成を終了しました", sintyok);
      if (result < 0) return fStopped("時間割作成を中断しました", guideOn, true);
      if (result == 0) {
        // The empty text means no log line, yet the overview still follows.
        if (guideOn) return fGuided("");
        return fBox("時間割作成を完了しました", "時間割作成を完了しました", sintyok);
      }
      const char* t = "指定時間になりましたので、時間割作成を中断しました";
      // Reached with the guide option on as well: running out of time shows its box either way.
      return fBox(t, t, sintyok);
    }
    case SakuseiFamily::Akagoma: {
      if (result == -10) {
        const char* t = "振替対象の赤駒がありません。赤駒の自動振替を終了しました";
        return fBox(t, t, sintyok);
      }
      if (result < 0) return fStopped("赤駒の自動振替を中断しました", guideOn, true);
      if (result == 0) {
        if (guideOn) return fGuided("");
        return fBox("赤駒の自動振替を試行しました", "赤駒の自動振替を試行しました", sintyok);
      }
      const char* t = "指定時間になりましたので、赤駒の自動振替を中断しました";
      return fBox(t, t, sintyok);
    }
  }
  return {};
}

}  // namespace hm
