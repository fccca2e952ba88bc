/*
 * Creates a plain X window, describes it through window manager properties, and maps it until the
 * manager lists it. The properties are set before the first map request, so the manager can read
 * type, struts and size hints when it takes the window on. The XClient is kept by reference and
 * must outlive the window, whose destructor still uses it.
 */
#include "support/desktop/TestWindow.h"

#include "support/desktop/Eventually.h"

namespace kestrun {
namespace {

// Goes through int because converting a negative double straight to unsigned is undefined; this
// way -1 wraps to 0xffffffff.
std::uint32_t word(double value) {
    return static_cast<std::uint32_t>(static_cast<int>(value));
}

} // namespace

TestWindow::Options TestWindow::topDock(const Rect& area) {
    return {
        .area = area,
        .type = "DOCK",
        .strut = {0, 0, word(area.maxY()), 0, 0, 0, 0, 0, word(area.minX()), word(area.maxX() - 1), 0, 0}};
}

TestWindow::Options TestWindow::bottomDock(const Rect& area, double rootHeight) {
    return {.area = area,
            .type = "DOCK",
            .strut = {0, 0, 0, word(rootHeight - area.minY()), 0, 0, 0, 0, 0, 0, word(area.minX()),
                      word(area.maxX() - 1)}};
}

TestWindow::TestWindow(const XClient& x, const Options& options) : x_(x), id_(xcb_generate_id(x.xcb())) {
    const std::uint32_t paleBlue = 0xb0c4de;
    const Rect& area = options.area;
    xcb_create_window(x.xcb(), XCB_COPY_FROM_PARENT, id_, x.root(), static_cast<std::int16_t>(area.x),
                      static_cast<std::int16_t>(area.y), static_cast<std::uint16_t>(area.width),
                      static_cast<std::uint16_t>(area.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &paleBlue);
    x.setText(id_, "_NET_WM_NAME", "UTF8_STRING", options.title);
    // Instance and class name, each with its own terminating null, as WM_CLASS requires.
    x.setText(id_, "WM_CLASS", "STRING", options.className + '\0' + options.className + '\0');
    x.setNumbers(id_, "_NET_WM_WINDOW_TYPE", "ATOM", {x.atom("_NET_WM_WINDOW_TYPE_" + options.type)});
    if (options.transientFor) x.setNumbers(id_, "WM_TRANSIENT_FOR", "WINDOW", {options.transientFor});
    if (!options.strut.empty()) x.setNumbers(id_, "_NET_WM_STRUT_PARTIAL", "CARDINAL", options.strut);
    setSizeHints(options);

    waitUntil("the window manager shows a test window", [&] {
        // Asked each time: a window manager that is just starting can miss the request.
        if (!x.isViewable(id_)) xcb_map_window(x.xcb(), id_);
        return x.isViewable(id_) && std::ranges::count(x.numbers(x.root(), "_NET_CLIENT_LIST"), id_) > 0;
    });
}

TestWindow::~TestWindow() {
    xcb_destroy_window(x_.xcb(), id_);
    // The destroy request could otherwise still sit in the connection's buffer when the destructor
    // returns.
    x_.sync();
}

void TestWindow::setSizeHints(const Options& options) {
    constexpr std::uint32_t userPositionAndSize = 3;
    XClient::Numbers hints(18);
    hints[0] = userPositionAndSize;
    // A size counts only if its flag is set too. A minimum of 200 by 100 makes the flags 3 | 16 =
    // 19 and puts 200 and 100 at indices 5 and 6; an absent size leaves flag and fields alone.
    const auto set = [&](const std::optional<Size>& size, std::uint32_t flag, std::size_t index) {
        if (!size) return;
        hints[0] |= flag;
        hints[index] = word(size->width);
        hints[index + 1] = word(size->height);
    };
    set(options.minimumSize, 1 << 4, 5);
    set(options.maximumSize, 1 << 5, 7);
    x_.setNumbers(id_, "WM_NORMAL_HINTS", "WM_SIZE_HINTS", hints);
}

} // namespace kestrun
