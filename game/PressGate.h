#pragma once

/// Which presses reach the run. A press of the pointer, of an aim key or a push of the pad's stick counts only when it
/// began while nothing covered the play scene (a page or a full-screen advertisement), and only while nothing covers
/// it: the click that closes a page or an advertisement, and a finger held on from it, neither starts the
/// run nor moves the aim.
class PressGate
{
public:
    /// Once a frame, before anything reads the presses: `covered` is what the player saw as this frame's
    /// presses began.
    void Observe(bool covered);
    /// The pointer is down on a press that counts.
    bool PointerTaken() const { return m_pointer && !m_covered; }
    /// An aim key (or the stick) is down on a press that counts.
    bool KeysTaken() const { return m_keys && !m_covered; }

private:
    bool m_pointer = false;
    bool m_keys = false;
    bool m_covered = false;
};
