/*
 * Reads and writes progress under fixed preference keys. The getters go through ReadInRange, which
 * limits what comes back from the store, while level and money are also limited before they are
 * written. On a first launch FristEnterAPP only sets its marker and returns true, so its caller
 * has to run setFristSkinInfo to store the defaults.
 */
#include "knife/GameData.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace knife {

using platform::PlayerPrefs;

namespace {

// The stored value of key, brought into lo..hi; `absent` when the key was never stored.
int ReadInRange(const std::string& key, int lo, int hi, int absent = 0) {
    // The absent value skips the range check, so getCurrentLevel can return 0 although its range
    // starts at 1.
    if (!PlayerPrefs::HasKey(key)) return absent;
    const int v = PlayerPrefs::GetInt(key);
    if (v >= lo && v <= hi) return v;
    // A stored LEVEL of -4 reads as 1; the store itself keeps -4, so a later read logs again.
    const int kept = v < lo ? lo : hi;
    platform::Debug::LogWarning("stored " + key + "=" + std::to_string(v) + " is outside " + std::to_string(lo) +
                                ".." + std::to_string(hi) + "; using " + std::to_string(kept));
    return kept;
}

int Clamp(long long v, int lo, int hi) { return static_cast<int>(v < lo ? lo : v > hi ? hi : v); }

}  // namespace

int GameData::getCurrentLevel() { return ReadInRange("LEVEL", 1, MaxLevel); }
void GameData::setCurrentLevel(int _level) { PlayerPrefs::SetInt("LEVEL", Clamp(_level, 1, MaxLevel)); }

int GameData::getCurrentMoney() { return ReadInRange("MONEY", 0, MaxMoney); }
void GameData::setCurrentMoney(int _money) {
    // The sum is formed as long long because a full balance plus a large amount can pass the int
    // limit; with 50 stored, -80 gives -30 and 0 is written.
    PlayerPrefs::SetInt("MONEY", Clamp(static_cast<long long>(getCurrentMoney()) + _money, 0, MaxMoney));
}

int GameData::getSkinFruitInfo() { return ReadInRange("FRUIT_SKIN", 1, MaxFruitSkin); }
void GameData::setUnLockeFruitSkin(int i) { PlayerPrefs::SetInt("FRUIT_SKIN", i); }

bool GameData::getSkinKinefInfo(int i) { return ReadInRange(KinefKey(i), 0, 1) != 0; }
void GameData::SetUnlockedKinefSkin(int i) { PlayerPrefs::SetInt(KinefKey(i), 1); }

void GameData::setKinefSkinInfo() {
    for (int i = 1; i <= MaxKnivesSkin; ++i) PlayerPrefs::SetInt(KinefKey(i), 0);
    // Granted after the loop, since the loop also resets skin 1.
    SetUnlockedKinefSkin(1);
}

int GameData::getSelectKinefSkin() { return ReadInRange("SELECT_SKIN", 1, MaxKnivesSkin); }
void GameData::SetSelectKinefSkin(int _skin) { PlayerPrefs::SetInt("SELECT_SKIN", _skin); }

bool GameData::getSoundOn() { return ReadInRange(kSoundKey, 0, 1, 1) != 0; }
void GameData::setSoundOn(bool on) { PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0); }

bool GameData::getVibrationOn() { return ReadInRange(kVibrationKey, 0, 1, 1) != 0; }
void GameData::setVibrationOn(bool on) { PlayerPrefs::SetInt(kVibrationKey, on ? 1 : 0); }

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

bool GameData::getCutHintPending() {
    // Once the key exists it alone decides; without it an unset level, read as 0, also counts as
    // not yet cut.
    if (PlayerPrefs::HasKey(kCutHintKey)) return ReadInRange(kCutHintKey, 0, 1) == 0;
    return getCurrentLevel() <= 1;
}

void GameData::setCutHintDone() { PlayerPrefs::SetInt(kCutHintKey, 1); }

}  // namespace knife
