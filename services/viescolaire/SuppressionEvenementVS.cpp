/*
 * Clears what still refers to a school-life event before the event is deleted. Both functions look
 * in the base's own tables first and call the owning service only when there is something to
 * change.
 */
#include "services/viescolaire/SuppressionEvenementVS.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/viescolaire/ServiceDocJointEleve.h"
#include "services/interfaces/viescolaire/ServiceElementDossier.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

void AvantSuppressionEvenementVS(const TServiceBase& AService, TypeGenreEvenementVS AGenre,
                                 uint32_t ANumeroEvenement) {
  auto* liens = TableDeBaseSiPresente<TXiRelationDocJointEleveEvenementVS>(AService.Base());
  // The null test must come first: a base without the link table has no link to undo.
  if (!liens || liens->RelationsDEvenement(AGenre, ANumeroEvenement).empty()) return;
  ServiceDe<IServiceDocJointEleve>(AService)->MAJSurSuppressionEvenementVS(AGenre,
                                                                           ANumeroEvenement);
}

void SupprimerElementsDossierDEvenement(const TServiceBase& AService,
                                        TypeGenreElementDossier AGenre, uint32_t ANumeroEvenement) {
  auto* elements = TableDeBaseSiPresente<TXiElementDossier>(AService.Base());
  if (!elements) return;
  // The genre is part of the search because the event number alone does not tell the kind of
  // event.
  const std::vector<uint32_t> numeros = elements->ElementsDEvenement(ANumeroEvenement, AGenre);
  if (!numeros.empty())
    ServiceDe<IServiceElementDossier>(AService)->SupprimerTableau(numeros, OOT_AnnulerSiErreur);
}

}  // namespace calvane
