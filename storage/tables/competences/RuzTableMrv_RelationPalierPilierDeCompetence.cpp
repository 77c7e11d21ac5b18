/*
 * Chooses the stored layout for the pillars of a stage from the version of the base, and fills the
 * gaps when the older layout is read.
 */
#include "storage/tables/competences/RuzTableMrv_RelationPalierPilierDeCompetence.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationPalierPilierDeCompetenceAvant21::RuzVersArticle(
    const TypeRuzRelationPalierPilierDeCompetenceAvant21& ARuz,
    TypeRelationPalierPilierDeCompetence& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  // The shared function handles the fields of the older row; the two texts that row lacks are
  // emptied afterwards, so nothing AArticle held before remains in them.
  calvane::ConvertirRuzVersArticle(*this, ARuz, AArticle, AErreur);
  AArticle.IdLPC.clear();
  AArticle.CodeNOTANET.clear();
}

TRuzXi* InstancierTableStockee(const TXiRelationPalierPilierDeCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationPalierPilierDeCompetence;
  // A base at 20 takes the older layout, and one at 21 the current.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21}))
    return ARuzBase.AjouterTable<TRuzRelationPalierPilierDeCompetenceAvant21, X>(APremiereVersion,
                                                                                 ANom);
  return ARuzBase.AjouterTable<TRuzRelationPalierPilierDeCompetence, X>(APremiereVersion, ANom);
}

}  // namespace calvane
