#include "platform/qt/qt_gui.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QImage>
#include <QInputDialog>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStatusBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QTimer>
#include <algorithm>
#include <thread>
#include <utility>

#include "platform/qt/board_accessible.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/dark_controls_style.h"
#include "platform/qt/dark_palette.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/key_field.h"
#include "platform/qt/session_bus.h"
#include "platform/qt/sourced_list_model.h"
#include "platform/qt/window_widget.h"
#include "storage/settings_file.h"
#include "storage/xdg_paths.h"

namespace gui {
namespace {

constexpr int kProgressSteps = 1000;
constexpr double kDefaultRefreshRate = 60.0;

QString toQString(const std::string& text) { return QString::fromStdString(text); }

// Decorations a window manager put around a window already on screen; the
// best guess for the next window's frame (none under the offscreen platform).
QMargins frameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// The frame a centred window is placed over: its parent's, or the screen.
QRect centringArea(WindowWidget* parent) {
  if (parent) {
    parent->layout()->activate();
    return parent->frameGeometry();
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// The gadget sizes were laid out for a smaller dialog font than most desktops
// use. When a check box or radio caption would run into the next gadget, the
// whole client area takes a smaller font, so the window keeps one size of
// text, down to three quarters of the usual size.
void fitCaption(QAbstractButton& button, int width, QWidget& client) {
  constexpr qreal kStep = 0.5;
  const qreal smallest = QApplication::font().pointSizeF() * 0.75;
  QFont font = client.font();
  while (button.sizeHint().width() > width && font.pointSizeF() - kStep >= smallest) {
    font.setPointSizeF(font.pointSizeF() - kStep);
    client.setFont(font);
  }
}

}  // namespace

QtGui::QtGui() : connections_(std::make_unique<QObject>()) {
  // The menus are drawn in the game's own window: a platform (global) menu
  // bar would be one more look-up on the D-Bus session bus as the first
  // window is built.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  lookForARunningSessionBusOnly();
  watchApplicationState();
  watchSessionEnd();
}

QtGui::~QtGui() {
  stopKeepingOnDisplayLoss();
  connections_.reset();
  for (auto it = ownedWindows_.rbegin(); it != ownedWindows_.rend(); ++it) {
    delete it->data();
  }
}

GadgetId QtGui::add(Gadget gadget) {
  const GadgetId id = nextId_++;
  if (gadget.widget) {
    idsByObject_[gadget.widget.data()] = id;
  }
  gadgets_.emplace(id, std::move(gadget));
  return id;
}

const QtGui::Gadget* QtGui::find(GadgetId id) const {
  const auto it = gadgets_.find(id);
  return it == gadgets_.end() ? nullptr : &it->second;
}

WindowWidget* QtGui::window(GadgetId id) const {
  const Gadget* gadget = find(id);
  return gadget && gadget->kind == Kind::Window ? static_cast<WindowWidget*>(gadget->widget.data()) : nullptr;
}

CanvasWidget* QtGui::canvas(GadgetId id) const {
  const Gadget* gadget = find(id);
  return gadget && gadget->kind == Kind::Canvas ? static_cast<CanvasWidget*>(gadget->widget.data()) : nullptr;
}

QWidget* QtGui::clientOf(GadgetId id) const {
  WindowWidget* owner = window(id);
  return owner ? owner->client() : nullptr;
}

QWidget* QtGui::widget(GadgetId gadget) const {
  const Gadget* found = find(gadget);
  return found && found->kind != Kind::Menu ? found->widget.data() : nullptr;
}

QAction* QtGui::action(GadgetId gadget) const {
  const Gadget* found = find(gadget);
  return found ? found->action.data() : nullptr;
}

void QtGui::post(const Event& event) {
  // While a window is redrawn in the middle of a long operation the game
  // must not be asked to draw a frame of a half-changed board.
  if (redrawing_ && event.id == GadgetPaint) {
    return;
  }
  events_.emit(event);
}

void QtGui::watchApplicationState() {
  appActive_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, connections_.get(),
                   [this](Qt::ApplicationState state) {
                     const bool active = state == Qt::ApplicationActive;
                     if (active != appActive_) {
                       appActive_ = active;
                       post(Event{active ? AppResume : AppSuspend});
                     }
                   });
}

void QtGui::pumpEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The toolkit also wakes for its own business (timers, window system
// chatter); only a queued event or the end of the time ends the wait.
void QtGui::waitForEvents(int timeoutMs) {
  pumpEvents();
  const QDeadlineTimer deadline = timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                : QDeadlineTimer(timeoutMs, Qt::PreciseTimer);
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  while (events_.size() == 0 && !deadline.hasExpired()) {
    if (!deadline.isForever()) {
      // Rounded up, so the timer never fires before the deadline has passed.
      const qint64 remainingNs = deadline.remainingTimeNSecs();
      wake.start(static_cast<int>((remainingNs + 999'999) / 1'000'000));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

GadgetId QtGui::createWindow(const std::string& title, int x, int y, int w, int h, GadgetId parent, int flags) {
  WindowWidget* parentWindow = window(parent);
  const GadgetId id = nextId_;
  auto* created = new WindowWidget(parentWindow, flags, [this, id] { post(Event{WindowClose, id}); });
  created->setWindowTitle(toQString(title));
  placeWindow(*created, x, y, w, h, parentWindow, flags);
  if (!parentWindow) {
    ownedWindows_.emplace_back(created);
  }
  add(Gadget{Kind::Window, created, nullptr, id});
  if (!parentWindow && std::exchange(closeOwed_, false)) {
    post(Event{WindowClose, id});
  }
  idsByObject_[created->client()] = id;
  if (!(flags & Hidden)) {
    created->show();
  }
  return id;
}

QMargins QtGui::knownFrame() const {
  for (const auto& [id, gadget] : gadgets_) {
    if (gadget.kind == Kind::Window && gadget.widget && gadget.widget->isVisible()) {
      return frameOf(*gadget.widget);
    }
  }
  return {};
}

void QtGui::placeWindow(WindowWidget& created, int x, int y, int w, int h, WindowWidget* parent, int flags) {
  const QMargins frame = knownFrame();
  const int innerW = w - frame.left() - frame.right();
  const int innerH = h - frame.top() - frame.bottom();
  if (created.fixedSize()) {
    int clientH = innerH;
    if (created.menuBar()) {
      clientH -= created.menuBar()->sizeHint().height();
    }
    if (created.statusLabel() && !created.statusLabel()->parentWidget()->isHidden()) {
      clientH -= created.statusLabel()->parentWidget()->sizeHint().height();
    }
    created.setClientSize(innerW, clientH);
  } else {
    created.resize(innerW, innerH);
  }
  if (flags & Centered) {
    const QRect over = centringArea(parent);
    x = over.x() + (over.width() - w) / 2;
    y = over.y() + (over.height() - h) / 2;
  }
  created.move(x, y);
}

// The parent may have grown or moved since the window was made (a zoom, the
// player), so a centred window is centred again as it opens.
void QtGui::centreOverParent(WindowWidget& shown) const {
  shown.layout()->activate();
  const QSize outer = shown.size().grownBy(knownFrame());
  const QRect over = centringArea(static_cast<WindowWidget*>(shown.parentWidget()));
  int x = over.x() + (over.width() - outer.width()) / 2, y = over.y() + (over.height() - outer.height()) / 2;
  // A window wider than the game would reach past the screen's edge beside a small one.
  if (const QScreen* screen = shown.parentWidget() ? shown.parentWidget()->screen() : shown.screen()) {
    const QRect room = screen->availableGeometry();
    x = std::max(room.left(), std::min(x, room.right() + 1 - outer.width()));
    y = std::max(room.top(), std::min(y, room.bottom() + 1 - outer.height()));
  }
  shown.move(x, y);
}

GadgetId QtGui::createCanvas(GadgetId windowId, int x, int y, int w, int h) {
  WindowWidget* owner = window(windowId);
  if (!owner || w <= 0 || h <= 0) {
    return 0;
  }
  // Factories installed later are asked first; the application's own
  // (which would read the canvas as a plain picture) exists by now.
  QAccessible::installFactory(&BoardAccessible::create);
  auto* created = new CanvasWidget(owner->client(), [this](const Event& event) { post(event); });
  created->setCanvasGeometry(QRect(x, y, w, h));
  created->show();
  owner->setCanvas(created);
  // The canvas is glued to the client area's edges: the client is exactly
  // the canvas, so no bar of the window can take pixels from it.
  owner->setClientSize(x + w, y + h);
  if (!owner->focusWidget()) {
    created->setFocus(Qt::OtherFocusReason);
  }
  const GadgetId id = add(Gadget{Kind::Canvas, created, nullptr, windowId});
  created->setId(id);
  return id;
}

GadgetId QtGui::createButton(const std::string& text, int x, int y, int w, int h, GadgetId windowId,
                             ButtonKind kind) {
  WindowWidget* owner = window(windowId);
  if (!owner) {
    return 0;
  }
  QAbstractButton* button = nullptr;
  const QString caption = toQString(text);
  switch (kind) {
    case ButtonKind::CheckBox:
      button = new QCheckBox(caption, owner->client());
      fitCaption(*button, w, *owner->client());
      break;
    case ButtonKind::Radio:
      button = new QRadioButton(caption, owner->client());
      owner->radioGroup()->addButton(button);
      fitCaption(*button, w, *owner->client());
      break;
    case ButtonKind::Push:
    case ButtonKind::Ok:
    case ButtonKind::Cancel: {
      auto* push = new QPushButton(caption, owner->client());
      // The first OK-style button takes Enter; the first cancel-style, Escape.
      if (kind == ButtonKind::Ok && !owner->defaultButton()) {
        push->setDefault(true);
        owner->setDefaultButton(push);
      } else if (kind == ButtonKind::Cancel && !owner->cancelButton()) {
        owner->setCancelButton(push);
      }
      button = push;
      break;
    }
  }
  button->setGeometry(x, y, w, h);
  button->show();
  const GadgetId id = add(Gadget{Kind::Button, button, nullptr, windowId});
  QObject::connect(button, &QAbstractButton::clicked, connections_.get(), [this, id, button] {
    post(Event{GadgetAction, id, button->isChecked() ? 1 : 0});
  });
  return id;
}

GadgetId QtGui::createProgressBar(GadgetId windowId, int x, int y, int w, int h) {
  QWidget* client = clientOf(windowId);
  if (!client) {
    return 0;
  }
  // The bar tells screen readers how far the work is; the status words over
  // it change many times in the middle of play, so they are not read out:
  // the line keeps the window's title as its name.
  if (WindowWidget* owner = window(windowId); owner->statusLabel()) {
    owner->statusLabel()->setAccessibleName(owner->windowTitle());
  }
  auto* bar = new QProgressBar(client);
  bar->setRange(0, kProgressSteps);
  bar->setValue(0);
  bar->setGeometry(x, y, w, h);
  bar->show();
  return add(Gadget{Kind::ProgressBar, bar, nullptr, windowId});
}

namespace {

QKeySequence shortcutOf(int hotKey) {
  const int key = qtKeyFromVirtualKey(hotKey & ~hotKeyCtrl);
  if (!key) {
    return {};
  }
  const Qt::KeyboardModifiers modifiers = (hotKey & hotKeyCtrl) ? Qt::ControlModifier : Qt::NoModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

void giveShortcuts(QAction& item, int hotKey, int secondHotKey) {
  QList<QKeySequence> shortcuts;
  for (const int key : {hotKey, secondHotKey}) {
    if (const QKeySequence shortcut = shortcutOf(key); !shortcut.isEmpty()) {
      shortcuts.append(shortcut);
    }
  }
  item.setShortcuts(shortcuts);
}

}  // namespace

GadgetId QtGui::createMenu(const std::string& text, int tag, GadgetId parent, int hotKey, int secondHotKey) {
  const Gadget* owner = find(parent);
  if (!owner) {
    return 0;
  }
  if (owner->kind == Kind::Window) {
    QMenuBar* bar = window(parent)->menuBar();
    if (!bar) {
      return 0;
    }
    QMenu* menu = bar->addMenu(toQString(text));
    return add(Gadget{Kind::Menu, menu, menu->menuAction(), parent});
  }
  if (owner->kind != Kind::Menu || !owner->widget) {
    return 0;
  }
  auto* menu = static_cast<QMenu*>(owner->widget.data());
  const GadgetId windowId = owner->window;
  if (text.empty()) {
    return add(Gadget{Kind::MenuItem, nullptr, menu->addSeparator(), windowId});
  }
  QAction* item = menu->addAction(toQString(text));
  // Held by the window too, so its keys work while the menu is closed.
  window(windowId)->addAction(item);
  giveShortcuts(*item, hotKey, secondHotKey);
  const GadgetId id = add(Gadget{Kind::MenuItem, nullptr, item, windowId});
  QObject::connect(item, &QAction::triggered, connections_.get(),
                   [this, id, tag] { post(Event{MenuAction, id, tag}); });
  return id;
}

GadgetId QtGui::createLabel(const std::string& text, int x, int y, int w, int h, GadgetId windowId) {
  QWidget* client = clientOf(windowId);
  if (!client) {
    return 0;
  }
  auto* label = new QLabel(toQString(text), client);
  label->setGeometry(x, y, w, h);
  label->show();
  return add(Gadget{Kind::Label, label, nullptr, windowId});
}

GadgetId QtGui::createPicture(GadgetId windowId, int x, int y, int w, int h) {
  QWidget* client = clientOf(windowId);
  if (!client) {
    return 0;
  }
  auto* picture = new QLabel(client);
  picture->setGeometry(x, y, w, h);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->show();
  return add(Gadget{Kind::Picture, picture, nullptr, windowId});
}

// The largest scale up to `wanted` at which the picture still fits the
// screen beside what lies left of and above it.
static int fittingPictureScale(const QWidget& picture, const QWidget& owner, int w, int h, int wanted) {
  const QScreen* screen = owner.screen();
  if (!screen) {
    return 1;
  }
  const QRect area = screen->availableGeometry();
  const QRect frame = owner.frameGeometry();
  const QPoint inWindow = picture.mapTo(&owner, QPoint(0, 0));
  const int aroundW = frame.width() - owner.width() + inWindow.x() + 8;
  const int aroundH = frame.height() - owner.height() + inWindow.y() + 8;
  return std::max(1, std::min({wanted, (area.width() - aroundW) / w, (area.height() - aroundH) / h}));
}

void QtGui::setPicture(GadgetId pictureId, const uint32_t* pixels, int w, int h, int scale,
                       const std::string& description) {
  const Gadget* found = find(pictureId);
  auto* picture = found && found->kind == Kind::Picture ? qobject_cast<QLabel*>(found->widget.data()) : nullptr;
  WindowWidget* owner = picture ? window(found->window) : nullptr;
  if (!owner || !pixels || w <= 0 || h <= 0) {
    return;
  }
  const int shown = fittingPictureScale(*picture, *owner, w, h, std::max(scale, 1));
  const QImage image(reinterpret_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_RGB32);
  picture->setPixmap(QPixmap::fromImage(image.scaled(w * shown, h * shown, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  picture->resize(w * shown, h * shown);
  picture->setAccessibleName(toQString(description));
  picture->setAccessibleDescription(toQString(description));
  QWidget* client = clientOf(found->window);
  owner->setClientSize(std::max(client->width(), picture->x() + picture->width()),
                       std::max(client->height(), picture->y() + picture->height()));
  keepOnScreen(*owner);
}

void QtGui::setGadgetText(GadgetId gadget, const std::string& text) {
  if (auto* label = qobject_cast<QLabel*>(widget(gadget))) {
    label->setText(toQString(text));
  } else if (auto* line = qobject_cast<QLineEdit*>(widget(gadget))) {
    line->setText(toQString(text));
  }
}

// A spin box refuses digits that lead out of its range and puts a value left
// unfinished back within it, so only values from minimum to maximum exist.
GadgetId QtGui::createNumberField(GadgetId windowId, int x, int y, int w, int h, int minimum, int maximum) {
  QWidget* client = clientOf(windowId);
  if (!client) {
    return 0;
  }
  auto* field = new QSpinBox(client);
  field->setRange(minimum, maximum);
  field->setGeometry(x, y, w, h);
  field->show();
  const GadgetId id = add(Gadget{Kind::NumberField, field, nullptr, windowId});
  QObject::connect(field, &QSpinBox::valueChanged, connections_.get(),
                   [this, id](int value) { post(Event{GadgetAction, id, value}); });
  return id;
}

void QtGui::setNumberRange(GadgetId fieldId, int minimum, int maximum) {
  if (auto* field = qobject_cast<QSpinBox*>(widget(fieldId))) {
    const QSignalBlocker quiet(field);
    field->setRange(minimum, maximum);
  }
}

void QtGui::setNumber(GadgetId fieldId, int value) {
  if (auto* field = qobject_cast<QSpinBox*>(widget(fieldId))) {
    const QSignalBlocker quiet(field);
    field->setValue(value);
  }
}

int QtGui::number(GadgetId fieldId) const {
  auto* field = qobject_cast<QSpinBox*>(widget(fieldId));
  return field ? field->value() : 0;
}

GadgetId QtGui::createList(GadgetId windowId, int x, int y, int w, int h,
                           const std::vector<std::string>& columnTitles) {
  QWidget* client = clientOf(windowId);
  if (!client) {
    return 0;
  }
  auto* list = new QTreeWidget(client);
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setColumnCount(std::max<int>(1, static_cast<int>(columnTitles.size())));
  if (columnTitles.empty()) {
    list->setHeaderHidden(true);
  } else {
    QStringList titles;
    for (const std::string& title : columnTitles) {
      titles << toQString(title);
    }
    list->setHeaderLabels(titles);
    list->header()->setSectionsClickable(true);
  }
  list->setGeometry(x, y, w, h);
  list->show();
  const GadgetId id = add(Gadget{Kind::List, list, nullptr, windowId});
  QObject::connect(list, &QTreeWidget::currentItemChanged, connections_.get(),
                   [this, id, list](QTreeWidgetItem* current) {
                     post(Event{GadgetAction, id, current ? list->indexOfTopLevelItem(current) : -1});
                   });
  QObject::connect(list, &QTreeWidget::itemActivated, connections_.get(), [this, id, list](QTreeWidgetItem* item) {
    post(Event{ListRowActivated, id, list->indexOfTopLevelItem(item)});
  });
  QObject::connect(list->header(), &QHeaderView::sectionClicked, connections_.get(),
                   [this, id](int column) { post(Event{ListHeaderClicked, id, column}); });
  return id;
}

// The order itself is the program's: the header only shows it.
void QtGui::setListSortIndicator(GadgetId listId, int column, bool descending) {
  auto* list = qobject_cast<QTreeView*>(widget(listId));
  if (!list) {
    return;
  }
  list->header()->setSortIndicatorShown(column >= 0);
  list->header()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// A plain view over the source's model: uniform rows, so the view lays out
// only what is on screen whatever the number of rows.
GadgetId QtGui::createSourcedList(GadgetId windowId, int x, int y, int w, int h,
                                  const std::vector<std::string>& columnTitles, const ListSource& source) {
  QWidget* client = clientOf(windowId);
  if (!client) {
    return 0;
  }
  auto* list = new QTreeView(client);
  QStringList titles;
  for (const std::string& title : columnTitles) {
    titles << toQString(title);
  }
  list->setModel(new SourcedListModel(source, titles, list));
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setItemsExpandable(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->header()->setSectionsClickable(true);
  list->header()->setStretchLastSection(true);
  const int columnWidth = w / std::max<int>(1, static_cast<int>(columnTitles.size()));
  for (int column = 0; column < static_cast<int>(columnTitles.size()); ++column) {
    list->setColumnWidth(column, columnWidth);
  }
  list->setGeometry(x, y, w, h);
  list->show();
  const GadgetId id = add(Gadget{Kind::List, list, nullptr, windowId});
  QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, connections_.get(),
                   [this, id](const QModelIndex& current) { post(Event{GadgetAction, id, current.isValid() ? current.row() : -1}); });
  QObject::connect(list, &QTreeView::activated, connections_.get(),
                   [this, id](const QModelIndex& index) { post(Event{ListRowActivated, id, index.row()}); });
  QObject::connect(list->header(), &QHeaderView::sectionClicked, connections_.get(),
                   [this, id](int column) { post(Event{ListHeaderClicked, id, column}); });
  return id;
}

void QtGui::refreshList(GadgetId listId) {
  auto* list = qobject_cast<QTreeView*>(widget(listId));
  auto* model = list ? dynamic_cast<SourcedListModel*>(list->model()) : nullptr;
  if (!model) {
    return;
  }
  const QSignalBlocker quiet(list->selectionModel());
  model->refresh();
}

void QtGui::releaseList(GadgetId listId) {
  auto* list = qobject_cast<QTreeView*>(widget(listId));
  if (auto* model = list ? dynamic_cast<SourcedListModel*>(list->model()) : nullptr) {
    const QSignalBlocker quiet(list->selectionModel());
    model->release();
  }
}

void QtGui::setListRows(GadgetId listId, const std::vector<std::vector<std::string>>& rows) {
  auto* list = qobject_cast<QTreeWidget*>(widget(listId));
  if (!list) {
    return;
  }
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::vector<std::string>& row : rows) {
    auto* item = new QTreeWidgetItem(list);
    for (std::size_t column = 0; column < row.size(); ++column) {
      item->setText(static_cast<int>(column), toQString(row[column]));
    }
  }
  for (int column = 0; column < list->columnCount(); ++column) {
    list->resizeColumnToContents(column);
  }
}

void QtGui::selectListRow(GadgetId listId, int row) {
  auto* view = qobject_cast<QTreeView*>(widget(listId));
  if (!view) {
    return;
  }
  auto* list = qobject_cast<QTreeWidget*>(view);
  if (!list) {
    const QSignalBlocker quiet(view->selectionModel());
    const QModelIndex index = view->model()->index(row, 0);
    if (index.isValid()) {
      view->setCurrentIndex(index);
      view->scrollTo(index);
    } else {
      view->selectionModel()->clear();
    }
    return;
  }
  const QSignalBlocker quiet(list);
  QTreeWidgetItem* item = list->topLevelItem(row);
  list->setCurrentItem(item);
  if (item) {
    list->scrollToItem(item);
  } else {
    list->clearSelection();
  }
}

int QtGui::selectedListRow(GadgetId listId) const {
  auto* view = qobject_cast<QTreeView*>(widget(listId));
  if (!view) {
    return -1;
  }
  auto* list = qobject_cast<QTreeWidget*>(view);
  if (!list) {
    const QModelIndex current = view->currentIndex();
    return current.isValid() && view->selectionModel()->isSelected(current) ? current.row() : -1;
  }
  if (!list->currentItem() || !list->currentItem()->isSelected()) {
    return -1;
  }
  return list->indexOfTopLevelItem(list->currentItem());
}

void QtGui::updateWindowMenu(GadgetId) {
  // Qt redraws a menu bar by itself whenever its menus change.
}

void QtGui::setMenuItemChecked(GadgetId item, bool checked) {
  const Gadget* found = find(item);
  if (!found || found->kind != Kind::MenuItem || !found->action || found->action->isSeparator()) return;
  found->action->setCheckable(true);
  found->action->setChecked(checked);
}

GadgetId QtGui::createSubmenu(const std::string& text, GadgetId menu) {
  const Gadget* owner = find(menu);
  if (!owner || owner->kind != Kind::Menu || !owner->widget) return 0;
  QMenu* submenu = static_cast<QMenu*>(owner->widget.data())->addMenu(toQString(text));
  return add(Gadget{Kind::Menu, submenu, submenu->menuAction(), owner->window});
}

void QtGui::groupMenuItems(const std::vector<GadgetId>& items) {
  auto* group = new QActionGroup(connections_.get());
  for (const GadgetId item : items) {
    const Gadget* found = find(item);
    if (!found || found->kind != Kind::MenuItem || !found->action || found->action->isSeparator()) continue;
    found->action->setCheckable(true);
    group->addAction(found->action);
  }
}

void QtGui::setTooltip(GadgetId gadget, const std::string& text) {
  if (const Gadget* found = find(gadget)) {
    if (found->kind == Kind::MenuItem && found->action) {
      found->action->setToolTip(toQString(text));
    } else if (found->widget) {
      found->widget->setToolTip(toQString(text));
    }
  }
}

void QtGui::setStatusText(GadgetId windowId, const std::string& text) {
  if (WindowWidget* owner = window(windowId); owner && owner->statusLabel()) {
    owner->statusLabel()->setText(toQString(text));
  }
}

void QtGui::showStatusLine(GadgetId windowId, bool shown) {
  WindowWidget* owner = window(windowId);
  if (!owner || !owner->statusLabel()) {
    return;
  }
  owner->statusLabel()->parentWidget()->setVisible(shown);
  owner->layout()->activate();
  keepOnScreen(*owner);
}

std::string QtGui::statusText(GadgetId windowId) const {
  WindowWidget* owner = window(windowId);
  if (!owner) return {};
  return owner->statusLabel() ? owner->statusLabel()->text().toStdString() : std::string();
}

void QtGui::groupRadioButtons(const std::vector<GadgetId>& buttons) {
  QButtonGroup* set = nullptr;
  for (GadgetId id : buttons) {
    auto* button = qobject_cast<QRadioButton*>(widget(id));
    if (!button) continue;
    if (!set) {
      set = new QButtonGroup(button->window());
      set->setExclusive(true);
    }
    if (QButtonGroup* before = button->group()) before->removeButton(button);
    set->addButton(button);
  }
}

void QtGui::setButtonState(GadgetId buttonId, int state) {
  auto* button = qobject_cast<QAbstractButton*>(widget(buttonId));
  if (!button || !button->isCheckable()) {
    return;
  }
  const bool checked = state > 0;
  QButtonGroup* group = button->group();
  // An exclusive group refuses to uncheck its checked button; the game may
  // still want no radio selected.
  if (group && !checked) {
    group->setExclusive(false);
    button->setChecked(false);
    group->setExclusive(true);
  } else {
    button->setChecked(checked);
  }
}

int QtGui::buttonState(GadgetId buttonId) const {
  auto* button = qobject_cast<QAbstractButton*>(widget(buttonId));
  return button && button->isChecked() ? 1 : 0;
}

void QtGui::enableGadget(GadgetId gadget, bool enabled) {
  if (const Gadget* found = find(gadget)) {
    if (found->action) {
      found->action->setEnabled(enabled);
    } else if (found->widget) {
      found->widget->setEnabled(enabled);
    }
  }
}

bool QtGui::gadgetEnabled(GadgetId gadget) const {
  const Gadget* found = find(gadget);
  if (!found) {
    return false;
  }
  if (found->action) {
    return found->action->isEnabled();
  }
  return found->widget && found->widget->isEnabled();
}

void QtGui::showGadget(GadgetId gadget, bool visible) {
  const Gadget* found = find(gadget);
  if (!found) {
    return;
  }
  if (found->kind == Kind::Window && found->widget) {
    if (visible) {
      if (auto* shown = static_cast<WindowWidget*>(found->widget.data()); shown->centred() && shown->isHidden()) {
        centreOverParent(*shown);
      }
      found->widget->show();
      found->widget->raise();
      found->widget->activateWindow();
    } else {
      found->widget->hide();
    }
  } else if (found->action) {
    found->action->setVisible(visible);
  } else if (found->widget) {
    found->widget->setVisible(visible);
  }
}

bool QtGui::gadgetVisible(GadgetId gadget) const {
  const Gadget* found = find(gadget);
  if (!found) {
    return false;
  }
  if (found->kind == Kind::MenuItem || found->kind == Kind::Menu) {
    return found->action && found->action->isVisible();
  }
  return found->widget && !found->widget->isHidden();
}

void QtGui::activateGadget(GadgetId gadget) {
  const Gadget* found = find(gadget);
  if (!found || !found->widget || found->kind == Kind::Menu) {
    return;
  }
  if (found->kind == Kind::Window) {
    found->widget->raise();
    found->widget->activateWindow();
  } else {
    found->widget->setFocus(Qt::OtherFocusReason);
  }
}

GadgetId QtGui::activeGadget() const {
  QWidget* active = QApplication::activeWindow();
  if (!active) {
    return 0;
  }
  // A window without focusable gadgets may leave the focus widget of the
  // window active before it in place.
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != active) {
    focus = active;
  }
  for (QWidget* w = focus; w; w = w->parentWidget()) {
    if (const auto it = idsByObject_.find(w); it != idsByObject_.end()) {
      return it->second;
    }
    if (w->isWindow()) {
      return 0;  // a window that is not the game's, such as a message box
    }
  }
  return 0;
}

bool QtGui::windowMinimised(GadgetId windowId) const {
  WindowWidget* owner = window(windowId);
  return owner && owner->isMinimized();
}

int QtGui::clientWidth(GadgetId gadget) const {
  if (CanvasWidget* shown = canvas(gadget)) {
    return shown->canvasSize().width();
  }
  if (WindowWidget* owner = window(gadget)) {
    owner->layout()->activate();
    return owner->client()->width();
  }
  QWidget* found = widget(gadget);
  return found ? found->width() : 0;
}

int QtGui::clientHeight(GadgetId gadget) const {
  if (CanvasWidget* shown = canvas(gadget)) {
    return shown->canvasSize().height();
  }
  if (WindowWidget* owner = window(gadget)) {
    owner->layout()->activate();
    return owner->client()->height();
  }
  QWidget* found = widget(gadget);
  return found ? found->height() : 0;
}

void QtGui::setCanvasScale(GadgetId canvasId, int scale) {
  CanvasWidget* shown = canvas(canvasId);
  WindowWidget* owner = shown ? window(find(canvasId)->window) : nullptr;
  if (!owner || scale < 1 || scale == shown->scale()) {
    return;
  }
  shown->setScale(scale);
  const QRect placed = shown->geometry();
  owner->setClientSize(placed.right() + 1, placed.bottom() + 1);
  keepOnScreen(*owner);
}

// A window that grew past its screen's edge moves back inside it.
void QtGui::keepOnScreen(QWidget& shown) {
  const QScreen* screen = shown.screen();
  if (!screen) {
    return;
  }
  const QRect area = screen->availableGeometry();
  const QRect frame = shown.frameGeometry();
  const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  if (x != frame.left() || y != frame.top()) {
    shown.move(x, y);
  }
}

int QtGui::largestCanvasScale(GadgetId canvasId) const {
  CanvasWidget* shown = canvas(canvasId);
  WindowWidget* owner = shown ? window(find(canvasId)->window) : nullptr;
  const QScreen* screen = owner ? owner->screen() : nullptr;
  if (!screen || shown->canvasSize().isEmpty()) {
    return 1;
  }
  owner->layout()->activate();
  // Everything around the canvas keeps its size: menu bar and window frame.
  const QRect frame = owner->frameGeometry();
  const int aroundW = frame.width() - shown->width(), aroundH = frame.height() - shown->height();
  const QRect area = screen->availableGeometry();
  const int byWidth = (area.width() - aroundW) / shown->canvasSize().width();
  const int byHeight = (area.height() - aroundH) / shown->canvasSize().height();
  return std::max(1, std::min(byWidth, byHeight));
}

void QtGui::setProgress(GadgetId barId, double fraction) {
  auto* bar = qobject_cast<QProgressBar*>(widget(barId));
  if (!bar) {
    return;
  }
  if (!(fraction >= 0.0)) {  // also NaN: the amount of work is unknown
    bar->setRange(0, 0);
    return;
  }
  bar->setRange(0, kProgressSteps);
  bar->setValue(static_cast<int>(std::min(fraction, 1.0) * kProgressSteps));
}

void QtGui::redrawGadget(GadgetId gadget) {
  QWidget* target = widget(gadget);
  if (!target) {
    return;
  }
  redrawing_ = true;
  target->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  redrawing_ = false;
}

void QtGui::notify(const std::string& text) {
  if (ending_) return;
  QWidget* owner = ownedWindows_.empty() ? nullptr : ownedWindows_.front().data();
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(applicationTitle), toQString(text), QMessageBox::Ok,
                  owner);
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.exec();
}

bool QtGui::ask(const std::string& text) {
  if (ending_) return false;
  QWidget* owner = ownedWindows_.empty() ? nullptr : ownedWindows_.front().data();
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(applicationTitle), toQString(text),
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setDefaultButton(QMessageBox::Yes);
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtGui::askText(const std::string& prompt) {
  if (ending_) return std::nullopt;
  QWidget* owner = ownedWindows_.empty() ? nullptr : ownedWindows_.front().data();
  QInputDialog dialog(owner);
  dialog.setWindowTitle(QString::fromUtf8(applicationTitle));
  dialog.setLabelText(toQString(prompt));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Room for a whole seeded ID; a longer one scrolls in the field.
  dialog.resize(dialog.fontMetrics().horizontalAdvance(QLatin1Char('M')) * 36, dialog.sizeHint().height());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

void QtGui::copyText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

// Qt gives the density in its device-independent pixels, which are the
// canvas's pixels at scale 1 also on a scaled desktop.
double QtGui::pixelsPerMillimetre(GadgetId gadget) const {
  const QWidget* shown = widget(gadget);
  const QScreen* screen = shown ? shown->screen() : nullptr;
  if (!screen || screen->physicalSize().isEmpty()) return 0;
  constexpr double millimetresPerInch = 25.4;
  return screen->physicalDotsPerInch() / millimetresPerInch;
}

void QtGui::present(GadgetId canvasId, const uint32_t* pixels, int w, int h) {
  CanvasWidget* target = canvas(canvasId);
  if (!target || !pixels || w <= 0 || h <= 0) {
    return;
  }
  const bool insidePaint = target->painting();
  if (target->takeFrame(pixels, w, h)) {
    target->showFrame();
  }
  // A paint the window system asked for is drawn at once; only the game
  // loop's own frames wait for the display.
  if (!insidePaint) {
    paceFrames(*target);
  }
}

void QtGui::paceFrames(const QWidget& shown) {
  double rate = kDefaultRefreshRate;
  if (const QScreen* screen = shown.screen(); screen && screen->refreshRate() >= 1.0) {
    rate = screen->refreshRate();
  }
  const auto interval = std::chrono::duration<double, std::milli>(1000.0 / rate);
  const auto elapsed = std::chrono::steady_clock::now() - lastPresent_;
  if (elapsed < interval) {
    std::this_thread::sleep_for(interval - elapsed);
  }
  lastPresent_ = std::chrono::steady_clock::now();
}

uint32_t QtGui::millisecs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void QtGui::delay(int ms) {
  if (ms > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

// $XDG_CONFIG_HOME/minesweeper-orlendis/settings.ini, beside config.dat, whose
// 28 bytes have no room for new settings. It is read once, when first asked,
// through the game's own storage: a FIFO or a huge file in its place can
// neither hang nor slow the start, and one that is no settings text is set
// aside with a word to the player.
storage::Settings& QtGui::playerSettings() {
  if (!settings_) {
    settings_.emplace(storage::appConfigFolder() + "/settings.ini");
    const storage::SettingsLoad& load = settings_->loaded();
    if (load.cause != storage::SettingsCause::None && load.cause != storage::SettingsCause::Unreadable) {
      notify("Your settings file " + settings_->path() + " could not be read" +
             (load.asideAs.empty() ? std::string() : "; it was set aside as " + load.asideAs) +
             ". The game starts with its usual settings.");
    }
  }
  return *settings_;
}

int QtGui::readSetting(const std::string& key, int fallback) { return playerSettings().readInt(key, fallback); }

void QtGui::writeSetting(const std::string& key, int value) { playerSettings().write(key, value); }

std::string QtGui::readTextSetting(const std::string& key, const std::string& fallback) {
  return playerSettings().readText(key, fallback);
}

void QtGui::writeTextSetting(const std::string& key, const std::string& value) {
  playerSettings().write(key, value);
}

const QPalette& QtGui::desktopPalette() const {
  if (!desktopPalette_) {
    desktopPalette_ = QApplication::palette();
    desktopStyle_ = QApplication::style()->name();
  }
  return *desktopPalette_;
}

bool QtGui::desktopPaletteDark() const { return paletteIsDark(desktopPalette()); }

// Fusion draws every part of a window from the palette, so the whole program
// turns dark with it (its control edges lightened to be found); a desktop
// that is dark already keeps its own look.
void QtGui::useDarkPalette(bool dark) {
  const bool shown = dark && !desktopPaletteDark();
  if (shown == darkPaletteShown_) return;
  darkPaletteShown_ = shown;
  if (shown)
    QApplication::setStyle(new DarkControlsStyle);
  else
    QApplication::setStyle(desktopStyle_);
  QApplication::setPalette(shown ? darkPalette() : desktopPalette());
  // Windows already shown take the change now, not at the next pass.
  QCoreApplication::sendPostedEvents();
}

void QtGui::setBoardReader(GadgetId canvasId, const BoardReader* reader) {
  if (CanvasWidget* shown = canvas(canvasId)) shown->setBoardReader(reader);
}

void QtGui::boardChanged(GadgetId canvasId) {
  if (CanvasWidget* shown = canvas(canvasId)) shown->boardChanged();
}

void QtGui::setBoardFocus(GadgetId canvasId, int row, int column) {
  if (CanvasWidget* shown = canvas(canvasId)) shown->setBoardFocus(row, column);
}

namespace {

QString filterList(const std::vector<std::string>& filters) {
  QStringList list;
  for (const std::string& filter : filters) list.append(toQString(filter));
  return list.join(QStringLiteral(";;"));
}

}  // namespace

std::string QtGui::openFileName(const std::string& title, const std::vector<std::string>& filters) {
  if (ending_) return {};
  QWidget* owner = ownedWindows_.empty() ? nullptr : ownedWindows_.front().data();
  return QFileDialog::getOpenFileName(owner, toQString(title), QString(), filterList(filters)).toStdString();
}

std::string QtGui::saveFileName(const std::string& title, const std::vector<std::string>& filters,
                                const std::string& suggestedName) {
  if (ending_) return {};
  QWidget* owner = ownedWindows_.empty() ? nullptr : ownedWindows_.front().data();
  return QFileDialog::getSaveFileName(owner, toQString(title), toQString(suggestedName), filterList(filters))
      .toStdString();
}

QtGui::SavedAs QtGui::saveFileAs(const std::string& title, const std::vector<std::string>& filters,
                                 const std::string& suggestedName) {
  if (ending_) return {};
  QWidget* owner = ownedWindows_.empty() ? nullptr : ownedWindows_.front().data();
  QFileDialog dialog(owner, toQString(title), QString(), filterList(filters));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(toQString(suggestedName));
  // "Replays (*.evf)": the name typed so far takes the type's extension.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0) return;
    const QString extension = filter.mid(star + 1).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')'));
    const QStringList chosen = dialog.selectedFiles();
    if (!chosen.isEmpty()) dialog.selectFile(QFileInfo(chosen.first()).completeBaseName() + extension);
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const qsizetype type = filterList(filters).split(QStringLiteral(";;")).indexOf(dialog.selectedNameFilter());
  return {dialog.selectedFiles().first().toStdString(), type < 0 ? 0 : static_cast<size_t>(type)};
}

GadgetId QtGui::createKeyField(GadgetId windowId, int x, int y, int w, int h) {
  QWidget* client = clientOf(windowId);
  if (!client) {
    return 0;
  }
  const GadgetId id = nextId_;
  auto* field = new KeyField(client, [this, id](int key) { post(Event{GadgetAction, id, key}); });
  field->setGeometry(x, y, w, h);
  field->show();
  return add(Gadget{Kind::KeyField, field, nullptr, windowId});
}

void QtGui::setMenuHotKeys(GadgetId item, int hotKey, int secondHotKey) {
  const Gadget* found = find(item);
  if (found && found->kind == Kind::MenuItem && found->action) {
    giveShortcuts(*found->action, hotKey, secondHotKey);
  }
}

}  // namespace gui
