// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/zip_archive.h"

#include <zlib.h>

#include <limits>
#include <set>

#include "export/export_error.h"
#include "model/shown_as_data.h"

namespace morvane {

namespace {

// Builds a zip archive in memory in one forward pass. ZipArchive first has CheckEntries refuse
// entries that the format's 16- and 32-bit fields cannot hold, then writes a local header, name
// and bytes for each entry, then a directory that repeats those fields with each entry's offset,
// then the end record. LittleEndian collects the output, and its current size supplies the
// offsets; the CRCs from the first loop are kept for the second.
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfCentral = 0x06054b50;
// Version 1.0 reads stored entries; bit 11 says the names are UTF-8.
constexpr std::uint16_t kVersion = 10;
constexpr std::uint16_t kUtf8Names = 0x0800;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kMidnight = 0;
constexpr std::uint16_t kFirstOfJanuary1980 =
    (1 << 5) | 1;  // (year - 1980) << 9 | month << 5 | day

// Without the 64-bit extension, a count, size or offset with all bits set means that the real
// value stands in a 64-bit record, so these maxima are themselves refused below, except as a
// name's length.
constexpr std::size_t kMost16 = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t kMost32 = std::numeric_limits<std::uint32_t>::max();

class LittleEndian {
public:
  // Low byte first; bits above 16 are dropped without notice, so the range must be checked
  // beforehand. 0x0800 goes out as 00 08.
  void U16(std::size_t value) {
    for (int shift = 0; shift < 16; shift += 8)
      bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void U32(std::size_t value) {
    for (int shift = 0; shift < 32; shift += 8)
      bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void Bytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }
  void Text(const std::string& text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
  std::size_t Size() const { return bytes_.size(); }
  std::vector<std::uint8_t> Take() && { return std::move(bytes_); }

private:
  std::vector<std::uint8_t> bytes_;
};

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  // zlib's starting value, 0, is also the result for an empty entry, as the loop then never runs.
  uLong crc = crc32(0L, Z_NULL, 0);
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t part =
        std::min<std::size_t>(bytes.size() - at, std::numeric_limits<uInt>::max());
    crc = crc32(crc, bytes.data() + at, static_cast<uInt>(part));
    at += part;
  }
  return static_cast<std::uint32_t>(crc);
}

// The fields a local header and the central directory's record share, from the version needed
// to the lengths of the name and of the extra field.
void CommonFields(LittleEndian& out, const ZipEntry& entry, std::uint32_t crc) {
  out.U16(kVersion);
  out.U16(kUtf8Names);
  out.U16(kStored);
  out.U16(kMidnight);
  out.U16(kFirstOfJanuary1980);
  out.U32(crc);
  // Compressed, then uncompressed size: equal because the entry is stored.
  out.U32(entry.bytes.size());
  out.U32(entry.bytes.size());
  out.U16(entry.name.size());
  out.U16(0);
}

void CheckEntries(std::span<const ZipEntry> entries) {
  if (entries.size() >= kMost16) throw ExportError("too many files for one zip archive");
  std::set<std::string> names;
  for (const ZipEntry& entry : entries) {
    if (entry.name.empty() || entry.name.size() > kMost16) {
      throw ExportError("a zip archive's file needs a name of 1 to 65535 bytes");
    }
    if (entry.bytes.size() >= kMost32) {
      throw ExportError(ShownAsData(entry.name) + ": too large for a zip archive");
    }
    if (!names.insert(entry.name).second) {
      throw ExportError(ShownAsData(entry.name) + ": twice in one zip archive");
    }
  }
}

}  // namespace

std::vector<std::uint8_t> ZipArchive(std::span<const ZipEntry> entries) {
  CheckEntries(entries);
  LittleEndian out;
  std::vector<std::size_t> offsets;
  std::vector<std::uint32_t> crcs;
  for (const ZipEntry& entry : entries) {
    // Taken before the header is written, as the directory must point at its first byte. The
    // header takes 30 bytes, so after a first entry with a 5-byte name and 10 bytes of data the
    // next offset is 45.
    offsets.push_back(out.Size());
    crcs.push_back(Crc32(entry.bytes));
    out.U32(kLocalHeader);
    CommonFields(out, entry, crcs.back());
    out.Text(entry.name);
    out.Bytes(entry.bytes);
  }
  const std::size_t directory = out.Size();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out.U32(kCentralHeader);
    out.U16(kVersion);  // made by: MS-DOS attributes, none set
    CommonFields(out, entries[i], crcs[i]);
    out.U16(0);  // comment
    out.U16(0);  // disk
    out.U16(0);  // internal attributes
    out.U32(0);  // external attributes
    out.U32(offsets[i]);
    out.Text(entries[i].name);
  }
  const std::size_t directory_size = out.Size() - directory;
  // No offset written above, nor the directory's own, exceeds the size here, so one check covers
  // them; the exception discards any that U32 cut short.
  if (out.Size() >= kMost32) throw ExportError("the files are too large for one zip archive");
  out.U32(kEndOfCentral);
  out.U16(0);  // this disk
  out.U16(0);  // the directory's disk
  out.U16(entries.size());
  out.U16(entries.size());
  out.U32(directory_size);
  out.U32(directory);
  out.U16(0);  // comment
  return std::move(out).Take();
}

}  // namespace morvane
