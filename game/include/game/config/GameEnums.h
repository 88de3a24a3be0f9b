#pragma once
#include <string>

namespace game {

// Preference keys of the settings, each equal to the name of its constant.
class GameEnums {
public:
    static inline const std::string DELAY_AD = "DELAY_AD";
    static inline const std::string DELAY_FULLBANNER = "DELAY_FULLBANNER";
    static inline const std::string SHOW_CROSS = "SHOW_CROSS";
    static inline const std::string SHOW_CROSS_INGAME = "SHOW_CROSS_INGAME";
    static inline const std::string TIME_NOTI = "TIME_NOTI";
};

}  // namespace game
