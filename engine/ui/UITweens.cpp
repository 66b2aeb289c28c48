/*
 * Builds tweens that animate one property of a widget from its present value to an end value. Each
 * function hands Tweens::To a getter, a setter, the end value and the duration, then passes the
 * tween through Bind, which ties it to the widget. The tween is returned so that the caller can go
 * on configuring it.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/ObjectLink.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{
namespace
{
// The getters and setters hold plain references to the widget, so the link must end the tween when
// the object goes; without it they would touch a dead object. The target is the component's
// address, the one to pass to Tweens::Kill.
template <class T> Tween Bind(Tween tween, T& object)
{
    return tween.SetTarget(&object).SetLink(LinkTo(object));
}
} // namespace

Tween DOFade(CanvasGroup& group, float endAlpha, float duration)
{
    return Bind(Tweens::To<float>([&group] { return group.alpha; }, [&group](const float& a) { group.alpha = a; },
                                  endAlpha, duration),
                group);
}

Tween DOFade(Graphic& graphic, float endAlpha, float duration)
{
    return Bind(Tweens::To<float>([&graphic] { return graphic.alpha(); },
                                  [&graphic](const float& a) { graphic.SetAlpha(a); }, endAlpha, duration),
                graphic);
}

Tween DOColor(Graphic& graphic, const Color& endValue, float duration)
{
    // Every step writes a whole colour, alpha included, so endValue must carry the alpha wanted at
    // the end.
    return Bind(Tweens::To<Color>([&graphic] { return graphic.color(); },
                                  [&graphic](const Color& c) { graphic.SetColor(c); }, endValue, duration),
                graphic);
}

Tween DOFillAmount(Image& image, float endValue, float duration)
{
    return Bind(Tweens::To<float>([&image] { return image.fillAmount(); },
                                  [&image](const float& f) { image.SetFillAmount(f); }, endValue, duration),
                image);
}

Tween DOAnchorPos(RectTransform& rect, const Vector2& endValue, float duration)
{
    // Writes both axes, so it competes with a single-axis tween running on the same rectangle.
    return Bind(Tweens::To<Vector2>([&rect] { return rect.anchoredPosition(); },
                                    [&rect](const Vector2& p) { rect.SetAnchoredPosition(p); }, endValue, duration),
                rect);
}

Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration)
{
    return Bind(Tweens::To<float>([&rect] { return rect.anchoredPosition().x; },
                                  [&rect](const float& x) {
                                      // Reads y afresh at each step instead of capturing it at the
                                      // start, so a DOAnchorPosY tween can run alongside.
                                      rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
                                  },
                                  endValue, duration),
                rect);
}

Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration)
{
    return Bind(Tweens::To<float>([&rect] { return rect.anchoredPosition().y; },
                                  [&rect](const float& y) {
                                      // Likewise keeps whatever x is at this moment.
                                      rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
                                  },
                                  endValue, duration),
                rect);
}

Tween DOSizeDelta(RectTransform& rect, const Vector2& endValue, float duration)
{
    return Bind(Tweens::To<Vector2>([&rect] { return rect.sizeDelta(); },
                                    [&rect](const Vector2& s) { rect.SetSizeDelta(s); }, endValue, duration),
                rect);
}

} // namespace engine::ui
