#pragma once

// The meetings of a session kept in step with its pupils: per pupil, one set of meetings per
// teacher who teaches him, carrying the subjects the session's choice asks for, with the
// guardians it invites. One object per completion, inside the caller's transaction.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/ressources/ListeMatiereDureeParRessource.h"

namespace calvane {

class TBaseXiMrv;
class TServiceRencontreDirect;

class TInternesServiceRencontre {
 public:
  // Every pupil of the class for the session, both legal guardians invited.
  static void CompleterRencontresDeClassePourSession(TServiceRencontreDirect& AService,
                                                     uint32_t ANumeroSession,
                                                     uint32_t ANumeroClasse);
  // One pupil, through his class at the session's start when that class is in the session.
  // AChoixResponsable: 1 the legal guardian of rank 1, 2 that of rank 2, 3 both, else none.
  static void CompleterRencontresDeElevePourSession(TServiceRencontreDirect& AService,
                                                    uint32_t ANumeroSession, uint32_t ANumeroEleve,
                                                    uint32_t AChoixResponsable);
  // The courses a session counts: with exceptional courses, replacements, cancelled and
  // historical ones too, and cancellations for every cause but a public holiday.
  static void DeterminerStatutsCoursEtAnnulationsPrisEnCompte(
      bool AAvecCoursExceptionnels, TypeEnsembleStatut& AStatuts,
      TypeCausesAnnulationCours& AAnnulations);

 private:
  TInternesServiceRencontre(TServiceRencontreDirect& AService, uint32_t ANumeroSession,
                            uint32_t AChoixResponsable);

  void CompleterEleve(uint32_t ANumeroEleve, uint32_t ANumeroClasse);
  // The guardians of the pupil's meetings made his legal guardians.
  void AlignerResponsables();
  void PreparerProfesseur(uint32_t ANumeroProfesseur);
  void ApparierRencontresExistantes();
  void Apparier(uint32_t ARencontre1, uint32_t ARencontre2);
  bool EstAppariee(uint32_t ARencontre) const;
  uint32_t Appariee(uint32_t ARencontre) const;
  uint32_t PremierResponsable(uint32_t ARencontre) const;
  // The meetings made; with AResponsable, linked to him alone.
  std::vector<uint32_t> CreerRencontres(const std::set<uint32_t>& AMatieres,
                                        uint32_t AResponsable = 0);
  // A meeting for the separated partner of the meeting's first guardian; 0 when he has none.
  uint32_t CreerRencontrePourAutreResponsable(uint32_t ARencontre);
  void EquilibrerRencontres();
  void MettreAJourMatieres(size_t ANombre);
  // Leaves the meeting only links about the subject, making one when none is left.
  void GarderSeulementMatiere(uint32_t ARencontre, uint32_t AMatiere);
  void LierMatiere(uint32_t ARencontre, uint32_t AMatiere);

  TServiceRencontreDirect& FServiceRencontre;
  TBaseXiMrv& FBaseXiMrv;
  uint32_t FNoMatiereVide = 0;
  uint32_t FNoSession = 0;
  TypeDomaine FDomaineDeLaSession;
  TDateTime FDateDebut = 0;
  TDateTime FDateFin = 0;
  uint32_t FDureeParDefaut = 0;
  bool FDoublerDureeParDefaut = false;
  TypeGenreChoixMatiereRencontre FChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  bool FAvecCoursExceptionnels = false;
  bool FAvecCoursGAEV = false;
  uint32_t FChoixResponsable = 0;

  uint32_t FNoEleve = 0;
  bool FRencontresSeparees = false;
  bool FForcerPasRencontre = false;
  TypeDomaine FDomainePresence;
  TListeMatiereDureeParRessource FListeMatiereDureeParProf;
  uint32_t FNoProfesseur = 0;
  std::vector<uint32_t> FResponsables;
  std::map<uint32_t, std::vector<uint32_t>> FRencontresParMatiereExistantes;
  std::vector<uint32_t> FRencontresExistantes;
  std::map<uint32_t, uint32_t> FAutreResponsableEleveSepareParResponsable;
  bool FDoublerDureeParDefautATraiter = false;
  std::map<uint32_t, uint32_t> FAutreRencontreAutreResponsableParRencontre;
  TypeGenreChoixMatiereRencontre FChoixMatiereRencontreATraiter = GCMR_LaPlusEnseignee;
  std::set<uint32_t> FMatieresATraiter;
  std::set<uint32_t> FRencontresTraitees;
  std::map<uint32_t, std::vector<uint32_t>> FMatieresModifieesParRencontreExistante;
};

}  // namespace calvane
