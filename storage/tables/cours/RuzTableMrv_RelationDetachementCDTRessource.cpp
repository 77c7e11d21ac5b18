/*
 * Converts the links between a CDT detachment and its resources in both directions. The detachment
 * and the subject are resolved through fixed tables, while the resource's table depends on its
 * kind. Unlike the course-resource conversion, this one has no branch of its own for a bad kind:
 * it hands the last valid kind and the error text to the helpers that resolve by kind.
 */
#include "storage/tables/cours/RuzTableMrv_RelationDetachementCDTRessource.h"

#include <array>

#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/matieres/TableMrv_Matiere.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSGenreInvalideDetachementCDT{
    "RuzTableMrv_RelationDetachementCDTRessource_SGenreInvalide", 97002,
    "Relation DetachementCDT ressource : genre invalide"};

// Last kind handed to both conversions, so reading and writing accept the same range; a change
// here affects both.
constexpr int64_t kDernierGenreDetachementCDT = Salle;

}  // namespace

void TRuzRelationDetachementCDTRessource::RuzVersArticle(
    const TypeRuzRelationDetachementCDTRessource& ARuz,
    TypeRelationDetachementCDTRessource& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroDetachementCDT = IdentVersNumero(base.TableDeClasse<TXiDetachementCDT>(),
                                                  ARuz.IdentDetachementCDT, true, AErreur);
  // The kind must come from the same record as the Ident, since an Ident means nothing without the
  // table its kind selects.
  AArticle.NumeroRessource = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreRessource>(), ARuz.GenreRessource, kDernierGenreDetachementCDT,
      ARuz.IdentRessource, ChaineRessource(kSGenreInvalideDetachementCDT), AErreur);
  // Copied whatever the outcome of the lookup above, so the row shows the kind that was stored.
  AArticle.GenreRessource = ARuz.GenreRessource;
  AArticle.DomaineRelation = ARuz.DomaineRelation;
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
}

void TRuzRelationDetachementCDTRessource::ArticleVersRuz(
    const TypeRelationDetachementCDTRessource& AArticle,
    TypeRuzRelationDetachementCDTRessource& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentDetachementCDT = NumeroVersIdent(base.TableDeClasse<TXiDetachementCDT>(),
                                             AArticle.NumeroDetachementCDT, true, AErreur);
  // Reverse lookup, from number to Ident, with the same bound and text as on reading; here the
  // kind comes from the row.
  ARuz.IdentRessource = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreRessource>(), AArticle.GenreRessource, kDernierGenreDetachementCDT,
      AArticle.NumeroRessource, ChaineRessource(kSGenreInvalideDetachementCDT), AErreur);
  ARuz.GenreRessource = AArticle.GenreRessource;
  ARuz.DomaineRelation = AArticle.DomaineRelation;
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiere, true, AErreur);
}

// Declares the invalid-kind text that both conversions load through ChaineRessource.
void EnregistrerRuzTableMrv_RelationDetachementCDTRessource() {
  const std::array<TChaineRessource, 1> chaines{kSGenreInvalideDetachementCDT};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
