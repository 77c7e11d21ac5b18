/*
 * Converts pupil memos between stored row and article. The pupil is translated through one fixed
 * table, but the author's table depends on the author kind, so the kind is checked before the
 * author is looked up. Both directions apply the same limit and report an unknown kind with the
 * same text.
 */
#include "storage/tables/viescolaire/RuzTableMrv_MemoEleve.h"

#include <span>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSGenreIndividuInexistantMemoEleve{
    "RuzTableMrv_MemoEleve_SGenreIndividuInexistant", 90000, "Genre individu inexistant"};

}  // namespace

void TRuzMemoEleve::RuzVersArticle(const TypeRuzMemoEleve& ARuz, TypeMemoEleve& AArticle, uint8_t,
                                   TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Date = ARuz.Date;
  AArticle.NumeroEleve =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.Texte = ARuz.Texte;
  // Copied before the check, so an unknown kind stays in the article although its author is
  // cleared.
  AArticle.GenreIndividu = ARuz.GenreIndividu;
  // GIA_PersonnelHistorique is the last accepted kind. The test keeps TableIndividuAuteur from
  // being asked for the table of a kind above it.
  if (ARuz.GenreIndividu > GIA_PersonnelHistorique) {
    AArticle.NumeroIndividu = 0;
    // The first argument is true when reading a row and false when writing one.
    AjouterErreurGenreConversion(true, GetXi(), ChaineRessource(kSGenreIndividuInexistantMemoEleve),
                                 AErreur);
  } else {
    AArticle.NumeroIndividu = IdentVersNumero(TableIndividuAuteur(RuzBaseMrv(), ARuz.GenreIndividu),
                                              ARuz.IdentIndividu, false, AErreur);
  }
  AArticle.PublicationEnseignant = ARuz.PublicationEnseignant;
}

void TRuzMemoEleve::ArticleVersRuz(const TypeMemoEleve& AArticle, TypeRuzMemoEleve& ARuz, uint8_t,
                                   uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Date = AArticle.Date;
  ARuz.IdentEleve =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.Texte = AArticle.Texte;
  ARuz.GenreIndividu = AArticle.GenreIndividu;
  // Same limit as on reading. An article with an unknown kind is written with that kind and author
  // 0, whatever its NumeroIndividu, so a memo read with such a kind keeps it when written back.
  if (AArticle.GenreIndividu > GIA_PersonnelHistorique) {
    ARuz.IdentIndividu = 0;
    AjouterErreurGenreConversion(false, GetXi(),
                                 ChaineRessource(kSGenreIndividuInexistantMemoEleve), AErreur);
  } else {
    // The author passes false where the pupil passes true, as on reading; keep the two directions
    // alike.
    ARuz.IdentIndividu = NumeroVersIdent(TableIndividuAuteur(RuzBaseMrv(), AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, false, AErreur);
  }
  ARuz.PublicationEnseignant = AArticle.PublicationEnseignant;
}

void EnregistrerRuzTableMrv_MemoEleve() {
  // A span of one element wraps the single text for the declaration.
  DeclarerChainesRessources(std::span(&kSGenreIndividuInexistantMemoEleve, 1));
}

}  // namespace calvane
