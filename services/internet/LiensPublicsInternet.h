#pragma once

// What the links of news items and of agenda events to their publics share: the table of each
// kind of public, adding a link once its public and its item exist, moving a group link to
// another group.

#include <cstdint>
#include <vector>

#include "schooldata/internet/GenreInternetPublic.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The table of each kind of public, in the kinds' order (null: not in the base).
std::vector<TXiClientServeur_*> TablesDesPublicsInternet(TBaseXi& ABase);
// The table of the kind; refused for a kind the base does not hold.
TXiClientServeur_& TableDuPublicInternet(TBaseXi& ABase, TypeGenreInternetPublic AGenre);

// A new link of the item to the public: the public exists in its kind's table (0 accepted), the
// item exists (0 refused).
template <class Ligne>
uint32_t AjouterLienPublicInternet(TBaseXi& ABase, TXiClientServeur<Ligne>& ALiens,
                                   TCustomXi& AElements, uint32_t Ligne::*AChampElement,
                                   TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic,
                                   uint32_t ANumeroElement) {
  TableDuPublicInternet(ABase, AGenrePublic).VerifierArticleExiste(ANumeroPublic, true);
  AElements.VerifierArticleExiste(ANumeroElement, false);
  Ligne lien{};
  lien.GenrePublic = AGenrePublic;
  lien.NumeroPublic = ANumeroPublic;
  lien.*AChampElement = ANumeroElement;
  return ALiens.Creer(lien);
}

// Only a link to a group takes another group; the same group stores nothing.
template <class Ligne>
void ModifierGroupeLienPublicInternet(const TServiceBase& AService, TXiClientServeur<Ligne>& ALiens,
                                      uint32_t ALien, uint32_t ANumeroGroupe) {
  VerifierArticleModifiable(AService, ALiens, ALien);
  Ligne lien;
  ALiens.LireArticle(ALien, lien);
  if (lien.GenrePublic != InternetPublic_Groupe)
    throw TExceptionMauvaisGenreDeRessource(std::string{});
  if (lien.NumeroPublic == ANumeroGroupe) return;
  lien.NumeroPublic = ANumeroGroupe;
  ALiens.Modifier(ALien, lien);
}

}  // namespace calvane
