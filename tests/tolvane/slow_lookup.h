// Host names that take as long to look up as a test wants.
#pragma once

// Every name that ends in ".slow" stands for 127.0.0.1. While one of these lives, the first lookup
// of such a name waits until LetGo, or until the object ends; the others are answered at once.
class SlowLookup {
 public:
  // False where the test program cannot stand in for the system's resolver.
  static bool Possible();

  SlowLookup();
  ~SlowLookup();
  SlowLookup(const SlowLookup&) = delete;
  SlowLookup& operator=(const SlowLookup&) = delete;

  // Whether the lookup that waits has begun.
  bool IsWaiting() const;
  void LetGo();
};
