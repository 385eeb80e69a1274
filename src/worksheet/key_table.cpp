// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/key_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/answer_choice.h"
#include "exercises/answers.h"
#include "exercises/exercise_texts.h"
#include "worksheet/key_pages.h"
#include "worksheet/page_layout.h"

namespace morvane {

namespace {

// Draws the key as one table per exercise, a row per variant. DrawKeyTables first builds and
// measures all the tables, because the widest decides between one column and two, and only then
// lets a TableFlow place them in exercise order. The flow keeps the current column, the last
// baseline and whether a page is open, and moves to the next column or page when a row no longer
// fits. The set must hold at least one variant, as the first one gives the number of exercises and
// each table's head.
constexpr TextStyle kTableTitleStyle{Face::Bold, 10.5};
constexpr TextStyle kHeadStyle{Face::Bold, 9};
constexpr TextStyle kCellStyle{Face::Regular, 9};
constexpr double kTitleHeight = 18;  // from the last table's row to the title's baseline
constexpr double kTitleLineHeight = 13;
constexpr double kRowHeight = 12;
constexpr double kHeadHeight = 14;
constexpr double kCellPadding = 8;
constexpr double kColumnGap = 20;
constexpr double kTableGap = 14;
constexpr Colour kRowRuleColour = 0xC8C8C8;

// One exercise's answers, a row a variant: its number, then each answer's value, and after a
// time shift the channel that leads.
struct Table {
  std::string title;
  std::vector<std::string> head;
  std::vector<std::vector<std::string>> rows;
  std::vector<double> widths;

  double Width() const {
    double width = 0;
    for (double w : widths) width += w;
    return width;
  }
};

// The title and head come from the first variant alone, so exercise k must ask for the same
// quantities, in the same order, in every variant; otherwise cells would stand under the wrong
// head. A quantity with a choice takes two columns, in the head and in the rows alike.
Table MakeTable(const WorksheetRequest& request, const ClassSet& set, std::size_t k) {
  const Language language = request.language;
  const Exercise& first = set.front()[k].exercise;
  Table table;
  table.title = Say(Message::sheet_exercise_title, language,
                    {std::to_string(k + 1), KindTitle(first.kind, language)});
  table.head.emplace_back(Text(Message::sheet_variant, language));
  for (const Answer& answer : Answers(first)) {
    table.head.emplace_back(QuantitySymbol(answer.quantity, language));
    const ChoiceKind choice = ChoiceAsked(answer.quantity);
    if (choice != ChoiceKind::None) table.head.emplace_back(Text(WordsOf(choice).column, language));
  }
  for (std::size_t v = 0; v < set.size(); ++v) {
    std::vector<std::string>& row = table.rows.emplace_back();
    row.push_back(std::to_string(v + 1));
    const Exercise& exercise = set[v][k].exercise;
    for (const Answer& answer : Answers(exercise)) {
      row.push_back(AnswerValueText(answer, language));
      const ChoiceKind choice = ChoiceAsked(answer.quantity);
      if (choice != ChoiceKind::None)
        row.emplace_back(OptionName(choice, RightOption(exercise, answer), language));
    }
  }
  return table;
}

void MeasureColumns(PdfDocument& document, Table& table) {
  table.widths.clear();
  for (std::size_t c = 0; c < table.head.size(); ++c) {
    double width = document.Width(table.head[c], kHeadStyle);
    // Indexing by the head's columns needs every row to have at least as many cells as the head.
    // The padding added below also separates a column from the next, since cells are drawn at the
    // start of their column.
    for (const std::vector<std::string>& row : table.rows)
      width = std::max(width, document.Width(row[c], kCellStyle));
    table.widths.push_back(width + kCellPadding);
  }
}

// Columns of tables down the pages: a table goes on in the next column, under its title and
// its head again, where it does not fit in what is left of one.
class TableFlow {
public:
  TableFlow(PdfDocument& document, const WorksheetRequest& request, int columns)
      : document_(document), request_(request), columns_(columns) {}

  void Place(const Table& table) {
    // A table starts where its title, its head and a first row fit.
    const double title_height = TitleHeight(table.title);
    // Without an open page Fits is false, so the very first table opens one here.
    if (!Fits(title_height + kHeadHeight + kRowHeight)) NextColumn();
    std::size_t row = 0;
    bool continued = false;
    while (row < table.rows.size()) {
      // Rows left over mean the column is full, so each later pass starts a fresh one. The check
      // above leaves room for a row on the first pass, which keeps the loop moving forward.
      if (continued) NextColumn();
      DrawTitleAndHead(table, continued);
      while (row < table.rows.size() && Fits(kRowHeight)) DrawRow(table, row++);
      continued = true;
    }
    baseline_ += kTableGap;
  }

  void Close() {
    if (page_open_) document_.EndPage();
  }

private:
  double ColumnWidth() const { return (kTextWidth - kColumnGap * (columns_ - 1)) / columns_; }
  double ColumnLeft() const { return kLeftMargin + (ColumnWidth() + kColumnGap) * column_; }

  bool Fits(double height) const { return page_open_ && baseline_ + height <= kBottomMargin; }

  void NextColumn() {
    // Columns fill from the first to the last before a new page is begun; the header is drawn once
    // per page, not per column.
    if (page_open_ && column_ + 1 < columns_) {
      ++column_;
    } else {
      Close();
      DrawKeyPageHeader(document_, request_);
      page_open_ = true;
      column_ = 0;
    }
    // The title's first line then lands on the content's top: 118 - 18 = 100, plus 5 and 13 in
    // DrawTitleAndHead, gives 118.
    baseline_ = kContentTop - kTitleHeight;
  }

  std::vector<std::string> TitleLines(const std::string& title) {
    return document_.Wrap(title, kTableTitleStyle, ColumnWidth());
  }

  // Must agree with the steps in DrawTitleAndHead: a title wrapped to two lines takes 18 + 13 = 31
  // points, which there are 5 + 13 + 13.
  double TitleHeight(const std::string& title) {
    return kTitleHeight + kTitleLineHeight * double(TitleLines(title).size() - 1);
  }

  void DrawTitleAndHead(const Table& table, bool continued) {
    const std::string title =
        continued ? Say(Message::key_continued, request_.language, {table.title}) : table.title;
    // Each title line adds its own height in the loop, so only the rest of the title's height is
    // added here.
    baseline_ += kTitleHeight - kTitleLineHeight;
    for (const std::string& line : TitleLines(title)) {
      baseline_ += kTitleLineHeight;
      PlaceText(document_, ColumnLeft(), baseline_, line, kTableTitleStyle);
    }
    baseline_ += kHeadHeight;
    DrawCells(table, table.head, kHeadStyle);
    PlaceRule(document_, ColumnLeft(), ColumnLeft() + table.Width(), baseline_ + 3.5, 0.6, clBlack);
  }

  void DrawRow(const Table& table, std::size_t row) {
    baseline_ += kRowHeight;
    DrawCells(table, table.rows[row], kCellStyle);
    PlaceRule(document_, ColumnLeft(), ColumnLeft() + table.Width(), baseline_ + 3.5, 0.3,
              kRowRuleColour);
  }

  void DrawCells(const Table& table, const std::vector<std::string>& cells,
                 const TextStyle& style) {
    double x = ColumnLeft();
    for (std::size_t c = 0; c < cells.size(); ++c) {
      PlaceText(document_, x, baseline_, cells[c], style);
      x += table.widths[c];
    }
  }

  PdfDocument& document_;
  const WorksheetRequest& request_;
  int columns_;
  int column_ = 0;
  bool page_open_ = false;
  double baseline_ = 0;
};

}  // namespace

void DrawKeyTables(PdfDocument& document, const WorksheetRequest& request, const ClassSet& set) {
  std::vector<Table> tables;
  double widest = 0;
  for (std::size_t k = 0; k < set.front().size(); ++k) {
    tables.push_back(MakeTable(request, set, k));
    MeasureColumns(document, tables.back());
    widest = std::max(widest, tables.back().Width());
  }
  // The limit equals ColumnWidth() for two columns. One table wider than that puts all of them in
  // a single column.
  const int columns = widest <= (kTextWidth - kColumnGap) / 2 ? 2 : 1;
  TableFlow flow(document, request, columns);
  for (const Table& table : tables) flow.Place(table);
  flow.Close();
}

}  // namespace morvane
