#include "ui/Unit1.h"

#include <QLineEdit>
#include <QLocale>

#include <cstddef>
#include <exception>
#include <utility>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/number_text.h"
#include "model/scale_settings.h"
#include "ui/picture_view.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"

namespace morvane {

TForm1::TForm1()
    : message_presenter_([this](const QString& text, const QString& caption) {
        ShowMessageBox(this, text, caption);
      }),
      error_presenter_([this](const QString& text) { ShowErrorBox(this, text); }) {
  BuildWindow();
  BuildControls();
  BuildMenus();
  BindEvents();

  FillLaddersAndDerive();
  EditBasedetemps->setText(ToQString(LibellesBasedetemps[IndexBasedetemps]));
  EditGain->setText(ToQString(LibellesGain[IndexGain[NumeroVoie]]));
  TakeLastValidCopies();

  LoadEntryFields();
  // From no selection to the start-up channel: a change, so its handler runs right here.
  RadioGroupNumeroVoie->SetItemIndex(NumeroVoie - 1);
  RadioGroupForme->SetItemIndex(Forme[NumeroVoie]);
  RefreshScreen();
}

void TForm1::SetMessagePresenter(MessagePresenter presenter) {
  message_presenter_ = std::move(presenter);
}

void TForm1::SetErrorPresenter(ErrorPresenter presenter) {
  error_presenter_ = std::move(presenter);
}

std::string TForm1::EntryText(EntryField field) { return ToUtf8(EntryEdit(field)->text()); }

void TForm1::SetEntryText(EntryField field, const std::string& text) {
  EntryEdit(field)->setText(ToQString(text));
}

// The box opens over the picture as drawn so far.
void TForm1::ShowMessage(const std::string& text, const std::string& caption) {
  Image1->repaint();
  message_presenter_(ToQString(text), ToQString(caption));
}

char TForm1::DecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  if (point.size() != 1 || point.front().unicode() > 0x7F) return '.';
  return point.front().toLatin1();
}

void TForm1::Handle(void (TForm1::*handler)()) {
  try {
    (this->*handler)();
  } catch (const std::exception& error) {
    error_presenter_(QString::fromUtf8(error.what()));
  }
}

void TForm1::HandleKeyPress(void (TForm1::*handler)(QChar), QChar key) {
  try {
    (this->*handler)(key);
  } catch (const std::exception& error) {
    error_presenter_(QString::fromUtf8(error.what()));
  }
}

void TForm1::RefreshScreen() {
  morvane::RefreshScreen(picture_, *this);
  Image1->update();
}

void TForm1::WriteNumber(QLineEdit* field, double value) {
  field->setText(ToQString(NumberToText(value, DecimalSeparator())));
}

QLineEdit* TForm1::EntryEdit(EntryField field) const {
  return entry_edits_[static_cast<std::size_t>(field)];
}

void TForm1::LoadEntryFields() {
  for (const EntryField field : kEntryFieldOrder) {
    WriteNumber(EntryEdit(field), EntryVariable(field)[NumeroVoie]);
  }
}

}  // namespace morvane
