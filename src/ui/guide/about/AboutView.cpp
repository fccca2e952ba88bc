/*
 * Sets icon, name, version, description, buttons and requirements in one centred column. The two
 * callbacks move into the buttons, and the view keeps no members of its own. versionLine() works
 * on plain strings and is static, so it can be called without a view.
 */
#include "ui/guide/about/AboutView.h"

#include "core/base/Version.h"
#include "core/text/Concat.h"
#include "core/text/Localization.h"
#include "ui/guide/GuideBlocks.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/labels/IconView.h"
#include "ui/kit/labels/NoteText.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/AppIcon.h"

namespace kestrun {

namespace {

// Returns the label it was given, so that it can be called right inside the list of the column's
// items.
Label* centered(Label* label) {
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

AboutView::AboutView(std::function<void()> onOpenManual, std::function<void()> onShowOnboarding) {
    auto* name = new Label("Kestrun", Font::scaled(TextStyle::title, QFont::DemiBold));
    auto* version =
        new Label(versionLine(programVersion(), programBuild()), TextStyle::callout, Color::secondary);
    auto* description = GuideBlocks::paragraph(L(
        "ウインドウを、ぴったり・きれいに並べる。\n配置パネル・ミニパレット・ドラッグ・キーで、思いどおりの画面に。",
        "Fit your windows neatly.\nUse the panel, mini palette, dragging or keys to get the screen you want."));
    description->setContentsMargins(20, 0, 20, 0);
    auto* manual =
        new Button(L("マニュアルを開く", "Open Manual"), std::move(onOpenManual), Button::Kind::prominent);
    auto* guide = new Button(L("はじめの案内を見る", "Show Welcome Guide"), std::move(onShowOnboarding));
    // The spacers on either side share the spare width, which keeps the two buttons in the middle.
    auto* buttons = Stack::row(10, {Stack::spacer(), manual, guide, Stack::spacer()});
    auto* requirement = new NoteText(L("macOS 14 以降 · アクセシビリティの許可を使ってウインドウを動かします",
                                       "macOS 14 or later · Uses Accessibility access to move windows"));

    setLayout(Stack::column(12, {{new IconView(appIcon(), 88), 0, Qt::AlignHCenter},
                                 centered(name),
                                 centered(version),
                                 centered(description),
                                 GuideBlocks::withSpaceAbove(4, buttons),
                                 Stack::spacer(),
                                 centered(requirement)}));
    setContentsMargins(0, 8, 0, 0);
}

std::string AboutView::versionLine(std::string_view version, std::string_view build) {
    // A missing version becomes a dash, and a missing build drops the brackets: "" with "57" gives
    // "Version — (57)", and "2.1" with "" gives "Version 2.1".
    const std::string line = concat(L("バージョン ", "Version "), version.empty() ? "—" : version);
    return build.empty() ? line : concat(line, L("（", " ("), build, L("）", ")"));
}

} // namespace kestrun
