/*
 * Converts visas between stored rows and in-memory articles, translating the reference to the
 * homework-book entry and the one to the person who gave the visa. The person's table depends on
 * the author kind, so the kind is tested before any lookup. Both directions share that test and
 * the same error text, and a bad kind does not stop the rest of the row from being converted.
 */
#include "storage/tables/cahierdetexte/RuzTableMrv_VisaCahierDeTexte.h"

#include <span>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSIndividuInexistantVisa{
    "RuzTableMrv_VisaCahierDeTexte_SIndividuInexistant", 95011, "Individu inexistant"};

// Tells whether the author kind has a table to look the person up in. GIA_Administratif gives
// false although it is a valid kind, so callers test it separately before reporting an error.
bool AuteurVisaDansUneTable(uint8_t AGenre) {
  return AGenre == GIA_Inspecteur || AGenre == GIA_Personnel;
}

}  // namespace

void TRuzVisaCahierDeTexte::RuzVersArticle(const TypeRuzVisaCahierDeTexte& ARuz,
                                           TypeVisaCahierDeTexte& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCahierDeTexte = IdentVersNumero(base.TableDeClasse<TXiCahierDeTexte>(),
                                                 ARuz.IdentCahierDeTexte, true, AErreur);
  AArticle.GenreIndividu = ARuz.GenreIndividu;
  // Set before the test because two branches leave it alone. An administrative visa stored with
  // IdentIndividu 42 is read with person 0 and no error; an unexpected kind also gives 0, but with
  // an error, and the kind itself stays as stored.
  AArticle.NumeroIndividu = 0;
  if (AuteurVisaDansUneTable(ARuz.GenreIndividu))
    AArticle.NumeroIndividu = IdentVersNumero(TableIndividuAuteur(base, ARuz.GenreIndividu),
                                              ARuz.IdentIndividu, true, AErreur);
  else if (ARuz.GenreIndividu != GIA_Administratif)
    AjouterErreurGenreConversion(true, GetXi(), ChaineRessource(kSIndividuInexistantVisa), AErreur);
  AArticle.DateVisa = ARuz.DateVisa;
  AArticle.Commentaire = ARuz.Commentaire;
}

void TRuzVisaCahierDeTexte::ArticleVersRuz(const TypeVisaCahierDeTexte& AArticle,
                                           TypeRuzVisaCahierDeTexte& ARuz, uint8_t, uint32_t,
                                           TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCahierDeTexte = NumeroVersIdent(base.TableDeClasse<TXiCahierDeTexte>(),
                                            AArticle.NumeroCahierDeTexte, true, AErreur);
  ARuz.GenreIndividu = AArticle.GenreIndividu;
  ARuz.IdentIndividu = 0;
  // Mirrors the test made when reading; the false given to the error call marks the writing
  // direction, where reading gives true. A kind accepted in one direction must be accepted in the
  // other.
  if (AuteurVisaDansUneTable(AArticle.GenreIndividu))
    ARuz.IdentIndividu = NumeroVersIdent(TableIndividuAuteur(base, AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, true, AErreur);
  else if (AArticle.GenreIndividu != GIA_Administratif)
    AjouterErreurGenreConversion(false, GetXi(), ChaineRessource(kSIndividuInexistantVisa),
                                 AErreur);
  ARuz.DateVisa = AArticle.DateVisa;
  ARuz.Commentaire = AArticle.Commentaire;
}

void EnregistrerRuzTableMrv_VisaCahierDeTexte() {
  // The span covers a single constant of static storage duration, so it does not dangle after the
  // return; a second text would need an array or another call.
  DeclarerChainesRessources(std::span(&kSIndividuInexistantVisa, 1));
}

}  // namespace calvane
