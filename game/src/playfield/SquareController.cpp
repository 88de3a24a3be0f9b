#include "game/playfield/SquareController.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "game/common/SavedGameKeys.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/playfield/PieceController.h"
#include "game/shell/SoundController.h"
#include "platform/prefs/Prefs.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/Object.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ColorTween.h"
#include "platform/ui/GridLayout.h"

using namespace platform;

namespace game {

namespace {
const Vector3 kHidden{0.0f, 0.0f, 0.0f};
const Vector3 kShown{1.0f, 1.0f, 1.0f};
constexpr float kRevealStep = 0.00001f;  // one group of cells per frame
constexpr float kGrowTime = 0.3f;
constexpr float kBombReach = 30.0f;  // canvas units, whatever the cell pitch
constexpr int kCrossLines[] = {3, 4};  // the rows and the columns the bomb clears, on either board size

bool InCross(int r, int c) {
    for (const int line : kCrossLines)
        if (r == line || c == line) return true;
    return false;
}

InitImageSquareBG* Backdrop() { return InitImageSquareBG::InitImageSquareBGIns.get(); }

// What the game saves under a cell key: -1 for an empty cell, otherwise a colour of the game driver
// (any number goes while there is none: then no cell gets a colour anyway).
bool IsSavedCellValue(int32_t value) {
    if (value < -1) return false;
    const GameController* driver = GameController::GameControllerIns.get();
    return value == -1 || driver == nullptr || static_cast<size_t>(value) < driver->SpriteOnePiece.size();
}

// A cell key that holds no integer, as its value reads in a log line: a text quoted and cut, a number.
std::string StoredValueForLog(const std::string& key) {
    const float number = Prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(number)) return '"' + Log::Excerpt(Prefs::GetString(key), 40) + '"';
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, number);
    return std::string(text, written.ptr);
}

void ReportDamagedCells(int count, const std::string& first) {
    if (count == 1) Log::Error("Board: 1 cell key holds no colour (" + first + "); that cell shows empty");
    if (count > 1)
        Log::Error("Board: " + std::to_string(count) + " cell keys hold no colour (first " + first +
                   "); those cells show empty");
}
}  // namespace

void SquareController::Start() {
    GridLayout* layout = GetComponent<GridLayout>();
    if (layout != nullptr) layout->constraintCount = MaxSquare;
    InitSquare();
    const float side = PieceController::SizeOnePiecese - 2.0f;
    if (layout != nullptr) {
        layout->cellSize = Vector2(side, side);
        // Cells S - 2 wide, 2 apart: neighbouring centres are exactly S apart, as the placement test assumes.
        layout->spacing = Vector2(2.0f, 2.0f);
    }
    if (!SquareControllerIns) SquareControllerIns = this;
    StartGameOneSquare();
}

void SquareController::InitSquare() {
    const float side = PieceController::SizeOnePiecese - 2.0f;
    for (int r = 0; r < MaxSquare; ++r) {
        for (int c = 0; c < MaxSquare; ++c) {
            OneSquare* cell = SquarePr ? Instantiate(SquarePr.get(), gameObject()) : nullptr;
            MatrixSquare[r][c] = cell;
            if (cell == nullptr) continue;
            cell->gameObject()->SetActive(true);
            cell->gameObject()->localScale = kHidden;
            if (cell->image) cell->image->size = Vector2(side, side);
            // The debris of the bomb's 3 x 3 clear is a copy of the filled cell, the same size.
            if (Image* debris = cell->chil ? cell->chil->GetComponent<Image>() : nullptr)
                debris->size = Vector2(side, side);
            cell->IsBlock = false;
            cell->SetStartColor();
        }
    }
    if (InitImageSquareBG* bg = Backdrop(); bg != nullptr && MatrixSquare[0][0] != nullptr)
        bg->InitImage(MatrixSquare[0][0]->color1);
}

std::optional<int32_t> SquareController::SavedCell(int row, int column) {
    const std::string key = CellKey(row, column);
    const int32_t value = Prefs::GetInt(key, INT32_MIN);
    // Two defaults tell a stored INT32_MIN from a value that is no integer at all.
    if (value != INT32_MIN || Prefs::GetInt(key, INT32_MAX) != INT32_MAX) return value;
    if (!Prefs::HasKey(key)) return 0;  // a missing value reads the store's default
    return std::nullopt;
}

void SquareController::StartGameOneSquare() {
    // A damaged store may spoil every cell: one line tells how many, and the first of them.
    int damaged = 0;
    std::string firstDamaged;
    auto noteDamaged = [&](const std::string& key, const auto& valueText) {
        if (damaged++ == 0) firstDamaged = key + " = " + valueText();
    };
    for (int r = 0; r < MaxSquare; ++r) {
        for (int c = 0; c < MaxSquare; ++c) {
            OneSquare* cell = MatrixSquare[r][c];
            if (cell == nullptr) continue;
            const std::string key = CellKey(r, c);
            const std::optional<int32_t> value = SavedCell(r, c);
            if (!value) {
                // Something other than an integer is stored there: treat the cell as empty.
                noteDamaged(key, [&] { return StoredValueForLog(key); });
                continue;
            }
            if (!IsSavedCellValue(*value)) {
                noteDamaged(key, [v = *value] { return std::to_string(v); });
                continue;
            }
            cell->SetStartGameSpriteSquare(*value);
        }
    }
    ReportDamagedCells(damaged, firstDamaged);
}

void SquareController::setColorNightDaysOneSquare() {
    ForEachCell([](OneSquare* cell) { cell->SetStartColor(); });
    if (InitImageSquareBG* bg = Backdrop(); bg != nullptr && MatrixSquare[0][0] != nullptr)
        bg->ChangeSprite(MatrixSquare[0][0]->color1);
}

void SquareController::ResetSquareColor() {
    ForEachCell([](OneSquare* cell) { cell->SetStartColor(); });
    if (InitImageSquareBG* bg = Backdrop(); bg != nullptr && MatrixSquare[0][0] != nullptr)
        bg->ChangeColorImage(MatrixSquare[0][0]->color1);
}

void SquareController::ReplayColor() {
    ForEachCell([](OneSquare* cell) {
        cell->IsBlock = false;
        cell->SetStartColor();
        cell->gameObject()->localScale = kHidden;
    });
    if (InitImageSquareBG* bg = Backdrop()) bg->InitScaleRelay();
    StartInitAniSquare();
}

void SquareController::InitScale() {
    ForEachCell([](OneSquare* cell) { cell->gameObject()->localScale = kHidden; });
    if (InitImageSquareBG* bg = Backdrop()) bg->InitScaleRelay();
}

void SquareController::ResetColor() {
    SceneObject* board = gameObject();
    ForEachCell([board](OneSquare* cell) {
        cell->gameObject()->SetParent(board, false);
        cell->gameObject()->localScale = kShown;
        cell->IsBlock = false;
        cell->SetStartColor();
    });
}

// ---- reveal animations ----

void SquareController::AppearGameObject(SceneObject* gm) {
    if (gm == nullptr) return;
    gm->localScale = kHidden;
    Tween::Scale(gm, kShown, kGrowTime);
}

void SquareController::AppearMatrix(int c, int r) {
    if (r < 0 || c < 0 || r >= MaxSquare || c >= MaxSquare) return;
    if (OneSquare* cell = MatrixSquare[r][c]) AppearGameObject(cell->gameObject());
    if (InitImageSquareBG* bg = Backdrop(); bg != nullptr && r < 10 && c < 10)
        if (Image* im = bg->MatrixxImage[r][c]) AppearGameObject(im->gameObject());
}

void SquareController::StartInitAniSquare() {
    if (SoundController* sound = SoundController::SoundControlerIns.get()) sound->PlaySetBlockSound();
    switch (Random::Range(1, 6)) {
        case 1: StartRoutine(InitSquareAni5(kRevealStep)); break;
        case 2: StartRoutine(InitSquareAni(kRevealStep)); break;
        case 3: StartRoutine(InitSquareAni2(kRevealStep)); break;
        case 4: StartRoutine(InitSquareAni4(kRevealStep)); break;
        default: StartRoutine(InitSquareAni3(kRevealStep)); break;
    }
}

// Rows from the top down.
Routine SquareController::InitSquareAni(float time) {
    for (int s = 0; s < MaxSquare; ++s) {
        for (int j = 0; j < MaxSquare; ++j) AppearMatrix(j, s);
        co_await WaitForSeconds{time};
    }
}

// Columns from left to right, each from the bottom row up.
Routine SquareController::InitSquareAni2(float time) {
    for (int s = 0; s < MaxSquare; ++s) {
        for (int r = MaxSquare - 1; r >= 0; --r) AppearMatrix(s, r);
        co_await WaitForSeconds{time};
    }
}

// Columns from left to right, snaking: down on even columns, up on odd ones.
Routine SquareController::InitSquareAni3(float time) {
    for (int s = 0; s < MaxSquare; ++s) {
        if (s % 2 == 0)
            for (int r = 0; r < MaxSquare; ++r) AppearMatrix(s, r);
        else
            for (int r = MaxSquare - 1; r >= 0; --r) AppearMatrix(s, r);
        co_await WaitForSeconds{time};
    }
}

// A square growing from the top-left corner: step s adds row s and column s up to the diagonal.
Routine SquareController::InitSquareAni4(float time) {
    for (int s = 0; s < MaxSquare; ++s) {
        for (int j = 0; j <= s; ++j) {
            AppearMatrix(s, j);  // cell (j, s)
            AppearMatrix(j, s);  // cell (s, j)
        }
        co_await WaitForSeconds{time};
    }
}

// Rings from the outside in; the steps after the innermost ring reveal nothing.
Routine SquareController::InitSquareAni5(float time) {
    int left = 0, top = 0, right = MaxSquare, bottom = MaxSquare;
    int count = 0;
    const int quantity = MaxSquare * MaxSquare;
    while (count < quantity) {
        for (int i = left; i < right; ++i) AppearMatrix(top, i);
        ++top;
        ++count;
        for (int i = top; i < bottom; ++i) AppearMatrix(i, right - 1);
        --right;
        ++count;
        for (int i = right - 1; i >= left; --i) AppearMatrix(bottom - 1, i);
        --bottom;
        ++count;
        for (int i = bottom - 1; i >= top; --i) AppearMatrix(i, left);
        ++left;
        ++count;
        co_await WaitForSeconds{time};
    }
}

void SquareController::GameOverSquareColor() {
    ForEachCell([](OneSquare* cell) {
        if (cell->IsBlock) cell->gameOverColor();
    });
}

// Cells filled since the tint are white already, and emptied ones stay clear.
void SquareController::EndGameOverSquareColor() {
    ForEachCell([](OneSquare* cell) { cell->EndGameOverColor(); });
}

// ---- placement test and highlight ----

bool SquareController::FreeCell(int r, int c) const {
    const OneSquare* cell = OnBoard(r, c) ? MatrixSquare[r][c] : nullptr;
    return cell != nullptr && !cell->IsBlock;
}

Vector3 SquareController::CellWorld(int r, int c) const {
    const OneSquare* cell = OnBoard(r, c) ? MatrixSquare[r][c] : nullptr;
    return cell != nullptr ? cell->gameObject()->position() : Vector3();
}

bool SquareController::CheckPosColumRow(Vector2 vtPieces) {
    const Vector3 origin = CellWorld(0, 0);
    const float s = PieceController::SizeOnePiecese;
    // Single-precision quotients, rounded half to even like the layout's own arithmetic.
    const float rowQuotient = (vtPieces.y - origin.y) / (-s);
    const float colQuotient = (vtPieces.x - origin.x) / s;
    const double row = std::nearbyint(static_cast<double>(rowQuotient));
    const double col = std::nearbyint(static_cast<double>(colQuotient));
    vtPosSquare = Vector2(static_cast<float>(row), static_cast<float>(col));
    return true;
}

bool SquareController::CheckPiecesOnPosition(Vector2 SquarePos, const Shape& matrixPieces) {
    const int r = static_cast<int>(SquarePos.x), c = static_cast<int>(SquarePos.y);
    if (!OnBoard(r, c)) return false;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (matrixPieces[i][j] == 1 && !FreeCell(r + i - 2, c + j - 2)) {
                ResetSquareColor();
                return false;
            }
    return true;
}

bool SquareController::CheckPosition(Vector2 vt, const Shape& matrixx) {
    PosTemp = vtPosSquare;
    BestPos = vtPosSquare;
    CheckPosColumRow(vt);
    const float fr = vtPosSquare.x, fc = vtPosSquare.y;
    // Far-off pointer positions must not overflow the conversion to cells.
    if (!(fr >= 0.0f && fc >= 0.0f && fr < float(MaxSquare) && fc < float(MaxSquare))) {
        ResetSquareColor();
        return false;
    }
    const int r = static_cast<int>(fr), c = static_cast<int>(fc);
    if (CheckPiecesOnPosition(vtPosSquare, matrixx)) return true;
    const float reach = PieceController::SizeOnePiecese / 1.5f;
    for (const int a : Temp) {
        for (const int b : Temp) {
            PosTemp = Vector2(float(r + a), float(c + b));
            if (!CheckPiecesOnPosition(PosTemp, matrixx)) continue;
            const Vector3 centre = CellWorld(r + a, c + b);
            const float d = Vector2::Distance(vt, Vector2(centre.x, centre.y));
            if (d < DisTemp && d < reach) {
                BestPos = PosTemp;
                DisTemp = d;
            }
        }
    }
    if (DisTemp == 100.0f) return false;
    vtPosSquare = BestPos;
    DisTemp = 100.0f;
    return true;
}

Vector3 SquareController::GetPosChosenPutPiece() const {
    return CellWorld(static_cast<int>(SquareChangeColor.x), static_cast<int>(SquareChangeColor.y));
}

bool SquareController::CheckCanPutOnePiecePerSquare(const Shape& matrixx, int x, int y) const {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (matrixx[i][j] == 1 && !FreeCell(x + i - 2, y + j - 2)) return false;
    return true;
}

std::vector<int32_t> SquareController::CheckCanPut3Pieces(const Shape* p1, const Shape* p2, const Shape* p3) const {
    std::vector<int32_t> found;
    const Shape* shapes[3] = {p1, p2, p3};
    bool seen[3] = {false, false, false};
    for (int r = 0; r < MaxSquare; ++r) {
        for (int c = 0; c < MaxSquare; ++c) {
            for (int k = 0; k < 3; ++k) {
                if (shapes[k] == nullptr || seen[k] || !CheckCanPutOnePiecePerSquare(*shapes[k], r, c)) continue;
                found.push_back(k + 1);
                seen[k] = true;
                if (found.size() == 3) return found;
            }
        }
    }
    return found;
}

// ---- placing pieces and clearing lines ----

void SquareController::checkMatrixBlock(const Shape& matrixx, const Sprite& sp, bool isBlocked, int nbSprite) {
    SquareChangeColor = vtPosSquare;
    ResetSquareColor();
    ListCollumWin.clear();
    ListRowWin.clear();
    const int r0 = static_cast<int>(vtPosSquare.x), c0 = static_cast<int>(vtPosSquare.y);
    InitImageSquareBG* bg = Backdrop();
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (matrixx[i][j] != 1) continue;
            const int row = r0 + i - 2, column = c0 + j - 2;
            OneSquare* cell = OnBoard(row, column) ? MatrixSquare[row][column] : nullptr;
            if (cell == nullptr) continue;  // only a failed placement test could lead here
            cell->IsBlock = isBlocked;
            if (bg != nullptr) bg->ChangeSpriteImage(column, row, false);
            if (!isBlocked) continue;
            cell->ChangeSprite(sp);
            Prefs::SetInt(CellKey(row, column), nbSprite);
            // Back to the normal look under the now opaque cell: a placed piece leaves no highlight.
            if (bg != nullptr) bg->ChangeSpriteImage(column, row, true);
        }
    }
    if (!isBlocked) return;
    FindFullLines();
    for (const int32_t c : ListCollumWin) WinColum(c);
    for (const int32_t r : ListRowWin) WinRow(r);
}

// Every full line of the board, not only those through the piece just placed: the engine clears every
// full line at a placement, and a restored board may already hold one (a damaged store), which the
// cells must then clear too.
void SquareController::FindFullLines() {
    for (int line = 0; line < MaxSquare; ++line) {
        int inColumn = 0, inRow = 0;
        for (int i = 0; i < MaxSquare; ++i) {
            if (MatrixSquare[i][line] != nullptr && MatrixSquare[i][line]->IsBlock) ++inColumn;
            if (MatrixSquare[line][i] != nullptr && MatrixSquare[line][i]->IsBlock) ++inRow;
        }
        if (inRow == MaxSquare) ListRowWin.push_back(line);
        if (inColumn == MaxSquare) ListCollumWin.push_back(line);
    }
}

void SquareController::WinColum(int c) {
    Log::Info("Win Column: " + std::to_string(c));
    for (int row = 0; row < MaxSquare; ++row) {
        if (MatrixSquare[row][c] != nullptr) MatrixSquare[row][c]->IsBlock = false;
        Prefs::SetInt(CellKey(row, c), -1);
    }
    StartRoutine(DelayEat(c, c + 1, 0, MaxSquare, 0.05f));
}

void SquareController::WinRow(int r) {
    Log::Info("Win Row: " + std::to_string(r));
    for (int column = 0; column < MaxSquare; ++column) {
        if (MatrixSquare[r][column] != nullptr) MatrixSquare[r][column]->IsBlock = false;
        Prefs::SetInt(CellKey(r, column), -1);
    }
    StartRoutine(DelayEat(0, MaxSquare, r, r + 1, 0.001f));
}

Routine SquareController::DelayEat(int c1, int c2, int r1, int r2, float timedelay) {
    for (int row = r1; row < r2; ++row) {
        for (int column = c1; column < c2; ++column) {
            if (OneSquare* cell = MatrixSquare[row][column]) cell->AnimationEat();
            co_await WaitForSeconds{timedelay};
        }
    }
}

Routine SquareController::ScoreTextEat(Vector3 vtTextScore) {
    if (SoundController* sound = SoundController::SoundControlerIns.get()) sound->PlayEatSound();
    Text* text = tx_ScoreEat.get();
    if (text == nullptr) co_return;
    const int32_t bonus = ScoreManager::ScoreManagerIns ? ScoreManager::ScoreManagerIns->ScoreBonus : 0;
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "+" + std::string inside a coroutine.
    std::string label(1, '+');
    label.append(std::to_string(bonus));
    text->text = label;
    SceneObject* holder = text->gameObject();
    holder->SetPosition(vtTextScore);
    const Vector3 top = Vector3(vtTextScore.x, vtTextScore.y + 3.0f * PieceController::SizeOnePiecese, vtTextScore.z);
    Tween::Move(holder, top, 1.0f);
    const Color shown{text->color.r, text->color.g, text->color.b, 1.0f};
    ColorTween::To(text, shown, 0.2f);
    co_await WaitForSeconds{0.4f};
    if (Text* still = tx_ScoreEat.get())
        ColorTween::To(still, Color(still->color.r, still->color.g, still->color.b, 0.0f), 0.5f);
}

void SquareController::DelayTextEat(Vector3 vtTextScore) { StartRoutine(ScoreTextEat(vtTextScore)); }

// ---- bomb effects ----

Vector2 SquareController::CheckBoomPosition(Vector3 vt) {
    SetCollorNoBoom();
    for (int r = 0; r < MaxSquare; ++r) {
        for (int c = 0; c < MaxSquare; ++c) {
            if (MatrixSquare[r][c] == nullptr) continue;
            const Vector3 at = CellWorld(r, c);
            if (std::fabs(at.x - vt.x) > kBombReach || std::fabs(at.y - vt.y) > kBombReach) continue;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b)
                    if (OnBoard(r + a, c + b) && MatrixSquare[r + a][c + b] != nullptr)
                        MatrixSquare[r + a][c + b]->setColorBoom();
            return Vector2(float(r), float(c));
        }
    }
    return Vector2(-1.0f, -1.0f);
}

void SquareController::SetCollorNoBoom() {
    ForEachCell([](OneSquare* cell) { cell->setColorNoBoom(); });
}

void SquareController::EmptyByBomb(int r, int c) {
    MatrixSquare[r][c]->IsBlock = false;
    Prefs::SetInt(CellKey(r, c), -1);
}

void SquareController::FreeInEngine(int r, int c) {
    if (GameController* driver = GameController::GameControllerIns.get(); driver != nullptr && driver->BackEnd)
        driver->BackEnd->SetFreeSquareOnBoard(c, r, true);  // the column first: empties (r, c), score untouched
}

// A faded piece may fit in the room a bomb made: no placement follows to ask again.
void SquareController::TrayLooksAsItFits() {
    if (GameController* driver = GameController::GameControllerIns.get()) driver->CellsFreed();
}

void SquareController::DestroyCross() {
    lisDestroy.clear();
    // One pass row by row visits each cell once, so a cell on a crossing of the lines is taken once.
    for (int r = 0; r < MaxSquare; ++r) {
        for (int c = 0; c < MaxSquare; ++c) {
            OneSquare* cell = MatrixSquare[r][c];
            if (cell == nullptr || !cell->IsBlock || !InCross(r, c)) continue;
            lisDestroy.push_back(cell);
            EmptyByBomb(r, c);
            cell->AnimationEat();
            FreeInEngine(r, c);
        }
    }
    if (!lisDestroy.empty()) TrayLooksAsItFits();
}

void SquareController::Destroy3x3Matrix(int x, int y) {
    if (x == -1) return;  // nothing under the bomb
    bool emptied = false;
    for (int r = x - 1; r <= x + 1; ++r) {
        for (int c = y - 1; c <= y + 1; ++c) {
            OneSquare* cell = OnBoard(r, c) ? MatrixSquare[r][c] : nullptr;
            if (cell == nullptr || !cell->IsBlock) continue;
            EmptyByBomb(r, c);
            StartRoutine(cell->SetEatBomAnimation());
            ResetSquareColor();
            FreeInEngine(r, c);
            emptied = true;
        }
    }
    if (emptied) TrayLooksAsItFits();
}

}  // namespace game
