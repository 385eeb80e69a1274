// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "panel/control_panel.h"
#include "panel/panel_view.h"
#include "ui/message_boxes.h"
#include "ui/save_dialog.h"

class QAction;

namespace morvane {

class PictureView;
class RadioGroup;

// The main window: the generator and oscilloscope controls and the menus, a view of the
// control panel, which holds every handler's logic. The window holds no settings.
class TForm1 : public QMainWindow, public PanelView {
public:
  // Builds the window and shows the first oscillogram of the start-up settings.
  TForm1();

  // Replace how the redraw's messages and escaped errors are shown.
  void SetMessagePresenter(MessagePresenter presenter);
  void SetErrorPresenter(ErrorPresenter presenter);
  // Replace how the save dialog asks for a file name.
  void SetSaveDialogAsk(SaveDialogAsk ask);

protected:
  void moveEvent(QMoveEvent* event) override;

private:
  // What the panel needs of the window.
  std::string Text(Control field) override;
  void SetText(Control control, std::string_view text) override;
  void SetFontColour(Control field, Colour colour) override;
  void SetChecked(Control item, bool checked) override;
  void SetItems(Control group, std::span<const std::string_view> items) override;
  void SetItemIndex(Control group, int index) override;
  void ShowPicture() override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  char DecimalSeparator() override;
  std::optional<SaveDialogChoice> AskSaveFileName(const std::string& file_name,
                                                  std::span<const FileFilter> filters,
                                                  int filter_index) override;
  void SavePicture(PictureFormat format, const std::string& file_name) override;

  // Construction, one file each.
  void BuildWindow();
  void CentreOnScreen();
  void BuildControls();
  void BuildMenus();
  void BindEvents();
  void FindControls();

  QObject* Find(Control control) const;

  // What only the window can do.
  void Quitter1Click();
  void Copier1Click();

  ControlPanel panel_{*this};
  MessagePresenter message_presenter_;
  ErrorPresenter error_presenter_;
  SaveDialogAsk save_dialog_ask_;
  bool frame_fitted_ = false;
  // Every control the panel names, in the order of Control.
  std::array<QObject*, kControlCount> controls_ = {};

  // The controls the window itself reaches; the panel reaches the others by name.
  PictureView* Image1 = nullptr;
  RadioGroup* RadioGroupNumeroVoie = nullptr;
  RadioGroup* RadioGroupForme = nullptr;
  QAction* Quitter1 = nullptr;
  QAction* Copier1 = nullptr;
};

}  // namespace morvane
