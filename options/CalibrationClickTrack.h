#pragma once

#include "engine/audio/WavFile.h"

#include <memory>

namespace engine
{
class AudioClip;
}

/// The click track the calibration page plays: LEAD_IN_BEATS + TAP_BEATS clicks on the beats of
/// `CalibrationTaps`, the lead-in ones lower, then a second of silence. Each click's first sample is its
/// beat, exactly, since the taps are read against the track's position.
class CalibrationClickTrack
{
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr double CLICK_SECONDS = 0.03;
    static constexpr double LEAD_IN_PITCH = 660.0;
    static constexpr double TAP_PITCH = 1320.0;

    static engine::PcmData Samples();
    static std::shared_ptr<engine::AudioClip> Make();
};
