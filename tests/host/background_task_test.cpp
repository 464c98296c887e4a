// A task offered to a thread: it runs once, whoever begins it; its failure
// reaches get(); one nobody asks for is waited for or never begun.
#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "host/background_task.h"

namespace quelm::host {
namespace {

TEST(BackgroundTask, RunsOnceAndHandsOverItsResultOrItsFailure) {
    for (int round = 0; round < 50; ++round) {
        std::atomic<int> runs = 0;
        BackgroundTask<std::unique_ptr<std::string>> task([&runs] {
            ++runs;
            return std::make_unique<std::string>("drawn");
        });
        if (round % 2) std::this_thread::sleep_for(std::chrono::microseconds(200));  // begun by its thread, or not
        EXPECT_EQ(*task.get(), "drawn");
        EXPECT_EQ(runs, 1);
    }
    BackgroundTask<int> failing([]() -> int { throw std::runtime_error("cannot load"); });
    EXPECT_THROW(
        {
            try {
                failing.get();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "cannot load");
                throw;
            }
        },
        std::runtime_error);
}

TEST(BackgroundTask, ATaskNobodyAsksForRunsAtMostOnceAndIsWaitedFor) {
    for (int round = 0; round < 50; ++round) {
        auto runs = std::make_shared<std::atomic<int>>(0);
        auto finished = std::make_shared<std::atomic<bool>>(false);
        {
            BackgroundTask<int> task([runs, finished] {
                ++*runs;
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                *finished = true;
                return 1;
            });
            if (round % 2) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Gone: either it never began, or it had finished when the object went.
        EXPECT_EQ(*finished, *runs == 1);
        EXPECT_LE(*runs, 1);
    }
}

// A new thread is queued on its maker's processor: the task's thread runs
// on the process's other processors, so that it never waits behind a
// caller that goes on.
TEST(BackgroundTask, RunsOnTheProcessorsOtherThanTheCallers) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "the process may use one processor only";
    for (int round = 0; round < 10; ++round) {
        cpu_set_t expected = allowed;
        const int callerProcessor = sched_getcpu();
        ASSERT_GE(callerProcessor, 0);
        CPU_CLR(callerProcessor, &expected);
        std::atomic<int> onThread = 0;
        cpu_set_t taskProcessors;
        CPU_ZERO(&taskProcessors);
        BackgroundTask<int> task([&] {
            sched_getaffinity(0, sizeof taskProcessors, &taskProcessors);
            onThread = 1;
            return 0;
        });
        // Busy, never blocking, so that the thread begins the task.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (onThread == 0 && std::chrono::steady_clock::now() < giveUp) {
        }
        task.get();
        ASSERT_EQ(onThread, 1) << "the thread did not begin the task";
        EXPECT_TRUE(CPU_EQUAL(&taskProcessors, &expected)) << "round " << round;
    }
}

}  // namespace
}  // namespace quelm::host
