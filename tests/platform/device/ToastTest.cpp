/*
 * Checks how long a toast stays up by ticking a real engine in small steps and reading the message
 * between them. The log is quieted around each test and restored at its end, since that setting is
 * shared.
 */
#include "platform/device/Toast.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

// The small margin absorbs the rounding error of repeatedly adding 0.1, so 1.9 seconds gives
// exactly 19 ticks and not a twentieth.
void Advance(engine::Engine& engine, double seconds) {
  for (double t = 0; t < seconds - 1e-9; t += 0.1) engine.Tick(0.1);
}

TEST(Toast, ShowsForAboutTwoSecondsOfRealTime) {
  engine::log::SetQuiet(true);
  engine::Engine engine;
  engine.time.timeScale = 0.f;  // a paused game must not freeze the notice on screen
  Toast toast(engine);
  EXPECT_FALSE(toast.Visible());
  toast.Show("No internet connection");
  Advance(engine, 1.9);
  EXPECT_EQ(toast.Message(), "No internet connection");
  Advance(engine, 0.2);
  EXPECT_FALSE(toast.Visible());
  engine::log::SetQuiet(false);
}

TEST(Toast, ANewNoticeReplacesTheOldAndRestartsTheClock) {
  engine::log::SetQuiet(true);
  engine::Engine engine;
  Toast toast(engine);
  toast.Show("first");
  Advance(engine, 1.5);
  toast.Show("second", 1.f);
  Advance(engine, 0.9);
  // The first notice had about 0.5 s left when it was replaced. Still seeing a message 0.9 s later
  // shows that the second one runs on its own length.
  EXPECT_EQ(toast.Message(), "second");
  Advance(engine, 0.2);
  EXPECT_EQ(toast.Message(), "");
  toast.Show("never", -3.f);
  EXPECT_FALSE(toast.Visible()) << "a negative length shows nothing rather than forever";
  engine::log::SetQuiet(false);
}

}  // namespace
}  // namespace platform
