// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/instrument_state.h"
#include "render/canvas.h"
#include "render/fake_host.h"
#include "render/graticule.h"
#include "render/noise.h"
#include "render/refresh.h"
#include "render/start_up_state.h"
#include "support/pixel_assertions.h"
#include "support/pixel_queries.h"

namespace morvane {
namespace {

using enum EntryField;

// Every cycle reads the clock once, so counting the reads counts the cycles.
int clock_reads = 0;
ClockSeconds CountingClock() {
  ++clock_reads;
  return 1700000000;
}

const std::string kErreur06 = "Valeur non valide !";

struct Message {
  std::string text;
  std::string caption;
  bool operator==(const Message&) const = default;
};

// The last-valid copies of channel 1 before each cycle, and their texts as the restore
// writes them.
constexpr double kValid[] = {250, 3, -1, 40, 0.05, 0.5, 45};
const EntryTexts kValidTexts = {"250", "3", "-1", "40", "0.05", "0.5", "45"};
// New values that all pass.
const EntryTexts kNewTexts = {"300", "2", "-1.5", "25", "0", "-0.5", "-90"};
constexpr double kNew[] = {300, 2, -1.5, 25, 0, -0.5, -90};

double& Value(EntryField field, int ch = 1) { return (*EntryRule(field).variable)[ch]; }
double& Copy(EntryField field, int ch = 1) { return (*EntryRule(field).valide)[ch]; }

std::vector<EntryField> AllFields() {
  std::vector<EntryField> fields;
  for (const EntryFieldRule& rule : kEntryFields) fields.push_back(rule.field);
  return fields;
}
const std::vector<EntryField> kAllFields = AllFields();

// Each test starts from the window's start-up state, channel 1's values and copies at kValid.
class RefreshValidation : public testing::Test {
protected:
  void SetUp() override { StartFromValidValues(); }

  void StartFromValidValues() {
    PrepareStartUpState();
    for (const EntryField field : kAllFields) {
      Value(field) = Copy(field) = kValid[static_cast<std::size_t>(field)];
    }
    SetNoiseClock(CountingClock);
    // Drawn once, as the window's creation draws them: the values of the last full drawing.
    Refresh(kValidTexts);
    clock_reads = 0;
  }

  FakeHost& Refresh(EntryTexts texts, char separator = '.') {
    host_ = std::make_unique<FakeHost>(canvas_, std::move(texts));
    host_->separator = separator;
    RefreshScreen(canvas_, *host_);
    return *host_;
  }

  static std::vector<Message> Messages(const FakeHost& host) {
    std::vector<Message> out;
    for (const auto& m : host.messages) out.push_back({m.text, m.caption});
    return out;
  }

  Canvas canvas_;
  std::unique_ptr<FakeHost> host_;
};

// Bounds are inclusive but for the frequency's; offset and position take anything; the text
// may carry blanks, a plus sign and an exponent.
struct Accepted {
  EntryField field;
  std::string text;
  double value;
};
void PrintTo(const Accepted& c, std::ostream* os) { *os << '"' << c.text << '"'; }

const Accepted kAccepted[] = {
    {EditVpp, "0", 0},
    {EditDutyCycle, "0", 0},
    {EditDutyCycle, "100", 100},
    {EditNiveauBruit, "0", 0},
    {EditPhase, "360", 360},
    {EditPhase, "-360", -360},
    {EditOffset, "-3", -3},
    {EditDecalageVertical, "-2.5", -2.5},
    {EditFrequence, "1e-300", 1e-300},
    {EditFrequence, " 12 ", 12},
    {EditFrequence, "+12", 12},
    {EditFrequence, "1e3", 1000},
    {EditFrequence, "1E-3", 0.001},
};

class RefreshAccepts : public RefreshValidation, public testing::WithParamInterface<Accepted> {};

TEST_P(RefreshAccepts, ValuesInRange) {
  const Accepted& c = GetParam();
  EntryTexts texts = kValidTexts;
  texts[static_cast<std::size_t>(c.field)] = c.text;
  const FakeHost& host = Refresh(texts);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.written.empty());
  EXPECT_EQ(Value(c.field), c.value);
  EXPECT_EQ(Copy(c.field), c.value);
  EXPECT_EQ(clock_reads, 1);
}

INSTANTIATE_TEST_SUITE_P(Fields, RefreshAccepts, testing::ValuesIn(kAccepted));

TEST_F(RefreshValidation, SeparatorIsTheLocales) {
  EntryTexts texts = {"250", "3", "-1", "40", "0,05", "0,5", "45"};
  texts[static_cast<std::size_t>(EditVpp)] = "1,5";
  texts[static_cast<std::size_t>(EditNiveauBruit)] = "0,05";
  const FakeHost& host = Refresh(texts, ',');
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Value(EditVpp), 1.5);
}

// A value out of range is reported, and only its field goes back to the last valid value,
// in the state and in the field; the other fields' new values take effect.
struct Rejected {
  EntryField field;
  std::string text;
  Message message;
};
void PrintTo(const Rejected& c, std::ostream* os) {
  *os << c.message.caption << " for \"" << c.text << '"';
}

const Rejected kRejected[] = {
    {EditFrequence, "0", {"La fréquence doit être positive !", "Erreur 01"}},
    {EditFrequence, "-5", {"La fréquence doit être positive !", "Erreur 01"}},
    {EditVpp, "-1", {"L'amplitude doit être positive !", "Erreur 02"}},
    {EditDutyCycle,
     "100.5",
     {"Le rapport cyclique doit être compris entre 0 et 100 % !", "Erreur 03"}},
    {EditDutyCycle,
     "-0.1",
     {"Le rapport cyclique doit être compris entre 0 et 100 % !", "Erreur 03"}},
    {EditNiveauBruit, "-0.01", {"La valeur efficace du bruit doit être positive !", "Erreur 04"}},
    {EditPhase, "400", {"La phase doit être comprise entre -360° et +360° !", "Erreur 05"}},
    {EditPhase, "-360.5", {"La phase doit être comprise entre -360° et +360° !", "Erreur 05"}},
};

class RefreshRejects : public RefreshValidation, public testing::WithParamInterface<Rejected> {};

TEST_P(RefreshRejects, OneFieldAndKeepsTheOthers) {
  const Rejected& c = GetParam();
  EntryTexts texts = kNewTexts;
  const auto rejected = static_cast<std::size_t>(c.field);
  texts[rejected] = c.text;
  FakeHost& host = Refresh(texts);
  EXPECT_EQ(Messages(host), std::vector<Message>{c.message});
  EXPECT_EQ(host.written, std::vector<EntryField>{c.field});
  EXPECT_EQ(host.Text(c.field), kValidTexts[rejected]);
  for (const EntryField field : kAllFields) {
    const auto i = static_cast<std::size_t>(field);
    const double expected = field == c.field ? kValid[i] : kNew[i];
    EXPECT_EQ(Value(field), expected) << "field " << i;
    EXPECT_EQ(Copy(field), expected) << "field " << i;
  }
  EXPECT_EQ(clock_reads, 1);
}

INSTANTIATE_TEST_SUITE_P(Fields, RefreshRejects, testing::ValuesIn(kRejected));

TEST_F(RefreshValidation, ReportsSeveralRejectionsInFieldOrder) {
  EntryTexts texts = kNewTexts;
  texts[static_cast<std::size_t>(EditPhase)] = "400";
  texts[static_cast<std::size_t>(EditFrequence)] = "0";
  FakeHost& host = Refresh(texts);
  EXPECT_EQ(
      Messages(host),
      (std::vector<Message>{{"La fréquence doit être positive !", "Erreur 01"},
                            {"La phase doit être comprise entre -360° et +360° !", "Erreur 05"}}));
  EXPECT_EQ(host.written, (std::vector<EntryField>{EditFrequence, EditPhase}));
  EXPECT_EQ(host.Text(EditFrequence), "250");
  EXPECT_EQ(host.Text(EditPhase), "45");
  EXPECT_EQ(Value(EditVpp), 2);
  EXPECT_EQ(Value(EditDecalageVertical), -0.5);
}

// While a message is open the picture shows the background and the graticule only.
class RefreshMessageOverGraticule : public RefreshValidation,
                                    public testing::WithParamInterface<int> {};

TEST_P(RefreshMessageOverGraticule, Alone) {
  Grille = GetParam();
  EntryTexts texts = kValidTexts;
  texts[static_cast<std::size_t>(EditFrequence)] = "0";
  const FakeHost& host = Refresh(texts);
  ASSERT_EQ(host.messages.size(), 1u);
  Canvas graticule_only;
  constexpr void (*kStyles[])(Canvas&) = {nullptr, DrawGrid1, DrawGrid2, DrawGridOff};
  kStyles[Grille](graticule_only);
  EXPECT_TRUE(MatchesPicture(host.messages[0].picture, graticule_only));
  EXPECT_GT(CountColour(canvas_, clRed), 0) << "traces after OK";
}

INSTANTIATE_TEST_SUITE_P(GridStyles, RefreshMessageOverGraticule, testing::Values(1, 2, 3));

// A text that is not a number: one "Erreur 06", all seven values and fields back to the
// last valid ones, even those the failed cycle had already stored, then one cycle more
// that draws them.
struct Unreadable {
  EntryField field;
  std::string text;
  char separator;
};
void PrintTo(const Unreadable& c, std::ostream* os) {
  *os << '"' << c.text << "\" with separator " << c.separator;
}

const Unreadable kUnreadable[] = {
    {EditVpp, "", '.'},
    {EditVpp, "abc", '.'},
    {EditOffset, "1,5", '.'},
    {EditOffset, "1.5", ','},
    {EditPhase, "1 000", '.'},
    {EditDutyCycle, "1e", '.'},
    {EditNiveauBruit, "1e999", '.'},
};

class RefreshUnreadable : public RefreshValidation,
                          public testing::WithParamInterface<Unreadable> {};

TEST_P(RefreshUnreadable, TextRestoresAllSeven) {
  const Unreadable& c = GetParam();
  EntryTexts texts = kNewTexts;
  if (c.separator == ',') texts = {"300", "2", "-1,5", "25", "0", "-0,5", "-90"};
  texts[static_cast<std::size_t>(c.field)] = c.text;
  const FakeHost& host = Refresh(texts, c.separator);
  EXPECT_EQ(Messages(host), (std::vector<Message>{{kErreur06, "Erreur 06"}}));
  EXPECT_EQ(host.written, kAllFields);
  EntryTexts restored = kValidTexts;
  if (c.separator == ',') restored = {"250", "3", "-1", "40", "0,05", "0,5", "45"};
  EXPECT_EQ(host.texts, restored);
  for (const EntryField field : kAllFields) {
    const auto i = static_cast<std::size_t>(field);
    EXPECT_EQ(Value(field), kValid[i]) << "field " << i;
    EXPECT_EQ(Copy(field), kValid[i]) << "field " << i;
  }
  EXPECT_EQ(clock_reads, 2);

  // The recovery's cycle drew the restored values, as a clean redraw of them does.
  const Canvas recovered = canvas_;
  StartFromValidValues();
  Refresh(restored, c.separator);
  EXPECT_TRUE(MatchesPicture(recovered, canvas_));
}

INSTANTIATE_TEST_SUITE_P(Fields, RefreshUnreadable, testing::ValuesIn(kUnreadable));

// Channels other than the selected one are never read nor checked.
TEST_F(RefreshValidation, OnlyTheSelectedChannelIsValidated) {
  NumeroVoie = 2;
  Frequence[1] = -5;
  DutyCycle[1] = 150;
  const FakeHost& host = Refresh({"100", "1", "0", "50", "0", "0", "0"});
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Frequence[1], -5);
  EXPECT_EQ(DutyCycle[1], 150);
  EXPECT_EQ(Frequence[2], 100);
  EXPECT_EQ(FrequenceValide[2], 100);
  EXPECT_EQ(FrequenceValide[1], 250);
}

// A fault while drawing meets the same values in the recovery's cycle, since the last-valid
// copies were taken before the traces. It is reported once; a third cycle draws the values of
// the last full drawing, which the state, the copies and the fields then all hold, so that the
// next redraw shows no message.
struct RecurringFault {
  std::string name;
  EntryTexts texts;
};
void PrintTo(const RecurringFault& c, std::ostream* os) { *os << c.name; }

const RecurringFault kRecurringFaults[] = {
    {"noise 1e308", {"200", "4", "0", "50", "1e308", "0", "0"}},
    {"offset 1e308", {"200", "4", "1e308", "50", "0", "0", "0"}},
    {"offset 1e308 on 1e308 Vpp", {"200", "1e308", "1e308", "50", "0", "0", "0"}},
    {"position near the double range", {"200", "4", "0", "50", "0", "-1.7e308", "0"}},
    {"the largest Vpp", {"200", "1.7976931348623157e308", "0", "50", "0", "0", "0"}},
    {"row beyond 2^63", {"200", "4", "0", "50", "0", "1e18", "0"}},
};

class RefreshRecurringFault : public RefreshValidation,
                              public testing::WithParamInterface<RecurringFault> {};

TEST_P(RefreshRecurringFault, GoesBackToTheLastDrawnValues) {
  FakeHost& host = Refresh(GetParam().texts);
  EXPECT_EQ(Messages(host), (std::vector<Message>{{kErreur06, "Erreur 06"}}));
  EXPECT_EQ(clock_reads, 3);
  EXPECT_EQ(host.texts, kValidTexts);
  for (const EntryField field : kAllFields) {
    const auto i = static_cast<std::size_t>(field);
    EXPECT_EQ(Value(field), kValid[i]) << "field " << i;
    EXPECT_EQ(Copy(field), kValid[i]) << "field " << i;
  }
  const Canvas recovered = canvas_;
  EXPECT_TRUE(Refresh(host.texts).messages.empty());
  EXPECT_TRUE(MatchesPicture(recovered, canvas_));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefreshRecurringFault, testing::ValuesIn(kRecurringFaults));

// When the last drawn values fault too, under a setting changed since they were drawn, the
// faulted channel's entry values go back to the start-up's, the others' stay: still one
// message, and the next redraw shows none, so that nothing that cannot be drawn stays in force.
struct ChangedSetting {
  std::string name;
  EntryTexts drawn;  // drawn in full, then the setting changes
  std::function<void()> change;
};
void PrintTo(const ChangedSetting& c, std::ostream* os) { *os << c.name; }

const ChangedSetting kChangedSettings[] = {
    {"sensitivity under a far position",
     {"200", "4", "0", "50", "0", "1e12", "0"},
     [] { SetGainIndex(1, 0); }},  // 1 uV/div: 1e12 V lies 3.2e19 rows away
    {"triangle at a frequency that reads as almost 0",
     {"1e-320", "4", "0", "50", "0", "0", "0"},
     [] { Forme[1] = FormeTriangle; }},
};

class RefreshChangedSetting : public RefreshValidation,
                              public testing::WithParamInterface<ChangedSetting> {};

TEST_P(RefreshChangedSetting, GoesBackToTheStartUpValues) {
  const ChangedSetting& c = GetParam();
  Frequence[3] = 1234;  // another channel's value, which stays
  Refresh(c.drawn);
  ASSERT_TRUE(host_->messages.empty());
  c.change();
  clock_reads = 0;
  FakeHost& host = Refresh(c.drawn);
  EXPECT_EQ(Messages(host), (std::vector<Message>{{kErreur06, "Erreur 06"}}));
  EXPECT_EQ(clock_reads, 4);
  const EntryTexts start_up = {"200", "4", "0", "50", "0.02", "0", "0"};
  EXPECT_EQ(host.texts, start_up);
  EXPECT_EQ(Frequence[3], 1234);
  const Canvas recovered = canvas_;
  EXPECT_TRUE(Refresh(host.texts).messages.empty());
  EXPECT_TRUE(MatchesPicture(recovered, canvas_));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefreshChangedSetting, testing::ValuesIn(kChangedSettings));

}  // namespace
}  // namespace morvane
