#include "game/menus/SelectItemsScript.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHash.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/ads/BigBanner.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/match/GameManager.h"
#include "game/match/MatchMarkers.h"
#include "game/menus/PlayerWeaponsScript.h"
#include "game/menus/RewardedVideoAdCaller.h"

namespace game {
namespace {

constexpr int kWeapons = 0, kSkins = 1, kWings = 2;
constexpr int kFreeSkinsFrom = 27;   // skins 27 and up are always open
constexpr int kBannerPasses = 4;
constexpr double kBannerPassGap = 2.0;
constexpr int kFirstRunCoins = 1000;

const keys::Family& familyOf(int tab) {
    static const keys::Family* const kFamilies[] = {&keys::WeaponLocked, &keys::SkinLocked, &keys::WingsLocked};
    return *kFamilies[tab];
}

// The first-screen objects of the world-space menu that the starts hide (the settings row,
// the play buttons, the title, the strips under the previews); the panels' way back shows them.
constexpr std::array<std::string_view, 5> kFirstScreenWorld = {"Centre Go", "Titre", "Bouton Selection",
                                                               "Player Gauche IMAGE", "Player Droite IMAGE"};

template <class T> T* at(const std::vector<T*>& v, int i) { return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : nullptr; }

// A button that cannot be pressed looks it: its plate and label fade.
void setInteractable(eng::SceneObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->getComponent<eng::Button>()) b->interactable = on;
    const float alpha = on ? 1.0f : 0.4f;
    if (auto* img = o->getComponent<eng::Image>()) img->color = img->color.withAlpha(alpha);
    for (eng::SceneObject* c : o->children())
        if (auto* t = c->getComponent<eng::Text>()) t->color = t->color.withAlpha(alpha);
}

void restart(eng::SceneObject* o) {
    if (!o) return;
    o->setActive(false);
    o->setActive(true);
}

eng::SceneObject* firstChildOf(eng::SceneObject* o, int index = 0) {
    if (!o || o->transform().childCount() <= index) return nullptr;
    return &o->transform().child(index).object();
}

int siblingIndex(const eng::SceneObject& o) {
    if (!o.parent()) return 0;
    const auto& kids = o.parent()->children();
    return int(std::find(kids.begin(), kids.end(), &o) - kids.begin());
}

void setText(eng::Text* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}

} // namespace

// The configuration: the persistent one (a later visit's copy is on its way out).
GameManager* SelectItemsScript::config() const {
    return GameManager::instance ? GameManager::instance : findGameManager(scene());
}

// ------------------------------------------------------------------ first run

bool SelectItemsScript::grantFirstRun(eng::Prefs& settings) {
    // One change of the store: the grants and, last, the flag that says they were made. A
    // kill before it is stored leaves the first run to come again; after it, all of it is there.
    return settings.decide([](eng::PrefsTransaction& t) {
        if (t.getInt(keys::FirstNew.name, 0) != 0) return false;
        t.setInt(keys::numbered(keys::WeaponLocked, 0), 1);
        t.setInt(keys::numbered(keys::SkinLocked, 0), 1);
        t.setInt(keys::numbered(keys::WingsLocked, 0), 1);
        // The starting balance goes to a store without one: a balance already there (coins
        // won before the menu ever ran, a store older than the flag) is the player's.
        if (!t.hasKey(keys::Coins.name)) t.setInt(keys::Coins.name, kFirstRunCoins);
        t.setInt(keys::numbered(keys::StorMode, 1), 1);
        t.setInt(keys::FirstNew.name, 1);
        return true;
    });
}

// ------------------------------------------------------------------ lifecycle

void SelectItemsScript::awake() {
    hideLargeBanner();
    instance = this;
    ischeckTournament = false;
    ForOnlineMOde::ischeckOnlinemode = false;
    if (_player) playerAnim = _player->getComponentInChildren<eng::Animator>(true);
    if (_player2) player2Anim = _player2->getComponentInChildren<eng::Animator>(true);
    if (grantFirstRun(runtime().prefs())) eng::logInfo("menu", "first run: the starting balance, the first weapon, skin and wings");
    if (!coinText && _coinBar && _coinBar->transform().childCount() > 2)
        coinText = _coinBar->transform().child(2).object().getComponent<eng::Text>();
    firstFrame();
}

// What the menu sets up before its first frame, made at its creation: nothing can happen in
// between, and a fight started at once (from the command line) keeps what it chose.
void SelectItemsScript::firstFrame() {
    GameManager* gm = config();
    if (gm) {
        gm->weaponB = 0;
        gm->weaponR = 0;
        if (!gm->CameNewScene && cam) {
            gm->CameNewScene = cam;
            if (gm->screen) gm->screen->worldCamera = cam;
            if (auto* src = cam->getComponent<eng::AudioSource>(); src && !gm->source) gm->source = src;
        }
        gm->ResetMenuScreen = true;
    }
    ForOnlineMOde::randNUmer = 0;
    isPlayerVs = false;
    showSoundState();
    NeedToHideBigBanner = true;
    // Four passes, at 0, 2, 4 and 6 seconds: the large banner stays hidden while it should.
    eng::Routine r;
    for (int pass = 0; pass < kBannerPasses; ++pass) {
        r.then([this] {
            if (storeOf(*this).get(keys::NoAds) == 0 && NeedToHideBigBanner) hideLargeBanner();
        });
        if (pass + 1 < kBannerPasses) r.wait(kBannerPassGap);
    }
    runtime().scheduler().startRoutine(this, std::move(r));
    // The hand option as it stands (the first visit: the right hand).
    leftRitebtn(!(gm && gm->LeftUser));
    goToScreen(FirstScreen);
}


void SelectItemsScript::onDestroy() {
    if (instance == this) instance = nullptr;
}

void SelectItemsScript::onEnable() {
    const std::vector<eng::Button*>* grids[] = {&_weaponSel, &_skinSel, &_wingSel};
    for (int tab = 0; tab < 3; ++tab) {
        for (eng::Button* b : *grids[tab]) {
            if (!b) continue;
            const int n = siblingIndex(b->object());
            b->onClick = [this, tab, n] {
                if (tab == kWeapons) WeaponSelection(n);
                else if (tab == kSkins) skinSelection(n);
                else wingSelection(n);
            };
            setLockMarker(tab, n, !unlocked(tab, n));
        }
    }
    refreshCoins();
    Store store = storeOf(*this);
    if (store.get(keys::FirstRightLeft2) == 1) {
        store.set(keys::FirstRightLeft2, 0);
        setActive(_claimPanel, true);
        setWorldTouch(false);
        if (GameManager* gm = config()) setActive(gm->homebtn, false);
    }
}

void SelectItemsScript::update() { showSoundState(); }

// ------------------------------------------------------------------ small helpers

void SelectItemsScript::clickFeedback() {
    if (storeOf(*this).get(keys::Volume) == 0) playOneShot(btnclick, btnclickClip);
    runtime().device().haptic(eng::HapticPreset::Warning);
}

void SelectItemsScript::hideLargeBanner() {
    if (BigBanner::instance) BigBanner::instance->bannerBigBannerHide();
}

bool SelectItemsScript::unlocked(int tab, int n) const {
    if (tab < kWeapons || tab > kWings || n < 0) return false;
    if (tab == kSkins && n >= kFreeSkinsFrom) return true;
    return storeOf(*this).isUnlocked(familyOf(tab), n);
}

int SelectItemsScript::price(int tab, int n) const {
    const std::vector<int>* tables[] = {&_weaponPrice, &_skinPrice, &_wingsPrice};
    if (tab < kWeapons || tab > kWings) return -1;
    const std::vector<int>& t = *tables[tab];
    return n >= 0 && size_t(n) < t.size() ? t[size_t(n)] : -1;
}

void SelectItemsScript::refreshCoins() { setText(coinText, std::to_string(storeOf(*this).get(keys::Coins))); }

void SelectItemsScript::setLockMarker(int tab, int num, bool on) {
    const std::vector<eng::Button*>* grids[] = {&_weaponSel, &_skinSel, &_wingSel};
    eng::Button* b = at(*grids[tab], num);
    if (b && b->object().transform().childCount() > 1) b->object().transform().child(1).object().setActive(on);
}

void SelectItemsScript::setStartsInteractable(bool on) {
    setInteractable(twoPlayerStart, on);
    setInteractable(onePlayerstart, on);
    setInteractable(backbtn, on);
}

void SelectItemsScript::hideUnlockButtons() {
    setActive(watchVideoBtn, false);
    setActive(coinBuyBtn, false);
}

void SelectItemsScript::setWorldTouch(bool on) {
    auto colliders = [on](eng::SceneObject* o) {
        if (!o) return;
        for (eng::Collider* c : o->getComponents<eng::Collider>()) c->setEnabled(on);
    };
    colliders(player1Select);
    colliders(player2Select);
    if (btnPlays)
        for (int i = 0; i < btnPlays->transform().childCount(); ++i) colliders(&btnPlays->transform().child(i).object());
}

// The selection frame of a tab goes onto the chosen button and shows itself again (its
// appearance plays anew).
void SelectItemsScript::reparentFrame(eng::SceneObject* frame, eng::SceneObject* onto) {
    if (!frame || !onto) return;
    if (frame->parent() != onto) frame->transform().setParent(&onto->transform(), false);
    if (auto* rt = frame->getComponent<eng::RectTransform>()) {
        rt->setAnchors({0, 0}, {1, 1});
        rt->setAnchoredPosition({0, 0});
    }
    restart(frame);
}

void SelectItemsScript::showItemName(int tab, int num, bool locked) {
    const std::vector<std::string>* names[] = {&weaponNames, &skinNames, &wingsNames};
    std::string text;
    if (tab >= kWeapons && tab <= kWings && num >= 0 && size_t(num) < names[tab]->size()) text = (*names[tab])[size_t(num)];
    else if (num < 0) text = tab == kWeapons ? "Random weapon" : "No wings";
    if (locked) text += "  (locked)";
    setText(itemName, text);
}

// The weapon in a preview's hands: its animation (which opens the weapon as it starts), the
// preview holding it afterwards.
void SelectItemsScript::playPreview(bool red, int weapon) {
    eng::Animator* anim = red ? player2Anim : playerAnim;
    if (red) selwearite = weapon;
    else selweaLeft = weapon;
    if (!anim) return;
    anim->rebind();
    if (weapon >= 0 && size_t(weapon) < _animName.size()) anim->play(_animName[size_t(weapon)]);
    anim->setBool("Idle2", true);
}

void SelectItemsScript::clearPreviewWeapon(bool red) {
    if (red) selwearite = -1;
    else selweaLeft = -1;
    eng::SceneObject* preview = red ? _player2 : _player;
    if (auto* w = preview ? preview->getComponentInChildren<PlayerWeaponsScript>(true) : nullptr) {
        const bool side = ischeckRiteLeft;
        ischeckRiteLeft = red;   // the weapon script reads the side being edited
        w->openTHeWeapon();
        ischeckRiteLeft = side;
    }
    if (eng::Animator* anim = red ? player2Anim : playerAnim) anim->setBool("Idle2", false);
}

void SelectItemsScript::showWeapon(bool red, int weapon) {
    if (weapon < 0 || weapon >= PlayerWeaponsScript::kWeaponCount) {
        clearPreviewWeapon(red);
        return;
    }
    const bool side = ischeckRiteLeft;
    ischeckRiteLeft = red;
    playPreview(red, weapon);
    eng::SceneObject* preview = red ? _player2 : _player;
    // The animation opens the weapon as it starts; until its next frame the hands show it too.
    if (auto* w = preview ? preview->getComponentInChildren<PlayerWeaponsScript>(true) : nullptr) w->openTHeWeapon();
    ischeckRiteLeft = side;
}

void SelectItemsScript::showSoundState() {
    const int v = storeOf(*this).get(keys::Volume);
    if (v == shownVolume_) return;
    shownVolume_ = v;
    GameManager* gm = config();
    if (v == 0 || v == 1) {
        if (gm && gm->source) gm->source->setEnabled(v == 0);
        setActive(VolOn, v == 0);
        setActive(VolOff, v == 1);
    }
}

void SelectItemsScript::goToScreen(int s) {
    screen_ = s;
    if (navigator) navigator->showScreen(s, s >= 0 && s < 6 ? screenFocus[s] : nullptr);
}

bool SelectItemsScript::goBack() {
    switch (screen_) {
    case Customise:
        if (backbtn && backbtn->getComponent<eng::Button>() && !backbtn->getComponent<eng::Button>()->interactable) {
            // A locked item is on show: the way back is closed until another is chosen, as
            // the back button is; the key is still the panel's (no quit prompt over it).
            return true;
        }
        backBtn();
        return true;
    case Settings: crossbtn(); return true;
    case Story: closeStoryPanel(); return true;
    case DailyRewards:
    case PrizeWheel: closeRewardPanels(); return true;
    default: return false;
    }
}

// ------------------------------------------------------------------ tabs and items

void SelectItemsScript::_SelectPanel(int num) {
    clickFeedback();
    if (num >= kWeapons && num <= kWings) {
        tab_ = num;
        showChoiceName();
    }
    eng::TweenSystem& tweens = runtime().tweens();
    auto slide = [&](eng::SceneObject* highlight, const std::vector<float>& xs) {
        if (!highlight || num < 0 || size_t(num) >= xs.size()) return;
        tweens.moveTo(highlight, eng::TweenHash{{"x", xs[size_t(num)]}, {"time", 0.2f}, {"islocal", true}});
    };
    if (!ischeckB) {
        slide(_selectImg, XValue);
        for (eng::SceneObject* p : _selPanels) setActive(p, false);
        setActive(at(_selPanels, num), true);
    } else {
        if (num == 0 || num == 1) {
            slide(selectImg1, XValue1);
            setActive(at(bpanels, 0), false);
            setActive(at(bpanels, 1), false);
        }
        setActive(at(bpanels, num), true);
    }
}

// What every tap on an item does first: the unlock buttons go, the starts and the way back
// open, the item's lock mark goes and its tab's frame comes onto it, the click (and a
// weapon's own sound on the edited side's source) and the vibration.
bool SelectItemsScript::tapItem(int tab, int num) {
    const std::vector<eng::Button*>* grids[] = {&_weaponSel, &_skinSel, &_wingSel};
    eng::SceneObject* frames[] = {selSprWeapon, selSprSkin, selSprWings};
    eng::Button* button = at(*grids[tab], num);
    if (!button) return false;
    hideUnlockButtons();
    setStartsInteractable(true);
    setLockMarker(tab, num, false);
    reparentFrame(frames[tab], &button->object());
    if (tab == kSkins) ischeckSkinMenu = true;
    if (storeOf(*this).get(keys::Volume) == 0) {
        playOneShot(btnclick, btnclickClip);
        eng::AudioSource* src = ischeckRiteLeft ? weaponAudioSour2 : weaponAudioSour;
        if (tab == kWeapons && src) {
            src->stop();
            playOneShot(src, at(_weaponSou, num));
        }
    }
    runtime().device().haptic(eng::HapticPreset::Warning);
    return true;
}

// And last: chosen when it is open, else previewed with its price.
void SelectItemsScript::settleItem(int tab, int num) {
    if (unlocked(tab, num)) chooseUnlocked(tab, num);
    else showLocked(tab, num);
    ItemPanel = tab;
}

void SelectItemsScript::WeaponSelection(int num) {
    if (!tapItem(kWeapons, num)) return;
    playPreview(ischeckRiteLeft, num);
    if (!ischeckRiteLeft && _player)
        if (auto* w = _player->getComponentInChildren<PlayerWeaponsScript>(true)) w->offweapons();
    settleItem(kWeapons, num);
}

void SelectItemsScript::skinSelection(int num) {
    if (!tapItem(kSkins, num)) return;
    // The preview shows the tapped skin (a frame later, chosen or not).
    if (ischeckB) {
        eng::SceneObject* preview = ischeckRiteLeft ? _player2 : _player;
        if (auto* w = preview ? preview->getComponentInChildren<PlayerWeaponsScript>(true) : nullptr) w->toGetBodyParts();
    } else {
        restart(ischeckRiteLeft ? _player2 : _player);
    }
    if (ischeckRiteLeft) selskrite = num;
    else selskLeft = num;
    settleItem(kSkins, num);
}

void SelectItemsScript::wingSelection(int num) {
    if (!tapItem(kWings, num)) return;
    const std::vector<eng::SceneObject*>& shown = ischeckRiteLeft ? player2Panels : player1Panels;
    for (size_t i = 0; i < player1Panels.size(); ++i) setActive(at(shown, int(i)), false);
    setActive(at(shown, num), true);
    settleItem(kWings, num);
}

void SelectItemsScript::chooseUnlocked(int tab, int num) {
    GameManager* gm = config();
    switch (tab) {
    case kWeapons:
        if (gm) (ischeckRiteLeft ? gm->weaponR : gm->weaponB) = num + 1;
        if (gm && !ischeckRiteLeft) GameManager::weaponBcount = gm->weaponB;
        break;
    case kSkins: (ischeckRiteLeft ? selectSkinNum2 : _selectSkinNum) = num; break;
    case kWings: (ischeckRiteLeft ? selectWingsNum2 : _selectWingsNum) = num + 1; break;
    }
    setLockMarker(tab, num, false);
    refreshCoins();
    showItemName(tab, num, false);
    if (gm) gm->ResetMenuScreen = true;
}

// A locked item is previewed, never chosen: the configuration keeps the last choice, and the
// starts and the way back wait until an open item is chosen or this one is opened.
void SelectItemsScript::showLocked(int tab, int num) {
    setActive(watchVideoBtn, true);
    setActive(coinBuyBtn, true);
    setStartsInteractable(false);
    const int p = price(tab, num);
    if (coinBuyBtn && coinBuyBtn->transform().childCount() > 0) {
        if (auto* t = coinBuyBtn->transform().child(0).object().getComponent<eng::Text>()) {
            t->text = std::to_string(std::max(p, 0));
            // Dimmed while the balance is short of it (a tap then buys nothing).
            t->color = storeOf(*this).get(keys::Coins) >= p ? eng::Color(1, 0.86f, 0.35f) : eng::Color(0.6f, 0.6f, 0.66f);
        }
    }
    _takePrice = num;
    if (auto* caller = watchVideoBtn ? watchVideoBtn->getComponent<RewardedVideoAdCaller>() : nullptr)
        caller->offerItem(tab, num);
    setLockMarker(tab, num, true);
    showItemName(tab, num, true);
}

void SelectItemsScript::nullWeapons() {
    clickFeedback();
    reparentFrame(selSprWeapon, weaponNoneBtn);
    GameManager* gm = config();
    if (gm) (ischeckRiteLeft ? gm->weaponR : gm->weaponB) = 0;
    if (gm && !ischeckRiteLeft) GameManager::weaponBcount = 0;
    clearPreviewWeapon(ischeckRiteLeft);
    setStartsInteractable(true);
    hideUnlockButtons();
    showItemName(kWeapons, -1, false);
    if (gm) gm->ResetMenuScreen = true;
}

void SelectItemsScript::wingsNull() {
    const std::vector<eng::SceneObject*>& shown = ischeckRiteLeft ? player2Panels : player1Panels;
    for (size_t i = 0; i < player1Panels.size(); ++i) setActive(at(shown, int(i)), false);
    (ischeckRiteLeft ? selectWingsNum2 : _selectWingsNum) = 0;
    reparentFrame(selSprWings, wingsNoneBtn);
    setStartsInteractable(true);
    hideUnlockButtons();
    showItemName(kWings, -1, false);
}

void SelectItemsScript::buyItems() {
    const int tab = ItemPanel;
    if (tab < kWeapons || tab > kWings) return;
    const int n = _takePrice, p = price(tab, n);
    if (p < 0) return;
    // The unlock and the coins in one change of the store: a kill leaves both or neither, and
    // an item open already (bought by another copy of the game) is chosen, not charged.
    Store store = storeOf(*this);
    if (!store.buy(familyOf(tab), n, p) && !unlocked(tab, n)) return;   // short of coins: nothing
    refreshCoins();
    if (tab == kWeapons) WeaponSelection(n);
    else if (tab == kSkins) skinSelection(n);
    else wingSelection(n);
    hideUnlockButtons();
}

// The watch-video button's caller asks for the video and pays the item it was pointed at
// when it asked (showLocked points it at every locked item tapped).
void SelectItemsScript::watchVideo() {
    if (auto* caller = watchVideoBtn ? watchVideoBtn->getComponent<RewardedVideoAdCaller>() : nullptr)
        caller->WatchRewardedVideo();
}

void SelectItemsScript::openDailyRewards() {
    clickFeedback();
    setWorldTouch(false);
    setActive(dailyRewardsPanel, true);
    goToScreen(DailyRewards);
}

void SelectItemsScript::openPrizeWheel() {
    clickFeedback();
    setWorldTouch(false);
    setActive(prizeWheelPanel, true);
    goToScreen(PrizeWheel);
}

void SelectItemsScript::closeRewardPanels() {
    clickFeedback();
    setActive(dailyRewardsPanel, false);
    setActive(prizeWheelPanel, false);
    setWorldTouch(true);
    goToScreen(FirstScreen);
}

void SelectItemsScript::closeClaimPanel() {
    setActive(_claimPanel, false);
    setWorldTouch(true);
    if (GameManager* gm = config()) setActive(gm->homebtn, true);
}

// ------------------------------------------------------------------ panels

void SelectItemsScript::selectionPlayerpanel(int num) {
    clickFeedback();
    setActive(mainBtn, false);
    if (plaText && num >= 0 && size_t(num) < playerText.size()) plaText->text = playerText[size_t(num)];
    if (num == 0 || num == 1) ischeckRiteLeft = num == 1;
    restart(firstChildOf(firstChildOf(&object())));
    if (ischeckB) restart(firstChildOf(firstChildOf(&object(), 1)));
    showChoices();
    goToScreen(Customise);
}

void SelectItemsScript::OpenSelectionPanel() {
    clickFeedback();
    setActive(mainBtn, false);
    if (_playersParent)
        if (auto* a = _playersParent->getComponent<eng::Animator>()) {
            a->setEnabled(true);
            a->setBool("Back", false);
        }
    if (plaText) {
        const size_t side = ischeckRiteLeft ? 1 : 0;
        if (side < playerText.size()) plaText->text = playerText[side];
    }
    setActive(firstChildOf(firstChildOf(&object())), true);
    if (ischeckB) setActive(firstChildOf(firstChildOf(&object(), 1)), true);
    showChoices();
    goToScreen(Customise);
}

// The panel opens on the side's choices: their frames, their name, no unlock buttons.
void SelectItemsScript::showChoices() {
    GameManager* gm = config();
    const int weapon = gm ? (ischeckRiteLeft ? gm->weaponR : gm->weaponB) - 1 : -1;
    const int skin = ischeckRiteLeft ? selectSkinNum2 : _selectSkinNum;
    const int wings = (ischeckRiteLeft ? selectWingsNum2 : _selectWingsNum) - 1;
    eng::Button* w = at(_weaponSel, weapon);
    reparentFrame(selSprWeapon, w ? &w->object() : weaponNoneBtn);
    if (eng::Button* s = at(_skinSel, skin)) reparentFrame(selSprSkin, &s->object());
    eng::Button* g = at(_wingSel, wings);
    reparentFrame(selSprWings, g ? &g->object() : wingsNoneBtn);
    hideUnlockButtons();
    setStartsInteractable(true);
    showChoiceName();
}

// The name of the side's choice in the tab on show.
void SelectItemsScript::showChoiceName() {
    GameManager* gm = config();
    if (tab_ == kSkins) showItemName(kSkins, ischeckRiteLeft ? selectSkinNum2 : _selectSkinNum, false);
    else if (tab_ == kWings) showItemName(kWings, (ischeckRiteLeft ? selectWingsNum2 : _selectWingsNum) - 1, false);
    else showItemName(kWeapons, gm ? (ischeckRiteLeft ? gm->weaponR : gm->weaponB) - 1 : -1, false);
}

void SelectItemsScript::OnePlayerFight() {
    clickFeedback();
    if (GameManager* gm = config()) {
        gm->_FightFun();
        gm->HBtn();
    }
    isPlayerVs = true;
    storeOf(*this).add(keys::Levels, 1);
}

void SelectItemsScript::twoPlayerFight() { OnePlayerFight(); }

void SelectItemsScript::openDifficultypanel() {
    if (storeOf(*this).get(keys::Volume) == 0) playOneShot(btnclick, btnclickClip);
    setWorldTouch(false);
    setActive(difficultyPanel, true);
    GameManager* gm = config();
    isLeftorRite = !(gm && gm->LeftUser);   // the world menu's switch may have changed it
    checkLeftRiteSpr();
    selectDifficulty(gm ? gm->AiLevel : std::max(_difficultymode, 1));
    NeedToHideBigBanner = false;
    goToScreen(Settings);
}

void SelectItemsScript::selectDifficulty(int num) {
    clickFeedback();
    num = std::clamp(num, 1, int(std::max<size_t>(tick.size(), 1)));
    _difficultymode = num;
    for (eng::SceneObject* t : tick) setActive(t, false);
    setActive(at(tick, num - 1), true);
    if (GameManager* gm = config()) {
        gm->player2Te = "AI   Lvl" + std::to_string(num);
        gm->AiLevel = std::clamp(num, 1, 9);   // the entry is the AI's level, not only its label
        gm->ResetMenuScreen = true;
    }
}

void SelectItemsScript::crossbtn() {
    clickFeedback();
    setWorldTouch(true);
    isPlayerVs = false;
    GameManager* gm = config();
    if (gm) {
        gm->weaponB = 0;
        gm->weaponR = 0;
        gm->CharCustomize = false;
        gm->ResetMenuScreen = true;
    }
    ForOnlineMOde::randNUmer = 0;
    setActive(difficultyPanel, false);
    for (eng::SceneObject* o : {sideBtns, settingBtn, mainBtn, player1Select, player2Select}) setActive(o, true);
    for (eng::SceneObject* o : {twoPlayerStart, onePlayerstart, watchVideoBtn, coinBuyBtn}) setActive(o, false);
    NeedToHideBigBanner = true;
    hideLargeBanner();
    goToScreen(FirstScreen);
}

void SelectItemsScript::showFirstScreenWorld() {
    for (MenuType* m : scene().findObjectsOfType<MenuType>(true))
        for (std::string_view n : kFirstScreenWorld)
            if (m->object().name() == n) m->object().setActive(true);
}

void SelectItemsScript::backBtn() {
    clickFeedback();
    GameManager* gm = config();
    if (isPlayerVs) {
        for (size_t i = 0; i < player1Panels.size(); ++i) {
            setActive(at(player1Panels, int(i)), false);
            setActive(at(player2Panels, int(i)), false);
        }
        _selectWingsNum = 0;
        if (gm) {
            gm->weaponB = 0;
            gm->weaponR = 0;
        }
        clearPreviewWeapon(false);
        clearPreviewWeapon(true);
    }
    // The previews show what each side wears again, not a skin previewed last.
    selskLeft = _selectSkinNum;
    selskrite = selectSkinNum2;
    ischeckSkinMenu = false;
    for (eng::SceneObject* p : {_player, _player2})
        if (auto* w = p ? p->getComponentInChildren<PlayerWeaponsScript>(true) : nullptr) w->toGetBodyParts();
    if (_playersParent)
        if (auto* a = _playersParent->getComponent<eng::Animator>()) a->setBool("Back", true);
    setActive(vsText, false);
    isPlayerVs = false;
    if (gm) {
        gm->CharCustomize = false;
        gm->ResetMenuScreen = true;
    }
    setActive(firstChildOf(firstChildOf(&object())), false);
    if (ischeckB) setActive(firstChildOf(firstChildOf(&object(), 1)), false);
    for (eng::SceneObject* o : {sideBtns, player1Select, player2Select, mainBtn, settingBtn}) setActive(o, true);
    for (eng::SceneObject* o : {twoPlayerStart, onePlayerstart, watchVideoBtn, coinBuyBtn}) setActive(o, false);
    showFirstScreenWorld();
    NeedToHideBigBanner = true;
    hideLargeBanner();
    goToScreen(FirstScreen);
}

// The story panel: its level buttons (LevelLockSystem) show their locks as the panel comes up.
void SelectItemsScript::openStoryPanel() {
    setActive(storyModePanel, true);
    goToScreen(Story);
}

void SelectItemsScript::closeStoryPanel() {
    clickFeedback();
    setActive(storyModePanel, false);
    for (eng::SceneObject* o : {mainBtn, settingBtn, player1Select}) setActive(o, true);
    goToScreen(FirstScreen);
}

// ------------------------------------------------------------------ settings

void SelectItemsScript::leftRitebtn(bool isleftrite) {
    if (GameManager* gm = config()) {
        if (isleftrite) gm->Right();
        else gm->left();
        gm->ResetMenuScreen = true;
    }
    isLeftorRite = isleftrite;
    checkLeftRiteSpr();
}

// The chosen hand's button shows its second look, the other its first.
void SelectItemsScript::checkLeftRiteSpr() {
    if (ritebtn) ritebtn->color = ritebtnsSpr[isLeftorRite ? 1 : 0];
    if (leftbtn) leftbtn->color = leftbtnsSpr[isLeftorRite ? 0 : 1];
}

void SelectItemsScript::SOUND() {
    if (GameManager* gm = config()) gm->volumeoffon();
    showSoundState();
}

void SelectItemsScript::FORSOUND() { clickFeedback(); }

void SelectItemsScript::selectedBox(int num) {
    for (eng::SceneObject* b : _selectedBox) setActive(b, false);
    setActive(at(_selectedBox, num), true);
}

void SelectItemsScript::rateus() { runtime().device().openUrl(links.rateLinkPrefix + links.packageId); }
void SelectItemsScript::pp() { runtime().device().openUrl(links.privacyPolicy); }
void SelectItemsScript::moregame() { runtime().device().openUrl(links.developerPage); }

void SelectItemsScript::crossPromoFun(int num) {
    if (num == 2) runtime().device().openUrl(links.crossPromo2);
    else if (num == 1) runtime().device().openUrl(links.crossPromo1);
}

} // namespace game
