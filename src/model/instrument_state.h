#pragma once

#include <array>

// The whole simulated bench: program-wide settings, indexed directly by the channel
// number 1..4 (slot 0 is never read).

namespace morvane {

inline constexpr int kChannelSlots = 5;

template <typename T>
using PerChannel = std::array<T, kChannelSlots>;

// Waveform codes, equal to the item index of the waveform selector.
inline constexpr int FormeOff = 0;
inline constexpr int FormeContinu = 1;
inline constexpr int FormeSinus = 2;
inline constexpr int FormeRectangle = 3;
inline constexpr int FormeTriangle = 4;

// Generator settings.
extern PerChannel<int> Forme;
extern PerChannel<double> Frequence;
extern PerChannel<double> Vpp;
extern PerChannel<double> Offset;
extern PerChannel<double> DutyCycle;
extern PerChannel<double> NiveauBruit;
extern PerChannel<double> Phase;

// Oscilloscope settings.
extern int IndexBasedetemps;
extern double Basedetemps;
extern PerChannel<int> IndexGain;
extern PerChannel<double> Gain;
extern PerChannel<double> DecalageVertical;

// Selection and display options.
extern int NumeroVoie;
extern int Grille;
extern bool Vecteur;
extern int EpaisseurVecteur;

// The values that last passed validation, restored when an entry is rejected.
extern PerChannel<double> FrequenceValide;
extern PerChannel<double> VppValide;
extern PerChannel<double> OffsetValide;
extern PerChannel<double> DutyCycleValide;
extern PerChannel<double> NiveauBruitValide;
extern PerChannel<double> DecalageVerticalValide;
extern PerChannel<double> PhaseValide;

// Puts every variable back to its value at program load (ladders empty, every Gain 0).
void ResetInstrumentState();

// Sets each last-valid copy of every slot equal to its variable, as the window's creation does.
void TakeLastValidCopies();

}  // namespace morvane
