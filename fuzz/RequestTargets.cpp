// The half of `FuzzTargets` whose inputs end as a request.

#include "Exercise.h"
#include "FuzzTargets.h"
#include "Require.h"
#include "core/cli/CLIParser.h"
#include "core/cli/CLIProtocol.h"
#include "core/cli/CLIUsageError.h"
#include "core/cli/URLCommand.h"
#include "core/text/Pieces.h"
#include "core/text/Unicode.h"

namespace kestrun {
namespace {

// Only requests that carry a slot, a preset or an area have geometry to try; the others pass
// through untouched.
void runThroughGeometry(const CLIRequest& request) {
    if (const auto* place = std::get_if<CLIRequests::Place>(&request)) Exercise::slot(place->slot);
    if (const auto* preset = std::get_if<CLIRequests::Preset>(&request)) Exercise::preset(preset->preset);
    if (const auto* tile = std::get_if<CLIRequests::Tile>(&request); tile && tile->area)
        Exercise::area(*tile->area);
}

/// Bytes that are not UTF-8 are replaced on the way, so only a request without them arrives equal.
void check(const CLIRequest& request, bool isUtf8 = true) {
    runThroughGeometry(request);
    const auto line = CLIProtocol::encodeLine(request);
    // The first newline has to be the final character, because a newline within the request would
    // split it in two on the socket.
    require(line.find('\n') == line.size() - 1, "a request is one line");
    const auto arrived = CLIProtocol::decodeLine<CLIRequest>(line);
    require(!isUtf8 || arrived == request, "a request arrives as it was sent");
}

// Only a decoding error means that the line was refused. Any other exception passes through and
// reaches the caller as a failure.
std::optional<CLIRequest> decode(std::string_view line) {
    try {
        return CLIProtocol::decodeLine<CLIRequest>(line);
    } catch (const CLIProtocol::DecodingError&) {
        return std::nullopt;
    }
}

} // namespace

bool FuzzTargets::request(std::string_view line) {
    const auto decoded = decode(line);
    if (decoded) check(*decoded);
    return decoded.has_value();
}

bool FuzzTargets::words(std::string_view lines) {
    const auto arguments = split(lines, "\n");
    try {
        const auto command = CLIParser::parse({arguments.begin(), arguments.end()});
        // A command that parses to something other than a request has nothing to send and still
        // counts as decoded. Text that repairing would change is not UTF-8, and its request is
        // then not required to arrive equal.
        if (const auto* parsed = std::get_if<CLICommands::Request>(&command))
            check(parsed->request, Unicode::repaired(lines) == lines);
        return true;
    } catch (const CLIUsageError&) {
        return false;
    }
}

bool FuzzTargets::url(std::string_view text) {
    try {
        // Only a usage error is a refusal here. If check() can't decode the line that it has just
        // encoded, that error isn't caught and shows up as a failure.
        check(URLCommand::request(text));
        return true;
    } catch (const CLIUsageError&) {
        return false;
    }
}

} // namespace kestrun
