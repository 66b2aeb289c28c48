#pragma once

#include "engine/core/Component.h"

/// A marker component without behaviour.
class Utility : public engine::Component
{
};
