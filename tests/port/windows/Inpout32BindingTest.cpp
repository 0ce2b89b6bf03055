// The Windows port routines against the stand-in Inpout32.dll beside the test program. Each test
// runs in a process of its own, so each starts with nothing bound.

#include "Dlls.h"
#include "Inpout32Port.h"
#include "LedController.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace tavolent {
namespace {

using testing::StandIn;

TEST(Inpout32Binding, NothingIsLoadedBeforeTheFirstCall) {
    Dlls port({PortChoice::Kind::Auto, {}});
    port.Sleep(0);
    EXPECT_FALSE(StandIn::loaded());
    port.Out32(LedPort, 0x5A);
    EXPECT_TRUE(StandIn::loaded());
    EXPECT_EQ(StandIn::writes(), std::vector<int>{0x5A});
}

TEST(Inpout32Binding, EachRoutineIsLookedUpOnceAtItsOwnFirstCall) {
    std::vector<std::string> lookedUp;
    Inpout32Port port([&](const char* name) {
        lookedUp.emplace_back(name);
        return resolveFromInpout32(name);
    });
    EXPECT_TRUE(lookedUp.empty());
    port.write(1);
    EXPECT_EQ(lookedUp, std::vector<std::string>{"Out32"});
    port.read();
    port.write(2);
    port.read();
    EXPECT_EQ(lookedUp, (std::vector<std::string>{"Out32", "Inp32"}));
}

TEST(Inpout32Binding, OnlyTheLow8BitsOfARead) {
    Dlls port({PortChoice::Kind::Auto, {}});
    LedController leds(port);
    leds.ResetLeds();
    StandIn::setRegister(0x05);
    EXPECT_EQ(port.Inp32(LedPort), 0x105); // as the stand-in returns it
    leds.ToggleLed(3);
    EXPECT_EQ(StandIn::writes(), (std::vector<int>{0x00, 0x0D}));
}

TEST(Inpout32Binding, TheCommandsReachTheDllInOrderAtTheirPace) {
    Dlls port({PortChoice::Kind::Auto, {}});
    LedController leds(port);
    leds.ResetLeds();
    StandIn::setRegister(0xFF);
    leds.ToggleLed(7);
    const auto start = std::chrono::steady_clock::now();
    leds.RunRight();
    leds.RunLeft();
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(StandIn::writes(), (std::vector<int>{0x00, 0x7F, 1, 2, 4, 8, 16, 32, 64, 128, 0, 128,
                                                   64, 32, 16, 8, 4, 2, 1, 0}));
    EXPECT_TRUE(StandIn::only888());
    // Kernel32's Sleep, eighteen pauses of 250 ms; generous, since Wine shares a busy machine.
    EXPECT_GE(took, std::chrono::milliseconds(4490));
    EXPECT_LT(took, std::chrono::milliseconds(6000));
}

} // namespace
} // namespace tavolent
