// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page's own words, from the catalogues; the kinds, levels and limits come from the
// modules.

import { kLanguages, say } from "../shared/texts.js";

function textsOf(code) {
  const t = (id) => say(code, id);
  return {
    pageTitle: t("teacher_page_title"),
    TeacherTitle: t("teacher_title"),
    WindowLink: t("practice_window_link"),
    PracticePageLink: t("page_practice_link"),
    SetTitleLabel: t("teacher_set_title"),
    ClassNameLabel: t("teacher_class"),
    LevelLabel: t("practice_level"),
    noLevel: t("practice_no_level"),
    KindsLegend: t("practice_kinds_legend"),
    VariantsLabel: t("teacher_students"),
    SeedLabel: t("teacher_seed"),
    NewDrawButton: t("teacher_new_draw"),
    LanguageLabel: t("teacher_sheet_language"),
    ToleranceLabel: t("teacher_tolerance"),
    PerPageLabel: t("teacher_per_page"),
    KeyApartLabel: t("teacher_key_apart"),
    FilesTitle: t("teacher_files"),
    SheetsButton: t("teacher_sheets"),
    KeyButton: t("teacher_key"),
    BankButton: t("teacher_bank"),
    QtiButton: t("teacher_qti"),
    ScormButton: t("teacher_scorm"),
    MasteryLabel: t("teacher_mastery"),
    PracticeTitle: t("teacher_practice"),
    CopyPracticeLink: t("teacher_copy_link"),
    PreviewTitle: t("teacher_preview"),
    KeyPreviewTitle: t("teacher_key_preview"),
    PictureTitle: t("teacher_picture"),
    PictureSettingsLabel: t("teacher_picture_settings"),
    PictureScaleLabel: t("teacher_picture_scale"),
    PictureMarksLabel: t("teacher_picture_marks"),
    PictureButton: t("teacher_picture_button"),
    OwnAsksLegend: t("teacher_own_asks"),
    OwnPlaceLabel: t("teacher_own_place"),
    OwnPlaceOnly: t("teacher_own_only"),
    OwnPlaceFirst: t("teacher_own_first"),
    noKind: t("practice_no_kind"),
    making: (file) => say(code, "teacher_making", file),
    made: (file) => say(code, "teacher_made", file),
    copied: t("teacher_copied"),
    qr: t("teacher_qr"),
    names: {
      sheets: t("teacher_sheets_file"),
      key: t("teacher_key_file"),
      bank: t("teacher_bank_file"),
      qti: t("teacher_qti_file"),
      scorm: t("teacher_scorm_file"),
      picture: t("teacher_picture_file"),
    },
    noWebAssembly: t("practice_no_webassembly"),
    moduleFailed: (what) => say(code, "practice_module_failed", what),
  };
}

export const kTexts = Object.fromEntries(kLanguages.map(({ code }) => [code, textsOf(code)]));

// The elements whose whole text is one entry of the table, named by their ids.
export const kFixedTexts = [
  "TeacherTitle", "WindowLink", "PracticePageLink", "SetTitleLabel",
  "ClassNameLabel", "LevelLabel", "KindsLegend", "VariantsLabel", "SeedLabel", "NewDrawButton",
  "LanguageLabel", "ToleranceLabel", "PerPageLabel", "KeyApartLabel", "FilesTitle",
  "SheetsButton", "KeyButton", "BankButton", "QtiButton", "ScormButton", "MasteryLabel", "PracticeTitle", "CopyPracticeLink",
  "PreviewTitle", "KeyPreviewTitle", "PictureTitle", "PictureSettingsLabel", "PictureScaleLabel",
  "PictureMarksLabel", "PictureButton", "OwnAsksLegend", "OwnPlaceLabel", "OwnPlaceOnly",
  "OwnPlaceFirst",
];
