/*
 * Converts the links between class parts from their stored form to the in-memory one and back.
 * Stored rows name parts by identifier and articles by number, so both directions go through the
 * table of parts. InstancierTableStockee picks the current reader or the one for older bases from
 * the base's version.
 */
#include "storage/tables/classes/RuzTableMrv_RelationPartiesDeClasse.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSLiensPhysiquesSupprimes{
    "RuzTableMrv_RelationPartiesDeClasse_SLiensPhysiques", 81510,
    "Suppression des liens physique liés aux élèves"};

// Gives null when the base has no table of parts or holds another type under that key.
TXiPartieDeClasse* PartiesDeClasseDe(const TRuzBaseMrv& ABase) {
  return dynamic_cast<TXiPartieDeClasse*>(ABase.TableDeClasse<TXiPartieDeClasse>());
}

}  // namespace

// A failed lookup of either part is reported through AErreur.
void TRuzRelationPartiesDeClasse::RuzVersArticle(const TypeRuzRelationPartiesDeClasse& ARuz,
                                                 TypeRelationPartiesDeClasse& AArticle, uint8_t,
                                                 TRef<IErreur>& AErreur) {
  TXiPartieDeClasse* parties = PartiesDeClasseDe(RuzBaseMrv());
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPartie1 = IdentVersNumero(parties, ARuz.IdentPartie1, true, AErreur);
  AArticle.NumeroPartie2 = IdentVersNumero(parties, ARuz.IdentPartie2, true, AErreur);
  AArticle.Obligatoire = ARuz.Obligatoire;
}

// Mirror of RuzVersArticle: a field added to one has to be added to the other, or it is lost on
// the next save.
void TRuzRelationPartiesDeClasse::ArticleVersRuz(const TypeRelationPartiesDeClasse& AArticle,
                                                 TypeRuzRelationPartiesDeClasse& ARuz, uint8_t,
                                                 uint32_t, TRef<IErreur>& AErreur) {
  TXiPartieDeClasse* parties = PartiesDeClasseDe(RuzBaseMrv());
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPartie1 = NumeroVersIdent(parties, AArticle.NumeroPartie1, true, AErreur);
  ARuz.IdentPartie2 = NumeroVersIdent(parties, AArticle.NumeroPartie2, true, AErreur);
  ARuz.Obligatoire = AArticle.Obligatoire;
}

// Reads the parts' partitions as well as their numbers, so the rows of the parts have to be there
// before these links are read.
void TRuzRelationPartiesDeClasseAvant2400::RuzVersArticle(
    const TypeRuzRelationPartiesDeClasseAvant2400& ARuz, TypeRelationPartiesDeClasse& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  TXiPartieDeClasse* parties = PartiesDeClasseDe(RuzBaseMrv());
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPartie1 = IdentVersNumero(parties, ARuz.IdentPartie1, true, AErreur);
  AArticle.NumeroPartie2 = IdentVersNumero(parties, ARuz.IdentPartie2, true, AErreur);
  // The stored flag is not trusted: a part of a partition made for the
  // pupils' groups makes the link compulsory.
  AArticle.Obligatoire = parties && (parties->ValeurPartition(AArticle.NumeroPartie1) ||
                                     parties->ValeurPartition(AArticle.NumeroPartie2));
  // A link not created by hand is dropped when both parts share a partition: 4 and 4 drop it, 4
  // and 7 keep it, and a manual link stays in both cases. Without a table of parts both values are
  // 0 and count as equal.
  const uint32_t partition1 = parties ? parties->NumeroPartition(AArticle.NumeroPartie1) : 0;
  const uint32_t partition2 = parties ? parties->NumeroPartition(AArticle.NumeroPartie2) : 0;
  if (!ARuz.CreationManuelle && partition1 == partition2)
    AErreur =
        calvane::Creer<TErreurAbandonLectureArticle>(ChaineRessource(kSLiensPhysiquesSupprimes));
}

TRuzXi* InstancierTableStockee(const TXiRelationPartiesDeClasse*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 0, 0}))
    return ARuzBase.AjouterTable<TRuzRelationPartiesDeClasseAvant2400, TXiRelationPartiesDeClasse>(
        APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzRelationPartiesDeClasse, TXiRelationPartiesDeClasse>(
      APremiereVersion, ANom);
}

void EnregistrerRuzTableMrv_RelationPartiesDeClasse() {
  // Static, so the array outlives the call.
  static constexpr TChaineRessource chaines[] = {kSLiensPhysiquesSupprimes};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
