#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Text.h"

namespace game {

// The day/night look: the stored theme (SavedGameKeys::kTheme, read by IsNightTheme) picks the
// pictures of a list of interface elements and the title colour; the theme button switches it and has
// the board recolour its cells, which read the same key.
class NightOrDayImageController : public platform::Component {
public:
    // One element whose picture follows the theme: the image on gameObjectNightDay shows nightIm or DayIm.
    class ObjectNightDay {
    public:
        platform::WeakRef<platform::SceneObject> gameObjectNightDay;
        platform::Sprite nightIm;
        platform::Sprite DayIm;

        void setNight() { Show(nightIm); }
        void setDay() { Show(DayIm); }

    private:
        void Show(const platform::Sprite& picture);
    };

    static constexpr platform::Color kNightTitle = platform::Color::FromBytes(24, 48, 83);
    static constexpr platform::Color kDayTitle = platform::Color::FromBytes(89, 67, 51);

    platform::WeakRef<platform::Text> NameGame;
    std::vector<ObjectNightDay> NightDayList;

    int32_t getNightOrDay() const;
    void setNightOrDay(int32_t nightday);
    void InitGameNightOrDay();
    void OnButtonNightOrDay();

protected:
    void Start() override { InitGameNightOrDay(); }
};

}  // namespace game
