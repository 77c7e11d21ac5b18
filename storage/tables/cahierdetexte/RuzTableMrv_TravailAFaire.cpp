/*
 * Moves a homework entry field by field between its stored row and its in-memory article; it
 * refers to no other table, so neither direction uses the error parameter.
 */
#include "storage/tables/cahierdetexte/RuzTableMrv_TravailAFaire.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzTravailAFaire::RuzVersArticle(const TypeRuzTravailAFaire& ARuz,
                                       TypeTravailAFaire& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Date = ARuz.Date;
  AArticle.Libelle = ARuz.Libelle;
  // Narrowing to uint8_t first drops the upper three bytes: a stored 0x00000103 becomes kind 3,
  // and saving the article again writes plain 3.
  AArticle.GenreTAF = static_cast<TypeGenreTravailAFaire>(static_cast<uint8_t>(ARuz.GenreTAF));
  AArticle.Titre = ARuz.Titre;
}

void TRuzTravailAFaire::ArticleVersRuz(const TypeTravailAFaire& AArticle,
                                       TypeRuzTravailAFaire& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Date = AArticle.Date;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.GenreTAF = AArticle.GenreTAF;
  ARuz.Titre = AArticle.Titre;
}

}  // namespace calvane
