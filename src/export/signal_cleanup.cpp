// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/signal_cleanup.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace morvane {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
constexpr int kEndingSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];

// Read by the handler, so a fixed buffer and a lock-free flag: nothing it touches allocates.
char watched_paths[SignalCleanup::kMaxWatched][PATH_MAX];
std::atomic<bool> watching[SignalCleanup::kMaxWatched];
static_assert(std::atomic<bool>::is_always_lock_free);

struct sigaction previous_ending[kEndingSignalCount];
bool taken_over[kEndingSignalCount];
struct sigaction previous_file_size;

// Only async-signal-safe calls. The signal stays blocked until the handler returns, so the
// raise takes effect then, with the default disposition: the process ends with the signal's
// usual status.
extern "C" void RemoveWatchedFileAndEnd(int signal) {
  for (std::size_t slot = 0; slot < SignalCleanup::kMaxWatched; ++slot) {
    if (watching[slot].load()) ::unlink(watched_paths[slot]);
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

struct sigaction Disposition(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  return action;
}

}  // namespace

SignalCleanup::SignalCleanup() {
  const struct sigaction remove = Disposition(RemoveWatchedFileAndEnd);
  for (int i = 0; i < kEndingSignalCount; ++i) {
    ::sigaction(kEndingSignals[i], nullptr, &previous_ending[i]);
    taken_over[i] = previous_ending[i].sa_handler == SIG_DFL;
    if (taken_over[i]) ::sigaction(kEndingSignals[i], &remove, nullptr);
  }
  const struct sigaction ignore = Disposition(SIG_IGN);
  ::sigaction(SIGXFSZ, &ignore, &previous_file_size);
}

SignalCleanup::~SignalCleanup() {
  for (std::size_t slot = 0; slot < kMaxWatched; ++slot) Release(slot);
  ::sigaction(SIGXFSZ, &previous_file_size, nullptr);
  for (int i = 0; i < kEndingSignalCount; ++i) {
    if (taken_over[i]) ::sigaction(kEndingSignals[i], &previous_ending[i], nullptr);
  }
}

// A path too long for the buffer is too long for the system too: its creation fails.
void SignalCleanup::Watch(std::size_t slot, const char* path) {
  watching[slot].store(false);
  if (std::strlen(path) >= sizeof watched_paths[slot]) return;
  std::strcpy(watched_paths[slot], path);
  watching[slot].store(true);
}

void SignalCleanup::Release(std::size_t slot) { watching[slot].store(false); }

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal : kEndingSignals) sigaddset(&ending, signal);
  ::pthread_sigmask(SIG_BLOCK, &ending, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace morvane
