#include "schooldata/visu/RequetesVisu_Personnel.h"

#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

const TypePersonnel* TRequetesVisuPersonnel::Ligne(uint32_t ANumero) const {
  return ANumero == 0 ? nullptr : FPersonnels.Article(ANumero, 0);
}

std::string TRequetesVisuPersonnel::Civilite(uint32_t ANumero) const {
  const TypePersonnel* ligne = Ligne(ANumero);
  return ligne ? FCivilites.Civilite(ligne->NumeroCivilite) : std::string();
}

std::string TRequetesVisuPersonnel::NomSelonMode(const TypePersonnel& APersonnel,
                                                 int32_t AMode) const {
  const std::string civilite = FCivilites.Civilite(APersonnel.NumeroCivilite);
  return NomSelonModeNomEtPrenom(
      {.Civilite = civilite, .Nom = APersonnel.Nom, .Prenom = APersonnel.Prenom}, AMode);
}

std::string TRequetesVisuPersonnel::Nom(uint32_t ANumero, int32_t AMode) const {
  const TypePersonnel* ligne = Ligne(ANumero);
  return ligne ? NomSelonMode(*ligne, AMode) : std::string();
}

std::string TRequetesVisuPersonnel::NomSimple(uint32_t ANumero) const {
  return Nom(ANumero, MNP_Nom);
}

std::string TRequetesVisuPersonnel::Fonction(uint32_t ANumero) const {
  const TypePersonnel* ligne = Ligne(ANumero);
  return ligne && ligne->NumeroFonction != 0 ? FFonctions.Nom(ligne->NumeroFonction)
                                             : std::string();
}

std::string TRequetesVisuPersonnel::NomAvecFonction(uint32_t ANumero, int32_t AMode) const {
  const TypePersonnel* ligne = Ligne(ANumero);
  if (!ligne) return {};
  std::string texte = NomSelonMode(*ligne, AMode);
  if (ligne->NumeroFonction != 0) texte += " (" + Fonction(ANumero) + ")";
  return texte;
}

uint32_t TRequetesVisuPersonnel::FicheDIndividu(uint32_t ANumero) const {
  const TypePersonnel* ligne = Ligne(ANumero);
  return ligne ? ligne->NumeroCoordonnees : 0;
}

std::string TRequetesVisuPersonnel::TelephonePortable(uint32_t ANumero, int32_t AForme) const {
  const uint32_t fiche = FicheDIndividu(ANumero);
  return fiche && VisuCoordonnees() ? VisuCoordonnees()->TelephonePortable(fiche, AForme)
                                    : std::string();
}

std::string TRequetesVisuPersonnel::IndicatifTelPortable(uint32_t ANumero) const {
  const uint32_t fiche = FicheDIndividu(ANumero);
  return fiche && VisuCoordonnees() ? VisuCoordonnees()->IndicatifTelPortable(fiche)
                                    : std::string();
}

std::string TRequetesVisuPersonnel::Email(uint32_t ANumero) const {
  const uint32_t fiche = FicheDIndividu(ANumero);
  return fiche && VisuCoordonnees() ? VisuCoordonnees()->Email(fiche) : std::string();
}

}  // namespace calvane
