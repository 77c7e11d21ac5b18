/*
 * Converts optimiser preferences between stored and working rows, translating the resource ident
 * to a number and back. Both directions follow the same path: copy the plain fields, check the
 * kind, then look the resource up in the table of that kind. The check only adds to AErreur and
 * stops nothing, so the lookup runs for an unsupported kind too.
 */
#include "storage/tables/ressources/RuzTableMrv_PrefsOptim.h"

#include <span>

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSGenreNonGerePrefsOptim{
    "RuzTableMrv_PrefsOptim_SGenreNonGere", 93001,
    "Préférences optimisation: genre ressource pas geree"};
constexpr TChaineRessource kSConversionPrefsOptim{"RuzTableMrv_PrefsOptim_SConversion", 93002,
                                                  "Erreur conversion %s"};
// Registration goes through this array, so a new text has to be added here to be declared with the
// others.
constexpr TChaineRessource kChainesPrefsOptim[] = {kSGenreNonGerePrefsOptim,
                                                   kSConversionPrefsOptim};

}  // namespace

// Teachers and classes leave AErreur untouched. For another kind, a detail error is built first
// and then chained into AErreur under the conversion message, whose %s takes the name of this
// table.
void TRuzPrefsOptim::SignalerGenreNonGere(uint8_t AGenre, TRef<IErreur>& AErreur) const {
  if (AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Classe) return;
  const TRef<IErreur> detail = calvane::Creer<TErreur>(ChaineRessource(kSGenreNonGerePrefsOptim));
  AjouterErreurFormat(detail, AErreur, ChaineRessource(kSConversionPrefsOptim),
                      {TCustomRuzDonnee::GetNom()});
}

// The table depends on the kind at run time, so it is fetched anew for each row converted.
TXiClientServeur_* TRuzPrefsOptim::TableDeGenre(uint8_t AGenre) const {
  return BaseXiMrv().AssocParGenre().Table(&InfoType<TypeGenreRessource>(), AGenre);
}

void TRuzPrefsOptim::RuzVersArticle(const TypeRuzPrefsOptim& ARuz, TypePrefsOptim& AArticle,
                                    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  // The cast does not check that the stored byte names a known kind.
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(ARuz.GenreRessource);
  AArticle.Preference = ARuz.Preference;
  AArticle.NbTrous = ARuz.NbTrous;
  SignalerGenreNonGere(ARuz.GenreRessource, AErreur);
  AArticle.NumeroRessource =
      IdentVersNumero(TableDeGenre(ARuz.GenreRessource), ARuz.IdentRessource, true, AErreur);
}

void TRuzPrefsOptim::ArticleVersRuz(const TypePrefsOptim& AArticle, TypeRuzPrefsOptim& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreRessource = static_cast<uint8_t>(AArticle.GenreRessource);
  ARuz.Preference = AArticle.Preference;
  ARuz.NbTrous = AArticle.NbTrous;
  // The check and the lookup below read the kind from ARuz, so it must already have been copied
  // there.
  SignalerGenreNonGere(ARuz.GenreRessource, AErreur);
  ARuz.IdentRessource =
      NumeroVersIdent(TableDeGenre(ARuz.GenreRessource), AArticle.NumeroRessource, true, AErreur);
}

void EnregistrerRuzTableMrv_PrefsOptim() {
  DeclarerChainesRessources(std::span(kChainesPrefsOptim));
}

}  // namespace calvane
