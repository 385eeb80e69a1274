// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>

#include <algorithm>
#include <optional>
#include <vector>

#include "render/picture_geometry.h"
#include "ui/control_look.h"
#include "ui/measurements_window.h"
#include "ui/qt_text.h"
#include "ui/view_dialog.h"

namespace morvane {

namespace {

// Around the readout's lines, in pixels.
constexpr int kReadoutPadding = 3;

// The alpha byte is ignored, so the colour is always opaque.
QColor QtColour(Colour colour) { return QColor::fromRgb(colour); }

std::optional<CursorKey> CursorKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left:
      return CursorKey::Left;
    case Qt::Key_Right:
      return CursorKey::Right;
    case Qt::Key_Up:
      return CursorKey::Up;
    case Qt::Key_Down:
      return CursorKey::Down;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The actions belong to the view and are made once, while the menus that show them come and go.
// The measurements window gets the view's parent as its own, not the view.
PictureView::PictureView(ControlPanel& panel, QWidget* parent)
    : QWidget(parent),
      panel_(panel),
      cursors_item_(new QAction(this)),
      view_items_(),
      measurements_(new MeasurementsWindow(panel, parent)) {
  // Qt then skips clearing the background, so paintEvent has to cover what it is asked to paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Clicked into for the keys and the context-menu key, but left out of the window's tab order.
  setFocusPolicy(Qt::ClickFocus);
  cursors_item_->setObjectName("Curseurs1");
  cursors_item_->setCheckable(true);
  // Connected to triggered, not toggled: OpenMenu's setChecked emits only toggled, so bringing the
  // ticks up to date can't switch anything.
  connect(cursors_item_, &QAction::triggered, this, [this] { ToggleCursors(); });
  for (std::size_t k = 0; k < kViewItems.size(); ++k) {
    const ViewItem item = kViewItems[k];
    view_items_[k] = new QAction(this);
    view_items_[k]->setObjectName(ToQString(ViewItemName(item)));
    view_items_[k]->setCheckable(true);
    connect(view_items_[k], &QAction::triggered, this, [this, item] { ChooseView(item); });
  }
}

// A view with a dialog runs it over the whole window; another is passed to the panel as a click.
// The refresh follows either way, whatever the dialog's outcome.
void PictureView::ChooseView(ViewItem item) {
  if (HasDialog(item)) {
    RunViewDialog(panel_, item, window());
  } else {
    panel_.Handle([this, item] { panel_.ViewItemClick(item); });
  }
  Refresh();
}

void PictureView::ToggleCursors() {
  panel_.Handle([this] { panel_.Curseurs1Click(); });
  Refresh();
}

void PictureView::Refresh() {
  QString readout;
  if (panel_.PictureCursors().Shown()) {
    for (const ReadoutLine& line : panel_.CursorReadout()) {
      if (!readout.isEmpty()) readout += '\n';
      readout += ToQString(line.text);
    }
  }
  if (readout != accessibleDescription()) setAccessibleDescription(readout);
  // The measurements window follows each refresh here, which is also how it opens or closes after
  // a menu choice.
  measurements_->Refresh();
  update();
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
  const Canvas& canvas = panel_.Picture();
  // Each pixel is 0xFFRRGGBB, which is what RGB32 holds.
  const QImage image(reinterpret_cast<const uchar*>(canvas.Pixels()), Canvas::kWidth,
                     Canvas::kHeight, Canvas::kWidth * 4, QImage::Format_RGB32);
  QPainter painter(this);
  // The image borrows the canvas's pixels without a copy, so it must not outlive this paint. The
  // cursors go over it, and the readout last, over both.
  painter.drawImage(0, 0, image);
  if (!panel_.PictureCursors().Shown()) return;
  PaintCursors(painter);
  PaintReadout(painter);
}

// Inside the frame: dashed, the focused one solid, each named at its end.
void PictureView::PaintCursors(QPainter& painter) {
  const Cursors& cursors = panel_.PictureCursors();
  painter.setFont(WindowFont());
  const QFontMetrics metrics(painter.font());
  for (const CursorId id : kCursorIds) {
    const QColor colour = QtColour(panel_.ColourOfCursor(id));
    painter.setPen(QPen(colour, 1, id == cursors.Focused() ? Qt::SolidLine : Qt::DashLine));
    const int at = cursors.Position(id);
    const CursorLine line = LineOf(id, at);
    painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    const QString name = ToQString(CursorName(id));
    if (IsTimeCursor(id)) {
      // Two pixels right of the line, but pulled left near the frame's edge: for a name 10 wide
      // and a line at kScreenRight - 5, the text starts at kScreenRight - 11 instead of
      // kScreenRight - 3.
      const int left = std::min(at + 2, kScreenRight - 1 - metrics.horizontalAdvance(name));
      painter.drawText(left, kScreenBottom - 2 - metrics.descent(), name);
    } else {
      // Two pixels above the line, but near the top held low enough for the letters to stay
      // inside: with an ascent of 9 and a line at kScreenTop + 4, the baseline is kScreenTop + 10.
      const int baseline = std::max(at - 2, kScreenTop + 1 + metrics.ascent());
      painter.drawText(kScreenRight - 2 - metrics.horizontalAdvance(name), baseline, name);
    }
  }
}

void PictureView::PaintReadout(QPainter& painter) {
  const std::vector<ReadoutLine> lines = panel_.CursorReadout();
  painter.setFont(WindowFont());
  const QFontMetrics metrics(painter.font());
  int width = 0;
  for (const ReadoutLine& line : lines) {
    width = std::max(width, metrics.horizontalAdvance(ToQString(line.text)));
  }
  const int line_height = metrics.height();
  const int box_width = width + 2 * kReadoutPadding;
  const int box_height = line_height * static_cast<int>(lines.size()) + 2 * kReadoutPadding;
  const Point corner = ReadoutPlace(panel_.Picture(), box_width, box_height);
  painter.setPen(QtColour(clBlack));
  painter.setBrush(QColor(255, 255, 255, 230));
  // A one-pixel outline reaches one pixel past the given width and height, hence the - 1.
  painter.drawRect(corner.x, corner.y, box_width - 1, box_height - 1);
  int baseline = corner.y + kReadoutPadding + metrics.ascent();
  for (const ReadoutLine& line : lines) {
    painter.setPen(QtColour(line.colour));
    painter.drawText(corner.x + kReadoutPadding, baseline, ToQString(line.text));
    baseline += line_height;
  }
}

// A right click, or a long press where the platform turns it into one.
void PictureView::contextMenuEvent(QContextMenuEvent* event) { OpenMenu(event->globalPos()); }

// Captions and ticks are read from the panel at each opening, so they follow its state and
// language.
void PictureView::OpenMenu(QPoint global) {
  cursors_item_->setText(ToQString(panel_.CursorsCaption()));
  cursors_item_->setChecked(panel_.PictureCursors().Shown());
  QMenu menu(this);
  menu.addAction(cursors_item_);
  menu.addSeparator();
  for (std::size_t k = 0; k < kViewItems.size(); ++k) {
    view_items_[k]->setText(ToQString(panel_.ViewCaption(kViewItems[k])));
    view_items_[k]->setChecked(panel_.IsViewChecked(kViewItems[k]));
    menu.addAction(view_items_[k]);
  }
  // Blocks until the menu closes. The menu lives on the stack, but the actions are the view's and
  // survive it.
  menu.exec(global);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  const Pointer pointer =
      event->pointingDevice() != nullptr &&
              event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen
          ? Pointer::Touch
          : Pointer::Mouse;
  // Repaints only when the cursors report that they took the press.
  if (panel_.PictureCursors().Press(at.x(), at.y(), pointer)) Refresh();
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  Cursors& cursors = panel_.PictureCursors();
  if (!cursors.Grabbing()) return QWidget::mouseMoveEvent(event);
  const QPoint at = event->position().toPoint();
  cursors.Drag(at.x(), at.y());
  Refresh();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  // Runs for any button, so a release ends the drag whichever button it was.
  panel_.PictureCursors().Release();
  QWidget::mouseReleaseEvent(event);
}

void PictureView::keyPressEvent(QKeyEvent* event) {
  // Not every platform turns the context-menu key into a context menu event.
  if (event->key() == Qt::Key_Menu) {
    // A key press has no pointer position, so the menu opens at the picture's centre, converted to
    // screen coordinates.
    OpenMenu(mapToGlobal(QPoint(kCentreColumn, kCentreRow)));
    return;
  }
  const std::optional<CursorKey> key = CursorKeyOf(event->key());
  const bool coarse = (event->modifiers() & Qt::ShiftModifier) != 0;
  // A key the cursors don't take, or an arrow they decline, goes on to QWidget, which leaves it
  // for the parent.
  if (key && panel_.PictureCursors().Key(*key, coarse)) {
    Refresh();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace morvane
