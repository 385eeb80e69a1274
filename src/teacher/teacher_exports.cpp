// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's module: morvane-worksheet's writers, the same code as the program's, made to
// give the files instead of writing them. The page hands over the program's option words and
// takes the files out of the module's memory; for a SCORM package it first hands over the
// practice page's files, which the program reads from its --site folder.

#include <emscripten.h>

#include <cstdint>
#include <ctime>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/class_request.h"
#include "export/export_error.h"
#include "settings/render_oscillogram.h"
#include "settings/usage_error.h"
#include "worksheet/pdf_document.h"
#include "worksheet/qti_package.h"
#include "worksheet/question_bank.h"
#include "worksheet/scorm_package.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_options.h"
#include "worksheet/worksheet_refusals.h"

// How far a class set is, to the module's onProgress where the caller gave one.
EM_JS(void, ReportProgress, (int done, int total), {
  if (Module["onProgress"]) Module["onProgress"](done, total);
});

namespace {

// The program's exit statuses.
constexpr int kMade = 0;
constexpr int kNotMade = 1;
constexpr int kBadRequest = 2;

struct MadeFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

std::vector<MadeFile> made;
std::string message;
std::vector<morvane::ZipEntry> page_files;  // handed over for a SCORM package
// The page shows the module's messages as the program's are under an English locale.
constexpr morvane::Language kSaid = morvane::Language::en;

void Report(std::size_t done, std::size_t total) {
  ReportProgress(static_cast<int>(done), static_cast<int>(total));
}

// The files that morvane-worksheet would write for the same words, under the names they give.
std::vector<MadeFile> Make(const morvane::WorksheetOptions& options) {
  if (options.action != morvane::WorksheetAction::Write) {
    throw morvane::UsageError(morvane::Message::teacher_makes_files);
  }
  if (options.format == morvane::WorksheetFormat::Moodle) {
    return {{options.output, morvane::MakeQuestionBank(options.request)}};
  }
  if (options.format == morvane::WorksheetFormat::Qti) {
    return {{options.output, morvane::MakeQtiPackage(options.request)}};
  }
  if (options.format == morvane::WorksheetFormat::Scorm) {
    if (!options.site.empty()) {
      throw morvane::UsageError(morvane::Message::teacher_no_site);
    }
    return {{options.output, morvane::MakeScormPackage(options.request, page_files)}};
  }
  const bool key_apart = !options.key_output.empty();
  if (key_apart && options.key_output == options.output) {
    throw morvane::UsageError(morvane::SameFileRefusal(options.key_output, options.output));
  }
  morvane::WorksheetFiles files = morvane::MakeWorksheet(options.request, key_apart, Report);
  std::vector<MadeFile> result{{options.output, std::move(files.sheets)}};
  if (key_apart) result.push_back({options.key_output, std::move(files.key)});
  return result;
}

// The most variants the words' kinds, seed and level allow a class set, as the program checks
// them; -1 where the words are refused, with the reason in `message`.
int MostVariantsOf(std::vector<std::string_view> words) {
  // Read as a request of one variant, the last count given being the one taken: the count and the
  // file are not what is asked here.
  words.insert(words.end(), {"--variants", "1", "-o", "variants.xml"});
  try {
    const morvane::WorksheetRequest request =
        morvane::ParseWorksheetOptions(words, std::time(nullptr)).request;
    return static_cast<int>(
        morvane::MostCount(request.kinds, request.seed, morvane::kClassSetCounts, request.level));
  } catch (const morvane::UsageError& error) {
    message = error.what();
  }
  return -1;
}

int MakeFromWords(const std::vector<std::string_view>& words) {
  try {
    made = Make(morvane::ParseWorksheetOptions(words, std::time(nullptr)));
    return kMade;
  } catch (const morvane::UsageError& error) {
    message = error.what();
    return kBadRequest;
  } catch (const morvane::DrawingFault& fault) {
    message = morvane::Say(morvane::Message::worksheet_cannot_draw, kSaid, {fault.what()});
  } catch (const morvane::DocumentError& error) {
    message = error.what();
  } catch (const morvane::ExportError& error) {
    message = error.what();
  } catch (const std::bad_alloc&) {
    message = std::string(morvane::Text(morvane::Message::out_of_memory, kSaid));
  }
  return kNotMade;
}

}  // namespace

extern "C" {

// Makes the files for morvane-worksheet's option words (`count` of them, without the program's
// name), which keep them until the next call. Returns the program's exit status: 0 made, 2 a
// request the program refuses, 1 the files cannot be made; morvane_teacher_message() says why.
EMSCRIPTEN_KEEPALIVE int morvane_teacher_make(int count, const char* const* words) {
  made.clear();
  message.clear();
  return MakeFromWords(std::vector<std::string_view>(words, words + count));
}

// The most variants for the words' kinds, seed and level (their --variants left out), or -1 with
// morvane_teacher_message() saying why the words are refused.
EMSCRIPTEN_KEEPALIVE int morvane_teacher_most_variants(int count, const char* const* words) {
  message.clear();
  return MostVariantsOf(std::vector<std::string_view>(words, words + count));
}

// The variants of a class set where the words give no --variants.
EMSCRIPTEN_KEEPALIVE int morvane_teacher_usual_variants() {
  return static_cast<int>(morvane::kClassSetCounts.usual);
}

// One of the practice page's files for the SCORM packages made after it, as the site names it
// ("morvane-practice.html"); `size` bytes, copied. A name handed over again replaces its bytes.
EMSCRIPTEN_KEEPALIVE void morvane_teacher_hand_file(const char* name, const std::uint8_t* bytes,
                                                    int size) {
  std::vector<std::uint8_t> copy(bytes, bytes + size);
  for (morvane::ZipEntry& file : page_files) {
    if (file.name == name) {
      file.bytes = std::move(copy);
      return;
    }
  }
  page_files.push_back({name, std::move(copy)});
}

EMSCRIPTEN_KEEPALIVE const char* morvane_teacher_message() { return message.c_str(); }

// The files made: the class set (or the bank), then the key where it is apart.
EMSCRIPTEN_KEEPALIVE int morvane_teacher_file_count() { return static_cast<int>(made.size()); }

EMSCRIPTEN_KEEPALIVE const char* morvane_teacher_file_name(int index) {
  return made.at(static_cast<std::size_t>(index)).name.c_str();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* morvane_teacher_file_bytes(int index) {
  return made.at(static_cast<std::size_t>(index)).bytes.data();
}

EMSCRIPTEN_KEEPALIVE int morvane_teacher_file_size(int index) {
  return static_cast<int>(made.at(static_cast<std::size_t>(index)).bytes.size());
}

}  // extern "C"
