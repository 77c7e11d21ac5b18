/*
 * Turns a guardian number into display texts by following links from row to row: the guardian row
 * gives the names, the civility number and the contact-details number. Names go through the
 * civility formatter and the shared layout function. Address lines and postal code are read
 * straight from the contact record, while town, department, country, mobile phone and e-mail are
 * delegated to the contact-details formatter. A broken link at the guardian or contact-details
 * step ends in an empty text.
 */
#include "schooldata/visu/RequetesVisu_Responsable.h"

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

// Number 0 stands for no guardian and is answered without a table lookup. The result may be null,
// so callers test it before reading a field.
const TypeResponsable* TRequetesVisuResponsable::Ligne(uint32_t AResponsable) const {
  return AResponsable == 0 ? nullptr : FResponsables.Article(AResponsable, 0);
}

// Folds two cases into 0, a missing guardian and a guardian without contact details, so callers
// need a single test.
uint32_t TRequetesVisuResponsable::NumeroCoordonnees(uint32_t AResponsable) const {
  const TypeResponsable* responsable = Ligne(AResponsable);
  return responsable ? responsable->NumeroCoordonnees : 0;
}

// AChamp is a pointer to a string member of TypeCoordonnees, which lets the address lines and the
// postal code share one lookup. With &TypeCoordonnees::Ville-like members a new stored field needs
// only a one-line method. The field comes back as a copy, independent of the row.
std::string TRequetesVisuResponsable::ChampCoordonnees(uint32_t AResponsable,
                                                       std::string TypeCoordonnees::*AChamp) const {
  const uint32_t numero = NumeroCoordonnees(AResponsable);
  const TypeCoordonnees* fiche = numero == 0 ? nullptr : FFiches.Article(numero, 0);
  return fiche ? fiche->*AChamp : std::string();
}

std::string TRequetesVisuResponsable::Civilite(uint32_t AResponsable) const {
  const TypeResponsable* responsable = Ligne(AResponsable);
  return responsable ? FCivilites.Civilite(responsable->NumeroCivilite) : std::string();
}

// Works on a row the caller already holds, so it makes no guardian lookup; Nom adds that lookup
// and the test for a missing row.
std::string TRequetesVisuResponsable::NomSelonMode(const TypeResponsable& AResponsable,
                                                   int32_t AMode) const {
  const std::string civilite = FCivilites.Civilite(AResponsable.NumeroCivilite);
  return NomSelonModeNomEtPrenom(
      {.Civilite = civilite, .Nom = AResponsable.Nom, .Prenom = AResponsable.Prenoms}, AMode);
}

std::string TRequetesVisuResponsable::Nom(uint32_t AResponsable, int32_t AMode) const {
  const TypeResponsable* responsable = Ligne(AResponsable);
  return responsable ? NomSelonMode(*responsable, AMode) : std::string();
}

std::string TRequetesVisuResponsable::Adresse1(uint32_t AResponsable) const {
  return ChampCoordonnees(AResponsable, &TypeCoordonnees::Adresse1);
}

std::string TRequetesVisuResponsable::Adresse2(uint32_t AResponsable) const {
  return ChampCoordonnees(AResponsable, &TypeCoordonnees::Adresse2);
}

std::string TRequetesVisuResponsable::Adresse3(uint32_t AResponsable) const {
  return ChampCoordonnees(AResponsable, &TypeCoordonnees::Adresse3);
}

std::string TRequetesVisuResponsable::Adresse4(uint32_t AResponsable) const {
  return ChampCoordonnees(AResponsable, &TypeCoordonnees::Adresse4);
}

std::string TRequetesVisuResponsable::CodePostal(uint32_t AResponsable) const {
  return ChampCoordonnees(AResponsable, &TypeCoordonnees::CodePostal);
}

// Goes through the formatter rather than ChampCoordonnees, as do the methods below; the 0 test
// keeps it from being asked about a record that does not exist.
std::string TRequetesVisuResponsable::Ville(uint32_t AResponsable) const {
  const uint32_t numero = NumeroCoordonnees(AResponsable);
  return numero ? FCoordonnees.Ville(numero) : std::string();
}

std::string TRequetesVisuResponsable::Departement(uint32_t AResponsable) const {
  const uint32_t numero = NumeroCoordonnees(AResponsable);
  return numero ? FCoordonnees.Departement(numero) : std::string();
}

std::string TRequetesVisuResponsable::Pays(uint32_t AResponsable) const {
  const uint32_t numero = NumeroCoordonnees(AResponsable);
  return numero ? FCoordonnees.Pays(numero) : std::string();
}

std::string TRequetesVisuResponsable::TelephonePortable(uint32_t AResponsable,
                                                        int32_t AForme) const {
  const uint32_t numero = NumeroCoordonnees(AResponsable);
  return numero ? FCoordonnees.TelephonePortable(numero, AForme) : std::string();
}

std::string TRequetesVisuResponsable::Email(uint32_t AResponsable) const {
  const uint32_t numero = NumeroCoordonnees(AResponsable);
  return numero ? FCoordonnees.Email(numero) : std::string();
}

}  // namespace calvane
