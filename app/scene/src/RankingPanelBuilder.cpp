/*
 * Builds the best-scores dialog: a plate with one row for each place the RankingController can
 * hold, and a hint for an empty ranking. The rows are made with placeholder texts, and their score
 * and date cells are handed to the controller, which fills them in. The place numbers are fixed
 * and stay out of its reach.
 */
#include "app/scene/RankingPanelBuilder.h"

#include <string>

using namespace platform;

namespace app {

using namespace game;

namespace {

constexpr float kFirstRowY = 262.0f;
constexpr float kRowPitch = 62.0f;
constexpr float kRowWidth = 520.0f;
constexpr int kRowFont = 34;
const Color kStripe(0.0f, 0.0f, 0.0f, 0.14f);
const Color kDateColor(1.0f, 1.0f, 1.0f, 0.8f);

// A text of a line, placed in its column by its alignment.
Text* AddCell(Scene& scene, SceneObject* row, const char* name, const std::string& text, float left, float width,
              TextAnchor alignment, Color color, bool bold) {
    Text* cell = PanelWidgets::AddText(scene, row, name, text, kRowFont, color, bold);
    cell->size = Vector2(width, kRowPitch);
    cell->alignment = alignment;
    // An object's position is its centre, so half the width is added to the left edge: the place
    // column, from -240 and 80 wide, is centred at -200.
    cell->gameObject()->localPosition = Vector3(left + width * 0.5f, 0.0f);
    return cell;
}

// The place counts from zero, while the object's name and the number shown count from one.
RankingController::Row AddRow(Scene& scene, SceneObject* plate, size_t place) {
    Image* row = PanelWidgets::AddImage(scene, plate, "Row" + std::to_string(place + 1), Sprite(),
                                        Vector2(kRowWidth, kRowPitch - 8.0f));
    // Places 0, 2, 4 and so on carry the stripe; the rows between stay clear.
    row->color = place % 2 == 0 ? kStripe : Color::clear;
    row->gameObject()->localPosition = Vector3(0.0f, kFirstRowY - kRowPitch * float(place));
    // Columns run from here: place -240 to -160, score -160 to 10, date 10 to 240, which leaves 20
    // free at both ends of the row.
    const float left = -kRowWidth * 0.5f + 20.0f;
    AddCell(scene, row->gameObject(), "Place", std::to_string(place + 1) + ".", left, 80.0f, TextAnchor::MiddleLeft,
            Color::white, true);
    RankingController::Row cells;
    cells.score = AddCell(scene, row->gameObject(), "Score", "-", left + 80.0f, 170.0f, TextAnchor::MiddleRight,
                          Color::white, true);
    cells.date = AddCell(scene, row->gameObject(), "Date", "", left + 250.0f, 230.0f, TextAnchor::MiddleRight,
                         kDateColor, false);
    return cells;
}

}  // namespace

PanelWidgets::Dialog RankingPanelBuilder::Build(Scene& scene, SceneObject* parent, NightOrDayImageController& theme) {
    PanelWidgets::Dialog dialog = PanelWidgets::AddDialog(scene, parent, "RankingPanel", Vector2(kWidth, kHeight),
                                                          "Best scores", Icon::Trophy, theme);
    // The dialog is hidden: the component first shows the ranking when it opens, its rows made by then.
    RankingController* ranking = dialog.root->AddComponent<RankingController>();
    // Pushed in order, so an index into rows is also the place in the ranking.
    for (size_t place = 0; place < RankingController::kMaxEntries; ++place)
        ranking->rows.push_back(AddRow(scene, dialog.plate, place));
    Text* hint = PanelWidgets::AddText(scene, dialog.plate, "EmptyHint", "Finish a game to set a score", 30,
                                       Color::white, false);
    hint->gameObject()->localPosition = Vector3(0.0f, -kHeight * 0.5f + 56.0f);
    ranking->emptyHint = hint;
    return dialog;
}

}  // namespace app
