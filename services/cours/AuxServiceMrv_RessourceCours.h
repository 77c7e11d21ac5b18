#pragma once

// The worker of one change of the resources of a list of courses, made for one call and
// freed at its end: each course changes in a transaction of its own, a refused one is rolled
// back and reported at its position, the others keep their changes. A resource leaves a
// course by the weeks of its relation shrinking (TServiceRessourceCoursDirect), and joins it
// by a relation made or extended once it may be added there without overlap; fathers and
// children, groups and their components are kept in step.
//
// RetirerRessourceDeSesCours takes a resource out of every course before its row goes; the
// deleting services call it under the make-room lock and inside their own transaction.

#include <cstdint>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

class TServiceRessourceCoursDirect;

class TAuxServiceRessourceCoursDirect : public TServiceAccesCoursDirect {
  CALVANE_CLASSE(TAuxServiceRessourceCoursDirect, TServiceAccesCoursDirect)

 public:
  TAuxServiceRessourceCoursDirect(TServiceRessourceCoursDirect& AAppelant,
                                  TypeOptionsModifRessource AOptions, const TypeDomaine& ADomaine,
                                  std::vector<uint32_t> ARemplacantes,
                                  std::vector<uint32_t> ARemplacees, TypeGenreRessource AGenre,
                                  std::vector<uint32_t> ACours, const TypeDateEffet& ADateEffet);

  TypeRefusMultiple Executer();

 protected:
  // Made for one call, never listed.
  void DeclarerProxies() override {}

 private:
  TypeCodeRefus ModifierRessourcesDuCours(uint32_t ANumeroCours);
  TypeCodeRefus AjouterRemplacant(uint32_t ANumeroCours, uint32_t ARemplacant,
                                  const std::vector<uint32_t>& ARelations,
                                  const TypeDomaine& ACible);
  TypeCodeRefus VerifierRemplacant(uint32_t ANumeroCours, uint32_t ARemplacant,
                                   const TypeDomaine& ACible, TypeDomaine& AAjout, bool& ANouveau);
  TypeCodeRefus VerifierSuperpositionRemplacant(uint32_t ANumeroCours, const TypeCours& ACours,
                                                uint32_t ARemplacant, const TypeDomaine& AAjout,
                                                bool ANouveau);
  TypeCodeRefus CreerRelationRemplacant(uint32_t ANumeroCours, const TypeCours& ACours,
                                        uint32_t ARemplacant, const TypeDomaine& AAjout);
  TypeCodeRefus CompleterRelationCreee(uint32_t ANumeroCours, bool ACree, uint32_t ARelation);
  TypeCodeRefus AjouterAuCoursPere(uint32_t ANumeroCours, const TypeCours& ACours,
                                   const TypeRelationCoursRessource& ARelation);
  // A simple course's one teacher takes the group name of its national service.
  void DonnerNomGroupeGEP(uint32_t ANumeroCours, uint32_t ARelation);
  bool AjouterComposantesDuGroupe(uint32_t ANumeroCours,
                                  const TypeRelationCoursRessource& ARelation);
  bool AjouterAuxCoursFils(uint32_t ANumeroCours, const TypeRelationCoursRessource& ARelation);
  void FairePlace(uint32_t ANumeroCours, uint32_t ARemplacant, const TypeDomaine& ACible);

  TypeDomaine DomaineCible(const TypeCours& ACours) const;
  bool EstAjoutFeriePur(const TypeDomaine& ADomaine, TypeGenrePeriode APeriode) const;
  // A teacher or a room may hold several courses at a time.
  bool PlusieursOccurrences(TypeGenreRessource AGenre, uint32_t ARessource) const;

  TServiceRessourceCoursDirect& FAppelant;
  std::vector<uint32_t> FCours;
  TypeDateEffet FDateEffet;
  TypeGenreRessource FGenre;
  std::vector<uint32_t> FRemplacees;
  std::vector<uint32_t> FRemplacantes;
  TypeDomaine FDomaine;
  TypeOptionsModifRessource FOptions;
  TypeEnsembleCardinal FCoursCorriges;
};

// The courses of the three lists deleted or reduced, the resource taken out of the groups,
// the normal, child and substitute courses, then every relation still left emptied; a
// relation that may not be emptied raises TResultatBaseModificationElementImpossible.
// AListe is the base's list of services, where the course and substitute facades are found.
void RetirerRessourceDeSesCours(const TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                                TypeGenreRessource AGenre, uint32_t ARessource,
                                const std::vector<uint32_t>& ACoursASupprimer,
                                const std::vector<uint32_t>& ASubstitutsAReduire,
                                const std::vector<uint32_t>& AHistoriquesASupprimer,
                                TypeOptionsModifRessource AOptions,
                                TypeOptionsModifRessourceSubstitut AOptionsSubstitut);

}  // namespace calvane
