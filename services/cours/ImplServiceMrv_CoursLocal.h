/*
 * Joins the in-memory writes and the elementary writes on one class, so that both act on the same
 * course, relation and link tables of the base. A caller picks the path by the method name: those
 * ending in Local change the copy, the others follow the base class.
 */
#pragma once

// The course service that publishes the elementary course writes, and the writes that stay in
// the in-memory copy of the base. Main thread only.

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/interfaces/cours/ServiceCoursBasNiveau.h"
#include "storage/tables/cours/ServiceCoursLocal.h"

namespace calvane {

// Both interfaces are inherited virtually, so an ancestor they share exists once in the object.
class TServiceCoursLocal : public TServiceAccesCoursDirect,
                           public virtual IServiceCoursLocal,
                           public virtual IServiceCoursBasNiveau {
  CALVANE_CLASSE(TServiceCoursLocal, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceCoursLocal, IServiceCoursBasNiveau)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  // Returns the number of the new row and also fills AContenuCours: the identity, the course
  // identifier when it came as 0, and the father for a course that is not a child.
  uint32_t DoCreerCoursLocal(TypeCours& AContenuCours) override;
  void DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours& AContenuCours) override;
  // Raises when something other than resource relations and father links still refers to the
  // course.
  void DoSupprimerCoursLocal(uint32_t ANumeroCours) override;

  // The elementary writes, as the base class makes them.
  uint32_t DoCreerCours(TypeCours& AContenuCours) override;
  void DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) override;
  void DoSupprimerCours(uint32_t ANumeroCours) override;
  void DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                        TypeRelationCoursRessource& AContenuRelation) override;
  uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenuRelation) override;
  void DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) override;
  TRef<IResultat> DoSupprimerRelationsCoursRessources(const std::vector<uint32_t>& AListeRelations,
                                                      TypeOptionOperationTableau AOption) override;
  void MajCours(uint32_t ACours, const TypeDomaine& ADomaine,
                TypeGenresModificationRessource APourGenresModif) override;
  void HistoriserStd(uint32_t ACours, const TypeDateEffet& ADateEffet,
                     const TypeDomaine& ADomaine) override;
  // The place is passed by the caller, where HistoriserStd takes none.
  void HistoriserStdALaPlace(uint32_t ACours, uint32_t APlace, const TypeDateEffet& ADateEffet,
                             const TypeDomaine& ADomaine) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
