// The group memberships of a base before 22 put back through the pupils' memberships service:
// 2,000 pupils of two classes joining one group (a part of the second class generated for the
// first of its pupils), beside the same for 500 pupils in the same run. Each run is undone. The
// ratio stays near 4 while no step walks every row for each pupil.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/relations/ImplServiceMrv_RelationPartiesDeClasse.h"
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"
#include "services/structure/ImplServiceMrv_GestionGroupe.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "services/structure/ImplServiceMrv_PartieDeClasse.h"
#include "services/structure/ImplServiceMrv_Partition.h"
#include "services/structure/ImplServiceMrv_RelationGroupeComposante.h"
#include "services/viescolaire/ImplServiceMrv_RelationRessourceEleveMrv.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace {

using namespace calvane;

// Compares the cost of putting 2,000 pupils into a group with that of 500, each number on a base
// of its own. The constructor registers the services, gives their list to the base, then creates
// two classes, a part of the first, a group made of that part, and the pupils. The conversion
// assigns the pupils one by one inside a transaction and rolls it back, so every run starts from
// the same memberships. The destructor detaches the list from the base before emptying it.
struct TEcoleGroupesBanc {
  explicit TEcoleGroupesBanc(uint32_t AEleves) {
    TServiceInvocable::CreerService<TServiceGroupe>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceGestionGroupe>(Liste, *Image.Ruz, *Essai.FBase);
    // This service and the one for parts are kept in local references because the constructor
    // calls them itself further down.
    const TRef<TServicePartition> partitions =
        TServiceInvocable::CreerService<TServicePartition>(Liste, *Image.Ruz, *Essai.FBase);
    const TRef<TServicePartieDeClasse> parties =
        TServiceInvocable::CreerService<TServicePartieDeClasse>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationPartiesDeClasse>(Liste, *Image.Ruz,
                                                                     *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationGroupeComposante>(Liste, *Image.Ruz,
                                                                      *Essai.FBase);
    TServiceInvocable::CreerService<TServiceModificationRessource>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationRessourceEleveMrv>(Liste, *Image.Ruz,
                                                                       *Essai.FBase);
    Ressources = TServiceInvocable::CreerService<TServiceGestionRessourcesDeleve>(Liste, *Image.Ruz,
                                                                                  *Essai.FBase);
    // The base receives the address of the list, not a list of its own, so the list must stay in
    // place until the destructor sets this back to null.
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    const uint32_t classeA = Essai.NouvelleClasse("6A");
    const uint32_t classeB = Essai.NouvelleClasse("6B");
    uint32_t partition = 0;
    // The last argument receives the number of the new partition, which the creation of the part
    // needs just after.
    partitions->Creer("Langues", classeA, GAPAucun, false, partition);
    uint32_t lv2 = 0;
    parties->Creer("LV2", classeA, partition, false, lv2);
    auto& groupes = Essai.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = groupe.NomZAV = "Allemand";
    Groupe = groupes.Creer(groupe);
    auto& composantes = Essai.Table<TXiRelationGroupeComposante>();
    TypeRelationGroupeComposante composante = composantes.NouvelArticle();
    composante.NumeroGroupe = Groupe;
    composante.NumeroComposante = lv2;
    composante.GenreComposante = PartieDivision;
    // The group starts with this single component, which belongs to 6A; nothing here links it to
    // 6B.
    composantes.Creer(composante);
    for (uint32_t e = 0; e < AEleves; ++e) {
      const uint32_t eleve = Essai.NouvelEleve("E" + std::to_string(e));
      // Pupils alternate between the classes, so 2,000 pupils make 1,000 in each and the second
      // pupil is already one of 6B.
      Essai.Membre(eleve, TypeGenreRessource::Classe, e % 2 == 0 ? classeA : classeB);
      Eleves.push_back(eleve);
    }
  }
  ~TEcoleGroupesBanc() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  // Every pupil back in the group over the year, then everything undone.
  void Convertir() {
    TRef<ITransactionBase> transaction;
    // Opened before the first assignment, so that the rollback also takes away the part generated
    // on the way and the next run has to generate it again.
    Essai.FBase->CreerTransaction(false, transaction);
    for (const uint32_t eleve : Eleves)
      Ressources->AffecterLEleveAuGroupeEntreLesDates(eleve, Groupe, 0, DateInfinie, true, true,
                                                      false, false);
    benchmark::DoNotOptimize(Essai.Table<TXiRelationRessourceEleve>().NombreArticles());
    if (transaction) transaction->Rollback();
  }

  // The image is built on this member's base, so the order of these two declarations matters; the
  // list and the service reference, declared later, are destroyed before them.
  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceGestionRessourcesDeleve> Ressources;
  uint32_t Groupe = 0;
  std::vector<uint32_t> Eleves;
};

void BM_GroupesElevesAvant22_2000Contre500(benchmark::State& AEtat) {
  // Both bases are built at the first call, outside the measured functions, and kept for later
  // calls. They are never deleted, so their destructors do not run at exit.
  static TEcoleGroupesBanc* grande = new TEcoleGroupesBanc(2000);
  static TEcoleGroupesBanc* petite = new TEcoleGroupesBanc(500);
  // The lambdas need no capture because the pointers are static. Linear work gives 2,000 / 500 =
  // 4, whereas a walk over all the rows for each pupil would grow as the square and pull the ratio
  // towards 16.
  banc::MesurerContreLimite(
      AEtat, [] { grande->Convertir(); }, [] { petite->Convertir(); });
}
// The number of iterations is fixed, so the library does not look for one by itself.
BENCHMARK(BM_GroupesElevesAvant22_2000Contre500)
    ->UseManualTime()
    ->Iterations(banc::TailleBanc(3, 1));

}  // namespace
