#include "storage/tables/competences/RuzTableMrv_RelationPalierPilierDeCompetence.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

template <class TRuz>
void LireChampsCommunsPalierPilier(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                   TypeRelationPalierPilierDeCompetence& AArticle,
                                   TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPalier =
      ATable.IdentVersNumero(base.TableDeClasse<TXiPalier>(), ARuz.IdentPalier, true, AErreur);
  AArticle.NumeroPilierDeCompetence = ATable.IdentVersNumero(
      base.TableDeClasse<TXiPilierDeCompetence>(), ARuz.IdentPilierDeCompetence, true, AErreur);
  AArticle.LectureSeule = ARuz.LectureSeule;
  AArticle.AvecSousItems = ARuz.AvecSousItems;
  AArticle.ReferenceBO = ARuz.ReferenceBO;
  AArticle.AvecValidationDomaine = ARuz.AvecValidationDomaine;
  AArticle.DepuisXML = ARuz.DepuisXML;
  AArticle.OrdreDansPalier = ARuz.OrdreDansPalier;
}

}  // namespace

void TRuzRelationPalierPilierDeCompetence::RuzVersArticle(
    const TypeRuzRelationPalierPilierDeCompetence& ARuz,
    TypeRelationPalierPilierDeCompetence& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  LireChampsCommunsPalierPilier(*this, ARuz, AArticle, AErreur);
  AArticle.IdLPC = ARuz.IdLPC;
  AArticle.CodeNOTANET = ARuz.CodeNOTANET;
}

void TRuzRelationPalierPilierDeCompetence::ArticleVersRuz(
    const TypeRelationPalierPilierDeCompetence& AArticle,
    TypeRuzRelationPalierPilierDeCompetence& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPalier =
      NumeroVersIdent(base.TableDeClasse<TXiPalier>(), AArticle.NumeroPalier, true, AErreur);
  ARuz.IdentPilierDeCompetence = NumeroVersIdent(base.TableDeClasse<TXiPilierDeCompetence>(),
                                                 AArticle.NumeroPilierDeCompetence, true, AErreur);
  ARuz.LectureSeule = AArticle.LectureSeule;
  ARuz.AvecSousItems = AArticle.AvecSousItems;
  ARuz.ReferenceBO = AArticle.ReferenceBO;
  ARuz.AvecValidationDomaine = AArticle.AvecValidationDomaine;
  ARuz.DepuisXML = AArticle.DepuisXML;
  ARuz.OrdreDansPalier = AArticle.OrdreDansPalier;
  ARuz.IdLPC = AArticle.IdLPC;
  ARuz.CodeNOTANET = AArticle.CodeNOTANET;
}

void TRuzRelationPalierPilierDeCompetenceAvant21::RuzVersArticle(
    const TypeRuzRelationPalierPilierDeCompetenceAvant21& ARuz,
    TypeRelationPalierPilierDeCompetence& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  LireChampsCommunsPalierPilier(*this, ARuz, AArticle, AErreur);
  AArticle.IdLPC.clear();
  AArticle.CodeNOTANET.clear();
}

TRuzXi* InstancierTableStockee(const TXiRelationPalierPilierDeCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationPalierPilierDeCompetence;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21}))
    return ARuzBase.AjouterTable<TRuzRelationPalierPilierDeCompetenceAvant21, X>(APremiereVersion,
                                                                                 ANom);
  return ARuzBase.AjouterTable<TRuzRelationPalierPilierDeCompetence, X>(APremiereVersion, ANom);
}

}  // namespace calvane
