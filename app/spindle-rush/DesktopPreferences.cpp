/*
 * Asks GNOME's settings, through GIO, whether animations are switched off. Each step that finds
 * nothing to read gives nullopt, which keeps "unknown" apart from a real yes or no.
 */
#include "app/spindle-rush/DesktopPreferences.h"

#define G_SETTINGS_ENABLE_BACKEND
#include <cstring>
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

std::optional<bool> DesktopPrefersReducedMotion()
{
    // The default source is borrowed and must not be released, unlike the backend, schema and
    // settings objects below.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return std::nullopt;
    // Without a settings store of the desktop's (no dconf), GIO answers from memory: the default, not
    // the player's choice.
    GSettingsBackend* backend = g_settings_backend_get_default();
    const bool memory = std::strcmp(G_OBJECT_TYPE_NAME(backend), "GMemorySettingsBackend") == 0;
    g_object_unref(backend);
    if (memory) return std::nullopt;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE);
    if (!schema) return std::nullopt;
    std::optional<bool> reduced;
    // GSettings ends the program when asked for a key the schema lacks, so the key is looked up
    // first.
    if (g_settings_schema_has_key(schema, "enable-animations"))
    {
        GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
        reduced = !g_settings_get_boolean(settings, "enable-animations");
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return reduced;
}
