// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page's own words, in both languages; the exercises' texts come from the module.

export const kTexts = {
  fr: {
    pageTitle: "Morvane : s'entraîner à lire des oscillogrammes",
    PracticeTitle: "S'entraîner à lire des oscillogrammes",
    WindowLink: "Le générateur et l'oscilloscope",
    LanguageButton: "English",
    ChooserTitle: "Choisir les exercices",
    LevelLabel: "Niveau",
    noLevel: "Tous les types, sans niveau",
    KindsLegend: "Types d'exercices",
    SeriesLengthLabel: "Nombre d'exercices",
    StartButton: "Commencer",
    SeriesRule:
      "Avec une graine (seed=42 dans le lien), toute la classe a la même série, que le corrigé " +
      "de l'enseignant donne. Sans graine, chaque visite tire une nouvelle série.",
    CheckButton: "Vérifier",
    NextButton: "Exercice suivant",
    lastNext: "Voir le résultat",
    ScoreTitle: "Résultat",
    RetryButton: "Refaire les exercices manqués",
    NewSeriesButton: "Nouvelle série",
    exercise: (i, n, title) => `Exercice ${i} sur ${n} : ${title}`,
    channel: (c) => `Voie ${c}`,
    leading: "Voie en avance",
    right: "✓ Juste.",
    wrong: "✗ Faux.",
    unread: "⚠ ",
    hint: "Indice : ",
    secondTry: " Essayez encore.",
    worked: "Réponse : ",
    allRight: "Tout est juste. Passez à l'exercice suivant.",
    summary: (right, total) => `${right} réponse${right > 1 ? "s" : ""} juste${right > 1 ? "s" : ""} sur ${total}.`,
    done: "Exercice terminé : lisez les réponses, puis passez à la suite.",
    score: (atOnce, afterHint, total) => {
      const right = atOnce + afterHint;
      const s = right > 1 ? "s" : "";
      return `Score : ${right} exercice${s} réussi${s} sur ${total} : ${atOnce} du premier coup, ${afterHint} après un indice.`;
    },
    missed: "Exercices manqués :",
    noneMissed: "Aucun exercice manqué. Bravo !",
    noKind: "Choisissez au moins un type d'exercice.",
    noWebAssembly:
      "Cette page a besoin de WebAssembly, que ce navigateur n'offre pas ou a désactivé.",
    moduleFailed: "La page n'a pas pu se charger : ",
    linkTooLong: (limit) =>
      `Ce lien a plus de ${limit} caractères, bien plus qu'un lien de Morvane : il n'est pas lu. ` +
      "Choisissez les exercices.",
    answerTooLong: (limit) =>
      `Cette réponse a plus de ${limit} caractères : elle n'est pas vérifiée et ne compte pas ` +
      "comme un essai. Écrivez la valeur lue.",
    moduleStopped: "La page s'est arrêtée sur une erreur interne et ne peut pas continuer.",
    ReloadButton: "Recharger la page",
    noPlatform:
      "Aucune plateforme d'apprentissage ne répond : la série fonctionne, mais votre score " +
      "ne lui est pas transmis.",
  },
  en: {
    pageTitle: "Morvane: practise reading oscillograms",
    PracticeTitle: "Practise reading oscillograms",
    WindowLink: "The generator and the oscilloscope",
    LanguageButton: "Français",
    ChooserTitle: "Choose the exercises",
    LevelLabel: "Level",
    noLevel: "Every kind, no level",
    KindsLegend: "Kinds of exercise",
    SeriesLengthLabel: "Number of exercises",
    StartButton: "Start",
    SeriesRule:
      "With a seed (seed=42 in the link) a whole class gets the same series, which the " +
      "teacher's answer key gives. Without a seed, each visit draws a new series.",
    CheckButton: "Check",
    NextButton: "Next",
    lastNext: "See the score",
    ScoreTitle: "Score",
    RetryButton: "Retry the exercises missed",
    NewSeriesButton: "New series",
    exercise: (i, n, title) => `Exercise ${i} of ${n}: ${title}`,
    channel: (c) => `Channel ${c}`,
    leading: "Leading channel",
    right: "✓ Right.",
    wrong: "✗ Wrong.",
    unread: "⚠ ",
    hint: "Hint: ",
    secondTry: " Try again.",
    worked: "Answer: ",
    allRight: "All right. Go on to the next exercise.",
    summary: (right, total) => `${right} of ${total} answer${total > 1 ? "s" : ""} right.`,
    done: "Exercise over: read the answers, then go on.",
    score: (atOnce, afterHint, total) =>
      `Score: ${atOnce + afterHint} of ${total} exercise${total > 1 ? "s" : ""} right: ${atOnce} at once, ${afterHint} after a hint.`,
    missed: "Exercises missed:",
    noneMissed: "No exercise missed. Well done!",
    noKind: "Choose at least one kind of exercise.",
    noWebAssembly: "This page needs WebAssembly, which this browser lacks or has turned off.",
    moduleFailed: "The page could not load: ",
    linkTooLong: (limit) =>
      `This link has more than ${limit} characters, far more than a Morvane link: ` +
      "it is not read. Choose the exercises.",
    answerTooLong: (limit) =>
      `This answer has more than ${limit} characters: it is not checked and does not count as a ` +
      "try. Write the value you read.",
    moduleStopped: "The page stopped on an internal error and cannot go on.",
    ReloadButton: "Reload the page",
    noPlatform:
      "No learning platform answers: the series works, but your score is not sent to it.",
  },
};

// The elements whose whole text is one entry of the table, named by their ids.
export const kFixedTexts = [
  "PracticeTitle",
  "WindowLink",
  "LanguageButton",
  "ChooserTitle",
  "LevelLabel",
  "KindsLegend",
  "SeriesLengthLabel",
  "StartButton",
  "SeriesRule",
  "CheckButton",
  "ScoreTitle",
  "RetryButton",
  "NewSeriesButton",
];
