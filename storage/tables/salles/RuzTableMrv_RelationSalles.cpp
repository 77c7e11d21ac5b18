/*
 * Converts the links between a room group and its rooms. A group is itself a row of the room
 * table, so both ends of a link are translated through that one table, from ident to number on
 * reading and back on writing.
 */
#include "storage/tables/salles/RuzTableMrv_RelationSalles.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationSalles::RuzVersArticle(const TypeRuzRelationSalles& ARuz,
                                        TypeRelationSalles& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  // Fetched once and used for both references below.
  TXiClientServeur_* salles = RuzBaseMrv().TableDeClasse<TXiSalle>();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroGroupe = IdentVersNumero(salles, ARuz.IdentGroupe, true, AErreur);
  // Runs even if the group was not found, so one row can report both of its ends.
  AArticle.NumeroSalle = IdentVersNumero(salles, ARuz.IdentSalle, true, AErreur);
  AArticle.PrioriteSalle = ARuz.PrioriteSalle;
}

void TRuzRelationSalles::ArticleVersRuz(const TypeRelationSalles& AArticle,
                                        TypeRuzRelationSalles& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  // Must be the same table as in the reading direction, or idents would not survive a round trip.
  TXiClientServeur_* salles = RuzBaseMrv().TableDeClasse<TXiSalle>();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentGroupe = NumeroVersIdent(salles, AArticle.NumeroGroupe, true, AErreur);
  ARuz.IdentSalle = NumeroVersIdent(salles, AArticle.NumeroSalle, true, AErreur);
  ARuz.PrioriteSalle = AArticle.PrioriteSalle;
}

}  // namespace calvane
