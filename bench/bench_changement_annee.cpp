// Moving a school's year two weeks later, changing it to the next year (courses and periods
// kept) and converting its grid from four to six places a sequence, at 1,500 and 3,000 pupils,
// each beside a plain rewrite of the rows they touch (every course, course-resource link and
// absence). Each run sits in a transaction rolled back, the grid and year blocks put back, so
// that every run meets the same base. The counters give the ratio to
// the rewrite and, at 3,000 pupils, the growth of the operation's time from 1,500.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "services/annee/ImplServiceMrv_GestionChangementAnneeScolaire.h"
#include "services/annee/ImplServiceMrv_ParametresAnnee.h"
#include "services/conversion/ImplServiceMrv_GestionConversionBase.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceEleve.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceRepas.h"
#include "services/viescolaire/ImplServiceMrv_SuiviAbsenceRetard.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"

namespace {

using namespace calvane;

constexpr uint32_t kElevesParClasse = 25;
constexpr uint32_t kCoursParClasse = 30;
constexpr uint32_t kAbsencesParEleve = 27;
constexpr uint32_t kPlacesParJourChangementAnnee = 10;

struct TEcoleAnneeBanc {
  // APlacesParSequence: the grid's, ten sequences a day.
  TEcoleAnneeBanc(uint32_t AEleves, uint32_t APlacesParSequence) {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = APlacesParSequence;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(*Essai.FBase).InitialiserDepuis(grille);
    EnregistrerServiceGestionConversionBase();
    EnregistrerServiceAbsenceEleve();
    EnregistrerServiceSuiviAbsenceRetard();
    EnregistrerServiceAbsenceRepas();
    EnregistrerServiceParametresAnnee();
    EnregistrerServiceGestionChangementAnneeScolaire();
    auto& motifs = Essai.Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Maladie";
    const uint32_t maladie = motifs.Creer(motif);
    auto& absences = Essai.Table<TXiAbsenceEleve>();
    for (uint32_t classe = 0; classe * kElevesParClasse < AEleves; ++classe) {
      const uint32_t numeroClasse = Essai.NouvelleClasse("C" + std::to_string(classe));
      for (uint32_t c = 0; c < kCoursParClasse; ++c) {
        TypeDomaine semaines;
        semaines.AjouterIntervalle(1 + c % 4, 30 + c % 6);
        const uint32_t cours = Essai.NouveauCours(essai::kLundiBaseXiMrv + (c % 8), semaines);
        Essai.Lien(cours, Classe, numeroClasse);
      }
    }
    // Each course its own identifier, as the course service gives one when it makes a course:
    // the compaction looks for twins among the courses of one identifier only.
    auto& tableCours = Essai.Table<TXiCours>();
    for (const uint32_t numero : tableCours.ListeNumeros()) {
      TypeCours ligne = tableCours.Donnees(numero);
      if (ligne.IdentifiantCours != 0) continue;
      ligne.IdentifiantCours = tableCours.NouvelIdentifiantCours();
      tableCours.Modifier(numero, ligne);
    }
    for (uint32_t e = 0; e < AEleves; ++e) {
      const uint32_t eleve = Essai.NouvelEleve("E" + std::to_string(e));
      for (uint32_t rang = 0; rang < kAbsencesParEleve; ++rang) {
        TypeAbsenceEleve absence = absences.NouvelArticle();
        absence.NumeroEleve = eleve;
        absence.NumeroMotif = maladie;
        absence.NumeroMotifParent = maladie;
        absence.PlaceDebut = (rang * 7 + e % 5) * kPlacesParJourChangementAnnee + 1 + e % 4;
        absence.PlaceFin = absence.PlaceDebut + e % 3;
        absences.Creer(absence);
      }
    }
    Essai.Requetes<TRequetesAbsenceEleve>().SetMaintenant(
        [] { return essai::LundiBaseXiMrv(1) + 7 * 10; });
    TServiceInvocable::CreerService<TServiceAbsenceEleve>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceSuiviAbsenceRetard>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceAbsenceRepas>(Liste, *Image.Ruz, *Essai.FBase);
    Annee =
        TServiceInvocable::CreerService<TServiceParametresAnnee>(Liste, *Image.Ruz, *Essai.FBase);
    Changement = TServiceInvocable::CreerService<TServiceGestionChangementAnneeScolaire>(
        Liste, *Image.Ruz, *Essai.FBase);
    Conversion = TServiceInvocable::CreerService<TServiceGestionConversionBase>(Liste, *Image.Ruz,
                                                                                *Essai.FBase);
    // The course facade the conversion places the courses again through.
    EnregistrerServiceAnnulationCoursDirect();
    CreerCompteursVerrouillagesMorvex(*Essai.FBase);
    TServiceInvocable::CreerService<TServiceCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TAPICoursNormal>(Liste, 0u, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCours>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceSubstitutDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TAPISubstitut>(Liste, 0u, *Image.Ruz, *Essai.FBase);
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    Grille->CopierDe(ParametresDeBase<TParametresGrille>(*Essai.FBase));
    Copie = std::make_unique<TParametresAnnee>(ParametresDeBase<TParametresGrille>(*Essai.FBase));
    Copie->CopierDe(ParametresDeBase<TParametresAnnee>(*Essai.FBase));
  }

  // AOperation in a transaction rolled back, the year block put back after it.
  template <class F>
  void Annulee(F&& AOperation) {
    TRef<ITransactionBase> transaction;
    Essai.FBase->CreerTransaction(false, transaction);
    AOperation();
    if (transaction) transaction->Rollback();
    ParametresDeBase<TParametresGrille>(*Essai.FBase).CopierDe(*Grille);
    ParametresDeBase<TParametresAnnee>(*Essai.FBase).CopierDe(*Copie);
  }
  // Every row the operations touch written back as it is.
  void Reecrire() {
    Annulee([&] {
      ReecrireTable(Essai.Table<TXiCours>());
      ReecrireTable(Essai.Table<TXiRelationCoursRessource>());
      ReecrireTable(Essai.Table<TXiAbsenceEleve>());
    });
  }
  template <class T>
  static void ReecrireTable(T& ATable) {
    for (const uint32_t numero : ATable.ListeNumeros()) {
      auto article = ATable.Donnees(numero);
      ATable.Modifier(numero, article);
    }
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceParametresAnnee> Annee;
  TRef<TServiceGestionChangementAnneeScolaire> Changement;
  TRef<TServiceGestionConversionBase> Conversion;
  std::unique_ptr<TParametresGrille> Grille = CreerPossede<TParametresGrille>();
  std::unique_ptr<TParametresAnnee> Copie;
};

// Made once for the process and kept to its end: the list itself is never freed, so that the
// schools stay reachable when the process ends (freed among the static objects, they would
// outlive the services they hold).
TEcoleAnneeBanc& Ecole(uint32_t AEleves, uint32_t APlacesParSequence = 1) {
  static auto* ecoles = new std::map<std::pair<uint32_t, uint32_t>, TEcoleAnneeBanc*>;
  TEcoleAnneeBanc*& ecole = (*ecoles)[{AEleves, APlacesParSequence}];
  if (!ecole) ecole = new TEcoleAnneeBanc(AEleves, APlacesParSequence);
  return *ecole;
}

// The median time of the operation at the first size, to give the growth at the second.
void Croissance(benchmark::State& AEtat, const std::string& ANom, double AMediane) {
  static std::map<std::string, double> premieres;
  auto [trouvee, nouvelle] = premieres.emplace(ANom, AMediane);
  if (!nouvelle && trouvee->second > 0) AEtat.counters["croissance"] = AMediane / trouvee->second;
}

template <class F>
void Mesurer(benchmark::State& AEtat, const std::string& ANom, TEcoleAnneeBanc& AEcole,
             F&& AOperation) {
  std::vector<double> temps;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        const double debut = banc::TempsProcesseur();
        AEcole.Annulee(AOperation);
        temps.push_back(banc::TempsProcesseur() - debut);
      },
      [&] { AEcole.Reecrire(); });
  Croissance(AEtat, ANom, banc::Mediane(temps));
}

void BM_DeplacementDeuxSemainesContreReecriture(benchmark::State& AEtat) {
  TEcoleAnneeBanc& ecole = Ecole(static_cast<uint32_t>(AEtat.range(0)));
  const TDateTime derniere =
      ParametresDeBase<TParametresAnnee>(*ecole.Essai.FBase).GetDerniereDate();
  Mesurer(AEtat, "deplacement", ecole, [&] {
    TypePartiesAvecDatesDEleveDynArray enErreur;
    ecole.Annee->AffecterPremiereDateEtDerniere(essai::LundiBaseXiMrv(3), derniere + 14, false,
                                                false, false, false, enErreur);
  });
}
BENCHMARK(BM_DeplacementDeuxSemainesContreReecriture)
    ->Arg(banc::TailleBanc(1500, 50))
    ->Arg(banc::TailleBanc(3000, 100))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_ChangementAnneeContreReecriture(benchmark::State& AEtat) {
  TEcoleAnneeBanc& ecole = Ecole(static_cast<uint32_t>(AEtat.range(0)));
  Mesurer(AEtat, "changement", ecole, [&] {
    TypeChangementAnneeScolaire parametres;
    parametres.DateDebut = essai::LundiBaseXiMrv(53);
    parametres.DateFin = essai::LundiBaseXiMrv(53) + 7 * 43 + 4;
    parametres.ConserverLesCours = true;
    parametres.ConserverLesPeriodes = true;
    TypePartiesAvecDatesDEleveDynArray enErreur;
    ecole.Changement->MettreAJourLaBaseSurChangementAnneeScolaire(parametres, enErreur);
  });
}
BENCHMARK(BM_ChangementAnneeContreReecriture)
    ->Arg(banc::TailleBanc(1500, 50))
    ->Arg(banc::TailleBanc(3000, 100))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_ConversionQuatreVersSixContreReecriture(benchmark::State& AEtat) {
  TEcoleAnneeBanc& ecole = Ecole(static_cast<uint32_t>(AEtat.range(0)), 4);
  Mesurer(AEtat, "conversion", ecole, [&] {
    TypeParametresGrilleConversion cible;
    cible.JoursOuvres = {true, true, true, true, true, false, false};
    cible.PremierJourSemaine =
        ParametresDeBase<TParametresGrille>(*ecole.Essai.FBase).GetPremierJourSemaine();
    cible.PlacesParSequence = 6;
    cible.DureeSequence = TypeDuree::Heures(1);
    ecole.Conversion->LancerConversion(cible);
  });
}
BENCHMARK(BM_ConversionQuatreVersSixContreReecriture)
    ->Arg(banc::TailleBanc(1500, 50))
    ->Arg(banc::TailleBanc(3000, 100))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
