#include "ui/kit/PlainText.h"

#include "core/text/Excerpt.h"
#include "ui/kit/Conversions.h"

#include <QFontMetrics>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace kestrun {

QString PlainText::shown(std::string_view text) {
    return toQt(withoutDirectionControls(text));
}

QString PlainText::singleLine(std::string_view text) {
    QString line = shown(text);
    for (QChar& character : line) {
        const auto category = character.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            character = u' ';
    }
    return line;
}

QString PlainText::title(std::string_view text) {
    return singleLine(text).replace("&", "&&");
}

QString PlainText::toolTip(std::string_view text) {
    if (text.empty()) return {};
    // Qt can't be told that a tooltip is plain, so it gets markup that says exactly the text.
    const QString plain = shown(text);
    // Left to wrap a long one, Qt would fold it into a narrow column of a few words; a table of a fixed width
    // makes it wrap at a width that reads well, in Japanese too, which has no spaces to break at.
    constexpr int readableWidth = 320;
    const QFontMetrics metrics(QToolTip::font());
    const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= readableWidth; };
    if (std::ranges::all_of(plain.split('\n'), fits))
        return QString("<p style='white-space:pre'>%1</p>").arg(plain.toHtmlEscaped());
    return QString("<table width=%1 cellspacing=0 cellpadding=0><tr><td style='white-space:pre-wrap'>%2"
                   "</td></tr></table>")
        .arg(QString::number(readableWidth), plain.toHtmlEscaped());
}

void setHelp(QWidget* widget, std::string_view text) {
    widget->setToolTip(PlainText::toolTip(text));
    widget->setAccessibleDescription(PlainText::shown(text));
}

std::string brokenAtSentences(std::string_view text) {
    const QString whole = toQt(text);
    QString broken;
    for (qsizetype index = 0; index < whole.size(); ++index) {
        broken += whole[index];
        if (whole[index] == u'。' && index + 1 < whole.size() &&
            !QStringView(u"\n」）)").contains(whole[index + 1]))
            broken += u'\n';
    }
    return fromQt(broken);
}

} // namespace kestrun
