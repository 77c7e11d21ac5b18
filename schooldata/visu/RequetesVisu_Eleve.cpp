#include "schooldata/visu/RequetesVisu_Eleve.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

const TypeEleve* TRequetesVisuEleve::Ligne(uint32_t ANumero) const {
  return ANumero == 0 ? nullptr : FEleves.Article(ANumero, 0);
}

std::string TRequetesVisuEleve::Civilite(uint32_t ANumero) const {
  const TypeEleve* ligne = Ligne(ANumero);
  return ligne ? FCivilites.Civilite(ligne->NumeroCivilite) : std::string();
}

std::string TRequetesVisuEleve::NomSelonMode(const TypeEleve& AEleve, int32_t AMode) const {
  const std::string civilite = FCivilites.Civilite(AEleve.NumeroCivilite);
  return NomSelonModeNomEtPrenom({.Civilite = civilite,
                                  .Nom = AEleve.Nom,
                                  .Prenom = AEleve.Prenom,
                                  .Prenom2 = AEleve.Prenom2,
                                  .Prenom3 = AEleve.Prenom3,
                                  .AvecTroisPrenoms = true},
                                 AMode);
}

std::string TRequetesVisuEleve::Nom(uint32_t ANumero, int32_t AMode) const {
  const TypeEleve* ligne = Ligne(ANumero);
  return ligne ? NomSelonMode(*ligne, AMode) : std::string();
}

std::string TRequetesVisuEleve::PremierPrenomFormatte(const TypeEleve& AEleve) {
  return AEleve.Prenom.empty() ? std::string() : PrenomFormatte(AEleve.Prenom);
}

}  // namespace calvane
