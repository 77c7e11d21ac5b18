#pragma once

// A pupil's periods of training in a company as the vocational booklet sums them up: a heading
// per school year, the latest first, then per period of an internship a sub-title row and the
// internship's row with the company, the content, the dates and the appraisals of the teachers
// and tutors. Built from the internships, never written back.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/stages/TableMrv_Stage.h"

namespace calvane {

class TBaseXiMrv;

struct TypeAffichageRecapitulatifStage {
  uint32_t FNumeroEleve = 0;
  uint32_t FNumeroStage = 0;
  uint32_t FNumeroSession = 0;
  uint32_t FNumeroSujet = 0;
  uint32_t FNumeroEntreprise = 0;
  TDateTime FDateDebut = 0;
  TDateTime FDateFin = 0;
  TypeEtatStage EtatStage = ST_AVenir;
  std::string FNomPrenomEleve;
  std::string FNomClasse;
  std::string FSujetStage;
  std::string FNomEntreprise;
  // 0 for a year's heading.
  uint32_t FNumeroPere = 0;
  std::string StrDates;
  std::string StrProfesseursAppreciations;
  std::string StrMDSAppreciations;
  std::string StrEtatStage;
  std::string StrSession;
  bool FEstVisible = false;
  int32_t FAnnee = 0;
  bool FEstDeploye = false;
  bool FEstSoustitre = false;
};

class TXiAffichageRecapitulatifStage {
 public:
  // AAujourdhui dates the internships' states.
  TXiAffichageRecapitulatifStage(TBaseXiMrv& ABase, TDateTime AAujourdhui)
      : FBase(ABase), FAujourdhui(AAujourdhui) {}

  void RemplirPourEleve(uint32_t AEleve);
  int32_t NombreDeLignesVisibles() const;
  // The row at display line ALigne (from 1) and its record; false and a cleared record past
  // the end.
  bool LigneAffichee(int32_t ALigne, uint32_t& ANumero,
                     TypeAffichageRecapitulatifStage& ALigneLue) const;
  // The year's heading, made visible, or a new one.
  uint32_t LigneDAnnee(int32_t AAnnee);
  uint32_t LigneDeStage(uint32_t AStage, TDateTime ADateDebut) const;
  uint32_t LigneSousTitre(uint32_t AStage, TDateTime ADateDebut) const;
  void MasquerTout();
  bool EstDeployee(uint32_t ALigne) const;
  // Rows count from 1.
  const TypeAffichageRecapitulatifStage& Ligne(uint32_t ANumero) const {
    return FLignes.at(ANumero - 1);
  }

  // The text trimmed between the bold marks, then CR LF; empty for a blank text.
  static std::string NomEnGras(const std::string& ATexte);

 private:
  void AjouterStages(const std::vector<uint32_t>& AStages);
  bool InitialiserLigne(uint32_t AStage, const TypeIntervalDateTime& APeriode, bool AEstSoustitre,
                        TypeAffichageRecapitulatifStage& ALigne);
  void RafraichirLigne(TypeAffichageRecapitulatifStage& ALigne,
                       const TypeIntervalDateTime& APeriode);
  int32_t AnneeDeLigne(const TypeStage& AStage, TDateTime ADateDebut) const;
  uint32_t Chercher(uint32_t AStage, TDateTime ADateDebut, bool ASoustitre) const;
  // The visible rows in display order.
  std::vector<uint32_t> OrdreAffichage() const;

  TBaseXiMrv& FBase;
  TDateTime FAujourdhui;
  uint32_t FEleve = 0;
  std::vector<TypeAffichageRecapitulatifStage> FLignes;
};

}  // namespace calvane
