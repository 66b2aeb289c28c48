#pragma once

#include <cstdint>

/// Which sinks an analytics event goes to: E (the engine's analytics service), F (the analytics SDK) and
/// A (the attribution SDK). There is no social-network sink: its values fall back on the others.
enum class ANALYTIC_MODULE : std::int32_t
{
    ALL = 0,
    ENGINE = 1,
    FIREBASE = 2,
    APPSFLYER = 3,
    FACEBOOK = 4,
    ENGINE_FIREBASE = 5,
    ENGINE_APPFLYER = 6,
    ENGINE_FACEBOOK = 7,
    ENGINE_FIREBASE_APPSFLYER = 8,
    ENGINE_APPFLYER_FACEBOOK = 9,
    ENGINE_FACEBOOK_FIREBASE = 10,
    ALL_EXCLUDE_APPSFLYER = 11,
};

/// The sinks one module value serves; they are served in the order engine, firebase, appsflyer.
struct AnalyticSinks
{
    bool engine = false;
    bool firebase = false;
    bool appsflyer = false;

    bool operator==(const AnalyticSinks&) const = default;
};

/// The sinks of module; a value outside the table serves all three.
constexpr AnalyticSinks SinksOf(ANALYTIC_MODULE module)
{
    switch (module)
    {
    case ANALYTIC_MODULE::ENGINE: return {true, false, false};
    case ANALYTIC_MODULE::FIREBASE: return {false, true, false};
    case ANALYTIC_MODULE::APPSFLYER: return {false, false, true};
    case ANALYTIC_MODULE::ENGINE_FIREBASE:
    case ANALYTIC_MODULE::ENGINE_FACEBOOK_FIREBASE:
    case ANALYTIC_MODULE::ALL_EXCLUDE_APPSFLYER: return {true, true, false};
    case ANALYTIC_MODULE::ENGINE_APPFLYER:
    case ANALYTIC_MODULE::ENGINE_APPFLYER_FACEBOOK: return {true, false, true};
    case ANALYTIC_MODULE::ENGINE_FACEBOOK: return {false, false, false};
    default: return {true, true, true};
    }
}
