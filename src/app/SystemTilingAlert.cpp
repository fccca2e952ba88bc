/*
 * Asks whether the desktop's own tiling features should go off, switches them, and keeps a record
 * that lets them be switched on again. Both checks collect the features that are on and pass them
 * to present, whose answer may lead to turnOff; turnOffEnabled goes there without a question.
 * turnOff and restore write the switches and then read them again, and they base the record and
 * the message on what they read, not on what they asked for. If a switch didn't take, both send
 * the user to the system settings.
 */
#include "app/SystemTilingAlert.h"

#include "app/Feedback.h"
#include "core/text/Concat.h"
#include "core/text/Pieces.h"
#include "engine/stores/Settings.h"
#include "platform/Log.h"
#include "platform/Shell.h"
#include "platform/SystemTiling.h"
#include "ui/kit/windows/Alert.h"

#include <set>

namespace kestrun {
namespace {

constexpr Log log{"SystemTiling"};

// The settings store these raw values, and turnedOffByKestrun turns them back with fromRawValue,
// so a changed raw value would orphan the records of earlier runs.
std::vector<std::string> keys(const SystemTilingAlert::Features& features) {
    std::vector<std::string> keys;
    for (const auto feature : features) keys.emplace_back(rawValue(feature));
    return keys;
}

std::string question(const SystemTilingAlert::Features& features) {
    std::string lines;
    for (const auto feature : features) lines += concat("・", titleOf(feature), "\n");
    return L(
        concat(
            "ドラッグ配置と同じ操作に macOS のタイル表示も反応するため、配置がずれることがあります。"
            "次の機能をオフにしますか？\n\n",
            lines,
            "\nKestrun の設定の「一般」でいつでも元に戻せます。Kestrun を削除する前にも、そこで戻してください。"),
        concat("macOS tiling reacts to the same drags as Kestrun, which can move windows out of place. "
               "Turn off these features?\n\n",
               lines,
               "\nYou can turn them back on anytime in Kestrun Settings > General. "
               "Do this before you delete Kestrun, too."));
}

} // namespace

// The comparison with == leaves a feature without a state out of both lists, so features(false)
// isn't simply the rest of features(true).
SystemTilingAlert::Features SystemTilingAlert::features(bool enabled) const {
    Features found;
    for (const auto feature : allCases<SystemTilingFeature>())
        if (switches_.isEnabled(feature) == enabled) found.push_back(feature);
    return found;
}

SystemTilingAlert::Features SystemTilingAlert::turnedOffByKestrun() const {
    Features off;
    for (const auto& key : settings_.systemTilingTurnedOff()) {
        const auto feature = fromRawValue<SystemTilingFeature>(key);
        // A stored key that names no known feature is skipped, and so is a feature that somebody
        // has switched on again since. The record itself stays as it is; only restore and turnOff
        // rewrite it.
        if (feature && switches_.isEnabled(*feature) == false) off.push_back(*feature);
    }
    return off;
}

// One recorded feature that is still off makes this false, even if the user has switched off
// others. With A off and nothing recorded it is true; with A and B off and B recorded it is false.
bool SystemTilingAlert::offWithoutRecord() const {
    return !features(false).empty() && turnedOffByKestrun().empty();
}

void SystemTilingAlert::checkAtLaunch() {
    if (!settings_.checkSystemTiling() || !settings_.dragEnabled()) return;
    const auto enabled = enabledFeatures();
    log.info("system tiling enabled: " + joined(keys(enabled), ","));
    if (!enabled.empty()) present(enabled, true);
}

void SystemTilingAlert::checkNow() {
    const auto enabled = enabledFeatures();
    // Asked for by hand, so the launch settings don't count here, and there is an answer even when
    // nothing is on.
    if (!enabled.empty()) return present(enabled, false);
    feedback_.notice(L("macOS のタイル機能はオフになっています", "macOS window tiling is already off"));
}

void SystemTilingAlert::turnOffEnabled() {
    // An empty list must not reach turnOff, which would then announce that it had switched
    // something off.
    if (const auto enabled = enabledFeatures(); !enabled.empty()) turnOff(enabled);
}

void SystemTilingAlert::restore() {
    auto off = turnedOffByKestrun();
    if (off.empty()) {
        // The record may still hold keys of features that are on again or unknown. Clearing it
        // keeps them from being counted later.
        settings_.setSystemTilingTurnedOff({});
        feedback_.notice(
            L("Kestrun がオフにしたタイル機能はありません", "Kestrun hasn't turned off any tiling features"));
        return;
    }

    for (const auto feature : off) switches_.setEnabled(feature, true);
    // Only what now reads as on leaves the list; the rest stays recorded, so another restore can
    // try again. If two were recorded and one came back, the record keeps one and the user is sent
    // to the system settings.
    std::erase_if(off, [this](auto feature) { return switches_.isEnabled(feature) == true; });
    settings_.setSystemTilingTurnedOff(keys(off));
    log.info(concat("restored system tiling, still off: ", off.size()));

    if (off.empty())
        return feedback_.notice(L("macOS のタイル機能を元に戻しました", "Turned macOS window tiling back on"),
                                Toast::medium);
    feedback_.notice(L("元に戻せませんでした。システム設定で切り替えてください",
                       "Couldn't turn it back on. Change it in System Settings"),
                     Toast::medium);
    openSystemSettings();
}

void SystemTilingAlert::openSystemSettings() {
    ui_.shell.openSystemSettings();
}

void SystemTilingAlert::present(const Features& features, bool atLaunch) {
    // The order must match that of the buttons below. "Keep On" has no enumerator because it calls
    // for no action.
    enum Button { turnOffButton, settingsButton };
    Alert alert{
        .message = L("macOS のタイル機能がオンになっています", "macOS window tiling is on"),
        .note = question(features),
        .buttons = {L("オフにする", "Turn Off"), L("システム設定を開く", "Open System Settings"),
                    L("このままにする", "Keep On")},
    };
    // The box sets checkSystemTiling, which only the launch check obeys, so it is offered only
    // there.
    if (atLaunch) alert.suppressionTitle = L("次回から起動時に確認しない", "Don't check at launch");

    // The list is captured by value because the caller's own may be gone when the answer comes.
    // The box counts whichever button is pressed, and answered comes last, so that its listeners
    // find the switches and the record already changed.
    alert_ = alert.present(ui_, [this, features](Alert::Answer answer) {
        if (answer.isSuppressed) settings_.setCheckSystemTiling(false);
        if (answer.button == turnOffButton) turnOff(features);
        if (answer.button == settingsButton) openSystemSettings();
        answered.emit();
    });
}

void SystemTilingAlert::turnOff(const Features& features) {
    for (const auto feature : features) switches_.setEnabled(feature, false);
    // This covers all features, not just the given ones: the success message below needs every one
    // of them to be off.
    const auto remaining = enabledFeatures();

    // New keys join the earlier ones, since features switched off before must stay restorable.
    // With "a" stored and "b" going off now, the record becomes "a" and "b"; the set drops
    // duplicates.
    const auto& stored = settings_.systemTilingTurnedOff();
    std::set<std::string> record(stored.begin(), stored.end());
    for (const auto feature : features)
        if (std::ranges::find(remaining, feature) == remaining.end()) record.emplace(rawValue(feature));
    settings_.setSystemTilingTurnedOff({record.begin(), record.end()});
    log.info(concat("turned off system tiling, remaining: ", remaining.size()));

    if (remaining.empty())
        return feedback_.notice(L("macOS のタイル機能をオフにしました", "Turned off macOS window tiling"),
                                Toast::medium);
    feedback_.notice(L("オフにできませんでした。システム設定で切り替えてください",
                       "Couldn't turn it off. Change it in System Settings"),
                     Toast::medium);
    openSystemSettings();
}

} // namespace kestrun
