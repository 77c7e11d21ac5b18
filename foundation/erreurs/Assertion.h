#pragma once

#include <cstdint>
#include <string_view>

namespace calvane {

// A failed assertion: its message, where it stands in the source, and the code address of
// the check, which tells one assertion from another for the whole run.
struct TAssertionEchouee {
  std::string_view Message;
  std::string_view Fichier;
  int32_t Ligne = 0;
  const void* Adresse = nullptr;
};

// What the process does with a failed assertion. The handler is installed process-wide and may
// be called on any thread; it returns when the program is to go on.
class TGestionnaireAssertion {
 public:
  virtual void TraiterAssertion(const TAssertionEchouee& AAssertion) = 0;

 protected:
  ~TGestionnaireAssertion() = default;
};

// The installed handler, null when none is: then the standard behaviour applies.
TGestionnaireAssertion* GestionnaireAssertion();
// Installs AGestionnaire (null: the standard behaviour) and returns the one it replaces. The
// caller keeps the handler alive while it is installed.
TGestionnaireAssertion* DefinirGestionnaireAssertion(TGestionnaireAssertion* AGestionnaire);

// The standard behaviour: the assertion on the error output, then the process aborts.
[[noreturn]] void TraiterAssertionStandard(const TAssertionEchouee& AAssertion);

// Hands the assertion to the installed handler, or to the standard behaviour.
void TraiterAssertion(const TAssertionEchouee& AAssertion);

// Called where an assertion fails; its own return address is the assertion's address.
[[gnu::noinline]] void EchecAssertion(const char* AMessage, const char* AFichier, int32_t ALigne);

}  // namespace calvane

// Checks an internal invariant; compiled out with NDEBUG, as the standard assert is. A failed
// check goes to the process's assertion handler, which may let the program go on.
#ifdef NDEBUG
#define CALVANE_ASSERT(Condition) static_cast<void>(0)
#define CALVANE_ASSERT_MSG(Condition, Message) static_cast<void>(0)
#else
#define CALVANE_ASSERT(Condition) \
  ((Condition) ? static_cast<void>(0) : ::calvane::EchecAssertion(#Condition, __FILE__, __LINE__))
#define CALVANE_ASSERT_MSG(Condition, Message) \
  ((Condition) ? static_cast<void>(0) : ::calvane::EchecAssertion(Message, __FILE__, __LINE__))
#endif
