/*
 * Maintains the rows that tie a GEP pupil to a GEP subject, with a rank and a mode of election.
 * Creation stores the values received, while replacing the subject first checks that the new one
 * exists. The list operations call the single ones row by row, so both follow the same rules.
 * DeclarerProxies registers the interface and links its row-number parameters to their tables.
 */
#include "services/responsables/ImplServiceMrv_RelationMatiereEleveGEP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

void TServiceRelationMatiereEleveGEP::Creer(uint32_t ARang, uint32_t ANumeroEleveGEP,
                                            uint32_t ANumeroMatiereGEP,
                                            TypeModaliteDElection AModaliteDElection,
                                            uint32_t& ANumeroCree) {
  auto& relations = TableDeBase<TXiRelationMatiereEleveGEP>(Base());
  // The table supplies the starting row, so fields not assigned below keep their initial values.
  TypeRelationMatiereEleveGEP relation = relations.NouvelArticle();
  relation.Rang = ARang;
  relation.NumeroEleveGEP = ANumeroEleveGEP;
  relation.NumeroMatiereGEP = ANumeroMatiereGEP;
  relation.ModaliteDElection = AModaliteDElection;
  ANumeroCree = relations.Creer(relation);
}

void TServiceRelationMatiereEleveGEP::ModifierMatiereGEP(uint32_t ANumeroRelationMatiereEleveGEP,
                                                         uint32_t ANumeroMatiereGEP) {
  // The subject is checked before the link is touched, so an unknown number leaves the old subject
  // in place. Zero is checked like the others and cannot be used to detach a subject.
  TableDeBase<TXiMatiereGEP>(Base()).VerifierArticleExiste(ANumeroMatiereGEP, false);
  // The function only edits the row handed to it; reading and storing that row are left to the
  // shared helper.
  ModifierChampService(*this, TableDeBase<TXiRelationMatiereEleveGEP>(Base()),
                       ANumeroRelationMatiereEleveGEP, [&](TypeRelationMatiereEleveGEP& ARelation) {
                         ARelation.NumeroMatiereGEP = ANumeroMatiereGEP;
                       });
}

TRef<IResultat> TServiceRelationMatiereEleveGEP::ModifierMatiereGEPTableau(
    const std::vector<uint32_t>& ATableauRelationsMatiereEleveGEP, uint32_t ANumeroMatiereGEP,
    TypeOptionOperationTableau AOption) {
  // The subject is checked again for each link, because each one goes through the single change.
  return ModifierTableauService(
      ATableauRelationsMatiereEleveGEP, AOption, TableDeBase<TXiRelationMatiereEleveGEP>(Base()),
      [&](uint32_t ARelation) { ModifierMatiereGEP(ARelation, ANumeroMatiereGEP); }, false);
}

void TServiceRelationMatiereEleveGEP::Supprimer(uint32_t ANumeroRelationMatiereEleveGEP) {
  auto& relations = TableDeBase<TXiRelationMatiereEleveGEP>(Base());
  // The existence check comes first, so an unknown number is refused before the table is asked to
  // delete.
  relations.VerifierArticleExiste(ANumeroRelationMatiereEleveGEP, false);
  relations.Supprimer(ANumeroRelationMatiereEleveGEP);
}

TRef<IResultat> TServiceRelationMatiereEleveGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsMatiereEleveGEP,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauRelationsMatiereEleveGEP, AOption, TableDeBase<TXiRelationMatiereEleveGEP>(Base()),
      [this](uint32_t ARelation) { Supprimer(ARelation); }, false);
}

void TServiceRelationMatiereEleveGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationMatiereEleveGEP>(false, 10);
  // The pupil and subject tables may be absent from the base and are then passed as null; the
  // links' own table is required.
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceRelationMatiereEleveGEP(), RuzBase(),
                          {{"Relation", &TableDeBase<TXiRelationMatiereEleveGEP>(Base())},
                           {"EleveGEP", TableDeBaseSiPresente<TXiEleveGEP>(Base())},
                           {"MatiereGEP", TableDeBaseSiPresente<TXiMatiereGEP>(Base())}});
}

}  // namespace calvane
