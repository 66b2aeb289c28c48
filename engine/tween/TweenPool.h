#pragma once

#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace engine::detail
{

/// Where a dead tween record goes back to.
class TweenPoolBase
{
public:
    virtual ~TweenPoolBase() = default;
    virtual void Release(TweenCore& core) = 0;
};

/// Records of one kind of tween. Records are made once and reused, never freed while the pool lives,
/// so the steady state of a game allocates nothing and an old handle never points at freed memory.
template <class Record> class TweenPool final : public TweenPoolBase
{
public:
    Record& Acquire()
    {
        Record* record;
        if (m_free.empty())
        {
            m_all.push_back(std::make_unique<Record>());
            record = m_all.back().get();
            record->m_pool = this;
            m_free.reserve(m_all.size()); // so that Release never allocates
        }
        else
        {
            record = m_free.back();
            m_free.pop_back();
        }
        record->m_alive = true;
        return *record;
    }

    void Release(TweenCore& core) override
    {
        core.Reset();
        m_free.push_back(static_cast<Record*>(&core));
    }

    std::size_t Size() const { return m_all.size(); }

private:
    std::vector<std::unique_ptr<Record>> m_all;
    std::vector<Record*> m_free;
};

} // namespace engine::detail
