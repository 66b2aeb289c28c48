/*
 * Drives pages and the message box through frames, taps and key presses, and checks their
 * stacking, touch blocking, fades, navigation and focus. Pages are made under one handler, which
 * orders them and knows which is on top. The tests run a frame after making pages and before
 * enabling them, and run more frames wherever a fade has to move on before input counts. The
 * message box tests add a receiver page beneath the box, which records both the answers and any
 * click that leaks through.
 */
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "tests/ui/PageTestFixture.h"
#include "ui/PageFocus.h"

#include <set>

using namespace engine;
using namespace engine::ui;

TEST_F(PageTest, ModalPageOnTopSwitchesOffTouchesBelowUntilItCloses)
{
    auto* a = MakePage<PageA>("A", false);
    auto* b = MakePage<PageB>("B", true);
    auto* c = MakePage<PageC>("C", false);
    Frames(1);
    a->Enable(true);
    c->Enable(true); // not modal: A keeps its touches
    EXPECT_TRUE(a->IsRaycasterEnable());
    EXPECT_FALSE(c->IsModalUI());
    b->Enable(true);
    EXPECT_GT(b->GetSortingOrder(), c->GetSortingOrder());
    EXPECT_GT(c->GetSortingOrder(), a->GetSortingOrder());
    EXPECT_EQ(handler->LastMenu(), b);
    // Active pages are listed from the top down: B, enabled last, then C, then A.
    EXPECT_EQ(handler->ActivedMenus(), (std::vector<UIPage*>{b, c, a}));
    EXPECT_TRUE(b->IsRaycasterEnable());
    EXPECT_FALSE(c->IsRaycasterEnable());
    EXPECT_FALSE(a->IsRaycasterEnable());
    EXPECT_TRUE(a->HasMenuOverlay());
    EXPECT_TRUE(b->IsOnTopUI());

    // Closing the modal page gives touches back to both pages below, not just to C, the new top
    // one.
    b->Enable(false);
    EXPECT_TRUE(a->IsRaycasterEnable());
    EXPECT_TRUE(c->IsRaycasterEnable());
    EXPECT_EQ(handler->LastMenu(), c);
}

TEST_F(PageTest, EnablingAnEnabledPageMovesItOnTopAndRestartsItsFade)
{
    auto* a = MakePage<PageA>("A", false);
    auto* b = MakePage<PageB>("B", false);
    Frames(1);
    a->Enable(true);
    b->Enable(true);
    // Lets the fade reach exactly 1, so the 0 read below can come only from the second Enable.
    Frames(60);
    EXPECT_EQ(a->Factor(), 1.0f);
    a->Enable(true);
    EXPECT_EQ(a->Factor(), 0.0f);
    EXPECT_EQ(a->Group()->alpha, 0.0f);
    EXPECT_GT(a->GetSortingOrder(), b->GetSortingOrder());
    EXPECT_EQ(handler->LastMenu(), a);
}

TEST_F(PageTest, FadeDrivesGroupAlphaAndDarkPanelAndHidesBelowOnePercent)
{
    auto* a = MakePage<PageA>("A", true);
    Frames(1);
    EXPECT_FALSE(a->gameObject()->activeSelf()); // pages start hidden
    a->Enable(true);
    float previous = 0.0f;
    for (int i = 0; i < 90; ++i)
    {
        Frames(1);
        EXPECT_GE(a->Factor(), previous); // a critically damped spring never overshoots
        previous = a->Factor();
        EXPECT_EQ(a->Group()->alpha, a->Factor());
        // The dark panel follows the same factor at 0.9 of its strength: at factor 0.5 its alpha
        // is 0.45.
        EXPECT_NEAR(a->DarkPanel()->alpha(), 0.9f * a->Factor(), 1e-6);
    }
    EXPECT_EQ(a->Factor(), 1.0f);

    a->Enable(false);
    // Touches stop as soon as the page is disabled, while it is still visible and fading out.
    EXPECT_FALSE(a->Group()->blocksRaycasts);
    int frames = 0;
    // The limit of 600 frames ends the loop even if the page never hides.
    while (a->gameObject()->activeSelf() && frames < 600)
    {
        // Read before the frame, so after the loop this is the factor of the last frame in which
        // the page was active.
        previous = a->Factor();
        Frames(1);
        ++frames;
    }
    EXPECT_GE(previous, 0.01f); // still shown on the frame before
    EXPECT_FALSE(a->IsVisible());
    EXPECT_EQ(a->Factor(), 0.0f);
    // Rules out a page that vanishes at once instead of fading.
    EXPECT_GT(frames, 10);
}

TEST_F(PageTest, BackKeyWaitsForTheFadeIn)
{
    auto* a = MakePage<PageA>("A", false);
    Frames(1);
    a->Enable(true);
    PressKey(KeyCode::Escape);
    Frames(1);
    EXPECT_LT(a->Factor(), 0.9f);
    EXPECT_EQ(a->backs, 0);
    Frames(60);
    PressKey(KeyCode::Escape);
    Frames(1);
    // Exactly one: the early press was dropped, not held back until the fade had run.
    EXPECT_EQ(a->backs, 1);
}

TEST_F(PageTest, HeadlessTapOnANamedButtonReachesThePagesClickHandler)
{
    auto* a = MakePage<PageA>("A", false);
    AddButton(a->MainHolder(), "ButtonReplay", {0, -200});
    a->UpdateButtonOnClickedListenter(true);
    Frames(1);
    a->Enable(true);
    Frames(30);
    // The screen centre is (360, 640), so the button placed at (0, -200) is tapped at y 440. The
    // tap at the centre lands on ButtonHome, which the page already has.
    Tap({360, 640 - 200});
    Tap({360, 640});
    EXPECT_EQ(a->clicks, (std::vector<std::string>{"ButtonReplay", "ButtonHome"}));
}

TEST_F(PageTest, StackNavigationAndGotoByIndex)
{
    auto* a = MakePage<PageA>("A", false);
    auto* b = MakePage<PageB>("B", false);
    MakePage<PageC>("C", false);
    auto* d = MakePage<PageD>("D", false);
    MakePage<PageE>("E", false);
    Frames(1);
    ASSERT_EQ(handler->Menus().size(), 5u);
    EXPECT_EQ(handler->GetMenu<PageD>(), d);
    // Indices start at 0 in the order the pages were made, so the fourth page has index 3.
    EXPECT_EQ(d->GetIndex(), 3);

    handler->GotoMenu(typeid(PageA));
    handler->GotoMenu(typeid(PageB));
    EXPECT_EQ(handler->MenuStack(), (std::vector<UIPage*>{a, b}));
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_TRUE(handler->IsCurrMenu(typeid(PageB)));
    // Popping B enables A again and gives it a fresh place on top, above B's order.
    handler->PopMenu();
    EXPECT_EQ(handler->GetCurrMenu(), a);
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_GT(a->GetSortingOrder(), b->GetSortingOrder());

    // An index past the end wraps round the five pages: 7 - 5 = 2, which is page C. Going by index
    // also empties the stack that the calls by type built.
    handler->GotoMenu(7);
    for (UIPage* page : handler->Menus()) EXPECT_EQ(page->gameObject()->activeSelf(), page->GetIndex() == 2);
    EXPECT_TRUE(handler->IsMenuEnabled(typeid(PageC)));
    EXPECT_TRUE(handler->MenuStack().empty());
}

/// A message box laid out like the game's: title bar, message, three buttons, dark panel behind.
class MessageBoxTest : public PageTest
{
public:
    MessageBoxTest()
    {
        GameObject* go = MakePageObject(handlerObject, "MessageBox", true);
        // The panel is a button too, so that a tap outside the box can count as an answer.
        go->FindChild("DarkPanel")->AddComponent<Button>();
        GameObject* holder = go->FindChild("Holder");
        GameObject* title = MakeImage(holder, "TitleBar", {600, 80}, {0, 300});
        GameObject::Create("TitleText", title)->AddComponent<Text>();
        GameObject::Create("MessageText", holder)->AddComponent<Text>();
        for (auto [name, at] :
             {std::pair{"PrimaryButton", Vector2{0, -100}}, std::pair{"SecondaryButton", Vector2{-150, -250}},
              std::pair{"TertiaryButton", Vector2{150, -250}}})
            GameObject::Create("Caption", AddButton(holder, name, at))->AddComponent<Text>("Caption");
        // Added once its named children exist, so the box can find its texts and buttons.
        box = go->AddComponent<UIMessageBox>();
        receiver = MakePage<PageA>("Receiver", false);
        Frames(1);
        // Enabled before any message is shown, so the box opens above it and has touches to block.
        receiver->Enable(true);
    }
    GameObject* ButtonObject(const char* name) const { return box->MainHolder()->FindChild(name); }

    UIMessageBox* box = nullptr;
    PageA* receiver = nullptr;
};

TEST_F(MessageBoxTest, TwoAnswersCentreTheSecondButtonAndBackAnswersThePrimary)
{
    // MB::INVALID marks an answer that is not offered, and its button is hidden.
    box->ShowMessage("Quit?", "Leave the song?", MB::YES, MB::NO, MB::INVALID, receiver, "quit");
    EXPECT_TRUE(ButtonObject("PrimaryButton")->activeSelf());
    EXPECT_TRUE(ButtonObject("SecondaryButton")->activeSelf());
    EXPECT_FALSE(ButtonObject("TertiaryButton")->activeSelf());
    // With no third answer the second button moves from x -150 to the middle; its height stays.
    EXPECT_EQ(ButtonObject("SecondaryButton")->transform().localPosition(), Vector3(0, -250, 0));
    EXPECT_EQ(box->m_secondaryText->text(), "");
    EXPECT_EQ(box->m_titleText->text(), "Quit?");
    EXPECT_TRUE(box->m_titleText->gameObject()->GetParent()->activeSelf());
    EXPECT_GT(box->GetSortingOrder(), receiver->GetSortingOrder() + 1); // it took the next order twice
    EXPECT_FALSE(receiver->IsRaycasterEnable());

    // A page ignores the back key early in its fade-in, so the box gets 60 frames before Escape.
    Frames(60);
    PressKey(KeyCode::Escape);
    Frames(1);
    ASSERT_EQ(receiver->answers.size(), 1u);
    // The answer arrives with the tag given to ShowMessage, which tells the receiver which
    // question it belongs to.
    EXPECT_EQ(receiver->answers[0], std::pair(MB::YES, std::string("quit")));
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_TRUE(receiver->IsRaycasterEnable());
}

TEST_F(MessageBoxTest, TappedButtonsAnswerByNameAndTheLoneTertiaryMovesToTheMiddle)
{
    box->ShowMessage("", "Buy the song?", MB::BUY, MB::INVALID, MB::LATER, receiver, "buy");
    EXPECT_FALSE(box->m_titleText->gameObject()->GetParent()->activeSelf());
    // Without a second answer the third button moves from x 150 to 0, so the tap below aims at
    // (360, 390).
    EXPECT_EQ(ButtonObject("TertiaryButton")->transform().localPosition(), Vector3(0, -250, 0));
    Frames(60);
    Tap({360, 640 - 250});
    ASSERT_EQ(receiver->answers.size(), 1u);
    EXPECT_EQ(receiver->answers[0].first, MB::LATER);
    EXPECT_TRUE(receiver->clicks.empty()); // the page below got no touch

    // The same box is shown again; the answers list still holds LATER, so the new answer is the
    // second entry.
    box->ShowMessage("", "Rate us?", MB::RATE, MB::INVALID, MB::INVALID, receiver, "rate");
    Frames(60);
    Tap({40, 40}); // the dark panel answers as the primary button
    ASSERT_EQ(receiver->answers.size(), 2u);
    EXPECT_EQ(receiver->answers[1], std::pair(MB::RATE, std::string("rate")));
}

// Without a pointer the box's shown answers take the focus, nothing beneath it nor its dark panel, and
// Space or Return answers as a click does.
TEST_F(MessageBoxTest, TheFocusGoesRoundTheShownAnswersOnlyAndAKeyAnswersTheFocusedOne)
{
    auto* focus = handlerObject->AddComponent<PageFocus>();
    // No focus reads as an empty name, so a comparison fails without following a null pointer.
    const auto focused = [focus] { return focus->Focused() ? focus->Focused()->gameObject()->name() : ""; };
    struct Case
    {
        MB primary, secondary, tertiary;
        std::set<std::string> reached;
        KeyCode key; // pressed after one Tab
        MB answer;
    };
    // One Tab from the primary button decides the answer. With YES and NO it reaches NO; with BUY
    // and LATER it skips the hidden second button and reaches LATER; with RATE alone it comes back
    // to RATE.
    const Case cases[] = {
        {MB::YES, MB::NO, MB::INVALID, {"PrimaryButton", "SecondaryButton"}, KeyCode::Space, MB::NO},
        {MB::BUY, MB::INVALID, MB::LATER, {"PrimaryButton", "TertiaryButton"}, KeyCode::Return, MB::LATER},
        {MB::OK,
         MB::CANCEL,
         MB::RETRY,
         {"PrimaryButton", "SecondaryButton", "TertiaryButton"},
         KeyCode::Return,
         MB::CANCEL},
        {MB::RATE, MB::INVALID, MB::INVALID, {"PrimaryButton"}, KeyCode::Space, MB::RATE},
    };
    for (const Case& c : cases)
    {
        // The receiver serves all the cases, so the last case's answer has to go before the count
        // is checked.
        receiver->answers.clear();
        box->ShowMessage("", "Sure?", c.primary, c.secondary, c.tertiary, receiver, "sure");
        Frames(60);
        EXPECT_EQ(focused(), "PrimaryButton");
        PressKey(KeyCode::Tab); // the first key shows the focus
        Frames(1);
        std::set<std::string> reached;
        // Two full rounds, four steps for two buttons, so a stop outside the shown answers would
        // turn up in the set.
        for (std::size_t i = 0; i < 2 * c.reached.size(); ++i)
        {
            reached.insert(focused());
            PressKey(KeyCode::Tab);
            Frames(1);
        }
        EXPECT_EQ(reached, c.reached);
        while (focused() != "PrimaryButton") PressKey(KeyCode::Tab), Frames(1);
        // The focus is on the primary button again here, so this single step gives the position
        // the table counts on.
        PressKey(KeyCode::Tab);
        Frames(1);
        PressKey(c.key);
        Frames(1);
        ASSERT_EQ(receiver->answers.size(), 1u) << ::testing::PrintToString(c.reached);
        EXPECT_EQ(receiver->answers[0].first, c.answer);
        EXPECT_TRUE(receiver->clicks.empty()) << "the page beneath got nothing";
        // Gives the answered box time to fade out before the next case shows it again.
        Frames(60);
    }
}

TEST_F(PageTest, ASecondManagerRemovesItselfAndADestroyedOneIsNoLongerRegistered)
{
    GameObject* second = GameObject::Create("SecondHandler");
    second->AddComponent<UIHandler>();
    // The first manager stays registered; the newcomer does not replace it even before it is
    // removed.
    EXPECT_EQ(UIHandler::I(), handler);
    Frames(1);
    // The whole object of the second manager is gone after a frame, not just its component.
    EXPECT_EQ(GameObject::Find("SecondHandler"), nullptr);
    engine::Destroy(handlerObject);
    Frames(1);
    EXPECT_EQ(UIHandler::I(), nullptr);
}
