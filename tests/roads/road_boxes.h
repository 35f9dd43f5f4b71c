#pragma once
// What the road tables hold against the programs themselves, beside the
// walk (tests/roads/road_walk.h): every window class a program links is in
// the registry the walk checks against; every editable control of a window
// is a box of its row or is listed with the reason it is not; the text the
// user's next key gives a box, read whole.
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <elf.h>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "mainwin/formopen.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"

namespace hm::test {

namespace road_boxes_detail {

// The names of the symbols of an executable's symbol table that start with
// prefix, with their values.
inline std::map<std::string, std::uint64_t> symbolsOf(const QString& path, const char* prefix) {
  std::map<std::string, std::uint64_t> r;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return r;
  const uchar* img = f.map(0, f.size());
  if (!img || f.size() < static_cast<qint64>(sizeof(Elf64_Ehdr))) return r;
  const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(img);
  if (std::memcmp(eh->e_ident, ELFMAG, SELFMAG) != 0 || eh->e_ident[EI_CLASS] != ELFCLASS64) return r;
  const auto* sh = reinterpret_cast<const Elf64_Shdr*>(img + eh->e_shoff);
  const std::size_t plen = std::strlen(prefix);
  for (int i = 0; i < eh->e_shnum; ++i) {
    if (sh[i].sh_type != SHT_SYMTAB) continue;
    const auto* syms = reinterpret_cast<const Elf64_Sym*>(img + sh[i].sh_offset);
    const char* names = reinterpret_cast<const char*>(img + sh[sh[i].sh_link].sh_offset);
    for (std::size_t s = 0; s < sh[i].sh_size / sizeof(Elf64_Sym); ++s) {
      const char* n = names + syms[s].st_name;
      if (syms[s].st_value && std::strncmp(n, prefix, plen) == 0) r[n] = syms[s].st_value;
    }
  }
  return r;
}

// Whether the class of the type information derives from base.
inline bool derives(const std::type_info* t, const std::type_info* base) {
  if (!t) return false;
  if (*t == *base) return true;
  if (const auto* si = dynamic_cast<const abi::__si_class_type_info*>(t)) return derives(si->__base_type, base);
  if (const auto* vmi = dynamic_cast<const abi::__vmi_class_type_info*>(t))
    for (unsigned i = 0; i < vmi->__base_count; ++i)
      if (derives(vmi->__base_info[i].__base_type, base)) return true;
  return false;
}

inline std::string demangled(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(mangled);
}

}  // namespace road_boxes_detail

// The window classes (every class derived from Form) linked into the
// program at programPath, by their type information: those of this test's
// own executable whose type information the program holds too. A class of
// the tests themselves is no window of the program.
inline std::map<std::string, const std::type_info*> linkedWindowClasses(const QString& programPath) {
  using namespace road_boxes_detail;
  std::map<std::string, const std::type_info*> r;
  const std::map<std::string, std::uint64_t> own = symbolsOf(QStringLiteral("/proc/self/exe"), "_ZTI");
  const std::map<std::string, std::uint64_t> program = symbolsOf(programPath, "_ZTI");
  const auto form = own.find("_ZTIN2hm4FormE");
  if (form == own.end() || program.empty()) return r;
  // Where the executable is loaded: Form's type information as the program
  // sees it, against its value in the symbol table.
  const auto bias = reinterpret_cast<std::uintptr_t>(&typeid(Form)) - form->second;
  for (const auto& [name, value] : own) {
    if (!program.count(name) || name == form->first) continue;
    const auto* t = reinterpret_cast<const std::type_info*>(value + bias);
    if (derives(t, &typeid(Form))) r[demangled(t->name())] = t;
  }
  return r;
}

// The classes the registry's windows are made of, each with the registered
// names that make it: every name made once, then thrown away unshown.
struct RegisteredClass {
  const std::type_info* type = nullptr;
  std::vector<std::string> names;
};

inline std::map<std::string, RegisteredClass> registeredWindowClasses() {
  std::map<std::string, RegisteredClass> r;
  for (const std::string& n : fFormFactoryNames()) {
    QPointer<Form> f = fFormNew(n);
    if (!f) continue;
    RegisteredClass& c = r[road_boxes_detail::demangled(typeid(*f.data()).name())];
    c.type = &typeid(*f.data());
    c.names.push_back(n);
    delete f.data();
  }
  return r;
}

// Every window class the program links is made by a name of its registry,
// or is listed (notWindows: the class, and why it is no window of the
// program's own), so that a window built with `new` and never registered
// fails here before the walk misses it without a word. And every window
// the walk reached is a class of the registry.
template <class Table>
void registryHoldsEveryWindowClass(const QString& programPath, const Table& table,
                                   const std::map<std::string, std::string>& notWindows,
                                   const std::set<std::string>& ownWindows) {
  const auto linked = linkedWindowClasses(programPath);
  ASSERT_FALSE(linked.empty()) << "no window class read from " << programPath.toStdString();
  const auto registered = registeredWindowClasses();
  for (const auto& [c, type] : linked) {
    // A class the windows of the registry are made of, or one they derive
    // from (the windows' shared bases).
    bool made = false;
    for (const auto& [name, r] : registered) made = made || road_boxes_detail::derives(r.type, type);
    if (notWindows.count(c)) {
      EXPECT_FALSE(made) << c << " is registered now: clear its entry of the list";
      std::printf("%s: not a window of the program's registry: %s\n", c.c_str(), notWindows.at(c).c_str());
      continue;
    }
    EXPECT_TRUE(made) << c << " is linked into the program and made by no name of its registry";
  }
  for (const auto& w : table.windows) {
    if (ownWindows.count(w.opening.window)) continue;
    EXPECT_TRUE(fFormFactoryHas(w.opening.window)) << w.opening.window << " is reached and not registered";
  }
  std::printf("%zu window classes linked, %zu registered classes\n", linked.size(), registered.size());
}

}  // namespace hm::test

namespace hm::test {

// The controls of a window a user can give an entry, by their kind alone, as
// its widget tree holds them: line boxes (a list's or a number box's own line
// is the list's), number boxes, lists, ticks, options, text boxes; shown,
// enabled or not. A grid's cell editor is its grid's: the cells are probed
// by the grids.
inline std::vector<QWidget*> treeControls(QWidget* form) {
  std::vector<QWidget*> r;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    if (auto* e = qobject_cast<QLineEdit*>(w);
        e && (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget())))
      continue;
    bool inGrid = false;
    for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget()) inGrid = inGrid || qobject_cast<FlexGrid*>(p);
    if (inGrid) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QTextEdit*>(w) ||
        qobject_cast<QPlainTextEdit*>(w))
      r.push_back(w);
  }
  return r;
}

// A control that shows a value and takes no typing.
inline bool readOnlyControl(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
  if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->isReadOnly();
  if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->isReadOnly();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->isReadOnly();
  return false;
}

// The box's whole text once the user's next key (one character) lands in
// it as it stands now: in place of its selection, else where its caret is;
// a box that refuses the key (its length, its pattern) keeps its text. A
// copy of the box takes the key, as the box would.
inline QString textWithKey(QWidget* box, Qt::Key key, bool whole = false) {
  QLineEdit* e = qobject_cast<QLineEdit*>(box);
  if (auto* c = qobject_cast<QComboBox*>(box)) e = c->lineEdit();
  if (e) {
    QLineEdit copy;
    copy.setMaxLength(e->maxLength());
    copy.setValidator(e->validator());
    if (!e->inputMask().isEmpty()) copy.setInputMask(e->inputMask());
    copy.setText(e->text());
    if (whole) copy.selectAll();
    else if (e->hasSelectedText()) copy.setSelection(e->selectionStart(), e->selectionLength());
    else copy.setCursorPosition(e->cursorPosition());
    QTest::keyClick(&copy, key);
    return copy.text();
  }
  QTextCursor cur;
  if (auto* t = qobject_cast<QTextEdit*>(box)) cur = t->textCursor();
  else if (auto* t = qobject_cast<QPlainTextEdit*>(box)) cur = t->textCursor();
  else return {};
  QString all = cur.document()->toPlainText();
  const int from = whole ? 0 : cur.selectionStart(), to = whole ? all.size() : cur.selectionEnd();
  return all.replace(from, to - from, QTest::keyToAscii(key));
}

}  // namespace hm::test
