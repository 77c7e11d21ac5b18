/*
 * Presents a company through the person interface by combining two sources. Civility and name come
 * from the tutor the tutor table designates as responsible for the company, whereas address texts
 * come from the company's own contact details. A company without such a tutor therefore still has
 * an address but no name. Each text starts again from the company number, and no result is kept
 * between calls.
 */
#include "schooldata/visu/RequetesVisu_ResponsableEntreprise.h"

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

const TypeMaitreDeStage* TRequetesVisuResponsableEntreprise::Responsable(
    uint32_t AEntreprise) const {
  // The company is checked first, so the tutor table is asked only about a company that exists; a
  // number of 0 skips both tables.
  if (AEntreprise == 0 || !FEntreprises.Article(AEntreprise, 0)) return nullptr;
  // The tutor table answers with a row number, where 0 means that no tutor is responsible; the
  // last lookup can still give null.
  const uint32_t maitre = FMaitres.ResponsableDEntreprise(AEntreprise);
  return maitre == 0 ? nullptr : FMaitres.Article(maitre, 0);
}

// Gives 0 for a missing company as well as for one without contact details. Ville and Pays rely on
// this single value to decide whether to call the formatter.
uint32_t TRequetesVisuResponsableEntreprise::NumeroCoordonnees(uint32_t AEntreprise) const {
  const TypeEntreprise* entreprise =
      AEntreprise == 0 ? nullptr : FEntreprises.Article(AEntreprise, 0);
  return entreprise ? entreprise->NumeroCoordonnees : 0;
}

std::string TRequetesVisuResponsableEntreprise::ChampCoordonnees(
    uint32_t AEntreprise, std::string TypeCoordonnees::*AChamp) const {
  // CoordonneesDEntreprise fills a record and its outcome is not tested here, so a missing company
  // is turned away beforehand.
  if (AEntreprise == 0 || !FEntreprises.Article(AEntreprise, 0)) return {};
  TypeCoordonnees coordonnees;
  FEntreprises.CoordonneesDEntreprise(AEntreprise, coordonnees);
  // The field is copied out of the local record, which ends with this call.
  return coordonnees.*AChamp;
}

std::string TRequetesVisuResponsableEntreprise::Civilite(uint32_t AEntreprise) const {
  const TypeMaitreDeStage* maitre = Responsable(AEntreprise);
  return maitre ? FCivilites.Civilite(maitre->NumeroCivilite) : std::string();
}

std::string TRequetesVisuResponsableEntreprise::Nom(uint32_t AEntreprise, int32_t AMode) const {
  const TypeMaitreDeStage* maitre = Responsable(AEntreprise);
  if (!maitre) return {};
  const std::string civilite = FCivilites.Civilite(maitre->NumeroCivilite);
  return NomSelonModeNomEtPrenom(
      {.Civilite = civilite, .Nom = maitre->Nom, .Prenom = maitre->Prenoms}, AMode);
}

std::string TRequetesVisuResponsableEntreprise::Adresse1(uint32_t AEntreprise) const {
  return ChampCoordonnees(AEntreprise, &TypeCoordonnees::Adresse1);
}

std::string TRequetesVisuResponsableEntreprise::Adresse2(uint32_t AEntreprise) const {
  return ChampCoordonnees(AEntreprise, &TypeCoordonnees::Adresse2);
}

std::string TRequetesVisuResponsableEntreprise::Adresse3(uint32_t AEntreprise) const {
  return ChampCoordonnees(AEntreprise, &TypeCoordonnees::Adresse3);
}

std::string TRequetesVisuResponsableEntreprise::Adresse4(uint32_t AEntreprise) const {
  return ChampCoordonnees(AEntreprise, &TypeCoordonnees::Adresse4);
}

std::string TRequetesVisuResponsableEntreprise::CodePostal(uint32_t AEntreprise) const {
  return ChampCoordonnees(AEntreprise, &TypeCoordonnees::CodePostal);
}

std::string TRequetesVisuResponsableEntreprise::Ville(uint32_t AEntreprise) const {
  const uint32_t coordonnees = NumeroCoordonnees(AEntreprise);
  return coordonnees ? FCoordonnees.Ville(coordonnees) : std::string();
}

// The parameter is unnamed because the answer is empty whatever the company; the method exists to
// fulfil the interface.
std::string TRequetesVisuResponsableEntreprise::Departement(uint32_t) const {
  return {};
}

std::string TRequetesVisuResponsableEntreprise::Pays(uint32_t AEntreprise) const {
  const uint32_t coordonnees = NumeroCoordonnees(AEntreprise);
  return coordonnees ? FCoordonnees.Pays(coordonnees) : std::string();
}

}  // namespace calvane
