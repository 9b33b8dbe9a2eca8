#pragma once

#include "engine/core/EngineConstants.hpp"

#include <string>
#include <type_traits>

namespace zp {

/// Base of every event: a value recognised by its type name alone.
class Event {
public:
    static constexpr const char* kType = kUndefinedEvent;

    Event();
    virtual ~Event() = default;

    const std::string& getType() const { return type; }
    bool isA(const char* typeName) const { return type == typeName; }

    /// This event as the record E when its type name is E::kType, else null: the one place
    /// where a received event is turned into its record. The name alone decides, so a record
    /// must never take another record's type name.
    template <typename E> const E* as() const
    {
        static_assert(std::is_base_of_v<Event, E>, "events are records derived from zp::Event");
        return isA(E::kType) ? static_cast<const E*>(this) : nullptr;
    }

protected:
    void setType(const char* typeName) { type = typeName; }

private:
    std::string type;
};

} // namespace zp
