// A thread that ends by letting its library go, in a process that has used up its thread keys.

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <vector>

#include "platform/win32.h"

namespace {

std::atomic<int> destructorCalls = 0;

void CountCall(void*) { ++destructorCalls; }

TEST(ModulesTest, AThreadThatFindsNoThreadKeyLeftWritesIntoNoOtherKey) {
  // Every key that is free, also the lowest, which a failed creation would leave in its output.
  std::vector<pthread_key_t> keys;
  for (pthread_key_t key{}; pthread_key_create(&key, CountCall) == 0;) keys.push_back(key);
  ASSERT_FALSE(keys.empty());

  const HANDLE thread = CreateThread(
      nullptr, 0, [](void*) -> DWORD { FreeLibraryAndExitThread(GetModuleHandleW(nullptr), 0); },
      nullptr, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  // Until the thread has run its keys' destructors.
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  CloseHandle(thread);
  for (const pthread_key_t key : keys) pthread_key_delete(key);
  EXPECT_EQ(destructorCalls, 0);
}

}  // namespace
