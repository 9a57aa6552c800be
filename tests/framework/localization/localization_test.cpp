/*
 * Checks how translation files are read, how keys are answered and how captions follow a change of
 * language. The fixture gives a manager a small pool in English, German and Hebrew, and labels put
 * on the canvas then take their texts from it. Code that asks the manager for a text gets English
 * throughout, whatever language the captions show. The last test reads the game's own texts and
 * compares them with the keys in a header.
 */
#include "framework/localization/localization.h"

#include <regex>

#include <gmock/gmock.h>

#include "framework/catalog/content_loader.h"
#include "framework/localization/localization_manager.h"
#include "platform/core/errors.h"
#include "platform/kit/labels.h"
#include "platform/storage/content.h"
#include "support/ui_test.h"

namespace quenvald {
namespace {

using testing::HasSubstr;

std::string FaultsOf(const std::vector<ContentFile>& files) {
    try {
        ReadLocalizationPool(files);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

TEST(LocalizationPoolTest, NamesTheFileAndTheKeyOfEveryFault) {
    // One call covers five files because reading goes on after a fault and gathers them all in one
    // message. For a key found in two files, the later file is blamed and the earlier one named.
    const std::string faults = FaultsOf({
        {"text/en/a.json", R"({"Shared": "one", "Count": 3, "Blank": null})"},
        {"text/en/b.json", R"({"Shared": "two"})"},
        {"text/en/c.json", R"({"Twice": "one", "Twice": "two"})"},
        {"text/en/d.json", R"({"Cut": )"},
        {"text/en/e.json", R"(["list"])"},
    });
    for (const char* fault : {"text/en/a.json: Count", "text/en/a.json: Blank",
                              "text/en/b.json: Shared: duplicate of a text in text/en/a.json",
                              "text/en/c.json: Twice: duplicate", "text/en/d.json: bad JSON", "text/en/e.json"}) {
        EXPECT_THAT(faults, HasSubstr(fault));
    }
    // The French file is valid in itself, but a pool must have English.
    EXPECT_THAT(FaultsOf({{"text/fr/a.json", "{}"}}), HasSubstr("no English"));
}

class LocalizationTest : public UiTest {
protected:
    LocalizationTest() {
        // The pool has to be in place before Initialize. "Top" sits in a second English file, and
        // "OnlyGerman" has no English text.
        localizer.translationPool = ReadLocalizationPool({
            {"text/de/a.json", R"({"Play": "Spielen", "OnlyGerman": "Ja"})"},
            {"text/en/a.json", R"({"Play": "Play now"})"},
            {"text/en/b.json", R"({"Top": "Stage {0}/{1}"})"},
            {"text/he/a.json", R"({"Play": "שחק"})"},
        });
        localizer.Initialize();
    }

    LocalizationManager& localizer = NewObject().Add<LocalizationManager>();
};

TEST_F(LocalizationTest, AnswersFromEveryEnglishFileAndShowsAMissingKeyAsItIs) {
    EXPECT_EQ(localizer.GetTranslation("Play"), "Play now");
    EXPECT_EQ(localizer.TranslateWithArgs("Top", 7, 10), "Stage 7/10");
    // Keys are matched with their case, so "play" is missing and comes back unchanged.
    EXPECT_EQ(localizer.GetTranslation("play"), "play");
    EXPECT_TRUE(localizer.translationPool.HasKey("Top"));
    // HasKey answers for English alone.
    EXPECT_FALSE(localizer.translationPool.HasKey("OnlyGerman"));
}

TEST_F(LocalizationTest, ChangingTheLanguageRewritesCaptionsWhileCodeStaysInEnglish) {
    const Label& caption = kit::AddLabel(canvas, "Caption", kit::Style::Body, "Play");
    // Captions on inactive objects must be translated as well.
    caption.Object().SetActive(false);
    EXPECT_EQ(caption.Text(), "Play now");

    std::string heard;
    // Reads the caption inside the callback, which proves that captions are rewritten before
    // listeners are told.
    localizer.OnLanguageChange.Subscribe(*this, [&] { heard = caption.Text(); });
    localizer.ChangeLanguage("DE");
    EXPECT_EQ(heard, "Spielen");
    EXPECT_EQ(localizer.GetTranslation("Play"), "Play now");

    // The pool has no such language, so the game goes back to English.
    localizer.ChangeLanguage("TEST");
    EXPECT_EQ(caption.Text(), "Play now");
    EXPECT_EQ(Localization::Instance()->Language(), "EN");
}

TEST_F(LocalizationTest, ReadingDirectionComesAndGoesWithoutDisturbingTheLayout) {
    const Label& left = kit::AddLabel(canvas, "Left", kit::Style::Body.Left(), "Play");
    const Label& right = kit::AddLabel(canvas, "Right", kit::Style::Body.Right(), "Play");
    // A copy, because the label's own style is altered while Hebrew is on.
    const TextStyle leftStyle = left.style;

    localizer.ChangeLanguage("HE");
    EXPECT_TRUE(left.style.rightToLeft);
    EXPECT_EQ(left.style.alignment, TextAlignment::Right);

    localizer.ChangeLanguage("EN");
    EXPECT_EQ(left.style, leftStyle);
    // This caption was aligned right from the start, so going back must not simply turn everything
    // to the left.
    EXPECT_EQ(right.style.alignment, TextAlignment::Right);
}

TEST_F(LocalizationTest, ACaptionThatAControllerFillsInSurvivesItsFirstFrame) {
    Label& label = Assemble([&]() -> Label& { return kit::AddLabel(canvas, "Top", kit::Style::Body, "Top"); });
    // Fills in the numbers before the label's first frame. Were the label to translate itself
    // again in the steps below, "Stage {0}/{1}" would return.
    label.SetText(Format(label.Text(), 1, 8));
    Step(2);
    EXPECT_EQ(label.Text(), "Stage 1/8");
}

using ShippedTextsTest = SceneTest;

TEST_F(ShippedTextsTest, EveryKeyOfTextIdsHasAText) {
    const LocalizationPool pool = LoadLocalizationPool();
    const std::string header = Content::Read("../src/framework/localization/text_ids.h");
    // Takes what stands between the quotes. The match is greedy, so two constants on one line
    // would be read as one.
    const std::regex constant("= \"(.*)\";");
    const std::sregex_iterator first(header.begin(), header.end(), constant), last;
    // If the header's layout changed and nothing matched, the loop below would pass without
    // checking a single key.
    ASSERT_NE(first, last);
    for (auto match = first; match != last; ++match) {
        EXPECT_TRUE(pool.HasKey(match->str(1))) << match->str(1);
    }
}

}  // namespace
}  // namespace quenvald
