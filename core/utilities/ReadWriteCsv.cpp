/*
 * Reads and writes tables as text, one line to a row. Reading splits the file into lines, the
 * lines into cells, and then drops blank rows and columns; writing joins the cells and hands the
 * text to WriteFile, which turns exceptions into a logged error and false.
 */
#include "core/utilities/ReadWriteCsv.h"

#include "core/utilities/StringExtensions.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace QuillfenGames::Core {

std::vector<std::string> FileUtilities::WriteSafeReadAllLines(const std::filesystem::path& path) {
    std::vector<std::string> lines = StringExtensions::Split(Files::ReadText(path), '\n');
    // Split gives at least one piece, so back() exists. A file ending in a line break leaves an
    // empty last piece that is no line, and an empty file gives no lines.
    if (lines.back().empty())
        lines.pop_back();
    for (std::string& line : lines) {
        // Lines may end in CR LF; the split at LF leaves the CR behind.
        if (line.ends_with('\r'))
            line.pop_back();
    }
    return lines;
}

namespace CSV::ReadWriteCsv {

Table ReadAndConvertToStringList(const std::filesystem::path& filePath) {
    Table rows = SplitCsv(FileUtilities::WriteSafeReadAllLines(filePath));
    RemoveEmptyRowsAndColumns(rows);
    return rows;
}

bool WriteFromStringList(const std::filesystem::path& filePath, const Table& rows) {
    return WriteFile(filePath, StringListToCsv(rows));
}

Table SplitCsv(const std::vector<std::string>& lines) {
    Table rows;
    for (const std::string& line : lines)
        rows.push_back(StringExtensions::Split(line, ';'));
    return rows;
}

void RemoveEmptyRowsAndColumns(Table& rows) {
    const auto isBlank = [](const std::string& cell) { return StringExtensions::Trim(cell).empty(); };
    std::erase_if(rows, [&](const Row& row) { return std::ranges::all_of(row, isBlank); });

    // Goes from right to left, so that erasing a column does not shift those still to be visited.
    for (ptrdiff_t column = rows.empty() ? -1 : std::ssize(rows.front()) - 1; column >= 0; --column) {
        // Rows can differ in length, so a row is indexed or cut only where it has the column.
        const auto reaches = [&](const Row& row) { return column < std::ssize(row); };
        if (std::ranges::any_of(rows, [&](const Row& row) { return reaches(row) && !isBlank(row[column]); }))
            continue;
        for (Row& row : rows) {
            if (reaches(row))
                row.erase(row.begin() + column);
        }
    }
}

std::string StringListToCsv(const Table& rows) {
    std::string text;
    for (const Row& row : rows)
        text += StringListToCsvRow(row) + '\n';
    return text;
}

std::string StringListToCsvRow(const Row& row) {
    std::string line;
    // The cells a and b give "a;b;", which splits into three cells when read back. The third is
    // empty, and the cleanup after reading drops its column if it is blank in every row.
    for (const std::string& cell : row)
        line += cell + ';';
    return line;
}

bool WriteFile(const std::filesystem::path& filePath, const std::string& content) {
    try {
        Files::Write(filePath, content);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Could not write CSV file. Error: {}", error.what());
        return false;
    }
}

} // namespace CSV::ReadWriteCsv

} // namespace QuillfenGames::Core
