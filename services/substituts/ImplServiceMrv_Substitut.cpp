/*
 * Offers the substitute operations on courses as a layer over the direct service: the forwarding
 * methods resolve that service, block the base's publisher for the call and pass their arguments
 * on. The logic written here mostly concerns temporary substitutes. CreerSubstitutTmp builds one
 * as a local course, SubstitutTmpEstPlacable and EvaluerSubstitut try it against places,
 * PoserSubstitutTmp turns its content into a model for the direct service to place, and
 * LibererSubstitutTmp removes it. The rest converts arguments, such as a target day into a shift
 * of places or two dates into weeks.
 */
#include "services/substituts/ImplServiceMrv_Substitut.h"

#include <algorithm>
#include <optional>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceDirectFacade.h"
#include "storage/tables/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/contraintes/Type_ModeEvaluationCours.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// The publisher of the base stays blocked for the call, whether it returns or raises.
class TBlocageApiSubstitut {
 public:
  // Blocking happens in the constructor and unblocking in the destructor, so a method only has to
  // declare one local object before it forwards.
  explicit TBlocageApiSubstitut(TBaseXi& ABase) : FPublisher(ABase.Publisher()) {
    FPublisher.BloquerApi();
  }
  ~TBlocageApiSubstitut() { FPublisher.DebloquerApi(); }
  // Not copyable: the destructor of a copy would call DebloquerApi a second time for a single
  // BloquerApi.
  TBlocageApiSubstitut(const TBlocageApiSubstitut&) = delete;
  TBlocageApiSubstitut& operator=(const TBlocageApiSubstitut&) = delete;

 private:
  // A reference, so the base and its publisher must outlive the object; as a local variable of one
  // call it meets that.
  TPublisherStd& FPublisher;
};

// Gives 0 when the base has no grid parameters, so callers need no test of their own.
uint32_t PlacesParSemaine(TBaseXi& ABase) {
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(ABase);
  return grille ? grille->GetPlacesParSemaine() : 0;
}

}  // namespace

// Resolved afresh on each call. The forwarding methods do this before they block the publisher, so
// an error raised here leaves it untouched.
TRef<IServiceSubstitutDirect> TAPISubstitut::Direct() const {
  return ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
}

TXiCours& TAPISubstitut::Cours() const {
  return TableDeBase<TXiCours>(Base());
}

// Refuses a number that is no row and a father course, whose lessons are carried by its children.
// Existence is tested first, so the row is read only when there is one.
void TAPISubstitut::VerifierCoursValide(uint32_t ACours) const {
  if (!Cours().ArticleExiste(ACours) || Cours().Donnees(ACours).Parente == CoursPere)
    throw EArgumentInvalide("Le cours est invalide");
}

void TAPISubstitut::MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) {
  // The order used by the forwarding methods below: resolve the service, then block, then forward.
  // The block is released after the result has been produced, when the local object goes out of
  // scope.
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  direct->MettreAJourAnnulationsPourFairePlace(ADomaine);
}

void TAPISubstitut::FairePlaceTousSubstituts(const TypeDomaine& ADomaine) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  direct->FairePlaceTousSubstituts(ADomaine);
}

void TAPISubstitut::AnnulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                                 TypeCauseAnnulationCours AGenreCauseAnnulation,
                                 uint32_t ANumeroCauseAnnulation,
                                 TypeOptionsAnnulationCours AOptions) {
  // The option lifts the whole test, not just the refusal of fathers: with it, a number that is no
  // row also goes on to the direct service.
  if (!AOptions.Contient(cAutoriserAnnulerCoursPere)) VerifierCoursValide(ACoursInitial);
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  // The direct service reports the weeks it cancelled and the courses it created. This form has
  // nowhere to return them, so they end with the call.
  TypeDomaine annule;
  std::vector<uint32_t> crees;
  direct->AnnulerCours(ACoursInitial, ADomaine, AGenreCauseAnnulation, ANumeroCauseAnnulation,
                       AOptions, annule, crees);
}

bool TAPISubstitut::DesannulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                                    TypeCauseAnnulationCours AGenreCauseAnnulation,
                                    uint32_t ANumeroCauseAnnulation,
                                    bool ASupprimerSubstitutsStandardSiAbsence) {
  // Unlike AnnulerCours, there is no option here that lets a father course through.
  VerifierCoursValide(ACoursInitial);
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->DesannulerCours(ACoursInitial, ADomaine, AGenreCauseAnnulation,
                                 ANumeroCauseAnnulation, ASupprimerSubstitutsStandardSiAbsence);
}

// The numbers are passed on without a check here. How a failure on one of them is treated depends
// on AOption, and the outcome comes back as the result object.
TRef<IResultat> TAPISubstitut::AnnulerOuSupprimer(const std::vector<uint32_t>& ANumerosCours,
                                                  const TypeDomaine& ADomaine,
                                                  TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                  uint32_t ANumeroCauseAnnulation,
                                                  TypeOptionOperationTableau AOption) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->AnnulerOuSupprimer(ANumerosCours, ADomaine, AGenreCauseAnnulation,
                                    ANumeroCauseAnnulation, AOption);
}

uint32_t TAPISubstitut::CreerSubstitutPlace(uint32_t ACoursNormal,
                                            const TypeDomaine& ADomaineAnnule,
                                            const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                                            uint32_t ADuree, TypeForcageSubstitut AForcer,
                                            TypeRoleSubstitut ARole,
                                            bool AEnleverRessourcesGenantes) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  // The empty domain stands for the weeks to cancel again on the new substitute: this form asks
  // for none, whereas the direct service's other callers, such as the making of history courses,
  // can name some.
  return direct->CreerSubstitutPlace(ACoursNormal, ADomaineAnnule, ADomaineSubstitue, APlace,
                                     ADuree, AForcer, TypeDomaine(), ARole,
                                     AEnleverRessourcesGenantes);
}

// The room argument carries three requests in one number, split here into a flag and a room. 0
// gives false and 0, so no room is asked for; 0xFFFFFFFF gives true and 0, a room change without a
// new room; another value such as 12 gives true and 12.
uint32_t TAPISubstitut::ModifierRessourceSubstitut(
    uint32_t ACoursModele, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessourceRemplacee,
    uint32_t ANumeroRessourceRemplacante, uint32_t ASalleRemplacante,
    const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
    uint32_t ADuree, TypeForcageSubstitut AForcer, TypeOptionsModifRessourceSubstitut AOptions) {
  VerifierCoursValide(ACoursModele);
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->ModifierRessourceSubstitut(
      ACoursModele, AGenreRessource, ANumeroRessourceRemplacee, ANumeroRessourceRemplacante,
      ASalleRemplacante != 0, ASalleRemplacante == 0xFFFFFFFFu ? 0 : ASalleRemplacante,
      ADomaineRemplace, ADomaineRemplacant, APlace, ADuree, AForcer, AOptions);
}

// ASalleRemplacante is split into a flag and a room as in ModifierRessourceSubstitut: 0 gives
// false and 0, 0xFFFFFFFF gives true and 0, and 12 gives true and 12.
uint32_t TAPISubstitut::TransfererElevesVersCours(uint32_t ACoursSource, uint32_t ACoursCible,
                                                  const TypeDomaine& ADomaineSource,
                                                  const TypeDomaine& ADomaineCible,
                                                  uint32_t ASalleRemplacante,
                                                  TypeForcageSubstitut AForcer) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->TransfererElevesVersCours(
      ACoursSource, ACoursCible, ADomaineSource, ADomaineCible, ASalleRemplacante != 0,
      ASalleRemplacante == 0xFFFFFFFFu ? 0 : ASalleRemplacante, AForcer);
}

// A change of resource that names no resource: both numbers are 0, the room argument is 0 and the
// options are empty, which leaves only weeks, place and duration to act. The course check and the
// publisher block come from the method it calls.
uint32_t TAPISubstitut::PlacerSubstitut(uint32_t ACoursModele, const TypeDomaine& ADomaineRemplace,
                                        const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
                                        uint32_t ADuree, TypeForcageSubstitut AForcer) {
  return ModifierRessourceSubstitut(ACoursModele, Groupe, 0, 0, 0, ADomaineRemplace,
                                    ADomaineRemplacant, APlace, ADuree, AForcer, {});
}

TRef<IResultat> TAPISubstitut::AnnulerOuSupprimerSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  // Emptied before anything can raise, so the caller never reads failures left from an earlier
  // call. The array must not be the one passed as ACoursEtDomaines, whose content would be lost
  // here.
  ACoursEtDomainesEnEchec.clear();
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->AnnulerOuSupprimerSeances(ACoursEtDomaines, AGenreCauseAnnulation,
                                           ANumeroCauseAnnulation, ACoursEtDomainesEnEchec,
                                           AOption);
}

// One domain applies to the whole list; DesannulerCoursSeances is the form in which each course
// brings its own weeks.
TRef<IResultat> TAPISubstitut::DesannulerListeCours(const std::vector<uint32_t>& ANumerosCours,
                                                    const TypeDomaine& ADomaine,
                                                    TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                    uint32_t ANumeroCauseAnnulation,
                                                    TypeOptionOperationTableau AOption) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->DesannulerListeCours(ANumerosCours, ADomaine, AGenreCauseAnnulation,
                                      ANumeroCauseAnnulation, AOption);
}

TRef<IResultat> TAPISubstitut::DesannulerCoursSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  // Cleared first, as in AnnulerOuSupprimerSeances, and for the same reason it must be a different
  // array from the input.
  ACoursEtDomainesEnEchec.clear();
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->DesannulerCoursSeances(ACoursEtDomaines, AGenreCauseAnnulation,
                                        ANumeroCauseAnnulation, ACoursEtDomainesEnEchec, AOption);
}

// Reduces two reports to one boolean for the caller, while the two output arrays keep the detail.
// Both are emptied on entry, so neither may be the input array.
bool TAPISubstitut::MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                              TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                              TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                              TypeOptionOperationTableau AOption) {
  ACoursEtDomainesResultat.clear();
  ACoursEtDomainesEnEchec.clear();
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  const TRef<IResultat> resultat = direct->MettreEnPermanenceSeances(
      ACoursEtDomaines, ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption);
  // True needs both a null result and an empty failure array, so an operation that succeeded for
  // some sessions and failed for others gives false. The same test closes the other session
  // methods that return a boolean.
  return !resultat && ACoursEtDomainesEnEchec.empty();
}

uint32_t TAPISubstitut::ModifierMatiere(uint32_t ACoursModele, uint32_t AMatiere,
                                        uint32_t APourProf, const TypeDomaine& ADomaine) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  // Starts at 0, which is what the caller gets if the direct service sets no number.
  uint32_t resultat = 0;
  direct->ModifierMatiereSubstitut(ACoursModele, AMatiere, APourProf, ADomaine, resultat);
  return resultat;
}

// Changes the subject session by session, where ModifierMatiere handles one course and one domain.
// A false return does not mean that nothing was done: the result array tells what the direct
// service reports as changed.
bool TAPISubstitut::ModifierMatiereSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                           uint32_t ANoMatiere, uint32_t APourProfNumero,
                                           TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                           TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                           TypeOptionOperationTableau AOption) {
  ACoursEtDomainesResultat.clear();
  ACoursEtDomainesEnEchec.clear();
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  const TRef<IResultat> resultat =
      direct->ModifierMatiereSeances(ACoursEtDomaines, ANoMatiere, APourProfNumero,
                                     ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption);
  return !resultat && ACoursEtDomainesEnEchec.empty();
}

bool TAPISubstitut::ModifierDureeSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         uint32_t ADuree,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption) {
  // Both outputs are emptied before the service is resolved, so they hold nothing from an earlier
  // call even when that step raises.
  ACoursEtDomainesResultat.clear();
  ACoursEtDomainesEnEchec.clear();
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  const TRef<IResultat> resultat = direct->ModifierDureeSeances(
      ACoursEtDomaines, ADuree, ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption);
  return !resultat && ACoursEtDomainesEnEchec.empty();
}

// The forcing applies to all the sessions of the call; sessions that need different forcing have
// to be sent in separate calls.
bool TAPISubstitut::SupprimerRessourceSubstitutSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, TypeGenreRessource AGenreRessource,
    uint32_t ANumeroRessource, TypeForcageSubstitut AForcer,
    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  ACoursEtDomainesResultat.clear();
  ACoursEtDomainesEnEchec.clear();
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  const TRef<IResultat> resultat = direct->SupprimerRessourceSubstitutSeances(
      ACoursEtDomaines, AGenreRessource, ANumeroRessource, AForcer, ACoursEtDomainesResultat,
      ACoursEtDomainesEnEchec, AOption);
  return !resultat && ACoursEtDomainesEnEchec.empty();
}

// Shares PermanenceSubstitutSeances with MettreSubstitutEnPermanenceSeances: the boolean false
// takes the study-hall state off and true sets it.
bool TAPISubstitut::EnleverPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                             TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                             TypeOptionOperationTableau AOption) {
  ACoursEtDomainesEnEchec.clear();
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  const TRef<IResultat> resultat =
      direct->PermanenceSubstitutSeances(ACoursEtDomaines, false, ACoursEtDomainesEnEchec, AOption);
  return !resultat && ACoursEtDomainesEnEchec.empty();
}

// Marks substitutes that exist already, with the flag true. MettreEnPermanenceSeances goes through
// another operation of the direct service, which also returns an array of resulting courses.
bool TAPISubstitut::MettreSubstitutEnPermanenceSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  ACoursEtDomainesEnEchec.clear();
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  const TRef<IResultat> resultat =
      direct->PermanenceSubstitutSeances(ACoursEtDomaines, true, ACoursEtDomainesEnEchec, AOption);
  return !resultat && ACoursEtDomainesEnEchec.empty();
}

// The flags say what to keep, not what to remove: passing false for all of them asks for the
// widest removal on ADomaineConcerne.
void TAPISubstitut::SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours,
                                                    bool AConserverLesAnnulations,
                                                    bool AConserverLesMemos,
                                                    bool AConserverAnnulationsPourFairePlace,
                                                    bool AConserverSubstituts,
                                                    const TypeDomaine& ADomaineConcerne) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  direct->SupprimerAmenagementsALaSemaine(ANumeroCours, AConserverLesAnnulations,
                                          AConserverLesMemos, AConserverAnnulationsPourFairePlace,
                                          AConserverSubstituts, ADomaineConcerne);
}

// The two replacement numbers are outputs and are not reset here, so after an exception the caller
// should not rely on them.
void TAPISubstitut::PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                       bool ASourceSansSalles, bool ACibleSansSalles,
                                       const TypeDomaine& ADomainePermutation,
                                       uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  direct->PermuterSubstituts(ANumeroSource, ANumeroCible, ASourceSansSalles, ACibleSansSalles,
                             ADomainePermutation, ARemplacantSource, ARemplacantCible);
}

TypeRefus TAPISubstitut::ReporterDesCours(const std::vector<uint32_t>& ARessources,
                                          TypeGenreRessource AGenreRessource,
                                          const std::vector<uint32_t>& APlacesSelections,
                                          TypeReportGAEV ATypeReportGAEV, TDateTime ADateAnnulation,
                                          TDateTime ADateReport, int32_t ADeltaReport,
                                          bool AAnnulerCoursCibles, TypeForcageSubstitut AForcer,
                                          bool ADupliquerCours) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->ReporterDesCours(ARessources, AGenreRessource, APlacesSelections, ATypeReportGAEV,
                                  ADateAnnulation, ADateReport, ADeltaReport, AAnnulerCoursCibles,
                                  AForcer, ADupliquerCours);
}

TypeRefusMultiple TAPISubstitut::AnnulerReportEntreDeuxDates(
    const std::vector<uint32_t>& ARessources, TypeGenreRessource AGenreRessource,
    TDateTime ADateSourceReporte, TDateTime ADateCibleReport, bool AConserverLesAnnulations) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->AnnulerReportEntreDeuxDates(ARessources, AGenreRessource, ADateSourceReporte,
                                             ADateCibleReport, AConserverLesAnnulations);
}

// The shift is signed and counted in places, the same for every course of the list, so the gaps
// between the courses are kept. The two forms below work out this shift from a target day.
std::vector<uint32_t> TAPISubstitut::DeplacerCoursSolidairement(
    const std::vector<uint32_t>& AListeCours,
    const std::vector<uint32_t>& ACoursPotentiellementAnnules, const TypeDomaine& ADomaineRemplace,
    const TypeDomaine& ADomaineRemplacant, int32_t ADeltaPlace, bool AGarderPotentielsAnnules,
    TypeForcageSubstitut AForcer, bool ADupliquerCours) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->DeplacerCoursSolidairement(AListeCours, ACoursPotentiellementAnnules,
                                            ADomaineRemplace, ADomaineRemplacant, ADeltaPlace,
                                            AGarderPotentielsAnnules, AForcer, ADupliquerCours);
}

// With a starting offset of 0 the shift is a whole number of days, so each course keeps its time
// of day.
std::vector<uint32_t> TAPISubstitut::DeplacerCoursSolidairementSurJour(
    const std::vector<uint32_t>& AListeCours,
    const std::vector<uint32_t>& ACoursPotentiellementAnnules, const TypeDomaine& ADomaineRemplace,
    const TypeDomaine& ADomaineRemplacant, int32_t AJourCible, bool AGarderPotentielsAnnules,
    TypeForcageSubstitut AForcer, bool ADupliquerCours) {
  return DeplacerCoursSolidairementSurJourAHeure(
      AListeCours, ACoursPotentiellementAnnules, ADomaineRemplace, ADomaineRemplacant, AJourCible,
      0, AGarderPotentielsAnnules, AForcer, ADupliquerCours);
}

// Turns a target day into a shift of places, which has one meaning only if all the placed courses
// start from the same day. With 10 places a day, courses at places 23 and 27 are both on day 2;
// for target day 4 and APartirDePlace 0 the shift is 20, and they go to 43 and 47.
std::vector<uint32_t> TAPISubstitut::DeplacerCoursSolidairementSurJourAHeure(
    const std::vector<uint32_t>& AListeCours,
    const std::vector<uint32_t>& ACoursPotentiellementAnnules, const TypeDomaine& ADomaineRemplace,
    const TypeDomaine& ADomaineRemplacant, int32_t AJourCible, int32_t APartirDePlace,
    bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer, bool ADupliquerCours) {
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  const int32_t placesParJour = grille ? static_cast<int32_t>(grille->GetPlacesParJour()) : 0;
  int32_t jourInitial = -1;
  for (uint32_t cours : AListeCours) {
    // A missing or unplaced course has no day to compare, so it is ignored here, yet it stays in
    // the list that is passed on.
    if (!Cours().ArticleExiste(cours) || !Cours().Donnees(cours).EstPlace()) continue;
    // Without grid parameters placesParJour is 0: the test avoids dividing by it, and all courses
    // then count as day 0.
    const int32_t jour =
        placesParJour == 0
            ? 0
            : static_cast<int32_t>(Cours().PlaceReelleDeCours(cours)) / placesParJour;
    // The first placed course sets the day, as jourInitial is still negative then; each later one
    // has to match it.
    if (jourInitial >= 0 && jour != jourInitial)
      throw EOperationNonApplicable("Les cours ne sont pas tous du même jour initial");
    jourInitial = jour;
  }
  // APartirDePlace is added to the shift and is not a time of day to reach: in the example above,
  // 3 would give a shift of 23 and places 46 and 50.
  return DeplacerCoursSolidairement(AListeCours, ACoursPotentiellementAnnules, ADomaineRemplace,
                                    ADomaineRemplacant,
                                    APartirDePlace + (AJourCible - jourInitial) * placesParJour,
                                    AGarderPotentielsAnnules, AForcer, ADupliquerCours);
}

// Builds an unplaced local course from a model course, or from a blank row when ACoursModele is 0.
// ADomaineModele selects the weeks on which the model is read, ADomainePotentiel the weeks on
// which the new course may be placed. The caller owns the number returned and gives it back
// through LibererSubstitutTmp.
uint32_t TAPISubstitut::CreerSubstitutTmp(uint32_t ACoursModele, const TypeDomaine& ADomaineModele,
                                          const TypeDomaine& ADomainePotentiel, uint32_t ADuree) {
  if (ADomainePotentiel.EstVide()) throw EArgumentInvalide("Création cours sans domaine ");
  TypeCours modele = Cours().NouvelArticle();
  modele.StatutCours = EnseignementRemplacement;
  if (ACoursModele != 0) {
    VerifierCoursValide(ACoursModele);
    modele = Cours().Donnees(ACoursModele);
    // A normal or history model yields a replacement; a model that is already some kind of
    // substitute keeps its own status.
    if (modele.StatutCours == EnseignementNormal || modele.StatutCours == EnseignementHistorique)
      modele.StatutCours = EnseignementRemplacement;
  }
  // Starts from a new row and takes over chosen fields only, so that the model's place, weeks,
  // period and family links do not follow.
  TypeCours nouveau = Cours().NouvelArticle();
  nouveau.StatutCours = modele.StatutCours;
  nouveau.Duree = ADuree;
  // One past the last place of the week, so it matches no real place: with 50 places a week they
  // run from 0 to 49 and this is 50.
  nouveau.Place = PlacesParSemaine(Base());
  nouveau.Periode = SemaineAB;
  // No week is occupied yet. The weeks wanted are kept in DomainePotentiel, which is what
  // SubstitutTmpEstPlacable and PoserSubstitutTmp read.
  nouveau.DomaineCours = TypeDomaine();
  nouveau.ChoixSemaine = {S1, S2};
  nouveau.DomainePotentiel = ADomainePotentiel;
  // One of the two states that SubstitutTmpEstPlacable accepts, the other being EnEchec.
  nouveau.Etat = APoser;
  nouveau.NumeroMatiere = modele.NumeroMatiere;
  nouveau.NumeroSite = modele.NumeroSite;
  nouveau.NumeroPonderation = modele.NumeroPonderation;
  // The roll-call weeks are cut down to the model weeks asked for: if the model has weeks 1 to 8
  // and ADomaineModele is 3 to 4, weeks 3 and 4 remain.
  nouveau.DomaineAppel = modele.DomaineAppel * ADomaineModele;
  nouveau.DomaineAppelSaisieProf = modele.DomaineAppelSaisieProf * ADomaineModele;
  const uint32_t numero =
      ServiceDirectDeFacade<IServiceCoursLocal>(ListeProxies())->DoCreerCoursLocal(nouveau);
  if (numero == 0) throw EErreurAnormale("Création cours local refusée");
  // The final true makes the copied relations temporary, like the course they belong to. With an
  // empty ADomaineModele the course is created without resources.
  if (ACoursModele != 0 && !ADomaineModele.EstVide())
    TransfererRelationsCoursRessource(ACoursModele, numero, ADomaineModele, ADomainePotentiel,
                                      true);
  return numero;
}

// Adds to the temporary course a right to delete it, for the user, teacher or group given by
// ADroitPour. The course comes first because the right refers to its number.
uint32_t TAPISubstitut::CreerSubstitutTmpAvecDroitSuppression(
    uint32_t ACoursModele, const TypeDomaine& ADomaineModele, const TypeDomaine& ADomainePotentiel,
    uint32_t ADuree, const TypePrecisionDroitPour& ADroitPour) {
  const uint32_t numero =
      CreerSubstitutTmp(ACoursModele, ADomaineModele, ADomainePotentiel, ADuree);
  try {
    auto& droits = TableDeBase<TXiPrecisionDroit>(Base());
    TypePrecisionDroit droit = droits.NouvelArticle();
    // The right takes an identifier from the free temporary ones, so it does not clash with the
    // rights already in the table.
    droit.Ident = PremierIdentTemporaireLibre(droits);
    droit.Genre = GPD_SuppressionCours;
    droit.Pour = ADroitPour;
    droit.Sur = {GPDS_Cours, numero};
    // The qualified name runs the Creer of TCustomXi itself, not one redefined by the table's own
    // class. LibererSubstitutTmp deletes the rights with the same form.
    droits.TCustomXi::Creer(&droit);
  } catch (const std::exception&) {
    // The temporary course is of use without its right.
    if (OptionsLibrairies().debug) throw;
  }
  return numero;
}

void TAPISubstitut::SupprimerCoursDeSubstitutionEtAnnulations(
    TAssociationCardinalDomaine& ACoursEtDomaines,
    TAssociationCardinalDomaine& AAnnulationsEtDomaines) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  // The associations are flattened into arrays, the form in which the direct service takes pairs
  // of a course and its weeks.
  direct->SupprimerCoursDeSubstitutionEtAnnulations(ACoursEtDomaines.VersTableau(),
                                                    AAnnulationsEtDomaines.VersTableau());
}

void TAPISubstitut::TransformerCoursDeSubstitutionEnExceptionnels(
    TAssociationCardinalDomaine& ACoursEtDomaines) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  direct->TransformerCoursDeSubstitutionEnExceptionnels(ACoursEtDomaines.VersTableau());
}

uint32_t TAPISubstitut::RemplacerRessource(
    uint32_t ANoCours, TypeGenreRessource AGenreRessource, uint32_t ANoRemplace,
    TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation, uint32_t ANoRemplacant,
    uint32_t ANoAbsence, const TypeDomaine& ADomaineInitial, const TypePlaceEtDuree& AZonePossible,
    TypeOptionForcageRemplacement AOptionForcage) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  return direct->RemplacerRessource(ANoCours, AGenreRessource, ANoRemplace, ATypeAnnulation,
                                    ANoRemplacant, ANoAbsence, ADomaineInitial, AZonePossible,
                                    AOptionForcage);
}

// Finds what lies between two dates and removes it through the method above, which brings the
// publisher block with it; the searching itself runs unblocked.
void TAPISubstitut::SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
    TDateTime ADateMin, TDateTime ADateMax, TypeCausesAnnulationCours AFiltreAnnulation) {
  // The cast is to a reference, so a base of another kind raises std::bad_cast, while a base
  // without the request object gives null and the error below.
  auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesSubstituts>();
  if (requetes == nullptr)
    throw EOperationNonApplicable("Opération non applicable : requêtes des substituts absentes");
  // Dates become weeks counted from the start of the year's first week, so the year parameters are
  // required here.
  const TypeDomaine semaines = TMethodesDomaine::CreerDepuisDates(
      ADateMin, ADateMax, ParametresDeBase<TParametresAnnee>(Base()).GetDateDebutPremiereSemaine());
  TAssociationCardinalDomaine substituts;
  TAssociationCardinalDomaine annulations;
  TAssociationCardinalDomaine remplacants;
  requetes->CoursEtAnnulationsEntreDates(substituts, annulations, semaines, AFiltreAnnulation,
                                         remplacants);
  uint32_t cours = 0;
  TypeDomaine domaine;
  // The replacement courses come back in an association of their own. Their weeks are added under
  // each course's key to the substitutes, so that one call removes both.
  for (bool suite = remplacants.PremierePaire(cours, domaine); suite;
       suite = remplacants.PaireSuivante(cours, domaine))
    substituts.AjouterDomaineClef(cours, domaine);
  SupprimerCoursDeSubstitutionEtAnnulations(substituts, annulations);
}

void TAPISubstitut::LibererSubstitutTmp(uint32_t ASubstitut) {
  // The rights go before the course, because they are found through its number and refer to it. A
  // base without a table of rights has none to remove.
  if (auto* droits = TableDeBaseSiPresente<TXiPrecisionDroit>(Base()))
    for (uint32_t droit : droits->PrecisionsDuCours(ASubstitut))
      droits->TCustomXi::Supprimer(droit);
  ServiceDirectDeFacade<IServiceCoursLocal>(ListeProxies())->DoSupprimerCoursLocal(ASubstitut);
}

// Copies the temporary course, its resources and its rights into models and lets the direct
// service create the real substitute from them. The temporary course is not released here; that
// remains a call to LibererSubstitutTmp.
uint32_t TAPISubstitut::PoserSubstitutTmp(uint32_t ANumeroSubstitut, uint32_t& ANoCoursRef,
                                          const TypeDomaine& ADomaineRemplace, uint32_t APlace,
                                          bool AAutoriserEnleverDerniereRessource,
                                          TypeForcageSubstitut AForcer,
                                          const TypeDomaine& AReannulationImmediate) {
  if (!Cours().ArticleExiste(ANumeroSubstitut))
    throw EExceptionArticleInexistant(&Cours(), ANumeroSubstitut);
  // A copy of the row, so the fields stay as read while the steps below go through other tables.
  const TypeCours temporaire = Cours().Donnees(ANumeroSubstitut);
  uint32_t normal = 0;
  TypeDomaine annulees;
  // Raises for a reference course that is no row.
  RemplacementCoursRefEnAnnulationCoursNormal(ANoCoursRef, ADomaineRemplace, normal, annulees);
  TypeModeleSubstitutTmp modele;
  modele.StatutCours = temporaire.StatutCours;
  modele.Duree = temporaire.Duree;
  // The weeks come from DomainePotentiel because CreerSubstitutTmp leaves the DomaineCours of a
  // temporary course empty.
  modele.Domaine = temporaire.DomainePotentiel;
  modele.NumeroMatiere = temporaire.NumeroMatiere;
  modele.NumeroSite = temporaire.NumeroSite;
  modele.NumeroPonderation = temporaire.NumeroPonderation;
  modele.NumeroModalite = temporaire.NumeroModalite;
  modele.CoEnseignement = temporaire.CoEnseignement;
  modele.DomaineAppel = temporaire.DomaineAppel;
  modele.DomaineAppelSaisieProf = temporaire.DomaineAppelSaisieProf;
  modele.IdentifiantCours = temporaire.IdentifiantCours;
  TypeRecModelesRCRTmp ressources;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  // Each relation is reduced to its resource number and its weeks, filed under its genre. Only the
  // five genres listed are carried over.
  for (TypeGenreRessource genre : {Professeur, Groupe, calvane::Classe, PartieDivision, Salle})
    for (uint32_t relation : relations.NumerosDeCoursEtGenre(ANumeroSubstitut, genre))
      ressources.DuGenre(genre).push_back({relations.Donnees(relation).NumeroRessource,
                                           relations.Donnees(relation).DomaineRelation});
  TypeRecModelePrecisionsDroitsTmp droits;
  if (auto* precisions = TableDeBaseSiPresente<TXiPrecisionDroit>(Base()))
    for (uint32_t numero : precisions->PrecisionsDuCours(ANumeroSubstitut)) {
      const TypePrecisionDroit& droit = precisions->Donnees(numero);
      // Indexed by droit.Pour.Genre, so the order of the four lists has to follow the values of
      // that enumeration, from 0 for user groups to 3 for teachers. A new kind of holder needs its
      // entry here.
      TypeModelePrecisionsDroitsTmp* listes[] = {
          &droits.ModelesGroupeUtilisateur, &droits.ModelesUtilisateur,
          &droits.ModelesProfilProfesseur, &droits.ModelesProfesseur};
      listes[droit.Pour.Genre]->push_back({droit.Genre, droit.Pour.Genre, droit.Pour.NumeroPour});
    }
  const TRef<IServiceSubstitutDirect> direct = Direct();
  // The block begins only now: gathering the models reads tables and writes nothing.
  TBlocageApiSubstitut blocage(Base());
  return direct->PoserModeleSubstitutTmp(modele, ressources, droits, ANoCoursRef, APlace,
                                         ADomaineRemplace, AAutoriserEnleverDerniereRessource,
                                         AForcer, AReannulationImmediate);
}

void TAPISubstitut::FairePlaceRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                        const TypeDomaine& ADomaine, uint32_t APlace,
                                        uint32_t ADuree, uint32_t ACoursGenantNormal,
                                        TypeForcageSubstitut AForcer) {
  // With no week there is no place to make, so the direct service is not even resolved.
  if (ADomaine.EstVide()) return;
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  direct->FairePlaceRessource(AGenre, ARessource, ADomaine, APlace, ADuree, ACoursGenantNormal,
                              AForcer);
}

// Answers by trying: room is really made for the substitute inside a transaction, which is then
// rolled back whatever the outcome. The weeks and the duration tried are those of the temporary
// course itself, at the place given and without forcing.
bool TAPISubstitut::SubstitutTmpEstPlacable(uint32_t ASubstitut, uint32_t APlace,
                                            uint32_t ACoursGenantAccepte,
                                            const TypeDomaine& ADomaineOuCoursGenantAccepte) {
  // A number that is no row is refused like any course that is no temporary substitute.
  if (!Cours().ArticleExiste(ASubstitut) ||
      !EstStatutSubstitut(Cours().Donnees(ASubstitut).StatutCours) ||
      (Cours().Donnees(ASubstitut).Etat != EnEchec && Cours().Donnees(ASubstitut).Etat != APoser))
    throw EArgumentInvalide("SubstitutTmpEstPlacable appelé sur autre que substitut tmp");
  // A copy taken before the trial, which may change course rows while these fields are still in
  // use.
  const TypeCours substitut = Cours().Donnees(ASubstitut);
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(true, transaction);
  // Rolls back on every way out: after true, after false and when another exception goes through.
  // It is declared after the transaction it refers to, so it is destroyed while that one still
  // exists.
  struct TAnnulation {
    TRef<ITransactionBase>& Transaction;
    ~TAnnulation() {
      if (Transaction) Transaction->Rollback();
    }
  } annulation{transaction};
  // Only a placing error means that the place does not suit. Other exceptions reach the caller, so
  // a technical failure is not mistaken for a refusal.
  try {
    Direct()->FairePlaceSubstitut(ASubstitut, substitut.DomainePotentiel, APlace, substitut.Duree,
                                  cForcerNon, ACoursGenantAccepte, ADomaineOuCoursGenantAccepte,
                                  false, false);
    return true;
  } catch (const EErreurPoseSubstitut&) {
    return false;
  }
}

// Fills the longest stretch of the course that no substitute covers in the given week. For a
// course at place 20 lasting 4 with a substitute at place 21 lasting 1, the free stretches are
// offset 0 and offsets 2 to 3, so the new substitute starts at place 22 and lasts 2.
uint32_t TAPISubstitut::CreerSubstitutComplementaire(uint32_t ACoursInitial, int32_t ASemaine,
                                                     TypeForcageSubstitut AForcer) {
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(Base());
  const TypePlaceEtDuree emplacement = Cours().PlaceEtDuree(ACoursInitial);
  const uint32_t place = emplacement.Place;
  const uint32_t duree = emplacement.Duree;
  // Offsets past 255 always count as free.
  std::vector<bool> couverts(std::min<uint32_t>(duree, 256), false);
  for (uint32_t substitut : liens.SubstitutsDeCoursDansDomaine(ACoursInitial, semaine)) {
    if (!Cours().ArticleExiste(substitut)) continue;
    const TypePlaceEtDuree autre = Cours().PlaceEtDuree(substitut);
    // Skips a substitute that lies wholly before or after the course. The test for a zero duration
    // also keeps the unsigned Duree - 1 below from wrapping round.
    if (autre.Duree == 0 || autre.Place >= place + duree || autre.Place + autre.Duree <= place)
      continue;
    // Clips the substitute to the course: for a course at 20 lasting 4, a substitute on places 19
    // to 21 marks only places 20 and 21, offsets 0 and 1.
    for (uint32_t x = std::max(autre.Place, place);
         x <= std::min(autre.Place + autre.Duree - 1, place + duree - 1); ++x)
      if (x - place < couverts.size()) couverts[x - place] = true;
  }
  uint32_t debut = 0, longueur = 0, debutCourant = 0, longueurCourante = 0;
  for (uint32_t decalage = 0; decalage < duree; ++decalage) {
    if (decalage < couverts.size() && couverts[decalage]) {
      // A covered offset ends the current stretch, and the next one can begin no earlier than the
      // offset after it.
      longueurCourante = 0;
      debutCourant = decalage + 1;
      continue;
    }
    ++longueurCourante;
    // Strictly greater, so the earliest of two stretches of equal length is kept.
    if (longueurCourante > longueur) {
      longueur = longueurCourante;
      debut = debutCourant;
    }
  }
  // No free offset at all: the new substitute then takes the whole course, from its first place
  // and for its full duration.
  if (longueur == 0) {
    debut = 0;
    longueur = duree;
  }
  // The same single week is both cancelled on the initial course and given to the substitute, and
  // the final true lets the creation take away resources that stand in the way.
  return CreerSubstitutPlace(ACoursInitial, semaine, semaine, place + debut, longueur, AForcer,
                             cRolePourSubstitut, true);
}

// Removes the weeks it can and tells whether that was all of them. Asked for weeks 3 to 5 of a
// substitute held on 1 to 5 with week 4 locked, it finds 3 and 5 free, has them removed and
// returns false. A requested week that the substitute does not have also gives false, and an empty
// request gives true.
bool TAPISubstitut::EnleverDomaineSubstitutSaufVerrouille(uint32_t ASubstitut,
                                                          const TypeDomaine& ADomaine,
                                                          uint32_t ADeposePar) {
  VerifierCoursValide(ASubstitut);
  // Computed before the removal, which changes DomaineCours and would distort the answer returned
  // at the end.
  const TypeDomaine libres =
      DomaineNonVerrouille(ADomaine * Cours().Donnees(ASubstitut).DomaineCours);
  if (!libres.EstVide()) {
    const TRef<IServiceSubstitutDirect> direct = Direct();
    TBlocageApiSubstitut blocage(Base());
    // The whole request is passed on, not just the free weeks; the forcing option is what leaves
    // the locked ones in place.
    direct->EnleverDomaineSubstitut(ASubstitut, ADomaine, ADeposePar,
                                    cForcerSemainesSaufVerrouillees);
  }
  return libres == ADomaine;
}

// Locked weeks are removed as well, so there is no partial outcome to report and no return value.
void TAPISubstitut::EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut,
                                                          const TypeDomaine& ADomaine,
                                                          uint32_t ADeposePar) {
  VerifierCoursValide(ASubstitut);
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  direct->EnleverDomaineSubstitut(ASubstitut, ADomaine, ADeposePar,
                                  cForcerSemainesMemeVerrouillees);
}

// Replaces the course on the given weeks by a substitute with the study-hall role. Any standard
// exception, including one from reading the course, is turned into 0, so the caller learns that it
// failed but not why.
uint32_t TAPISubstitut::MettreEnPermanence(uint32_t ACours, const TypeDomaine& ADomaine,
                                           uint32_t APlace, uint32_t ADuree) {
  try {
    // A course that is already a substitute may be changed on locked weeks; a normal or history
    // course is handled without forcing.
    const TypeForcageSubstitut forcer = EstStatutSubstitut(Cours().Donnees(ACours).StatutCours)
                                            ? cForcerSemainesMemeVerrouillees
                                            : cForcerNon;
    return CreerSubstitutPlace(ACours, ADomaine, ADomaine, APlace, ADuree, forcer,
                               cRolePourPermanence, false);
  } catch (const std::exception&) {
    return 0;
  }
}

// Same operation of the direct service as MettreSubstitutEnPermanence; the last argument decides
// between taking the state off and setting it.
void TAPISubstitut::EnleverPermanence(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  direct->PermanenceSubstitut(ASubstitut, ADomaine, false);
}

void TAPISubstitut::MettreSubstitutEnPermanence(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  direct->PermanenceSubstitut(ASubstitut, ADomaine, true);
}

// The weight changes only on the weeks of ADomaine, so the direct service has to deal with a
// substitute that covers more weeks than these.
void TAPISubstitut::ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t APonderation,
                                                 const TypeDomaine& ADomaine) {
  const TRef<IServiceSubstitutDirect> direct = Direct();
  TBlocageApiSubstitut blocage(Base());
  direct->ModifierPonderationSubstitut(ASubstitut, APonderation, ADomaine);
}

// The copy without exceptions: an empty set of resources to leave out.
void TAPISubstitut::TransfererRelationsCoursRessource(uint32_t ANoSource, uint32_t ANoCible,
                                                      const TypeDomaine& ADomaineDepart,
                                                      const TypeDomaine& ADomaineCible,
                                                      bool ACibleEstLocalTmp) {
  TransfererRelationsCoursRessourceSauf(ANoSource, ANoCible, ADomaineDepart, ADomaineCible, {},
                                        ACibleEstLocalTmp);
}

// Copies onto ANoCible the resources that ANoSource has somewhere in ADomaineDepart. The source
// keeps its own relations. Each copy covers ADomaineCible as a whole: a teacher attached on week 3
// only, with departure weeks 3 to 5 and target weeks 10 to 12, is attached on 10 to 12.
void TAPISubstitut::TransfererRelationsCoursRessourceSauf(
    uint32_t ANoSource, uint32_t ANoCible, const TypeDomaine& ADomaineDepart,
    const TypeDomaine& ADomaineCible, const TypeEnsemblesRessources& ASaufRessources,
    bool ACibleEstLocalTmp) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  const auto* alternances = TableDeBaseSiPresente<TXiAlternance>(Base());
  // The copies do not take over the source's alternation but the predefined OCA_Vide one, or 0
  // when the base has no table of alternations.
  const uint32_t alternance = alternances ? alternances->AlternancePredefinie(OCA_Vide) : 0;
  for (uint32_t numero : relations.NumerosDeCoursDansDomaine(ANoSource, ADomaineDepart)) {
    // Held by value, because the creation at the end of the loop adds rows to the same table.
    const TypeRelationCoursRessource source = relations.Donnees(numero);
    // The exclusions are kept by genre, since the same number can stand for a teacher in one genre
    // and a room in another.
    if (ASaufRessources[source.GenreRessource].Contains(source.NumeroRessource)) continue;
    TypeRelationCoursRessource cible = relations.NouvelArticle();
    cible.NumeroCours = ANoCible;
    cible.DomaineRelation = ADomaineCible;
    cible.NumeroAlternance = alternance;
    cible.NumeroRessource = source.NumeroRessource;
    cible.GenreRessource = source.GenreRessource;
    cible.NomGroupe = source.NomGroupe;
    cible.NumeroPonderation = source.NumeroPonderation;
    cible.NumeroMatiere = source.NumeroMatiere;
    cible.RessourceObligatoire = source.RessourceObligatoire;
    // A temporary target gets temporary relations; a real course gets ordinary rows through the
    // table.
    if (ACibleEstLocalTmp)
      CreerRelationTemporaire(dynamic_cast<TBaseXiMrv&>(Base()), cible);
    else
      relations.Creer(cible);
  }
}

void TAPISubstitut::EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                                     TValeursPlaces& AValPlaces, TDiagnostics* AAvecDiagnostic,
                                     TDiagnostics* AAvecDiagAssoupli,
                                     const TypeDiagnostics& ADiagnosticsInactifs,
                                     uint32_t ADureeEvaluee,
                                     const TypeDomaine& ADomaineSubstitution,
                                     const TypeDomaine& ADomaineEvaluation) {
  // Returns with AValPlaces untouched. An empty evaluation domain also has to stop here because
  // CreerSubstitutTmp refuses one.
  if (ADomaineEvaluation.EstVide() || !Cours().ArticleExiste(ANumeroCours)) return;
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  if (!base) return;
  const TypeStatutCours statut = Cours().Donnees(ANumeroCours).StatutCours;
  // The course to ignore, so that it does not block its own replacement. It is the course itself
  // when it is normal or historical, or when a temporary course stands in for it; a substitute
  // evaluated as it is gives 0 and nothing is ignored.
  const uint32_t normal =
      statut == EnseignementNormal || statut == EnseignementHistorique || ADureeEvaluee != 0
          ? ANumeroCours
          : 0;
  uint32_t evalue = ANumeroCours;
  // Declared outside the if so that the temporary course lives through the whole evaluation. It
  // stays empty when no temporary course was made.
  std::optional<TSubstitutTmpLibere> liberation;
  if (ADureeEvaluee != 0) {
    evalue =
        CreerSubstitutTmp(ANumeroCours, ADomaineSubstitution, ADomaineEvaluation, ADureeEvaluee);
    liberation.emplace(*this, evalue);
  }
  // Six replacement diagnostics are switched off in addition to those the caller names, on a copy,
  // so the caller's set does not change.
  TypeDiagnostics inactifs = ADiagnosticsInactifs;
  for (TypeDiagnostic diagnostic :
       {DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
        DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1,
        DiagRemplacementHorsPriorite2, DiagRemplacementHorsMemeSitePresence})
    inactifs.Inclure(diagnostic);
  TMrvCachesCalcul* caches = TMrvCachesCalcul::De(*base);
  TJeuDeContraintesSubstitut* jeu = caches ? caches->JeuDeContraintesSubstitut() : nullptr;
  // Without its substitute constraints the base cannot value places for a substitute.
  if (!jeu) throw EOperationNonApplicable("Contraintes des substituts absentes de la base");
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base());
  // The constraints are applied as of the weeks evaluated; without year parameters a default
  // effect date is used.
  const TypeDateEffet dateEffet =
      annee ? annee->DateEffetDomaine(ADomaineEvaluation) : TypeDateEffet{};
  std::vector<uint32_t> ignores;
  if (normal != 0) ignores.push_back(normal);
  jeu->AppliquerContraintesCoursNumero(dateEffet, evalue, ADomaineEvaluation, AModeEvaluation,
                                       AAvecDiagnostic, AAvecDiagAssoupli, inactifs, AValPlaces,
                                       ignores, ADomaineSubstitution, cModeManuel, nullptr);
}

void TAPISubstitut::EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                                     TValeursPlaces& AValPlaces, TDiagnostics* AAvecDiagnostic,
                                     TDiagnostics* AAvecDiagAssoupli,
                                     const TypeDiagnostics& ADiagnosticsInactifs,
                                     uint32_t ADureeEvaluee, const TypeDomaine& ADomaine) {
  // One domain serves both as the weeks replaced and as the weeks evaluated, for a replacement
  // that stays in its own weeks.
  EvaluerSubstitut(ANumeroCours, AModeEvaluation, AValPlaces, AAvecDiagnostic, AAvecDiagAssoupli,
                   ADiagnosticsInactifs, ADureeEvaluee, ADomaine, ADomaine);
}

// Finds which normal course a reference course stands for and on which weeks it has to be
// cancelled. A normal or history course stands for itself on the replacement weeks; a substitute
// is traced back through its links; 0 is allowed and gives no course and no week.
void TAPISubstitut::RemplacementCoursRefEnAnnulationCoursNormal(
    uint32_t ACoursRef, const TypeDomaine& ADomaineRemplacement, uint32_t& ACoursNormal,
    TypeDomaine& ADomaineAnnulation) {
  // Both outputs are reset first, so they are defined on each path, including for a substitute
  // that has no link.
  ACoursNormal = 0;
  ADomaineAnnulation = TypeDomaine();
  if (ACoursRef == 0) return;
  if (!Cours().ArticleExiste(ACoursRef))
    throw EErreurPoseSubstitut("Cours réf inexistant: " + std::to_string(ACoursRef));
  const TypeStatutCours statut = Cours().Donnees(ACoursRef).StatutCours;
  if (statut == EnseignementNormal || statut == EnseignementHistorique) {
    ACoursNormal = ACoursRef;
    ADomaineAnnulation = ADomaineRemplacement;
    return;
  }
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(Base());
  for (uint32_t lien : liens.RelationsDeCoursSubstitut(ACoursRef)) {
    const TypeRelationCoursSubstitut& ligne = liens.Donnees(lien);
    const TypeDomaine commun = ligne.Domaine * ADomaineRemplacement;
    // For a link on weeks 4 to 6, replacement weeks 6 to 8 give week 6. Replacement weeks 10 to 11
    // share nothing with the link, and its own weeks 4 to 6 are used instead.
    ADomaineAnnulation = commun.EstVide() ? ligne.Domaine : commun;
    ACoursNormal = ligne.NumeroCoursNormal;
  }
}

// Takes the locked weeks out of ADomaine. A base without configuration parameters has no locked
// week, so the domain comes back whole.
TypeDomaine TAPISubstitut::DomaineNonVerrouille(const TypeDomaine& ADomaine) {
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(Base());
  return configuration ? ADomaine - configuration->GetDomaineVerrouSemaines() : ADomaine;
}

// Has to be paired with DeverrouillerMajAnnulationsPourFairePlace by the caller, on the error
// paths too. The lock belongs to the direct service, and the publisher is not blocked for either
// call.
void TAPISubstitut::VerrouillerMajAnnulationsPourFairePlace() {
  Direct()->VerrouillerMajAnnulationsPourFairePlace();
}

void TAPISubstitut::DeverrouillerMajAnnulationsPourFairePlace() {
  Direct()->DeverrouillerMajAnnulationsPourFairePlace();
}

void TAPISubstitut::DeclarerProxies() {
  // Registers a local proxy under the interface's identifier, which makes this service reachable
  // through the base's list of proxies.
  RecenserProxy(Creer<TProxyServiceLocal>(IServiceSubstitut::IID));
}

}  // namespace calvane
