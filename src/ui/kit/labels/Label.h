#pragma once

#include "ui/kit/labels/ShapedLine.h"
#include "ui/kit/look/Color.h"
#include "ui/kit/look/Font.h"

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// Plain text in a font and a colour, centred vertically. Clicks go to the widget behind it.
class Label : public QWidget {
public:
    /// What happens to a text that is wider than the label. Only `wrap` shows line breaks as such.
    enum class Overflow { elideEnd, elideMiddle, wrap };

    Label(std::string_view text, const QFont& font, Color color = Color::primary,
          Overflow overflow = Overflow::elideEnd);
    explicit Label(std::string_view text, TextStyle style = TextStyle::body, Color color = Color::primary,
                   Overflow overflow = Overflow::elideEnd);

    std::string text() const { return text_.toStdString(); }
    virtual void setText(std::string_view text);
    void setColor(Color color);
    /// Left, centre or right; add `Qt::AlignTop` to keep the text at the top of a taller label.
    void setAlignment(Qt::Alignment alignment);
    void setLineSpacing(int spacing);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The lines as they were last painted, and what they were made of.
    struct Painted {
        QString text;
        QFont font;
        int width = -1;
        std::vector<ShapedLine> lines;
    };

    QStringList lines(int width) const;
    const std::vector<ShapedLine>& shapedLines(int width);
    int heightOfLines(qsizetype count) const;
    int widestUnbreakable() const;

    QString text_;
    Color color_;
    Overflow overflow_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    int lineSpacing_ = 0;
    Painted painted_;
    struct Unbreakable {
        QString text;
        QFont font;
        int width = 0;
    };
    mutable Unbreakable unbreakable_;
};

} // namespace kestrun
