#pragma once

#include "foundation/RegisteredComponent.h"

/// Starts the attribution SDK with the developer key of the start-up settings and opens its session.
/// The first service created is the registered one; later ones remove themselves.
class AppsFlyerService : public RegisteredComponent<AppsFlyerService>
{
public:
    /// The identifier the attribution SDK reports the game under.
    static constexpr const char* APP_ID = "spindle-rush";
    /// The object that receives the conversion data.
    static constexpr const char* CONVERSION_OBJECT = "StartUp";

    /// Starts the SDK, lets AnalyticService send to it, and sends "af_open_session".
    void Init();
};
