// The singletons of the library: built when it loads, destroyed in reverse order when it unloads.
//
//   class MEROVA_API CThing : public CStaticObject<CThing> {
//     friend class CStaticObject<CThing>;
//     CThing();
//   };
//
// DECLARE_SINGLETON(MEROVA_API, CThing) goes before the class, and DEFINE_SINGLETON(CThing) into
// merova/entry/singletons.cc. The first argument is empty for a singleton that is not exported.
#pragma once

#include "merova/settings/api.h"

template <class T>
class CStaticObject {
 public:
  // Valid from load to unload.
  static T* GetInstance();
  static T m_Instance;

  CStaticObject(const CStaticObject&) = delete;
  CStaticObject& operator=(const CStaticObject&) = delete;

 protected:
  CStaticObject() = default;
  ~CStaticObject() = default;
};

// MinGW exports a specialised member only when the specialisation itself asks for it.
#define DECLARE_SINGLETON(api, T)         \
  class api T;                            \
  template <>                             \
  api T* CStaticObject<T>::GetInstance(); \
  template <>                             \
  api T CStaticObject<T>::m_Instance

// NOLINTBEGIN(bugprone-macro-parentheses): a type cannot stand in parentheses.
#define DEFINE_SINGLETON(T)            \
  template <>                          \
  T* CStaticObject<T>::GetInstance() { \
    return &m_Instance;                \
  }                                    \
  template <>                          \
  T CStaticObject<T>::m_Instance {}
// NOLINTEND(bugprone-macro-parentheses)
