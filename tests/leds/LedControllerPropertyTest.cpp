// Random command sequences against a one-byte model of the data register.

#include "LedController.h"
#include "RecordingPort.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tavolent {
namespace {

using testing::RecordingPort;

// The bytes a full run must write, in order: one lit line at a time, then all off.
const std::vector<std::uint8_t> rightValues{1, 2, 4, 8, 16, 32, 64, 128, 0};
const std::vector<std::uint8_t> leftValues{128, 64, 32, 16, 8, 4, 2, 1, 0};

// Each sequence gets a new port and controller, and the reset brings the register to the model's
// starting value, 0. After each command the test compares the bytes written, the register,
// ledState() and the time passed with what the model predicts.
TEST(LedControllerProperty, RandomSequencesMatchAOneByteModel) {
    constexpr unsigned sequences = 10'000;
    // The seed is fixed and only raw generator output is used, so each run of the test sees the
    // same sequences.
    std::mt19937 random(20261230);
    for (unsigned sequence = 0; sequence < sequences; ++sequence) {
        RecordingPort port;
        port.value = static_cast<std::uint8_t>(random()); // whatever the port held before start
        LedController leds(port);
        leds.ResetLeds();
        std::uint8_t model = 0;
        // Collects the commands so far, so that a failure message shows how to repeat the
        // sequence.
        std::ostringstream log;
        log << "reset";

        // Gives 1 to 20 steps, never an empty sequence.
        const unsigned length = 1 + random() % 20;
        for (unsigned step = 0; step < length; ++step) {
            const std::size_t writesBefore = port.writes.size();
            const unsigned clockBefore = port.nowMs;
            std::vector<std::uint8_t> expectedWrites;
            const unsigned kind = random() % 4;
            if (kind == 0) {
                const int line = static_cast<int>(random() % 8);
                log << ", toggle " << line;
                leds.ToggleLed(line);
                model = static_cast<std::uint8_t>(model ^ (1U << line));
                expectedWrites = {model};
            } else if (kind == 1) {
                log << ", right";
                leds.RunRight();
                model = 0;
                expectedWrites = rightValues;
            } else if (kind == 2) {
                log << ", left";
                leds.RunLeft();
                model = 0;
                expectedWrites = leftValues;
            } else {
                // Stands for a change made behind the controller's back. There is no command to
                // check, so the step ends here; a toggle that follows must start from this value.
                model = static_cast<std::uint8_t>(random());
                port.value = model;
                log << ", outside 0x" << std::hex << unsigned{model} << std::dec;
                continue;
            }

            // port.values() covers the whole sequence, so the bytes from earlier steps are cut
            // off.
            const std::vector<std::uint8_t> all = port.values();
            const std::vector<std::uint8_t> written(all.begin() + static_cast<long>(writesBefore),
                                                    all.end());
            const unsigned elapsed = port.nowMs - clockBefore;
            // A toggle writes one byte and does not pause; a run writes nine, with 250 ms after
            // each, which makes 2250.
            const unsigned expectedElapsed = expectedWrites.size() == 1 ? 0 : 2250;
            ASSERT_TRUE(written == expectedWrites && port.value == model &&
                        leds.ledState() == model && elapsed == expectedElapsed)
                << "sequence " << sequence << ": " << log.str() << "\nregister 0x" << std::hex
                << unsigned{port.value} << ", model 0x" << unsigned{model} << ", state 0x"
                << unsigned{leds.ledState()} << std::dec << ", " << elapsed << " ms";
        }
    }
}

} // namespace
} // namespace tavolent
