// The test programs' main. The engine's managers are process-wide singletons that keep their
// state from one test case to the next, so a case is only meaningful in a fresh process: ctest
// runs each case on its own. Run by hand with more than one case selected, a program says so
// and stops instead of failing in ways that mean nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

constexpr const char* kSharedProcessVariable = "ZEPHRIN_TESTS_SHARE_PROCESS";

bool sharingAllowed()
{
    const char* value = std::getenv(kSharedProcessVariable);
    return value != nullptr && *value != '\0' && *value != '0';
}

// Looks at the cases selected, once the filter is applied and before the first one starts.
class OneCasePerProcess : public testing::EmptyTestEventListener {
public:
    explicit OneCasePerProcess(const char* programName) : program(programName) {}

    void OnTestProgramStart(const testing::UnitTest& unitTest) override
    {
        const int selected = unitTest.test_to_run_count();
        if (selected <= 1 || sharingAllowed())
            return;
        std::cerr << program << ": " << selected
                  << " test cases selected, but each must run in a process of its own: the engine's"
                     " singletons keep their state from one case to the next.\n"
                     "Run them all with ctest, one with --gtest_filter=Suite.Case, or set "
                  << kSharedProcessVariable << "=1 to run them in one process anyway.\n";
        std::exit(2);
    }

private:
    const char* program;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneCasePerProcess(argv[0]));
    return RUN_ALL_TESTS();
}
