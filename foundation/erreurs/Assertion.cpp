/*
 * Routes a failed check to a replaceable handler. EchecAssertion packs the failure,
 * TraiterAssertion picks the installed handler or, when there is none, prints to stderr and
 * aborts. The handler pointer is the only shared state, and it is atomic.
 */
#include "foundation/erreurs/Assertion.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace calvane {

namespace {

// The one slot of the process: an assertion may fail on any thread.
std::atomic<TGestionnaireAssertion*>& Gestionnaire() {
  static std::atomic<TGestionnaireAssertion*> gestionnaire{nullptr};
  return gestionnaire;
}

}  // namespace

TGestionnaireAssertion* GestionnaireAssertion() {
  return Gestionnaire().load();
}

TGestionnaireAssertion* DefinirGestionnaireAssertion(TGestionnaireAssertion* AGestionnaire) {
  // The exchange is one atomic step, so two threads installing at once each get back a different
  // predecessor.
  return Gestionnaire().exchange(AGestionnaire);
}

void TraiterAssertionStandard(const TAssertionEchouee& AAssertion) {
  std::fprintf(stderr, "%.*s:%d: Assertion `%.*s' failed.\n",
               static_cast<int>(AAssertion.Fichier.size()), AAssertion.Fichier.data(),
               static_cast<int>(AAssertion.Ligne), static_cast<int>(AAssertion.Message.size()),
               AAssertion.Message.data());
  std::fflush(stderr);
  std::abort();
}

void TraiterAssertion(const TAssertionEchouee& AAssertion) {
  // The pointer is loaded once, so a handler removed between the test and the call cannot turn it
  // null.
  if (TGestionnaireAssertion* gestionnaire = GestionnaireAssertion())
    gestionnaire->TraiterAssertion(AAssertion);
  else
    TraiterAssertionStandard(AAssertion);
}

void EchecAssertion(const char* AMessage, const char* AFichier, int32_t ALigne) {
  // Null texts become empty because a string_view cannot be built from a null pointer.
  TraiterAssertion({AMessage ? AMessage : "", AFichier ? AFichier : "", ALigne,
                    __builtin_return_address(0)});
}

}  // namespace calvane
