#include "export/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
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

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The text of the ExportError that `action` throws, empty (and a failure) if it throws none.
std::string ExportErrorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const ExportError& error) {
    return error.what();
  }
  ADD_FAILURE() << "no ExportError thrown";
  return "";
}

std::string SystemText(const std::filesystem::path& target, int error) {
  return target.string() + ": " + std::strerror(error);
}

TEST(ReplaceFile, CreatesOrReplacesWithExactlyTheNewBytes) {
  ScratchFolder folder;
  ReplaceFile(folder / "new.bmp", Bytes("first"));
  WriteText(folder / "old.bmp", "a longer picture that stood here before");
  ReplaceFile(folder / "old.bmp", Bytes("second"));

  EXPECT_EQ(FileBytes(folder / "new.bmp"), Bytes("first"));
  EXPECT_EQ(FileBytes(folder / "old.bmp"), Bytes("second"));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"new.bmp", "old.bmp"}));
}

TEST(ReplaceFile, ANameWithoutAFolderLandsInTheWorkingFolder) {
  ScratchFolder folder;
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  ReplaceFile("oscillogram01.bmp", Bytes("picture"));
  std::filesystem::current_path(previous);

  EXPECT_EQ(FileBytes(folder / "oscillogram01.bmp"), Bytes("picture"));
  EXPECT_EQ(folder.Names(), std::set<std::string>{"oscillogram01.bmp"});
}

// The file gets the permissions of any new file, not those of a private temporary one.
TEST(ReplaceFile, NewFileHonoursTheUmask) {
  const struct {
    mode_t umask;
    mode_t mode;
  } kCases[] = {{022, 0644}, {027, 0640}};
  for (const auto& c : kCases) {
    ScratchFolder folder;
    const mode_t previous = ::umask(c.umask);
    ReplaceFile(folder / "oscillogram01.bmp", Bytes("picture"));
    ::umask(previous);
    struct stat status {};
    ASSERT_EQ(::stat((folder / "oscillogram01.bmp").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, c.mode) << "umask " << std::oct << c.umask;
  }
}

// Runs as root too, where permissions stop nothing: each case fails on the path itself.
TEST(ReplaceFile, UnwritablePathThrowsTheSystemReasonAndLeavesNothingBehind) {
  const struct {
    const char* name;
    const char* target;
    int error;
    std::function<void(const ScratchFolder&)> prepare;
  } kCases[] = {
      {"folder is a file", "plain/oscillogram01.bmp", ENOTDIR,
       [](const ScratchFolder& folder) { WriteText(folder / "plain", "text"); }},
      {"folder is missing", "missing/oscillogram01.bmp", ENOENT, [](const ScratchFolder&) {}},
      {"target is a folder", "pictures", EISDIR,
       [](const ScratchFolder& folder) {
         std::filesystem::create_directory(folder / "pictures");
         WriteText(folder / "pictures" / "kept.bmp", "kept");
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    c.prepare(folder);
    const std::set<std::string> names = folder.Names();
    const std::filesystem::path target = folder / c.target;

    EXPECT_EQ(ExportErrorText([&] { ReplaceFile(target, Bytes("picture")); }),
              SystemText(target, c.error));
    EXPECT_EQ(folder.Names(), names);
  }
}

TEST(ReplaceFile, WriteStoppedPartWayLeavesTheOldFileWhole) {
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
