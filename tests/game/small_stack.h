#pragma once
// Runs a job on a thread with a chosen stack size and waits for it.
#include <pthread.h>

#include <functional>

namespace game::testing {

inline bool runWithStack(size_t bytes, const std::function<void()>& job) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  const bool sized = pthread_attr_setstacksize(&attributes, bytes) == 0;
  pthread_t thread;
  auto trampoline = [](void* argument) -> void* {
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
  };
  const bool started =
      sized && pthread_create(&thread, &attributes, trampoline, const_cast<std::function<void()>*>(&job)) == 0;
  pthread_attr_destroy(&attributes);
  return started && pthread_join(thread, nullptr) == 0;
}

}  // namespace game::testing
