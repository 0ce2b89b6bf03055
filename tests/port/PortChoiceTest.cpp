/*
 * Checks the way from the text of a port choice to a PortChoice and back. Accepted forms share one
 * parameterised test, which parses, compares and writes the text out again. Refused texts run
 * through a loop that expects a PortError quoting the text.
 */
#include "PortChoice.h"

#include "PortError.h"
#include "TemporaryDirectory.h"

#include <cctype>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace tavolent {
namespace {

using ::testing::HasSubstr;
using Kind = PortChoice::Kind;

// The expected path leaves out the file: prefix, which text() has to put back, while a device path
// is kept whole.
struct ChoiceCase {
    std::string text;
    PortChoice expected;
};

class ParsePortChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ParsePortChoiceTest, ReadsEachFormAndWritesItBackTheSame) {
    const ChoiceCase& c = GetParam();
    const PortChoice choice = parsePortChoice(c.text);
    EXPECT_EQ(choice, c.expected);
    EXPECT_EQ(choice.text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Forms, ParsePortChoiceTest,
                         ::testing::Values(ChoiceCase{"auto", {Kind::Auto, {}}},
                                           ChoiceCase{"sim", {Kind::Simulated, {}}},
                                           ChoiceCase{"io", {Kind::DirectIo, {}}},
                                           ChoiceCase{"file:/tmp/leds", {Kind::File, "/tmp/leds"}},
                                           ChoiceCase{"file:leds.bin", {Kind::File, "leds.bin"}},
                                           ChoiceCase{"/dev/parport0",
                                                      {Kind::Ppdev, "/dev/parport0"}}),
                         [](const auto& info) {
                             // GoogleTest wants plain, unique names, so punctuation is dropped:
                             // file:leds.bin becomes fileledsbin. Two forms that differ only in
                             // punctuation would clash.
                             std::string name = info.param.text;
                             std::erase_if(name, [](char ch) { return !std::isalnum(ch); });
                             return name;
                         });

// A file counts as simulated just as sim does. The auto form does not, although it may later
// settle on the simulation.
TEST(PortChoiceTest, OnlyTheSimulationsAreSimulated) {
    EXPECT_TRUE(parsePortChoice("sim").isSimulated());
    EXPECT_TRUE(parsePortChoice("file:x").isSimulated());
    EXPECT_FALSE(parsePortChoice("io").isSimulated());
    EXPECT_FALSE(parsePortChoice("/dev/parport0").isSimulated());
    EXPECT_FALSE(parsePortChoice("auto").isSimulated());
}

// Covers empty text, wrong case, a device name without its folder, a missing file path, and an
// existing folder both after file: and alone.
TEST(PortChoiceTest, RefusesAnythingElseNamingTheTextAndTheForms) {
    testing::TemporaryDirectory directory;
    const std::string folder = directory.path().string();
    for (const std::string& text : {std::string(), std::string("Sim"), std::string("parport0"),
                                    std::string("file:"), "file:" + folder, folder}) {
        try {
            parsePortChoice(text);
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const PortError& error) {
            EXPECT_THAT(error.what(), HasSubstr("'" + text + "' is not a port choice"));
            EXPECT_THAT(error.what(), HasSubstr("auto, sim, io, file:PATH"));
        }
    }
}

} // namespace
} // namespace tavolent
