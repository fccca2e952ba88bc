/*
 * Fetches the update feed, has it verified and tells the user about the result in an alert. The
 * timer set by scheduleCheck and the user's own request meet in check, where isChecking_ admits
 * one transfer at a time. The finished reply goes through read to announce, and on to offer if the
 * version is newer. A check by timer is otherwise silent, while one that the user started also
 * reports failure or that nothing newer exists.
 */
#include "app/update/FeedUpdateController.h"

#include "core/text/Concat.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scheduler.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/windows/Alert.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace kestrun {
namespace {

constexpr Log log{"App"};
constexpr const char* automaticChecksKey = "automaticallyChecksForUpdates";

// The first check leaves the network time to come up after login.
constexpr double firstCheckDelay = 60;
constexpr double checkInterval = 24 * 60 * 60;
constexpr int transferTimeoutMs = 20'000;
constexpr qint64 maxFeedBytes = 64 * 1024;

// Each failure becomes an empty result, so announce can't tell them apart; the reason is only in
// the log. Timed-out and aborted transfers arrive here as errors as well.
std::optional<Release> read(QNetworkReply& reply, std::string_view publicKey) {
    if (reply.error() != QNetworkReply::NoError) {
        log.error("update check failed: " + fromQt(reply.errorString()));
        return std::nullopt;
    }
    auto release = UpdateFeed::verify(reply.readAll().toStdString(), publicKey);
    if (!release) log.error("update check failed: the feed is malformed or not signed by us");
    return release;
}

} // namespace

FeedUpdateController::FeedUpdateController(const UIContext& ui, Preferences& preferences, BundleInfo bundle)
    : ui_(ui), preferences_(preferences), bundle_(std::move(bundle)),
      network_(std::make_unique<QNetworkAccessManager>()) {
    // Qt deletes each reply after its finished signal, so the pointer must not be kept beyond that
    // handler.
    network_->setAutoDeleteReplies(true);
    network_->setTransferTimeout(transferTimeoutMs);
    scheduleCheck(firstCheckDelay);
}

FeedUpdateController::~FeedUpdateController() = default;

bool FeedUpdateController::automaticallyChecksForUpdates() const {
    return preferences_.get<bool>(automaticChecksKey).value_or(true);
}

void FeedUpdateController::setAutomaticallyChecksForUpdates(bool automatic) {
    // Stored first, because scheduleCheck reads the preference back. Switching off drops the
    // waiting check; switching on starts a new wait of 60 seconds.
    preferences_.set(automaticChecksKey, automatic);
    scheduleCheck(firstCheckDelay);
}

void FeedUpdateController::scheduleCheck(double delay) {
    nextCheck_.reset();
    if (!automaticallyChecksForUpdates()) return;
    nextCheck_ = ui_.scheduler.after(delay, [this] {
        // Set up the next check before this one runs, so that a failure or a check already under
        // way doesn't end the daily round.
        scheduleCheck(checkInterval);
        check(false);
    });
}

void FeedUpdateController::check(bool userInitiated) {
    // A call during a running check is dropped along with its userInitiated. The flag falls in the
    // finished handler, which Qt also calls after an error or an abort.
    if (std::exchange(isChecking_, true)) return;
    auto* reply = network_->get(QNetworkRequest(QUrl(toQt(bundle_.updateFeed))));
    // Nothing is read before the end, so bytesAvailable counts all that has arrived: 65,537 bytes
    // abort the transfer. With network_ as their context, both handlers are disconnected when it
    // is destroyed.
    QObject::connect(reply, &QNetworkReply::readyRead, network_.get(), [reply] {
        if (reply->bytesAvailable() > maxFeedBytes) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, network_.get(), [this, reply, userInitiated] {
        isChecking_ = false;
        announce(read(*reply, bundle_.updateKey), userInitiated);
    });
}

void FeedUpdateController::announce(const std::optional<Release>& release, bool userInitiated) {
    if (release && release->isNewerThan(bundle_.version)) return offer(*release);
    if (!userInitiated) return;

    Alert alert{.buttons = {"OK"}};
    if (release) {
        alert.message = L("最新の状態です", "You're up to date");
        alert.note = L(concat("Kestrun ", bundle_.version, " が最新のバージョンです。"),
                       concat("Kestrun ", bundle_.version, " is the newest version."));
    } else {
        alert.message = L("アップデートを確認できませんでした", "Couldn't check for updates");
        alert.note = L("更新情報を取得できなかったか、その署名を確認できませんでした。",
                       "The update information couldn't be fetched, or its signature is wrong.");
    }
    alert_ = alert.present(ui_, [](Alert::Answer) {});
}

void FeedUpdateController::offer(const Release& release) {
    const Alert alert{
        .message = L(concat("Kestrun ", release.version, " が利用できます"),
                     concat("Kestrun ", release.version, " is available")),
        .note = concat(L(concat("お使いのバージョンは ", bundle_.version, " です。"),
                         concat("You have version ", bundle_.version, ".")),
                       "\n", release.url),
        .buttons = {L("ページを開く", "Open Page"), L("あとで", "Later")},
    };
    // The address is copied into the callback, since the release doesn't outlive the handler that
    // announced it. Button 0 is "Open Page".
    alert_ = alert.present(ui_, [url = QUrl(toQt(release.url))](Alert::Answer answer) {
        if (answer.button == 0) QDesktopServices::openUrl(url);
    });
}

} // namespace kestrun
