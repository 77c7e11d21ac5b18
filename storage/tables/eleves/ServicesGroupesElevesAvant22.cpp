/*
 * Mends the timetable of a base around a change of group memberships, working through the services
 * and queries that the base offers. PreparerEmploiDuTemps holds back the make-room updates, lifts
 * the locked weeks, corrects the courses' weeks and then cancels or deletes overlapping courses.
 * TerminerEmploiDuTemps must follow it, even after an exception, because it alone gives back both
 * locks. The two share FVerrouSauve, the weeks to lock again, and FVerrouLeve, which tells whether
 * there is anything to restore. The methods between them assign pupils to groups and read back
 * their dates.
 */
#include "storage/tables/eleves/ServicesGroupesElevesAvant22.h"

#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/cadre/VerificateursDonnees.h"
#include "storage/tables/calendrier/ServiceGestionFrequences.h"
#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSCoursDeposesFrequences{
    "ServicesGroupesEleves_SCoursDeposesFrequences", 87522,
    "La correction des domaines fréquences a déposé des cours"};
constexpr TChaineRessource kSSuperpositionCours{"ServicesGroupesEleves_SSuperpositionCours", 87523,
                                                "**** SUPERPOSITION DE COURS"};

// The weeks 1 to 52 without any open day, as the base's week-set queries
// give them.
TypeDomaine SemainesFerieesCompletes(TBaseXi& ABase) {
  // Stays empty when the base is not a TBaseXiMrv or has no week-set queries, which the caller
  // cannot tell from a year without closed weeks.
  TypeDomaine fermees;
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  if (auto* domaines = base ? base->Requetes<TRequetesDomaines>() : nullptr)
    domaines->DomaineSemainesFermees(fermees);
  return fermees;
}

// Constraints on subject 0, on either side, name no subject.
std::vector<uint32_t> ContraintesSansMatiere(TBaseXi& ABase) {
  // The numbers are gathered in full before the caller deletes anything, so the table is not
  // changed while it is being walked.
  std::vector<uint32_t> numeros;
  auto* contraintes = dynamic_cast<TXiContrainteMatiereClasse*>(
      ABase.GetTableFromType(TXiContrainteMatiereClasse::ClasseStatique()));
  if (!contraintes) return numeros;
  for (uint32_t numero : contraintes->ListeNumeros()) {
    const TypeContrainteMatiereClasse& contrainte = contraintes->Donnees(numero);
    // A constraint between subjects 0 and 14 is taken, one between 12 and 14 is left.
    if (contrainte.NumeroMatiere1 == 0 || contrainte.NumeroMatiere2 == 0) numeros.push_back(numero);
  }
  return numeros;
}

}  // namespace

// Tests just the service whose absence makes AffecterLEleveAuGroupeEntreLesDates raise. The other
// services are optional here: the steps that need them are skipped when they are missing.
bool TServicesGroupesElevesAvant22::Disponibles(const TBaseXi& ABase) {
  return static_cast<bool>(ServiceDeBase<IServiceGestionRessourcesDeleve>(&ABase));
}

void TServicesGroupesElevesAvant22::PreparerEmploiDuTemps(TRef<IErreur>& AErreur) {
  const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&FBase);
  // The cancellations made below would otherwise each be able to set off an update; the weeks
  // concerned now wait for the release in TerminerEmploiDuTemps.
  if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
  // The locked weeks are lifted while the timetable is mended, and given
  // back at the end.
  if (const auto configuration = ServiceDeBase<IServiceParametresConfiguration>(&FBase)) {
    // The locked weeks have to be read before the next call empties them, or there would be
    // nothing left to restore.
    if (const auto* parametres = ParametresDeBaseSiPresent<TParametresConfiguration>(FBase))
      FVerrouSauve = parametres->GetDomaineVerrouSemaines();
    configuration->ModifierDomaineVerrouillageSemaines(TypeDomaine{});
    // Set once the change has gone through, so that a refusal raised by the service does not lead
    // TerminerEmploiDuTemps to write back weeks that were never lifted.
    FVerrouLeve = true;
  }
  // The courses' week sets as if the public holidays had just been entered.
  if (const auto frequences = ServiceDeBase<IServiceGestionFrequences>(&FBase)) {
    bool deposes = false;
    frequences->MajDomainesFrequencesApresModifSemainesFeriees(
        TypeDomaine{}, SemainesFerieesCompletes(FBase), false, true, deposes);
    // Courses put down by the correction are reported through AErreur and not raised, so the
    // preparation goes on.
    if (deposes)
      TErreur_::AttacherA(calvane::Creer<TErreur>(ChaineRessource(kSCoursDeposesFrequences)),
                          AErreur, ChaineRessource(kSSuperpositionCours));
  }
  if (const auto service = ServiceDeBase<IServiceContrainteMatiereClasse>(&FBase)) {
    const std::vector<uint32_t> contraintes = ContraintesSansMatiere(FBase);
    if (!contraintes.empty()) service->SupprimerTableau(contraintes, true, OOT_ContinuerSiErreur);
  }
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  const TRef<IVerificateursDonnees> verificateurs = VerificateursDonnees();
  // Leaving here keeps the locks taken above; TerminerEmploiDuTemps still has to be called.
  if (!base || !verificateurs) return;
  // The search comes after the frequency correction because that step changes the weeks of the
  // courses, and so which of them overlap.
  const TypeSuperpositionsCours superpositions =
      verificateurs->TrouverSuperpositionCours(*base, kMaxErreursSuperposition, AErreur);
  // Without the substitute service the overlaps are still searched for, but no course is cancelled
  // or deleted.
  if (substitut) {
    // AnnulerCours raises on a refusal, and the empty options do not hold
    // cAutoriserAnnulerCoursPere, so a father course in one of these three sets ends the
    // preparation with an exception.
    for (const TypeDictionnaireCoursDomaine* cours :
         {&superpositions.CoursNormaux, &superpositions.CoursNormauxHistoriques,
          &superpositions.CoursAnnulables})
      for (const auto& [numero, domaine] : *cours)
        substitut->AnnulerCours(numero, domaine, cacCalvaneSuperposition, 0, {});
    // One call per course, since the method applies a single week set to its whole list: course 12
    // on weeks 3 to 5 and course 40 on week 9 need two calls.
    for (const auto& [numero, domaine] : superpositions.CoursSubstitutionASupprimer)
      substitut->AnnulerOuSupprimer({numero}, domaine, cacCalvaneSuperposition, 0,
                                    OOT_AnnulerSiErreur);
  }
  // Done last so that it also sees the cancellations just made for the overlaps.
  verificateurs->VerifierAnnulationsSousFerie(*base, AErreur);
}

void TServicesGroupesElevesAvant22::AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve,
                                                                        uint32_t ANumeroGroupe,
                                                                        TDateTime ADateDebut,
                                                                        TDateTime ADateFin) {
  const TRef<IServiceGestionRessourcesDeleve> service =
      ServiceDeBase<IServiceGestionRessourcesDeleve>(&FBase);
  // Raises instead of skipping, as the caller would otherwise take the pupil to be in the group.
  if (!service) throw Exception("Service de gestion des ressources d'élève non recensé");
  service->AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe, ADateDebut, ADateFin,
                                               true, true, false, false);
}

TRef<IErreur> TServicesGroupesElevesAvant22::FairePlace(
    TConvertisseurRelationGroupeEleveCVLAvant22&, uint32_t, uint32_t, const TypeIntervalDateTime&) {
  return {};
}

TTableauIntervalDateTime TServicesGroupesElevesAvant22::DatesEleveDansGroupe(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  TRequetesEleve* requetes = base ? base->RequetesEleve() : nullptr;
  // An empty result therefore means either no stay in the group or a base without pupil queries.
  if (!requetes) return {};
  // The bounds 0 and DateInfinie ask for the memberships over the whole range of dates, not just
  // the current year.
  return requetes->IntervallesDEleveDansRessource(ANumeroEleve, TypeGenreRessource::Groupe,
                                                  ANumeroGroupe, 0, DateInfinie, false);
}

void TServicesGroupesElevesAvant22::ActualiserGenreNotation(uint32_t ANumeroGroupe) {
  if (const auto service = ServiceDeBase<IServiceGroupe>(&FBase))
    service->ActualiserGenreNotation(ANumeroGroupe);
}

void TServicesGroupesElevesAvant22::TerminerEmploiDuTemps() {
  // A failure of the one does not keep the other from being done.
  try {
    // Released before the week locks come back, so the updates that were waiting run while the
    // locked weeks are still lifted.
    if (const auto substitut = ServiceDeBase<IServiceSubstitut>(&FBase))
      substitut->DeverrouillerMajAnnulationsPourFairePlace();
  } catch (const std::exception&) {
  }
  // When no configuration service was found, or its change failed, the base's own locked weeks are
  // left as they are.
  if (!FVerrouLeve) return;
  // Cleared before the attempt, so a second call does not write the saved weeks again over a later
  // change.
  FVerrouLeve = false;
  try {
    if (const auto configuration = ServiceDeBase<IServiceParametresConfiguration>(&FBase))
      configuration->ModifierDomaineVerrouillageSemaines(FVerrouSauve);
  } catch (const std::exception&) {
  }
}

void EnregistrerServicesGroupesElevesAvant22() {
  // A resource string added at the top of the file must also be added to this array to be
  // declared.
  static constexpr TChaineRessource chaines[] = {kSCoursDeposesFrequences, kSSuperpositionCours};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
