// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QFile>

#include <filesystem>
#include <stdexcept>

#include "export/bmp_writer.h"
#include "export/export_error.h"
#include "export/jpeg_writer.h"
#include "ui/qt_text.h"
#include "ui/save_error_text.h"

// The Fichier menu's part that is the window's: writing the file a save chose, and quitting.

namespace morvane {

namespace {

std::filesystem::path FilePath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

}  // namespace

// The reason reaches the handler guard, which shows it, in French.
void TForm1::SavePicture(PictureFormat format, const std::string& file_name) {
  const std::filesystem::path path = FilePath(ToQString(file_name));
  try {
    if (format == PictureFormat::Bitmap)
      WriteBmp(panel_.Picture(), path);
    else
      WriteJpeg(panel_.Picture(), path);
  } catch (const ExportError& error) {
    throw std::runtime_error(SaveErrorText(error));
  }
}

// Ends the program: nothing is asked and nothing is saved.
void TForm1::Quitter1Click() { close(); }

}  // namespace morvane
