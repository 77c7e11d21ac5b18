/*
 * Builds the names of timetable resources from their table rows, resolving linked rows where a
 * layout asks for them: a part can bring in its class and its partition, a class its level, a room
 * group its first room. NomRessource picks the method for a resource kind, and NomRessourceDecore
 * adds brackets on top of it. Teachers are the exception, as their names come from another
 * formatter. The kind labels are resource strings, which EnregistrerRequetesVisu_Ressource
 * declares.
 */
#include "schooldata/visu/RequetesVisu_Ressource.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/xi/IndexXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/visu/IndexTriVisu.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"

namespace calvane {

namespace {

// Indexed by the numeric value of TypeGenreRessource, so the entries must stay in the order of
// that enumeration. A swapped entry would still compile and give a kind the wrong label.
constexpr std::array kLibellesGenresRessource{
    TChaineRessource{"RequetesVisu_Ressource_Professeur", 99420, "Professeur"},
    TChaineRessource{"RequetesVisu_Ressource_Groupe", 99421, "Groupe"},
    TChaineRessource{"RequetesVisu_Ressource_Classe", 99422, "Classe"},
    TChaineRessource{"RequetesVisu_Ressource_Partie", 99423, "Partie"},
    TChaineRessource{"RequetesVisu_Ressource_Salle", 99424, "Salle"}};

std::string ChevronsVisu(std::string_view ATexte) {
  return Formater("<%s>", {ATexte});
}

}  // namespace

void EnregistrerRequetesVisu_Ressource() {
  DeclarerChainesRessources(kLibellesGenresRessource);
}

std::string TRequetesVisuRessource::LibelleGenreRessource(TypeGenreRessource AGenre) {
  const auto rang = static_cast<size_t>(AGenre);
  return rang < kLibellesGenresRessource.size() ? ChaineRessource(kLibellesGenresRessource[rang])
                                                : std::string("???");
}

std::string TRequetesVisuRessource::NomClasse(uint32_t ANumero) const {
  const TypeClasse* classe = ANumero == 0 ? nullptr : FSources.Classes.Article(ANumero, 0);
  return classe ? classe->Nom : std::string();
}

std::string TRequetesVisuRessource::NiveauDeClasse(uint32_t ANumero) const {
  const TypeClasse* classe = ANumero == 0 ? nullptr : FSources.Classes.Article(ANumero, 0);
  // A class may have no level, marked by 0; the level lookup is then skipped.
  if (!classe || classe->NumeroNiveau == 0) return {};
  const TypeNiveau* niveau = FSources.Niveaux.Article(classe->NumeroNiveau, 0);
  return niveau ? niveau->Libelle : std::string();
}

std::string TRequetesVisuRessource::NomsClasses(const std::vector<uint32_t>& ANumeros,
                                                std::string_view ASeparateur) const {
  std::string texte;
  for (uint32_t numero : ANumeros) {
    // The test is on the text built so far, not on the position: "6A" and "6B" with ", " give "6A,
    // 6B", and missing classes at the head of the list leave no leading separator.
    if (!texte.empty()) texte += ASeparateur;
    texte += NomClasse(numero);
  }
  return texte;
}

std::string TRequetesVisuRessource::NomsClassesTries(const std::vector<uint32_t>& ANumeros,
                                                     std::string_view ASeparateur) const {
  // The index on the name field does the sorting and filtering, then NomsClasses joins the numbers
  // it returns. When no index is available the numbers are joined as given, in the caller's order
  // and with any duplicates kept.
  TIndexComparaison_* index = IndexSurChampsVisu(FSources.Classes, {"Nom"});
  if (!index) return NomsClasses(ANumeros, ASeparateur);
  return NomsClasses(index->NumerosFiltres(ANumeros, true), ASeparateur);
}

std::string TRequetesVisuRessource::NomPartitionDe(const TypePartition& APartition,
                                                   int32_t AMode) const {
  switch (AMode) {
    case 0:
      return APartition.Nom;
    case 1:
      // For a partition "LV1" of class "6A" this gives "<6A> LV1".
      return ChevronsVisu(NomClasse(APartition.NumeroClasse)) + " " + APartition.Nom;
    default:
      return {};
  }
}

std::string TRequetesVisuRessource::NomPartition(uint32_t ANumero, int32_t AMode) const {
  const TypePartition* partition = ANumero == 0 ? nullptr : FSources.Partitions.Article(ANumero, 0);
  return partition ? NomPartitionDe(*partition, AMode) : std::string();
}

std::string TRequetesVisuRessource::NomGroupe(uint32_t ANumero, bool ANomCalvane) const {
  const TypeGroupe* groupe = ANumero == 0 ? nullptr : FSources.Groupes.Article(ANumero, 0);
  if (!groupe) return {};
  // The flag chooses between two names stored in the same row; neither replaces the other when it
  // is empty.
  return ANomCalvane ? groupe->NomCALVANE : groupe->NomZAV;
}

std::string TRequetesVisuRessource::NomSalle(uint32_t ANumero) const {
  const TypeSalle* salle = ANumero == 0 ? nullptr : FSources.Salles.Article(ANumero, 0);
  return salle ? salle->Nom : std::string();
}

std::string TRequetesVisuRessource::SalleDuGroupe(uint32_t AGroupe, bool AEntreParentheses,
                                                  bool AAvecEspace) const {
  // Only the first room of the group is named, even if it has several. A room without a name gives
  // an empty text rather than a pair of empty brackets, and AAvecEspace has no effect unless
  // brackets are asked for.
  const std::vector<uint32_t> salles = FSources.RelationsSalles.SallesMembres(AGroupe);
  if (salles.empty()) return {};
  std::string nom = NomSalle(salles.front());
  if (!AEntreParentheses || nom.empty()) return nom;
  return (AAvecEspace ? " (" : "(") + nom + ")";
}

std::string TRequetesVisuRessource::NomPartieDe(const TypePartieDeClasse& APartie,
                                                int32_t AMode) const {
  // The two lambdas delay the lookups until a mode needs them, so mode 0 reads no other table.
  // With part "G1", partition "LV2" and class "6A", mode 3 gives "<6A> <LV2> G1". The partition is
  // asked in mode 0, without its own class prefix, which would otherwise appear twice in mode 3.
  const auto partition = [&] { return NomPartition(APartie.NumeroPartition, 0); };
  const auto classe = [&] { return ChevronsVisu(NomClasse(APartie.NumeroClasse)); };
  switch (AMode) {
    case 0:
      return APartie.Nom;
    case 1:
      return "<" + partition() + "> " + APartie.Nom;
    case 2:
      return classe() + " " + APartie.Nom;
    case 3:
      return classe() + " <" + partition() + "> " + APartie.Nom;
    case 4:
      return classe();
    default:
      return {};
  }
}

std::string TRequetesVisuRessource::NomPartie(uint32_t ANumero, int32_t AMode,
                                              bool AIndente) const {
  const TypePartieDeClasse* partie = ANumero == 0 ? nullptr : FSources.Parties.Article(ANumero, 0);
  // Leaving before the indentation keeps a missing part truly empty instead of six spaces.
  if (!partie) return {};
  return (AIndente ? "      " : "") + NomPartieDe(*partie, AMode);
}

std::string TRequetesVisuRessource::NomRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 int32_t AModeProfesseur, int32_t AModePartie,
                                                 bool ANomCalvane) const {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return FSources.Professeurs.Nom(ANumero, AModeProfesseur);
    case TypeGenreRessource::Groupe:
      return NomGroupe(ANumero, ANomCalvane);
    case TypeGenreRessource::Classe:
      return NomClasse(ANumero);
    case TypeGenreRessource::PartieDivision:
      return NomPartie(ANumero, AModePartie, false);
    case TypeGenreRessource::Salle:
      return NomSalle(ANumero);
    default:
      return {};
  }
}

// ANomCalvane comes third here but last in NomRessource. Booleans and integers convert into each
// other silently, so arguments passed in the wrong order would compile and select wrong modes.
std::string TRequetesVisuRessource::NomRessourceDecore(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       bool ANomCalvane, int32_t AModeProfesseur,
                                                       int32_t AModePartie) const {
  // The row is checked for existence before the brackets are added, since a missing group would
  // otherwise show as "[]".
  if (AGenre == TypeGenreRessource::Groupe)
    return FSources.Groupes.ArticleExiste(ANumero)
               ? Formater("[%s]", {NomGroupe(ANumero, ANomCalvane)})
               : std::string();
  // Only mode 0 needs brackets added: modes 1 to 4 already carry their own.
  if (AGenre == TypeGenreRessource::PartieDivision && AModePartie == 0)
    return FSources.Parties.ArticleExiste(ANumero) ? ChevronsVisu(NomPartie(ANumero, 0, false))
                                                   : std::string();
  return NomRessource(AGenre, ANumero, AModeProfesseur, AModePartie, ANomCalvane);
}

}  // namespace calvane
