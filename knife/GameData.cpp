#include "knife/GameData.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace knife {

using platform::PlayerPrefs;

int GameData::getCurrentLevel() { return PlayerPrefs::GetInt("LEVEL"); }
void GameData::setCurrentLevel(int _level) { PlayerPrefs::SetInt("LEVEL", _level); }

int GameData::getCurrentMoney() { return PlayerPrefs::GetInt("MONEY"); }
void GameData::setCurrentMoney(int _money) { PlayerPrefs::SetInt("MONEY", PlayerPrefs::GetInt("MONEY") + _money); }

int GameData::getSkinFruitInfo() { return PlayerPrefs::GetInt("FRUIT_SKIN"); }
void GameData::setUnLockeFruitSkin(int i) { PlayerPrefs::SetInt("FRUIT_SKIN", i); }

bool GameData::getSkinKinefInfo(int i) { return PlayerPrefs::GetInt(KinefKey(i)) != 0; }
void GameData::SetUnlockedKinefSkin(int i) { PlayerPrefs::SetInt(KinefKey(i), 1); }

void GameData::setKinefSkinInfo() {
    for (int i = 1; i <= MaxKnivesSkin; ++i) PlayerPrefs::SetInt(KinefKey(i), 0);
    SetUnlockedKinefSkin(1);
}

int GameData::getSelectKinefSkin() { return PlayerPrefs::GetInt("SELECT_SKIN"); }
void GameData::SetSelectKinefSkin(int _skin) { PlayerPrefs::SetInt("SELECT_SKIN", _skin); }

bool GameData::FristEnterAPP() {
    if (PlayerPrefs::GetInt("FRIST_TIME") != 0) {
        platform::Debug::Log("常规登陆APP");
        return false;
    }
    platform::Debug::Log("第一进入APP");
    PlayerPrefs::SetInt("FRIST_TIME", 1);
    return true;
}

void GameData::setFristSkinInfo() {
    setUnLockeFruitSkin(6);
    setKinefSkinInfo();
    setCurrentLevel(1);
    setCurrentMoney(0);
    SetSelectKinefSkin(1);
}

}  // namespace knife
