#include "game/promotion/AppPromotionController.h"

#include <algorithm>
#include <utility>

#include "game/config/DataManager.h"
#include "game/config/cloud/CloudSdk.h"
#include "game/promotion/GetAppPromotion.h"
#include "game/promotion/PromotionPicture.h"
#include "platform/scene/Time.h"
#include "platform/services/Application.h"
#include "platform/services/Random.h"

using namespace platform;

namespace game {

namespace {
std::vector<AppPromotionData>& Catalogue() { return GetAppPromotion::Instance()->listAppData; }
}  // namespace

// One running total per position, whatever the scores: a catalogue from the network may give an app
// any score up to INT32_MAX, and the sum of a whole catalogue's stays far inside 64 bits.
void AppPromotionController::Awake() {
    int64_t total = 0;
    for (const AppPromotionData& app : Catalogue()) {
        total += std::max<int64_t>(app.score, 0);
        scoreTotals.push_back(total);
    }
}

// Draw k in [0, sum of the scores) and take the position whose share of that range holds k: the first
// running total above k. A position of score 0 or less adds no share and is never the one.
void AppPromotionController::OnEnable() {
    const std::vector<AppPromotionData>& apps = Catalogue();
    if (scoreTotals.empty() || scoreTotals.back() == 0 || apps.empty()) return;
    const int64_t k = Random::Range(int64_t{0}, scoreTotals.back());
    currentDataIndex = int(std::upper_bound(scoreTotals.begin(), scoreTotals.end(), k) - scoreTotals.begin());
    // The catalogue may have been replaced since the weights were built.
    if (currentDataIndex >= int(apps.size())) return;
    SetupData(apps[currentDataIndex]);
    timeOutApp = kRotationSeconds;
}

void AppPromotionController::Update() {
    if (timeOutApp > 0.0f) {
        timeOutApp -= Time::deltaTime;
        return;
    }
    if (Catalogue().size() >= 2) Rotate();
}

// The app on display cannot come straight back: it is out of the list while the next is drawn.
void AppPromotionController::Rotate() {
    std::vector<AppPromotionData>& apps = Catalogue();
    if (currentDataIndex < 0 || currentDataIndex >= int(apps.size())) currentDataIndex = 0;
    AppPromotionData shown = std::move(apps[currentDataIndex]);
    apps.erase(apps.begin() + currentDataIndex);
    currentDataIndex = Random::Range(0, int(apps.size()));
    SetupData(apps[currentDataIndex]);
    timeOutApp = kRotationSeconds;
    apps.push_back(std::move(shown));
}

void AppPromotionController::SetupData(const AppPromotionData& app) {
    cloud::CloudSdk::Instance().LogEvent(app.ShowEvent());
    dataPath = Application::persistentDataPath();
    appData = app;
    if (Text* name = textName.get()) name->text = appData.name;
    filePath = PromotionPicture::FilePath(dataPath, Folder(), appData.id);
    const uint64_t setup = ++setups_;
    PromotionPicture::Fetch(
        WeakRef<Object>(this), dataPath, Folder(), appData.id, PictureUrl(appData),
        [this, setup](std::shared_ptr<Texture> picture) { ShowPicture(std::move(picture), setup); });
}

void AppPromotionController::ShowPicture(std::shared_ptr<Texture> picture, uint64_t setup) {
    if (setup != setups_) return;
    if (RawImage* image = icon.get()) image->texture = std::move(picture);
    if (SceneObject* clickable = button.get(); clickable != nullptr && RevealsButton()) clickable->SetActive(true);
}

void AppPromotionController::OnClick() {
    cloud::CloudSdk::Instance().LogEvent(appData.ClickEvent());
    Application::OpenURL(appData.link);
}

const char* AppPromotionController::Folder() const { return PromotionPicture::kButtonFolder; }

const std::string& AppPromotionController::PictureUrl(const AppPromotionData& app) const { return app.image; }

bool AppPromotionController::RevealsButton() const { return DataManager::ShowCross() == 1; }

}  // namespace game
