#pragma once

#include "tools/ui-art/Shape.h"

namespace uiart
{

/// The icon shapes, drawn on a 128 x 128 grid with one stroke weight so that they sit together.
/// Other pictures scale and place them where they need one.
class Glyphs
{
public:
    static constexpr float GRID = 128.0f;

    static Shape Play();
    static Shape Pause();
    static Shape Home();
    static Shape Replay();
    static Shape Gear();
    static Shape Close();
    static Shape Back();
    static Shape MusicNote();
    static Shape Speaker();
    static Shape SpeakerWaves();
    static Shape SpeakerMuted();
    static Shape Vibration();
    static Shape Lock();
    static Shape VideoCamera();
    static Shape Download();
    static Shape Check();
    static Shape Menu();
    static Shape Picture();
    static Shape Crown();
    static Shape Heart();
    static Shape Star();
    static Shape Plus();
    /// The shape with a diagonal bar across it and a gap cut around the bar, for the "off" icons.
    static Shape Slashed(const Shape& shape);
};

} // namespace uiart
