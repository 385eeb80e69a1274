// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/save_error_text.h"

#include <cerrno>

#include "model/shown_as_data.h"

namespace morvane {

namespace {

// Turns a failed save into one French sentence. SaveErrorText quotes the file's name and searches
// kCauses for the system error number, adding the text found there. A nonzero number that is not
// listed is shown in the sentence itself, and without a number the sentence is a general one that
// names no file.
struct Cause {
  int error;
  const char* text;  // after the quoted name
};

constexpr Cause kCauses[] = {
    {ENOSPC, " n'a pas pu être enregistré : le disque est plein."},
    {EDQUOT, " n'a pas pu être enregistré : votre quota d'espace disque est atteint."},
    {EFBIG, " n'a pas pu être enregistré : le fichier dépasse la taille permise."},
    {EACCES, " n'a pas pu être enregistré : vous n'avez pas le droit d'écrire à cet endroit."},
    {EPERM, " n'a pas pu être enregistré : vous n'avez pas le droit d'écrire à cet endroit."},
    {EROFS, " n'a pas pu être enregistré : le disque est en lecture seule."},
    {ENAMETOOLONG, " n'a pas pu être enregistré : le nom est trop long."},
    {EISDIR, " n'a pas pu être enregistré : c'est un dossier."},
    {ENOENT, " n'a pas pu être enregistré : le dossier n'existe pas."},
    {ENOTDIR, " n'a pas pu être enregistré : le dossier n'existe pas."},
    {EIO, " n'a pas pu être enregistré : le disque a signalé une erreur de lecture ou d'écriture."},
};

}  // namespace

std::string SaveErrorText(const ExportError& error) {
  // filename() drops the folders, so only the last part of the path is quoted.
  const std::string file =
      "Le fichier \u00AB " + ShownAsData(error.File().filename().string()) + " \u00BB";
  for (const Cause& cause : kCauses) {
    if (cause.error == error.SystemError()) return file + cause.text;
  }
  // EBUSY, for example, is not in the table; on Linux its sentence ends with "(erreur système
  // 16).".
  if (error.SystemError() != 0) {
    return file + " n'a pas pu être enregistré (erreur système " +
           std::to_string(error.SystemError()) + ").";
  }
  return "L'oscillogramme n'a pas pu être enregistré.";
}

}  // namespace morvane
