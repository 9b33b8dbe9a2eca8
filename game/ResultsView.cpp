/*
 * Turns the result of one play into rows of text and draws them at the middle of the view. The
 * constructor takes over the result, and draw asks lines for the rows anew on each call. A row's
 * colour follows from its index alone, so the order in which lines builds the rows and the colour
 * choice in draw must change together.
 */
#include "game/ResultsView.hpp"

#include "engine/display/DisplayManager.hpp"
#include "engine/world/WorldManager.hpp"

namespace ttj {

namespace {
constexpr const char* kResultsType = "ResultsView";
constexpr int kResultsAltitude = 4;
// Below the buttons' frames (rows 11 to 13) and above the help line on the bottom row.
constexpr float kFirstRow = 15.0f;
constexpr zp::Color kTitleColor = zp::Color::Yellow;
constexpr zp::Color kTextColor = zp::Color::White;
constexpr zp::Color kBestColor = zp::Color::Green;

std::string counted(const char* name, int count)
{
    return std::string(name) + " " + std::to_string(count);
}
} // namespace

ResultsView::ResultsView(LevelResult shown) : result(std::move(shown))
{
    setType(kResultsType);
    setSolidity(zp::Solidity::Intangible);
    setAltitude(kResultsAltitude);
}

std::vector<std::string> ResultsView::lines() const
{
    const Scoreboard& board = result.board;
    std::vector<std::string> rows = {
        "Last play: " + result.title,
        std::to_string(result.hits()) + " of " + std::to_string(result.notes) + " notes   " +
            counted(ruleOf(Judgement::Perfect).word, board.count(Judgement::Perfect)) + "  " +
            counted(ruleOf(Judgement::Great).word, board.count(Judgement::Great)) + "  " +
            counted(ruleOf(Judgement::Good).word, board.count(Judgement::Good)) + "  " +
            counted(ruleOf(Judgement::Miss).word, board.count(Judgement::Miss)),
        counted("Empty presses", board.emptyPresses()) + "   " + counted("Max combo", board.maxCombo()) +
            "   Accuracy " + LevelResult::percentText(board.accuracyTenths()) + "%   Grade " +
            std::string(1, board.grade()),
    };
    // The only optional row. It comes last so that it lands at index 3, where draw gives it its
    // own colour.
    if (result.newBest)
        rows.emplace_back("New best!");
    return rows;
}

int ResultsView::draw()
{
    zp::DisplayManager& display = zp::DisplayManager::instance();
    const zp::Box& view = zp::WorldManager::instance().getView();
    // The view's corner is added on both axes, so the text follows a moved view: a corner at x 10
    // and a width of 80 give 50.
    const float x = view.corner.x + 0.5f * view.width;
    const std::vector<std::string> rows = lines();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Index 3 exists only for a new best; rows 1 and 2 take the plain colour.
        const zp::Color color = i == 0 ? kTitleColor : (i == 3 ? kBestColor : kTextColor);
        display.drawText({x, view.corner.y + kFirstRow + static_cast<float>(i)}, rows[i], color);
    }
    return 0;
}

} // namespace ttj
