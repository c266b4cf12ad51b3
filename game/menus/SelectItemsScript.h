#pragma once
// The main menu's controller: the first screen's canvas buttons, the customisation panel in
// which a side chooses its weapon, skin and wings (a locked item is previewed with its price
// and the two ways to open it: coins or a rewarded video), the settings panel with the AI
// levels, the sound and the hand option, the coin bar, the story panel and the links. Choices
// go into the match configuration (weapons) or the statics below (skins, wings), which the
// fight and the previews read; locks and coins live in the stored settings.
//
// The item numbers are the buttons' places under their grid; child 1 of an item button is its
// lock marker. Weapons in the configuration are n + 1 for weapon n (0 = none: a random one);
// wings choices are n + 1 for wings n (0 = none); skins are their numbers.
//
// First run (at creation): weapon 0, skin 0, wings 0 and story level 1 open and 1,000 coins,
// in one change of the store with the done-flag, so a kill at any moment leaves either all of
// it or none (and the next start grants it then). A purchase is one change too: the unlock and
// the coins together (Store::buy), never a charge for an item already open.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameStatics.h"
#include "game/match/StoredKeys.h"
#include "game/menus/Sprite.h"

namespace eng {
class Animator;
class AudioSource;
class Button;
class Camera;
class FocusNavigator;
class Focusable;
class Image;
class Prefs;
class Text;
struct AudioClip;
} // namespace eng

namespace game {

class GameManager;
class PlayerWeaponsScript;

// The links the menu opens (settings of the build, not of the player).
struct MenuLinks {
    std::string rateLinkPrefix;   // + the package identifier
    std::string packageId;
    std::string privacyPolicy;
    std::string developerPage;
    std::string crossPromo1, crossPromo2;
};

class SelectItemsScript : public eng::Component {
public:
    // ---- fields in the design's order (object references are set by the builder)
    eng::SceneObject* _selectImg = nullptr;            // the tabs' sliding highlight
    std::vector<float> XValue;                         // its local x under each tab
    std::vector<eng::SceneObject*> _selPanels;         // tab contents: weapons, skins, wings
    std::vector<eng::Button*> _weaponSel, _skinSel, _wingSel;
    static inline int _selectSkinNum = 0;              // blue skin
    static inline int selectSkinNum2 = 0;              // red skin
    static inline int _selectWingsNum = 0;             // blue wings: 0 none, n + 1 wings n
    static inline int selectWingsNum2 = 0;             // red wings
    eng::SceneObject* _player = nullptr;               // blue preview (PlayerWeaponsScript)
    eng::SceneObject* _player2 = nullptr;              // red preview
    eng::Animator* playerAnim = nullptr;
    eng::Animator* player2Anim = nullptr;
    eng::SceneObject* _playersParent = nullptr;        // both previews; its animator's "Back"
    eng::SceneObject* mainBtn = nullptr;               // the first screen's own buttons
    std::vector<std::string> playerText;               // panel title per side
    eng::Text* plaText = nullptr;
    bool ischeckRiteLeft = false;                      // side being edited: false blue, true red
    std::vector<std::string> _animName;                // preview state per weapon number
    eng::SceneObject* watchVideoBtn = nullptr;
    eng::SceneObject* coinBuyBtn = nullptr;            // child 0 holds the price text
    eng::SceneObject* twoPlayerStart = nullptr;
    eng::SceneObject* onePlayerstart = nullptr;
    eng::SceneObject* player1Select = nullptr;         // the world's preview boxes (colliders)
    eng::SceneObject* player2Select = nullptr;
    std::vector<eng::SceneObject*> tick;               // one per AI level entry (1 to 9)
    static inline int _difficultymode = 0;             // the AI level entry last chosen (0: none yet)
    eng::AudioSource* btnclick = nullptr;
    eng::AudioClip* btnclickClip = nullptr;
    eng::SceneObject* btnPlays = nullptr;              // the world's play buttons
    eng::SceneObject* vsText = nullptr;
    eng::SceneObject* backbtn = nullptr;
    static inline bool isPlayerVs = false;
    static inline bool IsCpu = false;
    std::vector<eng::AudioClip*> _weaponSou;           // preview sound per weapon number
    eng::AudioSource* weaponAudioSour = nullptr;
    eng::AudioSource* weaponAudioSour2 = nullptr;
    int selweaLeft = 0, selwearite = 0;                // last previewed weapon of each side
    int selskLeft = 0, selskrite = 0;                  // last previewed skin of each side
    static inline bool ischeckSkinMenu = false;
    eng::SceneObject* sideBtns = nullptr;
    eng::SceneObject* settingBtn = nullptr;
    eng::SceneObject* _coinBar = nullptr;              // child 2 holds the balance text
    std::vector<int> _weaponPrice, _skinPrice, _wingsPrice;
    int _takePrice = 0;                                // the locked item on show
    // A story level or tournament is running. It belongs to the menu's instance: a new menu
    // restores false; the fight reads the value the menu left.
    static inline bool ischeckTournament = false;
    eng::SceneObject* storyModePanel = nullptr;
    std::vector<int> storyModelevelnum;
    std::vector<eng::SceneObject*> player1Panels, player2Panels;   // wings objects per number
    std::vector<Sprite> _boxsprite;                    // reward boxes' pictures
    eng::SceneObject* selSprWeapon = nullptr;          // each tab's selection frame
    eng::SceneObject* selSprSkin = nullptr;
    eng::SceneObject* selSprWings = nullptr;
    eng::Camera* cam = nullptr;
    static inline SelectItemsScript* instance = nullptr;
    eng::SceneObject* VolOn = nullptr;
    eng::SceneObject* VolOff = nullptr;
    std::vector<eng::SceneObject*> bpanels;            // alternative layout
    std::vector<float> XValue1;
    eng::SceneObject* selectImg1 = nullptr;
    bool ischeckB = false;
    bool NeedToHideBigBanner = true;
    eng::Color leftbtnsSpr[2], ritebtnsSpr[2];         // each hand button's two looks: off, on
    eng::Image* leftbtn = nullptr;
    eng::Image* ritebtn = nullptr;
    static inline bool isLeftorRite = false;           // hand option: true = right-hand layout
    eng::SceneObject* _claimPanel = nullptr;
    int ItemPanel = 0;                                 // tab of the last item tapped
    std::vector<eng::SceneObject*> _selectedBox;
    static inline const ResetBetweenRuns statics_{_selectSkinNum, selectSkinNum2, _selectWingsNum, selectWingsNum2,
                                                  _difficultymode, isPlayerVs, IsCpu, ischeckSkinMenu,
                                                  ischeckTournament, instance, isLeftorRite};

    // ---- what the builder adds for the desktop and the names
    std::vector<std::string> weaponNames, skinNames, wingsNames;   // by item number
    eng::Text* itemName = nullptr;        // the previewed item's name in the panel
    eng::Text* coinText = nullptr;        // set from `_coinBar` when left empty
    eng::FocusNavigator* navigator = nullptr;
    eng::Focusable* screenFocus[6] = {};           // where the keys start on each screen
    eng::SceneObject* weaponNoneBtn = nullptr;     // the none buttons (the frames go onto them)
    eng::SceneObject* wingsNoneBtn = nullptr;
    eng::SceneObject* difficultyPanel = nullptr;   // the settings panel: AI levels, sound, hand
    MenuLinks links;

    // ---- operations bound to the buttons
    void _SelectPanel(int num);
    void WeaponSelection(int num);
    void skinSelection(int num);
    void wingSelection(int num);
    void nullWeapons();
    void wingsNull();
    void buyItems();
    void watchVideo();   // the watch-video button: a rewarded video for the item on show
    // The claim panel's way out: the world's touch and the home button come back.
    void closeClaimPanel();
    // The first screen's reward panels (the daily boxes, the prize wheel) over the world.
    eng::SceneObject* dailyRewardsPanel = nullptr;
    eng::SceneObject* prizeWheelPanel = nullptr;
    void openDailyRewards();
    void openPrizeWheel();
    void closeRewardPanels();
    void selectionPlayerpanel(int num);
    void OpenSelectionPanel();
    void OnePlayerFight();
    void twoPlayerFight();
    void openDifficultypanel();
    void selectDifficulty(int num);
    void crossbtn();
    void backBtn();
    void leftRitebtn(bool isleftrite);
    void checkLeftRiteSpr();
    void SOUND();
    void FORSOUND();
    void selectedBox(int num);
    void rateus();
    void pp();
    void moregame();
    void crossPromoFun(int num);
    void openStoryPanel();
    void closeStoryPanel();

    // ---- for the world-space menu
    // Shows weapon `weapon` (0 to 30; another number: none) in the hands of a side's preview,
    // as a tap on it would, without choosing anything.
    void showWeapon(bool red, int weapon);
    // The menu's screens, for the key and pad navigation.
    enum Screen { FirstScreen = 0, Customise = 1, Settings = 2, Story = 3, DailyRewards = 4, PrizeWheel = 5 };
    int screen() const { return screen_; }
    // The back key on a screen: true when it did something (panels go back; the first screen
    // leaves the key to the quit prompt).
    bool goBack();

    // Lock state of item n of tab `tab` (0 weapons, 1 skins, 2 wings).
    bool unlocked(int tab, int n) const;
    int price(int tab, int n) const;
    void refreshCoins();
    // The first run's grants on `settings`; true when this call made them.
    static bool grantFirstRun(eng::Prefs& settings);

    // Number of the item on show for a side's tab (for tests and the panel's name).
    int shownWeapon() const { return ischeckRiteLeft ? selwearite : selweaLeft; }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    void firstFrame();
    void clickFeedback();
    bool tapItem(int tab, int num);
    void settleItem(int tab, int num);
    void showLocked(int tab, int num);
    void chooseUnlocked(int tab, int num);
    void reparentFrame(eng::SceneObject* frame, eng::SceneObject* onto);
    void setStartsInteractable(bool on);
    void hideUnlockButtons();
    void setLockMarker(int tab, int num, bool on);
    void setWorldTouch(bool on);
    void playPreview(bool red, int weapon);
    void clearPreviewWeapon(bool red);
    void showSoundState();
    void showItemName(int tab, int num, bool locked);
    void hideLargeBanner();
    void goToScreen(int s);
    void showChoices();
    void showChoiceName();
    void showFirstScreenWorld();
    GameManager* config() const;

    int screen_ = FirstScreen;
    int tab_ = 0;                   // the tab on show
    int shownVolume_ = -1;
};

} // namespace game
