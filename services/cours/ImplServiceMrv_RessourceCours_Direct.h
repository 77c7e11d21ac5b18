#pragma once

// The record-level service of the resources of courses of a school base. The weeks of one
// relation change through ModifierDomaineRelation, which checks everything before it writes
// and keeps the children of a father and the components of a group in step; the changes of
// a list of courses run through a worker made for one call (AuxServiceMrv_RessourceCours.h).
// Sub-steps that are course operations (deleting children, the compaction lock, splits) go
// through the course facade of the base. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"

namespace calvane {

struct IServiceCours;
class TRequetesGroupe;

class TServiceRessourceCoursDirect : public TServiceAccesCoursDirect,
                                     public virtual IServiceRessourceCoursDirect {
  CALVANE_CLASSE(TServiceRessourceCoursDirect, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceRessourceCoursDirect)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  void ModifierPrecisionDeRelation(uint32_t ANumeroRelationCoursRessource,
                                   TypePrecisionsRelation APrecisions, uint32_t ANumeroMatiere,
                                   uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
                                   const std::string& ANomGroupe) override;
  TypeRefusMultiple ModifierRessources(const TypeDateEffet& ADateEffet,
                                       const std::vector<uint32_t>& AListeCours,
                                       TypeGenreRessource AGenreRessources,
                                       const std::vector<uint32_t>& ARessourcesRemplacees,
                                       const std::vector<uint32_t>& ARessourcesRemplacantes,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       TypeOptionsModifRessource AOptions) override;
  void AppliquerSubstitutionRessources(const TypeDateEffet& ADateEffet,
                                       const TSubstitutionRessources& ASubst) override;
  TypeRefus DifferencierGaev(const TypeDateEffet& ADateEffet, uint32_t ANoCours,
                             uint32_t ANoGroupeRemplace, uint32_t& ANoGroupeRemplacant,
                             const std::string& ANouveauNom, bool AGroupeCreeDansZAV) override;
  TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet& ADateEffet,
                                           const std::vector<uint32_t>& ANosCours) override;
  TypeRefus SetDomaineRelationCoursRessource(
      const TypeDateEffet& ADateEffet, uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
      TypeGenreRessource AGenreRessourcesRemplacantes,
      const std::vector<uint32_t>& ANumerosRessourcesRemplacantes,
      TypeOptionsModifRessource AOptions) override;
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override;

  // What a change of the weeks of one relation leaves to its caller.
  struct TypeSuiteModificationRelation {
    // The children whose relation with the same resource was corrected.
    std::vector<uint32_t> FilsCorriges;
    // A precision row of the removed teacher, to be made again on the replacing one.
    bool AvecPrecision = false;
    TypeSaisiePrecision Precision;
  };
  // The weeks of relation ARelation become ADomaine (widened to whole periods of a normal
  // course); the empty set takes the relation away. Everything is checked before any row is
  // written; a refusal after that leaves the rows to the caller's transaction.
  TypeCodeRefus ModifierDomaineRelation(const TypeDateEffet& ADateEffet, uint32_t ARelation,
                                        const TypeDomaine& ADomaine,
                                        const std::vector<uint32_t>& ARemplacantes,
                                        TypeOptionsModifRessource AOptions,
                                        TypeSuiteModificationRelation& ASuite);
  // ModifierRessources without a transaction of its own around the whole list.
  TypeRefusMultiple ModifierRessourcesInterne(const TypeDateEffet& ADateEffet,
                                              const std::vector<uint32_t>& AListeCours,
                                              TypeGenreRessource AGenreRessources,
                                              const std::vector<uint32_t>& ARessourcesRemplacees,
                                              const std::vector<uint32_t>& ARessourcesRemplacantes,
                                              const TypeDomaine& ADomaine,
                                              TypeOptionsModifRessource AOptions);

  TRef<IServiceCours> Facade() const;

 protected:
  void DeclarerProxies() override;

 private:
  // It writes rows and fixes alternations as this service does.
  friend class TApplicateurSubstitutionRessource;

 private:
  // The courses DifferencierGaev treats: a child's brothers, else the course and the normal
  // courses holding a group of AGroupe's family that overlap it, directly or in a chain.
  std::vector<uint32_t> CoursLiesParFamilleGaev(uint32_t ACours, const TypeCours& ALigne,
                                                uint32_t AGroupe, TRequetesGroupe& AGroupes);
  TypeCodeRefus ModifierDomaineRelationVerrouille(const TypeDateEffet& ADateEffet,
                                                  uint32_t ARelation, const TypeDomaine& ADomaine,
                                                  const std::vector<uint32_t>& ARemplacantes,
                                                  TypeOptionsModifRessource AOptions,
                                                  TypeSuiteModificationRelation& ASuite);
  bool ResteDesRessources(const TypeCours& ACours, uint32_t ANumeroCours,
                          const TypeRelationCoursRessource& ARelation, const TypeDomaine& AAjoutees,
                          const TypeDomaine& ARetirees, size_t ANombreRemplacantes,
                          TypeOptionsModifRessource AOptions);
  bool AjoutSansSuperposition(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                              const TypeCours& ACours, uint32_t ARelation,
                              const TypeDomaine& ADomaine, const TypeDomaine& AAjoutees);
  TypeCodeRefus CorrigerRelationsFils(const TypeDateEffet& ADateEffet,
                                      const TypeRelationCoursRessource& ARelation,
                                      const TypeDomaine& ADomaine,
                                      const std::vector<uint32_t>& ARemplacantes,
                                      TypeOptionsModifRessource AOptions,
                                      std::vector<uint32_t>& AFilsCorriges);
  bool CorrigerComposantes(uint32_t ANumeroCours, const TypeRelationCoursRessource& ARelation);
  void TraiterPrecisionsProf(const TypeCours& ACours, const TypeRelationCoursRessource& ARelation,
                             bool AAvecRemplacantes, TypeSuiteModificationRelation& ASuite);
  // One course of AjouterProfsPrincipaux, at position APosition.
  void AjouterProfsPrincipauxDuCours(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                                     int32_t APosition, TypeRefusMultiple& ARefus);
};

}  // namespace calvane
