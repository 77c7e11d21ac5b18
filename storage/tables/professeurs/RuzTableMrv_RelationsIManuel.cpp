/*
 * Converts the two link tables of digital textbooks between their stored records, which point at
 * other rows by Ident, and their articles in memory, which point at them by Numero. RuzVersArticle
 * serves the load and ArticleVersRuz the save, and the two must stay mirror images of each other
 * or a saved link reads back differently. The textbook is looked up in one fixed table, while the
 * other end of the link depends on a kind stored beside it. Lookup failures go to the caller
 * through AErreur. EnregistrerRuzTableMrv_RelationsIManuel declares the error text that the
 * resource lookups use.
 */
#include "storage/tables/professeurs/RuzTableMrv_RelationsIManuel.h"

#include <array>

#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"

namespace calvane {

namespace {

// Used as the detail of both resource lookups, on load and on save; the owner lookups pass an
// empty detail instead.
constexpr TChaineRessource kSRessourceInexistanteIManuel{
    "RuzTableMrv_RelationsIManuel_SRessourceInexistante", 97003, "Ressource inexistante"};

// The owner kinds are not range-checked: every kind is looked up.
constexpr int64_t kSansBorneGenreIManuel = 0xFF;
// Below every kind: the kind is refused with the detail.
constexpr int64_t kAucunGenreIManuel = -1;

// Decides which bound the resource lookups receive, so load and save accept the same kinds.
// Another kind of resource has to be added here and nowhere else in these conversions.
bool RessourceDeManuel(TypeGenreRessource AGenre) {
  return AGenre == Groupe || AGenre == Classe;
}

}  // namespace

void TRuzRelationIManuelProprietaire::RuzVersArticle(const TypeRuzRelationIManuelProprietaire& ARuz,
                                                     TypeRelationIManuelProprietaire& AArticle,
                                                     uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroIManuel =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiIManuel>(), ARuz.IdentIManuel, true, AErreur);
  AArticle.GenreProprietaire = ARuz.GenreProprietaire;
  // The kind is taken from the stored record and selects the table in which IdentProprietaire is
  // looked up, so the same Ident under another kind means another row.
  AArticle.NumeroProprietaire =
      IdentVersNumeroSelonGenre(&InfoType<TypeGenreProprietaireIManuel>(), ARuz.GenreProprietaire,
                                kSansBorneGenreIManuel, ARuz.IdentProprietaire, {}, AErreur);
  AArticle.CleActivation = ARuz.CleActivation;
  AArticle.Statut = ARuz.Statut;
  AArticle.DateFinValidite = ARuz.DateFinValidite;
}

void TRuzRelationIManuelProprietaire::ArticleVersRuz(
    const TypeRelationIManuelProprietaire& AArticle, TypeRuzRelationIManuelProprietaire& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentIManuel = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiIManuel>(),
                                      AArticle.NumeroIManuel, true, AErreur);
  ARuz.GenreProprietaire = AArticle.GenreProprietaire;
  // Uses the kind and the bound of the load, so that the Ident written is found again in the same
  // table.
  ARuz.IdentProprietaire = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreProprietaireIManuel>(), AArticle.GenreProprietaire, kSansBorneGenreIManuel,
      AArticle.NumeroProprietaire, {}, AErreur);
  ARuz.CleActivation = AArticle.CleActivation;
  ARuz.Statut = AArticle.Statut;
  ARuz.DateFinValidite = AArticle.DateFinValidite;
}

void TRuzRelationIManuelRessource::RuzVersArticle(const TypeRuzRelationIManuelRessource& ARuz,
                                                  TypeRelationIManuelRessource& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroIManuel =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiIManuel>(), ARuz.IdentIManuel, true, AErreur);
  AArticle.GenreRessource = ARuz.GenreRessource;
  // A link to a Classe passes 0xFF and is looked up; a link to a Professeur, the default kind of
  // the stored record, passes -1 and is refused with the detail text.
  AArticle.NumeroRessource = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreRessource>(), ARuz.GenreRessource,
      RessourceDeManuel(ARuz.GenreRessource) ? kSansBorneGenreIManuel : kAucunGenreIManuel,
      ARuz.IdentRessource, ChaineRessource(kSRessourceInexistanteIManuel), AErreur);
}

void TRuzRelationIManuelRessource::ArticleVersRuz(const TypeRelationIManuelRessource& AArticle,
                                                  TypeRuzRelationIManuelRessource& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentIManuel = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiIManuel>(),
                                      AArticle.NumeroIManuel, true, AErreur);
  ARuz.GenreRessource = AArticle.GenreRessource;
  // The kind is tested again on save, so an article given another kind in memory is refused here
  // too.
  ARuz.IdentRessource = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreRessource>(), AArticle.GenreRessource,
      RessourceDeManuel(AArticle.GenreRessource) ? kSansBorneGenreIManuel : kAucunGenreIManuel,
      AArticle.NumeroRessource, ChaineRessource(kSRessourceInexistanteIManuel), AErreur);
}

void EnregistrerRuzTableMrv_RelationsIManuel() {
  const std::array<TChaineRessource, 1> chaines{kSRessourceInexistanteIManuel};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
