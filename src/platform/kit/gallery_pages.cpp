/*
 * Fills the gallery's four pages with widgets and wires them together through subscriptions. On
 * the buttons page most taps write to a shared status label or open a pop-up; on the meters page
 * one slider drives several meters. What has to cover the screen, the pop-ups and the red
 * vignette, goes into the pop-ups object instead of the page's column. Pop-ups are built along
 * with their page and stay hidden until a button activates their root. Handlers keep references to
 * scene objects, but copies of local values.
 */
#include "platform/kit/gallery_pages.h"

#include <array>

#include <fmt/format.h>

#include "platform/app/application.h"
#include "platform/kit/kit.h"
#include "platform/sdk/sdks.h"

namespace quenvald::kit {
namespace {

// A name completes a sprite path, such as currency/soft, and is also the icon's object name on the
// icons page. The size follows from the list, so a new name needs no other change here.
constexpr std::array Currencies{"soft", "hard", "energy", "key", "rare_key", "goldenapples", "season_points"};
constexpr std::array Icons{"close", "plus",  "check",      "lock",          "arrow_left", "arrow_right", "up",
                           "down",  "pause", "play",       "home",          "settings",   "info",        "question",
                           "video", "clock", "sound",      "music",         "vibration",  "warning",     "reroll",
                           "heart", "star",  "star_empty", "no_connection", "hand",       "app"};
// The shelf of cards walks through these in order and starts again after the last.
constexpr std::array Rarities{Tone::Grey, Tone::Green, Tone::Blue, Tone::Violet, Tone::Gold};

// Sets one fixed state instead of toggling, so a repeated click changes nothing more. Opening and
// closing a pop-up therefore take two calls: true on the button that opens it, false on the one
// that closes it.
void ShowOnClick(Button& button, SceneObject& object, bool shown) {
    button.onClick.Subscribe(object, [&object, shown] { object.SetActive(shown); });
}

// Answers the pop-up's hidden root for the caller to wire to an opening button. Refill and the
// close button do the same thing here, hiding the root; the wallet's energy is not touched.
SceneObject& AddRefillPopUp(SceneObject& canvas) {
    const PopUp popUp = AddPopUp(canvas, "PopUp", "Out of energy");
    RectTransform& prize = AddElement(popUp.body, "Prize").SetSize(Vec2(200));
    AddRays(prize, "Rays", 280);
    AddIcon(prize, "Currency", IconSize::Large, "currency/energy");
    AddParagraph(popUp.body, "Instruction", Style::Body,
                 "Climbing is tiring work. Refill <color=#ffd23f>20 energy</color> now, or rest for a while.");
    ShowOnClick(AddButton(popUp.body, "Refill", "<sprite name=hard>100", Tone::Green).button, popUp.root, false);
    ShowOnClick(popUp.close, popUp.root, false);
    return popUp.root;
}

// Answers the hidden root, as AddRefillPopUp does. The switches have no handlers, so they change
// nothing beyond their own look.
SceneObject& AddSettingsPopUp(SceneObject& canvas) {
    const PopUp popUp = AddPopUp(canvas, "Settings", "Settings");
    AddSwitchRow(popUp.body, "Sound", "icons/sound", "Sound").SetOn(true);
    AddSwitchRow(popUp.body, "Music", "icons/music", "Music").SetOn(true);
    AddSwitchRow(popUp.body, "Vibration", "icons/vibration", "Vibration");
    ShowOnClick(popUp.close, popUp.root, false);
    return popUp.root;
}

// The application's sdks must exist before this page is built, as they are dereferenced here. Both
// services are set up before the buttons that use them are added.
void AddStandInButtons(SceneObject& page, Label& status) {
    // Static, so that the Buy handler can use it without a capture and after this function has
    // returned.
    static constexpr const char* ProductId = "gems";
    Sdks& sdks = *App().sdks;
    sdks.pellix.Start();
    sdks.store.Initialize({{.productId = ProductId, .title = "Pouch of gems", .localizedPrice = "$0.99"}});

    RectTransform& row = AddRow(page, "StandIns");
    AddIconTextButton(row, "WatchAd", "icons/video", "Free").button.onClick.Subscribe(status, [&sdks, &status] {
        // The status changes when the callback reports the outcome, not at the tap itself.
        sdks.pellix.ShowRewardedVideo({status, [&status](bool all) { status.SetText(all ? "Watched" : "Skipped"); }});
    });
    AddButton(row, "Buy", "$0.99", Tone::Green).button.onClick.Subscribe(status, [&sdks] {
        sdks.store.Purchase(ProductId);
    });
}

// Progress is fixed at 5 stages out of five times the number, which makes the fill 1/number. Quest
// 4 asks for 20 stages, reads 5/20 and fills a quarter; quest 1 reads 5/5 and is full. The number
// must be at least 1, as it is a divisor.
void AddQuest(SceneObject& list, int number) {
    RectTransform& row = AsRow(FillWidth(AddPanel(list, fmt::format("Quest{}", number), {0, 132})));
    AddIcon(row, "Icon", IconSize::Tile, "currency/season_points");
    RectTransform& middle = AddColumn(row, "Middle", Gap::Small);
    AddLabel(middle, "Title", Style::Body.Left()).SetFormatted("Clear {0} stages", number * 5);
    const Meter bar = AddBar(middle, "Progress", Tone::Gold, {0, 40});
    FillWidth(bar.root);
    bar.fill.fillAmount = 1 / static_cast<float>(number);
    bar.label.SetFormatted("5/{0}", number * 5);
    Button& claim = AddButton(row, fmt::format("Claim{}", number), "Claim", Tone::Green, ButtonSize::Small).button;
    // The button disables itself, so a quest can be claimed once.
    claim.onClick.Subscribe(claim, [&claim] { claim.SetInteractable(false); });
}

}  // namespace

void BuildButtonsPage(SceneObject& page, SceneObject& popUps) {
    AddLabel(page, "Subtitle", Style::Heading, "Widget gallery");
    AddLabel(page, "Name", Style::Display, "Quenvald");
    Label& status = AddLabel(page, "Status", Style::Body, "Tap anything");
    // Copies the button's name when it is wired, because the parts passed in are mostly
    // temporaries that are gone by the time of a tap. The label is a scene object, so a reference
    // to it is enough.
    const auto report = [&status](const ButtonParts& parts) {
        parts.button.onClick.Subscribe(status, [&status, name = parts.root.Object().name] { status.SetText(name); });
    };

    RectTransform& icons = AddRow(page, "IconButtons", Gap::Large);
    report(AddBareButton(icons, "Previous", Vec2(IconSize::Tile), "icons/arrow_left"));
    report(AddIconButton(icons, "Pause", "icons/pause"));
    const IconButton news = AddIconButton(icons, "News", "currency/key", Tone::Violet);
    // The first tap hides the badge, and nothing here brings it back.
    ShowOnClick(news.button, AddBadge(news.root).Object(), false);
    ShowOnClick(AddIconButton(icons, "OpenSettings", "icons/settings").button, AddSettingsPopUp(popUps), true);
    report(AddBareButton(icons, "Next", Vec2(IconSize::Tile), "icons/arrow_right"));

    RectTransform& small = AddRow(page, "SmallButtons");
    report(AddButton(small, "Leave", "Leave", Tone::Red, ButtonSize::Small));
    report(AddButton(small, "Upgrade", "Upgrade", Tone::Violet, ButtonSize::Small));
    const TextButton locked = AddIconTextButton(small, "Locked", "icons/lock", "Locked", Tone::Blue, ButtonSize::Small);
    locked.button.SetInteractable(false);
    // Wired like the others although it is disabled, so a tap that did get through would show up
    // in the status.
    report(locked);

    AddStandInButtons(page, status);

    ToggleGroup& difficulties = AddTabs(page, "Difficulties", 544);
    for (const char* name : {"Easy", "Medium", "Hard"}) {
        AddTab(difficulties, name, name);
    }
    const TextButton play = AddButton(page, "OpenPopUp", "PLAY <sprite name=energy>5", Tone::Gold, ButtonSize::Large);
    ShowOnClick(play.button, AddRefillPopUp(popUps), true);
}

void BuildMetersPage(SceneObject& page, SceneObject& popUps) {
    AddBubble(page, "Hint", "Drag the slider, and every meter follows it.");

    RectTransform& panel = AsColumn(AddPanel(page, "Meters"), Gap::Large);
    Slider& slider = AddSlider(panel, "Slider", Tone::Blue, 560);
    RectTransform& heading = AsRow(FillWidth(AddElement(panel, "Heading").SetHeight(40)), Gap::Small, {});
    AddLabel(heading, "Season", Style::Body.Left(), "Season 3");
    AddIcon(heading, "Clock", IconSize::Small, "icons/clock");
    AddSnugLabel(heading, "TimeLeft", Style::Timer, "12D 4H");
    const Meter thin = AddBar(panel, "SeasonBar", Tone::Gold, {592, 28});
    const Meter health = AddBar(panel, "HealthBar", Tone::Red, {592, 52});
    // The slider does not move this fill. With health at 0.6, the pale stretch from 0.6 to 0.75
    // shows behind it; from 0.75 up, the health fill covers it.
    AddTrailingFill(health).fillAmount = 0.75f;
    RectTransform& round = AddRow(panel, "Round", 64);
    const Meter ring = AddRing(round, "Ring");
    SceneObject& spinner = AddSpinner(round).Object();
    // Added to the pop-ups object so that it tints the edges of the screen and not of the page's
    // column. It shows while the slider is held.
    Image& danger = AddVignette(popUps, "Danger", Palette::Red);
    danger.Object().SetActive(false);
    slider.onPressed.Subscribe(danger, [&danger] { danger.Object().SetActive(true); });
    slider.onReleased.Subscribe(danger, [&danger] { danger.Object().SetActive(false); });
    // The meters are captured by copy because they are locals of this function. A Meter holds
    // references, so the copies still reach the same fills and labels.
    slider.onValueChanged.Subscribe(danger, [thin, health, ring, &danger](float value) {
        // The bounds are reversed so that the red grows as the value falls: alpha is 0 at 0.4, 0.5
        // at 0.2 and 1 at 0.
        danger.SetAlpha(InverseLerp(0.4f, 0, value));
        thin.fill.fillAmount = health.fill.fillAmount = ring.fill.fillAmount = value;
        health.label.SetNumber(RoundToInt(value * 600));
        ring.label.SetNumber(RoundToInt(value * 100));
    });
    // Comes after the subscription, so that the change reaches the meters: the fills go to 0.6,
    // the health label to 360 and the ring's to 60.
    slider.SetValue(0.6f);

    Toggle& busy = AddSwitchRow(panel, "Busy", "icons/reroll", "Spinner");
    busy.SetOn(true);
    // With the spinner as its checkmark, the switch needs no handler to show and hide it.
    busy.SetCheckmark(spinner);
}

void BuildListsPage(SceneObject& page, SceneObject& /*popUps*/) {
    AddRibbon(page, "Ribbon", "Daily quests");

    ScrollView& cards = AddList(FillWidth(AddWell(page, "Shelf", {0, 164})), "Cards", Axis::Horizontal);
    for (std::size_t i = 0; i < Currencies.size(); ++i) {
        // Names count from 1, while the modulo repeats the five rarities: Card5 is gold, and
        // Card6, at index 5, is grey again.
        RectTransform& card = AddCard(cards.Content(), fmt::format("Card{}", i + 1), Rarities[i % Rarities.size()]);
        AddIcon(card, "Icon", 88, fmt::format("currency/{}", Currencies[i])).Transform().SetAnchoredPosition({0, 5});
    }
    cards.Viewport().Fill(Insets::All(4));

    RectTransform& well = AddWell(page, "Board");
    // Lets the board take the room that the ribbon and the shelf leave in the page's column.
    well.Add<LayoutElement>().flexible = {1, 1};
    ScrollView& quests = AddList(well, "Quests");
    quests.Viewport().Fill(Insets::Symmetric(4, 10));
    // Starts at 1 because AddQuest divides by the number.
    for (int number = 1; number <= 12; ++number) {
        AddQuest(quests.Content(), number);
    }
}

void BuildIconsPage(SceneObject& page, SceneObject& /*popUps*/) {
    RectTransform& panel = AsColumn(AddPanel(page, "Icons"));
    AddLabel(panel, "Title", Style::Heading, "Icons");
    RectTransform& grid = AddGrid(panel, "Grid", Vec2(IconSize::Medium), 7, 20);
    // Both loops fill the same grid, with the bare name as the object's name. No name is in both
    // lists, so a name stands for one icon.
    for (const char* name : Currencies) {
        AddIcon(grid, name, IconSize::Medium, fmt::format("currency/{}", name));
    }
    for (const char* name : Icons) {
        AddIcon(grid, name, IconSize::Medium, fmt::format("icons/{}", name));
    }
    AddParagraph(panel, "Note", Style::Note, "A currency also fits into a text: <sprite name=soft>2,480");
    AddBubble(page, "Tooltip", "Each of them reads at this size.", Pointing::Up, 520);
}

}  // namespace quenvald::kit
