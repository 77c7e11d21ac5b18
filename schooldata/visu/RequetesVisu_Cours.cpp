/*
 * Builds the texts of a course from the tables and settings lent through FSources. The methods
 * that return text first check that the course row exists and give an empty text otherwise. Hours
 * come from the place of the course within its day, durations from its count of places. The public
 * is gathered in a fixed order, groups, then classes, then class parts, because each stage decides
 * what the later ones may still name.
 */
#include "schooldata/visu/RequetesVisu_Cours.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/OutilDuree.h"
#include "foundation/texte/Format.h"
#include "foundation/xi/IndexXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/visu/IndexTriVisu.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

std::string TRequetesVisuCours::HeureCours(uint32_t ANumero, bool AFin) const {
  if (!LigneVisu(FSources.Cours, ANumero)) return {};
  const TypeEtatCours etat = FSources.Cours.EtatCours(ANumero);
  const uint32_t placesParJour = FSources.Grille.GetPlacesParJour();
  // Only imposed or placed courses have an hour to show. The zero test also protects the two
  // modulos below.
  if ((etat != Impose && etat != Pose) || placesParJour == 0) return {};
  const TypePlaceEtDuree place = FSources.Cours.PlaceEtDuree(ANumero);
  // Places are numbered across days, and the modulo brings them back into one day. With 10 places
  // a day, place 28 and length 2, the start is 8 and the end (28 + 2 - 1) % 10 = 9; without the -1
  // the end would fall on place 0 of the next day.
  if (AFin)
    return FSources.LibellesHoraires.LibelleFinPlace((place.Place + place.Duree - 1) %
                                                     placesParJour);
  return FSources.LibellesHoraires.LibelleDebutPlace(place.Place % placesParJour);
}

// Needs no placed state, unlike HeureCours. The text comes from the IOutilDuree extension, and is
// empty when none is registered.
std::string TRequetesVisuCours::DureeCours(uint32_t ANumero) const {
  if (!LigneVisu(FSources.Cours, ANumero)) return {};
  const TRef<IOutilDuree> outil = TSingletonDictionnaireExtensions::Extension<IOutilDuree>();
  if (!outil) return {};
  return outil->DureeEnChaine(FSources.Grille.GetDureePlace() *
                              static_cast<double>(FSources.Cours.PlaceEtDuree(ANumero).Duree));
}

std::string TRequetesVisuCours::PublicCours(uint32_t ANumero, const TypeDomaine& ASemaines,
                                            int32_t AModePartie, bool ANomCalvane,
                                            std::string_view ASeparateur) const {
  if (!LigneVisu(FSources.Cours, ANumero)) return {};
  // A local set, since the group stage removes entries from it.
  TypeEnsemblesRessources ressources =
      FSources.RelationsRessources.RessourcesDeCoursDansDomaine(ANumero, ASemaines, false, false);
  std::string texte;
  const auto ajouter = [&](const std::string& APiece) {
    if (!texte.empty()) texte += ASeparateur;
    texte += APiece;
  };
  const TRequetesVisuRessource& visu = FSources.VisuRessources;
  TypeEnsembleCardinal classesCouvertes;
  TypeEnsembleCardinal classesDesParties;
  // Groups first: what they are made of is named by them.
  const std::vector<uint32_t> groupes = NumerosTriesVisu(
      FSources.Groupes, {ANomCalvane ? "NomCALVANE" : "NomZAV"}, ressources[Groupe]);
  for (uint32_t groupe : groupes) {
    ajouter(visu.NomRessourceDecore(Groupe, groupe, ANomCalvane, 0, AModePartie));
    for (const TypeGenreRessourceEtNumero& composante :
         FSources.Composantes.EnsembleComposantes(groupe)) {
      // The genre serves as an index, hence the bound check. Removing the component here keeps the
      // class and part stages from naming it again.
      if (static_cast<size_t>(composante.Genre) < ressources.size())
        ressources[composante.Genre].Remove(composante.Numero);
      // Recorded even when the course has no direct link to the class, so that its parts are
      // skipped as well.
      if (composante.Genre == TypeGenreRessource::Classe) classesCouvertes.Add(composante.Numero);
    }
  }
  for (uint32_t classe :
       NumerosTriesVisu(FSources.Classes, {"Nom"}, ressources[TypeGenreRessource::Classe])) {
    ajouter(visu.NomClasse(classe));
    classesCouvertes.Add(classe);
  }
  for (uint32_t partie :
       NumerosTriesVisu(FSources.Parties, {"NumeroClasse"}, ressources[PartieDivision])) {
    const TypePartieDeClasse* ligne = LigneVisu(FSources.Parties, partie);
    const uint32_t classe = ligne ? ligne->NumeroClasse : 0;
    if (classesCouvertes.Contains(classe)) continue;
    classesDesParties.Add(classe);
    // Mode 4 names no part: it gathers the classes of the parts and adds them after the loop as
    // one piece, such as "<A, B>".
    if (AModePartie != 4)
      ajouter(visu.NomRessourceDecore(PartieDivision, partie, ANomCalvane, 0, AModePartie));
  }
  if (AModePartie == 4 && classesDesParties.Count() > 0)
    ajouter(Formater("<%s>", {visu.NomsClassesTries(classesDesParties.Items(), ", ")}));
  return texte;
}

int32_t TRequetesVisuCours::NatureCoursComplexe(uint32_t ANumero) const {
  const TypeCours* cours = LigneVisu(FSources.Cours, ANumero);
  if (!cours || cours->Parente != CoursPere) return 0;
  const TypeDomaine annee = FSources.Annee.GetDomaineAnneeScolaire();
  // Stays true when the course has no teacher link over the year, which gives 3.
  bool tousNommes = true;
  for (uint32_t relation :
       FSources.RelationsRessources.NumerosDeCoursEtGenreDansDomaine(ANumero, Professeur, annee))
    if (FSources.RelationsRessources.Donnees(relation).NomGroupe.empty()) tousNommes = false;
  if (tousNommes) return 3;
  const TypeEnsemblesRessources ressources =
      FSources.RelationsRessources.RessourcesDeCoursDansDomaine(ANumero, annee, false, false);
  const int32_t classesOuGroupes =
      ressources[TypeGenreRessource::Classe].Count() + ressources[Groupe].Count();
  // Without class or group, parts alone decide: none gives 1, some give 2. Otherwise the children
  // are examined, and one with a part that FilsAvecPartieNonDedoublee reports gives 1.
  if (classesOuGroupes == 0) return ressources[PartieDivision].Count() == 0 ? 1 : 2;
  return FSources.RequetesCours.FilsAvecPartieNonDedoublee(ANumero, annee) ? 1 : 2;
}

}  // namespace calvane
