/*
 * Builds the display texts of a company from its number. Ligne finds the company row, and the
 * texts then follow one of two paths: address lines and postcode are copied from the contact
 * record through LireCoordonnees, while town, country and telephones are asked of the contact
 * formatter with the row's contact number. RaisonSociale and AdresseComplete combine these pieces
 * and drop the blank ones. Nothing is cached, so each call reads the tables again.
 */
#include "schooldata/visu/RequetesVisu_Entreprise.h"

#include "foundation/texte/Format.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/RequetesVisu_DomaineProfessionnel.h"
#include "schooldata/visu/RequetesVisu_Metier.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

// Number 0 is answered without a lookup. The result is null for a missing company, so each caller
// tests it before use.
const TypeEntreprise* TRequetesVisuEntreprise::Ligne(uint32_t AEntreprise) const {
  return AEntreprise == 0 ? nullptr : FSources.Entreprises.Article(AEntreprise, 0);
}

// ACoordonnees is left untouched when the result is false, so callers must test the result before
// they use the record.
bool TRequetesVisuEntreprise::LireCoordonnees(uint32_t AEntreprise,
                                              TypeCoordonnees& ACoordonnees) const {
  if (!Ligne(AEntreprise)) return false;
  FSources.Entreprises.CoordonneesDEntreprise(AEntreprise, ACoordonnees);
  return true;
}

std::string TRequetesVisuEntreprise::RaisonSociale(uint32_t AEntreprise,
                                                   bool AAvecDistinction) const {
  const TypeEntreprise* entreprise = Ligne(AEntreprise);
  if (!entreprise) return {};
  std::string texte = entreprise->RaisonSociale;
  // The search for namesakes runs only when the distinction is asked for. A count of 1 or less
  // means that the name is already enough by itself.
  if (!AAvecDistinction ||
      FSources.Entreprises.EntreprisesDeRaisonSociale(entreprise->RaisonSociale).size() <= 1)
    return texte;
  // Adresse puts three spaces between its four fields even when all are empty, so the trim is what
  // makes the empty test work. Two companies named "Durand" can then read "Durand - 3 rue Haute -
  // Lyon" and "Durand - Nantes", the second having no address lines.
  const std::string adresse(SansBlancsVisu(Adresse(AEntreprise)));
  if (!adresse.empty()) texte += " - " + adresse;
  const std::string ville = Ville(AEntreprise);
  if (!ville.empty()) texte += " - " + ville;
  return texte;
}

// Empty fields keep their separators: "A", "", "" and "B" give "A", three spaces, then "B".
// Callers that test for an empty address must trim it first.
std::string TRequetesVisuEntreprise::Adresse(uint32_t AEntreprise) const {
  TypeCoordonnees coordonnees;
  if (!LireCoordonnees(AEntreprise, coordonnees)) return {};
  return Formater("%s %s %s %s", {coordonnees.Adresse1, coordonnees.Adresse2, coordonnees.Adresse3,
                                  coordonnees.Adresse4});
}

// The member pointer selects which text of the contact record to return, so the five one-field
// methods below share the same lookup and the same answer for a missing company.
std::string TRequetesVisuEntreprise::ChampCoordonnees(uint32_t AEntreprise,
                                                      std::string TypeCoordonnees::*AChamp) const {
  TypeCoordonnees coordonnees;
  return LireCoordonnees(AEntreprise, coordonnees) ? coordonnees.*AChamp : std::string();
}

std::string TRequetesVisuEntreprise::Adresse1(uint32_t AEntreprise) const {
  return ChampCoordonnees(AEntreprise, &TypeCoordonnees::Adresse1);
}

std::string TRequetesVisuEntreprise::Adresse2(uint32_t AEntreprise) const {
  return ChampCoordonnees(AEntreprise, &TypeCoordonnees::Adresse2);
}

std::string TRequetesVisuEntreprise::Adresse3(uint32_t AEntreprise) const {
  return ChampCoordonnees(AEntreprise, &TypeCoordonnees::Adresse3);
}

std::string TRequetesVisuEntreprise::Adresse4(uint32_t AEntreprise) const {
  return ChampCoordonnees(AEntreprise, &TypeCoordonnees::Adresse4);
}

std::string TRequetesVisuEntreprise::CodePostal(uint32_t AEntreprise) const {
  return ChampCoordonnees(AEntreprise, &TypeCoordonnees::CodePostal);
}

// The town is not read from the copied contact record like the postcode: the contact formatter
// finds it from the contact number.
std::string TRequetesVisuEntreprise::Ville(uint32_t AEntreprise) const {
  const TypeEntreprise* entreprise = Ligne(AEntreprise);
  return entreprise ? FSources.Coordonnees.Ville(entreprise->NumeroCoordonnees) : std::string();
}

std::string TRequetesVisuEntreprise::Pays(uint32_t AEntreprise) const {
  const TypeEntreprise* entreprise = Ligne(AEntreprise);
  return entreprise ? FSources.Coordonnees.Pays(entreprise->NumeroCoordonnees) : std::string();
}

std::string TRequetesVisuEntreprise::AdresseComplete(uint32_t AEntreprise) const {
  TypeCoordonnees coordonnees;
  if (!LireCoordonnees(AEntreprise, coordonnees)) return {};
  std::string texte = coordonnees.Adresse1;
  // The postcode goes last in this list so that the town, added after the loop, lands on its line.
  // "12 rue A", an empty second to fourth line, "69001" and "Lyon" give "12 rue A", a line break,
  // then "69001 Lyon". Without a postcode the town joins the last line written.
  for (const std::string* ligne : {&coordonnees.Adresse2, &coordonnees.Adresse3,
                                   &coordonnees.Adresse4, &coordonnees.CodePostal}) {
    const std::string_view elaguee = SansBlancsVisu(*ligne);
    if (elaguee.empty()) continue;
    texte += "\r\n";
    texte += elaguee;
  }
  // The town needs a named string, since the trimmed view tested below points into it.
  const std::string ville = Ville(AEntreprise);
  if (const std::string_view elaguee = SansBlancsVisu(ville); !elaguee.empty()) {
    texte += ' ';
    texte += elaguee;
  }
  return texte;
}

// AGroupe is passed on unchanged; the grouping of the digits is left to the contact formatter.
std::string TRequetesVisuEntreprise::TelephoneFixe(uint32_t AEntreprise, bool AGroupe) const {
  const TypeEntreprise* entreprise = Ligne(AEntreprise);
  return entreprise ? FSources.Coordonnees.TelephoneFixe(entreprise->NumeroCoordonnees, AGroupe)
                    : std::string();
}

std::string TRequetesVisuEntreprise::AutreTelephone(uint32_t AEntreprise, bool AGroupe) const {
  const TypeEntreprise* entreprise = Ligne(AEntreprise);
  return entreprise ? FSources.Coordonnees.AutreTelephone(entreprise->NumeroCoordonnees, AGroupe)
                    : std::string();
}

std::string TRequetesVisuEntreprise::DomaineProfessionnel(uint32_t AEntreprise) const {
  const TypeEntreprise* entreprise = Ligne(AEntreprise);
  return entreprise ? FSources.Domaines.LibelleDomaine(entreprise->NumeroDomaineProfessionnel)
                    : std::string();
}

std::string TRequetesVisuEntreprise::NoSIRET(uint32_t AEntreprise) const {
  const TypeEntreprise* entreprise = Ligne(AEntreprise);
  return entreprise ? entreprise->NoSIRET : std::string();
}

std::string TRequetesVisuEntreprise::NoURSSAF(uint32_t AEntreprise) const {
  const TypeEntreprise* entreprise = Ligne(AEntreprise);
  return entreprise ? entreprise->NoURSSAF : std::string();
}

// The relation table gives the trades linked to the company, and the trade formatter turns that
// list into one text.
std::string TRequetesVisuEntreprise::Metiers(uint32_t AEntreprise) const {
  if (!Ligne(AEntreprise)) return {};
  return FSources.Metiers.ListeLibelles(
      FSources.RelationsMetiers.MetiersDeLEntreprise(AEntreprise));
}

}  // namespace calvane
