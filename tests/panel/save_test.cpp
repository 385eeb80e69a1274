#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "export/bmp_writer.h"
#include "panel/panel_fixture.h"
#include "panel/save_dialog_memory.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

// The two saves through their shared dialog: what it proposes, what it remembers, the file
// written, and a save that fails.

namespace morvane {

namespace {

const std::string kBitmapFilters = " | Bitmap files (*.bmp) *.bmp; All files *.*; ";
const std::string kJpegFilters = " | JPEG files (*.JPG) *.JPG; All files *.*; ";

std::vector<std::uint8_t> Head(const std::vector<std::uint8_t>& bytes, std::size_t count) {
  return {bytes.begin(),
          bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size()))};
}

const std::vector<std::uint8_t> kBmpSignature = {'B', 'M'};
const std::vector<std::uint8_t> kJpegSignature = {0xFF, 0xD8, 0xFF};

class SaveTest : public PanelTest {
protected:
  ScratchFolder folder;
};

TEST_F(SaveTest, FirstUseProposesTheStartNameAndAddsTheExtension) {
  Start();
  view.save_answers = {SaveDialogChoice{(folder / "oscillogram01").string(), 0},
                       SaveDialogChoice{(folder / "oscillogram01").string(), 0}};
  panel.Enregistrersous1Click();
  panel.Jpeg1Click();
  EXPECT_EQ(view.TakeLog(),
            (std::vector<std::string>{
                "ask oscillogram01" + kBitmapFilters + "0",
                "ask " + (folder / "oscillogram01.bmp").string() + kJpegFilters + "0"}));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"oscillogram01.JPG", "oscillogram01.bmp"}));
  // The picture as last drawn, byte for byte.
  EXPECT_EQ(FileBytes(folder / "oscillogram01.bmp"), BmpBytes(panel.Picture()));
  EXPECT_EQ(Head(FileBytes(folder / "oscillogram01.JPG"), 3), kJpegSignature);
}

TEST_F(SaveTest, TheNameAndFilterLastConfirmedAreProposedByEitherCommand) {
  Start();
  const std::string name = (folder / "X.bmp").string();
  view.save_answers = {SaveDialogChoice{name, 1}, std::nullopt, SaveDialogChoice{name, 1}};
  panel.Enregistrersous1Click();
  panel.Enregistrersous1Click();  // cancelled: remembers nothing new
  panel.Jpeg1Click();
  EXPECT_EQ(view.TakeLog(), (std::vector<std::string>{"ask oscillogram01" + kBitmapFilters + "0",
                                                      "ask " + name + kBitmapFilters + "1",
                                                      "ask " + name + kJpegFilters + "1"}));
  // The JPEG replaced the bitmap under its name, without a question.
  EXPECT_EQ(folder.Names(), std::set<std::string>{"X.bmp"});
  EXPECT_EQ(Head(FileBytes(folder / "X.bmp"), 3), kJpegSignature);
}

TEST_F(SaveTest, ACancelledDialogWritesNothing) {
  Start();
  panel.Jpeg1Click();
  EXPECT_TRUE(folder.Names().empty());
}

TEST_F(SaveTest, AnotherExtensionIsKept) {
  Start();
  view.save_answers = {SaveDialogChoice{(folder / "shot.png").string(), 0}};
  panel.Enregistrersous1Click();
  EXPECT_EQ(Head(FileBytes(folder / "shot.png"), 2), kBmpSignature);
}

TEST_F(SaveTest, ASaveThatFailsIsShownAndChangesNothing) {
  Start();
  view.save_answers = {SaveDialogChoice{(folder / "missing" / "shot.bmp").string(), 0}};
  panel.Handle([this] { panel.Enregistrersous1Click(); });
  const std::vector<std::string> log = view.TakeLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(log[1].starts_with("error ")) << log[1];
  EXPECT_TRUE(folder.Names().empty());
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
