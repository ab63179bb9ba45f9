/*
 * Runs the credits through two waits of 30,000 and checks that their callback comes once, in the
 * second, with nothing reported.
 */
#include "modals/CreditsModal.h"

#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(CreditsModal, TellsItsOwnerOnceWhenTheTextHasPassed) {
    TestApp t;
    int told = 0;
    Owned<CreditsModal> credits;
    credits.emplace(t.app, t.runtime.stage(), [&] { ++told; }).start();
    t.wait(30'000);
    EXPECT_EQ(told, 0);
    t.wait(30'000);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(t.reported.empty());
}

} // namespace
} // namespace dz
