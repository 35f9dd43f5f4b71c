#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QTreeView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>

#include "platform/qt/appfont.h"
#include "platform/qt/menus.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/window_rules.h"

#include <sstream>
#include <vector>

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Message texts use CR, CR LF or LF between lines.
QString lines(const std::string& s) {
  QString t = qs(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// The window a dialog comes up over; an open menu is closed first, as it
// would keep the keys and the pointer from the dialog. The platform's word
// that a window was activated can come after the window closed (a dialog
// given the activation back as its question went, then closed by the
// answer): a closed window is hidden and waits to be freed, and a dialog
// made its child would be freed with it while still open. The dialog comes
// up over the nearest shown window it belongs to, or over none.
QWidget* parentWindow() {
  sMenusClose();
  QWidget* w = QApplication::activeWindow();
  while (w && !w->isVisible()) w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
  return w;
}

// Qt's file list takes its sizes and dates from the machine's locale (C or
// en_US on many machines: "3 bytes", "18 Dec 2026 14:40:58").
class JapaneseFileList : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex at = mapToSource(index);
    const QLocale ja(QLocale::Japanese, QLocale::Japan);
    if (index.column() == 3) return ja.toString(files->lastModified(at), QLocale::ShortFormat);
    if (files->isDir(at)) return QIdentityProxyModel::data(index, role);
    return ja.formattedDataSize(files->size(at));
  }
};

}  // namespace

QString QtDialogs::titleOr(const std::string& title) const { return qs(title.empty() ? defaultTitle_ : title); }

int fTitleBarNeed(const QString& title, bool centred) {
  QFont f = fJapaneseFont(kFormFontPoints);
  f.setBold(true);
  const QFontMetrics fm(f);
  // The icon and the three buttons take about a square of the bar's height
  // each, with a margin at both ends.
  const int bar = fm.height() + 8;
  const int text = fm.horizontalAdvance(title);
  if (centred) return text + 2 * (3 * bar + 8);
  return text + 4 * bar + 16;
}

std::vector<MsgBoxButton> sMsgBoxBuild(QMessageBox& box, const MsgBoxRequest& req, const std::string& defaultTitle) {
  box.setWindowTitle(qs(req.title.empty() ? defaultTitle : req.title));
  box.setText(lines(req.text));
  switch (req.icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
  }
  struct Btn {
    const char* text;
    QMessageBox::ButtonRole role;
    MsgAnswer answer;
  };
  std::vector<Btn> btns;
  switch (req.buttons) {
    case MsgButtons::OK: btns = {{"OK", QMessageBox::AcceptRole, MsgAnswer::OK}}; break;
    case MsgButtons::OKCancel:
      btns = {{"OK", QMessageBox::AcceptRole, MsgAnswer::OK},
              {"キャンセル", QMessageBox::RejectRole, MsgAnswer::Cancel}};
      break;
    case MsgButtons::YesNo:
      // Not NoRole: Qt makes a box's only No button its escape button, and
      // a question without a cancel has no way out but its answers.
      btns = {{"はい", QMessageBox::YesRole, MsgAnswer::Yes}, {"いいえ", QMessageBox::ActionRole, MsgAnswer::No}};
      break;
    case MsgButtons::YesNoCancel:
      btns = {{"はい", QMessageBox::YesRole, MsgAnswer::Yes},
              {"いいえ", QMessageBox::NoRole, MsgAnswer::No},
              {"キャンセル", QMessageBox::RejectRole, MsgAnswer::Cancel}};
      break;
    case MsgButtons::RetryCancel:
      btns = {{"再試行", QMessageBox::AcceptRole, MsgAnswer::Retry},
              {"キャンセル", QMessageBox::RejectRole, MsgAnswer::Cancel}};
      break;
  }
  std::vector<QPushButton*> made;
  std::vector<MsgBoxButton> out;
  for (const Btn& b : btns) {
    made.push_back(box.addButton(QString::fromUtf8(b.text), b.role));
    out.push_back({made.back(), b.answer});
  }
  const int def = req.defaultButton >= 1 && req.defaultButton <= static_cast<int>(made.size()) ? req.defaultButton - 1 : 0;
  box.setDefaultButton(made[def]);
  // Esc answers Cancel where there is one, or the only button (OK). A Yes/No
  // question has no escape button: Esc does nothing, its frame has no close
  // button, and a close asked for by the window manager (Alt+F4) is refused,
  // so that a key or click that means "back out" never throws work away.
  for (std::size_t i = 0; i < btns.size(); ++i)
    if (btns[i].answer == MsgAnswer::Cancel) box.setEscapeButton(made[i]);
  if (req.buttons == MsgButtons::YesNo) {
    box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    box.setWindowFlag(Qt::CustomizeWindowHint, true);
  }
  // A short message under a long title: the box sizes itself by its text and
  // buttons, so a row as wide as the title bar needs keeps the title whole,
  // also where the window manager centres the title between the window's
  // icon and its three buttons ("印刷終了" was cut to "印… 了").
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const QMargins m = grid->contentsMargins();
    grid->addItem(new QSpacerItem(fTitleBarNeed(box.windowTitle(), true) - m.left() - m.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return out;
}

MsgAnswer QtDialogs::msgBox(const MsgBoxRequest& req) {
  QMessageBox box(parentWindow());
  const std::vector<MsgBoxButton> btns = sMsgBoxBuild(box, req, defaultTitle_);
  {
    const MessageUp up;
    box.exec();
  }
  for (const MsgBoxButton& b : btns)
    if (box.clickedButton() == b.button) return b.answer;
  for (const MsgBoxButton& b : btns)
    if (b.answer == MsgAnswer::Cancel) return MsgAnswer::Cancel;
  return btns.back().answer;
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title, const std::string& def) {
  QInputDialog dlg(parentWindow());
  dlg.setWindowTitle(titleOr(title));
  dlg.setLabelText(lines(prompt));
  dlg.setTextValue(qs(def));
  dlg.setOkButtonText(QStringLiteral("OK"));
  dlg.setCancelButtonText(QString::fromUtf8("キャンセル"));
  if (dlg.exec() != QDialog::Accepted) return "";
  return dlg.textValue().toStdString();
}

std::string qtFileFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : filter) {
    if (c == '|') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  std::string out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string pat = parts[i + 1];
    for (char& c : pat)
      if (c == ';') c = ' ';
    if (!out.empty()) out += ";;";
    // Qt reads the patterns from the description's closing brackets; a
    // description that already ends in them is shown as it stands.
    const std::string tail = "(" + pat + ")";
    const std::string& d = parts[i];
    const bool shown = d.size() >= tail.size() && d.compare(d.size() - tail.size(), tail.size(), tail) == 0;
    out += shown ? d : d + " " + tail;
  }
  return out;
}

namespace {

// Qt sizes the list's size, type and date columns for English samples
// ("128.88 GB", "mp3Folder"); the Japanese texts are wider ("3 バイト",
// "hme ファイル"). Each column is kept as wide as its widest text in view,
// and the dialog as wide as the columns (its 626 pixels showed half the
// date): it grows, within the screen, until the user sizes it.
class FileColumnsFit : public QObject {
 public:
  FileColumnsFit(QFileDialog* dlg, QTreeView* view) : QObject(view), dlg_(dlg), view_(view) {
    connect(view->model(), &QAbstractItemModel::rowsInserted, this, &FileColumnsFit::fit);
    connect(view->model(), &QAbstractItemModel::dataChanged, this, &FileColumnsFit::fit);
    connect(view->model(), &QAbstractItemModel::layoutChanged, this, &FileColumnsFit::fit);
    connect(view->model(), &QAbstractItemModel::modelReset, this, &FileColumnsFit::fit);
    dlg->installEventFilter(this);
    fit();
  }
  void fit() {
    QHeaderView* h = view_->header();
    int whole = h->count() > 0 ? h->sectionSize(0) : 0;
    for (int c = 1; c < h->count(); ++c) {
      const int need = std::max(static_cast<QAbstractItemView*>(view_)->sizeHintForColumn(c), h->sectionSizeHint(c));
      if (h->sectionSize(c) < need) h->resizeSection(c, need);
      // The last column stretches to the view's edge: count what it needs,
      // or its least size where that is more (a short date after midnight).
      whole += c == h->count() - 1 ? std::max(need, h->sectionSize(c)) : h->sectionSize(c);
    }
    widen(whole);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == dlg_ && e->type() == QEvent::Show) {
      sized_ = -1;
      QTimer::singleShot(0, this, &FileColumnsFit::fit);
    }
    return false;
  }

 private:
  void widen(int whole) {
    if (!dlg_->isVisible()) return;
    if (sized_ >= 0 && dlg_->width() != sized_) return;  // the user's size
    const int lack = whole - view_->viewport()->width();
    sized_ = dlg_->width();
    if (lack <= 0) return;
    const QRect area = fAvailableArea(dlg_);
    const int frame = dlg_->frameGeometry().width() - dlg_->width();
    const int width = std::min(dlg_->width() + lack, area.width() - frame);
    if (width <= dlg_->width()) return;
    dlg_->resize(width, dlg_->height());
    sized_ = dlg_->width();
    sFitVisible(dlg_);
  }

  QFileDialog* dlg_;
  QTreeView* view_;
  int sized_ = -1;  // the width this last gave or found, -1 before the show
};

}  // namespace

void sFileDialogJapanese(QFileDialog& dlg) {
  dlg.setProxyModel(new JapaneseFileList(&dlg));
  if (auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) new FileColumnsFit(&dlg, view);
}

void sFileDialogSET(QFileDialog& dlg, const FileDialogRequest& req) {
  sFileDialogJapanese(dlg);
  dlg.setAcceptMode(req.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(req.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!req.initialDir.empty()) dlg.setDirectory(qs(req.initialDir));
  if (!req.fileName.empty()) dlg.selectFile(qs(req.fileName));
  if (!req.defaultExt.empty()) dlg.setDefaultSuffix(qs(req.defaultExt));
  if (!req.filter.empty()) {
    QStringList filters = qs(qtFileFilter(req.filter)).split(QStringLiteral(";;"));
    dlg.setNameFilters(filters);
    if (req.filterIndex >= 1 && req.filterIndex <= filters.size()) dlg.selectNameFilter(filters[req.filterIndex - 1]);
  }
  if (!req.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
}

namespace {

// The side bar's コンピュータ shows the file system's root as its only entry
// and is no folder of its own, though Qt counts a typed name from the root
// folder there: 保　存 (or 開く) only opens the entry selected in the list,
// so that a file is chosen only in a folder the dialog showed.
class FileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    QTreeView* list = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list || list->rootIndex().isValid()) {
      QFileDialog::accept();
      return;
    }
    const QModelIndexList picked = list->selectionModel()->selectedRows();
    if (picked.isEmpty()) return;
    const QFileInfo entry(picked.first().data(QFileSystemModel::FilePathRole).toString());
    if (entry.isDir()) setDirectory(entry.absoluteFilePath());
  }
};

}  // namespace

std::string QtDialogs::fileDialog(const FileDialogRequest& req) {
  FileDialog dlg(parentWindow(), qs(req.title));
  sFileDialogSET(dlg, req);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return "";
  return dlg.selectedFiles().first().toStdString();
}

bool QtDialogs::colorDialog(int32_t& color) {
  // Colours are kept as 0x00BBGGRR.
  QColor initial(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  QColor c = QColorDialog::getColor(initial, parentWindow());
  if (!c.isValid()) return false;
  color = c.red() | (c.green() << 8) | (c.blue() << 16);
  return true;
}

}  // namespace hm
