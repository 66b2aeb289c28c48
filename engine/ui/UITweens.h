#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine::ui
{

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of widgets. Each targets the component it changes (`Tweens::Kill(&image)`) and dies with it.
// Scales are the transform's: `engine::DOScale(widget->transform(), ...)`.
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
Tween DOColor(Graphic& graphic, const Color& endValue, float duration);
Tween DOFillAmount(Image& image, float endValue, float duration);
Tween DOAnchorPos(RectTransform& rect, const Vector2& endValue, float duration);
Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration);
Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration);
Tween DOSizeDelta(RectTransform& rect, const Vector2& endValue, float duration);

} // namespace engine::ui
