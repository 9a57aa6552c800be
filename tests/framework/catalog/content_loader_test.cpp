/*
 * Loads small catalogs written as JSON strings and checks either the records that come out or the
 * text of the error. Coin, Price and Crate are record types made for these tests; between them
 * they use text keys, pictures, references, lists, choices and a check of the finished record.
 * Load puts a test's crates into a.json beside a fixed b.json that holds the coin "gold", and
 * FaultsOf takes the same path but returns the error's text. The test of the ordered dictionary at
 * the end stands apart.
 */
#include "framework/catalog/content_loader.h"

#include <gmock/gmock.h>

#include "framework/catalog/record_reader.h"
#include "framework/utilities/int_vec2.h"
#include "platform/core/errors.h"
#include "platform/graphics/sprite.h"

namespace quenvald {
namespace {

struct Coin final : DataAsset {
    void Read(RecordReader& in) override {
        // The rules are asked whether the text exists, and for the icon whether the picture does.
        // A title of "x" is therefore a fault, while a coin with no title at all loads.
        in.Field("title", title).TextKey();
        in.Field("icon", icon);
    }

    std::string title;
    Sprite icon;
};

// Not a DataAsset, so it has no name or kind of its own and exists only inside the record that
// lists it.
struct Price {
    void Read(RecordReader& in) {
        // Without Required, a price that leaves its coin out would load with a null pointer.
        in.Field("coin", coin).Required();
        in.Field("amount", amount).AtLeast(0);
    }

    const Coin* coin = nullptr;
    // Stays 1 when the JSON leaves it out, as the first price in GoodCrates does. Zero is allowed,
    // -1 is a fault.
    int amount = 1;
};

struct Crate final : DataAsset {
    enum class Size { Small, Large };

    void Read(RecordReader& in) override {
        in.Field("prices", prices);
        in.Field("holds", holds);
        // Stays a string after loading, but the name must still be that of an existing coin.
        in.Field("refund", refund).NameOf<Coin>();
        in.Field("range", range);
        in.Choice("size", size, {{"Small", Size::Small}, {"Large", Size::Large}});
    }

    void Check(const AssetManager&, const RecordFaults& faults) const override {
        // Compares addresses, so the references must have been resolved by the time this runs. It
        // catches a box whose "holds" names the box itself.
        if (holds == this) faults.Add("holds", "holds itself");
    }

    std::vector<Price> prices;
    // May point to a record of any kind, so one written in place has to state its kind, which a
    // coin in a price need not do.
    const DataAsset* holds = nullptr;
    std::string refund;
    IntVec2 range;
    Size size = Size::Small;
};

std::unique_ptr<AssetManager> Load(const std::string& crates, const ContentFile* patch = nullptr) {
    ContentRules rules;
    rules.kinds.Add<Coin, Crate>();
    // Only the name "known" passes as a text or as a picture.
    rules.hasText = rules.hasPicture = [](const std::string& name) { return name == "known"; };
    const std::vector<ContentFile> files{{"a.json", crates}, {"b.json", R"({"Coin": {"gold": {"title": "known"}}})"}};
    const auto patches = patch ? std::vector{*patch} : std::vector<ContentFile>();
    // The last catalog is the patched one if there is a patch, and otherwise the plain one.
    return std::move(ContentLoader::LoadCatalogs(files, rules, patches).back());
}

// Gives "none" when loading succeeds. An exception of another type passes through and fails the
// test.
std::string FaultsOf(const std::string& crates, const ContentFile* patch = nullptr) {
    try {
        Load(crates, patch);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "none";
}

constexpr const char* GoodCrates = R"({"Crate": {"box": {
    "prices": [{"coin": "gold"}, {"coin": {"icon": "known"}, "amount": 5}],
    "holds": {"kind": "Crate", "size": "Large"},
    "range": [2, 4]}}})";

TEST(ContentLoaderTest, RecordsReferToEachOtherByNameOrInPlace) {
    const auto assets = Load(GoodCrates);
    const Crate* box = assets->GetAsset<Crate>("box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->prices.at(0).coin, assets->GetAsset("gold"));
    EXPECT_EQ(box->prices.at(0).amount, 1);
    EXPECT_EQ(box->prices.at(1).coin->icon, Sprite("known"));
    EXPECT_EQ(dynamic_cast<const Crate&>(*box->holds).size, Crate::Size::Large);

    // Asking for a record under the wrong type gives null, not a bad cast.
    EXPECT_EQ(assets->GetAsset<Coin>("box"), nullptr);
    EXPECT_EQ(assets->GetAssetId(box), "box");
    // A record written in place has no id, and All leaves it out: the crate inside "holds" is not
    // listed below.
    EXPECT_EQ(assets->GetAssetId(box->holds), "");
    EXPECT_THAT(assets->All<Crate>(), testing::ElementsAre(box));
}

TEST(ContentLoaderTest, AVariantPatchesTheCatalogAndIsCheckedLikeIt) {
    // A patch touches just the fields it names. Here the range is replaced, null clears the
    // reference, and the prices stay.
    const ContentFile patch{"v.json", R"({"Crate": {"box": {"range": [7, 9], "holds": null}}})"};
    const auto assets = Load(GoodCrates, &patch);
    const Crate& box = *assets->Single<Crate>();
    EXPECT_EQ(box.range, IntVec2(7, 9));
    EXPECT_EQ(box.holds, nullptr);
    EXPECT_EQ(box.prices.size(), 2U);

    // Null for a whole record removes it. The box still asks for that coin, and the fault is put
    // down to the patch's file, although the box stands in a.json.
    const ContentFile bad{"v.json", R"({"Coin": {"gold": null}})"};
    EXPECT_EQ(FaultsOf(GoodCrates, &bad), "v.json: box: prices[0].coin: there is no record \"gold\"");
}

TEST(ContentLoaderTest, EachFaultNamesItsFileRecordAndField) {
    const auto crate = [](const std::string& fields) { return R"({"Crate": {"box": {)" + fields + "}}}"; };
    // Each pair holds a file's content and how the message must begin. The deep nesting must end
    // in a fault too, and 3000000000 is refused because it exceeds 2147483647, the largest 32-bit
    // int.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"Crate\": ", "a.json: bad JSON: "},
        {std::string(100000, '['), "a.json: bad JSON: nested too deeply"},
        {"[]", "a.json: expected records by kind and then by name"},
        {R"({"Barrel": {"keg": {}}})", "a.json: keg: \"Barrel\" is not a kind"},
        {R"({"Crate": {"box": {}, "box": {}}})", "a.json: Crate.box: duplicate"},
        {R"({"Crate": {"gold": {}}})", "b.json: gold: duplicate of a record in a.json"},
        {R"({"Coin": {"tin": {"title": "x", "icon": "y"}}})",
         "a.json: tin: title: there is no text \"x\"\na.json: tin: icon: there is no picture \"y\""},
        {crate(R"("colour": 1)"), "a.json: box: colour: unknown field"},
        {crate(R"("range": [1, 2.5])"), "a.json: box: range[1]: expected a whole number"},
        {crate(R"("range": [1, 3000000000])"), "a.json: box: range[1]: expected a whole number"},
        {crate(R"("size": "Huge")"), "a.json: box: size: expected one of Small, Large"},
        {crate(R"("prices": [{"amount": -1}])"),
         "a.json: box: prices[0].coin: must not be missing or empty\na.json: box: prices[0].amount: must be at least "
         "0"},
        {crate(R"("prices": [{"coin": "box"}])"), "a.json: box: prices[0].coin: expected a Coin, found a Crate"},
        {crate(R"("refund": "lead")"), "a.json: box: refund: there is no record \"lead\""},
        {crate(R"("holds": {})"), "a.json: box: holds: \"DataAsset\" is not a kind"},
        {crate(R"("holds": "box")"), "a.json: box: holds: holds itself"},
    };
    for (const auto& [content, fault] : cases) {
        // Compares only the beginning, so the JSON parser's own wording after "bad JSON: " may
        // change.
        EXPECT_THAT(FaultsOf(content), testing::StartsWith(fault));
    }
}

TEST(SerializableDictionaryTest, KeepsItsOrderThroughItsListsAndRefusesUnevenOnes) {
    SerializableDictionary<char, int> dictionary;
    dictionary['b'] = 1;
    dictionary['a'] = 2;
    // Writes the entries out to the two lists and then rebuilds the dictionary from them. The
    // order must stay b, a, as inserted and not as sorted.
    dictionary.OnBeforeSerialize();
    dictionary.OnAfterDeserialize();
    EXPECT_THAT(dictionary.keys, testing::ElementsAre('b', 'a'));
    EXPECT_EQ(dictionary['a'], 2);

    // Leaves two keys but one value.
    dictionary.values.pop_back();
    EXPECT_THROW(dictionary.OnAfterDeserialize(), std::runtime_error);
}

}  // namespace
}  // namespace quenvald
