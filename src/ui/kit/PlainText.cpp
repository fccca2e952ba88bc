#include "ui/kit/PlainText.h"

#include "ui/kit/Conversions.h"

#include <QWidget>

namespace kestrun {

QString PlainText::singleLine(std::string_view text) {
    QString line = toQt(text);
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
    // Left to wrap, it would fold even a few words into a narrow column.
    constexpr qsizetype longestLine = 60;
    const QString plain = toQt(text);
    return QString("<p style='white-space:%1'>%2</p>")
        .arg(plain.size() > longestLine ? "pre-wrap" : "pre", plain.toHtmlEscaped());
}

void setHelp(QWidget* widget, std::string_view text) {
    widget->setToolTip(PlainText::toolTip(text));
    widget->setAccessibleDescription(toQt(text));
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
