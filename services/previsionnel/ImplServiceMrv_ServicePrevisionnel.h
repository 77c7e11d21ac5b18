/*
 * Creates, edits, aligns and deletes forecast services that callers designate by number. Edits of
 * one service return nothing, while their list counterparts take a TypeOptionOperationTableau and
 * hand back an IResultat. Behind them, private helpers reach the tables, read a service or its
 * children, and refresh the course, structures and needs that depend on a duration. The one field
 * declared here, the forced deactivation flag, outlives the call that sets it, so the order of
 * calls matters around it.
 */
#pragma once

// The forecast teaching services of the school base: a father per subject of a forecast class,
// one child per kind of duration carrying the forecast course, its alignment and its teachers,
// and the needs of the fathers kept in step with their durations. Main thread only.

#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// Forward declarations are enough because this header uses these types only by reference. Code
// that reads their members or calls their methods must include the full definitions first.
class TXiRelationServicesPrevisionnels;
struct TypeRelationMatiereMEF;
class TRequetesPrevisionnels;

// The constructors are inherited from TServiceMorvex, so the interface base and the field of this
// class get their default initialisation whichever constructor is used. A new field therefore
// needs its own initialiser, and the interface must stay default constructible.
class TServiceServicePrevisionnel : public TServiceMorvex,
                                    public virtual IServiceServicePrevisionnel {
  CALVANE_CLASSE(TServiceServicePrevisionnel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceServicePrevisionnel)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The model is a non-const reference: a temporary cannot be passed, and the signature does not
  // promise that the caller's record comes back unchanged. The new number is delivered through
  // ANumeroCree.
  void CreerSurModele(TypeServicePrevisionnel& AServicePrevisionnel,
                      uint32_t& ANumeroCree) override;
  void CreerFilsEnGroupe(uint32_t ANumeroServicePere, const TypeDuree& ADuree, uint32_t AEffectif,
                         TypeGenreDureePrev AGenreDuree, bool ACreationManuelle,
                         uint32_t& ANumeroCree) override;
  // Both identifiers are plain uint32_t, so passing the class before the relation compiles
  // silently and designates the wrong rows.
  void CreerSelonRelationMatiereMEFPourClassePrev(uint32_t ANumeroRelationMatiereMEF,
                                                  uint32_t ANumeroClassePrev, bool ADesactive,
                                                  uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroServicePrevisionnel,
                         TypeServicePrevisionnel& AServicePrevisionnel) override;
  void ModifierDesactive(uint32_t ANumeroServicePrevisionnel, bool ADesactive) override;
  // The list forms report through the returned IResultat, so a caller that drops it loses what the
  // operation had to say about its services.
  TRef<IResultat> ModifierDesactiveTableau(const std::vector<uint32_t>& ATableauServices,
                                           bool ADesactive,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierAlignementMatierePrevisionnel(uint32_t ANumeroServicePrevisionnel,
                                             uint32_t ANumeroAlignementMatiere) override;
  TRef<IResultat> ModifierAlignementMatierePrevisionnelTableau(
      const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroAlignementMatiere,
      TypeOptionOperationTableau AOption) override;
  void ModifierDiscipline(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(const std::vector<uint32_t>& ATableauServices,
                                            uint32_t ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  // -101 asks for the headcount computed from the curricula of the service's top father.
  void ModifierEffectif(uint32_t ANumeroServicePrevisionnel, uint32_t AEffectif) override;
  // AEffectif is unsigned, so -101 passed here or to the single form arrives as 4294967195.
  // Compare against the converted value; a test for a negative number would never succeed.
  TRef<IResultat> ModifierEffectifTableau(const std::vector<uint32_t>& ATableauServices,
                                          uint32_t AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierPonderation(uint32_t ANumeroServicePrevisionnel,
                           uint32_t ANumeroPonderation) override;
  TRef<IResultat> ModifierPonderationTableau(const std::vector<uint32_t>& ATableauServices,
                                             uint32_t ANumeroPonderation,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierModaliteDElection(uint32_t ANumeroServicePrevisionnel,
                                 TypeModaliteDElection AModaliteDElection) override;
  void ModifierMatiere(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroMatiere) override;
  TRef<IResultat> ModifierMatiereTableau(const std::vector<uint32_t>& ATableauServices,
                                         uint32_t ANumeroMatiere,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierCreationManuelle(uint32_t ANumeroServicePrevisionnel,
                                bool ACreationManuelle) override;
  TRef<IResultat> ModifierCreationManuelleTableau(const std::vector<uint32_t>& ATableauServices,
                                                  bool ACreationManuelle,
                                                  TypeOptionOperationTableau AOption) override;
  void ModifierNombreDeFils(uint32_t ANumeroServicePrevisionnel, uint32_t ANombreDeFils) override;
  void ActualisationDureeClasseEntiere(uint32_t ANumeroServicePrevisionnel,
                                       const TypeDuree& ADureeClasseEntiere) override;
  void ActualisationDureeDedoublee(uint32_t ANumeroServicePrevisionnel,
                                   const TypeDuree& ADureeDedoublee) override;
  void ActualisationDureeReduite(uint32_t ANumeroServicePrevisionnel,
                                 const TypeDuree& ADureeReduite) override;
  // The three durations share one type and are told apart by position only: whole class, then
  // split, then reduced.
  void ActualisationDuree(uint32_t ANumeroServicePrevisionnel, const TypeDuree& ADureeClasse,
                          const TypeDuree& ADureeDedoublee,
                          const TypeDuree& ADureeReduite) override;
  void ModifierPere(uint32_t ANumeroServicePrevisionnel, bool AEstPere,
                    uint32_t ANumeroServicePere) override;
  void CreerFilsDePere(uint32_t ANumeroServicePrevisionnel, bool ACreationManuelle) override;
  void CreerRegroupement(uint32_t ANumeroServicePrevisionnel) override;
  void CreerAlignement(uint32_t ANumeroServicePrevisionnel) override;
  void SupprimerAlignement(uint32_t ANumeroServicePrevisionnel) override;
  void DetacherDAlignement(uint32_t ANumeroServicePrevisionnel,
                           bool AConserverProfesseurs) override;
  TRef<IResultat> ActualisationDureeTableau(const std::vector<uint32_t>& ATableauServices,
                                            const TypeDuree& ADureeClasse,
                                            const TypeDuree& ADureeDedoublee,
                                            const TypeDuree& ADureeReduite,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DetacherTableauDAlignement(const std::vector<uint32_t>& ATableauServices,
                                             bool AConserverProfesseurs,
                                             TypeOptionOperationTableau AOption) override;
  void CreerSelonRelationClassePrevMEF(uint32_t ANumeroRelationClassePrevMEF,
                                       uint32_t ANumeroRelationMatiereMEF) override;
  // No created number is returned, unlike the creation methods that have an ANumeroCree parameter.
  // The curriculum comes before the class here, and both are plain numbers.
  void CreerDeMEFPourClassePrev(uint32_t ANumeroMEF, uint32_t ANumeroClassePrev) override;
  // Kept until set again; every father made from a curriculum of a forecast class is then
  // deactivated.
  void ForcerDesactivationCrees(bool ADesactivationForcee) override;
  void Supprimer(uint32_t ANumeroServicePrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauServices,
                                   TypeOptionOperationTableau AOption) override;
  void DetacherDeSesRegroupements(uint32_t ANumeroServicePrevisionnel,
                                  TypeGenresDureePrev AGenresDurees) override;
  TRef<IResultat> DetacherTableauDeSesRegroupements(const std::vector<uint32_t>& ATableauServices,
                                                    TypeGenresDureePrev AGenresDurees,
                                                    TypeOptionOperationTableau AOption) override;

  bool DesactivationForcee() const { return FDesactivationForcee; }

 protected:
  void DeclarerProxies() override;

 private:
  // The three accessors are const yet return non-const references, so a const method can still
  // alter the tables through them.
  TXiServicePrevisionnel& Services() const;
  TXiRelationServicesPrevisionnels& Liens() const;
  TRequetesPrevisionnels& Requetes() const;
  // Returns a record by value, so assigning to its fields does not by itself store anything, and
  // the record does not follow later changes to the service.
  TypeServicePrevisionnel Lire(uint32_t AService) const;
  // The list is the caller's own vector: creating or deleting children while looping over it does
  // not invalidate the iteration, but a number in it may by then designate a deleted service.
  std::vector<uint32_t> FilsDe(uint32_t AService) const;
  void DureeDUnGenre(uint32_t AService, TypeGenreDureePrev AGenre, const TypeDuree& ADuree);
  void CoursActualise(uint32_t AService);
  // The new duration comes before the old one, and swapping them compiles. Going from 2 h to 3 h,
  // ANouvelle is 3 h and AAncienne is 2 h, so the caller must keep the old value before
  // overwriting it.
  void StructuresActualisees(uint32_t AService, TypeGenreDureePrev AGenre,
                             const TypeDuree& ANouvelle, const TypeDuree& AAncienne);
  // Receives only the service number, so a caller that has already overwritten a duration cannot
  // pass the former one here, as it can to StructuresActualisees.
  void RetirerBesoins(uint32_t AService);
  void DonnerBesoins(uint32_t AService);
  // The forwarding reference accepts a lambda directly, whether temporary or named. As a template,
  // its definition must be visible wherever a member calls it with a new callable type.
  template <class F>
  void Changer(uint32_t AService, F&& AChangement);
  // The father of the class already serving a relation equivalent to ARelation; 0 when none.
  uint32_t PereExistant(uint32_t AClassePrev, const TypeRelationMatiereMEF& ARelation);
  // The discipline of the subject's first service in a class sharing a curriculum.
  uint32_t DisciplineVoisine(uint32_t AService, uint32_t AMEF, uint32_t AClassePrev);

  // The initialiser is what guarantees false at construction, since the inherited constructors
  // know nothing of this field. Once set to true it also affects later, unrelated creations, so a
  // caller wanting it for one batch must set it back to false afterwards.
  bool FDesactivationForcee = false;
};

}  // namespace calvane
