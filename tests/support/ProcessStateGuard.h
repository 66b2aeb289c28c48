#pragma once

#include <functional>
#include <string_view>
#include <vector>

/// Saves the process-wide state that tests change and puts it back when it goes. Each module's test support
/// (`tests/support/<module>/`) adds the part of its module, and a test program holds the parts of the
/// modules it links (`spindle_test` links them): a part puts its module back to how the process started it,
/// with the module's one reset, and brings back as the guard found them the few values a program may set
/// for all its tests (the engine's time scale and steps, full screen, the render resources, the log switch
/// of `Development`, the platform log's level and whether analytics collects).
///
/// Declare it after what that state points at (captured log lines, a temporary folder) and before the
/// engine: it then restores once the engine is gone, and before those go.
class ProcessStateGuard
{
public:
    using Restore = std::function<void()>;
    /// A module's part: saves what it brings back when a guard is made, and returns how it restores.
    using Part = std::function<Restore()>;

    /// Adds the part of `module` (one of the module folders); called once, by a static of the module's
    /// test support.
    static bool AddPart(std::string_view module, Part part);

    ProcessStateGuard();
    ~ProcessStateGuard();
    ProcessStateGuard(const ProcessStateGuard&) = delete;
    ProcessStateGuard& operator=(const ProcessStateGuard&) = delete;

private:
    std::vector<Restore> m_restores; // the top of the module order first
};
