/*
 * Loads the table of endless floors, checks it against the catalog's chapters and answers lookups
 * in it. Read takes in one row at a time and tests only what the row itself can show, while Check
 * runs over the whole list with the chapters at hand. A row keeps its chapters as text, and
 * GetChapterDatas parses that text again on each call, so Check and other callers resolve it by
 * the same rule.
 */
#include "progression/catalog/endless_floor_data.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/stage_data.h"

namespace quenvald {
namespace {

// Nothing unless the whole text is numbers with commas between them.
std::optional<std::vector<int>> ParseNumbers(std::string_view text) {
    // Spaces are skipped only in front of a number: "1, 2" gives 1 and 2, but "1 ,2" fails because
    // a space stands where a comma must. Empty text and a trailing comma as in "1," fail too,
    // since a number must follow.
    std::vector<int> numbers;
    while (true) {
        // With nothing but spaces left, the search returns npos, and the minimum turns that into
        // removing the whole text.
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        // The number is parsed straight into a new last element. On failure that element goes away
        // with the vector. A number too large for an int counts as a failure.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) return std::nullopt;

        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        if (text.empty()) return numbers;
        if (text.front() != ',') return std::nullopt;
        text.remove_prefix(1);
    }
}

bool SuppliesWaves(const ChapterData* chapter) {
    // False for a chapter without stages.
    return std::ranges::any_of(chapter->stages, &StageData::CanBeEndlessWave);
}

}  // namespace

void EndlessFloorProgressionDataElement::Read(RecordReader& in) {
    in.Field("index", index);
    in.Field("cost", cost).AtLeast(0);
    in.Field("currency", currency).Required().NameOf<CurrencyTypeData>();
    in.Field("damageMultiplier", damageMultiplier).AtLeast(0);
    in.Field("hpMin", hpMin).AtLeast(1);
    // The lower bound is the hpMin just read, so hpMin has to be read first. The same holds for
    // the ability pair below.
    in.Field("hpMax", hpMax).AtLeast(hpMin);
    in.Field("simSpeed", simSpeed).Above(0);
    in.Field("waves", waves).AtLeast(1);
    in.Field("chapters", chapters);
    in.Field("lootTable", lootTable).Required().NameOf<LootTableData>();
    in.Field("abilityHpMin", abilityHpMin).AtLeast(1);
    in.Field("abilityHpMax", abilityHpMax).AtLeast(abilityHpMin);
    // Only the syntax is tested here. Whether the chapters exist is left to Check, which has the
    // catalog.
    if (!ParseNumbers(chapters)) in.faults.Add("chapters", "expected chapter numbers like \"1,2\"");
}

const EndlessFloorProgressionDataElement& EndlessFloorProgressionData::GetFloorData(int index) const {
    // Clamps at both ends: in a table of 10 rows, index -3 gives row 0 and index 12 gives row 9.
    // The list must not be empty, or size() - 1 wraps round.
    return list[std::min(static_cast<std::size_t>(std::max(index, 0)), list.size() - 1)];
}

std::vector<const ChapterData*> EndlessFloorProgressionData::GetChapterDatas(
    std::string_view numbers, const std::vector<const ChapterData*>& chapters) {
    std::vector<const ChapterData*> named;
    // Malformed text counts as no numbers, so the result is then empty.
    for (const int number : ParseNumbers(numbers).value_or(std::vector<int>())) {
        // Numbers count from 1 and positions from 0. With three chapters, "3,4" yields just the
        // third, and "2,2" yields the second twice.
        if (number >= 1 && number <= std::ssize(chapters)) {
            named.push_back(chapters[static_cast<std::size_t>(number - 1)]);
        }
    }
    return named;
}

void EndlessFloorProgressionData::Read(RecordReader& in) {
    in.Field("list", list).Required();
}

void EndlessFloorProgressionData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    const std::vector<const ChapterData*> chapters = assets.All<ChapterData>();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const RecordFaults rowFaults = faults.In("list").At(i);
        // GetFloorData picks a row by position and does not look at this field, so the two must
        // agree.
        if (list[i].index != static_cast<int>(i)) rowFaults.Add("index", "must be the row's position");
        const std::vector<const ChapterData*> named = GetChapterDatas(list[i].chapters, chapters);
        // The empty case needs its own test, because all_of is true for an empty list.
        if (named.empty() || !std::ranges::all_of(named, SuppliesWaves)) {
            rowFaults.Add("chapters", "must name chapters that each have a fight without scripted spawns");
        }
    }
}

}  // namespace quenvald
