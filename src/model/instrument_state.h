// SPDX-License-Identifier: GPL-3.0-or-later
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

// Input coupling: DC passes the signal as it is, AC takes its mean away, GND shows the ground.
inline constexpr int CouplageDC = 0;
inline constexpr int CouplageAC = 1;
inline constexpr int CouplageMasse = 2;

// The math channel's operation on its two channels.
inline constexpr int MathOff = 0;
inline constexpr int MathSomme = 1;
inline constexpr int MathDifference = 2;

// Every variable once: its type, its name and its value at program load (the contents of its
// braces, none for zero). Expanded below into the declarations, and in instrument_state.cpp
// into the definitions and the reset, so that the three cannot drift apart.
#define MORVANE_INSTRUMENT_STATE(X)                                                      \
  /* Generator settings. */                                                              \
  X(PerChannel<int>, Forme, FormeOff, FormeSinus, FormeRectangle, FormeOff, FormeOff)    \
  X(PerChannel<double>, Frequence, 200, 200, 200, 200, 200)                              \
  X(PerChannel<double>, Vpp, 4, 4, 4, 4, 4)                                              \
  X(PerChannel<double>, Offset)                                                          \
  X(PerChannel<double>, DutyCycle, 50, 50, 50, 50, 50)                                   \
  X(PerChannel<double>, NiveauBruit, 0.02, 0.02, 0.02, 0.02, 0.02)                       \
  X(PerChannel<double>, Phase)                                                           \
  /* Oscilloscope settings. */                                                           \
  X(int, IndexBasedetemps, 18)                                                           \
  X(double, Basedetemps, 0.001)                                                          \
  X(PerChannel<int>, IndexGain, 0, 18, 18, 18, 18)                                       \
  X(PerChannel<double>, Gain)                                                            \
  X(PerChannel<double>, DecalageVertical)                                                \
  /* Selection and display options. */                                                   \
  X(int, NumeroVoie, 1)                                                                  \
  X(int, Grille, 1)                                                                      \
  X(bool, Vecteur, true)                                                                 \
  X(int, EpaisseurVecteur, 1)                                                            \
  /* The oscilloscope's further controls, all off at start-up: coupling per channel; */  \
  /* the trigger (its channel, 0 off; level in volts; slope; normal mode; HF reject); */ \
  /* the math channel (operation, its two channels, sensitivity rung, position); and */  \
  /* XY mode (the channels across and up, 0 off); the spectrum (its channel, 0 off, */   \
  /* and its scale in decibels or volts). */                                             \
  X(PerChannel<int>, Couplage)                                                           \
  X(int, VoieDeclenchement)                                                              \
  X(double, NiveauDeclenchement)                                                         \
  X(bool, FrontDescendant)                                                               \
  X(bool, DeclenchementNormal)                                                           \
  X(bool, RejetHF)                                                                       \
  X(int, OperationMath)                                                                  \
  X(int, VoieMathA, 1)                                                                   \
  X(int, VoieMathB, 2)                                                                   \
  X(int, IndexGainMath, 18)                                                              \
  X(double, DecalageMath)                                                                \
  X(int, VoieX)                                                                          \
  X(int, VoieY)                                                                          \
  X(int, VoieSpectre)                                                                    \
  X(bool, SpectreDecibels)                                                               \
  /* The values that last passed validation, restored when an entry is rejected. */      \
  X(PerChannel<double>, FrequenceValide)                                                 \
  X(PerChannel<double>, VppValide)                                                       \
  X(PerChannel<double>, OffsetValide)                                                    \
  X(PerChannel<double>, DutyCycleValide)                                                 \
  X(PerChannel<double>, NiveauBruitValide)                                               \
  X(PerChannel<double>, DecalageVerticalValide)                                          \
  X(PerChannel<double>, PhaseValide)

#define MORVANE_DECLARE_STATE(type, name, ...) extern type name;
MORVANE_INSTRUMENT_STATE(MORVANE_DECLARE_STATE)
#undef MORVANE_DECLARE_STATE

// Puts every variable back to its value at program load (ladders empty, every Gain 0).
void ResetInstrumentState();

// Sets each last-valid copy of every slot equal to its variable, as the window's creation does.
void TakeLastValidCopies();

// Puts the seven entry values of channel `ch`, and their last-valid copies, back to their
// values at program load; every other variable keeps its value. False when they held them.
bool ResetEntryValues(int ch);

}  // namespace morvane
