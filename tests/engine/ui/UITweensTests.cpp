/*
 * Runs several tweens at once on a widget and its canvas group, stepping them by hand through
 * Tweens::Update, and checks them half-way, at their ends and after their target is destroyed.
 */
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;
using namespace engine::ui;

TEST_F(UITest, WidgetTweensReachTheirEndsAndDieWithTheirObjects)
{
    GameObject* canvas = MakeCanvas("Canvas");
    auto* group = canvas->AddComponent<CanvasGroup>();
    GameObject* go = MakeImage(canvas, "Widget", {100, 100});
    auto* image = go->GetComponent<Image>();
    auto* rect = go->GetComponent<RectTransform>();
    image->type = Image::Type::Filled;

    DOFade(*group, 0.25f, 0.5f);
    DOColor(*image, Color::red(), 0.5f);
    DOFillAmount(*image, 0.0f, 0.5f);
    DOAnchorPos(*rect, {437, -20}, 0.5f).SetEase(Ease::InOutSine);
    DOSizeDelta(*rect, {300, 50}, 0.5f);
    Tweens::Update(0.25f, 0.25f);
    EXPECT_GT(group->alpha, 0.25f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_NEAR(rect->anchoredPosition().x, 437.0f * 0.5f, 1e-3); // InOutSine is half-way at half time
    // The steps add up to 0.55, past the 0.5 duration, so the exact comparisons below also show
    // that a tween stops on its end value without overshooting.
    Tweens::Update(0.3f, 0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(image->color(), Color::red());
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(437, -20));
    EXPECT_EQ(rect->sizeDelta(), Vector2(300, 50));

    DOAnchorPosX(*rect, 0.0f, 1.0f);
    DOFade(*image, 0.0f, 1.0f);
    // A zero step leaves both one-second tweens unfinished, so they are still running when the
    // widget is destroyed.
    Tweens::Update(0.0f, 0.0f);
    EXPECT_TRUE(Tweens::IsTweening(rect));
    engine::Destroy(go);
    Frames(1);
    Tweens::Update(0.5f, 0.5f); // must not write into the destroyed widget
    EXPECT_FALSE(Tweens::IsTweening(rect));
}
