/*
 * Turns class numbers into display texts. Name, level and main-teacher texts first go through
 * Ligne, which answers null for 0 without reading the table, and give an empty string on null.
 * Teacher names, constraint bounds and the constraint summary are laid out by the teacher
 * formatter, so a change there also shows in the class texts.
 */
#include "schooldata/visu/RequetesVisu_Classe.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"

namespace calvane {

const TypeClasse* TRequetesVisuClasse::Ligne(uint32_t ANumero) const {
  return ANumero == 0 ? nullptr : FSources.Classes.Article(ANumero, 0);
}

std::string TRequetesVisuClasse::NomClasseDe(const TypeClasse& AClasse) {
  return AClasse.Nom;
}

std::string TRequetesVisuClasse::NomClasse(uint32_t ANumero) const {
  const TypeClasse* classe = Ligne(ANumero);
  return classe ? NomClasseDe(*classe) : std::string();
}

std::string TRequetesVisuClasse::NomsClasses(const std::vector<uint32_t>& ANumeros,
                                             std::string_view ASeparateur) const {
  std::string texte;
  for (uint32_t numero : ANumeros) {
    // The test is on the text built so far, not on the position: with ", ", a missing class then
    // "6A" gives "6A", while "6A" then a missing class gives "6A, ".
    if (!texte.empty()) texte += ASeparateur;
    texte += NomClasse(numero);
  }
  return texte;
}

std::string TRequetesVisuClasse::Niveau(uint32_t ANumero, bool AAvecGenre) const {
  const TypeClasse* classe = Ligne(ANumero);
  return classe ? FSources.Niveaux.LibelleNiveau(classe->NumeroNiveau, AAvecGenre) : std::string();
}

std::string TRequetesVisuClasse::ProfesseursPrincipaux(uint32_t ANumero, int32_t AMode,
                                                       std::string_view ASeparateur) const {
  // The row serves only as an existence test; the teachers come from the relation table, keyed by
  // the class number.
  if (!Ligne(ANumero)) return {};
  return FSources.Professeurs.NomsJointsTries(
      FSources.ProfesseursPrincipaux.ProfesseursPrincipauxDeClasse(ANumero), AMode, ASeparateur);
}

std::string TRequetesVisuClasse::BorneContrainte(uint32_t ANombre, uint32_t APlace,
                                                 bool AInferieure) const {
  return FSources.Professeurs.BorneContrainte(ANombre, APlace, AInferieure);
}

std::string TRequetesVisuClasse::Contraintes(uint32_t ANumero) const {
  TypeContraintesRessource contraintes;
  FSources.Contraintes.ContraintesDeRessource(TypeGenreRessource::Classe, ANumero, contraintes);
  return FSources.Professeurs.TexteContraintes(contraintes);
}

}  // namespace calvane
