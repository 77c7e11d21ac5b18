#pragma once

#include <boost/describe.hpp>
#include <cstdint>

namespace calvane {

// The spaces as the web client numbers them (the numbers travel and are stored); 10 to 12 are
// retired and have no page.
enum TypeGenreEspace : uint32_t {
  Espace_Commun = 0,
  Espace_Professeur = 1,
  Espace_Parent = 2,
  Espace_Eleve = 3,
  Espace_Entreprise = 4,
  Espace_Academie = 5,
  Mobile_Eleve = 6,
  Mobile_Parent = 7,
  Mobile_Professeur = 8,
  Mobile_Commun = 9,
  Administration_Inutilise = 10,
  Administration_Serveur_Inutilise = 11,
  Administration_ServeurHttp_Inutilise = 12,
  Espace_Etablissement = 13,
};
BOOST_DESCRIBE_ENUM(TypeGenreEspace, Espace_Commun, Espace_Professeur, Espace_Parent, Espace_Eleve,
                    Espace_Entreprise, Espace_Academie, Mobile_Eleve, Mobile_Parent,
                    Mobile_Professeur, Mobile_Commun, Administration_Inutilise,
                    Administration_Serveur_Inutilise, Administration_ServeurHttp_Inutilise,
                    Espace_Etablissement)

inline bool EstEspaceMobile(uint32_t AGenreEspace) {
  return AGenreEspace >= Mobile_Eleve && AGenreEspace <= Mobile_Commun;
}

// The space whose publication option a space takes: a mobile space is published with its
// desktop counterpart ("PublierEleve", "PublierParent", "PublierProfesseur", the common page's
// option for the mobile common page); any other space with its own.
uint32_t EspaceDePublication(uint32_t AGenreEspace);

// The page of each space below the publication prefix; empty for the root (the common page)
// and for the numbers without a page.
const char* PageDEspace(uint32_t AGenreEspace);

}  // namespace calvane
