// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/panel_fixture.h"
#include "panel/save_dialog_memory.h"

// The two saves through their shared dialog: what it proposes, what it remembers, what it
// asks the view to write, and a save that fails. The files themselves are the window's tests'.

namespace morvane {

namespace {

const std::string kBitmapFilters = " | Bitmap files (*.bmp) *.bmp; All files *.*; ";
const std::string kJpegFilters = " | JPEG files (*.JPG) *.JPG; All files *.*; ";

using SaveTest = PanelTest;

TEST_F(SaveTest, FirstUseProposesTheStartNameAndAddsTheExtension) {
  Start();
  view.save_answers = {SaveDialogChoice{"oscillogram01", 0}, SaveDialogChoice{"oscillogram01", 0}};
  panel.Enregistrersous1Click();
  panel.Jpeg1Click();
  EXPECT_EQ(view.TakeLog(),
            (std::vector<std::string>{
                "ask oscillogram01" + kBitmapFilters + "0", "save bitmap oscillogram01.bmp",
                "ask oscillogram01.bmp" + kJpegFilters + "0", "save jpeg oscillogram01.JPG"}));
}

TEST_F(SaveTest, TheNameAndFilterLastConfirmedAreProposedByEitherCommand) {
  Start();
  view.save_answers = {SaveDialogChoice{"/tmp/X.bmp", 1}, std::nullopt,
                       SaveDialogChoice{"/tmp/X.bmp", 1}};
  panel.Enregistrersous1Click();
  panel.Enregistrersous1Click();  // cancelled: remembers nothing new, writes nothing
  panel.Jpeg1Click();
  EXPECT_EQ(view.TakeLog(), (std::vector<std::string>{
                                "ask oscillogram01" + kBitmapFilters + "0",
                                "save bitmap /tmp/X.bmp", "ask /tmp/X.bmp" + kBitmapFilters + "1",
                                "ask /tmp/X.bmp" + kJpegFilters + "1", "save jpeg /tmp/X.bmp"}));
}

TEST_F(SaveTest, AnotherExtensionIsKept) {
  Start();
  view.save_answers = {SaveDialogChoice{"shot.png", 0}};
  panel.Enregistrersous1Click();
  EXPECT_EQ(view.TakeLog().back(), "save bitmap shot.png");
}

TEST_F(SaveTest, ASaveThatFailsIsShownAndRemembered) {
  Start();
  view.unwritable_name = "full/shot.bmp";
  view.save_answers = {SaveDialogChoice{"full/shot", 1}};
  panel.Handle([this] { panel.Enregistrersous1Click(); });
  panel.Jpeg1Click();
  EXPECT_EQ(view.TakeLog(), (std::vector<std::string>{"ask oscillogram01" + kBitmapFilters + "0",
                                                      "error No space left on device",
                                                      "ask full/shot.bmp" + kJpegFilters + "1"}));
}

// The same judgement as the desktop's file dialog: the text after the last dot of the last
// part of the name.
TEST(HasExtensionTest, LooksAtTheLastPartOfTheName) {
  struct Case {
    const char* path;
    bool has_extension;
  };
  for (const Case& c : {Case{"shot", false}, Case{"shot.bmp", true}, Case{"shot.tar.gz", true},
                        Case{"shot.", false}, Case{".hidden", true}, Case{"dir.d/shot", false},
                        Case{"/tmp/dir.d/shot.JPG", true}, Case{"dir/", false}, Case{"a/.b", true},
                        Case{".", false}, Case{"..", false}, Case{"", false}})
    EXPECT_EQ(HasExtension(c.path), c.has_extension) << c.path;
}

}  // namespace

}  // namespace morvane
