// CObject: the root of the classes that can say at run time what they are.
#pragma once

#include <string_view>

class CArchive;
class CDumpContext;

struct CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;  // null for CObject

  // Goes by name, since each library holds its own copy of a record.
  bool IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
      if (std::string_view(c->m_lpszClassName) == base->m_lpszClassName) return true;
    }
    return false;
  }
};

#define RUNTIME_CLASS(name) (name::GetThisClass())

// Goes into the public part of a class that derives from CObject.
#define DECLARE_DYNAMIC(name)                 \
  static const CRuntimeClass* GetThisClass(); \
  const CRuntimeClass* GetRuntimeClass() const override

// Goes into the source file of that class.
#define IMPLEMENT_DYNAMIC(name, base)                                           \
  const CRuntimeClass* name::GetRuntimeClass() const { return GetThisClass(); } \
  const CRuntimeClass* name::GetThisClass() {                                   \
    static const CRuntimeClass kClass{#name, RUNTIME_CLASS(base)};              \
    return &kClass;                                                             \
  }

// The order of the virtual operations is part of the interface of every derived class.
class CObject {
 public:
  static const CRuntimeClass* GetThisClass() {
    static constexpr CRuntimeClass kClass{"CObject", nullptr};
    return &kClass;
  }

  virtual const CRuntimeClass* GetRuntimeClass() const { return GetThisClass(); }
  virtual ~CObject() = default;
  virtual void Serialize(CArchive& /*archive*/) {}
  virtual void AssertValid() const {}
  virtual void Dump(CDumpContext& /*context*/) const {}

  bool IsKindOf(const CRuntimeClass* kind) const { return GetRuntimeClass()->IsDerivedFrom(kind); }

  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;

 protected:
  CObject() = default;
};
