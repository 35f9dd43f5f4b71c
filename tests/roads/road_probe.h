#pragma once
// The probe of a window the walk reached, in named steps: its boxes found
// and every other control accounted for, its grids' cells, each box given
// its values in turn and where the entry went, and a box kept nowhere as
// the window closes tried by the window's own take and, for a top-level
// window, by the main window's close (Maker: the program's road windows).
#include "tests/roads/road_spots.h"

namespace hm::test {

namespace road_table_detail {

// Every control of the window's widget tree (treeControls) is one of its
// boxes, or listed with why it is none. A control that is disabled as the
// window opens is a box once a tick or an option of the window enables it:
// each tick and option pressed in turn (and back), and the boxes it
// enables are probed after it. boxed: the boxes found as the window opened.
template <class Maker>
void accountControls(Maker& m, QPointer<Form> f, WindowSpot& w, std::vector<BoxSpot>& spots,
                     const std::set<QWidget*>& boxed) {
  std::vector<std::pair<QPointer<QWidget>, std::string>> rest;
  for (QWidget* c : treeControls(f)) {
    if (boxed.count(c)) continue;
    const std::string why = readOnlyControl(c) ? "read-only: it shows a value and takes no entry"
                            : !c->isEnabled()  ? "disabled, and no tick or option of the window enables it"
                                               : "";
    rest.push_back({c, why});
  }
  std::vector<QString> presses;
  const bool anyOff = std::any_of(rest.begin(), rest.end(), [](const auto& r) { return r.first && !r.first->isEnabled(); });
  for (QAbstractButton* b : anyOff ? f->findChildren<QAbstractButton*>() : QList<QAbstractButton*>{})
    if (b->isVisible() && b->isEnabled() && !captionOf(b).isEmpty() &&
        (qobject_cast<QCheckBox*>(b) || (qobject_cast<QRadioButton*>(b) && !b->isChecked())))
      presses.push_back(captionOf(b));
  std::set<QWidget*> enabled;
  int pressNo = 0;
  for (const QString& caption : presses) {
    ++pressNo;
    QAbstractButton* b = f && f->isVisible() ? Maker::buttonOf(f, caption) : nullptr;
    if (!b) continue;
    // Back as it was: a tick pressed again, the option that was on.
    QPointer<QAbstractButton> back = b;
    if (qobject_cast<QRadioButton*>(b))
      for (QRadioButton* o : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (o->isChecked()) back = o;
    const PressWatch watch(m.modalsSeen);
    const std::set<QWidget*> was = enabledBoxes(f);
    userPress(b);
    QCoreApplication::processEvents();
    flushDeletes();
    if (!f || !f->isVisible() || watch.opened(w.opening.window)) break;
    for (const auto& [c, why] : rest) {
      BoxKind k;
      if (!c || enabled.count(c) || readOnlyControl(c) || !c->isEnabled() || !kindOf(c, k)) continue;
      const std::vector<QWidget*> bs = boxesOf(f, k);
      const auto at = std::find(bs.begin(), bs.end(), c.data());
      if (at == bs.end()) continue;
      BoxSpot s;
      s.kind = k;
      s.index = static_cast<int>(at - bs.begin());
      s.editable = editableList(c);
      s.enabler = caption.toStdString();
      s.enablerNo = pressNo;
      const std::vector<QWidget*> since = enabledSince(f, k, was);
      if (const auto in = std::find(since.begin(), since.end(), c.data()); in != since.end())
        s.enabledIndex = static_cast<int>(in - since.begin());
      spots.push_back(s);
      enabled.insert(c);
    }
    if (back && back->isVisible() && back->isEnabled() && (back != b || qobject_cast<QCheckBox*>(b))) {
      userPress(back);
      QCoreApplication::processEvents();
    }
  }
  for (const auto& [c, why] : rest) {
    if (!c || enabled.count(c)) continue;
    if (why.empty()) w.unaccounted.push_back(controlName(c));
    else w.unboxed.push_back(controlName(c) + ": " + why);
  }
}

// The probe's first look at the opened window: its caption's buttons, its
// boxes of their own (and those a tick or an option enables), every other
// control of its tree accounted for, and how many grids it has; false when
// it does not open again.
template <class Maker>
bool probeBoxes(WindowSpot& w, std::vector<BoxSpot>& spots, int& grids) {
  Maker m;
  m.up();
  ScriptedDialogs quiet;
  ScopedDialogService scope(&quiet);
  Form* f = m.openBy(w.opening);
  if (!f) {
    w.note = "does not open again";
    m.down();
    return false;
  }
  w.keys = keysSpotOf(f);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
    w.canMax = sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    w.canMin = sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    w.canClose = !closeBoxMissing(sub);
  } else {
    w.child = false;
  }
  std::set<QWidget*> boxed;
  for (BoxKind k : {BoxKind::Edit, BoxKind::Spin, BoxKind::List, BoxKind::Check, BoxKind::Option, BoxKind::Area}) {
    const std::vector<QWidget*> bs = boxesOf(f, k);
    for (int i = 0; i < static_cast<int>(bs.size()); ++i) {
      BoxSpot s;
      s.kind = k;
      s.index = i;
      s.editable = editableList(bs[static_cast<std::size_t>(i)]);
      spots.push_back(s);
      boxed.insert(bs[static_cast<std::size_t>(i)]);
    }
  }
  accountControls<Maker>(m, f, w, spots, boxed);
  grids = f ? static_cast<int>(gridsOf(f).size()) : 0;
  m.down();
  return true;
}

// The cells of each grid of the window: the first row of its body, each
// column, with what a cell opens there (an editor or a list).
template <class Maker>
void probeCells(const WindowSpot& w, int grids, std::vector<BoxSpot>& spots) {
  for (int g = 0; g < grids; ++g) {
    Maker c;
    c.up();
    ScriptedDialogs q;
    ScopedDialogService scope(&q);
    Form* cf = c.openBy(w.opening);
    const std::vector<FlexGrid*> gs = cf ? gridsOf(cf) : std::vector<FlexGrid*>{};
    if (g < static_cast<int>(gs.size())) {
      FlexGrid* grid = gs[static_cast<std::size_t>(g)];
      const int row = grid->FixedRows();
      for (int col = grid->FixedCols(); col < std::min(grid->Cols(), 16) && cf && cf->isVisible(); ++col) {
        if (QWidget* e = Maker::cellOpen(cf, grid, row, col)) {
          BoxSpot s;
          s.kind = qobject_cast<QComboBox*>(e) ? BoxKind::CellList : BoxKind::CellEdit;
          s.grid = g;
          s.row = row;
          s.col = col;
          spots.push_back(s);
          QTest::keyClick(e, Qt::Key_Escape);
          QCoreApplication::processEvents();
        }
      }
    }
    c.down();
  }
}

// One try of a value in the box on a fresh start: given, the box left by
// Tab, and where the value went (the settings key that took it, else the
// file, else held by the window until it closes, else nothing). False when
// the box did not take it (refused, turned into another value, unchanged),
// with why in s.why; stop is set when no further try can be made.
template <class Maker>
bool probeEntry(const WindowSpot& w, BoxSpot& s, std::size_t t, std::vector<std::string>& tries, bool& stop) {
  const bool text = s.kind == BoxKind::Edit || s.kind == BoxKind::Area || s.kind == BoxKind::CellEdit || s.editable;
  Maker p;
  p.up();
  ScriptedDialogs q;
  ScopedDialogService scope(&q);
  QPointer<Form> pf = p.openBy(w.opening);
  QWidget* box = pf ? p.boxAt(pf, s) : nullptr;
  // The messages the opening gives (a warning that lessons exist, the
  // notice of what a choice before it deleted) are said before any
  // entry: none of them refuses it.
  const std::size_t opened = q.shown.size();
  if (box && text) {
    const std::vector<std::string> c = Maker::candidates(box);
    if (t < c.size()) tries = c;
    else box = nullptr;
  }
  if (!box) {
    stop = true;
    p.down();
    return false;
  }
  const std::string was = shownOf(box);
  s.label = labelOf(box);
  const std::string file0 = p.savedBytes();
  WritesSeen seenWrites(p.store());
  setSettingsStore(&seenWrites);
  Maker::give(box, s.kind, tries[t], s.editable);
  const std::string shown = shownOf(box);
  QPointer<QWidget> given = box;
  // The writes made before the keys reach the next box are this box's:
  // a box that takes the keys may write a key of its own (the bulk ID
  // window's count boxes choose their option), which the next box's
  // write of the same key is not.
  QWidget* const from = QApplication::focusWidget() ? QApplication::focusWidget() : box;
  std::size_t ownWrites = std::string::npos;
  FocusInWatch moved(from, [&] { ownWrites = seenWrites.writes.size(); });
  QTest::keyClick(from, Qt::Key_Tab);
  QCoreApplication::processEvents();
  moved.stop();
  // Left, the box shows what it took: a box that turns the value into
  // another (a number box showing 1 for letters) took none of it.
  const bool cellKind = s.kind == BoxKind::CellEdit || s.kind == BoxKind::CellList;
  // A cell's editor closed as it was left: its cell shows what it took.
  bool kept = !given || !given->isVisible() || shownOf(given) == shown;
  if (cellKind && (!given || !given->isVisible()) && pf) {
    const std::vector<FlexGrid*> gs = gridsOf(pf);
    kept = s.grid < static_cast<int>(gs.size()) &&
           QString::fromStdString(gs[static_cast<std::size_t>(s.grid)]->TextMatrix(s.row, s.col))
               .contains(QString::fromStdString(shown));
  }
  // A refusal is a message with OK alone after the entry; a beginner's
  // guide is none.
  std::string refusal;
  for (std::size_t i = opened; i < q.shown.size(); ++i)
    if (const ScriptedDialogs::Shown& m = q.shown[i];
        m.kind == "msgbox" && m.buttons == MsgButtons::OK && m.text.find("ガイドメッセージ") == std::string::npos)
      refusal = m.text;
  // A refusal keeps its window up for the user to mend the entry; a
  // message said as the entry takes the user on (the start window's list
  // opens its file and goes) tells what the entry did.
  const bool refused = !refusal.empty() && pf && pf->isVisible();
  s.why = refused ? refusal : !kept ? "left, it shows " + (given ? shownOf(given) : std::string()) : shown == was ? "unchanged: " + shown : shown.empty() ? "empty" : "";
  const bool found = !refused && kept && shown != was && !shown.empty();
  if (found) {
    s.value = tries[t];
    // The last key written that changed: a window that writes all its
    // keys at each change writes the box's own as the change's.
    for (std::size_t i = 0; i < seenWrites.writes.size(); ++i) {
      const WritesSeen::Write& wr = seenWrites.writes[i];
      if (i >= ownWrites && std::any_of(seenWrites.writes.begin(), seenWrites.writes.begin() + ownWrites,
                                        [&](const WritesSeen::Write& o) { return o.section == wr.section && o.key == wr.key; }))
        continue;
      if (!placeKey(wr.key)) s.section = wr.section, s.key = wr.key, s.keyValue = wr.value;
    }
    s.inFile = p.savedBytes() != file0;
    if (!s.key.empty()) s.store = BoxStore::Settings;
    else if (s.inFile) s.store = BoxStore::File;
    else {
      // The window's close (answered as Return answers its question).
      const std::size_t before = q.shown.size();
      if (pf) pf->Unload();
      flushDeletes();
      for (std::size_t i = before; i < q.shown.size(); ++i)
        s.asks = s.asks || (q.shown[i].kind == "msgbox" && q.shown[i].buttons != MsgButtons::OK);
      s.store = (!seenWrites.writes.empty() || p.savedBytes() != file0) ? BoxStore::Held : BoxStore::Nothing;
      for (const WritesSeen::Write& wr : seenWrites.writes)
        if (!placeKey(wr.key)) s.section = wr.section, s.key = wr.key, s.keyValue = wr.value;
    }
  }
  setSettingsStore(&p.store());
  p.down();
  return found;
}

// The file as the window's own take (takeOf: OK, 設定, 次へ, 印刷...) leaves
// it, the window opened on a fresh start: with the box given its value (s),
// or with nothing given (null; the tick or option that enables the box
// pressed all the same), what a take writes by itself (a new record on the
// last sheet's 次へ). The take's caption, and the keys it wrote that hold
// what the box showed, come back in caption and s.
template <class Maker>
std::string probeTake(const WindowSpot& w, BoxSpot* s, const std::string& enabler, std::string& caption,
                      std::string* before = nullptr) {
  Maker o;
  o.up();
  ScriptedDialogs q;
  ScopedDialogService scope(&q);
  QPointer<Form> of = o.openBy(w.opening);
  QWidget* ob = of && s ? o.boxAt(of, *s) : nullptr;
  if (of && !s && !enabler.empty())
    if (QAbstractButton* e = Maker::buttonOf(of, QString::fromStdString(enabler))) {
      userPress(e);
      QCoreApplication::processEvents();
    }
  std::string after;
  if (of && (!s || ob) && takeOf(*of)) {
    if (before) *before = o.savedBytes();
    WritesSeen taken(o.store());
    setSettingsStore(&taken);
    std::string shownNow;
    if (s) {
      Maker::give(ob, s->kind, s->value, s->editable);
      shownNow = shownOf(ob);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ob, Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
    if (QAbstractButton* ok = of ? takeOf(*of) : nullptr) {
      caption = captionOf(ok).toStdString();
      userPress(ok);
      QCoreApplication::processEvents();
      flushDeletes();
      for (const WritesSeen::Write& wr : taken.writes)
        if (s && !placeKey(wr.key) && wr.value == shownNow) s->section = wr.section, s->key = wr.key, s->keyValue = wr.value;
      after = o.savedBytes();
    }
    setSettingsStore(&o.store());
  }
  o.down();
  return after;
}

// Kept nowhere as the window closes: the window holds the entry for its own
// take, which stores it (the settings store, the file: the file differs
// from the one before the take and from the one the take leaves with
// nothing given). The box's own key is the one that took what it shows.
template <class Maker>
void probeOwnButton(WindowSpot& w, BoxSpot& s) {
  std::string caption;
  if (!w.plainTakes.count(s.enabler)) w.plainTakes[s.enabler] = probeTake<Maker>(w, nullptr, s.enabler, caption);
  std::string before;
  const std::string after = probeTake<Maker>(w, &s, s.enabler, caption, &before);
  if (caption.empty()) return;
  // (a choice whose take leaves the file as it was, キャンセル among a
  // set-up's options, puts nothing into it, whatever the others' takes do)
  s.inFile = !after.empty() && after != before && after != w.plainTakes[s.enabler];
  s.literal = s.inFile && after.find(s.value) != std::string::npos;
  if (s.inFile) s.taken = after;
  if (!s.key.empty() || s.inFile) s.store = BoxStore::Held, s.ownButton = caption;
}

// The file the window's own take leaves with the entry given, when it
// differs from the one the take leaves with nothing given; else empty.
template <class Maker>
std::string probeOwnTaken(WindowSpot& w, const BoxSpot& s) {
  std::string caption;
  if (!w.plainTakes.count(s.enabler)) w.plainTakes[s.enabler] = probeTake<Maker>(w, nullptr, s.enabler, caption);
  BoxSpot given = s;
  std::string before;
  const std::string after = probeTake<Maker>(w, &given, s.enabler, caption, &before);
  return caption.empty() || after.empty() || after == before || after == w.plainTakes[s.enabler] ? std::string() : after;
}

// The file the main window's close saves, every question answered はい and
// the file named by the save's dialog, with the box given its value (s) or
// with nothing given (null): a top-level window whose entries the close
// applies (the wizards, whose question's はい finishes them) puts them there.
template <class Maker>
std::string probeCloseSaves(const WindowSpot& w, const BoxSpot* s) {
  Maker o;
  o.up();
  ScriptedDialogs q;
  ScopedDialogService scope(&q);
  QPointer<Form> of = o.openBy(w.opening);
  QWidget* ob = of && s ? o.boxAt(of, *s) : nullptr;
  std::string saved;
  if (of && (!s || ob)) {
    if (s) {
      Maker::give(ob, s->kind, s->value, s->editable);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ob, Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
    const QString file =
        QDir::temp().filePath(QStringLiteral("road_probe_close_%1.save").arg(QCoreApplication::applicationPid()));
    QFile::remove(file);
    q.msgAnswers.assign(8, MsgAnswer::Yes);
    q.fileAnswers.assign(4, file.toStdString());
    o.walkMain()->close();
    QCoreApplication::processEvents();
    flushDeletes();
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) saved = pastFirstLine(f.readAll().toStdString());
    QFile::remove(file);
    if (std::getenv("HM_ROADS_TRACE")) {
      std::string said;
      for (const ScriptedDialogs::Shown& m : q.shown) said += " [" + m.kind + " " + m.title + ": " + m.text.substr(0, 60) + "]";
      std::fprintf(stderr, "TRACE close %s %s: %zu bytes;%s\n", w.opening.family.c_str(), s ? s->name().c_str() : "-",
                   saved.size(), said.c_str());
    }
  }
  o.down();
  return saved;
}

// Each box of the opened window probed: a value typed, the box left by Tab,
// and where the value went; a box kept nowhere as the window closes, by its
// window's own take, and (a top-level window's) by the main window's close.
template <class Maker>
void probe(WindowSpot& w) {
  std::vector<BoxSpot> spots;
  int grids = 0;
  if (!probeBoxes<Maker>(w, spots, grids)) return;
  w.grids = grids;
  probeCells<Maker>(w, grids, spots);
  std::optional<std::string> plainClose;
  for (BoxSpot& s : spots) {
    std::vector<std::string> tries = {"down", "up"};
    if (s.kind == BoxKind::Check || s.kind == BoxKind::Option) tries = {"next"};
    const bool text = s.kind == BoxKind::Edit || s.kind == BoxKind::Area || s.kind == BoxKind::CellEdit || s.editable;
    bool found = false, stop = false;
    for (std::size_t t = 0; t < (text ? 5u : tries.size()) && !found && !stop; ++t) {
      const BoxSpot fresh = s;
      found = probeEntry<Maker>(w, s, t, tries, stop);
      if (found && s.store == BoxStore::Nothing) probeOwnButton<Maker>(w, s);
      // Held for its window's close, which applies it (はい to its question):
      // the record its own button builds with the entry, which every road
      // that applies it must build alike.
      if (found && s.store == BoxStore::Held && s.key.empty() && s.taken.empty() && !w.child) s.taken = probeOwnTaken<Maker>(w, s);
      if (found && s.store == BoxStore::Nothing && !w.child) {
        if (!plainClose) plainClose = probeCloseSaves<Maker>(w, nullptr);
        const std::string given = probeCloseSaves<Maker>(w, &s);
        if (!given.empty() && given != *plainClose) {
          s.store = BoxStore::Held;
          s.inFile = s.closeApplies = true;
          s.literal = given.find(s.value) != std::string::npos;
        }
      }
      // A file's name whose window reads nothing of that file (a name
      // set-up reads names, not a timetable): the next file to read.
      if (found && s.store == BoxStore::Nothing && t + 1 < tries.size() && Maker::readableFile(tries[t]) &&
          Maker::readableFile(tries[t + 1]))
        s = fresh, found = false;
    }
    if (!found) s.store = BoxStore::Refused;
    w.boxes.push_back(s);
  }
  if (plainClose) w.plainClose = *plainClose;
  if (w.boxes.empty() && w.note.empty()) w.note = "no storing box";
}

}  // namespace road_table_detail

}  // namespace hm::test
