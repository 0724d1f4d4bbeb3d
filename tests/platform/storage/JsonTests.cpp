/*
 * Writes and reads a sample table as JSON and checks the text forms of time spans and dates. Row
 * and Table each list their members once, in a Members method that serves both directions, so the
 * order of that list is also the order in the text. Reading starts from a default-made object:
 * what the text leaves out keeps its default, and what cannot be represented throws JsonError.
 * TimeSpan and DateTime instead return an empty result for text they refuse.
 */
#include "platform/storage/Json.h"

#include <gmock/gmock.h>

namespace QuillfenGames::Testing {
namespace {

enum class Mode { Off, On };

struct Row {
    int Place = 0;
    std::string Name = "nobody";

    void Members(JsonFields& fields) {
        // Written but skipped when reading, which is why a Place of 4 in the text below still
        // reads as 0.
        fields.WriteOnly("Place", Place);
        fields("Name", Name);
    }
};

struct Table {
    int Count = 5;
    // The type needs its qualified name because the member itself is called Mode.
    Testing::Mode Mode = Mode::On;
    std::vector<float> Times{1};
    std::vector<Row> Rows;
    JsonMap<std::shared_ptr<const Row>> Best;
    TimeSpan Span;

    void Members(JsonFields& fields) {
        fields("Count", Count);
        fields("Mode", Mode);
        fields("Times", Times);
        fields("Rows", Rows);
        fields("Best", Best);
        fields("Span", Span);
    }
};

TEST(Json, WritesMembersInOrderWithShortFloats) {
    const Table table{.Times = {2, 12.345f, -0.5f},
                      .Best = {{"z", nullptr}, {"a", std::make_shared<Row>(Row{3, "\xFFü\""})}},
                      .Span = TimeSpan::FromSeconds(65.432)};
    // The map keeps the order of insertion, z before a. A whole float keeps a decimal so that it
    // stays a fraction, an enum is written as its number, and the byte that is not valid UTF-8
    // becomes the replacement character.
    EXPECT_EQ(Json::ToText(table), R"({"Count":5,"Mode":1,"Times":[2.0,12.345,-0.5],"Rows":[],)"
                                   R"("Best":{"z":null,"a":{"Place":3,"Name":"�ü\""}},"Span":"00:01:05.4320000"})");
    EXPECT_THROW(Json::ToText(NAN), JsonError);
}

TEST(Json, ReadingIsLenientAboutAbsentUnknownAndNullMembers) {
    const Table table = Json::FromText<Table>(R"({"Extra": [{}], "Mode": 7, "Times": [2, "2.5"],
        "Rows": [null, {"Place": 4, "Name": null}], "Best": {"z": null, "a": {"Name": "[\"{"}}})")
                            .value();
    EXPECT_EQ(table.Count, 5);
    // A number without a named enumerator is kept as it is.
    EXPECT_EQ(static_cast<int>(table.Mode), 7);
    // Elements read are added after the default 1, and a number in quotes is accepted as well.
    EXPECT_THAT(table.Times, testing::ElementsAre(1, 2, 2.5));
    // The null row is dropped, while a null in the map stays as an empty pointer. A null name
    // keeps its default.
    EXPECT_THAT(table.Rows, testing::ElementsAre(testing::FieldsAre(0, "nobody")));
    EXPECT_EQ(Json::ToText(table.Best), R"({"z":null,"a":{"Place":0,"Name":"[\"{"}})");
}

TEST(Json, RefusesWhatDoesNotFit) {
    // Unknown members are otherwise ignored, so it is their sheer number that gets this text
    // refused.
    std::string wide = "{";
    for (int i = 0; i < 5000; ++i)
        wide += fmt::format(R"("{}":0,)", i);
    // The first count is one above the largest int, and 1e39 is beyond the range of float. The
    // last text nests so deeply that reading it by plain recursion could exhaust the stack.
    const std::vector<std::string> texts{R"({"Count": 2147483648})",
                                         R"({"Count": 18446744073709551615})",
                                         R"({"Count": 1e30})",
                                         R"({"Count": 1.5})",
                                         R"({"Count": null})",
                                         R"({"Times": [1e39]})",
                                         R"({"Times": ["nan"]})",
                                         R"({"Rows": {}})",
                                         R"({"Span": 3})",
                                         "[]",
                                         "{} x",
                                         wide + R"("Count":1})",
                                         R"({"Extra":)" + std::string(200000, '[') + std::string(200000, ']') + "}"};
    for (const std::string& text : texts)
        EXPECT_THROW(Json::FromText<Table>(text), JsonError) << text.substr(0, 40);
}

TEST(TimeSpan, TextFormReadsBackAndRefusesNonsense) {
    // A tick is 100 nanoseconds, ten million to a second. The last value is 93,784 seconds: one
    // day of 86,400, then 2 hours, 3 minutes and 4 seconds. A fraction is written with seven
    // digits or not at all.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00:00"}, {123'450'000, "00:00:12.3450000"}, {-1, "-00:00:00.0000001"}, {937'840'000'000, "1.02:03:04"}};
    for (const auto& [ticks, text] : cases) {
        EXPECT_EQ(TimeSpan{ticks}.ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), TimeSpan{ticks});
    }
    // Reading takes a shorter fraction too: .5 is five million ticks.
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5"), TimeSpan{15'000'000});
    for (const char* text : {"", "12", "00:60:00", "00:00:01.", "9999999.00:00:00", "00:00:01x"})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST(TimeSpan, SecondsRoundToMillisecondsAwayFromZero) {
    // 0.0625 is exact in binary, so 62.5 milliseconds is a true tie and goes to 63, or 630,000
    // ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0625).Ticks, 630'000);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0625).Ticks, -630'000);
    EXPECT_THROW(TimeSpan::FromSeconds(1e30), std::out_of_range);
}

TEST(DateTime, KeepsItsZoneAndComparesByMoment) {
    // The text comes back unchanged, with its number of fraction digits and with a zone, a Z or
    // neither.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:50.12Z", "2025-06-01T08:30:00.1234567-03:30"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    for (const char* text : {"2023-02-29T00:00:00", "2024-01-01T24:00:00", "2024-01-01", "0000-01-01T00:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    // One o'clock at two hours ahead of UTC is 23:00 UTC on the day before.
    EXPECT_EQ(DateTime::Parse("2025-01-01T01:00:00+02:00"), DateTime::Parse("2024-12-31T23:00:00Z"));

    // POSIX counts zones westwards, so -5:30 means five and a half hours ahead of UTC. The setting
    // remains for the rest of the process.
    setenv("TZ", "TEST-5:30", 1);
    tzset();
    EXPECT_THAT(DateTime::Now().ToString(), testing::EndsWith("+05:30"));
    const DateTime epoch = DateTime::Parse("1970-01-01T00:00:00Z").value();
    // The zone set above is 19,800 seconds from UTC, so local time taken for UTC would far exceed
    // the 60 allowed.
    EXPECT_NEAR((DateTime::Now() - epoch).TotalSeconds(), std::time(nullptr), 60);
}

} // namespace
} // namespace QuillfenGames::Testing
