#pragma once

#include <string>

namespace zp {

/// Base of the engine's singleton managers. Constructors do nothing that can fail;
/// the real work starts in startUp(), whose order GameManager::startUp() fixes.
class Manager {
public:
    virtual ~Manager() = default;

    virtual int startUp();
    virtual void shutDown();

    const std::string& getType() const { return type; }
    void setType(const std::string& name) { type = name; }
    bool isStarted() const { return started; }

protected:
    Manager() = default;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    std::string type;
    bool started = false;
};

} // namespace zp
