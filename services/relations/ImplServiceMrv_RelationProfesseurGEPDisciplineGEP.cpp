/*
 * Stores how many hours a national teacher record contributes to a discipline, writing to the
 * relation table directly or through the shared service verbs. Creer either adds to the row
 * already held for the pair or makes a new one, and reports the row's number in both cases. List
 * deletion runs the single deletion for each row.
 */
#include "services/relations/ImplServiceMrv_RelationProfesseurGEPDisciplineGEP.h"

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

void TServiceRelationProfesseurGEPDisciplineGEP::Creer(uint32_t ANumeroProfesseurGEP,
                                                       uint32_t ANumeroDisciplineGEP,
                                                       TypeDuree AApportHoraire,
                                                       bool ACumulerApportSiExistant,
                                                       uint32_t& ANumeroCree) {
  auto& relations = TableDeBase<TXiRelationProfesseurGEPDisciplineGEP>(Base());
  // Zero means that the pair has no row. When the contribution is added to an existing row, this
  // lookup already gives the number to return.
  ANumeroCree = relations.RelationProfesseurDiscipline(ANumeroProfesseurGEP, ANumeroDisciplineGEP);
  if (ACumulerApportSiExistant && ANumeroCree != 0) {
    ModifierChampService(*this, relations, ANumeroCree,
                         [&](TypeRelationProfesseurGEPDisciplineGEP& ARelation) {
                           // A row holding 2 hours ends at 5 when the call brings 3, and its
                           // number does not change.
                           ARelation.ApportHoraire = ARelation.ApportHoraire + AApportHoraire;
                         });
    return;
  }
  // Reached when the pair is new or when adding up was not asked for; the table's answer then
  // replaces the number found by the lookup.
  TypeRelationProfesseurGEPDisciplineGEP relation = relations.NouvelArticle();
  relation.NumeroProfesseurGEP = ANumeroProfesseurGEP;
  relation.NumeroDisciplineGEP = ANumeroDisciplineGEP;
  relation.ApportHoraire = AApportHoraire;
  ANumeroCree = relations.Creer(relation);
}

void TServiceRelationProfesseurGEPDisciplineGEP::Supprimer(
    uint32_t ANumeroRelationProfesseurGEPDisciplineGEP) {
  SupprimerArticleService(*this, TableDeBase<TXiRelationProfesseurGEPDisciplineGEP>(Base()),
                          ANumeroRelationProfesseurGEPDisciplineGEP);
}

TRef<IResultat> TServiceRelationProfesseurGEPDisciplineGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsProfesseurGEPDisciplineGEP,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsProfesseurGEPDisciplineGEP, AOption,
                                 TableDeBase<TXiRelationProfesseurGEPDisciplineGEP>(Base()),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationProfesseurGEPDisciplineGEP::DeclarerProxies() {
  // The namespace must be written out, because inside the class a plain Creer finds the member
  // function and hides the free function template.
  RecenserProxy(
      calvane::Creer<TProxyServiceLocal>(IServiceRelationProfesseurGEPDisciplineGEP::IID));
}

void EnregistrerServiceRelationProfesseurGEPDisciplineGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationProfesseurGEPDisciplineGEP::Table());
}

}  // namespace calvane
