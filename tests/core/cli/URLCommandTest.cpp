/*
 * Checks how kestrun URLs become the same requests that the command line yields, and which message
 * a refused URL gets. The host names the command, while path and query supply its arguments. Many
 * messages are those of the command line parser. The last tests cover how text from a link is
 * shortened and cleared of direction marks before a message quotes it.
 */
#include "core/cli/URLCommand.h"

#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

using namespace CLIRequests;
using namespace CLITargets;

// Gives "accepted" when nothing is thrown, so a URL that wrongly passes is seen in the comparison.
std::string errorOf(std::string_view url) {
    try {
        URLCommand::request(url);
        return "accepted";
    } catch (const CLIUsageError& error) {
        return error.description;
    }
}

TEST(URLCommand, TranslatesURLsIntoRequests) {
    // The scheme may be in any case; user, port and fragment are ignored. Escapes are decoded
    // after the query is split, so %26 is part of the app's name and doesn't start a new
    // parameter. A plus stays a plus, and a lone % stays as it is. A flag without a value counts
    // as true. Names in the path come before the one in the query, giving "Dev Extra".
    const std::pair<const char*, CLIRequest> cases[] = {
        {"KESTRUN://tile", Tile{Frontmost{}}},
        {"kestrun://tile/?all", Tile{All{}}},
        {"kestrun://tile?all=False#all", Tile{Frontmost{}}},
        {"kestrun://tile?group=Dev&area=0,25,800,600", Tile{Group{"Dev"}, Rect{0, 25, 800, 600}}},
        {"kestrun://user@%75ndo:80?", Undo{}},
        {"kestrun://next-screen?app=C++%20%26%3D=100%", NextScreen{App{"C++ &==100%"}}},
        {"kestrun://place?grid=6%C3%974&from=0,0&to=2,3&title=メモ&screen=main",
         Place{Frontmost{}, "メモ", {{6, 4}, {0, 0}, {2, 3}}, "main"}},
        {"kestrun://workspace/save?name=Dev", SaveWorkspace{"Dev", true}},
        {"kestrun://ws/save/My%20Layout?launch=NO", SaveWorkspace{"My Layout", false}},
        {"kestrun://workspace//restore/Dev?name=Extra", RestoreWorkspace{"Dev Extra"}},
    };
    for (const auto& [url, request] : cases) EXPECT_EQ(URLCommand::request(url), request) << url;
}

TEST(URLCommand, ReportsTheFirstFault) {
    const ScopedLanguage language(AppLanguage::english);
    const auto* noCommand = "The URL has no command (for example, kestrun://tile)";
    const auto* notText = "The URL isn't valid text (its %-escapes must form UTF-8 characters)";
    // Order matters here as well. Text that isn't UTF-8 is told first, even before a missing
    // command; then come repeated parameters, bad flag values, unknown parameters and at last the
    // command. Of several unknown parameters the alphabetically first is named: alpha, though zeta
    // stands before it. Not valid as UTF-8 are also the overlong %C0%80, the surrogate %ED%A0%80
    // and %F4%90%80%80, which lies beyond U+10FFFF.
    const std::pair<const char*, const char*> cases[] = {
        {"https://tile", "Not a kestrun:// URL"},
        {"kestrun", "Not a kestrun:// URL"},
        {"kestrun://", noCommand},
        {"kestrun:///tile", noCommand},
        {"kestrun:tile", noCommand},
        {"kestrun://ws/save?name=%FF", notText},
        {"kestrun://left?app=%e3%81", notText},
        {"kestrun://left?app=\xE3\x81", notText},
        {"kestrun://tile?%C0%80=1", notText},
        {"kestrun://%ED%A0%80", notText},
        {"kestrun://ws/save/%F4%90%80%80", notText},
        {"kestrun:///%FF", notText},
        {"kestrun://tile?app=A&app=%FF", notText},
        {"kestrun://tile?zeta&app=A&app=B", "Parameter appears twice: app"},
        {"kestrun://tile?alpha&all=maybe", "all must be true or false"},
        {"kestrun://ws/save?name=Dev&launch=", "launch must be true or false"},
        {"kestrun://tile?name=x", "Unknown parameter: name"},
        {"kestrun://nothing?zeta=1&alpha=2", "Unknown parameter: alpha"},
        {"kestrun://Tile", "Unknown command: Tile (run kstr help to see the commands)"},
        {"kestrun://tile?app=--all", "--app needs a value"},
        {"kestrun://version", "This command isn't available from URLs: version"},
        {"kestrun://tile/--help", "This command isn't available from URLs: tile"},
    };
    for (const auto& [url, message] : cases) EXPECT_EQ(errorOf(url), message) << url;

    // These commands exist only to return something, which a URL can't do. The message repeats the
    // word as written, so "ws" is not spelled out.
    for (const std::string command : {"ws", "windows", "status", "groups"})
        EXPECT_EQ(errorOf("kestrun://" + command), "This command isn't available from URLs: " + command +
                                                       " (results can't be returned; use kstr)");
}

TEST(URLCommand, QuotesNoMoreOfALongLinkThanAMessageCanShow) {
    const ScopedLanguage language(AppLanguage::english);
    // A quote keeps 48 characters and then gets an ellipsis.
    const std::string as(20'000, 'a'), shown = std::string(48, 'a') + "…";
    std::string kana;
    for (int count = 0; count < 60; ++count) kana += "あ";
    // Characters are counted, not bytes: each kana takes three bytes, so the cut falls after 144
    // bytes and never inside one. A word of exactly 48 is shown whole, without the ellipsis.
    const std::pair<std::string, std::string> cases[] = {
        {"kestrun://" + as, "Unknown command: " + shown + " (run kstr help to see the commands)"},
        {"kestrun://tile?" + as + "&" + as, "Parameter appears twice: " + shown},
        {"kestrun://tile?" + as + "=1", "Unknown parameter: " + shown},
        {"kestrun://tile/" + as, "Unknown argument for tile: " + shown},
        {"kestrun://" + kana,
         "Unknown command: " + kana.substr(0, 48 * 3) + "… (run kstr help to see the commands)"},
        {"kestrun://" + std::string(48, 'a'),
         "Unknown command: " + std::string(48, 'a') + " (run kstr help to see the commands)"},
    };
    for (const auto& [url, message] : cases) EXPECT_EQ(errorOf(url), message) << url.substr(0, 60);
}

TEST(URLCommand, WhatAMessageQuotesOfALinkCantTurnItRound) {
    const ScopedLanguage language(AppLanguage::english);
    // The escapes are Unicode's invisible controls for text direction, such as U+202E, which would
    // make the rest of the message display in reverse. Each one is replaced by a single space, so
    // "-" followed by U+2066 is quoted as a dash and a space.
    const std::pair<const char*, const char*> cases[] = {
        {"kestrun://%E2%80%AEtile", "Unknown command:  tile (run kstr help to see the commands)"},
        {"kestrun://tile?%E2%81%A7x=1", "Unknown parameter:  x"},
        {"kestrun://tile?%E2%80%AB=1&%E2%80%AB", "Parameter appears twice:  "},
        {"kestrun://tile/%E2%80%AD", "Unknown argument for tile:  "},
        {"kestrun://ws/save/-%E2%81%A6", "Unknown option: - "},
    };
    for (const auto& [url, message] : cases) EXPECT_EQ(errorOf(url), message) << url;
}

} // namespace
} // namespace kestrun
