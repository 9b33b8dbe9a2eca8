/*
 * Fills the shared table of zone centres from the view's width and height; the view's corner plays
 * no part. The table keeps its old values until the next call, so a changed view needs a new one.
 */
#include "game/ZonePositions.hpp"

namespace ttj {

std::array<zp::Vector, kZoneCount> zonePositions{};

namespace {
struct ZoneFraction {
    double widthNumerator;
    double widthDenominator;
    double ofHeight;
};

// The outer zones sit higher than the inner ones.
constexpr std::array<ZoneFraction, kZoneCount> kZoneFractions = {{
    {1.0, 6.0, 0.625},
    {1.0, 3.0, 0.75},
    {2.0, 3.0, 0.75},
    {5.0, 6.0, 0.625},
}};
} // namespace

void computeZonePositions(const zp::Box& view)
{
    const double width = static_cast<double>(view.width);
    const double height = static_cast<double>(view.height);
    for (std::size_t i = 0; i < kZoneFractions.size(); ++i) {
        const ZoneFraction& fraction = kZoneFractions[i];
        // A view of 80 by 24 puts zone 1 at about (13.33, 15) and zone 2 at about (26.67, 18).
        zonePositions[i] = zp::Vector{static_cast<float>(width * fraction.widthNumerator / fraction.widthDenominator),
                                      static_cast<float>(height * fraction.ofHeight)};
    }
}

} // namespace ttj
