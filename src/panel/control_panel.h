// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "panel/controls.h"
#include "panel/cursor_readout.h"
#include "panel/cursors.h"
#include "panel/measurement_panel.h"
#include "panel/panel_view.h"
#include "panel/picture_views.h"
#include "panel/save_dialog_memory.h"
#include "render/arithmetic.h"
#include "render/canvas.h"
#include "render/refresh.h"
#include "texts/language.h"

// The control panel's handlers: what each control and menu item does to the instrument state,
// to the controls, and to the picture. A front end builds its controls, binds each event to
// the handler of the same name, and shows what the panel tells its view.

namespace morvane {

struct InterfaceTexts;

// The character Enter types into an entry field.
inline constexpr char32_t kEnterKey = U'\r';

// The menus' check marks that agree with the display settings in force, and French.
std::array<bool, kControlCount> MarksOfSettingsInForce();

class ControlPanel : private RefreshHost {
public:
  explicit ControlPanel(PanelView& view);

  // The start-up of the window, once its controls exist: the ladders, the fields, the first
  // channel selection and the first picture.
  void FormCreate();

  // Runs a handler; an error that escapes it is shown in the error box and goes no further.
  void Handle(const std::function<void()>& handler);

  const Canvas& Picture() const { return picture_; }
  bool IsChecked(Control item) const { return marks_[Index(item)]; }
  // -1 while the group has no item selected.
  int ItemIndex(Control group) const;

  // A radio group's selection moves to `index`: a change runs the group's handler at once;
  // choosing the item already selected does nothing.
  void ChooseItem(Control group, int index);

  // Enter in an entry field redraws; any other character does nothing.
  void EditFrequenceKeyPress(char32_t key);
  void EditVppKeyPress(char32_t key);
  void EditOffsetKeyPress(char32_t key);
  void EditDutyCycleKeyPress(char32_t key);
  void EditNiveauBruitKeyPress(char32_t key);
  void EditPhaseKeyPress(char32_t key);
  void EditDecalageVerticalKeyPress(char32_t key);

  // Time base, sensitivity and position.
  void ButtonBasedetempsPlusClick();
  void ButtonBasedetempsMoinsClick();
  void ButtonGainPlusClick();
  void ButtonGainMoinsClick();
  void ButtonPositionPlusClick();
  void ButtonPositionMoinsClick();

  // Display menus.
  void N1pixel1Click();
  void N2pixels1Click();
  void N3pixels1Click();
  void N1pixel2Click();
  void N2pixels2Click();
  void N3pixels2Click();
  void On1Click();
  void Off1Click();
  void Off2Click();

  // Language.
  void Franais1Click();
  void English1Click();

  // The two saves: the picture as last drawn, never redrawn first.
  void Enregistrersous1Click();
  void Jpeg1Click();

  // The measuring cursors, which the view draws over the picture, never into it. The picture's
  // context menu turns them on and off with an item of this caption, checked while shown.
  Cursors& PictureCursors() { return cursors_; }
  const Cursors& PictureCursors() const { return cursors_; }
  void Curseurs1Click();
  std::string_view CursorsCaption() const;
  Colour ColourOfCursor(CursorId id) const;
  // What they read on the scales in force, in the language and decimal separator in force.
  std::vector<ReadoutLine> CursorReadout();

  // The window's language: French while Franais1 is checked, English otherwise.
  Language CurrentLanguage() const;

  // The language of the picture's tools (the cursors, the further views, the measurements):
  // the window's, unless a front end that speaks more languages than the window gives another.
  Language ToolsLanguage() const { return tools_language_.value_or(CurrentLanguage()); }
  void SetToolsLanguage(std::optional<Language> language);

  // The further views beside the cursors in the picture's context menu (picture_views.h): an
  // item with a dialog is the view's to open, with ViewDialogOf; its OK hands the fields'
  // values to ApplyViewDialog, which redraws once they are in force. The measurements item
  // shows and hides the measurements panel.
  void ViewItemClick(ViewItem item);
  bool IsViewChecked(ViewItem item) const;
  std::string_view ViewCaption(ViewItem item) const;
  ViewDialog ViewDialogOf(ViewItem item);
  std::optional<DialogRefusal> ApplyViewDialog(ViewItem item,
                                               const std::vector<std::string>& values);
  bool MeasurementsShown() const { return measurements_shown_; }
  // The measurements of the last redraw, while shown; channels a and b for the shift.
  const MeasurementPanel& Measurements() const { return measurements_; }
  void SetMeasuredPair(int a, int b);

private:
  static std::size_t Index(Control control) { return static_cast<std::size_t>(control); }

  // What the redraw needs of the front end.
  std::string EntryText(EntryField field) override;
  void SetEntryText(EntryField field, const std::string& text) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  char DecimalSeparator() override;

  void RefreshScreen();
  void EnterKeyPress(char32_t key);
  void WriteNumber(Control field, double value);
  void LoadEntryFields();
  void SetChecked(Control item, bool checked);
  int& Selection(Control group);
  void SetItems(Control group, std::span<const std::string_view> items);

  void RadioGroupNumeroVoieClick();
  void RadioGroupFormeClick();
  const InterfaceTexts& CurrentTexts() const;
  void SetChannelCaptions();
  void SetEntryFieldColours();

  void ShowBasedetempsRung();
  void ShowGainRung();
  void MovePosition(Extended step);

  void SelectGrid(int style, Control item);
  void SelectTraceStyle(bool vecteur, int size, Control item);

  void SwitchLanguage(Language language);

  PanelView& view_;
  Canvas picture_;
  std::array<bool, kControlCount> marks_ = MarksOfSettingsInForce();
  int channel_item_index_ = -1;
  int forme_item_index_ = -1;
  SaveDialogMemory SaveDialog1;
  Cursors cursors_;
  bool measurements_shown_ = false;
  int pair_a_ = 1;
  int pair_b_ = 2;
  MeasurementPanel measurements_;
  std::optional<Language> tools_language_;
  void Measure();
};

}  // namespace morvane
