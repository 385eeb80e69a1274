#include "model/instrument_state.h"

#include "model/ladders.h"

namespace morvane {

namespace {

// Start-up values, constant-initialised so that they hold before any code runs.
constexpr PerChannel<int> kStartForme = {FormeOff, FormeSinus, FormeRectangle, FormeOff, FormeOff};
constexpr PerChannel<double> kStartFrequence = {200, 200, 200, 200, 200};
constexpr PerChannel<double> kStartVpp = {4, 4, 4, 4, 4};
constexpr PerChannel<double> kZero = {};
constexpr PerChannel<double> kStartDutyCycle = {50, 50, 50, 50, 50};
constexpr PerChannel<double> kStartNiveauBruit = {0.02, 0.02, 0.02, 0.02, 0.02};
constexpr PerChannel<int> kStartIndexGain = {0, 18, 18, 18, 18};
constexpr int kStartIndexBasedetemps = 18;
constexpr double kStartBasedetemps = 0.001;

}  // namespace

PerChannel<int> Forme = kStartForme;
PerChannel<double> Frequence = kStartFrequence;
PerChannel<double> Vpp = kStartVpp;
PerChannel<double> Offset = kZero;
PerChannel<double> DutyCycle = kStartDutyCycle;
PerChannel<double> NiveauBruit = kStartNiveauBruit;
PerChannel<double> Phase = kZero;

int IndexBasedetemps = kStartIndexBasedetemps;
double Basedetemps = kStartBasedetemps;
PerChannel<int> IndexGain = kStartIndexGain;
PerChannel<double> Gain = kZero;
PerChannel<double> DecalageVertical = kZero;

int NumeroVoie = 1;
int Grille = 1;
bool Vecteur = true;
int EpaisseurVecteur = 1;

PerChannel<double> FrequenceValide = kZero;
PerChannel<double> VppValide = kZero;
PerChannel<double> OffsetValide = kZero;
PerChannel<double> DutyCycleValide = kZero;
PerChannel<double> NiveauBruitValide = kZero;
PerChannel<double> DecalageVerticalValide = kZero;
PerChannel<double> PhaseValide = kZero;

void ResetInstrumentState() {
  Forme = kStartForme;
  Frequence = kStartFrequence;
  Vpp = kStartVpp;
  Offset = kZero;
  DutyCycle = kStartDutyCycle;
  NiveauBruit = kStartNiveauBruit;
  Phase = kZero;
  IndexBasedetemps = kStartIndexBasedetemps;
  Basedetemps = kStartBasedetemps;
  IndexGain = kStartIndexGain;
  Gain = kZero;
  DecalageVertical = kZero;
  NumeroVoie = 1;
  Grille = 1;
  Vecteur = true;
  EpaisseurVecteur = 1;
  FrequenceValide = kZero;
  VppValide = kZero;
  OffsetValide = kZero;
  DutyCycleValide = kZero;
  NiveauBruitValide = kZero;
  DecalageVerticalValide = kZero;
  PhaseValide = kZero;
  ClearLadders();
}

void TakeLastValidCopies() {
  FrequenceValide = Frequence;
  VppValide = Vpp;
  OffsetValide = Offset;
  DutyCycleValide = DutyCycle;
  NiveauBruitValide = NiveauBruit;
  DecalageVerticalValide = DecalageVertical;
  PhaseValide = Phase;
}

}  // namespace morvane
