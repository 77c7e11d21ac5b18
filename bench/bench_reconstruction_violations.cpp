// The stored violations of a generated school of 1,500 pupils (50 classes of 30, some 30
// courses a week each) whose teachers may teach three hours a day, switched on with that
// maximum relaxed: the record
// rebuilt from the timetable (every placed course evaluated on the relaxed grid, every breach
// written) beside the check of the record against the timetable (every placed course
// evaluated once). Counters: the check's median time ("limite_us") and the ratio of the
// medians ("ratio", expected at most 2).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/transactions/I_ModeCommit.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/salles/ImplServiceMrv_Violation.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/violations/MrvGestionViolation.h"

namespace {

using namespace calvane;

// The data server's mode: it applies its changes itself.
class TModeCommitLocal : public TObjetInterfacable, public virtual IModeCommit {
  CALVANE_CLASSE(TModeCommitLocal, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IModeCommit)

 public:
  TypeModeCommit GetModeCommit() override { return cCommitLocal; }
};

struct TEcoleViolations {
  TEcoleViolations() : demo(banc::TailleBanc(50, 4), 30) {
    demo.Enrichir(1);
    image = std::make_unique<essai::TBaseEtImageDemo>(*demo.FBase, TypeVersion{24, 0, 0, 0});
    auto& base = *demo.FBase;
    auto& ruz = *image->Ruz;
    if (!TSingletonDictionnaireExtensions::Extension<IModeCommit>())
      TSingletonDictionnaireExtensions::Ajouter<IModeCommit>(Creer<TModeCommitLocal>());
    auto& calculateur = ParametresDeBase<TParametresCalculateur>(base);
    calculateur.SetAssouplissementActif(aspMaxHoraireProf, true);
    calculateur.SetAssouplissementNbViolations(aspMaxHoraireProf, 5);
    calculateur.SetAssouplissementSeuil1(aspMaxHoraireProf, 2);
    // Three hours a day at most for every teacher: the generated timetable breaks it.
    auto& professeurs = demo.Table<TXiProfesseur>();
    auto& contraintes = demo.Table<TXiContraintesProfesseur>();
    for (uint32_t numero : professeurs.ListeNumeros().Items()) {
      TypeContraintesProfesseur limites = contraintes.NouvelArticle();
      limites.MaxHeuresParJour = 3;
      limites.MaxMatinsTravailles = 8;
      limites.MaxApresMidisTravailles = 8;
      TypeProfesseur professeur = professeurs.Donnees(numero);
      professeur.NumeroContraintes = contraintes.Creer(limites);
      professeurs.Modifier(numero, professeur);
    }
    TServiceInvocable::CreerService<TServiceViolation>(Liste, ruz, base);
    TSetupBaseXi::SetServices(base, &Liste);
    TMrvCachesCalcul& caches = TMrvCachesCalcul::Installer(base, ruz, false);
    caches.SurEvenementRuzBase(ruz, TypeEvenementRuzBase::evt_FinLectureDonnees);
    caches.SurEvenementRuzBase(ruz, TypeEvenementRuzBase::evt_FinLectureBase);
    Gestion = caches.GestionViolations();
    if (Gestion) Gestion->Activer(true);
  }
  ~TEcoleViolations() {
    TSetupBaseXi::SetServices(*demo.FBase, nullptr);
    Liste.Vider();
  }

  essai::TEcoleDemoEssai demo;
  std::unique_ptr<essai::TBaseEtImageDemo> image;
  TListeProxiesServicesInvocables Liste;
  TGestionViolationsBase* Gestion = nullptr;
};

void BM_ReconstruireXis(benchmark::State& AEtat) {
  TEcoleViolations ecole;
  if (!ecole.Gestion || !ecole.Gestion->GestionActive()) {
    AEtat.SkipWithError("the record is off");
    return;
  }
  bool coherent = true;
  banc::MesurerContreLimite(
      AEtat, [&] { ecole.Gestion->ReconstruireXis(); },
      [&] { coherent = ecole.Gestion->VerifierCoherenceXis(false, false) && coherent; });
  AEtat.counters["violations"] =
      static_cast<double>(TableDeBase<TXiViolation>(*ecole.demo.FBase).ListeNumeros().Count());
  AEtat.counters["coherent"] = coherent ? 1 : 0;
}
BENCHMARK(BM_ReconstruireXis)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(3, 1));

}  // namespace
