#pragma once

#include "app/BundleInfo.h"
#include "app/update/UpdateFeed.h"
#include "core/base/Subscription.h"
#include "ui/kit/UIContext.h"
#include "ui/kit/links/UpdateController.h"

#include <memory>

class QNetworkAccessManager;

namespace kestrun {

class Preferences;

/// Reads the signed feed, on request or once a day, and points the user to a newer version. It never
/// downloads or runs a program.
class FeedUpdateController final : public UpdateController {
public:
    FeedUpdateController(const UIContext& ui, Preferences& preferences, BundleInfo bundle);
    ~FeedUpdateController() override;

    void checkForUpdates() override { check(true); }
    bool canCheckForUpdates() const override { return !isChecking_; }
    bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool automatic) override;

private:
    void scheduleCheck(double delay);
    void check(bool userInitiated);
    void announce(const std::optional<Release>& release, bool userInitiated);
    void offer(const Release& release);

    UIContext ui_;
    Preferences& preferences_;
    BundleInfo bundle_;
    bool isChecking_ = false;
    Subscription nextCheck_;
    Subscription alert_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace kestrun
