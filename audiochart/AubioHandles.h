#pragma once

#include <aubio/aubio.h>
#include <memory>

namespace audiochart
{

// aubio's objects owned as values: each kind with its own delete function.
struct AubioDeleter
{
    void operator()(fvec_t* v) const { del_fvec(v); }
    void operator()(cvec_t* v) const { del_cvec(v); }
    void operator()(aubio_pvoc_t* v) const { del_aubio_pvoc(v); }
    void operator()(aubio_specdesc_t* v) const { del_aubio_specdesc(v); }
    void operator()(aubio_tempo_t* v) const { del_aubio_tempo(v); }
    void operator()(aubio_pitch_t* v) const { del_aubio_pitch(v); }
};
template <class T> using AubioPtr = std::unique_ptr<T, AubioDeleter>;

/// A view of `count` samples as an aubio vector, without copying (aubio only reads its input).
inline fvec_t FvecView(const float* data, uint_t count)
{
    return fvec_t{count, const_cast<smpl_t*>(data)};
}

} // namespace audiochart
