#pragma once

#include "engine/events/Event.hpp"
#include "engine/world/Object.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zp::test {

// What the probes saw, in the order it happened: "<name> <event type>", "<name> drawn" and
// "<name> destroyed".
using Journal = std::vector<std::string>;

// An object that writes every event it receives and every draw into a journal, and runs an
// optional reaction after recording an event.
class Probe : public Object {
public:
    using Reaction = std::function<void(Probe&, const Event&)>;

    Probe(Journal& sink, std::string probeName, Vector where = {}, int startAltitude = kDefaultAltitude)
        : journal(sink), name(std::move(probeName))
    {
        setPosition(where);
        setAltitude(startAltitude);
    }
    ~Probe() override { journal.push_back(name + " destroyed"); }

    int handleEvent(const Event& event) override
    {
        journal.push_back(name + " " + event.getType());
        if (reaction)
            reaction(*this, event);
        return 0;
    }

    int draw() override
    {
        journal.push_back(name + " drawn");
        return 0;
    }

    Journal& journal;
    std::string name;
    Reaction reaction;
};

// Only the entries of the journal that end with suffix, e.g. " drawn".
inline Journal entriesEndingWith(const Journal& journal, const std::string& suffix)
{
    Journal found;
    for (const std::string& entry : journal)
        if (entry.size() >= suffix.size() && entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(entry);
    return found;
}

} // namespace zp::test
