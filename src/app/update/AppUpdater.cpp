/*
 * Creates the feed controller only for a build that isConfigured accepts; for any other,
 * controller() returns null.
 */
#include "app/update/AppUpdater.h"

#include "app/update/FeedUpdateController.h"
#include "ui/kit/Conversions.h"

#include <QUrl>

namespace kestrun {

AppUpdater::AppUpdater(const UIContext& ui, Preferences& preferences, const BundleInfo& bundle) {
    if (isConfigured(bundle)) controller_ = std::make_unique<FeedUpdateController>(ui, preferences, bundle);
}

bool AppUpdater::isConfigured(const BundleInfo& bundle) {
    // QUrl would forgive a scheme in capitals.
    const QUrl feed(toQt(bundle.updateFeed), QUrl::StrictMode);
    // A key of nothing but spaces and tabs counts as missing, as an empty one does: both give
    // npos.
    return bundle.updateFeed.starts_with("https:") && feed.isValid() && !feed.host().isEmpty() &&
           bundle.updateKey.find_first_not_of(" \t") != std::string::npos;
}

} // namespace kestrun
