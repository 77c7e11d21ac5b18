/*
 * Converts a pupil's attached document between its stored record and its row, replacing
 * identifiers by numbers on reading and the reverse on writing. The owner's table depends on the
 * owner kind, and an administrative document has no owner to look up. Both directions must treat
 * the same fields alike, or a document would change when saved and read again.
 */
#include "storage/tables/eleves/RuzTableMrv_DocJointEleve.h"

#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/eleves/TableMrv_Eleve.h"

namespace calvane {

namespace {

// Passed to the owner lookup on reading; the writing direction passes the other text.
constexpr TChaineRessource kSProprietaireInexistantDocJointEleve{
    "RuzTableMrv_DocJointEleve_SProprietaireInexistant", 93500,
    "ProprietaireDocJointEleve inexistant"};
constexpr TChaineRessource kSIndividuInexistantDocJointEleve{
    "RuzTableMrv_DocJointEleve_SIndividuInexistant", 93501, "Individu inexistant"};

// Last owner kind handed to both lookups, so reading and writing accept the same range.
constexpr int64_t kDernierGenreProprietaireDocJointEleve = GPDJE_MaitreDeStage;

}  // namespace

void TRuzDocJointEleve::RuzVersArticle(const TypeRuzDocJointEleve& ARuz,
                                       TypeDocJointEleve& AArticle, uint8_t,
                                       TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  LireLienExterne(*this, ARuz.LienExterne, AArticle.LienExterne, AErreur);
  AArticle.NumeroEleve =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.GenreProprietaire = ARuz.GenreProprietaire;
  // An administrative document gets owner 0 without a lookup, whatever the record holds: a stored
  // owner of 12 becomes 0.
  AArticle.NumeroProprietaire =
      ARuz.GenreProprietaire == GPDJE_Administratif
          ? 0
          : IdentVersNumeroSelonGenre(
                &InfoType<TypeGenreProprietaireDocJointEleve>(), ARuz.GenreProprietaire,
                kDernierGenreProprietaireDocJointEleve, ARuz.IdentProprietaire,
                ChaineRessource(kSProprietaireInexistantDocJointEleve), AErreur);
  AArticle.DateCreation = ARuz.DateCreation;
}

void TRuzDocJointEleve::ArticleVersRuz(const TypeDocJointEleve& AArticle,
                                       TypeRuzDocJointEleve& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  EcrireLienExterne(*this, AArticle.LienExterne, ARuz.LienExterne, AErreur);
  ARuz.IdentEleve =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.GenreProprietaire = AArticle.GenreProprietaire;
  // Mirrors the reading rule, so an administrative document is written with owner 0 even if its
  // row carries a number.
  ARuz.IdentProprietaire =
      AArticle.GenreProprietaire == GPDJE_Administratif
          ? 0
          : NumeroVersIdentSelonGenre(
                &InfoType<TypeGenreProprietaireDocJointEleve>(), AArticle.GenreProprietaire,
                kDernierGenreProprietaireDocJointEleve, AArticle.NumeroProprietaire,
                ChaineRessource(kSIndividuInexistantDocJointEleve), AErreur);
  ARuz.DateCreation = AArticle.DateCreation;
}

void EnregistrerRuzTableMrv_DocJointEleve() {
  // The array has static storage, so it remains valid after the function returns. A new text used
  // here must be added to it to be declared.
  static constexpr TChaineRessource chaines[] = {kSProprietaireInexistantDocJointEleve,
                                                 kSIndividuInexistantDocJointEleve};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
