/*
 * Converts timetable change rows between their stored form and their working form, one method for
 * each direction. Plain fields are copied, while the resource reference is translated: the stored
 * row holds an ident, the working row a number. Both directions pass the same error text and hand
 * on the caller's AErreur, so a failed reference is reported there and not through a return value.
 */
#include "storage/tables/ressources/RuzTableMrv_ModificationRessource.h"

#include <span>

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSRessourceInexistanteModificationRessource{
    "RuzTableMrv_ModificationRessource_SRessourceInexistante", 90090, "Ressource inexistante"};

}  // namespace

void TRuzModificationRessource::RuzVersArticle(const TypeRuzModificationRessource& ARuz,
                                               TypeModificationRessource& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreRessourceEx = ARuz.GenreRessourceEx;
  // The kind goes along with the ident because the ident alone does not tell which table the
  // resource belongs to.
  AArticle.NumeroRessource = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreRessourceEx>(), ARuz.GenreRessourceEx, PartitionEx, ARuz.IdentRessource,
      ChaineRessource(kSRessourceInexistanteModificationRessource), AErreur);
  AArticle.GenreModification = ARuz.GenreModification;
  AArticle.DatesModification = ARuz.DatesModification;
}

void TRuzModificationRessource::ArticleVersRuz(const TypeModificationRessource& AArticle,
                                               TypeRuzModificationRessource& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreRessourceEx = AArticle.GenreRessourceEx;
  // The kind is taken from the source row, so this call does not depend on the copy made just
  // above.
  ARuz.IdentRessource = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreRessourceEx>(), AArticle.GenreRessourceEx, PartitionEx,
      AArticle.NumeroRessource, ChaineRessource(kSRessourceInexistanteModificationRessource),
      AErreur);
  ARuz.GenreModification = AArticle.GenreModification;
  ARuz.DatesModification = AArticle.DatesModification;
}

void EnregistrerRuzTableMrv_ModificationRessource() {
  // The span covers a single constant, hence the length of 1; the constant has static storage, so
  // its address stays valid after the call.
  DeclarerChainesRessources(std::span(&kSRessourceInexistanteModificationRessource, 1));
}

}  // namespace calvane
