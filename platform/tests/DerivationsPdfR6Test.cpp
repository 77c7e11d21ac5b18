/*
 * Checks a service that derives PDF keys ahead of need: a request returns a number, and that
 * number is later exchanged, once, for its keys or abandoned. Real keys are verified by hashing
 * the passwords again with the salts found in the entries. Where the order of work matters, a
 * substitute derivation function blocks on a condition variable, so that the test decides when a
 * background thread moves on. Those tests, and the ones on keys derived ahead, skip themselves
 * when the machine leaves no core for such a thread.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/erreurs/Exception.h"
#include "platform/pdf/ClesPdfR6.h"
#include "platform/pdf/DerivationsPdfR6.h"
#include "platform/threads/CoeursDisponibles.h"

namespace calvane {
namespace {

// Gives the same protection each time for the same number, so a test can rebuild what it asked for
// instead of storing it. Even numbers have no user password and multiples of three forbid
// printing: 0 has neither, 1 has both, 2 may only print, 3 has only the password.
TypeProtectionPdf Protection(int ANumero) {
  TypeProtectionPdf protection;
  protection.MotDePasseProprietaire = "PROPRIO" + std::to_string(ANumero);
  protection.MotDePasseUtilisateur = ANumero % 2 == 0 ? "" : "élève " + std::to_string(ANumero);
  protection.Impression =
      ANumero % 3 == 0 ? TypeImpressionPdf::ipAucune : TypeImpressionPdf::ipHauteResolution;
  return protection;
}

// The entries check against the passwords as a reader checks them: the user hash over the
// validation salt, the owner hash over its salt and U.
void VerifierCles(const TypeClesPdfR6& ACles, const TypeProtectionPdf& AProtection) {
  // The first 32 bytes of U are the hash and the validation salt starts right after, at offset 32.
  // O has the same layout.
  const std::array<uint8_t, 32> u =
      HacherMotDePassePdfR6(AProtection.MotDePasseUtilisateur, ACles.U.data() + 32, {});
  EXPECT_TRUE(std::equal(u.begin(), u.end(), ACles.U.begin()))
      << AProtection.MotDePasseProprietaire;
  // The owner hash covers all of U, salts included, so an O derived with the U of another request
  // fails here even when the owner password is right.
  const std::string_view u48(reinterpret_cast<const char*>(ACles.U.data()), ACles.U.size());
  const std::array<uint8_t, 32> o =
      HacherMotDePassePdfR6(AProtection.MotDePasseProprietaire, ACles.O.data() + 32, u48);
  EXPECT_TRUE(std::equal(o.begin(), o.end(), ACles.O.begin()))
      << AProtection.MotDePasseProprietaire;
  // The hashes depend on the passwords alone; this catches keys derived for the right passwords
  // with the wrong rights.
  EXPECT_EQ(ACles.P, PermissionsPdfR6(AProtection)) << AProtection.MotDePasseProprietaire;
}

// The parameter is the number of threads asked for. The service may start fewer, so the
// expectations below hold for any number, zero included.
class DerivationsPdfR6Test : public ::testing::TestWithParam<uint32_t> {};

TEST_P(DerivationsPdfR6Test, ChaqueDemandeRecoitLesClesDeSaProtectionEtSesPropresSels) {
  TDerivationsPdfR6 derivations(GetParam());
  std::vector<uint64_t> numeros;
  for (int i = 0; i < 6; ++i) numeros.push_back(derivations.Demander(Protection(i)));
  // Requests count from the moment they are asked until they are taken or abandoned, whether or
  // not their keys are already derived.
  EXPECT_EQ(derivations.NombreEnCours(), 6u);
  std::set<std::vector<uint8_t>> clesFichier;
  // Taken out of order: each number keeps its own protection.
  for (int i : {3, 0, 5, 1, 4, 2}) {
    const TypeClesPdfR6 cles = derivations.Prendre(numeros[i]);
    VerifierCles(cles, Protection(i));
    clesFichier.insert(std::vector<uint8_t>(cles.CleFichier.begin(), cles.CleFichier.end()));
  }
  // A set drops duplicates: six entries mean that no two requests share a file key.
  EXPECT_EQ(clesFichier.size(), 6u);
  EXPECT_EQ(derivations.NombreEnCours(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Fils, DerivationsPdfR6Test, ::testing::Values(0u, 1u, 2u, 4u));

TEST(DerivationsPdfR6, DesClesNeSePrennentQuUneFoisEtUnNumeroInconnuEstRefuse) {
  TDerivationsPdfR6 derivations(1);
  const uint64_t numero = derivations.Demander(Protection(1));
  VerifierCles(derivations.Prendre(numero), Protection(1));
  EXPECT_THROW(derivations.Prendre(numero), EErreurPlateforme);
  EXPECT_THROW(derivations.Prendre(numero + 1), EErreurPlateforme);
  const uint64_t abandonnee = derivations.Demander(Protection(2));
  derivations.Abandonner(abandonnee);
  // An abandoned number is refused like one already taken; the caller gets an exception, not a
  // wait.
  EXPECT_THROW(derivations.Prendre(abandonnee), EErreurPlateforme);
}

TEST(DerivationsPdfR6, LesDemandesAbandonneesOuLaisseesNeRetiennentPasLaFin) {
  // Abandoned before, while or after they are derived, or left: the object ends without them
  // and the others are still served.
  auto derivations = std::make_unique<TDerivationsPdfR6>(2);
  std::vector<uint64_t> numeros;
  for (int i = 0; i < 8; ++i) numeros.push_back(derivations->Demander(Protection(i)));
  for (int i = 0; i < 8; i += 2) derivations->Abandonner(numeros[i]);
  // Eight asked, four abandoned: 1, 3, 5 and 7 remain. Taking 7 and abandoning 1 leaves 3 and 5
  // for the second count.
  EXPECT_EQ(derivations->NombreEnCours(), 4u);
  VerifierCles(derivations->Prendre(numeros[7]), Protection(7));
  derivations->Abandonner(numeros[1]);
  EXPECT_EQ(derivations->NombreEnCours(), 2u);
  // Destroyed here with two requests outstanding: the test hangs if the end waits for somebody to
  // take them.
  derivations.reset();
}

TEST(DerivationsPdfR6, QuiAttendDesClesEnCoursDeriveLesDernieresDemandees) {
  // The thread holds the first derivation until the caller has derived the second: a caller
  // that only waited would never return.
  std::mutex verrou;
  // These locals are declared before the service whose function refers to them, so they are
  // destroyed after it.
  std::condition_variable changement;
  bool premiereCommencee = false, secondeDerivee = false;
  std::vector<std::pair<std::string, bool>> derivees;
  const std::thread::id appelant = std::this_thread::get_id();
  TDerivationsPdfR6 derivations(1, [&](const std::vector<TypeProtectionPdf>& AProtections) {
    std::unique_lock<std::mutex> garde(verrou);
    for (const TypeProtectionPdf& protection : AProtections) {
      // Notes who derived each protection, in the order in which the derivations began.
      derivees.emplace_back(protection.MotDePasseProprietaire,
                            std::this_thread::get_id() == appelant);
      if (protection.MotDePasseProprietaire == Protection(0).MotDePasseProprietaire) {
        premiereCommencee = true;
        changement.notify_all();
        // Waiting releases verrou, which lets the calling thread enter this same function and
        // derive the others meanwhile.
        changement.wait(garde, [&] { return secondeDerivee; });
      }
      if (protection.MotDePasseProprietaire == Protection(1).MotDePasseProprietaire) {
        secondeDerivee = true;
        changement.notify_all();
      }
    }
    // Blank keys are enough, as nothing verifies them here, but there must be one per protection.
    return std::vector<TypeClesPdfR6>(AProtections.size());
  });
  if (derivations.NombreFils() == 0) GTEST_SKIP() << "un seul coeur : aucun fil ne dérive";
  std::vector<uint64_t> numeros{derivations.Demander(Protection(0))};
  {
    std::unique_lock<std::mutex> garde(verrou);
    // Request 0 must already be in the thread's hands. Otherwise the caller could find it not yet
    // begun, derive it itself and block in the wait above.
    changement.wait(garde, [&] { return premiereCommencee; });
  }
  for (int i = 1; i < 4; ++i) numeros.push_back(derivations.Demander(Protection(i)));
  // Request 0 is still held, so the caller works through the waiting ones, newest first: 3, 2,
  // then 1, which frees the thread and lets this call return.
  derivations.Prendre(numeros[0]);
  std::unique_lock<std::mutex> garde(verrou);
  const std::vector<std::pair<std::string, bool>> attendues{
      {Protection(0).MotDePasseProprietaire, false},
      {Protection(3).MotDePasseProprietaire, true},
      {Protection(2).MotDePasseProprietaire, true},
      {Protection(1).MotDePasseProprietaire, true}};
  EXPECT_EQ(derivees, attendues);
  // Released before calling the service again, since a derivation takes the same mutex. The three
  // requests are already derived, so the count of four does not move.
  garde.unlock();
  for (int i = 1; i < 4; ++i) derivations.Prendre(numeros[i]);
  EXPECT_EQ(derivees.size(), 4u);
  EXPECT_EQ(derivations.NombreEnCours(), 0u);
}

TEST(DerivationsPdfR6, ToutCeQuUnFilDeriveEncoreOuNAPasCommenceNEstPasPret) {
  std::mutex verrou;
  std::condition_variable changement;
  bool commencee = false, libre = false;
  TDerivationsPdfR6 derivations(1, [&](const std::vector<TypeProtectionPdf>& AProtections) {
    std::unique_lock<std::mutex> garde(verrou);
    commencee = true;
    changement.notify_all();
    changement.wait(garde, [&] { return libre; });
    return std::vector<TypeClesPdfR6>(AProtections.size());
  });
  if (derivations.NombreFils() == 0) GTEST_SKIP() << "un seul coeur : aucun fil ne dérive";
  const uint64_t enCours = derivations.Demander(Protection(0));
  {
    std::unique_lock<std::mutex> garde(verrou);
    changement.wait(garde, [&] { return commencee; });
  }
  // The only thread is blocked on the first request, so this one stays in the queue.
  const uint64_t enAttente = derivations.Demander(Protection(1));
  EXPECT_FALSE(derivations.Prete(enCours));
  EXPECT_FALSE(derivations.Prete(enAttente));
  // A number not given out is reported as ready: there is no derivation to wait for, and taking it
  // would throw at once.
  EXPECT_TRUE(derivations.Prete(enAttente + 1));
  {
    std::lock_guard<std::mutex> garde(verrou);
    // Stays true, so the second derivation passes its wait too, whichever thread runs it. Changed
    // under the mutex, so that the thread cannot miss it between testing the condition and going
    // to sleep.
    libre = true;
  }
  changement.notify_all();
  derivations.Prendre(enCours);
  derivations.Prendre(enAttente);

  // Without a thread, the caller derives at once: nothing is waited for.
  TDerivationsPdfR6 sansFil(0);
  EXPECT_TRUE(sansFil.Prete(sansFil.Demander(Protection(2))));
}

// Owner passwords drawn in order, so that a test knows which ask drew which.
class TTireurEssai {
 public:
  // The function returned keeps a pointer to this object, which must therefore outlive the service
  // using it. The mutex is there because passwords may be drawn from several threads.
  TDerivationsPdfR6::TTireur Tireur() {
    return [this] {
      std::lock_guard<std::mutex> garde(FVerrou);
      return "TIRE" + std::to_string(FTires++);
    };
  }

 private:
  std::mutex FVerrou;
  int FTires = 0;
};

TEST(DerivationsPdfR6, ChaqueDemandeTireeASonMotDePasseEtSesClesDerivesDAvance) {
  TTireurEssai tireur;
  // The empty function leaves the service its own derivation, so the keys can be verified below.
  TDerivationsPdfR6 derivations(1, {}, tireur.Tireur());
  if (derivations.NombreFils() == 0) GTEST_SKIP() << "un seul coeur : aucun fil ne dérive";
  ASSERT_TRUE(derivations.TireLesProprietaires());
  std::set<std::string> motsDePasse;
  std::set<std::vector<uint8_t>> clesFichier;
  // Documents asked one at a time, of both rights: the first of each right is derived as it is
  // asked, the next ones are taken from what was derived ahead, each once.
  for (int i = 0; i < 12; ++i) {
    // Doubling keeps the number even, hence no user password, which reserves require. Printing is
    // forbidden for i = 0, 3, 6 and 9 and allowed for the other eight, so both rights alternate.
    TypeProtectionPdf gabarit = Protection(2 * i);
    gabarit.MotDePasseProprietaire = "jamais lu";
    const TDerivationsPdfR6::TypeDemandeTiree demande = derivations.DemanderTiree(gabarit);
    EXPECT_GT(derivations.NombreReserves(), TDerivationsPdfR6::KParLot);
    EXPECT_LE(derivations.NombreReserves(), 4 * TDerivationsPdfR6::KParLot);
    EXPECT_EQ(derivations.NombreEnCours(), 1u) << "les réserves ne sont pas des demandes";
    TypeProtectionPdf attendue = gabarit;
    // The keys must match the password handed back with the number, not the one in the template.
    attendue.MotDePasseProprietaire = demande.MotDePasseProprietaire;
    const TypeClesPdfR6 cles = derivations.Prendre(demande.Numero);
    VerifierCles(cles, attendue);
    motsDePasse.insert(demande.MotDePasseProprietaire);
    clesFichier.insert(std::vector<uint8_t>(cles.CleFichier.begin(), cles.CleFichier.end()));
  }
  EXPECT_EQ(motsDePasse.size(), 12u);
  EXPECT_EQ(motsDePasse.count("jamais lu"), 0u);
  EXPECT_EQ(clesFichier.size(), 12u);
  EXPECT_EQ(derivations.NombreEnCours(), 0u);
}

TEST(DerivationsPdfR6, UneDemandeTireeNAttendNiNeDeriveDeReserve) {
  // The owner passwords given to the asks so far, written and read by the asking thread alone,
  // and each lot as derived.
  std::vector<std::string> donnes;
  std::mutex verrou;
  std::vector<std::vector<std::string>> lots;
  const std::thread::id appelant = std::this_thread::get_id();
  TTireurEssai tireur;
  TDerivationsPdfR6 derivations(
      1,
      [&](const std::vector<TypeProtectionPdf>& AProtections) {
        std::vector<std::string> lot;
        for (const TypeProtectionPdf& protection : AProtections) {
          lot.push_back(protection.MotDePasseProprietaire);
          // The asking thread derives, while it waits, only what was asked.
          if (std::this_thread::get_id() == appelant)
            EXPECT_NE(std::find(donnes.begin(), donnes.end(), lot.back()), donnes.end())
                << lot.back() << " dérivée d'avance par l'appelant";
        }
        std::lock_guard<std::mutex> garde(verrou);
        lots.push_back(lot);
        // Derives for real, outside any wait, because the keys are verified below.
        return DeriverClesPdfR6(AProtections);
      },
      tireur.Tireur());
  if (derivations.NombreFils() == 0) GTEST_SKIP() << "un seul coeur : aucun fil ne dérive";
  for (int i = 0; i < 7; ++i) {
    const TDerivationsPdfR6::TypeDemandeTiree demande = derivations.DemanderTiree(Protection(0));
    // Recorded before the keys are taken: taking them may run the derivation on this thread, and
    // the check above looks the password up in this list.
    donnes.push_back(demande.MotDePasseProprietaire);
    TypeProtectionPdf attendue = Protection(0);
    attendue.MotDePasseProprietaire = demande.MotDePasseProprietaire;
    VerifierCles(derivations.Prendre(demande.Numero), attendue);
  }
  // The first ask drew its own, the next ones took what was drawn ahead, oldest first.
  EXPECT_EQ(donnes, (std::vector<std::string>{"TIRE0", "TIRE1", "TIRE2", "TIRE3", "TIRE4", "TIRE5",
                                              "TIRE6"}));
  // The thread may still be adding lots of reserves. This guard is declared after the service, so
  // it is released first and a thread waiting for the mutex can finish.
  std::lock_guard<std::mutex> garde(verrou);
  for (const std::vector<std::string>& lot : lots) {
    // The first ask's keys are derived alone, never in a lot of reserves.
    if (std::find(lot.begin(), lot.end(), "TIRE0") != lot.end())
      EXPECT_EQ(lot, std::vector<std::string>{"TIRE0"});
    EXPECT_LE(lot.size(), TDerivationsPdfR6::KParLot);
  }
}

TEST(DerivationsPdfR6, SansFilOuAvecUnMotDePasseUtilisateurRienNEstDeriveDAvance) {
  TTireurEssai tireur;
  TDerivationsPdfR6 sansFil(0, {}, tireur.Tireur());
  TDerivationsPdfR6 avecFil(1, {}, tireur.Tireur());
  // Protection(1) has a user password: its keys would hold it.
  for (auto [derivations, protection] : {std::pair{&sansFil, 0}, std::pair{&avecFil, 1}}) {
    const TDerivationsPdfR6::TypeDemandeTiree demande =
        derivations->DemanderTiree(Protection(protection));
    EXPECT_EQ(derivations->NombreReserves(), 0u) << protection;
    TypeProtectionPdf attendue = Protection(protection);
    attendue.MotDePasseProprietaire = demande.MotDePasseProprietaire;
    VerifierCles(derivations->Prendre(demande.Numero), attendue);
  }
  TDerivationsPdfR6 sansTireur(1);
  EXPECT_FALSE(sansTireur.TireLesProprietaires());
  // Without a drawing function the request is refused; the template's own password is not used
  // instead.
  EXPECT_THROW(sansTireur.DemanderTiree(Protection(0)), EErreurPlateforme);
}

TEST(DerivationsPdfR6, LesFilsLaissentUnCoeurAuFilQuiDemande) {
  const uint32_t coeurs = CoeursDisponibles();
  EXPECT_GE(coeurs, 1u);
  EXPECT_LE(coeurs, std::max(1u, std::thread::hardware_concurrency()));
  // A request for a million threads is cut to the cores available less one, which gives zero on a
  // single core.
  EXPECT_EQ(TDerivationsPdfR6(1'000'000).NombreFils(), coeurs - 1);
  EXPECT_EQ(TDerivationsPdfR6(0).NombreFils(), 0u);
  // A thread held to one core derives alone, and still serves every request.
  std::thread fil([] {
    cpu_set_t un;
    CPU_ZERO(&un);
    // The core the thread is running on is one it is allowed to use; core 0 is the fallback when
    // the call fails.
    CPU_SET(sched_getcpu() < 0 ? 0 : sched_getcpu(), &un);
    // Zero designates the calling thread, so the restriction ends with it and the other tests keep
    // their cores.
    ASSERT_EQ(sched_setaffinity(0, sizeof(un), &un), 0);
    EXPECT_EQ(CoeursDisponibles(), 1u);
    TDerivationsPdfR6 derivations(2);
    EXPECT_EQ(derivations.NombreFils(), 0u);
    const uint64_t numero = derivations.Demander(Protection(3));
    VerifierCles(derivations.Prendre(numero), Protection(3));
  });
  fil.join();
}

}  // namespace
}  // namespace calvane
