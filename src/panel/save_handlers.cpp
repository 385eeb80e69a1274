// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/control_panel.h"

// The two saves. Both write the picture as last drawn; neither redraws. A file that cannot be
// written throws, and the handler guard shows why. The view writes the file, since only it
// knows where files go.

namespace morvane {

namespace {

// The same in both languages.
const FileFilter kBitmapFilters[] = {{"Bitmap files (*.bmp)", "*.bmp"}, {"All files", "*.*"}};
const FileFilter kJpegFilters[] = {{"JPEG files (*.JPG)", "*.JPG"}, {"All files", "*.*"}};

}  // namespace

// The file is a bitmap whatever extension its name has.
void ControlPanel::Enregistrersous1Click() {
  SaveDialog1.SetDefaultExt("bmp");
  SaveDialog1.SetFilters(kBitmapFilters);
  if (!SaveDialog1.Execute(view_)) return;
  view_.SavePicture(PictureFormat::Bitmap, SaveDialog1.FileName());
}

// The file is a JPEG whatever extension its name has.
void ControlPanel::Jpeg1Click() {
  SaveDialog1.SetDefaultExt("JPG");
  SaveDialog1.SetFilters(kJpegFilters);
  if (!SaveDialog1.Execute(view_)) return;
  view_.SavePicture(PictureFormat::Jpeg, SaveDialog1.FileName());
}

}  // namespace morvane
