/*
 * Exercises the message bus: sends delivered within the call, announcements delivered by a later
 * frame, and the limit on the time one frame may spend delivering. The fixture's tests begin after
 * the frame in which the bus starts. The last two tests build their own engine, one to announce
 * before that frame and the other to put a hand-moved clock under the bus. Most handlers record
 * the int carried by each message, so the recorded vectors show what arrived, how often and in
 * which order.
 */
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/IFrameClock.h"
#include "foundation/MessageBus.h"
#include "tests/engine/core/EngineTestFixture.h"

#include <string>
#include <vector>

namespace
{
using Nuvari::Utils::Message;
using Nuvari::Utils::MessageBus;
using Nuvari::Utils::MessageBusType;

// The tests need only two kinds that differ, so the values are cast rather than named by the enum.
const MessageBusType SCORE = static_cast<MessageBusType>(1);
const MessageBusType LIVES = static_cast<MessageBusType>(2);

struct Listener
{
    std::vector<int> received;
    // The cast throws std::bad_any_cast unless the payload is exactly an int, so messages sent to
    // this listener must carry one.
    void OnMessage(const Message& m) { received.push_back(std::any_cast<int>(m.data)); }
};

// A free function has no object to keep its results in. The vector outlives each test, which is
// why the fixture clears it.
std::vector<int> g_freeReceived;
void OnFree(const Message& m)
{
    g_freeReceived.push_back(std::any_cast<int>(m.data));
}

class MessageBusTest : public EngineTest
{
protected:
    MessageBusTest()
    {
        bus = MessageBus::Instance();
        Frames(1); // the bus starts
        g_freeReceived.clear();
    }
    MessageBus* bus = nullptr;
};

TEST_F(MessageBusTest, HandlersAreCalledInOrderAndUnsubscribeRemovesOneOccurrence)
{
    Listener a;
    const Nuvari::Utils::MessageHandler handlerA(&a, &Listener::OnMessage);
    bus->Subscribe(SCORE, handlerA);
    bus->Subscribe(SCORE, &OnFree);
    bus->Subscribe(SCORE, handlerA);
    bus->Subscribe(SCORE, {}); // an empty handler is skipped
    MessageBus::AnnouceHighPriorityMessage(Message(SCORE, 5));
    // handlerA is in the list twice, so one message reaches it twice.
    EXPECT_EQ(a.received, (std::vector<int>{5, 5}));
    EXPECT_EQ(g_freeReceived, std::vector<int>{5});

    // A newly built handler with the same object and method equals the stored one. One of the two
    // entries goes, so message 6 adds a single 6.
    bus->Unsubscribe(SCORE, Nuvari::Utils::MessageHandler(&a, &Listener::OnMessage));
    bus->Unsubscribe(SCORE, &OnFree);
    bus->Unsubscribe(LIVES, &OnFree); // a kind without a list
    // With true the message is delivered inside the call: the checks below run without a frame in
    // between.
    bus->SendMessage(Message(SCORE, 6), true);
    EXPECT_EQ(a.received, (std::vector<int>{5, 5, 6}));
    EXPECT_EQ(g_freeReceived, std::vector<int>{5});

    bus->SendMessage(Message(LIVES, 1), true); // nobody listens: ignored
}

TEST_F(MessageBusTest, HandlerThatUnsubscribesItselfDoesNotStopTheOthers)
{
    Listener other;
    struct Once
    {
        MessageBus* bus;
        int calls = 0;
        void OnMessage(const Message&)
        {
            ++calls;
            // Changes the handler list while the bus is delivering from it. The next listener must
            // still get message 1, and this one must miss message 2.
            bus->Unsubscribe(SCORE, Nuvari::Utils::MessageHandler(this, &Once::OnMessage));
        }
    } once{bus};
    bus->Subscribe(SCORE, {&once, &Once::OnMessage});
    bus->Subscribe(SCORE, {&other, &Listener::OnMessage});
    bus->SendMessage(Message(SCORE, 1), true);
    bus->SendMessage(Message(SCORE, 2), true);
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(other.received, (std::vector<int>{1, 2}));
}

TEST_F(MessageBusTest, QueuedMessageArrivesOnALaterFrame)
{
    Listener a;
    bus->Subscribe(SCORE, {&a, &Listener::OnMessage});
    MessageBus::Annouce(Message(SCORE, 3));
    // Announcing only queues the message; the handler runs in the frame below.
    EXPECT_TRUE(a.received.empty());
    Frames(1);
    EXPECT_EQ(a.received, std::vector<int>{3});
}

TEST(MessageBusStart, MessageAnnouncedBeforeTheBusStartedIsKept)
{
    engine::HeadlessBackend backend;
    engine::Engine engine(backend);
    std::string error;
    ASSERT_EQ(engine.Start().ErrorText(), "");
    Listener a;
    MessageBus::Annouce(Message(SCORE, 9)); // makes the bus
    MessageBus::Instance()->Subscribe(SCORE, {&a, &Listener::OnMessage});
    // Subscribing works on a bus that has not started. The single frame below both starts it and
    // delivers the 9.
    EXPECT_FALSE(MessageBus::Instance()->IsInitialized());
    engine.RunFrame();
    EXPECT_EQ(a.received, std::vector<int>{9});
}

// A backend whose real-time clock the test moves by hand, to see the bus stop within a frame.
class ManualClock final : public engine::IFrameClock
{
public:
    // Adds one step to whatever the handlers have made of the time, and reports that same fixed
    // step as the frame's length however long the handlers took.
    double BeginFrame(int) override
    {
        now += STEP;
        return STEP;
    }
    double RealtimeSinceStartup() const override { return now; }
    double FixedStep() const override { return STEP; }
    static constexpr double STEP = 1.0 / 60.0;
    double now = 0.0;
};

// Forwards each call to a headless backend except Clock, so the engine runs as usual but reads its
// time from a clock the test can move in the middle of a frame.
class ManualClockBackend final : public engine::IBackend
{
public:
    engine::Result<void> Create(const engine::BackendConfig& config) override { return inner.Create(config); }
    void Destroy() override { inner.Destroy(); }
    int ScreenWidth() const override { return inner.ScreenWidth(); }
    int ScreenHeight() const override { return inner.ScreenHeight(); }
    void SetFullscreen(bool fullscreen) override { inner.SetFullscreen(fullscreen); }
    bool IsFullscreen() const override { return inner.IsFullscreen(); }
    void PumpEvents(engine::IPlatformEvents& events) override { inner.PumpEvents(events); }
    engine::IFrameClock& Clock() override { return clock; }
    engine::IRenderer& Renderer() override { return inner.Renderer(); }
    engine::IHaptics& Haptics() override { return inner.Haptics(); }
    engine::IReachability& Reachability() override { return inner.Reachability(); }

    engine::HeadlessBackend inner;
    ManualClock clock;
};

TEST(MessageBusBudget, StopsAfterASixtiethOfASecondAndResumesNextFrame)
{
    ManualClockBackend backend;
    engine::Engine engine(backend);
    std::string error;
    ASSERT_EQ(engine.Start().ErrorText(), "");
    MessageBus* bus = MessageBus::Instance();
    // Starts the bus before anything is queued, so the frames counted below measure delivery
    // alone.
    engine.RunFrame();

    // Each message takes 5 ms of real time: four fit in 1/60 s (the fourth starts at 15 ms).
    struct Slow
    {
        ManualClock* clock;
        int handled = 0;
        void OnMessage(const Message&)
        {
            clock->now += 0.005;
            ++handled;
        }
    } slow{&backend.clock};
    bus->Subscribe(SCORE, {&slow, &Slow::OnMessage});
    for (int i = 0; i < 10; ++i) MessageBus::Annouce(Message(SCORE, i));

    std::vector<int> perFrame;
    for (int frame = 0; frame < 4; ++frame)
    {
        const int before = slow.handled;
        engine.RunFrame();
        perFrame.push_back(slow.handled - before);
    }
    // A fifth message would start at 20 ms, past the limit of about 16.7 ms, and stays queued. Ten
    // messages therefore leave 6, then 2, then none for the last frame.
    EXPECT_EQ(perFrame, (std::vector<int>{4, 4, 2, 0}));
}
} // namespace
