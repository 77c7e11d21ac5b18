/*
 * Links pupils to their guardians and returns a pupil's guardians in legal order. That order comes
 * from a comparator attached to the ResponsableLegal field before the indexes exist, so a plain
 * search on the rank index already gives sorted rows and no method sorts afterwards.
 */
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"

#include "foundation/serialisation/ChampsRTTI.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// A rank of 0 (not a legal guardian) sorts after every rank.
int32_t ComparerRangResponsableLegalGEP(const void* AGauche, const void* ADroite) {
  // Maps 0 to the largest uint32_t and leaves other ranks alone. Ranks 2, 0, 1 thus compare as 2,
  // 4294967295, 1 and sort as 1, 2, 0.
  auto rang = [](const void* AValeur) {
    const uint32_t valeur = *static_cast<const uint32_t*>(AValeur);
    return valeur == 0 ? 0xFFFFFFFFu : valeur;
  };
  const uint32_t gauche = rang(AGauche);
  const uint32_t droite = rang(ADroite);
  // Compared rather than subtracted, because an unsigned difference such as 1 minus 4294967295
  // would wrap round and give the wrong sign. Two zeros compare as equal.
  return gauche < droite ? -1 : (gauche > droite ? 1 : 0);
}

}  // namespace

TXiRelationEleveGEPResponsableGEP::TXiRelationEleveGEPResponsableGEP(
    TXiEleveGEP& AEleves, TXiResponsableGEP& AResponsables, TXiLienParente& ALiens)
    : FEleves(AEleves), FResponsables(AResponsables), FLiens(ALiens) {
  // Before any index is declared, so that every index over the rank sorts
  // it this way.
  InfosChampsPropres().GetInfoChamp("ResponsableLegal")->FComparateur =
      &ComparerRangResponsableLegalGEP;
  // The returned pointer is not kept, as no method here searches this index directly.
  CreerIndex(true, {"NumeroEleveGEP", "NumeroResponsableGEP"});
  FIndexResponsable = CreerIndex(false, {"NumeroResponsableGEP", "NumeroEleveGEP"});
  // The pupil leads so that one pupil's rows lie together, and the rank then orders them by the
  // comparator above.
  FIndexRang = CreerIndex(false, {"NumeroEleveGEP", "ResponsableLegal"});
  CreerIndex(false, {"NumeroLienParente"});
}

// FLiens is here the kinship table, not the set of external links that bears the same name in the
// pupil and teacher tables.
void TXiRelationEleveGEPResponsableGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleveGEP", &FEleves, true);
  DeclarerReferencement("NumeroLienParente", &FLiens, true);
  DeclarerReferencement("NumeroResponsableGEP", &FResponsables, true);
}

std::vector<uint32_t> TXiRelationEleveGEPResponsableGEP::RelationsDeResponsableGEP(
    uint32_t AResponsable) {
  TypeRelationEleveGEPResponsableGEP cle;
  cle.NumeroResponsableGEP = AResponsable;
  // Only the guardian number is compared; the pupil number left at 0 in the key plays no part.
  return FIndexResponsable->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEleveGEPResponsableGEP::RelationsDEleveGEPParRang(
    uint32_t AEleve) {
  TypeRelationEleveGEPResponsableGEP cle;
  cle.NumeroEleveGEP = AEleve;
  // One column selects the pupil and the second only sorts. Comparing both would match the key's
  // rank 0 and return just those who are not legal guardians.
  return FIndexRang->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationEleveGEPResponsableGEP> TXiRelationEleveGEPResponsableGEP::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationEleveGEPResponsableGEP>(TableDeBase<TXiEleveGEP>(ABase),
                                                         TableDeBase<TXiResponsableGEP>(ABase),
                                                         TableDeBase<TXiLienParente>(ABase));
}

}  // namespace calvane
