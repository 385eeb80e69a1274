#include "ui/Unit1.h"

#include <QFile>

#include <filesystem>
#include <utility>

#include "export/bmp_writer.h"
#include "export/jpeg_writer.h"

// The Fichier menu. Both saves write the picture as last drawn; neither redraws. A file that
// cannot be written throws, and the handler guard shows why.

namespace morvane {

namespace {

// The same in both languages.
constexpr const char* kBitmapFilter = "Bitmap files (*.bmp)|*.bmp|All files|*.*";
constexpr const char* kJpegFilter = "JPEG files (*.JPG)|*.JPG|All files|*.*";

std::filesystem::path FilePath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

}  // namespace

void TForm1::SetSaveDialogAsk(SaveDialogAsk ask) { SaveDialog1.SetAsk(std::move(ask)); }

// The file is a bitmap whatever extension its name has.
void TForm1::Enregistrersous1Click() {
  SaveDialog1.SetDefaultExt(QStringLiteral("bmp"));
  SaveDialog1.SetFilter(kBitmapFilter);
  if (!SaveDialog1.Execute()) return;
  WriteBmp(picture_, FilePath(SaveDialog1.FileName()));
}

// The file is a JPEG whatever extension its name has.
void TForm1::Jpeg1Click() {
  SaveDialog1.SetDefaultExt(QStringLiteral("JPG"));
  SaveDialog1.SetFilter(kJpegFilter);
  if (!SaveDialog1.Execute()) return;
  WriteJpeg(picture_, FilePath(SaveDialog1.FileName()));
}

// Ends the program: nothing is asked and nothing is saved.
void TForm1::Quitter1Click() { close(); }

}  // namespace morvane
