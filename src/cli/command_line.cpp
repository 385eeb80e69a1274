#include "cli/command_line.h"

#include <optional>

#include "cli/option_reader.h"
#include "cli/option_values.h"
#include "cli/usage_error.h"

namespace morvane {

namespace {

std::string AsWritten(std::string_view option, std::string_view value) {
  return std::string(option) + " " + std::string(value);
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The waveform selector's items, in English and in French.
std::optional<int> ParseForme(std::string_view text) {
  const std::string name = LowerCase(text);
  if (name == "off") return FormeOff;
  if (name == "dc" || name == "continu") return FormeContinu;
  if (name == "sine" || name == "sinus") return FormeSinus;
  if (name == "square" || name == "rectangle") return FormeRectangle;
  if (name == "triangle") return FormeTriangle;
  return std::nullopt;
}

double QuantityOf(std::string_view option, std::string_view item, std::string_view value) {
  if (const std::optional<double> number = ParseQuantity(value)) return *number;
  throw UsageError(AsWritten(option, item) +
                   ": not a number (write it like 200, -1.5, 2e-3 or 1.5k)");
}

// The numbers of a channel group, by key.
struct NumberKey {
  std::string_view key;
  std::optional<double> ChannelSettings::*value;
};

constexpr NumberKey kNumberKeys[] = {
    {"f", &ChannelSettings::frequence},           {"vpp", &ChannelSettings::vpp},
    {"offset", &ChannelSettings::offset},         {"phase", &ChannelSettings::phase},
    {"duty", &ChannelSettings::duty_cycle},       {"noise", &ChannelSettings::niveau_bruit},
    {"pos", &ChannelSettings::decalage_vertical},
};

// One item of a channel group: a waveform name or key=value.
void ApplyChannelItem(ChannelSettings& channel, std::string_view option, std::string_view item) {
  const std::size_t equals = item.find('=');
  if (equals == std::string_view::npos) {
    channel.forme = ParseForme(item);
    if (channel.forme) return;
    // "vpp=1,5" splits into "vpp=1" and "5": a decimal comma, most likely.
    if (ParseQuantity(item)) {
      throw UsageError(AsWritten(option, item) +
                       ": a number without its key; the decimal separator is a point (vpp=1.5)");
    }
    throw UsageError(AsWritten(option, item) +
                     ": unknown waveform (off, dc, sine, square or triangle)");
  }
  const std::string_view key = item.substr(0, equals);
  const std::string_view value = item.substr(equals + 1);
  if (key == "gain") {
    channel.index_gain = ParseGainRung(value);
    if (channel.index_gain) return;
    throw UsageError(AsWritten(option, item) +
                     ": not a sensitivity (1 µV to 500 V in 1-2-5 steps, or an index 0 to 26)");
  }
  for (const NumberKey& number : kNumberKeys) {
    if (key != number.key) continue;
    channel.*number.value = QuantityOf(option, item, value);
    return;
  }
  throw UsageError(AsWritten(option, item) +
                   ": unknown setting (f, vpp, offset, phase, duty, noise, gain or pos)");
}

void ApplyChannelGroup(ChannelSettings& channel, std::string_view option, std::string_view group) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = group.find(',', start);
    const std::string_view item = group.substr(start, comma - start);
    if (item.empty()) throw UsageError(AsWritten(option, group) + ": empty setting between commas");
    ApplyChannelItem(channel, option, item);
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}

// "--ch1" to "--ch4": the channel number, or nothing for any other name.
std::optional<int> ChannelOption(std::string_view name) {
  if (name.size() != 5 || !name.starts_with("--ch")) return std::nullopt;
  const int channel = name[4] - '0';
  if (channel < 1 || channel > 4) return std::nullopt;
  return channel;
}

void ApplyTimebase(Settings& settings, std::string_view value) {
  settings.index_basedetemps = ParseBasedetempsRung(value);
  if (!settings.index_basedetemps) {
    throw UsageError(AsWritten("--timebase", value) +
                     ": not a time base (1 ns to 100 s in 1-2-5 steps, or an index 0 to 33)");
  }
}

void ApplyGrid(Settings& settings, std::string_view value) {
  if (value == "1") {
    settings.grille = 1;
  } else if (value == "2") {
    settings.grille = 2;
  } else if (LowerCase(value) == "off") {
    settings.grille = 3;
  } else {
    throw UsageError(AsWritten("--grid", value) + ": expected 1, 2 or off");
  }
}

// "lines" or "dots", optionally with ":1", ":2" or ":3".
void ApplyTrace(Settings& settings, std::string_view value) {
  const std::size_t colon = value.find(':');
  const std::string style = LowerCase(value.substr(0, colon));
  const std::string_view size =
      colon == std::string_view::npos ? std::string_view{} : value.substr(colon + 1);
  const bool good_style = style == "lines" || style == "dots";
  const bool good_size =
      colon == std::string_view::npos || (size.size() == 1 && size[0] >= '1' && size[0] <= '3');
  if (!good_style || !good_size) {
    throw UsageError(AsWritten("--trace", value) + ": expected lines or dots, then :1, :2 or :3");
  }
  settings.vecteur = style == "lines";
  if (!size.empty()) settings.epaisseur_vecteur = size[0] - '0';
}

void ApplySeed(Settings& settings, std::string_view value) {
  settings.seed = ParseSeed(value);
  if (!settings.seed) {
    throw UsageError(AsWritten("--seed", value) + ": expected a whole number of seconds");
  }
}

void ApplyScale(CommandLine& line, std::string_view value) {
  const bool one_digit =
      value.size() == 1 && value[0] >= '0' + kMinPictureScale && value[0] <= '0' + kMaxPictureScale;
  if (!one_digit) {
    throw UsageError(AsWritten("--scale", value) + ": expected a whole number from " +
                     std::to_string(kMinPictureScale) + " to " + std::to_string(kMaxPictureScale));
  }
  line.scale = value[0] - '0';
}

void ApplyOutput(CommandLine& line, std::string_view name, std::string_view value) {
  const std::optional<OutputFormat> format = OutputFormatFor(value);
  if (!format) {
    throw UsageError(AsWritten(name, value) +
                     ": unknown picture type; name the file .png, .bmp, .jpg or .jpeg, or give -"
                     " for PNG on standard output");
  }
  line.output = value;
  line.format = *format;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  bool has_output = false;
  OptionReader reader(arguments);
  while (!reader.AtEnd()) {
    const Option option = reader.Next();
    if (option.name == "--help" || option.name == "-h") {
      OptionReader::RefuseValue(option);
      line.action = Action::ShowHelp;
      return line;
    }
    if (option.name == "--version") {
      OptionReader::RefuseValue(option);
      line.action = Action::ShowVersion;
      return line;
    }
    if (const std::optional<int> channel = ChannelOption(option.name)) {
      ApplyChannelGroup(line.settings.channels[*channel], option.name, reader.ValueOf(option));
    } else if (option.name == "--timebase") {
      ApplyTimebase(line.settings, reader.ValueOf(option));
    } else if (option.name == "--grid") {
      ApplyGrid(line.settings, reader.ValueOf(option));
    } else if (option.name == "--trace") {
      ApplyTrace(line.settings, reader.ValueOf(option));
    } else if (option.name == "--seed") {
      ApplySeed(line.settings, reader.ValueOf(option));
    } else if (option.name == "--scale") {
      ApplyScale(line, reader.ValueOf(option));
    } else if (option.name == "--output" || option.name == "-o") {
      ApplyOutput(line, option.name, reader.ValueOf(option));
      has_output = true;
    } else {
      throw UsageError("unknown option '" + std::string(option.name) + "'");
    }
  }
  if (!has_output) {
    throw UsageError("no output file: give -o FILE, or -o - for PNG on standard output");
  }
  return line;
}

}  // namespace morvane
