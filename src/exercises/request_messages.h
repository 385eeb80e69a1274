// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/wording.h"

// What a class's request is told when it cannot be read, one whole sentence each, in both
// languages. In braces, what the reader fills in: {word} the word as the front end writes it
// ("--kinds phase,x", "kinds=phase,x"), {item} one kind's name, {known} the accepted words,
// {most} the greatest count, {kind} the kind that limits it (or that a level leaves out),
// {digits} a number's most digits, {level} the class's level, {first} the first level that
// offers the kind.

namespace morvane {

inline constexpr Wording kUnknownKindMessage{
    "{word} : type d'exercice inconnu « {item} » ; les types : {known}.",
    "{word}: unknown kind of exercise \u201C{item}\u201D; the kinds: {known}."};
inline constexpr Wording kNoKindMessage{"{word} : aucun type d'exercice ; les types : {known}.",
                                        "{word}: no kind of exercise; the kinds: {known}."};
inline constexpr Wording kNotACountMessage{"{word} : il faut un nombre entier de 1 à {most}.",
                                           "{word}: expected a whole number from 1 to {most}."};
inline constexpr Wording kCountDigitsMessage{
    "{word} : trop de chiffres ; il faut un nombre entier de 1 à {most}.",
    "{word}: too many digits; expected a whole number from 1 to {most}."};
inline constexpr Wording kTooManyOfKindMessage{
    "{word} : « {kind} » ne donne que {most} exercices aux réponses différentes ; demandez-en "
    "{most} au plus, ou retirez « {kind} » des types.",
    "{word}: \u201C{kind}\u201D gives only {most} exercises with different answers; ask for "
    "{most} or fewer, or leave \u201C{kind}\u201D out of the kinds."};
inline constexpr Wording kTooManyOfOnlyKindMessage{
    "{word} : « {kind} » ne donne que {most} exercices aux réponses différentes ; demandez-en "
    "{most} au plus.",
    "{word}: \u201C{kind}\u201D gives only {most} exercises with different answers; ask for "
    "{most} or fewer."};
inline constexpr Wording kNotASeedMessage{"{word} : la graine doit être un nombre entier.",
                                          "{word}: the seed must be a whole number."};
inline constexpr Wording kSeedDigitsMessage{
    "{word} : trop de chiffres pour une graine ({digits} au plus).",
    "{word}: too many digits for a seed ({digits} at most)."};
inline constexpr Wording kUnknownLanguageMessage{
    "{word} : langue inconnue ; les langues : {known}.",
    "{word}: unknown language; the languages: {known}."};
inline constexpr Wording kUnknownLevelMessage{"{word} : niveau inconnu ; les niveaux : {known}.",
                                              "{word}: unknown level; the levels: {known}."};
inline constexpr Wording kKindNotAtLevelMessage{
    "{word} : « {kind} » n'est pas proposé en {level} ; il l'est à partir de la {first}.",
    "{word}: \u201C{kind}\u201D is not offered in {level}; it is from {first} on."};
inline constexpr Wording kNotAToleranceMessage{
    "{word} : il faut un nombre de petites graduations, plus de 0 et au plus 1, à deux décimales "
    "au plus (1, 0,5 ou 0,25 par exemple).",
    "{word}: expected a number of small ticks, more than 0 and at most 1, with two decimals at "
    "most (such as 1, 0.5 or 0.25)."};
inline constexpr Wording kNotAMasteryMessage{
    "{word} : il faut un pourcentage entier de 0 à 100 (80 ou 80 % par exemple).",
    "{word}: expected a whole percent from 0 to 100 (such as 80 or 80%)."};

}  // namespace morvane
