// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/dispatch.h"
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace velturine;
using namespace velturine::fakes;

// Runs throwing actions through dispatch and reads the scripted dialogs afterwards. A silent abort
// must end the action without a message, while the other exceptions thrown here must each become
// one error dialog instead of escaping.
TEST(Dispatch, DropsASilentAbortAndShowsEveryOtherErrorWithItsFullStop)
{
    ScriptedDialogs dialogs;
    bool rest = false;
    dispatch(dialogs, [&] {
        throw SilentAbort{};
        rest = true;
    });
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(rest);

    dispatch(dialogs, [] { throw Error("'x' is not a valid integer value"); });
    dispatch(dialogs, [] { throw std::out_of_range("Index out of range"); });
    // An int carries no message text, so the test asks only that the dialog is not empty.
    dispatch(dialogs, [] { throw 42; });
    const auto errors = dialogs.errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "'x' is not a valid integer value.");
    EXPECT_EQ(errors[1], "Index out of range.");
    EXPECT_FALSE(errors[2].empty());
}
