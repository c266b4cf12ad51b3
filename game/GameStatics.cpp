#include "game/GameStatics.h"

#include "game/ads/AdCaller.h"
#include "game/analytics/AMAnalytics.h"
#include "game/analytics/MemoryGuard.h"
#include "game/fighters/AiSetup.h"
#include "game/fighters/BodyParts.h"
#include "game/fighters/Joysticks.h"
#include "game/match/ForOnlineMOde.h"
#include "game/match/GameBeginManager.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"
#include "game/match/SceneFlow.h"
#include "game/match/barre.h"
#include "game/match/endgame.h"
#include "game/menus/SelectItemsScript.h"
#include "game/weapons/OnlinePicks.h"

namespace game {

void resetStatics() {
    GameManager::instance = nullptr;
    GameManager::weaponBcount = 0;
    GameManager::skinBcount = 0;
    ExitCanvas::instance = nullptr;
    Forpanel::instance = nullptr;
    AMAnalytics::inst = nullptr;
    GameBeginManager::isStop = false;
    GameBeginManager::Valuebg = 0;
    GameBeginManager::outfitnum = 0;
    GameBeginManager::countLEvels = 0;
    GameBeginManager::_inst = nullptr;
    SelectItemsScript::instance = nullptr;
    SelectItemsScript::IsCpu = false;
    SelectItemsScript::_selectSkinNum = 0;
    SelectItemsScript::ischeckTournament = false;
    SelectItemsScript::isPlayerVs = false;
    ForOnlineMOde::ischeckOnlinemode = false;
    ForOnlineMOde::randNUmer = 0;
    LevelLockSystem::mapValue = 0;
    Jambe::moove1 = false;
    StickBase::pointerSeen = false;
    meminfo::minf = {};
    RamInfo::RamSize = -1;
    RamInfo::AvailableRam = -1;
    AdCaller::_inst = nullptr;
    endgame::countofpanel = 0;
    TournamentRounds::handOver = nullptr;
    barre::ischeckAd = false;
    barre::ischeckAd2 = false;
    WeaponSkinSelection::randomWeapon = 0;
    WeaponSkinSelection::randomWeaopnR = 0;
    WeaponSkinSelection::randomSkinR = 0;
    WeaponChangeForOnline::rand = 0;
    AiSetup::blueAiLevel = 0;
    RoundLog::listener = nullptr;
    RoundLog::roundsDecided = 0;
    RoundLog::roundStartStep = 0;
}

} // namespace game
