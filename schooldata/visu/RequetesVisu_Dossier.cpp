/*
 * Gives the comment, category label and colour of a file entry. The methods taking an entry number
 * read its row and pass the category to the static ones, which also serve callers that hold only a
 * category. That category indexes two parallel arrays, so labels and colours must keep the same
 * order and length.
 */
#include "schooldata/visu/RequetesVisu_Dossier.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

namespace {

// In the order of the categories, from CD_Comportement to CD_Divers.
constexpr std::array kCategoriesDossierVisu{
    TChaineRessource{"RequetesVisu_Dossier_Comportement", 99432, "Comportement"},
    TChaineRessource{"RequetesVisu_Dossier_Absenteisme", 99433, "Absentéisme"},
    TChaineRessource{"RequetesVisu_Dossier_Sante", 99434, "Santé"},
    TChaineRessource{"RequetesVisu_Dossier_Social", 99435, "Famille / Social"},
    TChaineRessource{"RequetesVisu_Dossier_Divers", 99436, "Divers"}};

// Same order as the labels above; a new category needs an entry in both arrays.
constexpr std::array<TColor, 5> kCouleursCategoriesDossierVisu{8421600, 15627970, 6605421, 14918788,
                                                               8300276};

}  // namespace

// Passes the whole label array, so an added label is declared with no change here.
void EnregistrerRequetesVisu_Dossier() {
  DeclarerChainesRessources(kCategoriesDossierVisu);
}

std::string TRequetesVisuDossier::CommentaireDossier(uint32_t ANumero) const {
  const TypeDossier* dossier = LigneVisu(FDossiers, ANumero);
  return dossier ? dossier->Commentaire : std::string();
}

std::string TRequetesVisuDossier::LibelleCategorieDossier(uint8_t AGenre) {
  // The category is unsigned, so the upper bound is enough: 4 gives the last label, 5 an empty
  // text.
  return AGenre < kCategoriesDossierVisu.size() ? ChaineRessource(kCategoriesDossierVisu[AGenre])
                                                : std::string();
}

std::string TRequetesVisuDossier::CategorieDossier(uint32_t ANumero) const {
  const TypeDossier* dossier = LigneVisu(FDossiers, ANumero);
  return dossier ? LibelleCategorieDossier(dossier->GenreCategorieDossier) : std::string();
}

TColor TRequetesVisuDossier::CouleurCategorieDossier(uint8_t AGenre) {
  return AGenre < kCouleursCategoriesDossierVisu.size() ? kCouleursCategoriesDossierVisu[AGenre]
                                                        : 0;
}

TColor TRequetesVisuDossier::CouleurDossier(uint32_t ANumero) const {
  const TypeDossier* dossier = LigneVisu(FDossiers, ANumero);
  return dossier ? CouleurCategorieDossier(dossier->GenreCategorieDossier) : 0;
}

}  // namespace calvane
