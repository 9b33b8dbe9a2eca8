// Linked into every program of a sanitizer build. Mesa unloads its GL driver when the X display
// is closed, before the leak check at exit, so leaks inside the driver are reported without a
// module name and no suppression can match them. One more reference of our own keeps the
// driver loaded to the end, and its leaks are then matched by "dri" in lsan.supp.

#include <dlfcn.h>

#include <string>

namespace {

// Every Mesa driver name is a link to the same file, so holding one holds whichever Mesa uses.
__attribute__((constructor)) void keepGlDriverLoaded()
{
    const std::string driver = std::string(ZEPHRIN_DRI_DIR) + "/swrast_dri.so";
    dlopen(driver.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

} // namespace
