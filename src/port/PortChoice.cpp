/*
 * Converts port choices between their command-line text and a kind with a path. Parsing tries the
 * fixed words, then the file: prefix, then a leading slash, and refuses the rest with a PortError
 * that lists the accepted forms. The reverse direction supplies the spelling used in messages.
 */
#include "PortChoice.h"

#include "PortError.h"

#include <filesystem>

namespace tavolent {

namespace {

constexpr std::string_view filePrefix = "file:";

PortError badChoice(std::string_view text, const std::string& why) {
    return PortError("'" + std::string(text) + "' is not a port choice: " + why +
                     ". Use auto, sim, io, file:PATH or a ppdev device such as /dev/parport0.");
}

void rejectDirectory(std::string_view text, const std::string& path) {
    std::error_code ignored;
    // With the error code, a path that does not exist counts as no directory instead of throwing,
    // so a file still to be created is accepted.
    if (std::filesystem::is_directory(path, ignored)) {
        throw badChoice(text, path + " is a directory");
    }
}

} // namespace

std::string PortChoice::text() const {
    switch (kind) {
    case Kind::Auto:
        return "auto";
    case Kind::Simulated:
        return "sim";
    case Kind::DirectIo:
        return "io";
    case Kind::File:
        return std::string(filePrefix) + path;
    case Kind::Ppdev:
        break;
    }
    return path;
}

PortChoice parsePortChoice(std::string_view text) {
    if (text == "auto") {
        return {PortChoice::Kind::Auto, {}};
    }
    if (text == "sim") {
        return {PortChoice::Kind::Simulated, {}};
    }
    if (text == "io") {
        return {PortChoice::Kind::DirectIo, {}};
    }
    if (text.starts_with(filePrefix)) {
        std::string path(text.substr(filePrefix.size()));
        if (path.empty()) {
            throw badChoice(text, "file: needs a path");
        }
        rejectDirectory(text, path);
        return {PortChoice::Kind::File, path};
    }
    // An absolute path is taken for a ppdev device without checking that it is one; a regular file
    // needs the prefix, as in file:/tmp/leds.
    if (text.starts_with('/')) {
        std::string path(text);
        rejectDirectory(text, path);
        return {PortChoice::Kind::Ppdev, path};
    }
    throw badChoice(text, text.empty() ? "it is empty" : "unknown word");
}

} // namespace tavolent
