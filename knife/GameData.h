// GameData: the knife game's stored progress (level, coins, fruit kinds, knife skins, first launch, settings).
#pragma once

#include <string>

namespace knife {

// Every read and write goes straight to the preference store; nothing is cached. A stored value
// outside its key's range (a damaged or edited store) reads as the nearest valid value, with a log
// line; a key never stored reads as 0, as before the first launch (the two settings read as on).
class GameData {
public:
    static constexpr int MaxFruitSkin = 9;
    static constexpr int MaxKnivesSkin = 9;
    static constexpr int MaxLevel = 1000000;
    static constexpr int MaxMoney = 1000000000;

    static int getCurrentLevel();
    static void setCurrentLevel(int _level);
    static int getCurrentMoney();
    // Adds a signed amount to the balance (purchases pass a negative one); callers check the balance.
    // The sum stays within 0..MaxMoney.
    static void setCurrentMoney(int _money);
    static int getSkinFruitInfo();
    static void setUnLockeFruitSkin(int i);
    static bool getSkinKinefInfo(int i);
    static void SetUnlockedKinefSkin(int i);
    // Every knife skin back to not owned, then skin 1 owned.
    static void setKinefSkinInfo();
    static int getSelectKinefSkin();
    static void SetSelectKinefSkin(int _skin);
    // The settings' sound and vibration switches (1 on, 0 off). Installations from before they
    // were stored have neither key, and read as on.
    static constexpr const char* kSoundKey = "SOUND";
    static constexpr const char* kVibrationKey = "VIBRATION";
    static bool getSoundOn();
    static void setSoundOn(bool on);
    static bool getVibrationOn();
    static void setVibrationOn(bool on);
    // True exactly once per installation.
    static bool FristEnterAPP();
    static void setFristSkinInfo();
    // The "Hold to chop, lift to dodge" hint shows until the player's first cut. A store from before
    // the key was kept counts as never cut only at level 1: a won level takes cuts of every target.
    static constexpr const char* kCutHintKey = "CUT_HINT";
    static bool getCutHintPending();
    static void setCutHintDone();

    static std::string KinefKey(int skin) { return "KINEF" + std::to_string(skin); }
};

}  // namespace knife
