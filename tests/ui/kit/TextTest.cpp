#include "core/shortcuts/KeyCode.h"
#include "support/DirectionControls.h"
#include "support/ui/UITest.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/controls/CheckBox.h"
#include "ui/kit/controls/Menus.h"
#include "ui/kit/controls/PopUpPicker.h"
#include "ui/kit/input/KeyEvents.h"
#include "ui/kit/labels/Label.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolTip>

namespace kestrun {
namespace {

using Text = UITest;

TEST_F(Text, JapaneseSentencesGetALineEach) {
    for (const auto& [text, broken] : {std::pair{"一。二。", "一。\n二。"},
                                       {"「一。」（二。）(三。)四。\n五", "「一。」（二。）(三。)四。\n五"},
                                       {"One. Two.", "One. Two."}})
        EXPECT_EQ(brokenAtSentences(text), broken);
}

TEST_F(Text, NamesAreNeverMarkupOrMnemonics) {
    EXPECT_EQ(PlainText::title("R&D\tnotes\n2"), "R&&D notes 2");
    QWidget widget;
    for (const char* text : {"<b>bold</b> &amp; <img src='x'>", "two\nlines  %1", ""}) {
        setHelp(&widget, text);
        EXPECT_EQ(Widgets::help(&widget), text);
    }
}

TEST_F(Text, EveryControlShowsADirectionControlOfANameAsASpace) {
    QMenu menu;
    QWidget widget;
    for (const auto& control : directionControls) {
        const auto name = "Turned" + control + "cod.exe";
        const QString shown = "Turned cod.exe";
        EXPECT_EQ(toQt(Label(name).text()), shown) << name;
        const Label wrapped(name + "\n2", TextStyle::body, Color::primary, Label::Overflow::wrap);
        EXPECT_EQ(toQt(wrapped.text()), shown + "\n2") << name;
        EXPECT_EQ(Menus::add(menu, name, {})->text(), shown) << name;
        EXPECT_EQ(Button(name, {}).text(), shown) << name;
        EXPECT_EQ(CheckBox(name, false).text(), shown) << name;
        EXPECT_EQ(PopUpPicker({name}, 0, {}).currentText(), shown) << name;
        setHelp(&widget, name);
        EXPECT_EQ(toQt(Widgets::help(&widget)), shown) << name;
    }
}

TEST_F(Text, ATooltipWrapsOnlyPastAReadableWidth) {
    struct Case {
        const char* text;
        int lines;
    };
    const Case cases[] = {
        {"Tile every window in the list, in list order (T does the same)", 2},
        {"Don't close after an action or a click elsewhere (close with Esc or ×)", 2},
        {"一覧にあるこの画面のウインドウを、一覧の順にすべて並べる（T でも同じ）", 2},
        {"Click to restore", 1},
        {"two\nlines", 2},
    };
    QWidget owner;
    owner.resize(900, 600);
    owner.show();
    Widgets::settle();
    const int lineHeight = QFontMetrics(QToolTip::font()).height();
    const int frame = owner.style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
    for (const auto& [text, lines] : cases) {
        setHelp(&owner, text);
        QToolTip::showText(owner.mapToGlobal(QPoint(10, 10)), owner.toolTip(), &owner);
        const QWidget* tip = Widgets::shownToolTip();
        ASSERT_TRUE(tip) << text;
        EXPECT_LE(tip->width(), 340) << text;
        // Japanese glyphs come from a font with a taller line, which rounding down leaves out.
        EXPECT_EQ((tip->height() - 2 * frame) / lineHeight, lines) << text;
        QToolTip::hideText();
    }
}

TEST_F(Text, ALabelAtItsNaturalWidthNeedsOneLine) {
    for (const char* text : {"Fit your windows neatly, just off", "ウインドウを、ぴったり並べる Kestrun"}) {
        const Label label(text, TextStyle::body, Color::primary, Label::Overflow::wrap);
        const QSize natural = label.sizeHint();
        EXPECT_EQ(label.heightForWidth(natural.width()), natural.height());
        EXPECT_EQ(label.heightForWidth(natural.width() - 20), 2 * natural.height());
    }
}

TEST_F(Text, AWrappingLabelIsNeverSqueezedIntoAWordOrBelowItsLines) {
    struct Case {
        const char* text;
        const char* widest;
    };
    for (const Case& c : {Case{"See everything and choose while looking", "everything"},
                          Case{"いま触っているウインドウを", "ウ"}}) {
        Label label(c.text, TextStyle::callout, Color::primary, Label::Overflow::wrap);
        const int word = QFontMetrics(label.font()).horizontalAdvance(QString::fromUtf8(c.widest));
        const QSize least = label.minimumSizeHint();
        EXPECT_GE(least.width(), word) << c.text;
        EXPECT_LE(least.width(), 2 * word + 2) << c.text;
        label.resize(least.width(), 10);
        EXPECT_EQ(label.minimumSizeHint().height(), label.heightForWidth(least.width())) << c.text;
        EXPECT_GT(label.minimumSizeHint().height(), label.sizeHint().height()) << c.text;
    }
}

TEST_F(Text, TheEditingKeysWorkWithCtrlAndWithSuper) {
    for (const auto modifier : {Qt::ControlModifier, Qt::MetaModifier}) {
        QLineEdit field("ab");
        for (const auto key : {Qt::Key_A, Qt::Key_X, Qt::Key_V, Qt::Key_V}) User::key(&field, key, modifier);
        EXPECT_EQ(field.text(), "abab");
        User::key(&field, Qt::Key_Z, modifier);
        EXPECT_NE(field.text(), "abab");
        User::key(&field, Qt::Key_Z, modifier | Qt::ShiftModifier);
        EXPECT_EQ(field.text(), "abab");
    }
}

TEST_F(Text, AFieldsMenuIsInTheProgramsLanguage) {
    const ScopedLanguage japanese(AppLanguage::japanese);
    QLineEdit field("name");
    User::choose(User::openContextMenu(&field), "すべてを選択");
    EXPECT_EQ(field.selectedText(), "name");
}

TEST_F(Text, AKeyEventGivesItsPositionAndTheFourModifiers) {
    const auto scanCode = FakeKeyboardLayout::scanCode(KeyCode::q);
    const QKeyEvent azerty(QEvent::KeyPress, Qt::Key_A, Qt::MetaModifier | Qt::KeypadModifier, scanCode, 0,
                           0);
    EXPECT_EQ(KeyEvents::combo(azerty, desktop.keyboardLayout),
              (KeyCombo{.keyCode = KeyCode::q, .command = true}));

    const QKeyEvent controlDown(QEvent::KeyPress, Qt::Key_Control, Qt::AltModifier);
    EXPECT_EQ(KeyEvents::modifiers(controlDown), (Modifiers{.control = true, .option = true}));
    const QKeyEvent superUp(QEvent::KeyRelease, Qt::Key_Super_L, Qt::MetaModifier);
    EXPECT_EQ(KeyEvents::modifiers(superUp), Modifiers{});
}

} // namespace
} // namespace kestrun
