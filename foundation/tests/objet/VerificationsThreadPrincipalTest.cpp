/*
 * Checks that operations reserved for the main thread stop the process, with a message naming the
 * operation, when a worker thread calls them. A table pairs each operation's name with a
 * preparation step that returns the call to make, and one death test goes through it. All of it is
 * built only when NDEBUG is not defined.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <functional>
#include <thread>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

#ifndef NDEBUG

const TGUID KGuidExtensionHorsThread = TGUID::Depuis("{5A1E0C3D-7B21-4F0E-9C55-0D2B8E4A7F10}");

struct TypeLigneHorsThread {
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeLigneHorsThread, (), (Nom))

// One main-thread-only entry point: what the main thread prepares, then the call that a
// worker thread makes, which must stop the process naming the operation.
struct TCasHorsThreadPrincipal {
  const char* Operation;
  // Split in two so that creating the objects stays on the main thread and only the returned call
  // runs on the worker.
  std::function<std::function<void()>()> Preparer;
};

std::function<void()> AppelSurUnObjetCompte(bool AAjouter) {
  TRef<TObjetInterfacable> objet = Creer<TObjetInterfacable>();
  // The captured reference keeps the object alive, and copying the closure counts on the thread
  // that copies it, so the call itself is the first count made on the worker.
  return [objet, AAjouter] { AAjouter ? objet->_AddRef() : objet->_Release(); };
}

const TCasHorsThreadPrincipal KCasHorsThreadPrincipal[] = {
    {"TObjetInterfacable::_AddRef", [] { return AppelSurUnObjetCompte(true); }},
    {"TObjetInterfacable::_Release", [] { return AppelSurUnObjetCompte(false); }},
    {"TSingletonDictionnaireExtensions::AjouterExtension",
     [] {
       TRef<IInterface> objet = Interroger<IInterface>(Creer<TObjetInterfacable>());
       // Moved in, so that no count changes on the worker before the dictionary's check.
       return std::function<void()>([objet]() mutable {
         TSingletonDictionnaireExtensions::AjouterExtension(KGuidExtensionHorsThread,
                                                            std::move(objet));
       });
     }},
    {"TSingletonDictionnaireExtensions::SupprimerExtension",
     [] {
       return std::function<void()>(
           [] { TSingletonDictionnaireExtensions::SupprimerExtension(KGuidExtensionHorsThread); });
     }},
    {"TSingletonMetaInfo::GetMetaInfoParNom",
     [] {
       return std::function<void()>([] {
         // Holding the lock does not entitle a worker to the lookup: the call must stop all the
         // same.
         TVerrouMetaInfo verrou;
         TSingletonMetaInfo::GetMetaInfoParNom("TOBJETINTERFACABLE");
       });
     }},
    {"TCustomXi::Creer",
     [] {
       // Held by a shared pointer because std::function needs a closure that can be copied.
       std::shared_ptr<TCustomXi> table =
           CreerPossede<TCustomXi>(TArticle<TypeLigneHorsThread>::Description());
       return std::function<void()>([table] {
         TypeLigneHorsThread ligne{"x"};
         table->Creer(&ligne);
       });
     }},
};

TEST(VerificationsThreadPrincipalDeathTest, MainThreadOnlyEntryPointsStopAWorkerThread) {
  // The child process starts the test binary afresh instead of carrying on from a fork, which
  // suits a statement that creates threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const TCasHorsThreadPrincipal& c : KCasHorsThreadPrincipal) {
    SCOPED_TRACE(c.Operation);
    // The block runs in the child process, so the preparation is done on that process's main
    // thread and nothing it changes reaches the next case.
    EXPECT_DEATH(
        {
          std::function<void()> appel = c.Preparer();
          std::thread(appel).join();
        },
        std::string(c.Operation) + " : appel hors du thread principal");
  }
}

#endif

}  // namespace
}  // namespace calvane
