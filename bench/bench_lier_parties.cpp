// Linking two parts of a class that has 200 placed courses, 100 in each part at times of their
// own, through the part-link service (its course check probes each course of one part before
// and with the link simulated, in a trial), beside 200 bare probes of the same courses by one
// overlap analyser in the same run. Each link is undone. The ratio stays within 3 while the
// check adds no walk of all the courses to each probe.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/relations/ImplServiceMrv_RelationPartiesDeClasse.h"
#include "services/structure/ImplServiceMrv_GestionParties.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace {

using namespace calvane;

struct TClasseCoursBanc {
  TClasseCoursBanc() {
    TServiceInvocable::CreerService<TServiceRelationPartiesDeClasse>(Liste, *Image.Ruz,
                                                                     *Essai.FBase);
    Liens =
        TServiceInvocable::CreerService<TServiceGestionParties>(Liste, *Image.Ruz, *Essai.FBase);
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    const uint32_t classe = Essai.NouvelleClasse("6A");
    Partie1 = Essai.NouvellePartie(classe, "Allemand");
    Partie2 = Essai.NouvellePartie(classe, "M1");
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 30);
    for (uint32_t c = 0; c < 200; ++c) {
      const uint32_t cours = Essai.NouveauCours(2 * c, semaines);
      TypeCours article = Essai.Table<TXiCours>().Donnees(cours);
      article.Duree = 1;
      Essai.Table<TXiCours>().Modifier(cours, article);
      Essai.Lien(cours, PartieDivision, c % 2 == 0 ? Partie1 : Partie2);
      Cours.push_back(cours);
    }
  }
  ~TClasseCoursBanc() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  void Lier() {
    TRef<ITransactionBase> transaction;
    Essai.FBase->CreerTransaction(false, transaction);
    Liens->LierLesParties(Partie1, Partie2, false, false);
    benchmark::DoNotOptimize(Essai.Table<TXiRelationPartiesDeClasse>().NombreArticles());
    if (transaction) transaction->Rollback();
  }
  void Sonder() {
    TAnalyseurSuperposition analyseur(*Essai.FBase, TypeDateEffet{},
                                      cAnalyseNouvellesSuperpositions, cAnnulationsModeNormal);
    auto& cours = Essai.Table<TXiCours>();
    for (const uint32_t numero : Cours) {
      const TypeCours& article = cours.Donnees(numero);
      benchmark::DoNotOptimize(
          analyseur.ChercherGenants(numero,
                                    CreerPlaceEtDuree(cours.PlaceReelle(article), article.Duree,
                                                      article.Periode, article.DomaineCours),
                                    {}));
    }
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceGestionParties> Liens;
  uint32_t Partie1 = 0, Partie2 = 0;
  std::vector<uint32_t> Cours;
};

void BM_LierLesParties200CoursContreSondes(benchmark::State& AEtat) {
  static TClasseCoursBanc* classe = new TClasseCoursBanc();
  banc::MesurerContreLimite(
      AEtat, [] { classe->Lier(); }, [] { classe->Sonder(); });
}
BENCHMARK(BM_LierLesParties200CoursContreSondes)
    ->UseManualTime()
    ->Iterations(banc::TailleBanc(5, 1));

}  // namespace
