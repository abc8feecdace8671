#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Reads comma-separated text whose first line names the columns. Unlike the meta table it may quote its cells.
namespace salon::CSVReader {

using Value = std::variant<int, float, std::string>;
using Record = std::map<std::string, Value>;

/// One record for each line whose first cell is not empty.
std::vector<Record> Parse(std::string_view text);
/// Parses a text resource. A missing one has no records.
std::vector<Record> Read(const std::string& file);

}  // namespace salon::CSVReader
