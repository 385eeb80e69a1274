// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pixel_assertions.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>

#include "support/pixel_queries.h"
#include "support/png_io.h"

namespace morvane {

namespace {

namespace fs = std::filesystem;

// Compares a canvas with ASCII art, another canvas or a PNG on disk, and turns a mismatch into a
// failure that says where it is. MatchesPicture and MatchesGolden share a path: Compare counts the
// differing pixels and keeps the first in row order, and Describe puts that into words. PixelsAre
// instead walks one region, drawing the actual art as it goes for SideBySide to print.
// MatchesGolden also writes files: the golden itself when the environment asks for it, otherwise
// the actual and diff pictures after a mismatch.
std::string Rgb(Colour c) {
  std::ostringstream out;
  out << "RGB(" << RedOf(c) << ", " << GreenOf(c) << ", " << BlueOf(c) << ")";
  return out.str();
}

// The map is walked in key order, so of two characters with the same colour the smaller one is
// returned.
char LegendCharOf(Colour colour, const std::map<char, Colour>& legend) {
  for (const auto& [ch, c] : legend) {
    if (c == colour) return ch;
  }
  return '?';
}

// right and bottom are exclusive, so they may equal the picture's width and height. An empty
// region, with left equal to right, passes.
bool Inside(Rect r) {
  return r.left >= 0 && r.top >= 0 && r.right <= Canvas::kWidth && r.bottom <= Canvas::kHeight &&
         r.left <= r.right && r.top <= r.bottom;
}

// Needs at least as many actual rows as expected ones, since both are read with the same index;
// PixelsAre ensures this by its shape check.
std::string SideBySide(const std::vector<std::string>& expected,
                       const std::vector<std::string>& actual) {
  constexpr std::string_view kLeftTitle = "expected";
  std::size_t column = kLeftTitle.size();
  // The left column is never narrower than its title, which keeps the padding counts from going
  // below zero. With rows of 3 characters it is 8 wide, so each row gets 8 - 3 + 3 = 8 spaces.
  for (const std::string& row : expected) column = std::max(column, row.size());
  std::ostringstream out;
  out << kLeftTitle << std::string(column - kLeftTitle.size() + 3, ' ') << "actual\n";
  for (std::size_t y = 0; y < expected.size(); ++y) {
    out << expected[y] << std::string(column - expected[y].size() + 3, ' ') << actual[y]
        << (expected[y] == actual[y] ? "\n" : "   <\n");
  }
  return out.str();
}

bool UpdatingGoldens() {
  const char* flag = std::getenv("MORVANE_UPDATE_GOLDENS");
  // Just the exact value "1" switches writing on; an empty value or "true" still compares.
  return flag != nullptr && std::string_view(flag) == "1";
}

fs::path GoldenPath(const std::string& golden_path) {
  const fs::path path(golden_path);
  return path.is_relative() ? fs::path(MORVANE_TESTS_SOURCE_DIR) / path : path;
}

struct Difference {
  int count = 0;
  Point first = {0, 0};
};

Difference Compare(const Canvas& actual, const Canvas& expected) {
  Difference difference;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      if (expected.Pixel(x, y) == actual.Pixel(x, y)) continue;
      // The count is tested before it goes up, so first is set once, at the topmost and then
      // leftmost difference.
      if (difference.count++ == 0) difference.first = {x, y};
    }
  }
  return difference;
}

// Means something only when count is above 0: without a difference, first is still (0, 0). The
// callers test the count beforehand.
std::string Describe(const Difference& difference, const Canvas& actual, const Canvas& expected) {
  const auto [x, y] = difference.first;
  std::ostringstream out;
  out << difference.count << " pixels differ, first at (" << x << ", " << y << "): expected "
      << Rgb(expected.Pixel(x, y)) << ", actual " << Rgb(actual.Pixel(x, y));
  return out.str();
}

// Unchanged pixels faded to a light grey, differing ones red.
Canvas DiffPicture(const Canvas& expected, const Canvas& actual) {
  Canvas diff;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const Colour e = expected.Pixel(x, y);
      if (e != actual.Pixel(x, y)) {
        diff.SetPixel(x, y, clRed);
        continue;
      }
      // The weights add up to 1000, so the brightness is 0 to 255 and a quarter of it 0 to 63.
      // Black becomes 191 and white 191 + 63 = 254, and a grey can never be taken for the red of a
      // difference.
      const auto grey = static_cast<Colour>(
          191 + (RedOf(e) * 299 + GreenOf(e) * 587 + BlueOf(e) * 114) / 1000 / 4);
      diff.SetPixel(x, y, grey << 16 | grey << 8 | grey);
    }
  }
  return diff;
}

}  // namespace

testing::AssertionResult PixelsAre(const Canvas& canvas, Rect region,
                                   const std::vector<std::string>& rows,
                                   const std::map<char, Colour>& legend) {
  if (!Inside(region)) {
    return testing::AssertionFailure() << "region " << region << " leaves the picture";
  }
  // The loops below index rows by region offsets without a bounds check, so each row must have
  // exactly the region's size.
  const bool shaped = std::ssize(rows) == region.Height() &&
                      std::all_of(rows.begin(), rows.end(), [&](const std::string& row) {
                        return std::ssize(row) == region.Width();
                      });
  if (!shaped) {
    return testing::AssertionFailure() << "the expected art is not " << region.Width() << " x "
                                       << region.Height() << " like region " << region;
  }
  std::vector<std::string> actual;
  std::optional<Point> first;
  Colour wanted = clWhite;
  Colour found = clWhite;
  for (int y = region.top; y < region.bottom; ++y) {
    std::string row;
    for (int x = region.left; x < region.right; ++x) {
      const char expected_char =
          rows[static_cast<std::size_t>(y - region.top)][static_cast<std::size_t>(x - region.left)];
      const auto entry = legend.find(expected_char);
      // A character without a colour is a mistake in the expectation, so it ends the comparison at
      // once, even if a differing pixel was already found.
      if (entry == legend.end()) {
        return testing::AssertionFailure()
               << "'" << expected_char << "' is not in the legend (row " << y - region.top << ")";
      }
      const Colour pixel = canvas.Pixel(x, y);
      row += LegendCharOf(pixel, legend);
      // Only the first difference is kept, but the loop goes on, because the failure message needs
      // the complete actual art.
      if (pixel != entry->second && !first) {
        first = Point{x, y};
        wanted = entry->second;
        found = pixel;
      }
    }
    actual.push_back(row);
  }
  if (!first) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "region " << region << " differs first at (" << first->x << ", " << first->y
         << "): expected " << ColourName(wanted) << ", actual " << ColourName(found) << "\n"
         << SideBySide(rows, actual);
}

testing::AssertionResult MatchesPicture(const Canvas& actual, const Canvas& expected) {
  const Difference difference = Compare(actual, expected);
  if (difference.count == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Describe(difference, actual, expected);
}

testing::AssertionResult MatchesGolden(const Canvas& canvas, const std::string& golden_path) {
  const fs::path golden = GoldenPath(golden_path);
  try {
    if (UpdatingGoldens()) {
      // Lets the first golden of a new folder be written.
      fs::create_directories(golden.parent_path());
      WritePng(canvas, golden);
      return testing::AssertionSuccess() << "wrote " << golden;
    }
    if (!fs::exists(golden)) {
      return testing::AssertionFailure()
             << "no golden " << golden << "; run with MORVANE_UPDATE_GOLDENS=1 to write it";
    }
    const Canvas expected = ReadPng(golden);
    // The canvas under test goes first here and in Describe, which labels the colours "actual" and
    // "expected" by position.
    const Difference difference = Compare(canvas, expected);
    if (difference.count == 0) return testing::AssertionSuccess();
    const fs::path stem = fs::current_path() / golden.stem();
    const fs::path actual_png = stem.string() + ".actual.png";
    const fs::path diff_png = stem.string() + ".diff.png";
    WritePng(canvas, actual_png);
    WritePng(DiffPicture(expected, canvas), diff_png);
    return testing::AssertionFailure() << golden << ": " << Describe(difference, canvas, expected)
                                       << "\nwrote " << actual_png << " and " << diff_png;
  } catch (const std::exception& error) {
    // An exception from reading or writing, such as ReadPng's for a picture of another size,
    // becomes an ordinary failure with its text.
    return testing::AssertionFailure() << error.what();
  }
}

}  // namespace morvane
