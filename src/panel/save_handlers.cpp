// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/control_panel.h"

#include "texts/texts.h"

// The two saves. Both write the picture as last drawn; neither redraws. A file that cannot be
// written throws, and the handler guard shows why. The view writes the file, since only it
// knows where files go.

namespace morvane {

namespace {

// The same in both of the window's languages.
std::string Filter(Message message) { return std::string(Text(message, Language::fr)); }
const FileFilter kBitmapFilters[] = {{Filter(Message::window_filter_bitmap), "*.bmp"},
                                     {Filter(Message::window_filter_all), "*.*"}};
const FileFilter kJpegFilters[] = {{Filter(Message::window_filter_jpeg), "*.JPG"},
                                   {Filter(Message::window_filter_all), "*.*"}};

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
