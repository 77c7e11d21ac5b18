/*
 * Writes a person's address texts along two paths that both start from the contact record number
 * given by FicheDIndividu. The address lines and the postcode are copied from the record's own row
 * by Champ, while the town, department and country are asked of the contact-details formatter.
 * Each path has its own source pointer, so a null one empties its own texts and leaves the others
 * working.
 */
#include "schooldata/visu/AdresseIndividuVisu.h"

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

// AChamp is a pointer to member that picks the column to copy; a null row gives an empty text.
std::string TAdresseIndividuVisu::Champ(uint32_t AIndividu,
                                        std::string TypeCoordonnees::*AChamp) const {
  if (!FAdresses.Fiches) return {};
  const TypeCoordonnees* fiche = LigneVisu(*FAdresses.Fiches, FicheDIndividu(AIndividu));
  return fiche ? fiche->*AChamp : std::string();
}

std::string TAdresseIndividuVisu::Adresse1(uint32_t AIndividu) const {
  return Champ(AIndividu, &TypeCoordonnees::Adresse1);
}

std::string TAdresseIndividuVisu::Adresse2(uint32_t AIndividu) const {
  return Champ(AIndividu, &TypeCoordonnees::Adresse2);
}

std::string TAdresseIndividuVisu::Adresse3(uint32_t AIndividu) const {
  return Champ(AIndividu, &TypeCoordonnees::Adresse3);
}

std::string TAdresseIndividuVisu::Adresse4(uint32_t AIndividu) const {
  return Champ(AIndividu, &TypeCoordonnees::Adresse4);
}

std::string TAdresseIndividuVisu::CodePostal(uint32_t AIndividu) const {
  return Champ(AIndividu, &TypeCoordonnees::CodePostal);
}

std::string TAdresseIndividuVisu::Ville(uint32_t AIndividu) const {
  const uint32_t fiche = FicheDIndividu(AIndividu);
  // Record 0 is stopped here, before the other formatter is called with it.
  return fiche && FAdresses.Coordonnees ? FAdresses.Coordonnees->Ville(fiche) : std::string();
}

std::string TAdresseIndividuVisu::Departement(uint32_t AIndividu) const {
  const uint32_t fiche = FicheDIndividu(AIndividu);
  return fiche && FAdresses.Coordonnees ? FAdresses.Coordonnees->Departement(fiche) : std::string();
}

std::string TAdresseIndividuVisu::Pays(uint32_t AIndividu) const {
  const uint32_t fiche = FicheDIndividu(AIndividu);
  return fiche && FAdresses.Coordonnees ? FAdresses.Coordonnees->Pays(fiche) : std::string();
}

}  // namespace calvane
