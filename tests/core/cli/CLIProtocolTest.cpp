/*
 * Pins the JSON that requests and replies take on the wire, so that a change to the types can't
 * silently alter it. Each sample is encoded and compared with hand-written JSON, which is then
 * decoded and compared with the sample. Further tests cover what the decoder overlooks and what it
 * must refuse with its own error type.
 */
#include "core/cli/CLIProtocol.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kestrun {
namespace {

using namespace CLIRequests;
using namespace CLITargets;

// Works both ways, because an encoder and decoder that were wrong in the same manner would still
// agree with each other.
template <typename Value>
void expectWireForm(const Value& value, const char* json) {
    const auto line = CLIProtocol::encodeLine(value);
    // Compares parsed JSON, so the order of the keys doesn't matter.
    EXPECT_EQ(nlohmann::json::parse(line), nlohmann::json::parse(json));
    // The first newline must also be the last byte. One inside would end the message early for a
    // reader that takes a line at a time.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << json;
    EXPECT_EQ(CLIProtocol::decodeLine<Value>(json), value) << json;
}

TEST(CLIProtocol, RequestsKeepTheirWireForm) {
    // An absent target is left out, not written as null. An area is two pairs, its origin and its
    // size. The slot with column 9 and row -1 on a 6x4 grid shows that this layer carries cells
    // without checking their range.
    const std::pair<CLIRequest, const char*> cases[] = {
        {Status{}, R"({"status":{}})"},
        {Windows{}, R"({"windows":{}})"},
        {Windows{All{}}, R"({"windows":{"target":{"all":{}}}})"},
        {Tile{Frontmost{}, Rect{0, 25, 800.5, 600}},
         R"({"tile":{"target":{"frontmost":{}},"area":[[0,25],[800.5,600]]}})"},
        {Preset{PresetCommand::topLeft, App{"Mail"}},
         R"({"preset":{"_0":"topLeft","target":{"app":{"_0":"Mail"}}}})"},
        {NextScreen{Group{"Dev"}}, R"({"nextScreen":{"target":{"group":{"_0":"Dev"}}}})"},
        {Place{All{}, "Notes", {{6, 4}, {9, 3}, {0, -1}}, "main"},
         R"({"place":{"target":{"all":{}},"title":"Notes","screen":"main",)"
         R"("slot":{"grid":{"cols":6,"rows":4},"from":{"col":9,"row":3},"to":{"col":0,"row":-1}}}})"},
        {Undo{}, R"({"undo":{}})"},
        {Groups{}, R"({"groups":{}})"},
        {Workspaces{}, R"({"workspaces":{}})"},
        {RestoreWorkspace{"開発"}, R"({"restoreWorkspace":{"name":"開発"}})"},
        {SaveWorkspace{"Dev", false}, R"({"saveWorkspace":{"name":"Dev","launchMissingApps":false}})"},
    };
    for (const auto& [request, json] : cases) expectWireForm(request, json);
}

TEST(CLIProtocol, RepliesKeepTheirWireForm) {
    using Items = std::vector<CLIResponse::Item>;
    // The newline in the message must travel as an escape. A failure has no items key at all,
    // while an empty list is kept as [].
    expectWireForm(CLIResponse::failure("No\nway"), R"({"ok":false,"message":"No\nway"})");
    expectWireForm(CLIResponse{true, "", Items{}}, R"({"ok":true,"message":"","items":[]})");
    expectWireForm(CLIResponse{true, "1", Items{{{"name", "Dev"}, {"windows", "3"}}}},
                   R"({"ok":true,"message":"1","items":[{"name":"Dev","windows":"3"}]})");
}

TEST(CLIProtocol, ReadsTheFirstLineAndOverlooksWhatItDoesNotKnow) {
    // Unknown keys are ignored, a null target counts as none, an empty first line is passed over,
    // and whatever follows the first full line is left alone.
    for (const auto* data : {R"({"windows":{"later":1},"extra":1})", R"({"windows":{"target":null}})",
                             "\n{\"windows\":{}}\r\n{\"undo\":{}}\n"})
        EXPECT_EQ(CLIProtocol::decodeLine<CLIRequest>(data), CLIRequest(Windows{})) << data;
}

TEST(CLIProtocol, RefusesMalformedRequests) {
    // A request is an object with exactly one command, and nothing may follow it on the line. A
    // required target can't be missing, 1 doesn't pass for true, and a byte that isn't UTF-8 is
    // refused. The 30,000 nested brackets must end in the same error as the rest, not in exhausted
    // stack.
    const std::string cases[] = {
        "",
        "\n\n",
        "{}",
        R"({"status":{},"undo":{}})",
        R"({"status":null})",
        R"({"status":{}} {})",
        R"({"status":{)",
        R"({"tile":{"area":[[0,0],[10,10]]}})",
        R"({"tile":{"target":{"all":{}},"area":[[0,0],[10]]}})",
        R"({"preset":{"_0":"leftHalf","target":{"frontmost":{}}}})",
        R"({"saveWorkspace":{"name":"Dev","launchMissingApps":1}})",
        "{\"restoreWorkspace\":{\"name\":\"\xFF\"}}",
        std::string(30'000, '[') + std::string(30'000, ']'),
    };
    for (const auto& data : cases)
        EXPECT_THROW(CLIProtocol::decodeLine<CLIRequest>(data), CLIProtocol::DecodingError)
            << data.substr(0, 80);
}

} // namespace
} // namespace kestrun
