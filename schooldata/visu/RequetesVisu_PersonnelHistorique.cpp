#include "schooldata/visu/RequetesVisu_PersonnelHistorique.h"

#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

std::string TRequetesVisuPersonnelHistorique::NomSelonMode(
    const TypePersonnelHistorique& APersonnel, int32_t AMode) const {
  const std::string civilite = FCivilites.Civilite(APersonnel.NumeroCivilite);
  return NomSelonModeNomEtPrenom(
      {.Civilite = civilite, .Nom = APersonnel.Nom, .Prenom = APersonnel.Prenom}, AMode);
}

std::string TRequetesVisuPersonnelHistorique::Nom(uint32_t ANumero, int32_t AMode) const {
  const TypePersonnelHistorique* ligne = ANumero == 0 ? nullptr : FHistoriques.Article(ANumero, 0);
  return ligne ? NomSelonMode(*ligne, AMode) : std::string();
}

std::string TRequetesVisuPersonnelHistorique::Fonction(uint32_t ANumero) const {
  const TypePersonnelHistorique* ligne = ANumero == 0 ? nullptr : FHistoriques.Article(ANumero, 0);
  const TypeFonctionPersonnel* fonction =
      !ligne || ligne->NumeroFonction == 0 ? nullptr : FFonctions.Article(ligne->NumeroFonction, 0);
  return fonction ? fonction->Nom : std::string();
}

std::string TRequetesVisuPersonnelHistorique::NomEtFonction(uint32_t ANumero, int32_t AMode) const {
  std::string texte = Nom(ANumero, AMode);
  const std::string fonction = Fonction(ANumero);
  if (!texte.empty() && !fonction.empty()) texte += " (" + fonction + ")";
  return texte;
}

}  // namespace calvane
