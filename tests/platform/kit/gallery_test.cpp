/*
 * Drives the gallery of interface parts as a finger would, by tapping and dragging objects found
 * by name. A tap reports whether it reached its target, which is how the tests notice that a
 * pop-up or an advertisement covers what is behind it. Texts, sprites and recorded sounds then
 * show what the tap brought about.
 */
#include "platform/kit/gallery.h"

#include "platform/kit/ad_placeholder.h"
#include "platform/kit/kit.h"
#include "platform/sdk/sdks.h"
#include "support/ui_test.h"

namespace quenvald {
namespace {

class GalleryTest : public UiTest {
protected:
    GalleryTest() {
        Assemble([] { BuildGallery(SceneRoot()); });
        Step(2);
    }

    // The object has to exist, because the result is dereferenced at once; Shows therefore looks
    // for it first.
    static SceneObject& Named(const char* name) { return *Handle(FindObject(name)); }
    static bool Shows(const char* name) { return FindObject(name) && Survey().IsOnScreen(Named(name)); }
    static const std::string& Status() { return Named("Status").Get<Label>().Text(); }

    // Lets whatever the tap sets in motion come to rest.
    bool TapOn(const char* name) {
        // Whether the tap arrived is settled here, before the wait, as the target may hide itself
        // meanwhile.
        const bool reached = Tap(Named(name));
        Wait(1);
        return reached;
    }

    // The padding counts towards the size, so a small picture may still be a large enough target.
    // The labels on screen must also hold their whole text.
    static void ExpectFitForAFinger() {
        for (const TapTarget& target : Survey().TapTargets()) {
            const auto& element = target.object->Get<RectTransform>();
            const Vec2 size = element.parts.graphic->hitPadding.Grow(element.LocalRect()).Size();
            EXPECT_GE(std::min(size.x, size.y), kit::FingerSize - 0.01f) << target.object->Path();
        }
        for (const Graphic* graphic : Survey().VisibleGraphics()) {
            const auto* label = dynamic_cast<const Label*>(graphic);
            EXPECT_FALSE(label && label->Overflows()) << graphic->Object().Path();
        }
    }
};

TEST_F(GalleryTest, APopUpKeepsTheFingerFromWhatIsBehindUntilItIsClosed) {
    EXPECT_FALSE(Shows("PopUp"));
    ASSERT_TRUE(TapOn("OpenPopUp"));
    EXPECT_TRUE(Shows("PopUp"));
    EXPECT_EQ(audio.TimesPlayed("ui/popup_open"), 1);
    EXPECT_FALSE(TapOn("Previous"));

    ASSERT_TRUE(Tap(*Named("PopUp").FindDescendant("Close")));
    EXPECT_FALSE(Shows("PopUp"));
    // The two sounds belong to OpenPopUp and Close. The tap on Previous that was blocked makes
    // none.
    EXPECT_EQ(audio.TimesPlayed("ui/tap"), 2) << "a button that hides itself is still heard";
    EXPECT_TRUE(TapOn("Previous"));
    EXPECT_EQ(Status(), "Previous");
}

TEST_F(GalleryTest, TabsSwipesSlidersSwitchesAndListsAnswerTheFinger) {
    // A swipe to the left leads to the next tab, just as a tap on it would.
    Drag({0.9f, 0.85f}, {0.1f, 0.85f});
    Wait(1);
    EXPECT_TRUE(Named("MetersTab").Get<Toggle>().IsOn());
    EXPECT_FALSE(Named("ButtonsTab").Get<Toggle>().IsOn());

    // Read before the drag, since the knob moves with the finger.
    const Vec2 knob = Named("Slider").FindDescendant("Knob")->Position();
    Drag(At(knob.x, knob.y), At(719, knob.y));
    EXPECT_EQ(Named("Ring").FindInChildren<Label>()->Text(), "100");
    ASSERT_TRUE(TapOn("Busy"));
    EXPECT_FALSE(Shows("Spinner"));

    ASSERT_TRUE(TapOn("ListsTab"));
    EXPECT_FALSE(Shows("Claim12"));
    for (int flick = 0; flick < 3; ++flick) {
        // Three flicks upwards, each given two seconds to come to rest, bring the twelfth entry
        // into view.
        Drag({0.8f, 0.2f}, {0.8f, 0.6f});
        Wait(2);
    }
    EXPECT_TRUE(Named("Claim12").Get<Button>().Interactable());
    ASSERT_TRUE(TapOn("Claim12"));
    EXPECT_EQ(Named("Claim12").FindDescendant("Face")->Get<Image>().sprite, kit::ButtonSprite(kit::Tone::Grey));
}

// The order of the names matters, as each tap starts from what the one before left on screen:
// CancelPurchase needs Buy, and CloseAd needs WatchAd.
TEST_F(GalleryTest, EveryTargetFitsAFingerAndEveryTextItsBox) {
    for (const char* name : {"MetersTab", "ListsTab", "IconsTab", "ButtonsTab", "OpenPopUp", "Refill", "Buy",
                             "CancelPurchase", "WatchAd", "CloseAd", "OpenSettings"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(TapOn(name));
        ExpectFitForAFinger();
    }
}

// TapOn itself waits a second, so after the next wait one second of the advertisement is left.
// Closing it then counts as skipped. In the second showing another 1.5 seconds carry it past its
// end. Time is scaled to zero throughout, so it must run on unscaled time.
TEST_F(GalleryTest, AnAdvertisementCountsOnlyWhenWatchedToItsEndEvenInAPause) {
    Time::SetScale(0);
    ASSERT_TRUE(TapOn("WatchAd"));
    Wait(kit::AdPlaceholder::Duration - 2);
    EXPECT_FALSE(Tap(Named("OpenPopUp")));
    ASSERT_TRUE(TapOn("CloseAd"));
    EXPECT_EQ(Status(), "Skipped");

    ASSERT_TRUE(TapOn("WatchAd"));
    Wait(kit::AdPlaceholder::Duration - 2);
    EXPECT_TRUE(Shows("Advertisement")) << "the second showing starts from the beginning";
    Wait(1.5f);
    EXPECT_FALSE(Shows("Advertisement"));
    EXPECT_EQ(Status(), "Watched");
}

// Keeps successes and failures in one list, the product's id for the one and the reason for the
// other, so that their order can be checked too.
class Till final : public IPurchaseDelegate {
public:
    std::vector<std::string> answers;

    void OnInitializeSuccess() override {}
    void OnInitializeFailure() override {}
    void OnPurchaseComplete(const std::string& id, const std::vector<ProductPayoutDescriptor>& /*paid*/) override {
        answers.push_back(id);
    }
    void OnPurchaseFailure(const std::string& /*id*/, const std::string& reason) override { answers.push_back(reason); }
};

TEST_F(GalleryTest, TheStoreSheetPassesOnTheAnswerAndOutlastsTheScene) {
    Till till;
    App().sdks->store.RegisterDelegate(till);
    ASSERT_TRUE(TapOn("Buy"));
    EXPECT_EQ(Named("Price").Get<Label>().Text(), "$0.99");
    ASSERT_TRUE(TapOn("CancelPurchase"));

    ASSERT_TRUE(TapOn("Buy"));
    // The sheet is open while its scene is replaced by an empty one. It must stay on screen and
    // still deliver the answer to the confirmed purchase.
    TheWorld().DefineScene("Empty", [](SceneObject& /*root*/) {});
    LoadScene("Empty");
    Step();
    ASSERT_TRUE(TapOn("ConfirmPurchase"));
    EXPECT_FALSE(Shows("TestPurchase"));
    EXPECT_EQ(till.answers, (Names{PurchaseFailure::UserCancelled, "gems"}));
}

}  // namespace
}  // namespace quenvald
