/*
 * Builds the ad and consent screens in code on one canvas that outlives scene changes. Build
 * creates the canvas and runs three builders; each makes a shaded panel with a card, fills it
 * through the local helpers, hands the widgets to their components and leaves the panel inactive.
 * Components that hold a panel pointer sit on the canvas, so hiding the panel does not switch them
 * off, while the bar and countdown components sit on the panels themselves.
 */
#include "game/scenes/AdPanelsBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/InterstitialAdHandler.h"
#include "game/ads/consent/ConsentFormScreen.h"
#include "game/ads/panels/AdBreakHandler.h"
#include "game/ads/panels/AdBreakPanelHandler.h"
#include "game/ads/panels/InterstitialPanelHandler.h"
#include "game/scenes/ScreenCanvas.h"

namespace game {

using engine::UiLayout;
using engine::Vec2;
using engine::Vec4;

namespace {
// Above the game's screens, its loading overlay and the splash, below an ad network's own layer.
constexpr int kPanelsSortingOrder = 60;
// Components run red, green, blue, alpha; at 0.85 the shade lets a little of the scene behind show
// through.
const Vec4 kShade{0.02f, 0.03f, 0.05f, 0.85f};
const Vec4 kCard{0.13f, 0.14f, 0.19f, 1.f};
const Vec4 kBarBack{0.25f, 0.27f, 0.32f, 1.f};
const Vec4 kBarFill{0.98f, 0.8f, 0.15f, 1.f};
const Vec4 kAccept{0.2f, 0.68f, 0.32f, 1.f};
const Vec4 kReject{0.36f, 0.38f, 0.44f, 1.f};
const Vec4 kSwitch{0.22f, 0.36f, 0.62f, 1.f};
const Vec4 kTextGrey{0.8f, 0.82f, 0.86f, 1.f};

// Lays a shade over the whole canvas and centres a card on it. It returns the shade's object, so
// switching that off hides the card too. The name "card" is a contract: the helpers below and
// BuildConsentForm look the card up by it.
engine::SceneObject& Panel(engine::Engine& engine, const char* name, engine::Transform& canvas, Vec2 cardSize) {
  engine::SceneObject& panel = engine::CreateImage(engine, name, canvas, UiLayout::Stretch(), kShade).gameObject;
  engine::CreateImage(engine, "card", panel.transform, UiLayout::Anchored({0.5f, 0.5f}, {0.f, 0.f}, cardSize), kCard);
  return panel;
}

engine::Text& Label(engine::Engine& engine, const char* name, engine::SceneObject& panel, float y, Vec2 size,
                    const char* text, float fontSize, const Vec4& colour = Vec4(1.f)) {
  // The lookup is dereferenced directly, so the panel has to be one made by Panel.
  engine::Transform& card = *panel.transform.Find("card");
  // y counts from the card's centre, positive upwards.
  engine::Text& label = engine::CreateText(engine, name, card, UiLayout::Anchored({0.5f, 0.5f}, {0.f, y}, size), text,
                                           fontSize);
  label.color = colour;
  return label;
}

// A bar that starts full and empties as its handler counts down.
engine::Image& FillBar(engine::Engine& engine, engine::SceneObject& panel, float y) {
  engine::Transform& card = *panel.transform.Find("card");
  engine::Image& back =
      engine::CreateImage(engine, "barBack", card, UiLayout::Anchored({0.5f, 0.5f}, {0.f, y}, {640.f, 44.f}), kBarBack);
  // The fill is a child of the backing, inset by 6 on each side so that a rim of the backing stays
  // visible.
  engine::Image& fill =
      engine::CreateImage(engine, "FillerImage", back.transform, UiLayout::Stretch(Vec2(6.f), Vec2(6.f)), kBarFill);
  // Only a Filled image is cut by its fill amount. With the origin at the left, a falling amount
  // pulls the right edge in: 0.25 leaves the left quarter.
  fill.type = engine::ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillOrigin = engine::kFillOriginLeft;
  fill.SetFillAmount(1.f);
  return fill;
}

// Adds a button to the consent card and ties it to one of the form's methods; Fn is a pointer to a
// ConsentFormScreen member that takes no arguments.
template <class Fn>
engine::Button& FormButton(engine::Engine& engine, ConsentFormScreen& form, const char* name,
                           engine::Transform& card, float y, const char* label, const Vec4& colour, Fn action) {
  engine::Button& button =
      engine::CreateButton(engine, name, card, UiLayout::Anchored({0.5f, 0.5f}, {0.f, y}, {760.f, 120.f}), label, colour);
  // The listener outlives this call, so it copies a pointer to the form. The form sits on the same
  // canvas as the button, which keeps their lifetimes together.
  ConsentFormScreen* screen = &form;
  // The press runs through the form's Guarded wrapper and does not call the action directly; a new
  // button should keep to that.
  button.onClick.AddListener(form.Guarded([screen, action] { (screen->*action)(); }));
  return button;
}

}  // namespace

void AdPanelsBuilder::Build(engine::Engine& engine) {
  engine::SceneObject& canvas = CreateScreenCanvas(engine, "AdPanels", kPanelsSortingOrder);
  // Panels and handlers all hang on this canvas, so this one call carries them across scene loads.
  // Build is meant to run once, as each call makes another canvas.
  engine.DontDestroyOnLoad(canvas);
  BuildLoadingPanel(engine, canvas.transform);
  BuildAdBreakPanel(engine, canvas.transform);
  BuildConsentForm(engine, canvas.transform);
}

// Links the loading bar to its component on the panel, then gives the canvas the handler that
// holds the panel.
void AdPanelsBuilder::BuildLoadingPanel(engine::Engine& engine, engine::Transform& canvas) {
  engine::SceneObject& panel = Panel(engine, "InterBreakPanel", canvas, {780.f, 420.f});
  Label(engine, "loadingTxt", panel, 90.f, {700.f, 90.f}, "LOADING AD", 64.f);
  Label(engine, "loadingHintTxt", panel, 10.f, {700.f, 60.f}, "The game goes on right after it", 38.f, kTextGrey);
  auto& bar = panel.AddComponent<InterstitialPanelHandler>();
  bar.FillerImage = &FillBar(engine, panel, -100.f);
  // Hidden only after the bar is built and linked.
  panel.SetActive(false);
  auto& handler = canvas.Owner().AddComponent<InterstitialAdHandler>();
  handler.InterBreakPanel = &panel;
}

void AdPanelsBuilder::BuildAdBreakPanel(engine::Engine& engine, engine::Transform& canvas) {
  engine::SceneObject& panel = Panel(engine, "AdBreakPanel", canvas, {780.f, 560.f});
  Label(engine, "adBreakTxt", panel, 180.f, {700.f, 90.f}, "AD BREAK", 70.f);
  Label(engine, "adBreakHintTxt", panel, 100.f, {700.f, 60.f}, "An ad starts in", 40.f, kTextGrey);
  // This component shares the panel's active state, whereas the scheduler added below lives on the
  // canvas and stays enabled while the panel is hidden.
  auto& countdown = panel.AddComponent<AdBreakHandler>();
  // The number starts as an empty text, so no stale figure is built into the panel.
  countdown.TimerCountNumber = &Label(engine, "TimerCountNumber", panel, -10.f, {300.f, 150.f}, "", 140.f, kBarFill);
  countdown.FillerImage = &FillBar(engine, panel, -170.f);
  panel.SetActive(false);
  auto& scheduler = canvas.Owner().AddComponent<AdBreakPanelHandler>();
  scheduler.AdBreakPanel = &panel;
}

void AdPanelsBuilder::BuildConsentForm(engine::Engine& engine, engine::Transform& canvas) {
  engine::SceneObject& panel = Panel(engine, "consentPanel", canvas, {900.f, 1300.f});
  // The form must exist before the buttons, because each listener is bound to it.
  auto& form = canvas.Owner().AddComponent<ConsentFormScreen>();
  form.consentPanel = &panel;
  Label(engine, "consentTitleTxt", panel, 540.f, {820.f, 90.f}, "YOUR PRIVACY", 68.f);
  engine::Text& body = Label(engine, "consentBodyTxt", panel, 330.f, {800.f, 300.f},
                             "We and our ad partners use data from this device to show ads and measure them, which "
                             "keeps the game free. Choose what you allow.",
                             40.f, kTextGrey);
  // The text is far longer than one line of the 800-unit box, so it has to wrap.
  body.wrap = true;
  engine::Transform& card = *panel.transform.Find("card");
  // Buttons are 120 high; the step from 90 to −50 is 140, which leaves a gap of 20 between these
  // two.
  FormButton(engine, form, "acceptAllBtn", card, 90.f, "ACCEPT ALL", kAccept, &ConsentFormScreen::AcceptAll);
  FormButton(engine, form, "rejectAllBtn", card, -50.f, "REJECT ALL", kReject, &ConsentFormScreen::RejectAll);
  // The two switches are created without a caption. Each gets a separate text stretched over it,
  // and the form keeps the pointer so that the caption can be changed later.
  auto& personal = FormButton(engine, form, "personalisationBtn", card, -220.f, "", kSwitch,
                              &ConsentFormScreen::ToggleAdPersonalization);
  form.personalisationTxt = &engine::CreateText(engine, "personalisationTxt", personal.transform, UiLayout::Stretch(),
                                                "", 44.f);
  auto& userData =
      FormButton(engine, form, "userDataBtn", card, -360.f, "", kSwitch, &ConsentFormScreen::ToggleAdUserData);
  form.userDataTxt = &engine::CreateText(engine, "userDataTxt", userData.transform, UiLayout::Stretch(), "", 44.f);
  FormButton(engine, form, "confirmChoicesBtn", card, -520.f, "CONFIRM CHOICES", kAccept,
             &ConsentFormScreen::ConfirmChoices);
  panel.SetActive(false);
}

}  // namespace game
