// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

#include "panel/decimal_separator.h"
#include "ui/control_look.h"
#include "ui/picture_view.h"
#include "ui/qt_text.h"
#include "ui/qt_translations.h"
#include "ui/radio_group.h"

// The window as the control panel sees it: each named control shows what the panel decides.

namespace morvane {

namespace {

// Carries out what the control panel asks of the window. Most calls look a control up with Find,
// cast it with As to the Qt type they need, and convert between the panel's UTF-8 and Qt's text.
// As ends the program when a control has another type, so the callers use its result without a
// check. Messages, errors and the save dialog go through stored callables, and the dialog's answer
// returns in the panel's own types.
template <typename Widget>
Widget* As(QObject* control) {
  auto* widget = qobject_cast<Widget*>(control);
  if (widget == nullptr)
    qFatal("%s is no %s", qPrintable(control->objectName()), Widget::staticMetaObject.className());
  return widget;
}

}  // namespace

std::string TForm1::Text(Control field) { return ToUtf8(As<QLineEdit>(Find(field))->text()); }

// A field's text, a group box's or menu's title, or a menu item's caption.
void TForm1::SetText(Control control, std::string_view text) {
  QObject* object = Find(control);
  const QString shown = ToQString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(object))
    edit->setText(shown);
  else if (auto* box = qobject_cast<QGroupBox*>(object))
    box->setTitle(shown);
  else if (auto* menu = qobject_cast<QMenu*>(object))
    menu->setTitle(shown);
  else
    As<QAction>(object)->setText(shown);
}

void TForm1::SetFontColour(Control field, Colour colour) {
  // The qualified name reaches the free function; unqualified, the member of the same name would
  // hide it.
  morvane::SetFontColour(As<QWidget>(Find(field)), colour);
}

void TForm1::SetChecked(Control item, bool checked) {
  As<QAction>(Find(item))->setChecked(checked);
  // This item also switches Qt's own texts, to English when unchecked. The result is dropped, so a
  // missing catalogue doesn't stop the change.
  if (item == Control::Franais1) FollowInterfaceLanguage(checked ? Language::fr : Language::en);
}

void TForm1::SetItems(Control group, std::span<const std::string_view> items) {
  auto* radio_group = As<RadioGroup>(Find(group));
  // Clearing also resets the selection to -1, so nothing is selected until SetItemIndex is called.
  radio_group->ClearItems();
  for (const std::string_view item : items) radio_group->AddItem(ToQString(item));
}

void TForm1::SetItemIndex(Control group, int index) {
  // A new index emits Click before this returns. An index without an item makes the group's at()
  // throw.
  As<RadioGroup>(Find(group))->SetItemIndex(index);
}

void TForm1::ShowPicture() { Image1->Refresh(); }

// The box opens over the picture as drawn so far.
void TForm1::ShowMessage(const std::string& text, const std::string& caption) {
  // Paints at once, where update() would only queue it.
  Image1->repaint();
  message_presenter_(ToQString(text), ToQString(caption));
}

void TForm1::ShowError(const std::string& text) { error_presenter_(QString::fromUtf8(text)); }

char TForm1::DecimalSeparator() {
  return DecimalSeparatorFor(ToUtf8(QLocale::system().decimalPoint()));
}

std::optional<SaveDialogChoice> TForm1::AskSaveFileName(const std::string& file_name,
                                                        std::span<const FileFilter> filters,
                                                        int filter_index) {
  const SaveDialogAnswer answer =
      save_dialog_ask_(ToQString(file_name), NameFilters(filters), filter_index);
  if (!answer.accepted) return std::nullopt;
  return SaveDialogChoice{ToUtf8(answer.file_name), answer.filter_index};
}

}  // namespace morvane
