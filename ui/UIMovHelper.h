#pragma once

#include "engine/math/Vector3.h"
#include "ui/PreSet.h"

/// A widget that slides between a hidden and a shown local position, stepped by its page once a frame.
/// The hidden position is the shown one plus the local position of a child named "markerOut".
class UIMovHelper : public PreSet
{
public:
    static constexpr float MOV_FACTOR = 1.25f;

    bool m_hideWhenMoveOutFinished = false;
    float m_fSmoothFactor = 0.1f;
    float m_fSmoothOutFactor = 1.0f;
    float m_fSmoothMaxSpeedFactor = 100.0f;

    void SetUp(bool editor) override;

    /// One step of the slide, on the fixed time step.
    void OnUpdate();
    void Show(bool show);
    void Hide(bool hide);
    /// The page tells whether it is hidden.
    void SetParentStatus(bool hide);
    /// Back to the hidden position, factor 0 (once the positions are taken).
    void ResetMe();

    bool IsVisible() const { return !m_hidden && !m_isParentHidden; }
    bool IsHidden() const { return m_hidden; }
    bool IsParentHide() const { return m_isParentHidden; }
    float TransitionFactor() const { return m_fTransitionFactor; }
    float GetCurrentFactor() const { return m_fTransitionFactor; }

    void SetOrgPosition(const engine::Vector3& v) { m_orgPosition = v; }
    void SetOrgHidePosition(const engine::Vector3& v) { m_orgHidePosition = v; }
    const engine::Vector3& GetOrgPosition() const { return m_orgPosition; }
    const engine::Vector3& GetOrgHidePosition() const { return m_orgHidePosition; }

protected:
    void Awake() override;

private:
    engine::Vector3 m_orgHidePosition;
    engine::Vector3 m_orgPosition;
    bool m_hidden = false;
    bool m_isParentHidden = false;
    engine::GameObject* m_markerOut = nullptr;
    float m_fTransitionFactor = 0.0f;
    engine::GameObject* m_transform = nullptr;
    bool m_bSetUp = false;
    float m_gcE = 0.001f;
    float m_gcOldTransitionFactor = 0.0f;
    float m_gcDeltaTime = 0.0f;
};
