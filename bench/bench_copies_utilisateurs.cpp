// Aligning the school base's copies of the users base's groups and users: 300 groups and
// 10,000 users, a tenth of them renamed, moved to another group or new since the last
// alignment, beside a plain rewrite of every copy row (ratio: the alignment's time over the
// rewrite's). Each run is rolled back, so that every run meets the same differences.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/transactions/Transaction.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "services/contacts/ImplServiceMrv_CopieGroupeUtilisateur.h"
#include "services/contacts/ImplServiceMrv_CopieUtilisateur.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace {

using namespace calvane;

// A tenth in the smoke run.
const uint32_t kGroupesBanc = banc::TailleBanc<uint32_t>(300, 30);
// Both sizes keep about 33 users to a group: 10,000 over 300 in the full run, 1,000 over 30 in the
// smoke run.
const uint32_t kUtilisateursBanc = banc::TailleBanc<uint32_t>(10000, 1000);

// The constructor fills the users base, aligns the copies once, then makes the differences that
// each measured run meets. The source's lambdas hold this object's address, so it must stay where
// it is for as long as a service may call them.
struct TCopiesBanc {
  TCopiesBanc() {
    EnregistrerServicesCopieUtilisateur();
    TypeServeurDonnees serveur;
    serveur.GUID = "guid-banc";
    serveur.NomSysteme = "banc";
    Serveur = Utilisateurs->ServeursDonnees->Creer(serveur);
    for (uint32_t g = 0; g < kGroupesBanc; ++g) {
      TypeGroupeUtilisateurs groupe;
      groupe.Nom = "Groupe " + std::to_string(g);
      Groupes.push_back(Utilisateurs->GroupesUtilisateurs->Creer(groupe));
    }
    for (uint32_t u = 0; u < kUtilisateursBanc; ++u) {
      TypeUtilisateur utilisateur;
      TXiUtilisateur::InitialiserArticle(utilisateur);
      utilisateur.Nom = "NOM" + std::to_string(u);
      utilisateur.Prenom = "Prenom";
      utilisateur.LoginUtilisateur.Creer("u" + std::to_string(u));
      const uint32_t numero = Utilisateurs->Utilisateurs->Creer(utilisateur);
      TypeAffectationUtilisateur affectation;
      affectation.NumeroServeurDonnees = Serveur;
      // Users are dealt out in turn: user 301 goes to Groupes[1]. Of 300 groups, the first 100 get
      // 34 users and the others 33.
      affectation.NumeroGroupeUtilisateurs = Groupes[u % kGroupesBanc];
      affectation.NumeroUtilisateur = numero;
      Utilisateurs->AffectationsUtilisateurs->Creer(affectation);
    }
    const TSourceUtilisateursCopies source{[this] { return Utilisateurs.get(); },
                                           [this] { return Serveur; }};
    Service = TServiceInvocable::CreerService<TServiceCopieGroupeUtilisateur>(Liste, *Image.Ruz,
                                                                              *Essai.FBase);
    Service->SetSource(source);
    TServiceInvocable::CreerService<TServiceCopieUtilisateur>(Liste, *Image.Ruz, *Essai.FBase)
        ->SetSource(source);
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    // This first alignment is not timed. It has to come before the edits below: run after them, it
    // would take them into the copies and leave the benchmark nothing to align.
    Service->Synchroniser(true);
    // A tenth differs: renamed, moved to the next group, or made since.
    auto& utilisateurs = *Utilisateurs->Utilisateurs;
    const std::vector<uint32_t> numeros = utilisateurs.ListeNumeros().Items();
    // A step of 30 renames one user in thirty. With the moves and the new users, each also about a
    // thirtieth, the differences add up to a tenth.
    for (size_t rang = 0; rang < numeros.size(); rang += 30) {
      TypeUtilisateur renomme = utilisateurs.Donnees(numeros[rang]);
      renomme.Nom += "-BIS";
      utilisateurs.Modifier(numeros[rang], renomme);
    }
    auto& affectations = *Utilisateurs->AffectationsUtilisateurs;
    const std::vector<uint32_t> liens = affectations.ListeNumeros().Items();
    // Starting at 10 takes ranks 10, 40, 70 where the renames took 0, 30, 60, so as long as both
    // lists follow the order of creation no user is both renamed and moved.
    for (size_t rang = 10; rang < liens.size(); rang += 30) {
      TypeAffectationUtilisateur deplace = affectations.Donnees(liens[rang]);
      // The link of rank 310 was made with Groupes[10], as 310 % 300 is 10, and goes to
      // Groupes[11]: the group number really changes.
      deplace.NumeroGroupeUtilisateurs = Groupes[(rang + 1) % kGroupesBanc];
      affectations.Modifier(liens[rang], deplace);
    }
    // 333 new users in the full run, 33 in the smoke run. The "n" logins cannot meet the "u"
    // logins made above, and these users get no group link.
    for (uint32_t u = 0; u < kUtilisateursBanc / 30; ++u) {
      TypeUtilisateur nouveau;
      TXiUtilisateur::InitialiserArticle(nouveau);
      nouveau.Nom = "NOUVEAU" + std::to_string(u);
      nouveau.LoginUtilisateur.Creer("n" + std::to_string(u));
      utilisateurs.Creer(nouveau);
    }
  }

  // Every copy row written back as it is.
  void Reecrire() {
    auto& groupes = Essai.Table<TXiCopieGroupeUtilisateur>();
    for (const uint32_t numero : groupes.ListeNumeros()) {
      TypeCopieGroupeUtilisateur copie = groupes.Donnees(numero);
      groupes.Modifier(numero, copie);
    }
    auto& copies = Essai.Table<TXiCopieUtilisateur>();
    for (const uint32_t numero : copies.ListeNumeros()) {
      TypeCopieUtilisateur copie = copies.Donnees(numero);
      copies.Modifier(numero, copie);
    }
  }

  essai::TBaseXiMrvEssai Essai;
  // Built from Essai's base, so Essai has to stay declared before it.
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  std::unique_ptr<TBaseXiUTI> Utilisateurs = CreerBaseXi<TBaseXiUTI>();
  std::vector<uint32_t> Groupes;
  uint32_t Serveur = 0;
  TRef<TServiceCopieGroupeUtilisateur> Service;
};

// Made at the first call and never deleted, so the costly setup is done once and no destructor
// runs at exit.
TCopiesBanc& Copies() {
  static TCopiesBanc* copies = new TCopiesBanc();
  return *copies;
}

void BM_SynchroniserContreReecriture(benchmark::State& AEtat) {
  TCopiesBanc& copies = Copies();
  // Both sides go through this wrapper, so each pays for opening and rolling back a transaction.
  // It covers the school base alone: the users base, edited only in the constructor, is not part
  // of it.
  auto annulee = [&](auto AOperation) {
    TRef<ITransactionBase> transaction;
    copies.Essai.FBase->CreerTransaction(false, transaction);
    AOperation();
    if (transaction) transaction->Rollback();
  };
  banc::MesurerContreLimite(
      AEtat, [&] { annulee([&] { copies.Service->Synchroniser(true); }); },
      [&] { annulee([&] { copies.Reecrire(); }); });
  // Read after the runs are rolled back, so this counts the copies left by the constructor's
  // alignment, without the new users.
  AEtat.counters["copies"] =
      static_cast<double>(copies.Essai.Table<TXiCopieUtilisateur>().NombreArticles());
}
BENCHMARK(BM_SynchroniserContreReecriture)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
