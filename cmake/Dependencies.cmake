find_package(Threads REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(PkgConfig REQUIRED)
# To judge who else may write to the folders on the way to ours, and to write files with no more rights
# than their modes give.
pkg_check_modules(Acl REQUIRED IMPORTED_TARGET libacl)
if(KESTRUN_FUZZ)
    return()
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Svg Network)

pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET
    xcb xcb-ewmh xcb-icccm xcb-randr xcb-res xcb-xfixes xcb-xinput xcb-xkb xkbcommon-x11)
# Only for its converter of text properties.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(Gio REQUIRED IMPORTED_TARGET gio-unix-2.0)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)

# Qt's `signals`, `slots` and `emit` macros would clash with GLib's names and with our own.
add_compile_definitions(QT_NO_KEYWORDS)
