// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/bmp_writer.h"
#include "export/export_error.h"
#include "export/jpeg_writer.h"
#include "export/test_pattern.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

namespace morvane {
namespace {

// Replaces real files in a scratch folder, through ReplaceFile, StagedFiles and the picture
// writers, then reads the folder back to judge what was left. The tests prepare the old state with
// plain system calls, so the code under test has no part in it. Names are compared as well as
// contents, because a forgotten temporary file shows only there. Failures are compared by their
// full text, path and reason. The umask, working folder and file size limit belong to the whole
// process, so a test holds a changed one only for a short scope.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The stream is a temporary, so it is flushed and closed when the statement ends and the next line
// of a test sees the whole text.
void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The text of the ExportError that `action` throws, empty (and a failure) if it throws none.
std::string ExportErrorText(const std::function<void()>& action) {
  try {
    // Any other exception type passes through and fails the calling test.
    action();
  } catch (const ExportError& error) {
    return error.what();
  }
  // ASSERT macros cannot be used in a function that returns a value. This one records the failure
  // and goes on, so a table of cases still runs to its end.
  ADD_FAILURE() << "no ExportError thrown";
  return "";
}

// Both ids differ from root's 0, so a file that was recreated by root and not handed over shows
// up.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// Every name under a folder with its type, so that a FIFO replaced by a file shows.
using Listing = std::map<std::string, std::filesystem::file_type>;
// Recurses with the path so far as prefix, giving names relative to the top folder such as
// "pictures/kept.bmp".
void AddListing(const std::filesystem::path& folder, const std::string& prefix, Listing& listing) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = prefix + entry.path().filename().string();
    // Looks at the entry itself and not at what it points to: a link is listed as a link and never
    // entered, and one that dangles or loops causes no error.
    const std::filesystem::file_type type = entry.symlink_status().type();
    listing[name] = type;
    if (type == std::filesystem::file_type::directory)
      AddListing(entry.path(), name + "/", listing);
  }
}

Listing ListingOf(const std::filesystem::path& folder) {
  Listing listing;
  AddListing(folder, "", listing);
  return listing;
}

// Follows links, unlike the listing. If the call fails, the test is marked failed and a zeroed
// status comes back, so the caller can still go on.
struct stat StatusOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

// Sets the process's umask for the life of the object. umask() returns the old mask as it sets the
// new one, which is what the destructor puts back; a copy would restore it a second time, perhaps
// too late.
class UmaskScope {
public:
  explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
  ~UmaskScope() { ::umask(previous_); }
  UmaskScope(const UmaskScope&) = delete;
  UmaskScope& operator=(const UmaskScope&) = delete;

private:
  mode_t previous_;
};

// The expected message is built from the path as the caller gave it and the C library's own
// wording, so no system text is spelled out here.
std::string SystemText(const std::filesystem::path& target, int error) {
  return target.string() + ": " + std::strerror(error);
}

TEST(ReplaceFile, CreatesOrReplacesWithExactlyTheNewBytes) {
  ScratchFolder folder;
  ReplaceFile(folder / "new.bmp", Bytes("first"));
  // 39 bytes stand where 6 will go, so a tail left by writing over the old file without truncating
  // it would show.
  WriteText(folder / "old.bmp", "a longer picture that stood here before");
  ReplaceFile(folder / "old.bmp", Bytes("second"));

  EXPECT_EQ(FileBytes(folder / "new.bmp"), Bytes("first"));
  EXPECT_EQ(FileBytes(folder / "old.bmp"), Bytes("second"));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"new.bmp", "old.bmp"}));
}

// Staged files take their names only at the commit; a staging given up, or one whose second
// file fails, leaves every target as it was and no temporary file behind.
TEST(StagedFiles, RenamedAllAtTheCommitOrNotAtAll) {
  ScratchFolder folder;
  WriteText(folder / "pic.png", "the picture before");
  // A folder under the target's name is what makes the second Stage fail further down; it must
  // also survive every step.
  std::filesystem::create_directory(folder / "folder.csv");
  {
    // The block ends without a Commit, so the destructor alone has to remove both temporaries.
    StagedFiles files;
    files.Stage(folder / "pic.png", Bytes("new picture"));
    files.Stage(folder / "s.csv", Bytes("new samples"));
    EXPECT_EQ(FileBytes(folder / "pic.png"), Bytes("the picture before"));
  }
  EXPECT_EQ(FileBytes(folder / "pic.png"), Bytes("the picture before"));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"folder.csv", "pic.png"}));
  {
    StagedFiles files;
    files.Stage(folder / "pic.png", Bytes("new picture"));
    // The refusal has to come from Stage. Found only at the commit, it could come after pic.png
    // had already been renamed.
    EXPECT_THROW(files.Stage(folder / "folder.csv", Bytes("new samples")), ExportError);
  }
  EXPECT_EQ(FileBytes(folder / "pic.png"), Bytes("the picture before"));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"folder.csv", "pic.png"}));

  // One target exists and the other does not, so the commit is seen both replacing and creating.
  StagedFiles files;
  files.Stage(folder / "pic.png", Bytes("new picture"));
  files.Stage(folder / "s.csv", Bytes("new samples"));
  files.Commit();
  EXPECT_EQ(FileBytes(folder / "pic.png"), Bytes("new picture"));
  EXPECT_EQ(FileBytes(folder / "s.csv"), Bytes("new samples"));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"folder.csv", "pic.png", "s.csv"}));
}

// A bare name has an empty parent path, so the folder for the temporary file cannot be taken from
// the name as it stands.
TEST(ReplaceFile, ANameWithoutAFolderLandsInTheWorkingFolder) {
  ScratchFolder folder;
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  ReplaceFile("oscillogram01.bmp", Bytes("picture"));
  // Put back before the checks and before the scratch folder goes away, since later tests share
  // this process.
  std::filesystem::current_path(previous);

  EXPECT_EQ(FileBytes(folder / "oscillogram01.bmp"), Bytes("picture"));
  EXPECT_EQ(folder.Names(), std::set<std::string>{"oscillogram01.bmp"});
}

// The file gets the permissions of any new file, not those of a private temporary one.
TEST(ReplaceFile, NewFileHonoursTheUmask) {
  const struct {
    // The mode is 0666 with the umask's bits cleared: 0666 & ~027 = 0640. A temporary from mkstemp
    // would stay at 0600 under either mask.
    mode_t umask;
    mode_t mode;
  } kCases[] = {{022, 0644}, {027, 0640}};
  for (const auto& c : kCases) {
    ScratchFolder folder;
    {
      const UmaskScope umask(c.umask);
      ReplaceFile(folder / "oscillogram01.bmp", Bytes("picture"));
    }
    EXPECT_EQ(StatusOf(folder / "oscillogram01.bmp").st_mode & 0777, c.mode)
        << "umask " << std::oct << c.umask;
  }
}

// Runs as root too, where permissions stop nothing: each case fails on the path itself.
TEST(ReplaceFile, UnwritablePathThrowsTheSystemReasonAndChangesNothing) {
  const struct {
    const char* name;
    const char* target;
    std::string reason;
    // Builds the obstacle in a fresh folder. An ASSERT inside it ends only the lambda, not the
    // test.
    std::function<void(const ScratchFolder&)> prepare;
  } kCases[] = {
      {"folder is a file", "plain/oscillogram01.bmp", std::strerror(ENOTDIR),
       [](const ScratchFolder& folder) { WriteText(folder / "plain", "text"); }},
      {"folder is missing", "missing/oscillogram01.bmp", std::strerror(ENOENT),
       [](const ScratchFolder&) {}},
      {"target is a folder", "pictures", std::strerror(EISDIR),
       [](const ScratchFolder& folder) {
         std::filesystem::create_directory(folder / "pictures");
         // Content makes a loss visible: the recursive listing would miss this name if the folder
         // were emptied or replaced.
         WriteText(folder / "pictures" / "kept.bmp", "kept");
       }},
      {"link to a folder", "pictures.bmp", std::strerror(EISDIR),
       [](const ScratchFolder& folder) {
         std::filesystem::create_directory(folder / "pictures");
         std::filesystem::create_symlink("pictures", folder / "pictures.bmp");
       }},
      {"target is a FIFO", "pipe.bmp", "not a regular file",
       [](const ScratchFolder& folder) {
         // A rename over a FIFO would succeed, so the refusal depends on checking the type, and
         // its reason is a fixed text, not an errno message.
         ASSERT_EQ(::mkfifo((folder / "pipe.bmp").c_str(), 0644), 0);
       }},
      {"link loop", "loop.bmp", std::strerror(ELOOP),
       [](const ScratchFolder& folder) {
         // The link names itself. Creating it works because a link's target is not checked until
         // something follows it.
         std::filesystem::create_symlink("loop.bmp", folder / "loop.bmp");
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    c.prepare(folder);
    // Taken after the preparation, so the comparison covers only what the replace did; it sees
    // names and types, not contents.
    const Listing before = ListingOf(folder.Path());
    const std::filesystem::path target = folder / c.target;

    EXPECT_EQ(ExportErrorText([&] { ReplaceFile(target, Bytes("picture")); }),
              target.string() + ": " + c.reason);
    EXPECT_EQ(ListingOf(folder.Path()), before);
  }
}

// The new file keeps what the user set on the old one; owner and group only root may keep.
TEST(ReplaceFile, KeepsTheReplacedFilesMode) {
  for (const mode_t mode : {0600, 0644, 0640, 0755}) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    ScratchFolder folder;
    const std::filesystem::path target = folder / "oscillogram01.bmp";
    WriteText(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    // Under this mask a new file would get 0644, so 0600, 0640 and 0755 can only come from the old
    // file. The chmod above is not affected by a umask.
    const UmaskScope umask(022);
    ReplaceFile(target, Bytes("new"));

    EXPECT_EQ(FileBytes(target), Bytes("new"));
    // 07777 takes in the set-id and sticky bits too, so one added by mistake would fail.
    EXPECT_EQ(StatusOf(target).st_mode & 07777, mode);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"oscillogram01.bmp"});
  }
}

TEST(ReplaceFile, KeepsTheReplacedFilesOwnerAndGroupAsRoot) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  ScratchFolder folder;
  const std::filesystem::path target = folder / "oscillogram01.bmp";
  WriteText(target, "old");
  // 0604 is an unusual mode that no common umask produces, so finding it afterwards means it was
  // carried over.
  ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
  ASSERT_EQ(::chown(target.c_str(), kNobody, kNogroup), 0);
  ReplaceFile(target, Bytes("new"));

  const struct stat status = StatusOf(target);
  EXPECT_EQ(status.st_uid, kNobody);
  EXPECT_EQ(status.st_gid, kNogroup);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
  EXPECT_EQ(FileBytes(target), Bytes("new"));
}

// A link stays a link, and the file at the end of its chain gets the picture, as a shell's
// redirection would write it.
TEST(ReplaceFile, WritesThroughSymbolicLinks) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, where it points
    const char* written;
    const char* file;
    bool file_existed;
  } kCases[] = {
      {"link", {{"link.bmp", "target.bmp"}}, "link.bmp", "target.bmp", true},
      {"chain of two, relative to each link's folder",
       {{"first.bmp", "sub/second.bmp"}, {"sub/second.bmp", "target.bmp"}},
       "first.bmp",
       "sub/target.bmp",
       true},
      {"dangling link creates its target", {{"link.bmp", "new.bmp"}}, "link.bmp", "new.bmp", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    // Has to exist before the chain's second link can be created inside it.
    std::filesystem::create_directory(folder / "sub");
    if (c.file_existed) WriteText(folder / c.file, "old");
    for (const auto& [name, points_to] : c.links) {
      std::filesystem::create_symlink(points_to, folder / name);
    }
    const UmaskScope umask(022);
    ReplaceFile(folder / c.written, Bytes("new"));

    EXPECT_EQ(FileBytes(folder / c.file), Bytes("new"));
    EXPECT_EQ(StatusOf(folder / c.file).st_mode & 0777, 0644u);
    for (const auto& [name, points_to] : c.links) {
      // Reads the text stored in the link, so a link replaced by a file or pointed elsewhere is
      // noticed.
      EXPECT_EQ(std::filesystem::read_symlink(folder / name), points_to) << name;
    }
    // The listing goes into sub as well, where the chain's real target lies and a temporary could
    // be left.
    for (const auto& [name, type] : ListingOf(folder.Path())) {
      EXPECT_FALSE(name.ends_with(".tmp")) << name;
    }
  }
}

TEST(ReplaceFile, WriteStoppedPartWayLeavesTheOldFileWhole) {
  // Must outlive kWriters, whose bitmap and jpeg entries hold it by reference.
  const Canvas pattern = TestPattern();
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
  } kWriters[] = {
      {"bytes",
       [](const std::filesystem::path& path) {
         ReplaceFile(path, Bytes(std::string(20000, 'x')));
       }},
      {"bitmap", [&](const std::filesystem::path& path) { WriteBmp(pattern, path); }},
      {"jpeg", [&](const std::filesystem::path& path) { WriteJpeg(pattern, path); }},
  };
  for (const auto& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    ScratchFolder folder;
    const std::filesystem::path target = folder / "oscillogram01.bmp";
    WriteText(target, "the picture saved before");

    std::string text;
    {
      // 4096 bytes is less than any of the three writers produces; the 20000 bytes of the first
      // pass it part way. The block keeps the limit away from the checks that follow.
      const FileSizeLimit limit(4096);
      text = ExportErrorText([&] { writer.write(target); });
    }
    EXPECT_EQ(text, SystemText(target, EFBIG));
    EXPECT_EQ(FileBytes(target), Bytes("the picture saved before"));
    EXPECT_EQ(folder.Names(), std::set<std::string>{"oscillogram01.bmp"});
  }
}

}  // namespace
}  // namespace morvane
