// The real game scene, headless, opened on a store whose values the fuzzer writes: every value the game
// reads as a number or a character, each of any stored type (an integer, a float, a string of any
// bytes) or absent, as a damaged or an old store may hold them. The scene opens, the home panel's
// ranking and settings dialogs show, Play is pressed and a deal lands; then what the player sees must
// be one consistent game: the board of cells is the engine's board, the score shown is a number and
// every place that shows a score shows the one the game keeps, and every piece shown in the tray is a
// piece of the game in one of its colours.
//
// The keys, from the game's reads (grep Prefs::Get and Prefs::HasKey in game/ and app/; the saved
// game's slot, cell and theme keys are those of SavedGameKeys.h):
//   integers  TheFirstTimeScore (ScoreManager), firstTimePlay, GameOver, the active and colour keys
//             of slots 0..2 (GameController, PieceController), NowScore, BestScore (ScoreManager,
//             GameController, PanelGameOver, HomeBestScore, MessageManager), ItemNumber_0..2
//             (ItemController), ShowAd, ShowItem, SHOW_CROSS, SHOW_CROSS_INGAME, TIME_NOTI,
//             ConvertData (DataManager), Sound (SoundController, HomeController), the theme
//             (IsNightTheme: NightOrDayImageController, OneSquare, the scene builders), the cell keys
//             of the 10 x 10 cells (SquareController, GameBoard)
//   floats    DELAY_AD, DELAY_FULLBANNER (DataManager: the ads' timings)
//   strings   the shape keys of slots 0..2 (GameController: a one-character piece name), BoardGame
//             (GameBoard: the engine's mirror of the board), Ranking and RankedGame (RankingController:
//             scores and dates, the lost game's own entry)
// Left out: the addresses the game reads as text (remote_config_url, promotion_catalogue_url,
// privacy_policy_url, developer_page_url) are neither numbers nor characters, and following one would
// make a run read files or the network.
//
// The input, read front to back (bytes past the end read as 0): one byte of choices (bit 0: a board of
// 8 x 8, else 10 x 10; bit 1: the store already holds a real saved game, else it is empty; bit 2: the
// dialogs are visited; bit 3: the game's bot plays on instead of a single Play, its best bot when bit 0
// is set, else its random one), then records until the bytes run out: a byte for the key (its index in Keys(),
// modulo their count), a byte for the type (modulo 4: 0 absent, 1 integer, 2 float, 3 string) and the
// value (4 bytes little-endian for an integer or a float's bits; for a string, 2 bytes of length and
// that many bytes). A key no record names keeps what the store held.
#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/autoplay/AutoplayBot.h"
#include "app/scene/GameSceneBuilder.h"
#include "app/scene/ShellPanels.h"
#include "engine/DataMatrix.h"
#include "game/common/SavedGameKeys.h"
#include "game/config/GameEnums.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ItemController.h"
#include "game/gameflow/PanelGameOver.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "game/shell/HomeController.h"
#include "game/shell/RankingController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace game;
using namespace app;

using platform::Prefs;

namespace {

constexpr int kSlots = 3;

std::vector<std::string> Keys() {
    std::vector<std::string> keys = {"TheFirstTimeScore",
                                     "firstTimePlay",
                                     "GameOver",
                                     ScoreManager::NOWSCORE,
                                     ScoreManager::BESTSCORE,
                                     "ShowAd",
                                     "ShowItem",
                                     GameEnums::SHOW_CROSS,
                                     GameEnums::SHOW_CROSS_INGAME,
                                     GameEnums::TIME_NOTI,
                                     "ConvertData",
                                     "Sound",
                                     SavedGameKeys::kTheme,
                                     GameEnums::DELAY_AD,
                                     GameEnums::DELAY_FULLBANNER,
                                     "BoardGame",
                                     RankingController::kKey};
    for (int n = 0; n < kSlots; ++n) {
        keys.push_back(SlotKey(SavedGameKeys::kPieceActive, n));
        keys.push_back(SlotKey(SavedGameKeys::kPieceSprite, n));
        keys.push_back(SlotKey(SavedGameKeys::kPieceShape, n));
        keys.push_back(ItemController::ITEMNUMBER + std::to_string(n));
    }
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) keys.push_back(CellKey(r, c));
    keys.push_back(RankingController::kGameEntryKey);  // last, so that the corpus keeps its keys' indices
    return keys;
}

// A game in play as the game saves it: a few cells filled, a score, the tray, the board's mirror.
void SaveRealGame() {
    Prefs::SetInt("TheFirstTimeScore", 1);
    Prefs::SetInt("firstTimePlay", 1);
    Prefs::SetInt("GameOver", 0);
    Prefs::SetInt(ScoreManager::NOWSCORE, 120);
    Prefs::SetInt(ScoreManager::BESTSCORE, 480);
    std::string mirror;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            const int colour = r == 7 && c < 6 ? c % 3 : -1;
            Prefs::SetInt(CellKey(r, c), colour);
            mirror += (c > 0 ? ";" : r > 0 ? "|" : "") + std::to_string(colour);
        }
    Prefs::SetString("BoardGame", mirror);
    Prefs::SetInt("ConvertData", 1);
    const char* shapes[kSlots] = {"O", ".", "H"};
    for (int n = 0; n < kSlots; ++n) {
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceActive, n), n == 1 ? 0 : 1);
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceSprite, n), n);
        Prefs::SetString(SlotKey(SavedGameKeys::kPieceShape, n), shapes[n]);
    }
    Prefs::SetString(RankingController::kKey, "480@2026-12-20;120@2026-12-21");
}

// The fuzzer's bytes, front to back, so that a seed can be written by hand.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint32_t Word() {
        uint32_t word = 0;
        for (int shift = 0; shift < 32; shift += 8) word |= uint32_t(Byte()) << shift;
        return word;
    }
    std::string_view Bytes() {
        const size_t wanted = Byte() | size_t(Byte()) << 8;
        const size_t n = std::min(wanted, size_ - std::min(at_, size_));
        const std::string_view text(reinterpret_cast<const char*>(data_) + at_, n);
        at_ += n;
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// One record of the input: a key, and what the store holds under it.
void StoreRecord(Input& in, const std::vector<std::string>& keys) {
    const std::string& key = keys[in.Byte() % keys.size()];
    switch (in.Byte() % 4) {
        case 0: Prefs::DeleteKey(key); break;
        case 1: Prefs::SetInt(key, static_cast<int32_t>(in.Word())); break;
        case 2:  // any bit pattern: NaN, infinities and denormals too
            Prefs::SetFloat(key, std::bit_cast<float>(in.Word()));
            break;
        default: Prefs::SetString(key, in.Bytes()); break;
    }
}

// One run of the app: a fresh runtime, the headless backend, a data folder of its own and emptied.
class App {
public:
    App() {
        platform::Runtime::Reset();
        backend = std::make_unique<platform::HeadlessBackend>();
        static const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("quellix-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::Application::SetPersistentDataPath(folder.string());
        platform::Random::InitState(20261224);
    }
    ~App() {
        backend.reset();
        platform::Runtime::Reset();
    }

    // Opens the game scene as the loading screen does, up to its home panel.
    void Open(int side) {
        platform::SceneManager::Register(GameSceneBuilder::kBuildIndex, "Game",
                                         [side](platform::Scene& scene) { GameSceneBuilder::Build(scene, side); });
        FUZZ_CHECK(platform::SceneManager::LoadScene(GameSceneBuilder::kBuildIndex));
        backend->AdvanceFrame(0.001f);
        backend->AdvanceFrame(0.001f);
        driver = GameController::GameControllerIns.get();
        board = SquareController::SquareControllerIns.get();
        FUZZ_CHECK(driver != nullptr && board != nullptr && driver->BackEnd != nullptr);
        keeper = ScoreManager::ScoreManagerIns.get();
        FUZZ_CHECK(keeper != nullptr && keeper->ScoreTx.get() != nullptr && keeper->BestTx.get() != nullptr);
    }

    // Every place that shows a score shows the one the game keeps: the home panel's best score, on
    // the opened scene; then, when the game played is lost, the game-over panel once it has counted up.
    void CheckHomeScore() const {
        const platform::Text* best = Named<platform::Text>("BestScore");
        if (best->gameObject()->activeInHierarchy()) FUZZ_CHECK(best->text == "Best score: " + keeper->BestTx->text);
    }
    void CheckGameOverScores() {
        if (Prefs::GetInt("GameOver", 0) != 1) return;
        backend->AdvanceSeconds(2.1f);  // the lost board's colours, then the panel
        PanelGameOver* over = driver->GameOverPanel->GetComponent<PanelGameOver>();
        FUZZ_CHECK(over != nullptr);
        if (!over->gameObject()->activeInHierarchy()) return;  // Play was not pressed: a game lost before
        backend->AdvanceSeconds(2.5f);  // the count-up takes at most 2 s
        FUZZ_CHECK(over->textScore->text == "Score: " + keeper->ScoreTx->text);
        FUZZ_CHECK(over->textHScore->text == "H-Score: " + keeper->BestTx->text);
    }

    // Each dialog of the home panel opened and closed again, the settings' switches pressed on the
    // way: they show and write what the store holds.
    void VisitDialogs() {
        backend->AdvanceSeconds(1.5f);  // the home panel's buttons have popped in
        for (const char* tap : {"Ranking", "RankingPanel/Fit/Plate/Close", "Settings", "SoundSwitch", "ThemeSwitch",
                                "SettingsPanel/Fit/Plate/Close"}) {
            Tap(tap);
            backend->AdvanceSeconds(0.3f);
        }
    }

    // Play pressed on the home panel; the pieces rise, and what the worker deals lands.
    void Play() {
        platform::SceneObject* panel = ShellPanels::FindNamed(platform::SceneManager::GetActiveScene(), "HomePanel");
        FUZZ_CHECK(panel != nullptr);
        HomeController* home = panel->GetComponent<HomeController>();
        FUZZ_CHECK(home != nullptr);
        if (!panel->activeInHierarchy()) return;  // a finished game shows its own panel instead
        home->OnUpButtonPlay();
        backend->AdvanceSeconds(0.35f);
        AwaitDeal();
    }

    // The game's own bot plays on from the home panel (Play, drags, items, a game over) for at most
    // `seconds` of game time; what it checks of every move must hold. Then its last move settles.
    void BotPlays(uint8_t seed, float seconds) {
        AutoplayBot::Settings settings;
        settings.bot = seed & 1 ? AutoplayOptions::Bot::Best : AutoplayOptions::Bot::Random;
        settings.seed = seed;
        settings.patience = 5.0f;
        {
            AutoplayBot bot(backend->eventSystem(), settings, {});
            for (float t = 0.0f; t < seconds && !bot.finished(); t += platform::HeadlessBackend::kFrameTime) {
                AwaitWorker();
                backend->AdvanceFrame();
            }
            if (!bot.failure().empty()) std::fprintf(stderr, "the bot: %s\n", bot.failure().c_str());
            FUZZ_CHECK(bot.failure().empty());
        }
        backend->AdvanceSeconds(0.5f);
        AwaitDeal();
    }

    void CheckOneGame() const {
        for (int r = 0; r < SquareController::MaxSquare; ++r)
            for (int c = 0; c < SquareController::MaxSquare; ++c) {
                OneSquare* cell = board->MatrixSquare[r][c];
                FUZZ_CHECK(cell != nullptr);
                FUZZ_CHECK(cell->IsBlock == driver->BackEnd->gameBoardManager.CheckPosition(r, c));
            }
        FUZZ_CHECK(IsNumber(keeper->ScoreTx->text));
        const size_t colours = driver->SpriteOnePiece.size();
        for (int n = 0; n < kSlots; ++n) {
            const PieceController* piece = driver->ListPiece[size_t(n)].get();
            FUZZ_CHECK(piece != nullptr);
            if (!piece->gameObject()->activeSelf()) continue;
            FUZZ_CHECK(DataMatrix::PiecesesDic.contains(piece->numberBlock));
            FUZZ_CHECK(piece->NumberSPrite >= 0 && size_t(piece->NumberSPrite) < colours);
        }
    }

private:
    static bool IsNumber(const std::string& text) {
        int64_t value = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
        return !text.empty() && read.ec == std::errc() && read.ptr == text.data() + text.size();
    }

    // An object of the scene by its name, then a path below it, as the dialogs are built.
    template <class T>
    static T* Named(const std::string& path) {
        const size_t slash = path.find('/');
        platform::SceneObject* o =
            ShellPanels::FindNamed(platform::SceneManager::GetActiveScene(), path.substr(0, slash));
        if (o != nullptr && slash != std::string::npos) o = o->Find(path.substr(slash + 1));
        T* component = o != nullptr ? o->GetComponent<T>() : nullptr;
        FUZZ_CHECK(component != nullptr);
        return component;
    }

    void Tap(const std::string& path) {
        platform::Button* button = Named<platform::Button>(path);
        if (button->gameObject()->activeInHierarchy())
            backend->Tap(static_cast<platform::Vector2>(button->gameObject()->position()));
    }

    // The worker's pieces, and the fixed steps that deal them; a worker that never answers is a hang.
    void AwaitWorker() const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (driver->BackEnd->IsGenerating()) {
            FUZZ_CHECK(std::chrono::steady_clock::now() < end);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    void AwaitDeal() {
        AwaitWorker();
        backend->AdvanceSeconds(0.04f);
    }

    std::unique_ptr<platform::HeadlessBackend> backend;
    GameController* driver = nullptr;
    SquareController* board = nullptr;
    ScoreManager* keeper = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    static const std::vector<std::string> keys = Keys();
    Input in(data, size);
    const uint8_t choices = in.Byte();
    App app;
    if (choices & 2) SaveRealGame();
    while (!in.Done()) StoreRecord(in, keys);
    app.Open((choices & 1) ? 8 : 10);
    app.CheckHomeScore();
    if (choices & 4) app.VisitDialogs();
    if (choices & 8)
        app.BotPlays(choices, 4.0f);
    else
        app.Play();
    app.CheckOneGame();
    app.CheckGameOverScores();
    return 0;
}
