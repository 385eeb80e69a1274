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
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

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

  PictureView* Image1 = nullptr;
  QLabel* Label6 = nullptr;
  RadioGroup* RadioGroupNumeroVoie = nullptr;
  QGroupBox* GroupBoxOscillo = nullptr;
  QGroupBox* GroupBoxBasedetemps = nullptr;
  QLineEdit* EditBasedetemps = nullptr;
  QLabel* Label10 = nullptr;
  QPushButton* ButtonBasedetempsPlus = nullptr;
  QPushButton* ButtonBasedetempsMoins = nullptr;
  QGroupBox* GroupBoxGain = nullptr;
  QLineEdit* EditGain = nullptr;
  QLabel* Label11 = nullptr;
  QPushButton* ButtonGainMoins = nullptr;
  QPushButton* ButtonGainPlus = nullptr;
  QGroupBox* GroupBoxDecalageVertical = nullptr;
  QLineEdit* EditDecalageVertical = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* ButtonPositionMoins = nullptr;
  QPushButton* ButtonPositionPlus = nullptr;
  QGroupBox* GroupBoxSignal = nullptr;
  RadioGroup* RadioGroupForme = nullptr;
  QGroupBox* GroupBoxFrequence = nullptr;
  QGroupBox* GroupBoxVpp = nullptr;
  QGroupBox* GroupBoxOffset = nullptr;
  QGroupBox* GroupPhase = nullptr;
  QGroupBox* GroupBoxDutyCycle = nullptr;
  QGroupBox* GroupBoxBruit = nullptr;
  QLineEdit* EditFrequence = nullptr;
  QLineEdit* EditVpp = nullptr;
  QLineEdit* EditOffset = nullptr;
  QLineEdit* EditPhase = nullptr;
  QLineEdit* EditDutyCycle = nullptr;
  QLineEdit* EditNiveauBruit = nullptr;

  QMenuBar* MainMenu1 = nullptr;
  QMenu* Fichier1 = nullptr;
  QAction* Enregistrersous1 = nullptr;
  QAction* Jpeg1 = nullptr;
  QAction* Quitter1 = nullptr;
  QMenu* Edition1 = nullptr;
  QAction* Copier1 = nullptr;
  QMenu* ligne1 = nullptr;
  QMenu* ligne2 = nullptr;
  QAction* N1pixel1 = nullptr;
  QAction* N2pixels1 = nullptr;
  QAction* N3pixels1 = nullptr;
  QMenu* point1 = nullptr;
  QAction* N1pixel2 = nullptr;
  QAction* N2pixels2 = nullptr;
  QAction* N3pixels2 = nullptr;
  QMenu* Grille1 = nullptr;
  QAction* On1 = nullptr;
  QAction* Off1 = nullptr;
  QAction* Off2 = nullptr;
  QMenu* Language1 = nullptr;
  QAction* Franais1 = nullptr;
  QAction* English1 = nullptr;
};

}  // namespace morvane
