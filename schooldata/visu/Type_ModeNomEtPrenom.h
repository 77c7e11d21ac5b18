#pragma once

// The layouts in which a person's name is shown, and the text of a name in a
// layout. Persons have one first name (teachers, staff, inspectors...) or
// three (pupils); the civility text is given already formatted.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

enum TypeModeNomEtPrenom : uint8_t {
  MNP_Nom,
  MNP_Civ_Nom,
  MNP_Prenom,
  MNP_Nom_Prenom,
  MNP_Civ_Nom_Prenom,
  MNP_Nom_IPrenom,
  MNP_Civ_Nom_IPrenom,
  MNP_INom_IPrenom,
  MNP_IPrenom_Nom,
  MNP_Civ_IPrenom_Nom,
  MNP_Prenom_Nom,
  MNP_Civ_Prenom_Nom,
  MNP_1er_Prenom,
  MNP_2eme_Prenom,
  MNP_3eme_Prenom,
  MNP_Prenoms,
  MNP_Nom_Prenoms,
  MNP_Civ_Nom_Prenoms,
  MNP_Nom_PremierPrenomFormatte,
  MNP_PremierPrenomFormatte_Nom,
  MNP_1er_PrenomFormatte
};
BOOST_DESCRIBE_ENUM(TypeModeNomEtPrenom, MNP_Nom, MNP_Civ_Nom, MNP_Prenom, MNP_Nom_Prenom,
                    MNP_Civ_Nom_Prenom, MNP_Nom_IPrenom, MNP_Civ_Nom_IPrenom, MNP_INom_IPrenom,
                    MNP_IPrenom_Nom, MNP_Civ_IPrenom_Nom, MNP_Prenom_Nom, MNP_Civ_Prenom_Nom,
                    MNP_1er_Prenom, MNP_2eme_Prenom, MNP_3eme_Prenom, MNP_Prenoms, MNP_Nom_Prenoms,
                    MNP_Civ_Nom_Prenoms, MNP_Nom_PremierPrenomFormatte,
                    MNP_PremierPrenomFormatte_Nom, MNP_1er_PrenomFormatte)

// The fields of a person that the layouts read. A person with one first name
// leaves Prenom2 and Prenom3 empty and AvecTroisPrenoms false.
struct TypeNomIndividu {
  std::string_view Civilite{};
  std::string_view Nom{};
  std::string_view Prenom{};
  std::string_view Prenom2{};
  std::string_view Prenom3{};
  bool AvecTroisPrenoms = false;
};

// The name in the layout, trimmed; empty for a value past the last layout.
// The mode is a plain integer because web requests and settings give one.
std::string NomSelonModeNomEtPrenom(const TypeNomIndividu& AIndividu, int32_t AMode);

// The first name with its first letter as written, each letter after a "-" as
// written and the others in lower case, up to the first space after the third
// character: "JEAN-PIERRE MARIE" gives "Jean-Pierre".
std::string PrenomFormatte(std::string_view APrenom);

// Characters up to U+0020 removed at both ends.
std::string_view SansBlancsVisu(std::string_view ATexte);
// The first character of the text in upper case; empty for an empty text.
std::string InitialeVisu(std::string_view ATexte);

}  // namespace calvane
