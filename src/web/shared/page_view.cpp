// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/shared/page_view.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "export/bmp_writer.h"
#include "export/export_error.h"
#include "export/jpeg_quality.h"
#include "panel/decimal_separator.h"
#include "panel/picture_description.h"
#include "web/shared/colour_text.h"
#include "web/shared/picture_rgba.h"
#include "web/shared/readable_colour.h"

// Each Module.view method has one JavaScript function here. Strings cross as UTF-8; a string
// coming back is allocated with malloc by the JavaScript side (allocateUTF8) and freed here.

// clang-format off
EM_JS(char*, MorvaneViewText, (const char* name), {
  return allocateUTF8(String(Module.view.text(UTF8ToString(name))));
});

EM_JS(void, MorvaneViewSetText, (const char* name, const char* text, int size), {
  Module.view.setText(UTF8ToString(name), UTF8ToString(text, size));
});

EM_JS(void, MorvaneViewSetFontColour, (const char* name, const char* colour), {
  Module.view.setFontColour(UTF8ToString(name), UTF8ToString(colour));
});

EM_JS(void, MorvaneViewSetChecked, (const char* name, int checked), {
  Module.view.setChecked(UTF8ToString(name), checked !== 0);
});

// The items arrive joined by newlines, which no item holds.
EM_JS(void, MorvaneViewSetItems, (const char* name, const char* items), {
  const joined = UTF8ToString(items);
  Module.view.setItems(UTF8ToString(name), joined === "" ? [] : joined.split("\n"));
});

EM_JS(void, MorvaneViewSetItemIndex, (const char* name, int index), {
  Module.view.setItemIndex(UTF8ToString(name), index);
});

// The bytes in the module's own memory, without a copy: the page puts them on its canvas at
// once, and a copy of the whole picture, a new buffer at every redraw, costs more than the
// canvas. They hold until the call returns.
EM_JS(void, MorvaneViewShowPicture, (const unsigned char* rgba, int size), {
  Module.view.showPicture(new Uint8ClampedArray(HEAPU8.buffer, rgba, size));
});

EM_JS(void, MorvaneViewSetLanguages, (const char* window, const char* page), {
  Module.view.setLanguages(UTF8ToString(window), UTF8ToString(page));
});

EM_JS(void, MorvaneViewDescribePicture, (const char* text), {
  Module.view.describePicture(UTF8ToString(text));
});

EM_ASYNC_JS(void, MorvaneViewShowMessage, (const char* text, const char* caption), {
  await Module.view.showMessage(UTF8ToString(text), UTF8ToString(caption));
});

EM_ASYNC_JS(void, MorvaneViewShowError, (const char* text), {
  await Module.view.showError(UTF8ToString(text));
});

EM_JS(char*, MorvaneViewBrowserLanguages, (), {
  return allocateUTF8(String(Module.view.browserLanguages()));
});

EM_JS(char*, MorvaneViewDecimalSeparator, (), {
  return allocateUTF8(String(Module.view.decimalSeparator()));
});

// `filters`: three strings for each of `count` filters, its description, pattern and caption.
// The chosen filter's index goes to *filter_index; the name comes back, or null when the user
// cancelled.
EM_ASYNC_JS(char*, MorvaneViewAskSaveFileName, (const char* file_name, const char* const* filters,
                                                int count, int* filter_index), {
  const list = [];
  for (let i = 0; i < count; ++i) {
    const text = (field) => UTF8ToString(HEAPU32[(filters >> 2) + 3 * i + field]);
    list.push({ description: text(0), pattern: text(1), caption: text(2) });
  }
  const answer = await Module.view.askSaveFileName(UTF8ToString(file_name), list,
                                                   HEAP32[filter_index >> 2]);
  if (answer === null || answer === undefined) return 0;
  HEAP32[filter_index >> 2] = answer.filterIndex;
  return allocateUTF8(String(answer.fileName));
});

// bytes == 0: the page encodes its canvas itself, at `quality` (0 to 1) for a JPEG.
EM_ASYNC_JS(char*, MorvaneViewSavePicture, (const char* format, const char* file_name,
                                            const unsigned char* bytes, int size, double quality), {
  const data = bytes === 0 ? null : new Uint8Array(HEAPU8.subarray(bytes, bytes + size));
  const error = await Module.view.savePicture(UTF8ToString(format), UTF8ToString(file_name), data,
                                              quality);
  return allocateUTF8(error ? String(error) : "");
});
// clang-format on

namespace morvane {

namespace {

// A control's name as a C string: the names are literals, so their views end in a null.
const char* Name(Control control) { return ControlName(control).data(); }

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};
using JsString = std::unique_ptr<char, FreeDeleter>;

}  // namespace

std::string PageView::Text(Control field) { return JsString(MorvaneViewText(Name(field))).get(); }

void PageView::SetText(Control control, std::string_view text) {
  MorvaneViewSetText(Name(control), text.data(), static_cast<int>(text.size()));
}

void PageView::SetFontColour(Control field, Colour colour) {
  MorvaneViewSetFontColour(Name(field), ColourText(ReadableOnWhite(colour)).c_str());
}

void PageView::SetChecked(Control item, bool checked) {
  MorvaneViewSetChecked(Name(item), checked ? 1 : 0);
  if (item != Control::Franais1) return;
  window_language_ = checked ? Language::fr : Language::en;
  TellLanguages();
}

void PageView::SetOwnLanguage(std::optional<Language> language) {
  own_language_ = language;
  TellLanguages();
}

// The codes are the table's string literals, which end in a null.
void PageView::TellLanguages() {
  MorvaneViewSetLanguages(About(window_language_).code.data(), About(PageLanguage()).code.data());
}

void PageView::SetItems(Control group, std::span<const std::string_view> items) {
  std::string joined;
  for (const std::string_view item : items) {
    if (!joined.empty()) joined += '\n';
    joined += item;
  }
  MorvaneViewSetItems(Name(group), joined.c_str());
}

void PageView::SetItemIndex(Control group, int index) {
  MorvaneViewSetItemIndex(Name(group), index);
}

void PageView::ShowPicture() {
  if (picture_ == nullptr) return;
  PictureToRgba(*picture_, rgba_);
  MorvaneViewShowPicture(rgba_.data(), static_cast<int>(rgba_.size()));
  MorvaneViewDescribePicture(PictureDescription(PageLanguage()).c_str());
}

// The box opens over the picture as drawn so far.
void PageView::ShowMessage(const std::string& text, const std::string& caption) {
  ShowPicture();
  MorvaneViewShowMessage(text.c_str(), caption.c_str());
}

void PageView::ShowError(const std::string& text) { MorvaneViewShowError(text.c_str()); }

std::string PageView::BrowserLanguages() { return JsString(MorvaneViewBrowserLanguages()).get(); }

char PageView::DecimalSeparator() {
  return DecimalSeparatorFor(JsString(MorvaneViewDecimalSeparator()).get());
}

std::optional<SaveDialogChoice> PageView::AskSaveFileName(const std::string& file_name,
                                                          std::span<const FileFilter> filters,
                                                          int filter_index) {
  std::vector<std::string> captions;
  std::vector<const char*> texts;
  for (const FileFilter& filter : filters) captions.push_back(FilterCaption(filter));
  for (std::size_t i = 0; i < filters.size(); ++i)
    texts.insert(texts.end(),
                 {filters[i].description.c_str(), filters[i].pattern.c_str(), captions[i].c_str()});
  // On the heap: the page writes it after the module has slept through the dialog.
  const auto chosen = std::make_unique<int>(filter_index);
  const JsString answer(MorvaneViewAskSaveFileName(file_name.c_str(), texts.data(),
                                                   static_cast<int>(filters.size()), chosen.get()));
  if (!answer) return std::nullopt;
  return SaveDialogChoice{answer.get(), *chosen};
}

// A bitmap is ours, byte for byte the window's; a JPEG is the browser's encoder's, from the
// canvas the page shows.
void PageView::SavePicture(PictureFormat format, const std::string& file_name) {
  std::vector<std::uint8_t> bytes;
  if (format == PictureFormat::Bitmap && picture_ != nullptr)
    bytes = BmpBytes(ScaledPicture(*picture_, 1));
  const JsString error(
      MorvaneViewSavePicture(format == PictureFormat::Bitmap ? "bmp" : "jpeg", file_name.c_str(),
                             bytes.empty() ? nullptr : bytes.data(), static_cast<int>(bytes.size()),
                             kJpegQuality / 100.0));
  if (*error) throw ExportError(error.get());
}

}  // namespace morvane
