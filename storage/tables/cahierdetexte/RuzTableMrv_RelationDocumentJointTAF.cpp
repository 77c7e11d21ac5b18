#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDocumentJointTAF.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSElementCDTInexistantDocument{
    "RuzTableMrv_RelationDocumentJointTAF_SElementInexistant", 97701, "ElementCDT inexistant"};

constexpr int64_t kDernierGenreElementDocument = tGECDT_TravailAFaire;

}  // namespace

void TRuzRelationDocumentJointTAF::RuzVersArticle(const TypeRuzRelationDocumentJointTAF& ARuz,
                                                  TypeRelationDocumentJointTAF& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroDocumentJoint = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiDocumentJoint>(),
                                                 ARuz.IdentDocumentJoint, true, AErreur);
  AArticle.GenreElementCDT = ARuz.GenreElementCDT;
  AArticle.NumeroElementCDT = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreElementCDT>(), ARuz.GenreElementCDT, kDernierGenreElementDocument,
      ARuz.IdentElementCDT, ChaineRessource(kSElementCDTInexistantDocument), AErreur);
}

void TRuzRelationDocumentJointTAF::ArticleVersRuz(const TypeRelationDocumentJointTAF& AArticle,
                                                  TypeRuzRelationDocumentJointTAF& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentDocumentJoint = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiDocumentJoint>(),
                                            AArticle.NumeroDocumentJoint, true, AErreur);
  ARuz.GenreElementCDT = AArticle.GenreElementCDT;
  ARuz.IdentElementCDT = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreElementCDT>(), AArticle.GenreElementCDT, kDernierGenreElementDocument,
      AArticle.NumeroElementCDT, ChaineRessource(kSElementCDTInexistantDocument), AErreur);
}

void EnregistrerRuzTableMrv_RelationDocumentJointTAF() {
  const std::array<TChaineRessource, 1> chaines{kSElementCDTInexistantDocument};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
