#pragma once

#include <string>

namespace zp {

/// Base of every event: a value recognised by its type name alone.
class Event {
public:
    Event();
    virtual ~Event() = default;

    const std::string& getType() const { return type; }
    bool isA(const char* typeName) const { return type == typeName; }

protected:
    void setType(const char* typeName) { type = typeName; }

private:
    std::string type;
};

} // namespace zp
