// The ad layer's objects and what a player sees of them: the ad overlay (a full-screen ad's
// card, the banner panels, a banner's page) and the consent dialog.
#include "content/ads/AdScreens.h"

#include <string>

#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/ads/AdsSettings.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdCaller.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsContext.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpen_Code.h"
#include "game/ads/BigBanner.h"
#include "game/ads/ConsentPanel.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/FocusPause.h"
#include "game/ads/MenuVideoReward.h"
#include "game/ads/ToHideBigBanner.h"
#include "game/ads/UmpManager.h"
#include "game/ads/AdsMarkers.h"
#include "game/ads/privacypolicy.h"
#include "game/ads/rateus.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/AppmetricaAnalytics.h"
#include "game/analytics/Retention.h"
#include "services/Services.h"

namespace content {
namespace {

using eng::Color;
using eng::Scene;
using eng::SceneObject;
using eng::Vec2;

// The overlay's look, in one place.
struct AdLook {
    Color dim{0.03f, 0.03f, 0.06f, 0.94f};
    Color card{0.97f, 0.97f, 0.99f};
    Color cardEdge{1.00f, 0.80f, 0.25f};
    Color ink{0.10f, 0.11f, 0.16f};
    Color inkDim{0.38f, 0.40f, 0.48f};
    Color creativeTop{0.30f, 0.55f, 0.95f};
    Color creativeBottom{0.55f, 0.30f, 0.85f};
    Color badge{1.00f, 0.80f, 0.25f};
    Color barBack{0.82f, 0.84f, 0.90f};
    Color barFill{0.20f, 0.68f, 0.38f};
    Color close{0.14f, 0.15f, 0.22f};
    // The card's children are placed by fixed offsets, so a new size here means checking them. The
    // creative is 780 wide on an 880 card, which leaves 50 on either side.
    Vec2 cardSize{880, 540};
    Vec2 creativeSize{780, 210};
    // Used twice: as the width of the progress track and as the full width given to the overlay
    // for its fill. Both must stay equal, or a complete fill would stop short of the track's end
    // or run past it.
    float barWidth = 620;
    float barHeight = 18;
    Color banner{0.98f, 0.98f, 1.00f};
    Color bannerEdge{1.00f, 0.80f, 0.25f};
};

// A root object kept for the whole run (the singletons among its components also remove a
// later copy of themselves).
SceneObject* persistent(Scene& scene, const char* name) {
    // The object is marked to survive scene loads before it is returned, so components the caller
    // adds are on a kept object from the start.
    SceneObject* o = scene.createObject(name);
    scene.dontDestroyOnLoad(o);
    return o;
}

// The callers here pass {1, 1} as the shape's size and give the real measures to ui::panel; only
// the radius, edge colour and outline width carry meaning at the call.
eng::Shape outlined(Vec2 size, float radius, Color edge, float width) {
    eng::Shape s = eng::Shape::rounded(size, radius);
    s.outlineWidth = width;
    s.outlineColor = edge;
    return s;
}

// Builds the card once and stores pointers to the parts that change in the overlay. Texts created
// with an empty string are placeholders for the overlay to fill; "AD" and "SAMPLE AD" are fixed,
// so no pointer to them is kept.
void fullScreenCard(Scene& scene, SceneObject* root, game::AdOverlay& overlay, const AdLook& look) {
    using ui::Anchor;
    SceneObject* dim = ui::panel(scene, root, "Ad Screen", Anchor::stretch(), {0, 0}, {0, 0}, look.dim, eng::Shape::rect({1, 1}));
    // The overlay gets the dim, not the card, as its switch. The card and the close button both
    // hang from the dim, so one setActive shows or hides the lot.
    overlay.fullScreen = dim;
    SceneObject* card = ui::panel(scene, dim, "Ad Card", Anchor::centre(), {0, 0}, look.cardSize, look.card,
                                  outlined({1, 1}, 26, look.cardEdge, 5));
    SceneObject* badge = ui::panel(scene, card, "Ad Badge", Anchor::topLeft(), {28, -26}, {74, 40}, look.badge,
                                   eng::Shape::rounded({1, 1}, 10));
    ui::label(scene, badge, "Ad Badge Text", "AD", Anchor::stretch(), {0, 0}, {0, 0}, 24, look.ink);
    overlay.networkText = &ui::label(scene, card, "Ad Network", "", Anchor::top(), {0, -22}, {520, 52}, 40, look.ink);
    overlay.kindText = &ui::label(scene, card, "Ad Kind", "", Anchor::top(), {0, -76}, {620, 34}, 24, look.inkDim);
    SceneObject* creative = ui::panel(scene, card, "Ad Creative", Anchor::centre(), {0, 40}, look.creativeSize,
                                      Color::white(), eng::Shape::gradient({1, 1}, look.creativeTop, look.creativeBottom));
    ui::label(scene, creative, "Ad Creative Title", "SAMPLE AD", Anchor::top(), {0, -30}, {700, 70}, 56, palette::Text);
    overlay.creativeText = &ui::label(scene, creative, "Ad Creative Text", "", Anchor::bottom(), {0, 34}, {700, 50}, 26,
                                      palette::Text, false);
    // The lower lines are stacked by their distance from the card's bottom edge: sound at 18,
    // progress bar at 64, countdown at 96, source at 150. Making one of them taller means moving
    // those above it.
    overlay.sourceText = &ui::label(scene, card, "Ad Source", "", Anchor::bottom(), {0, 150}, {780, 30}, 22, look.inkDim, false);
    overlay.countdownText = &ui::label(scene, card, "Ad Countdown", "", Anchor::bottom(), {0, 96}, {600, 44}, 32, look.ink);
    SceneObject* bar = ui::panel(scene, card, "Ad Progress", Anchor::bottom(), {0, 64}, {look.barWidth, look.barHeight},
                                 look.barBack, eng::Shape::rounded({1, 1}, 9));
    // Anchor and pivot both sit at the middle of the track's left edge, so a growing width extends
    // the fill to the right only. It starts at width 0, an empty bar.
    SceneObject* fill = ui::panel(scene, bar, "Ad Progress Fill", Anchor{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, 0},
                                  {0, look.barHeight}, look.barFill, eng::Shape::rounded({1, 1}, 9));
    overlay.progressBar = bar;
    // The overlay needs the rectangle rather than the object, since progress is a change of width,
    // from 0 up to progressWidth (620 with the present look).
    overlay.progressFill = fill->getComponent<eng::RectTransform>();
    overlay.progressWidth = look.barWidth;
    overlay.soundText = &ui::label(scene, card, "Ad Sound", "", Anchor::bottomLeft(), {30, 18}, {200, 28}, 20, look.inkDim, false);
    overlay.soundText->alignment = eng::TextAnchor::MiddleLeft;
    // Over the dim, at the screen's corner, where a real ad's close button sits.
    eng::Button& close = ui::button(scene, dim, "Ad Close", "CLOSE  X", Anchor::topRight(), {-28, -22}, {280, 52},
                                    [&overlay] { overlay.closeAd(); }, look.close);
    overlay.closeButton = &close.object();
    // Relies on ui::button making the label the button's first child. If another child came first
    // there, this would fetch the wrong object, and the next line uses the result without a null
    // check.
    overlay.closeLabel = close.object().transform().child(0).object().getComponent<eng::Text>();
    overlay.closeLabel->fontSize = 22;
    // Hidden only after everything is built. The stored pointers stay valid while the objects are
    // inactive.
    dim->setActive(false);
}

// Makes one panel per overlay slot up front, so showing a banner later takes no object creation.
// The children are anchored by fractions of the panel, so they follow if its size or place
// changes.
void bannerPanels(Scene& scene, SceneObject* root, game::AdOverlay& overlay, const AdLook& look) {
    // The slot number ties three things together: the entry in overlay.banners, the index sent to
    // tapBanner and the object names, which count from 1. Slot 0 is therefore "Ad Banner 1".
    for (int i = 0; i < game::AdOverlay::kBannerSlots; ++i) {
        const std::string name = "Ad Banner " + std::to_string(i + 1);
        SceneObject* p = ui::panel(scene, root, name, ui::Anchor::bottom(), {0, 0}, {320, 50}, look.banner,
                                   outlined({1, 1}, 6, look.bannerEdge, 3));
        // The slot number is captured by value because the loop variable is gone by the time of a
        // tap. The overlay is captured by reference, which holds as long as the component on the
        // root above this panel exists.
        p->addComponent<eng::Button>([&overlay, i] { overlay.tapBanner(i); });
        game::AdOverlay::BannerSlot& slot = overlay.banners[size_t(i)];
        slot.panel = p;
        // The title takes the top 45 percent of the panel and the detail the lower 55. The -16
        // narrows a line by 8 on either side: 304 wide in a 320 panel.
        slot.title = &ui::label(scene, p, name + " Title", "", ui::Anchor{{0, 0.55f}, {1, 1}, {0.5f, 1}}, {0, -4},
                                {-16, 0}, 17, look.ink);
        slot.title->alignment = eng::TextAnchor::UpperCenter;
        slot.detail = &ui::label(scene, p, name + " Detail", "", ui::Anchor{{0, 0}, {1, 0.55f}, {0.5f, 0}}, {0, 4},
                                 {-16, 0}, 13, look.inkDim, false);
        slot.detail->alignment = eng::TextAnchor::LowerCenter;
        // A medium rectangle's picture between its two lines.
        SceneObject* art = ui::panel(scene, p, name + " Creative", ui::Anchor{{0, 0.16f}, {1, 0.84f}, {0.5f, 0.5f}},
                                     {0, 0}, {-24, 0}, Color::white(),
                                     eng::Shape::gradient({1, 1}, look.creativeTop, look.creativeBottom));
        // The picture lies over the panel that owns the button. Were it a raycast target, it would
        // catch taps meant for the banner.
        art->getComponent<eng::Image>()->raycastTarget = false;
        ui::label(scene, art, name + " Creative Title", "SAMPLE AD", ui::Anchor::stretch(), {0, 0}, {0, 0}, 34,
                  palette::Text);
        // Off by default, as it suits only a tall panel. At a height of 50 it would span 8 to 42
        // and lie across both text lines; at 250 it spans 40 to 210 and leaves room above and
        // below.
        art->setActive(false);
        slot.creative = art;
        p->setActive(false);
    }
}

// A full-size page with no button of its own, so leaving it is up to the overlay. Just the middle
// text varies and is handed over; the title and the return line are fixed.
void bannerPage(Scene& scene, SceneObject* root, game::AdOverlay& overlay, const AdLook& look) {
    SceneObject* page = ui::panel(scene, root, "Ad Page", ui::Anchor::stretch(), {0, 0}, {0, 0}, look.card,
                                  eng::Shape::rect({1, 1}));
    ui::label(scene, page, "Ad Page Title", "SAMPLE ADVERTISER", ui::Anchor::centre(), {0, 60}, {900, 80}, 56, look.ink);
    overlay.pageText = &ui::label(scene, page, "Ad Page Text", "", ui::Anchor::centre(), {0, -20}, {900, 40}, 26,
                                  look.inkDim, false);
    ui::label(scene, page, "Ad Page Return", "back to the game in a moment", ui::Anchor::centre(), {0, -70}, {900, 36},
              22, look.inkDim, false);
    overlay.page = page;
    page->setActive(false);
}

// Gathers the parts of a button that the consent panel handles. It leaves the state text unset,
// because the purpose rows alone have one and add it afterwards. Like the close button above, it
// expects the label to be the first child.
game::ConsentPanel::Control control(eng::Button& b) {
    game::ConsentPanel::Control c;
    c.object = &b.object();
    c.image = b.object().getComponent<eng::Image>();
    c.label = b.object().transform().child(0).object().getComponent<eng::Text>();
    return c;
}

} // namespace

// The component must exist before the three builders run, since they write their pointers into it
// and their click handlers keep a reference to it. The look can be a local, because no handler
// captures it.
void adOverlay(Scene& scene) {
    const AdLook look;
    // Over everything, the quit prompt included: a full-screen ad covers the whole screen.
    SceneObject* root = ui::canvas(scene, "Ad Overlay", 300);
    auto& overlay = root->addComponent<game::AdOverlay>();
    bannerPanels(scene, root, overlay, look);
    bannerPage(scene, root, overlay, look);
    fullScreenCard(scene, root, overlay, look);
}

void consentDialog(Scene& scene) {
    using ui::Anchor;
    // Sorted at 200, below the ad overlay's 300, so a full-screen ad covers the dialog if both are
    // up.
    SceneObject* canvas = ui::canvas(scene, "Consent Canvas", 200);
    auto& panel = canvas->addComponent<game::ConsentPanel>();
    SceneObject* dim = ui::panel(scene, canvas, "Consent Dim", Anchor::stretch(), {0, 0}, {0, 0}, Color(0, 0, 0, 0.7f),
                                 eng::Shape::rect({1, 1}));
    // The dim is what gets shown and hidden, while the canvas carrying the ConsentPanel component
    // stays active. Hiding the canvas itself would switch off the component too.
    panel.root = dim;
    SceneObject* box = ui::panel(scene, dim, "Consent Box", Anchor::centre(), {0, 10}, {1040, 600},
                                 palette::Panel.withAlpha(1), outlined({1, 1}, 24, palette::PanelEdge, 3));
    panel.title = &ui::label(scene, box, "Consent Title", "", Anchor::top(), {0, -28}, {900, 56}, 42, palette::Text);
    panel.message = &ui::label(scene, box, "Consent Message", "", Anchor::top(), {0, -96}, {920, 110}, 24,
                               palette::TextDim, false);
    panel.hint = &ui::label(scene, box, "Consent Hint",
                            "Consent allows every purpose; Manage options lets you choose them one by one.",
                            Anchor::top(), {0, -230}, {920, 60}, 22, palette::TextDim, false);

    // A bare container stretched over the box. It groups the three first-page buttons so that they
    // can be swapped for the options page in one step, while title, message and hint stay outside
    // both pages.
    SceneObject* main = ui::element(scene, box, "Consent Main Page", Anchor::stretch(), {0, 0}, {0, 0});
    panel.mainPage = main;
    // The captions come from the constants of services::ConsentDialog rather than from literals
    // here, so the wording has a single source.
    panel.accept = control(ui::button(scene, main, "Consent Accept", services::ConsentDialog::kAccept, Anchor::bottom(),
                                      {0, 150}, {520, 78}, [&panel] { panel.pressAccept(); }, palette::Blue));
    // Refuse and Options share a row: 360 wide and centred at -190 and 190, they span -370 to -10
    // and 10 to 370, which leaves a gap of 20.
    panel.refuse = control(ui::button(scene, main, "Consent Refuse", services::ConsentDialog::kRefuse, Anchor::bottom(),
                                      {-190, 44}, {360, 66}, [&panel] { panel.pressRefuse(); }, palette::Button));
    panel.options = control(ui::button(scene, main, "Consent Options", services::ConsentDialog::kOptions,
                                       Anchor::bottom(), {190, 44}, {360, 66}, [&panel] { panel.pressOptions(); },
                                       palette::Button));

    SceneObject* options = ui::element(scene, box, "Consent Options Page", Anchor::stretch(), {0, 0}, {0, 0});
    panel.optionsPage = options;
    // Rows per column; the loop makes two columns, twelve purposes in all. A different count also
    // needs the vertical spacing checked against the buttons at the bottom of the box.
    constexpr int kRows = 6;
    for (int i = 0; i < 2 * kRows; ++i) {
        // The first six go left, the rest right, and the row is the remainder. For i = 7, x is 250
        // and y is 130 - 52 = 78, so the button lands at 38 after the shift of 40. Rows are 52
        // apart and buttons 46 high, leaving 6 between them.
        const float x = i < kRows ? -250.0f : 250.0f;
        const float y = 130.0f - float(i % kRows) * 52.0f;
        const int index = i;
        const std::string name = "Consent Purpose " + std::to_string(i + 1);
        eng::Button& b = ui::button(scene, options, name, "", Anchor::centre(), {x, y - 40}, {480, 46},
                                    [&panel, index] { panel.togglePurpose(index); }, palette::Button);
        game::ConsentPanel::Control c = control(b);
        c.label->fontSize = 15;
        c.label->bold = false;
        c.label->alignment = eng::TextAnchor::MiddleLeft;
        auto* labelRect = c.label->object().getComponent<eng::RectTransform>();
        // Makes room for the state text. On a label stretched over the 480-wide button, -96 leaves
        // 384, and the shift of -36 puts it from 12 to 396. The state text, 60 wide and 12 from
        // the right edge, begins at 408.
        labelRect->setSizeDelta({-96, 0});
        labelRect->setAnchoredPosition({-36, 0});
        c.state = &ui::label(scene, &b.object(), name + " State", "OFF", Anchor{{1, 0}, {1, 1}, {1, 0.5f}}, {-12, 0},
                             {60, 0}, 17, palette::Text);
        // Pushed in loop order, so a control's position in the list equals the index its button
        // sends to togglePurpose. The state text has to be set before this, as the list takes a
        // copy.
        panel.purposes.push_back(c);
    }
    panel.confirm = control(ui::button(scene, options, "Consent Confirm", services::ConsentDialog::kConfirm,
                                       Anchor::bottom(), {140, 34}, {360, 62}, [&panel] { panel.pressConfirm(); },
                                       palette::Blue));
    panel.back = control(ui::button(scene, options, "Consent Back", services::ConsentDialog::kBack, Anchor::bottom(),
                                    {-240, 34}, {220, 62}, [&panel] { panel.pressBack(); }, palette::Button));
    // The options page starts hidden so that the dialog opens on the main page; the dim is then
    // hidden as well, which keeps the whole dialog out of sight until it is asked for.
    options->setActive(false);
    dim->setActive(false);
}

// Builds the objects that outlive scene changes and wires them together. The order matters for the
// ads manager: it takes the addresses of the AdMob, Firebase and big banner components, so those
// come first.
void persistentAds(Scene& scene, const AdsSettings& settings) {
    services::Services* outside = game::outside();
    // Without outside services nothing of the ad layer is built, neither managers nor overlay nor
    // consent dialog. Other code must therefore cope with their absence.
    if (!outside) return;

    persistent(scene, "Services")->addComponent<services::ServicePump>().services = outside;
    persistent(scene, "FocusPause")->addComponent<game::FocusPause>();
    persistent(scene, "Analytics")->addComponent<game::Analytics>();
    persistent(scene, "AppmetricaAnalytics")->addComponent<game::AppmetricaAnalytics>();
    auto& firebase = persistent(scene, "FirebaseManager")->addComponent<game::FirebaseManager>();

    SceneObject* admobObject = persistent(scene, "AdmobManager");
    auto& admob = admobObject->addComponent<game::AdmobIntilization>();
    // Both the test and the real ids are copied along with the switch, so the choice between them
    // is left to the component.
    admob.isTestIdOn = settings.isTestIdOn;
    admob.test_bannerID = settings.testBanner;
    admob.test_interstitialID = settings.testInterstitial;
    admob.test_rewardID = settings.testRewarded;
    admob.bannerID = settings.banner;
    admob.interstitialID = settings.interstitial;
    admob.rewardID = settings.rewarded;
    admob.adPosition = settings.bannerPosition;
    // Placed on the same object as the AdMob component, which keeps a plain pointer to it; sharing
    // one object gives the two the same lifetime.
    auto& appOpen = admobObject->addComponent<game::AppOpen_Code>();
    appOpen.AppOpenId = settings.appOpen;
    admob._appOpen = &appOpen;

    auto& big = persistent(scene, "BigBanner")->addComponent<game::BigBanner>();
    big.adsPosition = settings.bigBannerPosition;
    big.test_bannerID = settings.bigBannerTest;
    big.bannerID = settings.bigBanner;

    SceneObject* adsObject = persistent(scene, "AdsManager");
    auto& ads = adsObject->addComponent<game::AdsManager>();
    ads.maxSdkKey = settings.maxSdkKey;
    ads.InterstitialAdUnitId_Android = settings.maxInterstitial;
    ads.RewardedAdUnitId_Android = settings.maxRewarded;
    ads.MRecAdUnitId = settings.maxMrec;
    // Plain pointers to components on other objects. They hold across scene loads because those
    // objects were made persistent too.
    ads.refer.admob = &admob;
    ads.refer.firebaseManager = &firebase;
    ads.refer.bigBanner = &big;
    adsObject->addComponent<game::AdCaller>();

    auto& ump = persistent(scene, "UmpManager")->addComponent<game::UmpManager>();
    ump.isTestMode = settings.consentTestMode;
    ump.testDeviceId = settings.consentTestDevice;

    adOverlay(scene);
    consentDialog(scene);
}

// Adds the menu's share of the ad layer, under the same condition as the persistent part. The
// offers hang from the panel and the privacy notice from the canvas, so hiding the panel does not
// by itself hide the notice.
void menuAds(Scene& scene, SceneObject* canvas, SceneObject* panel, const AdsSettings& settings) {
    if (!game::outside()) return;
    using ui::Anchor;
    scene.createObject("Retention")->addComponent<game::Retention>();
    // The first screen is free of the big banner.
    panel->addComponent<game::ToHideBigBanner>();

    auto& offer = panel->addComponent<game::MenuVideoReward>();
    // The same setting feeds the reward and the caption below, so the button cannot promise a
    // different amount. A value of 50 reads "VIDEO: +50 COINS".
    offer.coins = settings.menuVideoCoins;
    offer.balance = &ui::label(scene, panel, "Coins", "", Anchor::topLeft(), {24, -20}, {300, 60}, 30, palette::Gold);
    offer.balance->alignment = eng::TextAnchor::MiddleLeft;
    eng::Button& watch = ui::button(scene, panel, "Watch Video", "VIDEO: +" + std::to_string(settings.menuVideoCoins) + " COINS",
                                    Anchor::centre(), {430, 60}, {320, 90}, [&offer] { offer.WatchRewardedVideo(); },
                                    palette::Gold);
    eng::Text* watchLabel = watch.object().transform().child(0).object().getComponent<eng::Text>();
    watchLabel->color = palette::Ink;
    watchLabel->fontSize = 25;
    watch.object().addComponent<game::WatchVideoBtn>();

    // The button starts with an empty click handler because the component that should answer it
    // sits on the button's own object and does not exist yet. The real handler is set below, once
    // there is something to refer to.
    auto& rate = ui::button(scene, panel, "Rate Us", "RATE US", Anchor::centre(), {430, -50}, {320, 90}, [] {},
                            palette::Button)
                     .object()
                     .addComponent<game::rateus>();
    rate.storeUrl = settings.storeUrl;
    rate.object().getComponent<eng::Button>()->onClick = [&rate] { rate.OnMouseDown(); };

    // The privacy notice: hidden unless the terms are not accepted yet.
    SceneObject* holder = scene.createObject("Privacy Policy", canvas);
    // The component goes on a separate holder, not on the notice, because the notice is switched
    // off below and would take the component with it.
    auto& pp = holder->addComponent<game::privacypolicy>();
    pp.canvasRez = canvas->getComponent<eng::CanvasScaler>();
    pp.policyUrl = settings.privacyPolicyUrl;
    SceneObject* notice = ui::panel(scene, canvas, "Privacy Panel", Anchor::centre(), {0, 0}, {760, 360}, palette::Panel,
                                    outlined({1, 1}, 24, palette::PanelEdge, 3));
    ui::label(scene, notice, "Privacy Title", "Privacy policy", Anchor::top(), {0, -30}, {700, 56}, 40, palette::Text);
    ui::label(scene, notice, "Privacy Text", "Please read and accept our privacy policy to play.", Anchor::centre(),
              {0, 20}, {680, 60}, 24, palette::TextDim, false);
    ui::button(scene, notice, "Privacy Accept", "ACCEPT", Anchor::bottom(), {130, 40}, {220, 70}, [&pp] { pp.accept(); },
               palette::Blue);
    ui::button(scene, notice, "Privacy Visit", "READ IT", Anchor::bottom(), {-130, 40}, {220, 70}, [&pp] { pp.visit(); },
               palette::Button);
    // Hidden here and then handed over, so showing it is the component's decision.
    notice->setActive(false);
    pp.pp = notice;
    // The search includes inactive objects, so a start button that is switched off is still found.
    // It has to be built before this call; if there is none, the field keeps its default.
    if (SceneObject* start = scene.findIncludingInactive("One Player")) pp.player1Select = start;
}

} // namespace content
