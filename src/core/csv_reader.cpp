/*
 * Parses comma-separated text into records keyed by the column names of the first line. `Parse`
 * cuts the text into lines first and `SplitCells` cuts each line afterwards, so a quoted cell may
 * hold commas but no line break. `ToValue` then gives each cell its type.
 */
#include "core/csv_reader.h"

#include "core/cell_parsers.h"
#include "engine/assets/resources.h"

namespace salon::CSVReader {
namespace {

/// Splits at the commas outside double quotes.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> found;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] != ',' || quoted) continue;
    found.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  // The rest of the line is always a cell, even when empty, so `Parse` can call `front()` on any
  // row.
  found.push_back(line.substr(start));
  return found;
}

Value ToValue(std::string_view cell) {
  std::string text(cells::Trim(cell, "\""));
  std::erase(text, '\\');
  // The order decides the type: "12" becomes an int, "1.5" a float and the rest text. Quotes are
  // already gone, so a quoted number is a number too.
  if (const std::optional<int> whole = cells::TryInt(text)) return *whole;
  if (const std::optional<double> number = cells::TryDouble(text)) return static_cast<float>(*number);
  return text;
}

}  // namespace

std::vector<Record> Parse(std::string_view text) {
  const std::vector<std::string_view> lines = cells::SplitLines(text);
  if (lines.empty()) return {};

  const std::vector<std::string_view> names = SplitCells(lines.front());
  std::vector<Record> records;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> row = SplitCells(lines[i]);
    if (row.front().empty()) continue;
    Record& record = records.emplace_back();
    // A short row leaves its last columns out of the record, and cells beyond the header are
    // ignored.
    for (std::size_t column = 0; column < std::min(names.size(), row.size()); ++column) {
      record[std::string(names[column])] = ToValue(row[column]);
    }
  }
  return records;
}

std::vector<Record> Read(const std::string& file) { return Parse(ReadAssetFile(file, ".csv").value_or("")); }

}  // namespace salon::CSVReader
