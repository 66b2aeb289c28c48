/*
 * Passes the play scene controller's page requests on to the loading, revive and result pages,
 * whose pointers are used unchecked and so must be set and stay valid.
 */
#include "screens/PlayScenePages.h"

#include "screens/UIGameComplete.h"
#include "screens/UILoading.h"
#include "screens/UIRevive.h"

void PlayScenePages::EnableLoading(bool enable)
{
    m_loading->Enable(enable);
}

bool PlayScenePages::IsLoadingEnabled() const
{
    return m_loading->IsShown();
}

void PlayScenePages::ShowLoadFailed(const std::string& message)
{
    m_loading->ShowFailure(message);
}

void PlayScenePages::EnableRevive(bool enable)
{
    m_revive->Enable(enable);
}

void PlayScenePages::EnableGameComplete(bool enable)
{
    m_result->Enable(enable);
}
