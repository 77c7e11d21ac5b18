#pragma once

// The violation manager of a base: the permanent record of the relaxable
// constraints that the placed timetable breaks (one violation row per
// breach, one relation row per course taking part in it), switched on and
// off by the calculator parameter, rebuilt from the timetable, checked, and
// kept in step with every course placed, removed, split or compacted. Every
// write goes through the base's violation service, inside the caller's
// transaction. The base's calculation caches make it and keep it in the
// base's registry of objects. Main thread.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/base/FournisseurInfosTransaction.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/cours/ModeAutomatique.h"
#include "storage/cadre/Persistable.h"

namespace calvane {

class TAssouplissement;
class TBaseXiMrv;
class TJeuDAssouplissements;
class TJeuDeContraintesCours;
class TOptimisationsCoursPeres;
class TValeursPlacesAssouplies;
class TViolationPotentielle;
struct IServiceCours;

class TGestionViolationsBase : public TObjetInterfacable,
                               public TPersistable,
                               public IFournisseurInfosTransaction {
  CALVANE_CLASSE(TGestionViolationsBase, TObjetInterfacable)

 public:
  // Its own course constraint set, on the parent-course optimisation given
  // (not owned, may be null); the relaxation set is the base's (not owned). It recenses
  // itself with the base for the record of each transaction.
  TGestionViolationsBase(TBaseXiMrv& ABase, TOptimisationsCoursPeres* AOptimPere,
                         TJeuDAssouplissements* AAssouplissements);
  ~TGestionViolationsBase() override;

  // IFournisseurInfosTransaction: a TInfosRollbackGestionViolations.
  std::unique_ptr<TInfosTransactionSupplementaire> CreerInfosTransaction() override;

  // The manager the base's registry holds; null for none.
  static TGestionViolationsBase* De(TBaseXiMrv& ABase);
  // False for an absent manager.
  static bool GestionActive(const TGestionViolationsBase* AGestion) {
    return AGestion && AGestion->GestionActive();
  }
  bool GestionActive() const;
  bool RetenirViolationsPotentielles() const { return FRetenirViolationsPotentielles; }
  void SetRetenirViolationsPotentielles(bool ARetenir) {
    FRetenirViolationsPotentielles = ARetenir;
  }
  // Non-zero only inside a lunch re-check.
  int32_t EnCoursMajDJ() const { return FEnCoursMajDJ; }
  const std::set<uint32_t>& CoursDejaRevusSiRepasTouche() const {
    return FCoursDejaRevusSiRepasTouche;
  }
  TJeuDAssouplissements* Assouplissements() const { return FAssouplissements; }
  TJeuDeContraintesCours& Contraintes() const { return *FContraintes; }

  // Outside the working base both hand the request to the course service, which carries it
  // to the working base's placement service.
  void Activer(bool AVal);
  void ReconstruireXis();
  // True when nothing was reported.
  bool VerifierCoherenceXis(bool AAvecReconstruction, bool AAvecMessages);
  // AConstruction: the construction flag the base was made with.
  void ApresChargementBase(uint32_t AConstruction);
  // No operation of the server ever sets a forced violation.
  void LibererLesViolationsForcees() {}

  // Queries of the relaxed evaluation, over the resource and the resources
  // linked to it; ASaufCours 0: no course left out.
  int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite,
                                       const TypeDomaine& ADomaine, uint32_t ASaufCours);
  bool ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite,
                                    const TypeDomaine& ADomaine, uint32_t ASaufCours);
  TypeDiagnostics DiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 const TypeDomaine& ADomaine, uint32_t ASaufCours);
  // The relations of the course (as contributor, then as slave) that meet
  // ADomaine on their violation's weeks; ADiagnostics null: any diagnostic.
  void AjouterRelationsViolationsCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                       const TypeDiagnostics* ADiagnostics,
                                       std::vector<uint32_t>& AListeOuMaitre,
                                       std::vector<uint32_t>& AListeOuEsclave);
  std::string StrPointeurViolation(uint32_t ANumeroViolation);
  std::string StrPointeurRelationViolationCours(uint32_t ANumeroRelation);

  // Updates after course changes; nothing while the management is off.
  // AAnciennePlaceVraie is the grid's places per week for a course that was
  // not placed.
  void MajViolationsCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineModifie,
                                TValeursPlacesAssouplies& AValeursPlaces,
                                uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique,
                                bool APendantPosePere);
  void MajViolationsListeCours(const std::vector<uint32_t>& AListeCours,
                               const TypeDomaine& ADomaineModifie,
                               TValeursPlacesAssouplies& AValeursPlaces,
                               TypeModeAuto AModeAutomatique);
  void MajSurPoseCours(uint32_t ANumeroCours, const TypeDomaine& ADomainePlacement,
                       TValeursPlacesAssouplies& AValeursPlaces, TypeModeAuto AModeAutomatique);
  void MajSurDeposeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaineDepose,
                         const TJeuDAssouplissements* AAssouplissements,
                         uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique);
  void MajSurFractionnementCours(uint32_t ANumeroCopie, uint32_t ANumeroOrigine,
                                 const TypeDomaine& ADomaineOrigine,
                                 const TJeuDAssouplissements* AAssouplissements,
                                 TypeModeAuto AModeAutomatique);
  void MajSurCompactageCoursNumero(uint32_t ANumeroCible, uint32_t ANumeroFusionne);

  // Violations hang on one course of a family.
  bool EstPorteurDeViolations(uint32_t ANumeroCours) const;
  bool EstPoseEtPorteur(uint32_t ANumeroCours) const;

  // Writes that failed since the last rebuild; the outermost update rebuilds.
  int32_t EcrituresEchouees() const { return FEcrituresEchouees; }

 protected:
  // The elementary writes, through the violation service; a failure is a
  // number 0 or false, journalled, never an exception.
  uint32_t CreerViolation(TypeViolation AViolation);
  bool ModifierViolation(uint32_t ANumero, TypeViolation AViolation);
  bool SupprimerViolation(uint32_t ANumero);
  uint32_t CreerRelation(TypeRelationViolationCours ARelation);
  bool ModifierRelation(uint32_t ANumero, TypeRelationViolationCours ARelation);
  bool SupprimerRelation(uint32_t ANumero);

 private:
  using TEnsembleRelations = std::set<uint32_t>;

  void ViderViolations();
  // Raises when the base has no course service to carry the request.
  TRef<IServiceCours> CoursDeLaBaseDeTravail();
  void DetruireViolationSansRelations(uint32_t ANumeroViolation);
  void DetruireViolation(uint32_t ANumeroViolation, const TAssouplissement* AAssouplissement,
                         bool AAvecRelations);
  void MajViolationsCoursCourant(uint32_t ANumeroCours, const TypeDomaine& ADomaineModifie,
                                 TValeursPlacesAssouplies& AValeursPlaces,
                                 uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique,
                                 bool APendantPosePere);
  void PoserViolationsCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                            TValeursPlacesAssouplies& AValeursPlaces);
  bool EnregistrerViolation(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                            const TJeuDAssouplissements* AAssouplissements,
                            const TViolationPotentielle& AViolation);
  bool ContributionDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                           const TViolationPotentielle& AViolation, bool AEstCoursEvalue,
                           TypeContributionViolation& AContribution, uint32_t& ANumeroMaitre);
  void AjouterContribution(uint32_t ANumeroCours, uint32_t ANumeroViolation,
                           TypeDiagnostic ADiagnostic, TypeContributionViolation AContribution,
                           bool ARecompter, TypeViolation& AViolation);
  void MajDomainesSiCoursAbsents(uint32_t ANumeroViolation, uint32_t ANumeroCours,
                                 const TAssouplissement* AAssouplissement,
                                 const TEnsembleRelations& AExclues);
  void MajSurDeposeCoursCourant(uint32_t ANumeroCours, const TypeDomaine& ADomaineDepose,
                                const TJeuDAssouplissements* AAssouplissements,
                                uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique);
  // The courses of the lunch-dependent violations a change around lunch
  // touches are counted again; three levels deep at most.
  void MajSurRepasTouche(uint32_t ANumeroCours, uint32_t APlace, uint32_t ADuree,
                         TypeModeAuto AModeAutomatique, const TypeDomaine& ADomaine,
                         bool AApresPose);
  void RetirerContributionRelation(uint32_t ANumeroRelation, const TypeDomaine& ADomaineDepose,
                                   const TJeuDAssouplissements* AAssouplissements,
                                   TEnsembleRelations& AASupprimer);
  TypeDomaine DomaineVioleSansCours(uint32_t ANumeroViolation, uint32_t ASaufCours);
  std::vector<uint32_t> ViolationsSemblables(const TypeIdentiteViolation& AIdentite,
                                             bool AToutDiagnostic);
  TypeDomaine SemainesDeFrequence(uint32_t ANumeroCours) const;
  TypeDomaine SemainesRepresentatives() const;
  uint32_t PlacesParSemaine() const;
  // Reports a finding of the check.
  void Signaler(uint32_t ANumero, const std::string& ATexte);
  // The outermost update rebuilds a record a failed write left behind.
  void ApresMiseAJour();
  void EchecEcriture(const std::string& AOperation);

  TBaseXiMrv& FBase;
  std::unique_ptr<TJeuDeContraintesCours> FContraintes;
  TJeuDAssouplissements* FAssouplissements;
  bool FRetenirViolationsPotentielles = false;
  int32_t FEnCoursMajDJ = 0;
  std::set<uint32_t> FCoursDejaRevusSiRepasTouche;
  int32_t FProfondeurMaj = 0;
  int32_t FEcrituresEchouees = 0;
  bool FEnReconstruction = false;
  bool FVerificationOk = true;
  // Gone with the base's own fields, before the registry that frees this manager.
  std::weak_ptr<TFournisseursInfosTransaction> FFournisseurs;
};

}  // namespace calvane
