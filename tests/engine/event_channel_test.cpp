// SPDX-License-Identifier: GPL-3.0-or-later
// The channel that tells every listener what happens in a game.
#include "engine/event_channel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace velturine;

namespace
{

// Writes "<name>:<event>" for each event it hears, and runs `onStart` (standing
// for a dialog it opens) when it hears a game start.
class Recorder : public GameEvents
{
  public:
    Recorder(std::string name, std::vector<std::string> &log) : m_name(std::move(name)), m_log(log)
    {
    }
    void gameStarted() override
    {
        m_log.push_back(m_name + ":started");
        if (onStart)
            onStart();
    }
    void gameGivenUp(int seconds) override
    {
        m_log.push_back(m_name + ":given up " + std::to_string(seconds));
    }
    std::function<void()> onStart;

  private:
    std::string m_name;
    std::vector<std::string> &m_log;
};

using Log = std::vector<std::string>;

} // namespace

// Catches listeners told out of the order they came in, or twice.
TEST(EventChannel, TellsEachListenerOnceInTheOrderTheyCame)
{
    Log log;
    Recorder a("a", log), b("b", log);
    EventChannel channel;
    channel.subscribe(a);
    channel.subscribe(b);
    channel.subscribe(a);
    channel.gameStarted();
    EXPECT_EQ(log, (Log{"a:started", "b:started"}));
}

// Catches a listener that leaves, or is destroyed, while an event is told (a
// dialog it opened ran events of its own) and is still told the rest; and a
// nested event lost.
TEST(EventChannel, ListenersMayComeAndGoWhileAnEventIsTold)
{
    Log log;
    Recorder a("a", log), b("b", log), c("c", log);
    EventChannel channel;
    channel.subscribe(a);
    channel.subscribe(b);
    a.onStart = [&] {
        channel.leave(b);
        channel.subscribe(c);
        channel.gameGivenUp(3); // nested, as a timer inside a dialog would
    };
    channel.gameStarted();
    EXPECT_EQ(log, (Log{"a:started", "a:given up 3", "c:given up 3"}));
    log.clear();
    a.onStart = nullptr;
    channel.gameStarted();
    EXPECT_EQ(log, (Log{"a:started", "c:started"}));
}
