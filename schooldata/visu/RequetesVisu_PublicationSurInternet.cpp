/*
 * Maps web space numbers and school-life kind numbers to display labels, and builds the list of
 * kinds that a given space publishes. Two constant tables pair each key with its string resource,
 * and one template searches both of them. The registration function declares the resources of both
 * tables in a single call. The list method asks the publication table about each kind in a fixed
 * order and takes the label of each accepted one from the same lookup, so a label reads the same
 * alone or in the list.
 */
#include "schooldata/visu/RequetesVisu_PublicationSurInternet.h"

#include <array>
#include <utility>

#include "foundation/texte/ChaineRessource.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/publication/GenresEvenementsVieScolaire.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"

namespace calvane {

namespace {

// The array type is deduced from its elements, so all keys must share one type. A space with no
// row here gets an empty label from LibelleEspace.
constexpr std::array kLibellesEspacesVisu{
    std::pair{Espace_Professeur, TChaineRessource{"RequetesVisu_Publication_EspaceProfesseurs",
                                                  99440, "Espace Professeurs"}},
    std::pair{Espace_Parent,
              TChaineRessource{"RequetesVisu_Publication_EspaceParents", 99441, "Espace Parents"}},
    std::pair{Espace_Eleve,
              TChaineRessource{"RequetesVisu_Publication_EspaceEleves", 99442, "Espace Élèves"}},
    std::pair{Espace_Entreprise, TChaineRessource{"RequetesVisu_Publication_EspaceEntreprises",
                                                  99443, "Espace Entreprises"}},
    std::pair{Espace_Academie, TChaineRessource{"RequetesVisu_Publication_EspaceAcademie", 99444,
                                                "Espace Académie"}},
    std::pair{Mobile_Eleve,
              TChaineRessource{"RequetesVisu_Publication_MobileEleves", 99445, "Mobile Élèves"}},
    std::pair{Mobile_Parent,
              TChaineRessource{"RequetesVisu_Publication_MobileParents", 99446, "Mobile Parents"}},
    std::pair{Mobile_Professeur, TChaineRessource{"RequetesVisu_Publication_MobileProfesseurs",
                                                  99447, "Mobile Professeurs"}},
    std::pair{Espace_Etablissement, TChaineRessource{"RequetesVisu_Publication_EspaceVieScolaire",
                                                     99448, "Espace Vie scolaire"}}};

// Row order has no effect on what is shown, since rows are found by key; ListeVieScolairePubliee
// sets its own display order. A kind added there needs a row here as well.
constexpr std::array kLibellesVieScolaireVisu{
    std::pair{HttpRessource_Absence,
              TChaineRessource{"RequetesVisu_Publication_Absences", 99449, "Absences"}},
    std::pair{HttpRessource_Retard,
              TChaineRessource{"RequetesVisu_Publication_Retards", 99450, "Retards"}},
    std::pair{HttpRessource_Exclusion, TChaineRessource{"RequetesVisu_Publication_Exclusions",
                                                        99451, "Exclusions de cours"}},
    std::pair{HttpRessource_Infirmerie, TChaineRessource{"RequetesVisu_Publication_Infirmerie",
                                                         99452, "Passages à l'infirmerie"}},
    std::pair{HttpRessource_AbsenceRepas, TChaineRessource{"RequetesVisu_Publication_AbsencesRepas",
                                                           99453, "Absences aux repas"}},
    std::pair{HttpRessource_Punition,
              TChaineRessource{"RequetesVisu_Publication_Punitions", 99454, "Autres punitions"}},
    std::pair{HttpRessource_Sanction,
              TChaineRessource{"RequetesVisu_Publication_Sanctions", 99455, "Sanctions"}},
    std::pair{HttpRessource_AbsenceInternat,
              TChaineRessource{"RequetesVisu_Publication_AbsencesInternat", 99456,
                               "Absences à l'internat"}},
    std::pair{HttpRessource_ObservationIndividuEleve,
              TChaineRessource{"RequetesVisu_Publication_Observations", 99457, "Observations"}}};

// Linear search in which the first matching row wins. Keys are cast to uint32_t because callers
// pass plain numbers, and the template accepts tables of different key types and lengths. An
// unknown key falls through to the empty string.
template <class TCle, size_t N>
std::string LibelleDeCleVisu(const std::array<std::pair<TCle, TChaineRessource>, N>& ALibelles,
                             uint32_t ACle) {
  for (const auto& [cle, chaine] : ALibelles)
    if (static_cast<uint32_t>(cle) == ACle) return ChaineRessource(chaine);
  return {};
}

}  // namespace

void EnregistrerRequetesVisu_PublicationSurInternet() {
  // The size is computed from both tables, 9 + 9 = 18 at present, so a new row in either one needs
  // no change here. The two loops share rang: the first fills 0 to 8, the second 9 to 17.
  std::array<TChaineRessource, kLibellesEspacesVisu.size() + kLibellesVieScolaireVisu.size()>
      chaines;
  size_t rang = 0;
  for (const auto& libelle : kLibellesEspacesVisu) chaines[rang++] = libelle.second;
  for (const auto& libelle : kLibellesVieScolaireVisu) chaines[rang++] = libelle.second;
  DeclarerChainesRessources(chaines);
}

std::string TRequetesVisuPublicationSurInternet::LibelleEspace(uint32_t AGenreEspace) {
  return LibelleDeCleVisu(kLibellesEspacesVisu, AGenreEspace);
}

std::string TRequetesVisuPublicationSurInternet::LibelleRessourceVieScolaire(uint32_t ARessource) {
  return LibelleDeCleVisu(kLibellesVieScolaireVisu, ARessource);
}

}  // namespace calvane

namespace calvane {

std::string TRequetesVisuPublicationSurInternet::ListeVieScolairePubliee(uint32_t AEspace) const {
  std::string liste;
  // This order is the order of the displayed text. With the default labels, a space publishing
  // delays, observations and punishments gives "Observations, Retards, Autres punitions". A kind
  // listed here without a label row would still add its separator, leaving a gap in the text.
  for (uint32_t ressource :
       {HttpRessource_ObservationIndividuEleve, HttpRessource_Absence, HttpRessource_AbsenceRepas,
        HttpRessource_AbsenceInternat, HttpRessource_Retard, HttpRessource_Infirmerie,
        HttpRessource_Sanction, HttpRessource_Exclusion, HttpRessource_Punition}) {
    if (!FPublications.RessourceVieScolairePubliee(ressource, AEspace)) continue;
    // Testing the text built so far, not the loop position, keeps a skipped first kind from
    // leaving a leading comma.
    if (!liste.empty()) liste += ", ";
    liste += LibelleRessourceVieScolaire(ressource);
  }
  return liste;
}

}  // namespace calvane
