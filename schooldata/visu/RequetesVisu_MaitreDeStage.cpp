#include "schooldata/visu/RequetesVisu_MaitreDeStage.h"

#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/RequetesVisu_Entreprise.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

const TypeMaitreDeStage* TRequetesVisuMaitreDeStage::Ligne(uint32_t ANumero) const {
  return LigneVisu(FSources.Maitres, ANumero);
}

uint32_t TRequetesVisuMaitreDeStage::Entreprise(uint32_t ANumero) const {
  const TypeMaitreDeStage* maitre = Ligne(ANumero);
  return maitre ? maitre->NumeroEntreprise : 0;
}

uint32_t TRequetesVisuMaitreDeStage::Fiche(uint32_t ANumero) const {
  const TypeMaitreDeStage* maitre = Ligne(ANumero);
  return maitre ? maitre->NumeroCoordonnees : 0;
}

std::string TRequetesVisuMaitreDeStage::Civilite(uint32_t ANumero) const {
  const TypeMaitreDeStage* maitre = Ligne(ANumero);
  return maitre ? FSources.VisuCivilites.Civilite(maitre->NumeroCivilite) : std::string();
}

std::string TRequetesVisuMaitreDeStage::Nom(uint32_t ANumero, int32_t AMode) const {
  const TypeMaitreDeStage* maitre = Ligne(ANumero);
  return maitre ? NomSelonMode(*maitre, AMode) : std::string();
}

std::string TRequetesVisuMaitreDeStage::NomSelonMode(const TypeMaitreDeStage& AMaitre,
                                                     int32_t AMode) const {
  const std::string civilite = FSources.VisuCivilites.Civilite(AMaitre.NumeroCivilite);
  return NomSelonModeNomEtPrenom(
      {.Civilite = civilite, .Nom = AMaitre.Nom, .Prenom = AMaitre.Prenoms}, AMode);
}

std::string TRequetesVisuMaitreDeStage::Adresse1(uint32_t ANumero) const {
  return Ligne(ANumero) ? FSources.VisuEntreprises.Adresse1(Entreprise(ANumero)) : std::string();
}

std::string TRequetesVisuMaitreDeStage::Adresse2(uint32_t ANumero) const {
  return Ligne(ANumero) ? FSources.VisuEntreprises.Adresse2(Entreprise(ANumero)) : std::string();
}

std::string TRequetesVisuMaitreDeStage::Adresse3(uint32_t ANumero) const {
  return Ligne(ANumero) ? FSources.VisuEntreprises.Adresse3(Entreprise(ANumero)) : std::string();
}

std::string TRequetesVisuMaitreDeStage::Adresse4(uint32_t ANumero) const {
  return Ligne(ANumero) ? FSources.VisuEntreprises.Adresse4(Entreprise(ANumero)) : std::string();
}

std::string TRequetesVisuMaitreDeStage::CodePostal(uint32_t ANumero) const {
  return Ligne(ANumero) ? FSources.VisuEntreprises.CodePostal(Entreprise(ANumero)) : std::string();
}

std::string TRequetesVisuMaitreDeStage::Ville(uint32_t ANumero) const {
  return Ligne(ANumero) ? FSources.VisuEntreprises.Ville(Entreprise(ANumero)) : std::string();
}

std::string TRequetesVisuMaitreDeStage::Departement(uint32_t) const {
  return {};
}

std::string TRequetesVisuMaitreDeStage::Pays(uint32_t ANumero) const {
  return Ligne(ANumero) ? FSources.VisuEntreprises.Pays(Entreprise(ANumero)) : std::string();
}

std::string TRequetesVisuMaitreDeStage::TelephoneFixe(uint32_t ANumero, bool AGroupe) const {
  return Ligne(ANumero) ? FSources.VisuCoordonnees.TelephoneFixe(Fiche(ANumero), AGroupe)
                        : std::string();
}

std::string TRequetesVisuMaitreDeStage::AutreTelephone(uint32_t ANumero, bool AGroupe) const {
  return Ligne(ANumero) ? FSources.VisuCoordonnees.AutreTelephone(Fiche(ANumero), AGroupe)
                        : std::string();
}

std::string TRequetesVisuMaitreDeStage::IndicatifTelPortable(uint32_t ANumero) const {
  return Ligne(ANumero) ? FSources.VisuCoordonnees.IndicatifTelPortable(Fiche(ANumero))
                        : std::string();
}

std::string TRequetesVisuMaitreDeStage::TelephonePortable(uint32_t ANumero, bool AGroupe) const {
  return Ligne(ANumero)
             ? FSources.VisuCoordonnees.TelephonePortable(Fiche(ANumero), AGroupe ? 1 : 0)
             : std::string();
}

std::string TRequetesVisuMaitreDeStage::Email(uint32_t ANumero) const {
  return Ligne(ANumero) ? FSources.VisuCoordonnees.Email(Fiche(ANumero)) : std::string();
}

}  // namespace calvane
