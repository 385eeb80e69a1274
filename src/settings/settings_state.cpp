// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_state.h"

#include "model/entry_fields.h"

namespace morvane {

namespace {

// Moves settings between a Settings object, whose parts are optional, and the instrument's global
// state. PutSettingsInForce writes only the parts that hold a value, so a partial Settings changes
// just what it gives; SettingsInForce reads the same variables back. Both walk channels 1 to 4 by
// their own numbers, and both take the entry fields from the kEntryFields table.
template <typename T>
void SetIfGiven(T& variable, const std::optional<T>& value) {
  if (value) variable = *value;
}

}  // namespace

void PutSettingsInForce(const Settings& settings) {
  for (int ch = 1; ch <= 4; ++ch) {
    const ChannelSettings& channel = settings.channels[ch];
    SetIfGiven(Forme[ch], channel.forme);
    SetIfGiven(IndexGain[ch], channel.index_gain);
    SetIfGiven(Couplage[ch], channel.couplage);
    // A row's `variable` points to the state's array indexed by channel, and EntryValue gives the
    // ChannelSettings member for the same field, so a row serves both directions of copying.
    for (const EntryFieldRule& rule : kEntryFields)
      SetIfGiven((*rule.variable)[ch], channel.*EntryValue(rule.field));
  }
  SetIfGiven(IndexBasedetemps, settings.index_basedetemps);
  SetIfGiven(Grille, settings.grille);
  SetIfGiven(Vecteur, settings.vecteur);
  SetIfGiven(EpaisseurVecteur, settings.epaisseur_vecteur);
  // A given trigger replaces all five values at once. Its voie may be 0, which turns the trigger
  // off.
  if (const std::optional<TriggerSettings>& trigger = settings.trigger) {
    VoieDeclenchement = trigger->voie;
    NiveauDeclenchement = trigger->niveau;
    FrontDescendant = trigger->front_descendant;
    DeclenchementNormal = trigger->normal;
    RejetHF = trigger->rejet_hf;
  }
  // Gain and offset are optional even within a given math setting: left out, they keep the values
  // already in force.
  if (const std::optional<MathSettings>& math = settings.math) {
    OperationMath = math->operation;
    VoieMathA = math->voie_a;
    VoieMathB = math->voie_b;
    SetIfGiven(IndexGainMath, math->index_gain);
    SetIfGiven(DecalageMath, math->decalage);
  }
  if (const std::optional<XYSettings>& xy = settings.xy) {
    VoieX = xy->voie_x;
    VoieY = xy->voie_y;
  }
  if (const std::optional<SpectrumSettings>& spectrum = settings.spectrum) {
    VoieSpectre = spectrum->voie;
    SpectreDecibels = spectrum->decibels;
  }
}

Settings SettingsInForce() {
  Settings settings;
  for (int ch = 1; ch <= 4; ++ch) {
    ChannelSettings& channel = settings.channels[ch];
    channel.forme = Forme[ch];
    channel.index_gain = IndexGain[ch];
    // The further controls only when on, so that a link without them reads as before.
    if (Couplage[ch] != CouplageDC) channel.couplage = Couplage[ch];
    for (const EntryFieldRule& rule : kEntryFields)
      channel.*EntryValue(rule.field) = (*rule.variable)[ch];
  }
  settings.index_basedetemps = IndexBasedetemps;
  settings.grille = Grille;
  settings.vecteur = Vecteur;
  settings.epaisseur_vecteur = EpaisseurVecteur;
  // Channel 0 means off and is left unset, not given as an explicit off: putting the result in
  // force leaves a trigger already on as it is. The math channel, XY and the spectrum below follow
  // the same rule.
  if (VoieDeclenchement != 0) {
    settings.trigger = TriggerSettings{VoieDeclenchement, NiveauDeclenchement, FrontDescendant,
                                       DeclenchementNormal, RejetHF};
  }
  if (OperationMath != MathOff) {
    settings.math = MathSettings{OperationMath, VoieMathA, VoieMathB, IndexGainMath, DecalageMath};
  }
  if (VoieX != 0) settings.xy = XYSettings{VoieX, VoieY};
  if (VoieSpectre != 0) settings.spectrum = SpectrumSettings{VoieSpectre, SpectreDecibels};
  return settings;
}

}  // namespace morvane
