// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page's own words in each language of the catalogues; the exercises' texts come
// from the module.

import { kLanguages, say, sayCount } from "../shared/texts.js";

function textsOf(code) {
  const t = (id) => say(code, id);
  return {
    pageTitle: t("practice_page_title"),
    PracticeTitle: t("practice_title"),
    WindowLink: t("practice_window_link"),
    TeacherLink: t("teacher_link"),
    ChooserTitle: t("practice_chooser_title"),
    LevelLabel: t("practice_level"),
    noLevel: t("practice_no_level"),
    KindsLegend: t("practice_kinds_legend"),
    SeriesLengthLabel: t("practice_series_length"),
    StartButton: t("practice_start"),
    SeriesRule: t("practice_series_rule"),
    CheckButton: t("practice_check"),
    NextButton: t("practice_next"),
    lastNext: t("practice_last_next"),
    ScoreTitle: t("practice_score_title"),
    RetryButton: t("practice_retry"),
    NewSeriesButton: t("practice_new_series"),
    exercise: (i, n, title) => say(code, "practice_exercise", i, n, title),
    channel: (c) => say(code, `channel_${c}`),
    leading: t("practice_leading"),
    slope: t("practice_slope"),
    slopeOption: (o) => t(o === 1 ? "practice_rising_slope" : "practice_falling_slope"),
    right: t("practice_right"),
    wrong: t("practice_wrong"),
    unread: "⚠ ",
    hint: (hint) => say(code, "practice_second_try", say(code, "practice_hint", hint)),
    worked: (worked) => say(code, "practice_worked", worked),
    allRight: t("practice_all_right"),
    summary: (right, total) => sayCount(code, "practice_summary", right, total),
    done: t("practice_done"),
    score: (atOnce, afterHint, total) =>
      sayCount(code, "practice_score", atOnce + afterHint, total, atOnce, afterHint),
    missed: t("practice_missed"),
    noneMissed: t("practice_none_missed"),
    noKind: t("practice_no_kind"),
    noWebAssembly: t("practice_no_webassembly"),
    moduleFailed: (what) => say(code, "practice_module_failed", what),
    linkTooLong: (limit) => say(code, "practice_link_too_long", limit),
    answerTooLong: (limit) => say(code, "practice_answer_too_long", limit),
    moduleStopped: t("practice_module_stopped"),
    ReloadButton: t("practice_reload"),
    noPlatform: t("practice_no_platform"),
  };
}

export const kTexts = Object.fromEntries(kLanguages.map(({ code }) => [code, textsOf(code)]));

// The elements whose whole text is one entry of the table, named by their ids.
export const kFixedTexts = [
  "PracticeTitle",
  "WindowLink",
  "TeacherLink",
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
