/*
 * Answers questions about web spaces by switching or comparing on the enumeration value, with no
 * state kept between calls. Sets of spaces are built as bit masks with BitEspace, while the
 * desktop and mobile conversions, the audience and the text form handle one value at a time.
 * Values without a case of their own fall to a default, so a new space compiles here without being
 * classified.
 */
#include "sessions/espaces/TypeGenreEspaceInternet.h"

#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"

namespace calvane {

TypeListeEspaces TTypeGenreEspace::GetListeEspaces(bool AAvecEspaceMobile, bool AAvecEspaceCommun) {
  TypeListeEspaces liste = BitEspace(Espace_Professeur) | BitEspace(Espace_Parent) |
                           BitEspace(Espace_Eleve) | BitEspace(Espace_Entreprise) |
                           BitEspace(Espace_Academie) | BitEspace(Espace_Etablissement);
  if (AAvecEspaceMobile)
    liste |= BitEspace(Mobile_Eleve) | BitEspace(Mobile_Parent) | BitEspace(Mobile_Professeur);
  if (AAvecEspaceCommun) liste |= BitEspace(Espace_Commun);
  return liste;
}

bool TTypeGenreEspace::EstUnEspaceMobile(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == Mobile_Eleve || AGenreEspace == Mobile_Parent ||
         AGenreEspace == Mobile_Professeur;
}

// Only these three spaces have a mobile form; Espace_Entreprise, for example, comes back
// unchanged, as does a value that is already mobile.
TypeGenreEspace TTypeGenreEspace::EspaceToEspaceMobile(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case Espace_Professeur:
      return Mobile_Professeur;
    case Espace_Parent:
      return Mobile_Parent;
    case Espace_Eleve:
      return Mobile_Eleve;
    default:
      return AGenreEspace;
  }
}

// Undoes EspaceToEspaceMobile for its three pairs and returns other values as they came.
TypeGenreEspace TTypeGenreEspace::EspaceMobileToEspace(TypeGenreEspace AGenreEspaceMobile) {
  switch (AGenreEspaceMobile) {
    case Mobile_Professeur:
      return Espace_Professeur;
    case Mobile_Parent:
      return Espace_Parent;
    case Mobile_Eleve:
      return Espace_Eleve;
    default:
      return AGenreEspaceMobile;
  }
}

bool TTypeGenreEspace::EstUnEspaceVS(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == Espace_Academie;
}

TypeGenreInternetPublic TTypeGenreEspace::GetPublicDEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case Espace_Professeur:
      return InternetPublic_Professeur;
    case Espace_Eleve:
      return InternetPublic_Eleve;
    case Espace_Entreprise:
      return InternetPublic_MaitreDeStage;
    case Espace_Academie:
      return InternetPublic_Inspecteur;
    case Espace_Etablissement:
      return InternetPublic_Personnel;
    // Espace_Parent has no case of its own: it gets its audience here, with the rest of the
    // unlisted values.
    default:
      return InternetPublic_Parent;
  }
}

TypeGenreEspace TTypeGenreEspace::UtilisateurInternetToEspace(
    TypeUtilisateurInternet AGenreUtilisateurInternet) {
  return EspaceDeLUtilisateur(AGenreUtilisateurInternet, false);
}

std::string TTypeGenreEspace::ToStr(TypeGenreEspace AGenreEspace) {
  std::string nom = NomGenreEspace(AGenreEspace);
  return nom.empty() ? std::to_string(static_cast<uint32_t>(AGenreEspace)) : nom;
}

}  // namespace calvane
