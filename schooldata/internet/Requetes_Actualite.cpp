/*
 * Works out which news items reach a reader and whether they are read. ActualitesDeRessource picks
 * the path by kind of public: named readers go straight to the addressee relations, while the
 * family kinds go through the pupil's classes and groups in ActualitesDEleve. There the relations
 * give candidate numbers first, and the items' own rows then decide which are kept.
 */
#include "schooldata/internet/Requetes_Actualite.h"

#include <algorithm>

#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"

namespace calvane {

std::vector<uint32_t> TRequetesActualite::ActualitesDEleve(uint32_t AEleve,
                                                           TypeGenreInternetPublic AGenre) {
  std::vector<uint32_t> trouvees;
  for (uint32_t classe : FEleves.ClassesDEleveSurAnnee(AEleve).Items())
    for (uint32_t actualite : FRelations.ActualitesDePublic(classe, InternetPublic_Classe))
      trouvees.push_back(actualite);
  for (uint32_t groupe : FEleves.GroupesDEleveSurAnnee(AEleve, 0).Items())
    for (uint32_t actualite : FRelations.ActualitesDePublic(groupe, InternetPublic_Groupe))
      trouvees.push_back(actualite);
  std::vector<uint32_t> actualites;
  for (uint32_t actualite : trouvees) {
    // A relation may give a number without a row, so this comes before Donnees reads it.
    if (!FActualites.ArticleExiste(actualite)) continue;
    const TypeInternetInfosDiverses& info = FActualites.Donnees(actualite);
    // A guardian gets an item whose GenreReponse is not Aucune even when ListePublics leaves
    // guardians out; a pupil or tutor needs to be in the list.
    if (info.ListePublics.Contient(AGenre) ||
        (AGenre == InternetPublic_Parent && info.GenreReponse != Aucune))
      actualites.push_back(actualite);
  }
  // std::unique drops neighbours only, hence the sort first: 8, 5, 8 from a class and a group
  // becomes 5, 8, 8, then 5, 8.
  std::sort(actualites.begin(), actualites.end());
  actualites.erase(std::unique(actualites.begin(), actualites.end()), actualites.end());
  return actualites;
}

std::vector<uint32_t> TRequetesActualite::ActualitesDeRessource(uint32_t ALecteur,
                                                                TypeGenreInternetPublic AGenre) {
  switch (AGenre) {
    case InternetPublic_Professeur:
    case InternetPublic_Inspecteur:
    case InternetPublic_Personnel:
      // The relation names this very reader, so ListePublics is not consulted.
      return FRelations.ActualitesDePublic(ALecteur, AGenre);
    case InternetPublic_Parent:
    case InternetPublic_Eleve:
    case InternetPublic_MaitreDeStage:
      return ActualitesDEleve(ALecteur, AGenre);
    case InternetPublic_Classe:
    case InternetPublic_Groupe:
      break;
  }
  return {};
}

bool TRequetesActualite::EstActualiteLue(uint32_t AActualite, uint32_t ALecteur,
                                         TypeGenreInternetPublic AGenre) {
  // ALecteur is the pupil here, and the mere existence of a reply row counts as read.
  if (AGenre == InternetPublic_Parent) return FReponses.ChercherReponse(AActualite, ALecteur) != 0;
  return FRelations.EstActualiteLue(AActualite, AGenre, ALecteur);
}

}  // namespace calvane
