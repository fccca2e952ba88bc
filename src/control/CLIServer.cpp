/*
 * Decodes the bytes of a request, passes it to the handler and encodes the response for the same
 * connection; undecodable bytes are logged and answered with a failure.
 */
#include "control/CLIServer.h"

#include "core/cli/CLIProtocol.h"
#include "core/text/Concat.h"

namespace kestrun {
namespace {

constexpr Log cliLog("CLI");

std::optional<CLIRequest> decode(std::string_view bytes) {
    try {
        return CLIProtocol::decodeLine<CLIRequest>(bytes);
    } catch (const CLIProtocol::DecodingError& error) {
        cliLog.error(concat("bad request: ", error.what()));
        return std::nullopt;
    }
}

} // namespace

// The server keeps a bound `this`, so the object must stay where it was built.
CLIServer::CLIServer(Scheduler& scheduler, std::filesystem::path url, Handler handler)
    : handler_(std::move(handler)),
      server_(scheduler, std::move(url), cliLog, std::bind_front(&CLIServer::serve, this)) {}

void CLIServer::serve(const std::string& bytes, const LineConnection::Reply& reply) const {
    // Copies `reply`, since the handler may respond after `serve` has returned and its reference
    // has ended.
    const auto respond = [reply](const CLIResponse& response) { reply(CLIProtocol::encodeLine(response)); };
    if (const auto request = decode(bytes)) return handler_(*request, respond);
    respond(
        CLIResponse::failure(L("依頼を読み取れませんでした（kstr とアプリの版が違う可能性があります）",
                               "Couldn't read the request (kstr and the app may be different versions)")));
}

} // namespace kestrun
