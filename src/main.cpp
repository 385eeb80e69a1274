// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <cstdio>
#include <exception>
#include <new>

#include "model/memory_reserve.h"
#include "texts/locale_language.h"
#include "texts/texts.h"
#include "ui/Unit1.h"
#include "ui/application_identity.h"
#include "ui/message_boxes.h"

namespace {

// Nothing here allocates: the message must get out when memory is what is missing.
int ReportOutOfMemory() {
  const std::string_view said =
      morvane::Text(morvane::Message::out_of_memory, morvane::LanguageOfEnvironment());
  std::fputs("morvane: ", stderr);
  std::fwrite(said.data(), 1, said.size(), stderr);
  std::fputs("\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!morvane::KeepMemoryReserve()) return ReportOutOfMemory();
  try {
    QApplication application(argc, argv);
    morvane::NameApplication();
    try {
      morvane::TForm1 form;
      form.show();
      return QApplication::exec();
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& error) {
      // Only the window's creation can get here: its handlers keep their errors to themselves.
      morvane::ShowErrorBox(nullptr, QString::fromUtf8(error.what()));
      return 0;
    }
  } catch (const std::bad_alloc&) {
    return ReportOutOfMemory();
  }
}
