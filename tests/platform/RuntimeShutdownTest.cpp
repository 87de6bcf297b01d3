// The runtime may go while a worker is still sending to the main thread: the worker ends first.

#include "platform/HeadlessBackend.h"
#include "platform/MessageChannel.h"
#include "platform/Runtime.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include <gtest/gtest.h>
#include <thread>
using namespace platform;
namespace {
// Runs on the worker's side. Both channels are fetched from the shared properties while the object
// is built, so they must be set before start(). One message starts a long run of sends.
struct Spammer {
    std::shared_ptr<MessageChannel> out =
        std::any_cast<std::shared_ptr<MessageChannel>>(Worker::current()->getSharedProperty("out"));
    std::shared_ptr<MessageChannel> in =
        std::any_cast<std::shared_ptr<MessageChannel>>(Worker::current()->getSharedProperty("in"));
    Spammer() { in->addEventListener(Event::CHANNEL_MESSAGE, this, &Spammer::on); }
    void on(Event&) {
        in->receive();
        for (int i = 0; i < 200000; ++i)
            out->send(i);
    }
};
TEST(RuntimeShutdown, WorkerStillSendingWhenRuntimeGoes) {
    WorkerDomain::registerEntry("spam", [] { return std::make_shared<Spammer>(); });
    for (int round = 0; round < 3; ++round) {
        auto rt =
            std::make_unique<Runtime>(std::make_unique<HeadlessBackend>(100, 100), Runtime::Clock::Virtual);
        auto w = WorkerDomain::current().createWorker(ByteArray{'s', 'p', 'a', 'm'});
        auto out = w->createMessageChannel(Worker::current());
        auto in = Worker::current()->createMessageChannel(w);
        w->setSharedProperty("out", out);
        w->setSharedProperty("in", in);
        w->start();
        in->send(1);
        // The pause lets the worker begin; with 200,000 sends it is then likely to be still busy
        // when the runtime is destroyed.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The reset has to end the worker before it returns, since its state is checked at once.
        // Three rounds give the race more chances.
        rt.reset();
        EXPECT_EQ(w->state(), Worker::State::Terminated);
    }
}
} // namespace
