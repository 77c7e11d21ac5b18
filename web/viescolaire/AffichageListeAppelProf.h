#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/moyennes/Service.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/viescolaire/TypesEvenementsVieScolaire.h"

namespace calvane {

class TBaseXiMrv;

// Why a pupil is convoked on the day of a roll call.
enum TypeConvocation : uint8_t { cvsPersonnel = 0, cvsAuto = 1 };
using TypesConvocation = TEnsemble<TypeConvocation, cvsPersonnel, cvsAuto>;

// The counter of one observation kind for one pupil of a roll call.
struct TObservationObject {
  int32_t NbObservationPeriodeMatiere = 0;
  // The pupil's individual observation of that kind within the roll call's period; 0 when none.
  uint32_t ObservationIndEleve = 0;
  // The observation kind.
  uint32_t Observation = 0;
};

// One pupil of a roll call: what school life already knows of him for the lesson. Events are
// row numbers of their tables, 0 when none.
struct TypeAffLigneEleveAppel {
  int32_t ChampTri = 0;
  bool ModifAbsenceVSAutorisee = false;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroCours = 0;
  uint32_t NumeroProfesseur = 0;
  std::string NomPrenomEleve;
  bool AbsentAuDernierCoursDuProf = false;
  TypesConvocation EstConvoque;
  bool AvecMemoValide = false;
  int32_t NbAbsencesPeriodeMatiere = 0;
  int32_t NbRetardsPeriodeMatiere = 0;
  int32_t NbExclusionsPeriodeMatiere = 0;
  int32_t NbPsgsInfirmeriePeriodeMatiere = 0;
  int32_t NbPunitionsPeriodeMatiere = 0;
  uint32_t Absence = 0;
  uint32_t Retard = 0;
  uint32_t Exclusion = 0;
  uint32_t PsgInfirmerie = 0;
  uint32_t Punition = 0;
  uint32_t ProgPunition = 0;
  uint32_t DevoirARendre = 0;
  uint32_t ProgDevoirARendre = 0;
  TypeGenrePunition GenrePunition = GP_ExclusionCours;
  uint32_t ConvocationVS = 0;
  uint32_t Dispense = 0;
  uint32_t ExcluSanction = 0;
  // By observation kind; owned by the row.
  std::map<uint32_t, TObservationObject> ListeObservationsObjects;
};

// Who takes the roll call and what he may see and change: kept by the table for its lock test.
struct TypeContexteListeAppel {
  TypeGenreIndividuAuteur GenreAuteur = GIA_Professeur;
  uint32_t NumeroAuteur = 0;
  // The individual taking the roll call.
  uint32_t NumeroProfesseur = 0;
  // One mode per column (by TypeColonneDetail), then one per observation genre.
  std::array<uint8_t, 9> ModesColonnes{};
  std::array<uint8_t, 3> ModesObservations{};
  bool SansCours = false;
  // The connected user, whose rights gate the entry of absences and lateness.
  TUtilisateurCourantService Utilisateur;
};

// What a roll call covers: its lesson (0 for a roll call of a class or a group), its year places
// and the date from which events are counted.
struct TypeDemandeListeAppel {
  uint32_t Cours = 0;
  uint32_t PremierePlace = 0;
  uint32_t DernierePlace = 0;
  // Counting starts at the earlier of this date and the roll call's start.
  TDateTime DateComptage = 0;
  // Without a lesson: 1 for a group, 2 for a class, and that group or class.
  uint8_t GenreRessource = 0;
  uint32_t Ressource = 0;
};

// The roll-call display table of one lesson: one row per pupil, read in the pupils' sort
// order. One per roll-call request; main thread only.
class TAffichageListeAppelProf {
 public:
  static constexpr uint8_t KRessourceGroupe = 1;
  static constexpr uint8_t KRessourceClasse = 2;

  explicit TAffichageListeAppelProf(TBaseXiMrv& ABase,
                                    const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : FBase(ABase), FHorloge(AHorloge) {}

  // Empties the table, then gives one row to each pupil of the roll call who is not on an
  // internship that day, with what school life knows of him for the roll call and, for the
  // active columns, his counts of lessons of the lesson's subject concerned since the count
  // date (each event counts 1 in a roll call without lesson).
  void Remplir(const TypeContexteListeAppel& AContexte, const TypeDemandeListeAppel& ADemande);
  // The pupils given a row, and those left out for an internship, by the last filling.
  const TypeEnsembleCardinal& ElevesListes() const { return FElevesListes; }
  const TypeEnsembleCardinal& ElevesEnStage() const { return FElevesEnStage; }
  // The observation kinds the last filling counted, in the order it chose them.
  const std::vector<uint32_t>& ObservationsUtilisees() const { return FObservations; }

  void SetContexte(const TypeContexteListeAppel& AContexte) { FContexte = AContexte; }
  const TypeContexteListeAppel& Contexte() const { return FContexte; }

  // Empties the table (rows and their observation counters) and its pupil sets.
  void Vider() {
    FLignes.clear();
    FElevesListes.Clear();
    FElevesEnStage.Clear();
    FObservations.clear();
  }
  // Adds a row; its sort value is the pupil's rank in the pupils' sort order.
  void AjouterLigne(TypeAffLigneEleveAppel ALigne);
  size_t Nombre() const { return FLignes.size(); }
  // The row at that position of the sort order; a zeroed row when there is none.
  const TypeAffLigneEleveAppel& GetLigne(size_t APosition) const;
  // The row of the pupil; null when he has none.
  const TypeAffLigneEleveAppel* LigneDEleve(uint32_t AEleve) const;

  // True when the cell may not be changed; AObservation is the observation kind of a
  // ccObservation cell.
  bool EstVerrouillee(const TypeAffLigneEleveAppel& ALigne, TypeColonneDetail AColonne,
                      uint32_t AObservation = 0) const;

 private:
  struct TypePeriodeAppel;
  void RemplirLigne(TypeAffLigneEleveAppel& ALigne, const TypePeriodeAppel& APeriode);
  void RemplirAbsences(TypeAffLigneEleveAppel& ALigne, const TypePeriodeAppel& APeriode);
  void RemplirInfirmerie(TypeAffLigneEleveAppel& ALigne, const TypePeriodeAppel& APeriode);
  void RemplirPunitions(TypeAffLigneEleveAppel& ALigne, const TypePeriodeAppel& APeriode);
  void RemplirObservations(TypeAffLigneEleveAppel& ALigne, const TypePeriodeAppel& APeriode);
  // The lessons of the roll call's subject that the pupil has over the year places.
  int32_t CompterCours(uint32_t AEleve, const TypePeriodeAppel& APeriode, uint32_t APlaceDebut,
                       uint32_t APlaceFin);
  bool EstEnStage(uint32_t AEleve, TDateTime AJour) const;
  uint8_t ModeColonne(TypeColonneDetail AColonne, uint32_t AObservation) const;
  bool EstVerrouilleeSaisieAutre(uint32_t ANumeroProfesseurSaisie,
                                 const TypeAffLigneEleveAppel& ALigne) const;

  TBaseXiMrv& FBase;
  const THorlogeSessions& FHorloge;
  TypeContexteListeAppel FContexte;
  TypeEnsembleCardinal FElevesListes;
  TypeEnsembleCardinal FElevesEnStage;
  std::vector<uint32_t> FObservations;
  // Kept in the sort order.
  std::vector<TypeAffLigneEleveAppel> FLignes;
};

}  // namespace calvane
