/*
 * Turns a teacher row kept in the history into a display name: Nom finds the row by number and
 * hands it to NomSelonMode, which adds the civility before applying the layout.
 */
#include "schooldata/visu/RequetesVisu_ProfesseurHistorique.h"

#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

std::string TRequetesVisuProfesseurHistorique::NomSelonMode(
    const TypeProfesseurHistorique& AProfesseur, int32_t AMode) const {
  // Held in a named local so that the text lives until the layout call returns.
  const std::string civilite = FCivilites.Civilite(AProfesseur.NumeroCivilite);
  return NomSelonModeNomEtPrenom(
      {.Civilite = civilite, .Nom = AProfesseur.Nom, .Prenom = AProfesseur.Prenom}, AMode);
}

std::string TRequetesVisuProfesseurHistorique::Nom(uint32_t ANumero, int32_t AMode) const {
  const TypeProfesseurHistorique* ligne = ANumero == 0 ? nullptr : FHistoriques.Article(ANumero, 0);
  return ligne ? NomSelonMode(*ligne, AMode) : std::string();
}

}  // namespace calvane
