#pragma once

// The texts about a teacher that pages, lists and prints show: the name in
// every layout and lists of names.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/visu/AdresseIndividuVisu.h"

namespace calvane {

struct IParametresGrille;
class TRequetesAuthentifiant;
class TRequetesContraintes;
class TRequetesEquipePedagogique;
class TXiDiscipline;
class TXiMatiere;
class TXiRelationProfesseurDiscipline;
class TRequetesVisuCivilite;
class TXiLibelleHoraire;
class TXiProfesseur;
struct TypeContraintesRessource;
struct TypeProfesseur;

// What the teacher formatter reads besides the teachers and civilities: the
// grid and its time labels, and the timetable constraints.
struct TSourcesContraintesVisu {
  const IParametresGrille& Grille;
  TXiLibelleHoraire& LibellesHoraires;
  TRequetesContraintes& Contraintes;
};

// What the teacher formatter reads for the subjects taught and the recruitment disciplines;
// without them those texts are empty.
struct TSourcesEnseignementVisu {
  TRequetesEquipePedagogique* Equipes = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiRelationProfesseurDiscipline* RelationsDisciplines = nullptr;
  TXiDiscipline* Disciplines = nullptr;
};

class TRequetesVisuProfesseur : public TRequetesVisu, public TAdresseIndividuVisu {
  CALVANE_CLASSE(TRequetesVisuProfesseur, TRequetesVisu)
  CALVANE_INTERFACES(TRequetesVisu, IRequetesVisuIndividu)

 public:
  // Keeps the references; owns nothing.
  TRequetesVisuProfesseur(TXiProfesseur& AProfesseurs, const TRequetesVisuCivilite& ACivilites,
                          const TSourcesContraintesVisu& AContraintes,
                          const TSourcesEnseignementVisu& AEnseignement = {},
                          const TSourcesAdresseVisu& AAdresses = {},
                          TRequetesAuthentifiant* AAuthentifiants = nullptr)
      : TAdresseIndividuVisu(AAdresses),
        FProfesseurs(AProfesseurs),
        FCivilites(ACivilites),
        FContraintes(AContraintes),
        FEnseignement(AEnseignement),
        FAuthentifiants(AAuthentifiants) {}

  // Each text is empty for a number that designates no teacher.
  std::string Civilite(uint32_t ANumero) const override;
  // The name in the layout (a TypeModeNomEtPrenom value).
  std::string Nom(uint32_t ANumero, int32_t AMode) const override;
  std::string NomSelonMode(const TypeProfesseur& AProfesseur, int32_t AMode) const;
  std::string NomAvecOptions(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom) const;
  std::string NomSimple(uint32_t ANumero) const;
  std::string Prenom(uint32_t ANumero) const;
  std::string AbreviationNom(uint32_t ANumero) const;
  // One name per number, in the order given.
  std::vector<std::string> ListeNoms(const std::vector<uint32_t>& ANumeros, int32_t AMode) const;
  // Every name of ListeNoms behind its separator, an empty one too.
  std::string NomsJoints(const std::vector<uint32_t>& ANumeros, int32_t AMode,
                         std::string_view ASeparateur) const;
  // The teachers among the numbers, by name then first name; a number given
  // twice is named twice, one that designates no teacher not at all.
  std::string NomsJointsTries(const std::vector<uint32_t>& ANumeros, int32_t AMode,
                              std::string_view ASeparateur) const;

  // "*" without a count or a place; otherwise the count and the time the day
  // starts from (lower bound) or ends at (upper bound, places counted back
  // from the end of the day).
  std::string BorneContrainte(uint32_t ANombre, uint32_t APlace, bool AInferieure) const;
  // The days finished early, "-", the days finished late: "*-*" without them.
  std::string TexteContraintes(const TypeContraintesRessource& AContraintes) const;
  // The summary of the teacher's days finished early and late.
  std::string Contraintes(uint32_t ANumero) const;

  // The trimmed labels of the subjects the teacher teaches (every course status but class
  // councils, and his grading services), in subject order, joined by ", "; a subject without
  // label is left out.
  std::string MatieresEnseignees(uint32_t ANumero) const;
  // The same for the courses of the given statuses.
  std::string MatieresEnseigneesSelonStatuts(uint32_t ANumero,
                                             const TypeEnsembleStatut& AStatuts) const;
  // The texts of the teacher's recruitment disciplines in the form of the discipline table
  // (0 the name, 1 the label, 2 and 3 both, joined by the inner separator).
  std::vector<std::string> ListeDisciplines(uint32_t ANumero, uint8_t AForme,
                                            const std::string& ASeparateurInterne) const;
  std::string DisciplinesJointes(uint32_t ANumero, uint8_t AForme,
                                 const std::string& ASeparateurInterne,
                                 std::string_view ASeparateur) const;
  // The labels joined by ", ".
  std::string Disciplines(uint32_t ANumero) const;
  // The e-mail address of the teacher's contact record.
  std::string Email(uint32_t ANumero) const;
  // The login of the teacher's own account of the product, in clear; that of an empty account
  // when he has none.
  std::string Login(uint32_t ANumero) const;
  // The date of the last inspection; empty when there was none.
  std::string DateInspection(uint32_t ANumero) const;
  static std::string DateInspectionDe(const TypeProfesseur& AProfesseur);

 protected:
  uint32_t FicheDIndividu(uint32_t ANumero) const override;

 private:
  const TypeProfesseur* Ligne(uint32_t ANumero) const;

  TXiProfesseur& FProfesseurs;
  const TRequetesVisuCivilite& FCivilites;
  TSourcesContraintesVisu FContraintes;
  TSourcesEnseignementVisu FEnseignement;
  TRequetesAuthentifiant* FAuthentifiants;
};

}  // namespace calvane
