// Remote calls once warm allocate nothing: the proxy keeps its bytes and the
// skeleton its containers. The allocation functions of this test program count
// what the calling thread allocates while a count is open.
#include <gtest/gtest.h>

// The replaced deallocation functions free what the replaced allocation
// functions took from malloc; GCC, seeing free behind a delete, warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <cstdlib>
#include <new>

#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/InvocateurLocal.h"
#include "foundation/tests/ServiceEssai.h"

namespace calvane {
namespace {

// Counting state shared by the replaced allocation functions and the fixture's AllocationsDe. Both
// fields are thread_local, so what another thread allocates stays out of the count, and the calls
// measured must run on the thread that opened it. Their constant initial values make them readable
// by an operator new that runs before main.
struct TCompteurAllocations {
  static inline thread_local bool Actif = false;
  static inline thread_local int64_t Nombre = 0;
};

void* Allouer(std::size_t ATaille, std::size_t AAlignement) {
  // Counted before memory is requested, so a request that fails counts too. Deallocations leave
  // the count alone: a new followed by its delete adds 1.
  if (TCompteurAllocations::Actif) ++TCompteurAllocations::Nombre;
  // A new of zero bytes must still give a non-null pointer, while malloc(0) may return null, which
  // would be taken below for a lack of memory.
  const std::size_t taille = ATaille == 0 ? 1 : ATaille;
  // The plain forms pass an alignment of 0 and so take malloc. For larger alignments the size is
  // rounded up to a multiple of the alignment: 100 bytes aligned on 64 become (100 + 63) / 64 * 64
  // = 128. Both branches give memory that std::free accepts, which every operator delete here
  // relies on.
  void* p =
      AAlignement <= alignof(std::max_align_t)
          ? std::malloc(taille)
          : std::aligned_alloc(AAlignement, (taille + AAlignement - 1) / AAlignement * AAlignement);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace
}  // namespace calvane

void* operator new(std::size_t ATaille) {
  return calvane::Allouer(ATaille, 0);
}
void* operator new[](std::size_t ATaille) {
  return calvane::Allouer(ATaille, 0);
}
void* operator new(std::size_t ATaille, std::align_val_t AAlignement) {
  return calvane::Allouer(ATaille, static_cast<std::size_t>(AAlignement));
}
void* operator new[](std::size_t ATaille, std::align_val_t AAlignement) {
  return calvane::Allouer(ATaille, static_cast<std::size_t>(AAlignement));
}
// The function is noexcept, so a bad_alloc leaving it would end the program; it is caught and
// becomes the null that nothrow callers test for.
void* operator new(std::size_t ATaille, const std::nothrow_t&) noexcept {
  try {
    return calvane::Allouer(ATaille, 0);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t ATaille, const std::nothrow_t&) noexcept {
  try {
    return calvane::Allouer(ATaille, 0);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t ATaille, std::align_val_t AAlignement,
                   const std::nothrow_t&) noexcept {
  try {
    return calvane::Allouer(ATaille, static_cast<std::size_t>(AAlignement));
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t ATaille, std::align_val_t AAlignement,
                     const std::nothrow_t&) noexcept {
  try {
    return calvane::Allouer(ATaille, static_cast<std::size_t>(AAlignement));
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* APointeur, const std::nothrow_t&) noexcept {
  std::free(APointeur);
}
void operator delete[](void* APointeur, const std::nothrow_t&) noexcept {
  std::free(APointeur);
}
void operator delete(void* APointeur, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(APointeur);
}
void operator delete[](void* APointeur, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(APointeur);
}
// The size and alignment given to the other forms go unused, since free needs neither and accepts
// null.
void operator delete(void* APointeur) noexcept {
  std::free(APointeur);
}
void operator delete[](void* APointeur) noexcept {
  std::free(APointeur);
}
void operator delete(void* APointeur, std::size_t) noexcept {
  std::free(APointeur);
}
void operator delete[](void* APointeur, std::size_t) noexcept {
  std::free(APointeur);
}
void operator delete(void* APointeur, std::align_val_t) noexcept {
  std::free(APointeur);
}
void operator delete[](void* APointeur, std::align_val_t) noexcept {
  std::free(APointeur);
}
void operator delete(void* APointeur, std::size_t, std::align_val_t) noexcept {
  std::free(APointeur);
}
void operator delete[](void* APointeur, std::size_t, std::align_val_t) noexcept {
  std::free(APointeur);
}

namespace calvane {
namespace {

// Hands the call's bytes straight to the server's list, as a link in the same
// process would.
class TInvocateurDirect : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurDirect, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  explicit TInvocateurDirect(TListeProxiesServicesInvocables& ACible) : FCible(ACible) {}
  // The call runs to its end before returning, whatever the unnamed asynchronous flag says. The
  // bytes are moved on, since copying them could add an allocation to the count.
  TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
    return FCible.InvoquerViaProxy(AService, AMethode, nullptr, std::move(AParametres), {});
  }
  uint32_t TypeDeClient() override { return 10; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

 private:
  // A reference, not a hold: the server's list must outlive this invoker.
  TListeProxiesServicesInvocables& FCible;
};

class AllocationsAppel : public ::testing::Test {
 protected:
  // Both services are in the server's list before the client fetches its proxies from it through
  // the invoker.
  void SetUp() override {
    EnregistrerServicesInvocables();
    TServiceInvocable::CreerService<TServiceGestionProxies>(FServeur, nullptr);
    TServiceInvocable::CreerService<TServiceEssaiInvocable>(FServeur);
    RecupererProxiesDistants(FClient, Creer<TInvocateurDirect>(FServeur), nullptr);
    FDistant = FClient.GetProxyParInterface<IServiceEssai>();
  }
  // The client side goes first, because its invoker refers to the server's list.
  void TearDown() override {
    FDistant.Reset();
    FClient.Vider();
    FServeur.Vider();
  }

  // Allocations of `AAppels` calls made after as many to warm up.
  template <class Appel>
  int64_t AllocationsDe(int32_t AAppels, Appel AAppel) {
    // The warm-up receives the same indices as the counted pass, so the callable runs 2 * AAppels
    // times and its side effects happen twice.
    for (int32_t i = 0; i < AAppels; ++i) AAppel(i);
    TCompteurAllocations::Nombre = 0;
    TCompteurAllocations::Actif = true;
    for (int32_t i = 0; i < AAppels; ++i) AAppel(i);
    TCompteurAllocations::Actif = false;
    return TCompteurAllocations::Nombre;
  }

  TListeProxiesServicesInvocables FServeur, FClient;
  TRef<IServiceEssai> FDistant;
};

// Guards the other tests: if the replaced functions were not in use, their expected zeros would
// pass without proving anything. The volatile pointer keeps the compiler from removing the new and
// delete pair.
TEST_F(AllocationsAppel, CounterSeesAnAllocation) {
  EXPECT_EQ(AllocationsDe(3,
                          [](int32_t) {
                            int* volatile p = new int(1);
                            delete p;
                          }),
            3);
}

TEST_F(AllocationsAppel, TwoIntegersOnceWarmAllocateNothing) {
  int64_t somme = 0;
  EXPECT_EQ(AllocationsDe(100, [&](int32_t i) { somme += FDistant->Additionner(i, 2); }), 0);
  // One pass adds 0 to 99, plus 2 each time: 4950 + 200 = 5150. With the warm-up pass the sum is
  // 10300.
  EXPECT_EQ(somme, 2 * (99 * 100 / 2 + 2 * 100));
}

// The same through the local invoker, whose bytes go in place.
TEST_F(AllocationsAppel, TwoIntegersThroughTheLocalInvokerOnceWarmAllocateNothing) {
  TListeProxiesServicesInvocables serveur, client;
  TServiceInvocable::CreerService<TServiceGestionProxies>(serveur, nullptr);
  TServiceInvocable::CreerService<TServiceEssaiInvocable>(serveur);
  RecupererProxiesDistants(client, Creer<TInvocateurLocal>(serveur, 10), nullptr);
  TRef<IServiceEssai> distant = client.GetProxyParInterface<IServiceEssai>();
  // With an implementation at hand the client's proxy might not need the invoker, and the zero
  // below would say nothing about it.
  ASSERT_FALSE(client.GetProxy(IServiceEssai::IID)->GetImplementation());
  int64_t somme = 0;
  EXPECT_EQ(AllocationsDe(100, [&](int32_t i) { somme += distant->Additionner(i, 2); }), 0);
  EXPECT_EQ(somme, 2 * (99 * 100 / 2 + 2 * 100));
  int32_t valeur = 1;
  EXPECT_EQ(AllocationsDe(10,
                          [&](int32_t) {
                            // Doubler writes its result back into the variable, so it is set again
                            // before each call; otherwise the value would keep doubling over the
                            // 20 calls.
                            valeur = 3;
                            distant->Doubler(valeur);
                          }),
            0);
  EXPECT_EQ(valeur, 6);
  distant.Reset();
  client.Vider();
  serveur.Vider();
}

TEST_F(AllocationsAppel, VarParameterAndRecordOnceWarmAllocateNothing) {
  int32_t valeur = 1;
  EXPECT_EQ(AllocationsDe(10,
                          [&](int32_t) {
                            valeur = 3;
                            FDistant->Doubler(valeur);
                          }),
            0);
  EXPECT_EQ(valeur, 6);
  TypePointEssai point{1, 2};
  // The result is assigned within the counted call, so returning the record is measured as well as
  // sending it. Moving {1, 2} by 4 changes X alone, to 5.
  EXPECT_EQ(AllocationsDe(10, [&](int32_t) { point = FDistant->Deplacer({1, 2}, 4); }), 0);
  EXPECT_EQ(point.X, 5);
  EXPECT_EQ(point.Y, 2);
}

}  // namespace
}  // namespace calvane
