/*
 * Overrides Fusion's colours, sizes, geometry and painting, and passes on whatever it doesn't
 * handle. Qt first asks for sizes and part rectangles, then calls the draw methods, so the padding
 * constants are shared by both sides and must change together. Painting is done by the free
 * functions above the class's methods, with `ControlLook` and `MenuLook` supplying the common
 * shapes and menu rows. `scrollBarPart` answers Qt's geometry questions and also places the
 * painted thumb, so clicks land where the thumb is seen.
 */
#include "ui/kit/theme/Style.h"

#include "ui/kit/theme/ControlLook.h"
#include "ui/kit/theme/MenuLook.h"
#include "ui/kit/theme/Palettes.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace kestrun {

namespace {

constexpr int indicatorSide = 16;
constexpr int knobSide = 18;
constexpr int fieldPadding = 6;
constexpr int pickerPadding = 10;
constexpr int pickerArrowWidth = 24;

/// Lets a drawing change the painter freely, and dims it for a disabled control.
class Drawing {
public:
    Drawing(QPainter& painter, const QStyleOption& option) : painter_(painter) {
        // Saving must come before dimming, so that the destructor's restore also brings the
        // opacity back.
        painter_.save();
        ControlLook::dimIfDisabled(painter_, option.state.testFlag(QStyle::State_Enabled));
    }
    // A copy would restore the painter twice for a single save.
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing() { painter_.restore(); }

private:
    QPainter& painter_;
};

// Qt gives a line edit with its frame turned off a line width of 0. Size, contents rectangle and
// background all ask this function, so such a field consistently gets no padding or background
// from us.
bool hasFrame(const QStyleOption* option) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    return frame && frame->lineWidth > 0;
}

void paintField(QPainter& painter, const QStyleOption& option) {
    // Unlike the focus ring, this border shows for any focus, since a text field that was clicked
    // is where typing goes.
    const bool hasFocus = option.state.testFlag(QStyle::State_HasFocus);
    Surface{ControlLook::radius, Color::controlBackground,
            hasFocus ? Color::accent : Color::primary.opacity(0.18), hasFocus ? 2.0 : 1.0}
        .paint(painter, option.rect);
}

void paintIndicator(QPainter& painter, const QStyleOption& option, bool isRadio) {
    const QRectF box = option.rect;
    const double radius = isRadio ? Surface::capsule : 4;
    if (!option.state.testFlag(QStyle::State_On)) {
        const double edge = option.state.testFlag(QStyle::State_MouseOver) ? 0.5 : 0.32;
        Surface{radius, Color::controlBackground, Color::primary.opacity(edge)}.paint(painter, box);
    } else {
        Surface{radius, Color::accent}.paint(painter, box);
        // The dot is what remains of the 16 wide circle after 5 on each side, so 6 across.
        if (isRadio)
            Surface{radius, Color::white}.paint(painter, box.adjusted(5, 5, -5, -5));
        else
            ControlLook::paintCheckMark(painter, box.center(), Color::white);
    }
    ControlLook::paintFocusRing(painter, box, radius, option.state);
}

void paintItemBackground(QPainter& painter, const QStyleOption& option) {
    // Selection wins over hover, and a row with neither keeps the background of its list.
    if (option.state.testFlag(QStyle::State_Selected))
        Surface{ControlLook::radius, Color::accent}.paint(painter, option.rect);
    else if (option.state.testFlag(QStyle::State_MouseOver))
        Surface{ControlLook::radius, Color::primary.opacity(0.06)}.paint(painter, option.rect);
}

void paintPicker(QPainter& painter, const QStyleOption& option) {
    const QRectF box = option.rect;
    ControlLook::paintBezel(painter, box, option.state);
    // In a box 100 wide the arrows sit at 100 - 12 - 1 = 87, inside the 24 that the edit field
    // leaves free.
    const QPointF arrows(box.right() - pickerArrowWidth / 2.0 - 1, box.center().y());
    ControlLook::paintChevron(painter, arrows - QPointF(0, 3.25), Qt::UpArrow, Color::secondary);
    ControlLook::paintChevron(painter, arrows + QPointF(0, 3.25), Qt::DownArrow, Color::secondary);
}

void paintSlider(QPainter& painter, const QStyleOption& option, const QRectF& handle) {
    // The track is 4 thick and centred on the handle. It is painted in full first, then shortened
    // to the handle's centre and painted over in the accent colour.
    QRectF track(option.rect.x() + 1, handle.center().y() - 2, option.rect.width() - 2, 4);
    Surface{Surface::capsule, Color::primary.opacity(0.16)}.paint(painter, track);
    track.setRight(handle.center().x());
    Surface{Surface::capsule, Color::accent}.paint(painter, track);
    // The handle Qt lays out is 20 wide and the knob 18. The spare 1 on each side leaves room for
    // the knob's shadow.
    const QRectF knob = handle.adjusted(1, 1, -1, -1);
    ControlLook::paintKnob(painter, knob);
    ControlLook::paintFocusRing(painter, knob, Surface::capsule, option.state);
}

void paintScrollThumb(QPainter& painter, const QStyleOptionSlider& bar, const QRectF& thumb) {
    // With nothing to scroll there is no thumb.
    if (bar.minimum == bar.maximum) return;
    const bool isActive = bar.state.testAnyFlags(QStyle::State_MouseOver | QStyle::State_Sunken);
    // Of the bar's 10, the thumb fills 5. The wider inset is on the side facing the content: left
    // for a vertical bar, top for a horizontal one.
    const QMarginsF inset = bar.orientation == Qt::Vertical ? QMarginsF(4, 1, 1, 1) : QMarginsF(1, 4, 1, 1);
    Surface{Surface::capsule, Color::primary.opacity(isActive ? 0.45 : 0.24)}.paint(painter, thumb - inset);
}

/// A scroll bar is all groove: it has no arrow buttons.
QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part) {
    const bool isVertical = bar.orientation == Qt::Vertical;
    const int length = isVertical ? bar.rect.height() : bar.rect.width();
    // The sum is done in `double` because the distance between two extreme integers can overflow.
    // The lower bound of 1 avoids a division by zero when range and page step are both 0.
    const double whole = std::max(1.0, static_cast<double>(bar.maximum) - bar.minimum + bar.pageStep);
    // The thumb's share of the groove is the page's share of the whole. A range of 0 to 300 with a
    // page step of 100 in a groove of 200 gives 100 / 400 * 200 = 50. It stays at least 28 long to
    // be easy to grab, but never outgrows the groove.
    const int thumb = std::min(length, std::max(28, qRound(bar.pageStep / whole * length)));
    // The thumb travels over what it leaves free. In the example that is 150, so position 150 of
    // 300 starts it at 75.
    const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                      length - thumb, bar.upsideDown);
    // `to` is exclusive, so neighbouring parts meet without overlapping: 0 to 75, 75 to 125 and
    // 125 to 200 in the example.
    const auto span = [&](int from, int to) {
        return isVertical ? QRect(0, from, bar.rect.width(), to - from)
                          : QRect(from, 0, to - from, bar.rect.height());
    };
    switch (part) {
    case QStyle::SC_ScrollBarGroove: return span(0, length);
    case QStyle::SC_ScrollBarSubPage: return span(0, start);
    case QStyle::SC_ScrollBarSlider: return span(start, start + thumb);
    case QStyle::SC_ScrollBarAddPage: return span(start + thumb, length);
    // Arrow buttons and other parts get an empty rectangle, which takes no clicks.
    default: return {};
    }
}

} // namespace

void Style::polish(QPalette& palette) {
    // An unset variable reads as an empty string, which names no dark theme.
    palette = Palettes::chosen(palette, qEnvironmentVariable("GTK_THEME"));
}

void Style::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Makes Qt repaint the button when the pointer enters or leaves; the hover shade depends on
    // it.
    if (widget->inherits("QAbstractButton")) widget->setAttribute(Qt::WA_Hover);
    // Qt keeps a palette of its own for tooltips, which stays black on yellow in the dark.
    if (widget->inherits("QTipLabel")) widget->setForegroundRole(QPalette::WindowText);
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return indicatorSide;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing: return 7;
    case PM_SliderLength:
    case PM_SliderThickness:
    // The knob plus the 1 on each side that `paintSlider` takes off again.
    case PM_SliderControlThickness: return knobSide + 2;
    case PM_ScrollBarExtent: return 10;
    case PM_MenuPanelWidth: return 1;
    case PM_MenuVMargin: return 4;
    case PM_ToolTipLabelFrameWidth: return 5;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* result) const {
    switch (hint) {
    case SH_UnderlineShortcut:
    case SH_EtchDisabledText:
    case SH_ScrollBar_ContextMenu:
    // Titled sections become plain separators, the only kind that `MenuLook` paints.
    case SH_Menu_SupportsSections: return false;
    // A menu taller than the screen scrolls instead of breaking into columns.
    case SH_Menu_Scrollable: return true;
    // A left click on the track moves the handle straight there instead of by a page.
    case SH_Slider_AbsoluteSetButtons: return Qt::LeftButton;
    default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                              const QWidget* widget) const {
    // Contents 20 high give the common 28; contents 30 high give 34.
    const int height = std::max(ControlLook::height, contents.height() + 4);
    if (type == CT_LineEdit && hasFrame(option)) return {contents.width() + 2 * fieldPadding, height};
    // Contents 100 wide give 138. `subControlRect` takes 34 of it for padding and arrows, which
    // leaves the text 4 to spare.
    if (type == CT_ComboBox) return {contents.width() + pickerPadding + pickerArrowWidth + 4, height};
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        item && type == CT_MenuItem)
        return MenuLook::itemSize(*item);
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    return type == CT_ItemViewItem ? size + QSize(0, 8) : size;
}

QRect Style::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    // Takes off at the sides exactly what `sizeFromContents` added.
    if (element == SE_LineEditContents && hasFrame(option))
        return option->rect.adjusted(fieldPadding, 1, -fieldPadding, -1);
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    // The icon moves as a whole, while the text gives up room on its left and keeps its right
    // edge, so it doesn't spill out of the row.
    if (element == SE_ItemViewItemDecoration) return rect.translated(4, 0);
    return element == SE_ItemViewItemText ? rect.adjusted(6, 0, 0, 0) : rect;
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                            const QWidget* widget) const {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        bar && control == CC_ScrollBar)
        return scrollBarPart(*bar, part);
    // The text starts 10 from the left here. The popup below starts at 10 - 36 = -26, and its
    // titles, 36 further in, arrive at 10 as well.
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return option->rect.adjusted(pickerPadding, 0, -pickerArrowWidth, 0);
    // The list's titles line up with the picker's, and its check mark stands out to the left.
    if (control == CC_ComboBox && part == SC_ComboBoxListBoxPopup)
        return option->rect.adjusted(pickerPadding - MenuLook::checkableTitleOffset, 0, 0, 0);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    // Covers the fallback too, so primitives that Fusion draws are dimmed like ours.
    const Drawing drawing(*painter, *option);
    switch (element) {
    // Drawn elsewhere or not wanted: focus is shown by our own ring, and the panels of line edits
    // and menus already include their borders.
    case PE_FrameFocusRect:
    case PE_FrameLineEdit:
    case PE_FrameMenu:
    case PE_PanelItemViewRow: return;
    case PE_PanelLineEdit:
        if (hasFrame(option)) paintField(*painter, *option);
        return;
    case PE_PanelButtonCommand: return ControlLook::paintBezel(*painter, option->rect, option->state);
    case PE_IndicatorCheckBox: return paintIndicator(*painter, *option, false);
    case PE_IndicatorRadioButton: return paintIndicator(*painter, *option, true);
    case PE_PanelItemViewItem: return paintItemBackground(*painter, *option);
    case PE_Frame: return Surface{.border = Color::primary.opacity(0.2)}.paint(*painter, option->rect);
    case PE_PanelMenu:
    case PE_PanelTipLabel:
        // Undoes the dimming, because a popup's background must stay opaque whatever state its
        // option reports.
        painter->setOpacity(1);
        return Surface{0, Color::windowBackground, Color::primary.opacity(0.2)}.paint(*painter, option->rect);
    default: return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    // `PE_PanelMenu` has already filled the menu's background.
    if (element == CE_MenuEmptyArea) return;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Other elements leave before `Drawing` is set up. Fusion builds many of them from primitives,
    // which come back through `drawPrimitive` and are dimmed there.
    if (!item || element != CE_MenuItem) return QProxyStyle::drawControl(element, option, painter, widget);
    const Drawing drawing(*painter, *option);
    MenuLook::paintItem(*painter, *item, widget);
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const {
    const Drawing drawing(*painter, *option);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // A vertical slider goes to Fusion, because `paintSlider` lays its track from left to right
    // only. A scroll bar gets just its thumb, without a painted groove.
    if (control == CC_ComboBox)
        paintPicker(*painter, *option);
    else if (slider && control == CC_Slider && slider->orientation == Qt::Horizontal)
        paintSlider(*painter, *option, subControlRect(control, option, SC_SliderHandle, widget));
    else if (slider && control == CC_ScrollBar)
        paintScrollThumb(*painter, *slider, scrollBarPart(*slider, SC_ScrollBarSlider));
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace kestrun
