// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/save_error_text.h"

#include <cerrno>

#include "model/shown_as_data.h"
#include "texts/texts.h"

namespace morvane {

namespace {

// Turns the system error of a failed save into one French sentence. The table is searched in
// order: a listed error gives its own message, an unlisted non-zero one a message with its number,
// and zero a general message without the file name.
struct Cause {
  int error;
  Message message;
};

constexpr Cause kCauses[] = {
    {ENOSPC, Message::save_disk_full},
    {EDQUOT, Message::save_quota},
    {EFBIG, Message::save_too_big},
    {EACCES, Message::save_not_allowed},
    {EPERM, Message::save_not_allowed},
    {EROFS, Message::save_read_only},
    {ENAMETOOLONG, Message::save_name_too_long},
    {EISDIR, Message::save_is_folder},
    {ENOENT, Message::save_no_folder},
    {ENOTDIR, Message::save_no_folder},
    {EIO, Message::save_io_error},
};

// The window's messages are French in both of its languages.
constexpr Language kMessages = Language::fr;

}  // namespace

std::string SaveErrorText(const ExportError& error) {
  // Only the last component of the path is quoted, so the folders above it stay out of the
  // message.
  const std::string file = ShownAsData(error.File().filename().string());
  for (const Cause& cause : kCauses) {
    if (cause.error == error.SystemError()) return Say(cause.message, kMessages, {file});
  }
  if (error.SystemError() != 0)
    return Say(Message::save_system_error, kMessages, {file, std::to_string(error.SystemError())});
  return std::string(Text(Message::save_failed, kMessages));
}

}  // namespace morvane
