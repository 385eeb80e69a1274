#pragma once

#include <QMainWindow>

#include <array>
#include <string>

#include "render/arithmetic.h"
#include "render/canvas.h"
#include "render/refresh.h"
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
struct InterfaceTexts;

// The main window: the generator and oscilloscope controls, the menus and their handlers.
// The settings themselves are the program-wide instrument state; the window holds none.
class TForm1 : public QMainWindow, public RefreshHost {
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
  // What the redraw needs of the window.
  std::string EntryText(EntryField field) override;
  void SetEntryText(EntryField field, const std::string& text) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  char DecimalSeparator() override;

  // Construction, one file each.
  void BuildWindow();
  void CentreOnScreen();
  void BuildControls();
  void BuildMenus();
  void BindEvents();

  // Runs a handler; an error that escapes it is shown in the error box and goes no further.
  void Handle(void (TForm1::*handler)());
  void HandleKeyPress(void (TForm1::*handler)(QChar), QChar key);

  void RefreshScreen();
  void WriteNumber(QLineEdit* field, double value);
  QLineEdit* EntryEdit(EntryField field) const;
  void LoadEntryFields();
  void SetChannelCaptions();
  void SetEntryFieldColours();
  const InterfaceTexts& CurrentTexts() const;
  void SwitchLanguage(const InterfaceTexts& texts, bool french);
  void SelectGrid(int style, QAction* item);
  void SelectTraceStyle(bool vecteur, int size, QAction* item);
  void ShowBasedetempsRung();
  void ShowGainRung();
  void MovePosition(Extended step);

  // Channel selection and parameter entry.
  void RadioGroupNumeroVoieClick();
  void RadioGroupFormeClick();
  void EditFrequenceKeyPress(QChar key);
  void EditVppKeyPress(QChar key);
  void EditOffsetKeyPress(QChar key);
  void EditDutyCycleKeyPress(QChar key);
  void EditNiveauBruitKeyPress(QChar key);
  void EditPhaseKeyPress(QChar key);
  void EditDecalageVerticalKeyPress(QChar key);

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

  // File and edit.
  void Enregistrersous1Click();
  void Jpeg1Click();
  void Quitter1Click();
  void Copier1Click();

  Canvas picture_;
  MessagePresenter message_presenter_;
  ErrorPresenter error_presenter_;
  bool frame_fitted_ = false;
  SaveDialog SaveDialog1{this};
  // The seven entry fields in the order of EntryField.
  std::array<QLineEdit*, kEntryFieldCount> entry_edits_ = {};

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
