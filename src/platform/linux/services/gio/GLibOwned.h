#pragma once

#include <gio/gio.h>

#include <memory>

namespace kestrun {

/// Gives back whatever GLib handed over, in the way that its type asks for.
struct GLibRelease {
    void operator()(char* text) const { g_free(text); }
    void operator()(char** texts) const { g_strfreev(texts); }
    void operator()(GError* error) const { g_error_free(error); }
    void operator()(GKeyFile* file) const { g_key_file_unref(file); }
    void operator()(GList* objects) const { g_list_free_full(objects, g_object_unref); }
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
    void operator()(GVariant* value) const { g_variant_unref(value); }
    void operator()(GAppInfo* object) const { g_object_unref(object); }
    void operator()(GAppInfoMonitor* object) const { g_object_unref(object); }
    void operator()(GDBusConnection* object) const { g_object_unref(object); }
    void operator()(GObject* object) const { g_object_unref(object); }
    void operator()(GSettings* object) const { g_object_unref(object); }
};

template <typename Value>
using GLibOwned = std::unique_ptr<Value, GLibRelease>;

} // namespace kestrun
