#include "schooldata/visu/RequetesVisu_Places.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/OutilDuree.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"

namespace calvane {

std::string TRequetesVisuPlaces::DateEtHeureDePlace(uint32_t APlace, int32_t ASemaine,
                                                    std::string_view AFormat,
                                                    std::string_view AMot) const {
  std::string texte = FormaterDate(AFormat, FPlaces.DateDePlaceSemaine(APlace, ASemaine));
  const uint32_t parJour = FGrille.GetPlacesParJour();
  if (AMot.empty() || parJour == 0) return texte;
  const std::string heure =
      FLibellesHoraires.GetStrHeure(TypePositionPlage::H_Debut, APlace % parJour);
  if (heure.empty()) return texte;
  texte += ' ';
  texte += AMot;
  texte += ' ';
  texte += heure;
  return texte;
}

std::string TRequetesVisuPlaces::TexteDureeDePlaces(uint32_t ANombre) const {
  const TRef<IOutilDuree> outil = TSingletonDictionnaireExtensions::Extension<IOutilDuree>();
  if (!outil) return {};
  return outil->DureeEnChaine(FGrille.GetDureePlace() * static_cast<double>(ANombre));
}

}  // namespace calvane
