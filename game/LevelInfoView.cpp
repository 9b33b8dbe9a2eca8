/*
 * Builds the rows of text for every level once, in the constructor, and afterwards draws them from
 * memory. The constructor takes songs and note counts from LevelCatalog and bests from BestScores,
 * so the files are not read again on each draw, and a best that changes later shows only in a
 * newly built view. Levels count from 1 but columns from 0, hence the subtraction wherever a level
 * picks its column.
 */
#include "game/LevelInfoView.hpp"

#include "engine/display/DisplayManager.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/BestScores.hpp"
#include "game/LevelResult.hpp"

namespace ttj {

namespace {
constexpr const char* kInfoType = "LevelInfoView";
constexpr int kInfoAltitude = 4;
// Below the buttons' frames (rows 11 to 13).
constexpr float kFirstRow = 15.0f;
// The buttons' columns: a sixth, a half and five sixths of the view.
constexpr std::array<float, LevelCatalog::kLevelCount> kColumnShares = {1.0f / 6.0f, 0.5f, 5.0f / 6.0f};
// A third of the screen each, with a blank column or two between them.
constexpr std::size_t kMaxWidth = 24;

// Cuts a text that would run into the next column: a title of 30 characters loses its last six.
std::string fitted(std::string text)
{
    if (text.size() > kMaxWidth)
        text.resize(kMaxWidth);
    return text;
}
} // namespace

LevelInfoView::LevelInfoView()
{
    setType(kInfoType);
    setSolidity(zp::Solidity::Intangible);
    setAltitude(kInfoAltitude);
    const BestScores best = BestScores::load();
    for (int level = 1; level <= LevelCatalog::kLevelCount; ++level) {
        std::vector<Line>& lines = columns[static_cast<std::size_t>(level - 1)];
        const std::optional<SongInfo> info = LevelCatalog::songInfo(level);
        lines.push_back({fitted(info ? info->title : "Level " + std::to_string(level)), zp::Color::Yellow});
        // Without song information this row is left out, and the note count moves up from the
        // third row to the second.
        if (info)
            lines.push_back({fitted(std::to_string(info->tempo) + " BPM, " + info->difficulty), zp::Color::White});
        lines.push_back({std::to_string(LevelCatalog::noteCount(level)) + " notes", zp::Color::White});
        if (const std::optional<BestScores::Best> top = best.best(level))
            lines.push_back(
                {"Best " + LevelResult::percentText(top->accuracyTenths) + "% " + top->grade, zp::Color::Green});
        else
            lines.push_back({"No best yet", zp::Color::White});
    }
}

const std::vector<LevelInfoView::Line>& LevelInfoView::linesOf(int level) const
{
    // Level 0 wraps to a huge index, so at() throws std::out_of_range for it just as for a level
    // past the last.
    return columns.at(static_cast<std::size_t>(level - 1));
}

int LevelInfoView::draw()
{
    zp::DisplayManager& display = zp::DisplayManager::instance();
    const zp::Box& view = zp::WorldManager::instance().getView();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        // In a view 90 wide with its corner at 0, the columns fall at x = 15, 45 and 75.
        const float x = view.corner.x + kColumnShares[column] * view.width;
        for (std::size_t row = 0; row < columns[column].size(); ++row) {
            const Line& line = columns[column][row];
            display.drawText({x, view.corner.y + kFirstRow + static_cast<float>(row)}, line.text, line.color);
        }
    }
    return 0;
}

} // namespace ttj
