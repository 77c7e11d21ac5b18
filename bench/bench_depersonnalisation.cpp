// The yearly purge of old pupil data over a generated school of 1,500 pupils carrying eighteen
// months of school life (absences, lateness, absenteeism files, memos, observations, medical
// files), beside the plain deletion, table by table, of the very rows the purge takes. Both run
// in a transaction rolled back, so that every run meets the same rows.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceEleve.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceInternat.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceRepas.h"
#include "services/viescolaire/ImplServiceMrv_Depersonnalisation.h"
#include "services/viescolaire/ImplServiceMrv_Dispense.h"
#include "services/viescolaire/ImplServiceMrv_Dossier.h"
#include "services/viescolaire/ImplServiceMrv_DossierMedical.h"
#include "services/viescolaire/ImplServiceMrv_ElementDossier.h"
#include "services/viescolaire/ImplServiceMrv_MemoEleve.h"
#include "services/viescolaire/ImplServiceMrv_ObservationIndividuEleve.h"
#include "services/viescolaire/ImplServiceMrv_PassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_Punition.h"
#include "services/viescolaire/ImplServiceMrv_RelationDossierInfoMedical.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"
#include "services/viescolaire/ImplServiceMrv_Sanction.h"
#include "services/viescolaire/ImplServiceMrv_SuiviAbsenceRetard.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace {

using namespace calvane;

// Four classes in the smoke run.
const int32_t kClassesBanc = banc::TailleBanc(50, 4);
constexpr int32_t kElevesParClasseBanc = 30;
// Eighteen months after the first Monday of the year.
constexpr double kJoursDeVieScolaire = 548;

struct TEcolePurgeBanc {
  TEcolePurgeBanc() {
    const TDateTime maintenant = essai::LundiBaseXiMrv(1) + kJoursDeVieScolaire;
    VieScolaire(maintenant);
    const auto creer = [&]<class S>() {
      return TServiceInvocable::CreerService<S>(Liste, *Image.Ruz, *Ecole.FBase);
    };
    const auto horloge = [maintenant] { return maintenant; };
    Ecole.Requetes<TRequetesAbsenceEleve>().SetMaintenant(horloge);
    creer.operator()<TServiceAbsenceEleve>();
    creer.operator()<TServiceSuiviAbsenceRetard>();
    creer.operator()<TServiceAbsenceInternat>();
    creer.operator()<TServiceAbsenceRepas>();
    creer.operator()<TServiceRetard>()->SetMaintenant(horloge);
    creer.operator()<TServiceDispense>()->SetMaintenant(horloge);
    creer.operator()<TServiceProgrammationPunition>();
    creer.operator()<TServicePunition>()->SetMaintenant(horloge);
    creer.operator()<TServiceSanction>()->SetMaintenant(horloge);
    creer.operator()<TServiceElementDossier>();
    creer.operator()<TServiceDossier>()->SetMaintenant(horloge);
    creer.operator()<TServiceObservationIndividuEleve>()->SetMaintenant(horloge);
    creer.operator()<TServiceMemoEleve>()->SetMaintenant(horloge);
    creer.operator()<TServicePassageInfirmerie>()->SetMaintenant(horloge);
    creer.operator()<TServiceDossierMedical>();
    creer.operator()<TServiceRelationDossierInfoMedical>();
    Purge = creer.operator()<TServiceDepersonnalisation>();
    TSetupBaseXi::SetServices(*Ecole.FBase, &Liste);
    RelevePurgees();
  }
  ~TEcolePurgeBanc() {
    TSetupBaseXi::SetServices(*Ecole.FBase, nullptr);
    Liste.Vider();
  }

  // Beside the generator's absence a pupil and its file: an absence every other week of the
  // year, a memo each month and an observation every other month over the eighteen months,
  // and a medical file for one pupil in ten.
  void VieScolaire(TDateTime AMaintenant) {
    auto& places = Ecole.Requetes<TRequetesPlaces>();
    auto& absences = Ecole.Table<TXiAbsenceEleve>();
    auto& memos = Ecole.Table<TXiMemoEleve>();
    auto& observations = Ecole.Table<TXiObservationIndividuEleve>();
    const uint32_t bavardage = Ecole.Table<TXiObservation>().Creer(
        TypeObservation{0, "Bavardage", OCO_Utilisateur, OVS_Autres});
    const TDateTime debut = AMaintenant - kJoursDeVieScolaire;
    uint32_t rang = 0;
    for (uint32_t eleve : Ecole.Table<TXiEleve>().ListeNumeros()) {
      if (eleve == 0) continue;
      ++rang;
      for (int32_t semaine = 1 + static_cast<int32_t>(rang % 2); semaine <= 40; semaine += 2) {
        TypeAbsenceEleve absence = absences.NouvelArticle();
        absence.NumeroEleve = eleve;
        absence.PlaceDebut = places.PlaceAnnee(22 + rang % 3, semaine);
        absence.PlaceFin = absence.PlaceDebut;
        absence.NumeroMotif = Ecole.FMaladie;
        absence.NumeroMotifParent = Ecole.FMaladie;
        absences.Creer(absence);
      }
      for (int32_t mois = 0; mois < 18; ++mois) {
        const TDateTime date = debut + 30.4 * mois + rang % 20;
        TypeMemoEleve memo = memos.NouvelArticle();
        memo.NumeroEleve = eleve;
        memo.Date = date;
        memo.Texte = "Entretien";
        memos.Creer(memo);
        if (mois % 2 != 0) continue;
        TypeObservationIndividuEleve observation = observations.NouvelArticle();
        observation.NumeroEleve = eleve;
        observation.NumeroObservation = bavardage;
        observation.DTObservation = date + 0.4;
        observations.Creer(observation);
      }
      if (rang % 10 == 0) Ecole.Table<TXiDossierMedical>().Creer(TypeDossierMedical{});
    }
  }

  // Runs AOperation in a transaction rolled back.
  template <class F>
  void Annulee(F&& AOperation) {
    TRef<ITransactionBase> transaction;
    Ecole.FBase->CreerTransaction(false, transaction);
    AOperation();
    if (transaction) transaction->Rollback();
  }

  // The rows of every table that the purge takes, found by a run rolled back.
  void RelevePurgees() {
    std::vector<TypeListeCardinal> avant;
    for (int32_t indice = 0; indice < Ecole.FBase->NombreTables(); ++indice)
      avant.push_back(Ecole.FBase->GetTableFromIndex(indice)->ListeNumeros());
    Annulee([&] {
      Purge->SupprimerDonneesEleveDePlusDUnAn();
      for (int32_t indice = 0; indice < Ecole.FBase->NombreTables(); ++indice) {
        TXiClientServeur_* table = Ecole.FBase->GetTableFromIndex(indice);
        std::vector<uint32_t> parties;
        for (uint32_t numero : avant[static_cast<size_t>(indice)])
          if (!table->ArticleExiste(numero)) parties.push_back(numero);
        if (!parties.empty()) Purgees.emplace_back(table, std::move(parties));
      }
    });
    for (const auto& [table, numeros] : Purgees) Total += numeros.size();
  }

  // The same rows deleted straight from their tables, the referencing tables (made later)
  // first.
  void SupprimerSimplement() {
    for (auto table = Purgees.rbegin(); table != Purgees.rend(); ++table)
      for (uint32_t numero : table->second) table->first->Supprimer(numero);
  }

  essai::TEcoleDemoEssai Ecole{kClassesBanc, kElevesParClasseBanc};
  essai::TBaseEtImageDemo Image{*Ecole.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceDepersonnalisation> Purge;
  std::vector<std::pair<TXiClientServeur_*, std::vector<uint32_t>>> Purgees;
  size_t Total = 0;
};

TEcolePurgeBanc& Ecole() {
  static TEcolePurgeBanc* ecole = new TEcolePurgeBanc();
  return *ecole;
}

void BM_PurgeContreSuppressionsSimples(benchmark::State& AEtat) {
  TEcolePurgeBanc& ecole = Ecole();
  banc::MesurerContreLimite(
      AEtat, [&] { ecole.Annulee([&] { ecole.Purge->SupprimerDonneesEleveDePlusDUnAn(); }); },
      [&] { ecole.Annulee([&] { ecole.SupprimerSimplement(); }); });
  AEtat.counters["lignes_purgees"] = static_cast<double>(ecole.Total);
  AEtat.counters["tables"] = static_cast<double>(ecole.Purgees.size());
}
BENCHMARK(BM_PurgeContreSuppressionsSimples)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(3, 1));

}  // namespace
