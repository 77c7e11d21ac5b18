/*
 * Builds the MEF table, its indexes and its links to the level and MEFGEP tables, which it
 * references without owning, so both must outlive it. Searches fill a blank row with the wanted
 * key and ask an index for the matching numbers.
 */
#include "schooldata/niveaux/TableMrv_MEF.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMEF::TXiMEF(std::function<uint32_t()> AEffectifParClasseParDefaut, TXiMEFGEP& AMEFGEP,
               TXiNiveau& ANiveaux)
    : FEffectifParClasseParDefaut(std::move(AEffectifParClasseParDefaut)),
      FMEFGEP(AMEFGEP),
      FNiveaux(ANiveaux) {
  FIndexCode = CreerIndex(true, {"Code", "Code2"});
  FIndexMEFGEP = CreerIndex(false, {"NumeroMEFGEP"});
  FIndexLibelleLong = CreerIndex(false, {"LibelleLong"});
  // Code as second field makes the rows of one level come out in Code order.
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau", "Code"});
}

void TXiMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroMEFGEP", &FMEFGEP, true);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, true);
}

void TXiMEF::InitialiserNouvelArticle(TypeMEF& AArticle) const {
  TXiMrv<TypeMEF>::InitialiserNouvelArticle(AArticle);
  // An empty function gives 0 pupils per class, which is the case for a table made by
  // CreerDansBase.
  AArticle.EffectifParClasse = FEffectifParClasseParDefaut ? FEffectifParClasseParDefaut() : 0;
}

std::vector<uint32_t> TXiMEF::MEFsDeMEFGEP(uint32_t ANumeroMEFGEP) {
  TypeMEF cle;
  cle.NumeroMEFGEP = ANumeroMEFGEP;
  return FIndexMEFGEP->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiMEF::MEFsDeNiveau(uint32_t ANumeroNiveau) {
  TypeMEF cle;
  cle.NumeroNiveau = ANumeroNiveau;
  // Compares only the first field, the level; with both, the key's empty Code would take part in
  // the match.
  return FIndexNiveau->NumerosPourCle(cle, 1);
}

uint32_t TXiMEF::NumeroNiveau(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroNiveau : 0;
}

std::unique_ptr<TXiMEF> TXiMEF::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMEF>(nullptr, TableDeBase<TXiMEFGEP>(ABase),
                              TableDeBase<TXiNiveau>(ABase));
}

}  // namespace calvane
