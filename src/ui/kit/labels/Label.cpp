/*
 * Breaks or elides a text to the width at hand, measures it for the layout and paints it. `lines`
 * is the common source: the size hints, `heightForWidth` and painting all take their lines from
 * it, so the height asked for fits what is drawn. Two caches spare repeated work, one for the
 * painted glyphs and one for the widest unbreakable stretch; each stores what it was made from and
 * is rebuilt when that differs, so the setters needn't clear them.
 */
#include "ui/kit/labels/Label.h"

#include "ui/kit/PlainText.h"
#include "ui/kit/theme/ControlLook.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtMath>

namespace kestrun {

namespace {

// Stands for no limit when measuring, so that a text breaks only at its own line breaks.
constexpr int unlimitedWidth = 100'000;

// Appends the lines of one paragraph. An empty one still gives an empty line, so blank lines keep
// their height.
void appendWrapped(QStringList& lines, const QString& paragraph, const QFont& font, int width) {
    QTextOption option;
    // Breaks inside a word only when the word doesn't fit on a line by itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the text is
        // read or the next line is created.
        line.setLineWidth(width);
        QString text = paragraph.mid(line.textStart(), line.textLength());
        while (text.endsWith(' ')) text.chop(1);
        lines.append(text);
    }
    layout.endLayout();
}

} // namespace

Label::Label(std::string_view text, const QFont& font, Color color, Overflow overflow)
    : color_(color), overflow_(overflow) {
    setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(overflow == Overflow::wrap);
    setSizePolicy(policy);
    // A subclass's `setText` can't be reached from this constructor, so a subclass that alters its
    // text must do so before passing it on.
    Label::setText(text);
}

Label::Label(std::string_view text, TextStyle style, Color color, Overflow overflow)
    : Label(text, Font::scaled(style), color, overflow) {}

void Label::setText(std::string_view text) {
    const QString shown = overflow_ == Overflow::wrap ? PlainText::shown(text) : PlainText::singleLine(text);
    // The same text again costs neither a new layout nor a repaint.
    if (shown == text_) return;
    text_ = shown;
    setAccessibleName(text_);
    updateGeometry();
    update();
}

void Label::setColor(Color color) {
    color_ = color;
    update();
}

void Label::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Label::setLineSpacing(int spacing) {
    lineSpacing_ = spacing;
    updateGeometry();
}

QStringList Label::lines(int width) const {
    // Without wrapping there is always exactly one line, shortened if need be.
    if (overflow_ != Overflow::wrap) {
        const auto mode = overflow_ == Overflow::elideMiddle ? Qt::ElideMiddle : Qt::ElideRight;
        return {QFontMetricsF(font()).elidedText(text_, mode, width)};
    }
    QStringList wrapped;
    for (const QString& paragraph : text_.split('\n')) appendWrapped(wrapped, paragraph, font(), width);
    return wrapped;
}

const std::vector<ShapedLine>& Label::shapedLines(int width) {
    // Colour, alignment and line spacing aren't compared, as they are applied while painting and
    // don't affect the glyphs.
    if (painted_.text != text_ || painted_.font != font() || painted_.width != width) {
        painted_ = {text_, font(), width, {}};
        for (const QString& line : lines(width)) painted_.lines.emplace_back(line, font());
    }
    return painted_.lines;
}

// Every line has the Latin face's height; the Japanese one would make its lines a fifth taller.
int Label::heightOfLines(qsizetype count) const {
    // Spacing goes between lines only: 3 lines of height 17 with spacing 2 take 3 * 19 - 2 = 55.
    return static_cast<int>(count) * (fontMetrics().height() + lineSpacing_) - lineSpacing_;
}

QSize Label::sizeHint() const {
    const QFontMetricsF metrics(font());
    const QStringList all = lines(unlimitedWidth);
    double width = 0;
    for (const QString& line : all) width = std::max(width, metrics.horizontalAdvance(line));
    // The spare point is for a last glyph that reaches beyond its advance.
    return QSize(text_.isEmpty() ? 0 : qCeil(width) + 1, heightOfLines(all.size()))
        .grownBy(contentsMargins());
}

/// The widest stretch of text between two places where a line may break: a word of English, a character or
/// two of Japanese. Narrower, a wrapping label would have to break inside a word.
int Label::widestUnbreakable() const {
    // Layouts ask for the minimum size often, and finding the breaks means walking the whole text.
    // The cache is mutable because the size hints are const.
    if (unbreakable_.text == text_ && unbreakable_.font == font()) return unbreakable_.width;
    const QFontMetricsF metrics(font());
    double widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text_);
    // Measures the stretch between each two neighbouring breaks. `toNextBoundary` gives -1 at the
    // end, which also skips the loop for an empty text.
    for (qsizetype start = 0, end = breaks.toNextBoundary(); end > 0;
         start = end, end = breaks.toNextBoundary())
        widest = std::max(widest, metrics.horizontalAdvance(text_.mid(start, end - start).trimmed()));
    unbreakable_ = {text_, font(), qCeil(widest) + 1};
    return unbreakable_.width;
}

QSize Label::minimumSizeHint() const {
    // An eliding label may shrink to about two characters. The font's size must be set in pixels,
    // as `pixelSize` is -1 otherwise.
    const int narrowest = overflow_ == Overflow::wrap ? widestUnbreakable() : 2 * font().pixelSize();
    // Bounded by the size hint, so a very short text doesn't demand more room than it fills.
    const QSize least = sizeHint().boundedTo(QSize(narrowest, heightOfLines(1)).grownBy(contentsMargins()));
    // Squeezed below the lines that it needs at its width, a wrapping label would lose the last of them.
    if (overflow_ != Overflow::wrap) return least;
    // The height is for the present width, or for the least one if the label is narrower still.
    return {least.width(), heightForWidth(std::max(width(), least.width()))};
}

void Label::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The minimum height of a wrapping label depends on its width, so the layout has to ask again.
    // A change of height alone doesn't matter.
    if (overflow_ == Overflow::wrap && event->size().width() != event->oldSize().width()) updateGeometry();
}

int Label::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // A layout may ask about more width than the label can take. Without the limit the text would
    // be counted in too few lines.
    const int room = std::min(width, maximumWidth()) - margins.left() - margins.right();
    return heightOfLines(lines(room).size()) + margins.top() + margins.bottom();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlLook::dimIfDisabled(painter, isEnabled());
    painter.setPen(color_.resolved());
    const QRect box = contentsRect();
    const auto& shown = shapedLines(box.width());
    // The height left over, of which half goes above the text; with `Qt::AlignTop` none does.
    const int spareHeight =
        alignment_.testFlag(Qt::AlignTop) ? 0 : box.height() - heightOfLines(std::ssize(shown));
    // The part of a line's unused width that goes to its left: a line of 60 in a box of 100 starts
    // at 0, 20 or 40.
    const double share = alignment_.testFlag(Qt::AlignRight)     ? 1
                         : alignment_.testFlag(Qt::AlignHCenter) ? 0.5
                                                                 : 0;
    // When the text is taller than the box the spare height is negative; it then starts at the
    // top, so the first line stays visible.
    int baseline = box.top() + std::max(0, spareHeight) / 2 + fontMetrics().ascent();
    for (const ShapedLine& line : shown) {
        line.draw(painter, box.left() + qRound((box.width() - line.width()) * share), baseline);
        baseline += fontMetrics().height() + lineSpacing_;
    }
}

} // namespace kestrun
