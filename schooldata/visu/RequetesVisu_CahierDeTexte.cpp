/*
 * Gives the titles of progressions and their folders, and describes the audience of a lesson book
 * as one line of text. PublicCahierDeTexte writes groups first, then whole classes, then the
 * classes known only through their parts. The order matters for content as well as looks, since
 * the first two passes record the classes already covered and the last pass leaves those out.
 */
#include "schooldata/visu/RequetesVisu_CahierDeTexte.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/xi/IndexXi.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/visu/IndexTriVisu.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

namespace {

constexpr std::array kTextesCahierDeTexteVisu{
    TChaineRessource{"RequetesVisu_CahierDeTexte_SansPublic", 99600, "Sans public"}};

}  // namespace

void EnregistrerRequetesVisu_CahierDeTexte() {
  DeclarerChainesRessources(kTextesCahierDeTexteVisu);
}

std::string TRequetesVisuCahierDeTexte::TitreProgression(uint32_t ANumero) const {
  const TypeProgression* progression = LigneVisu(FSources.Progressions, ANumero);
  return progression ? progression->Titre : std::string();
}

std::string TRequetesVisuCahierDeTexte::TitreDossierProgression(uint32_t ANumero) const {
  const TypeDossierProgression* dossier = LigneVisu(FSources.DossiersProgression, ANumero);
  return dossier ? dossier->Titre : std::string();
}

std::string TRequetesVisuCahierDeTexte::PublicCahierDeTexte(
    const TypeEnsemblesRessources& AEnsembles, std::string_view ASeparateur) const {
  // Only these three kinds of resource count as an audience; a set holding nothing but other kinds
  // also gives "Sans public".
  if (AEnsembles[Groupe].Count() == 0 && AEnsembles[TypeGenreRessource::Classe].Count() == 0 &&
      AEnsembles[PartieDivision].Count() == 0)
    return ChaineRessource(kTextesCahierDeTexteVisu[0]);
  std::string texte;
  // Puts the separator before every piece but the first, so no pass needs to know whether an
  // earlier one wrote anything.
  const auto ajouter = [&](const std::string& APiece) {
    if (!texte.empty()) texte += ASeparateur;
    texte += APiece;
  };
  const TRequetesVisuRessource& visu = FSources.VisuRessources;
  TypeEnsembleCardinal classesCouvertes;
  for (uint32_t groupe : NumerosTriesVisu(FSources.Groupes, {"NomCALVANE"}, AEnsembles[Groupe])) {
    ajouter(Formater("[%s]", {visu.NomGroupe(groupe, true)}));
    // Only components that are whole classes cover a class; a group made of class parts leaves
    // those classes to the last pass.
    for (const TypeGenreRessourceEtNumero& composante :
         FSources.Composantes.EnsembleComposantes(groupe))
      if (composante.Genre == TypeGenreRessource::Classe) classesCouvertes.Add(composante.Numero);
  }
  for (uint32_t classe :
       NumerosTriesVisu(FSources.Classes, {"Nom"}, AEnsembles[TypeGenreRessource::Classe])) {
    ajouter(visu.NomClasse(classe));
    classesCouvertes.Add(classe);
  }
  TypeEnsembleCardinal classesDesParties;
  for (uint32_t partie :
       NumerosTriesVisu(FSources.Parties, {"NumeroClasse"}, AEnsembles[PartieDivision])) {
    const TypePartieDeClasse* ligne = LigneVisu(FSources.Parties, partie);
    // A part is shown through its class, and only if that class is not covered yet. With a group G
    // containing class 3, with class 5, and with parts of 3, 5 and 7, the pieces are "[G]", class
    // 5 and "<class 7>".
    if (ligne && !classesCouvertes.Contains(ligne->NumeroClasse))
      classesDesParties.Add(ligne->NumeroClasse);
  }
  // These classes form a single piece, joined by ", " whatever ASeparateur is; the test avoids an
  // empty "<>".
  if (classesDesParties.Count() > 0)
    ajouter(Formater("<%s>", {visu.NomsClassesTries(classesDesParties.Items(), ", ")}));
  return texte;
}

}  // namespace calvane
