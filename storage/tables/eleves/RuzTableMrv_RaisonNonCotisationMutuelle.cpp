#include "storage/tables/eleves/RuzTableMrv_RaisonNonCotisationMutuelle.h"

namespace calvane {

void TRuzRaisonNonCotisationMutuelle::RuzVersArticle(const TypeRuzRaisonNonCotisationMutuelle& ARuz,
                                                     TypeRaisonNonCotisationMutuelle& AArticle,
                                                     uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzRaisonNonCotisationMutuelle::ArticleVersRuz(
    const TypeRaisonNonCotisationMutuelle& AArticle, TypeRuzRaisonNonCotisationMutuelle& ARuz,
    uint8_t, uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
}

TRuzXi* TInstanciateurRaisonNonCotisationMutuelle::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRaisonNonCotisationMutuelle, TXiRaisonNonCotisationMutuelle>(
      TypeVersion{22, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
