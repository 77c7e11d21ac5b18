#include "schooldata/visu/RequetesVisu_Professeur.h"

#include "foundation/texte/Format.h"
#include "foundation/xi/IndexXi.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/visu/IndexTriVisu.h"
#include "schooldata/visu/RequetesVisu_Authentifiant.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

const TypeProfesseur* TRequetesVisuProfesseur::Ligne(uint32_t ANumero) const {
  return ANumero == 0 ? nullptr : FProfesseurs.Article(ANumero, 0);
}

std::string TRequetesVisuProfesseur::Civilite(uint32_t ANumero) const {
  const TypeProfesseur* ligne = Ligne(ANumero);
  return ligne ? FCivilites.Civilite(ligne->NumeroCivilite) : std::string();
}

std::string TRequetesVisuProfesseur::NomSelonMode(const TypeProfesseur& AProfesseur,
                                                  int32_t AMode) const {
  const std::string civilite = FCivilites.Civilite(AProfesseur.NumeroCivilite);
  return NomSelonModeNomEtPrenom(
      {.Civilite = civilite, .Nom = AProfesseur.Nom, .Prenom = AProfesseur.Prenom}, AMode);
}

std::string TRequetesVisuProfesseur::Nom(uint32_t ANumero, int32_t AMode) const {
  const TypeProfesseur* ligne = Ligne(ANumero);
  return ligne ? NomSelonMode(*ligne, AMode) : std::string();
}

std::string TRequetesVisuProfesseur::NomAvecOptions(uint32_t ANumero, bool AAvecCivilite,
                                                    bool AAvecPrenom) const {
  TypeModeNomEtPrenom mode = MNP_Nom;
  if (AAvecCivilite && AAvecPrenom)
    mode = MNP_Civ_Nom_Prenom;
  else if (AAvecCivilite)
    mode = MNP_Civ_Nom;
  else if (AAvecPrenom)
    mode = MNP_Nom_Prenom;
  return Nom(ANumero, mode);
}

std::string TRequetesVisuProfesseur::NomSimple(uint32_t ANumero) const {
  return Nom(ANumero, MNP_Nom);
}

std::string TRequetesVisuProfesseur::Prenom(uint32_t ANumero) const {
  return Nom(ANumero, MNP_Prenom);
}

std::string TRequetesVisuProfesseur::AbreviationNom(uint32_t ANumero) const {
  const TypeProfesseur* ligne = Ligne(ANumero);
  return ligne ? ligne->AbreviationNom : std::string();
}

std::vector<std::string> TRequetesVisuProfesseur::ListeNoms(const std::vector<uint32_t>& ANumeros,
                                                            int32_t AMode) const {
  std::vector<std::string> noms;
  noms.reserve(ANumeros.size());
  for (uint32_t numero : ANumeros) noms.push_back(Nom(numero, AMode));
  return noms;
}

std::string TRequetesVisuProfesseur::NomsJoints(const std::vector<uint32_t>& ANumeros,
                                                int32_t AMode, std::string_view ASeparateur) const {
  std::string texte;
  bool premier = true;
  for (const std::string& nom : ListeNoms(ANumeros, AMode)) {
    if (!premier) texte += ASeparateur;
    texte += nom;
    premier = false;
  }
  return texte;
}

std::string TRequetesVisuProfesseur::NomsJointsTries(const std::vector<uint32_t>& ANumeros,
                                                     int32_t AMode,
                                                     std::string_view ASeparateur) const {
  // The table's unique index on the name then the first name.
  TIndexComparaison_* index = IndexSurChampsVisu(FProfesseurs, {"Nom", "Prenom"});
  if (!index) return NomsJoints(ANumeros, AMode, ASeparateur);
  return NomsJoints(index->NumerosFiltres(ANumeros, false), AMode, ASeparateur);
}

std::string TRequetesVisuProfesseur::BorneContrainte(uint32_t ANombre, uint32_t APlace,
                                                     bool AInferieure) const {
  if (ANombre == 0 || APlace == 0) return "*";
  const uint32_t place = AInferieure ? APlace : FContraintes.Grille.GetPlacesParJour() - APlace;
  const std::string heure =
      FContraintes.LibellesHoraires.GetStrHeure(TypePositionPlage::H_Debut, place);
  return Formater(AInferieure ? "%s>=%s" : "%s<=%s", {std::to_string(ANombre), heure});
}

std::string TRequetesVisuProfesseur::TexteContraintes(
    const TypeContraintesRessource& AContraintes) const {
  return BorneContrainte(AContraintes.JoursEcourtesAuPlusTotGarantis,
                         AContraintes.NombreHeuresEcourteesAuPlusTot, true) +
         "-" +
         BorneContrainte(AContraintes.JoursEcourtesAuPlusTardGarantis,
                         AContraintes.NombreHeuresEcourteesAuPlusTard, false);
}

std::string TRequetesVisuProfesseur::Contraintes(uint32_t ANumero) const {
  TypeContraintesRessource contraintes;
  FContraintes.Contraintes.ContraintesDeRessource(TypeGenreRessource::Professeur, ANumero,
                                                  contraintes);
  return TexteContraintes(contraintes);
}

std::string TRequetesVisuProfesseur::MatieresEnseignees(uint32_t ANumero) const {
  return MatieresEnseigneesSelonStatuts(
      ANumero, TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                  EnseignementPermanence, EnseignementHistorique});
}

std::string TRequetesVisuProfesseur::MatieresEnseigneesSelonStatuts(
    uint32_t ANumero, const TypeEnsembleStatut& AStatuts) const {
  if (!Ligne(ANumero) || !FEnseignement.Equipes || !FEnseignement.Matieres) return {};
  std::string texte;
  for (uint32_t numero : FEnseignement.Equipes->MatieresDeProfesseur(ANumero, AStatuts)) {
    const TypeMatiere* matiere = numero == 0 ? nullptr : FEnseignement.Matieres->Article(numero, 0);
    if (!matiere || matiere->Libelle.empty()) continue;
    if (!texte.empty()) texte += ", ";
    texte += SansBlancsVisu(matiere->Libelle);
  }
  return texte;
}

std::vector<std::string> TRequetesVisuProfesseur::ListeDisciplines(
    uint32_t ANumero, uint8_t AForme, const std::string& ASeparateurInterne) const {
  std::vector<std::string> textes;
  if (!Ligne(ANumero) || !FEnseignement.RelationsDisciplines || !FEnseignement.Disciplines)
    return textes;
  for (uint32_t discipline : FEnseignement.RelationsDisciplines->DisciplinesDeProfesseur(ANumero))
    textes.push_back(
        FEnseignement.Disciplines->LibelleSelonMode(discipline, AForme, ASeparateurInterne));
  return textes;
}

std::string TRequetesVisuProfesseur::DisciplinesJointes(uint32_t ANumero, uint8_t AForme,
                                                        const std::string& ASeparateurInterne,
                                                        std::string_view ASeparateur) const {
  std::string texte;
  bool premier = true;
  for (const std::string& discipline : ListeDisciplines(ANumero, AForme, ASeparateurInterne)) {
    if (!premier) texte += ASeparateur;
    texte += discipline;
    premier = false;
  }
  return texte;
}

std::string TRequetesVisuProfesseur::Disciplines(uint32_t ANumero) const {
  return DisciplinesJointes(ANumero, 1, " ", ", ");
}

uint32_t TRequetesVisuProfesseur::FicheDIndividu(uint32_t ANumero) const {
  const TypeProfesseur* ligne = Ligne(ANumero);
  return ligne ? ligne->NumeroCoordonnees : 0;
}

std::string TRequetesVisuProfesseur::Email(uint32_t ANumero) const {
  const uint32_t fiche = FicheDIndividu(ANumero);
  return fiche && VisuCoordonnees() ? VisuCoordonnees()->Email(fiche) : std::string();
}

std::string TRequetesVisuProfesseur::DateInspectionDe(const TypeProfesseur& AProfesseur) {
  return AProfesseur.DateInspection == 0 ? std::string()
                                         : DateSystemeVisu(AProfesseur.DateInspection);
}

std::string TRequetesVisuProfesseur::DateInspection(uint32_t ANumero) const {
  const TypeProfesseur* ligne = Ligne(ANumero);
  return ligne ? DateInspectionDe(*ligne) : std::string();
}

std::string TRequetesVisuProfesseur::Login(uint32_t ANumero) const {
  if (!Ligne(ANumero) || !FAuthentifiants) return {};
  TypeAuthentifiant compte;
  FAuthentifiants->LireAuthentifiant(ANumero, GAut_Morvex, compte);
  return TRequetesVisuAuthentifiant::Login(compte, true);
}

}  // namespace calvane
