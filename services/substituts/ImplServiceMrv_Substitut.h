/*
 * Declares the course-level entry points for cancelling, restoring, replacing and moving lessons
 * week by week. Arguments largely follow one scheme: a course number, a TypeDomaine holding the
 * weeks concerned, and often a place, a duration and a forcing mode. A placement that has to be
 * tried goes through a temporary: CreerSubstitutTmp makes it, its relations may then be adjusted,
 * PoserSubstitutTmp turns it into a lasting course, and LibererSubstitutTmp has to follow on
 * success and on failure alike. The record-level service calls back into this facade for those
 * steps, so control passes both ways between the two.
 */
#pragma once

// The substitute facade of a school base. Most operations run the operation of the same
// name of the base's record-level substitute service, looked up in the facade's list at
// the call, inside a blocking bracket of the base's publisher, so that everything
// published meanwhile is framed by the outermost bracket. The facade itself owns the
// temporary substitutes: rows of this copy only that operations try before a substitute
// exists. Registered through a local proxy, so it cannot be invoked remotely. Main thread
// only.

#include <cstdint>
#include <vector>

#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// A declaration is enough here because the type appears only inside the TRef that Direct()
// returns; code that calls through the reference needs the full definition.
struct IServiceSubstitutDirect;
class TXiCours;

// The interface is a virtual base, so if another base also inherits it virtually the object still
// holds one IServiceSubstitut, and a conversion to it stays unambiguous.
class TAPISubstitut : public TServiceMorvex, public virtual IServiceSubstitut {
  CALVANE_CLASSE(TAPISubstitut, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSubstitut)

 public:
  // The list and both bases go straight to TServiceMorvex; the connection identifier is the one
  // thing this class keeps for itself.
  TAPISubstitut(TListeProxiesServicesInvocables& AListe, uint32_t AIdentifiantConnexionVuDuServeur,
                TRuzBase& ARuzBase, TBaseXi& ABase)
      : TServiceMorvex(AListe, ARuzBase, ABase),
        FIdentifiantConnexionVuDuServeur(AIdentifiantConnexionVuDuServeur) {}

  // The value is set at construction and has no setter, so it can be read at any point of the
  // object's life with the same answer.
  uint32_t IdentifiantConnexionVuDuServeur() const { return FIdentifiantConnexionVuDuServeur; }

  // Runs after the rows it depends on have changed. DesannulerCours calls the record-level version
  // last, with the weeks it restored, and SupprimerAmenagementsALaSemaine calls it when it has
  // kept at least one cancellation of this kind.
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) override;
  void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) override;
  // A normal course gets cancellation rows for the weeks not yet cancelled for the same cause,
  // while a substitute loses the weeks. Locked weeks are dropped first unless
  // cForcerSemainesVerrouillees is set, and if no week is left nothing happens and nothing is
  // raised. The record-level version also hands back the weeks cancelled and the substitutes
  // created, for which this signature has no room.
  void AnnulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
                    TypeOptionsAnnulationCours AOptions) override;
  // Returns true when there was nothing to undo, and false when the cancellation was undone but
  // room could not be made for the course at its place. So false does not mean that the course is
  // still cancelled. The cause cacPourFairePlace and courses that are not normal are refused with
  // an exception.
  bool DesannulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                       TypeCauseAnnulationCours AGenreCauseAnnulation,
                       uint32_t ANumeroCauseAnnulation,
                       bool ASupprimerSubstitutsStandardSiAbsence) override;
  // Each course is handled on its own and a failure is recorded under its number. With
  // OOT_AnnulerSiErreur the first failure is thrown on instead, out of the transaction that covers
  // the whole list.
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>& ANumerosCours,
                                     const TypeDomaine& ADomaine,
                                     TypeCauseAnnulationCours AGenreCauseAnnulation,
                                     uint32_t ANumeroCauseAnnulation,
                                     TypeOptionOperationTableau AOption) override;
  // APlace and ADuree describe the piece to create, which may be shorter than the course. For a
  // course at place 10 lasting 4 and an absence ending at place 11, the absence code asks for
  // place 12 and duration 2. Callers must test the result, since 0 means that no substitute was
  // created.
  uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, const TypeDomaine& ADomaineAnnule,
                               const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                               uint32_t ADuree, TypeForcageSubstitut AForcer,
                               TypeRoleSubstitut ARole, bool AEnleverRessourcesGenantes) override;
  uint32_t ModifierRessourceSubstitut(uint32_t ACoursModele, TypeGenreRessource AGenreRessource,
                                      uint32_t ANumeroRessourceRemplacee,
                                      uint32_t ANumeroRessourceRemplacante,
                                      uint32_t ASalleRemplacante,
                                      const TypeDomaine& ADomaineRemplace,
                                      const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
                                      uint32_t ADuree, TypeForcageSubstitut AForcer,
                                      TypeOptionsModifRessourceSubstitut AOptions) override;
  uint32_t PlacerSubstitut(uint32_t ACoursModele, const TypeDomaine& ADomaineRemplace,
                           const TypeDomaine& ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
                           TypeForcageSubstitut AForcer) override;
  // The three group moves share the same lists, week sets and flags and differ in how the
  // destination is given. Here it is a shift in places, signed so that a group can also go
  // earlier; next comes a target day, then a target day with a place to start from.
  std::vector<uint32_t> DeplacerCoursSolidairement(
      const std::vector<uint32_t>& AListeCours,
      const std::vector<uint32_t>& ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t ADeltaPlace, bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer,
      bool ADupliquerCours) override;
  std::vector<uint32_t> DeplacerCoursSolidairementSurJour(
      const std::vector<uint32_t>& AListeCours,
      const std::vector<uint32_t>& ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t AJourCible, bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer,
      bool ADupliquerCours) override;
  std::vector<uint32_t> DeplacerCoursSolidairementSurJourAHeure(
      const std::vector<uint32_t>& AListeCours,
      const std::vector<uint32_t>& ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t AJourCible, int32_t APartirDePlace, bool AGarderPotentielsAnnules,
      TypeForcageSubstitut AForcer, bool ADupliquerCours) override;
  // Two course numbers have to come back, one for each side of the exchange, hence the two
  // reference parameters instead of a return value.
  void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool ASourceSansSalles,
                          bool ACibleSansSalles, const TypeDomaine& ADomainePermutation,
                          uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) override;
  TypeRefus ReporterDesCours(const std::vector<uint32_t>& ARessources,
                             TypeGenreRessource AGenreRessource,
                             const std::vector<uint32_t>& APlacesSelections,
                             TypeReportGAEV ATypeReportGAEV, TDateTime ADateAnnulation,
                             TDateTime ADateReport, int32_t ADeltaReport, bool AAnnulerCoursCibles,
                             TypeForcageSubstitut AForcer, bool ADupliquerCours) override;
  TypeRefusMultiple AnnulerReportEntreDeuxDates(const std::vector<uint32_t>& ARessources,
                                                TypeGenreRessource AGenreRessource,
                                                TDateTime ADateSourceReporte,
                                                TDateTime ADateCibleReport,
                                                bool AConserverLesAnnulations) override;
  // Each course brings its own weeks here, whereas AnnulerOuSupprimer applies one week set to its
  // whole list. The same difference separates DesannulerCoursSeances from DesannulerListeCours.
  TRef<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                            TypeCauseAnnulationCours AGenreCauseAnnulation,
                                            uint32_t ANumeroCauseAnnulation,
                                            TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DesannulerListeCours(const std::vector<uint32_t>& ANumerosCours,
                                       const TypeDomaine& ADomaine,
                                       TypeCauseAnnulationCours AGenreCauseAnnulation,
                                       uint32_t ANumeroCauseAnnulation,
                                       TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DesannulerCoursSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption) override;
  // Putting a lesson in this state can give another course number, as the return value of
  // MettreEnPermanence shows, so the batch form has an array for resulting pairs beside the one
  // for failures. The two batch operations that follow have an array for failures only.
  bool MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                 TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                 TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                 TypeOptionOperationTableau AOption) override;
  bool EnleverPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                TypeOptionOperationTableau AOption) override;
  bool MettreSubstitutEnPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                          TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                          TypeOptionOperationTableau AOption) override;
  // The four flags say what to keep, so passing false for all of them clears the most. Whatever
  // the flags, cancellations of the cause cacHistorique and substitutes with the status
  // EnseignementHistorique stay. For a father course the cancellations of its children are treated
  // too.
  void SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                       bool AConserverLesMemos,
                                       bool AConserverAnnulationsPourFairePlace,
                                       bool AConserverSubstituts,
                                       const TypeDomaine& ADomaineConcerne) override;
  // The number returned must be given to LibererSubstitutTmp on every path, exceptions included.
  // ADuree is independent of the model's own duration: the absence code passes just the length of
  // the overlap between course and absence.
  uint32_t CreerSubstitutTmp(uint32_t ACoursModele, const TypeDomaine& ADomaineModele,
                             const TypeDomaine& ADomainePotentiel, uint32_t ADuree) override;
  uint32_t CreerSubstitutTmpAvecDroitSuppression(uint32_t ACoursModele,
                                                 const TypeDomaine& ADomaineModele,
                                                 const TypeDomaine& ADomainePotentiel,
                                                 uint32_t ADuree,
                                                 const TypePrecisionDroitPour& ADroitPour) override;
  // Still required after a successful PoserSubstitutTmp. The callers place the temporary, receive
  // the number of the lasting course, and then release the temporary under its own number.
  void LibererSubstitutTmp(uint32_t ASubstitut) override;
  // The keys differ between the two arguments: the first is keyed by course number, the second by
  // the number of the cancellation row, from which course and cause are then read. The
  // record-level operation takes arrays of pairs, so the associations have to be turned into pairs
  // for it.
  void SupprimerCoursDeSubstitutionEtAnnulations(
      TAssociationCardinalDomaine& ACoursEtDomaines,
      TAssociationCardinalDomaine& AAnnulationsEtDomaines) override;
  void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
      TDateTime ADateMin, TDateTime ADateMax, TypeCausesAnnulationCours AFiltreAnnulation) override;
  // A key may be a substitute or a normal course. For a normal course the work is done on the
  // substitutes linked to it, and the course itself is not converted.
  void TransformerCoursDeSubstitutionEnExceptionnels(
      TAssociationCardinalDomaine& ACoursEtDomaines) override;
  uint32_t RemplacerRessource(uint32_t ANoCours, TypeGenreRessource AGenreRessource,
                              uint32_t ANoRemplace,
                              TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                              uint32_t ANoRemplacant, uint32_t ANoAbsence,
                              const TypeDomaine& ADomaineInitial,
                              const TypePlaceEtDuree& AZonePossible,
                              TypeOptionForcageRemplacement AOptionForcage) override;
  void FairePlaceRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                           const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                           uint32_t ACoursGenantNormal, TypeForcageSubstitut AForcer) override;
  // Takes the number of a temporary, so a caller can learn whether a place would do before
  // anything lasting is written.
  bool SubstitutTmpEstPlacable(uint32_t ASubstitut, uint32_t APlace, uint32_t ACoursGenantAccepte,
                               const TypeDomaine& ADomaineOuCoursGenantAccepte) override;
  uint32_t CreerSubstitutComplementaire(uint32_t ACoursInitial, int32_t ASemaine,
                                        TypeForcageSubstitut AForcer) override;
  // This form and the next mirror the two forcing modes of the record-level
  // EnleverDomaineSubstitut. Cancelling a substitute uses the mode that spares locked weeks; the
  // bulk removal of substitutes uses the one that takes them as well.
  bool EnleverDomaineSubstitutSaufVerrouille(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                             uint32_t ADeposePar) override;
  void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                             uint32_t ADeposePar) override;
  uint32_t MettreEnPermanence(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlace,
                              uint32_t ADuree) override;
  void EnleverPermanence(uint32_t ASubstitut, const TypeDomaine& ADomaine) override;
  void MettreSubstitutEnPermanence(uint32_t ASubstitut, const TypeDomaine& ADomaine) override;
  void ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t APonderation,
                                    const TypeDomaine& ADomaine) override;
  // Source and target weeks are given separately, so relations can be carried over to weeks other
  // than those they came from. ACibleEstLocalTmp has to tell the truth about the target, since a
  // temporary exists in this copy only.
  void TransfererRelationsCoursRessource(uint32_t ANoSource, uint32_t ANoCible,
                                         const TypeDomaine& ADomaineDepart,
                                         const TypeDomaine& ADomaineCible,
                                         bool ACibleEstLocalTmp) override;
  // ASaufRessources is indexed by resource kind, with a set of resource numbers under each kind,
  // so equal numbers of different kinds do not clash.
  void TransfererRelationsCoursRessourceSauf(uint32_t ANoSource, uint32_t ANoCible,
                                             const TypeDomaine& ADomaineDepart,
                                             const TypeDomaine& ADomaineCible,
                                             const TypeEnsemblesRessources& ASaufRessources,
                                             bool ACibleEstLocalTmp) override;
  // ANoCoursRef is read and may be written, so pass a variable made for this call. With the course
  // number and the replaced weeks, the new course stands for that course; with 0 and an empty
  // domain it stands for nothing. The return value is the lasting course, or 0 when none was
  // placed, and callers test it before using it.
  uint32_t PoserSubstitutTmp(uint32_t ANumeroSubstitut, uint32_t& ANoCoursRef,
                             const TypeDomaine& ADomaineRemplace, uint32_t APlace,
                             bool AAutoriserEnleverDerniereRessource, TypeForcageSubstitut AForcer,
                             const TypeDomaine& AReannulationImmediate) override;
  // The two overloads differ only in their last arguments: this one separates the weeks of
  // substitution from the weeks of evaluation, the next takes a single set. Dropping one argument
  // by mistake therefore still compiles and picks the other overload.
  void EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                        TValeursPlaces& AValPlaces, TDiagnostics* AAvecDiagnostic,
                        TDiagnostics* AAvecDiagAssoupli,
                        const TypeDiagnostics& ADiagnosticsInactifs, uint32_t ADureeEvaluee,
                        const TypeDomaine& ADomaineSubstitution,
                        const TypeDomaine& ADomaineEvaluation) override;
  void EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                        TValeursPlaces& AValPlaces, TDiagnostics* AAvecDiagnostic,
                        TDiagnostics* AAvecDiagAssoupli,
                        const TypeDiagnostics& ADiagnosticsInactifs, uint32_t ADureeEvaluee,
                        const TypeDomaine& ADomaine) override;
  void RemplacementCoursRefEnAnnulationCoursNormal(uint32_t ACoursRef,
                                                   const TypeDomaine& ADomaineRemplacement,
                                                   uint32_t& ACoursNormal,
                                                   TypeDomaine& ADomaineAnnulation) override;
  // DesannulerCours uses this to find who stands in at the course's own place, and takes the
  // restored weeks from each of them. Removing one may delete its row, so a caller that changes
  // courses while walking the list should check that the next number still exists.
  std::vector<uint32_t> RemplacantsSurPlacePourCours(uint32_t ANoCoursInitial,
                                                     const TypeDomaine& ADomaine) override;
  void AjouterRemplacantsPourCours(uint32_t ACoursNormal, const TypeDomaine& ADomaine,
                                   TypeDeterminationRemplacement ADeterminationRemplacement,
                                   TMultiAssociationCardinalCardinal* ASubstitutsParRemplacant,
                                   TTableauIndices* AListeRemplacants,
                                   TTableauIndices* AListeMatieres) override;
  uint32_t GetMatierePourSubstitut(uint32_t AProf, uint32_t ASubstitut) override;
  uint32_t TransfererElevesVersCours(uint32_t ACoursSource, uint32_t ACoursCible,
                                     const TypeDomaine& ADomaineSource,
                                     const TypeDomaine& ADomaineCible, uint32_t ASalleRemplacante,
                                     TypeForcageSubstitut AForcer) override;
  uint32_t ModifierMatiere(uint32_t ACoursModele, uint32_t AMatiere, uint32_t APourProf,
                           const TypeDomaine& ADomaine) override;
  bool ModifierMatiereSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                              uint32_t ANoMatiere, uint32_t APourProfNumero,
                              TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                              TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                              TypeOptionOperationTableau AOption) override;
  bool ModifierDureeSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t ADuree,
                            TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                            TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                            TypeOptionOperationTableau AOption) override;
  bool SupprimerRessourceSubstitutSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                          TypeGenreRessource AGenreRessource,
                                          uint32_t ANumeroRessource, TypeForcageSubstitut AForcer,
                                          TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                          TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                          TypeOptionOperationTableau AOption) override;
  TypeTableauRemplissage GetRemplissageServices(const TypeDomaine& ADomaine,
                                                uint32_t AIgnorantCours) override;
  TypeDomaine DomaineNonVerrouille(const TypeDomaine& ADomaine) override;
  // Forms a pair with the call below. The interface offers no scoped guard, so a caller that locks
  // has to unlock on its error paths as well.
  void VerrouillerMajAnnulationsPourFairePlace() override;
  void DeverrouillerMajAnnulationsPourFairePlace() override;

 protected:
  // The kind of proxy matters because the temporary numbers handed out by this facade mean nothing
  // in another copy of the base.
  void DeclarerProxies() override;

 private:
  // Resolved when needed instead of being kept in a field, so the facade can be built before the
  // record-level service is registered.
  TRef<IServiceSubstitutDirect> Direct() const;
  // The method is const but the table it returns is not, so the compiler does not stop a const
  // method of this class from changing rows through it.
  TXiCours& Cours() const;
  // The substitute stands for normal courses and lies, by weeks and by place, inside none.
  bool SubstitutDeplace(uint32_t ASubstitut);
  // Raises "Le cours est invalide" for a missing course or a father.
  void VerifierCoursValide(uint32_t ACours) const;

  // The initialiser is a fallback only: the constructor declared above overwrites it.
  uint32_t FIdentifiantConnexionVuDuServeur = 0;
};

}  // namespace calvane
