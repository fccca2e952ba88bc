#include "platform/linux/x11/TextPropertyReader.h"

#include <QString>
#include <array>
#include <clocale>
#include <span>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kestrun {
namespace {

/// Xlib picks its converters by the program's locale, and has none for a locale that it doesn't know, such as
/// ckb_IQ.UTF-8, where it would read no text at all. Every locale that it knows converts the three types
/// alike, so such a locale gives way to "C" for as long as Xlib converts. The switch holds for the whole
/// process, but it is brief and happens only where Xlib would fail otherwise.
class LocaleKnownToXlib {
public:
    explicit LocaleKnownToXlib(bool isCurrentKnown) {
        if (isCurrentKnown) return;
        previous_ = std::setlocale(LC_CTYPE, nullptr);
        std::setlocale(LC_CTYPE, "C");
    }
    LocaleKnownToXlib(const LocaleKnownToXlib&) = delete;
    LocaleKnownToXlib& operator=(const LocaleKnownToXlib&) = delete;
    ~LocaleKnownToXlib() {
        if (previous_) std::setlocale(LC_CTYPE, previous_->c_str());
    }

private:
    std::optional<std::string> previous_;
};

} // namespace

struct TextPropertyReader::Converter {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    /// STRING, UTF8_STRING and COMPOUND_TEXT.
    std::array<Atom, 3> types{};
    std::string checkedLocale;
    bool isCheckedLocaleKnown = true;

    /// Asks Xlib once for each locale, because for a locale that it doesn't know, it reads its tables afresh.
    bool isLocaleKnown() {
        const std::string locale = std::setlocale(LC_CTYPE, nullptr);
        if (locale != checkedLocale) {
            checkedLocale = locale;
            isCheckedLocaleKnown = XSupportsLocale() != 0;
        }
        return isCheckedLocaleKnown;
    }

    std::optional<std::vector<std::string>> convert(Atom type, std::string& bytes) {
        XTextProperty property{.value = reinterpret_cast<unsigned char*>(bytes.data()),
                               .encoding = type,
                               .format = 8,
                               .nitems = bytes.size()};
        char** list = nullptr;
        int count = 0;
        const LocaleKnownToXlib locale(isLocaleKnown());
        // A positive result counts characters that had no equivalent, and the rest is good.
        if (Xutf8TextPropertyToTextList(display.get(), &property, &list, &count) < 0) return std::nullopt;
        const std::unique_ptr<char*, decltype(&XFreeStringList)> owner(list, XFreeStringList);
        std::vector<std::string> items;
        // Xlib copies a UTF8_STRING as it was written, valid or not.
        for (const char* item : std::span(list, static_cast<std::size_t>(count)))
            items.push_back(QString::fromUtf8(item).toStdString());
        return items;
    }
};

TextPropertyReader::TextPropertyReader() : converter_(std::make_unique<Converter>()) {
    Display* display = converter_->display.get();
    if (!display) throw std::runtime_error("can't open the X display");
    char string[] = "STRING", utf8[] = "UTF8_STRING", compound[] = "COMPOUND_TEXT";
    std::array names{string, utf8, compound};
    if (XInternAtoms(display, names.data(), static_cast<int>(names.size()), False,
                     converter_->types.data()) == 0)
        throw std::runtime_error("can't name the text types");
}

TextPropertyReader::~TextPropertyReader() = default;

std::optional<std::vector<std::string>> TextPropertyReader::items(const X11Property& property) {
    for (const Atom type : converter_->types)
        if (auto bytes = property.bytes(static_cast<xcb_atom_t>(type)))
            return converter_->convert(type, *bytes);
    return std::nullopt;
}

std::optional<std::string> TextPropertyReader::text(const X11Property& property) {
    const auto all = items(property);
    if (!all) return std::nullopt;
    return all->empty() ? std::string() : all->front();
}

} // namespace kestrun
