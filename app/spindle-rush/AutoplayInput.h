#pragma once

#include "run/Autoplay.h"

namespace engine
{
class HeadlessBackend;
}

/// The automatic player's hands on the headless backend: its pointer, its keys and its pad's stick as injected input.
class AutoplayInput
{
public:
    static Autoplay::PointerSink Pointer(engine::HeadlessBackend& backend);
    static Autoplay::KeySink Keys(engine::HeadlessBackend& backend);
    static Autoplay::StickSink Stick(engine::HeadlessBackend& backend);
    /// Every play scene that the session loads from now on gets an automatic player in `mode`, also the
    /// runs reached through the menu.
    static void DriveEveryRun(AutoplayMode mode, engine::HeadlessBackend& backend);
};
