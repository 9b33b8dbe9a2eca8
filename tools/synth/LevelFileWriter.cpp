/*
 * Stores the song's music name and notes, moving each arrival back by the flight delay, which
 * Song::checkChart() keeps from going below zero.
 */
#include "tools/synth/LevelFileWriter.hpp"

#include <fstream>

namespace synth {

bool LevelFileWriter::write(const std::string& path, const Song& song)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << song.musicFile() << '\n';
    for (const Song::ChartNote& note : song.chartNotes())
        out << note.zone << ' ' << note.arrivalFrame - ttj::kArrivalDelayFrames << '\n';
    // Closing flushes the buffer, so a late write error still reaches fail().
    out.close();
    return !out.fail();
}

} // namespace synth
