#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace QuillfenGames::Core {

namespace FileUtilities {

/// Takes no lock, so others may read and write the file meanwhile.
std::vector<std::string> WriteSafeReadAllLines(const std::filesystem::path& path);

} // namespace FileUtilities

/// Tables of cells separated by semicolons, without any quoting.
namespace CSV::ReadWriteCsv {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

/// Without the blank rows and columns.
Table ReadAndConvertToStringList(const std::filesystem::path& filePath);
/// Logs a failure and returns false.
bool WriteFromStringList(const std::filesystem::path& filePath, const Table& rows);

Table SplitCsv(const std::vector<std::string>& lines);
/// Only the columns that the first row has are looked at.
void RemoveEmptyRowsAndColumns(Table& rows);
std::string StringListToCsv(const Table& rows);
/// Every cell is followed by a semicolon, the last too.
std::string StringListToCsvRow(const Row& row);
bool WriteFile(const std::filesystem::path& filePath, const std::string& content);

} // namespace CSV::ReadWriteCsv

} // namespace QuillfenGames::Core
