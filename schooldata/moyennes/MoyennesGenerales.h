#pragma once

// Pupils' service averages combined: a pupil's general average, a class's
// or a group's average in a service with a pupil's rank, a class's general
// average, a service's extremes, and the same for another period or choice
// through wrappers that change the grading context for one computation. A
// service average is the pupil's average in the service (the annual one
// when the context asks for the whole year). Every procedure puts back the
// current rows it moves and the context it changes. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/notes/TableauDeNotes.h"

namespace calvane {

// The current pupil's service average for the context: annual when the
// context's choice is the whole year.
void CalculerMoyennesServiceDuContexte(TBaseXi& ABase, uint32_t AService, uint32_t AProfesseur,
                                       uint32_t AClasse, TypeNote& AHyper, TypeNote& ANette,
                                       TypeNote& ABrute, TDateTime ADatePublication,
                                       bool AAvecServicesRattaches = true,
                                       bool AAvecSousServices = true);

// The current pupil's general average over the subject services of the
// set; -1 for all three when none; coefficients all 0 count 1.00 each.
void CalculerMoyennesGeneralesServices(TBaseXi& ABase, const TypeEnsembleCardinal& AServices,
                                       uint32_t AProfesseur, uint32_t AClasse, TypeNote& AHyper,
                                       TypeNote& ANette, TypeNote& ABrute,
                                       TDateTime ADatePublication);
// Over the current pupil's subject lines of the context dates (of AClasse
// or without class when AClasse is given), rounded as the class rounds the
// period.
void CalculerMoyennesGeneralesEleve(TBaseXi& ABase, uint32_t AProfesseur, uint32_t AClasse,
                                    TypeNote& ABrute, TypeNote& AHyper, TypeNote& ANette,
                                    TDateTime ADatePublication);
void CalculerMoyennesGeneralesDeLEleve(TBaseXi& ABase, uint32_t AEleve, uint32_t AClasse,
                                       TypeNote& ABrute, TypeNote& AHyper, TypeNote& ANette,
                                       TDateTime ADatePublication);

// What one pass over the pupils of a class or a group gives, whoever is ranked: the three
// averages, the table handed to callers, the net averages the ranks are read from and each
// pupil's own net average. Computed is false when the base has no average requests.
struct TypeMoyennesDesEleves {
  bool Calculees = false;
  TypeNote Hyper = KNoteSansValeur;
  TypeNote Nette = KNoteSansValeur;
  TypeNote Brute = KNoteSansValeur;
  TypeTableauDeNotes Table;
  // The net averages the ranks are read from, when they are not Table itself: Table holds them
  // as ordinary grades unless the service is optional.
  TypeTableauDeNotes Nettes;
  bool NettesDansTable = false;
  TypeNote Bareme = 0;
  std::vector<std::pair<uint32_t, TypeNote>> NettesParEleve;

  // AEleve's rank among the pupils, 0 for no pupil.
  int32_t Rang(uint32_t AEleve) const;
  // AEleve's own net average of the pass, the one his card shows; null when he was not among
  // the pupils.
  const TypeNote* NetteDe(uint32_t AEleve) const;
  // The outputs of the procedures below for AEleveRang; ATable, when given, is left alone
  // when nothing was computed.
  void Donner(uint32_t AEleveRang, TypeTableauDeNotes* ATable, int32_t& ARang, TypeNote& AHyper,
              TypeNote& ANette, TypeNote& ABrute) const;
};

// The passes behind CalculerMoyennesClasseService (the current class),
// CalculerMoyennesGroupeService (the current group) and CalculerMoyennesGeneralesClasse.
TypeMoyennesDesEleves MoyennesClasseServiceDesEleves(TBaseXi& ABase, uint32_t AService,
                                                     bool AAvecSousServices,
                                                     TDateTime ADatePublication,
                                                     bool AAvecServicesRattaches);
TypeMoyennesDesEleves MoyennesGroupeServiceDesEleves(TBaseXi& ABase, uint32_t AService,
                                                     bool AAvecSousServices,
                                                     bool ASansRechercheClasse,
                                                     TDateTime ADatePublication,
                                                     bool AAvecServicesRattaches);
TypeMoyennesDesEleves MoyennesGeneralesClasseDesEleves(TBaseXi& ABase, uint32_t AClasse,
                                                       uint32_t AProfesseur, bool AAnnuelle,
                                                       TDateTime ADatePublication);

// The current class's average in the service over its pupils of the
// context dates, rounded by the service's class-average rounding; the rank
// of AEleveRang (0 when none or not numeric); ATable, when given, receives
// every pupil's net average in pupil order.
void CalculerMoyennesClasseService(TBaseXi& ABase, uint32_t AService, uint32_t AEleveRang,
                                   bool AAvecSousServices, TypeTableauDeNotes* ATable,
                                   int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                   TypeNote& ABrute, TDateTime ADatePublication,
                                   bool AAvecServicesRattaches = true);
// The same over the current group's pupils, each through his class at the
// context's end unless ASansRechercheClasse.
void CalculerMoyennesGroupeService(TBaseXi& ABase, uint32_t AService, uint32_t AEleveRang,
                                   bool AAvecSousServices, TypeTableauDeNotes* ATable,
                                   int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                   TypeNote& ABrute, bool ASansRechercheClasse,
                                   TDateTime ADatePublication, bool AAvecServicesRattaches = true);

// The plain mean of the pupils' general averages (annual ones in mode 1).
void CalculerMoyennesGeneralesClasse(TBaseXi& ABase, uint32_t AClasse, uint32_t AProfesseur,
                                     uint32_t AEleveRang, TypeTableauDeNotes* ATable,
                                     int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                     TypeNote& ABrute, int32_t AMode);
void CalculerMoyennesGeneralesClasseCourante(TBaseXi& ABase, uint32_t AProfesseur,
                                             uint32_t AEleveRang, TypeNote& ABrute, int32_t& ARang,
                                             TypeNote& AHyper, TypeNote& ANette,
                                             TDateTime ADatePublication);

// The highest and lowest pupils' averages in the current service; -2 when
// none is numeric.
void CalculerExtremesService(TBaseXi& ABase, uint32_t AClasse, TypeNote& ABruteBasse,
                             TypeNote& ABruteHaute, bool AAvecServicesRattaches,
                             bool AAvecSousServices, TypeNote& AHyperHaute, TypeNote& AHyperBasse,
                             TypeNote& ANetteHaute, TypeNote& ANetteBasse,
                             TDateTime ADatePublication);

// Runs AFaire with the period and the choice given set and the selection
// rebuilt; the whole context is put back however AFaire ends.
void AvecContexteTemporaire(TBaseXi& ABase, std::optional<uint32_t> APeriode,
                            std::optional<TypeChoixNotation> AChoix,
                            const std::function<void()>& AFaire);

void CalculerMoyennesEleveServiceDePeriode(TBaseXi& ABase, uint32_t AEleve, uint32_t AService,
                                           uint32_t AProfesseur, uint32_t AClasse,
                                           TDateTime ADatePublication, TypeNote& AHyper,
                                           TypeNote& ANette, TypeNote& ABrute,
                                           TypeChoixNotation AChoix, uint32_t APeriode);
void CalculerMoyennesClasseServicePourClasse(TBaseXi& ABase, uint32_t AClasse, uint32_t AService,
                                             uint32_t APeriode, TDateTime ADatePublication,
                                             TypeTableauDeNotes* ATable, int32_t& ARang,
                                             uint32_t AEleveRang, TypeNote& AHyper,
                                             TypeNote& ANette, TypeNote& ABrute,
                                             TypeChoixNotation AChoix);
void CalculerMoyennesGeneralesEleveDePeriode(TBaseXi& ABase, uint32_t AEleve, uint32_t AProfesseur,
                                             uint32_t AClasse, uint32_t APeriode, TypeNote& AHyper,
                                             TypeNote& ANette, TypeNote& ABrute);
void CalculerMoyennesGeneralesClassePeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t AProfesseur,
                                            uint32_t AEleveRang, TypeTableauDeNotes* ATable,
                                            int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                            TypeNote& ABrute, uint32_t APeriode);
void CalculerMoyennesGeneralesClasseAnnee(TBaseXi& ABase, uint32_t AClasse, uint32_t AProfesseur,
                                          uint32_t AEleveRang, TypeTableauDeNotes* ATable,
                                          int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                          TypeNote& ABrute);

void CalculerMoyennesClasseServicePeriode(TBaseXi& ABase, uint32_t AService, uint32_t APeriode,
                                          TypeChoixNotation AChoix, TypeTableauDeNotes* ATable,
                                          TypeNote& AHyper, TypeNote& ANette, TypeNote& ABrute);
void CalculerMoyennesClasseServiceAnnee(TBaseXi& ABase, uint32_t AClasse, uint32_t AService,
                                        uint32_t AEleveRang, TypeTableauDeNotes* ATable,
                                        int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                        TypeNote& ABrute, bool AAvecSousServices,
                                        bool AAvecServicesRattaches);
void CalculerMoyennesGroupeServiceAnnee(TBaseXi& ABase, uint32_t AGroupe, uint32_t AService,
                                        uint32_t AEleveRang, TypeTableauDeNotes* ATable,
                                        int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                        TypeNote& ABrute, bool ASansRechercheClasse,
                                        bool AAvecServicesRattaches, bool AAvecSousServices);
void CalculerMoyennesGroupeServicePeriode(TBaseXi& ABase, uint32_t AGroupe, uint32_t AService,
                                          uint32_t APeriode, TypeTableauDeNotes* ATable,
                                          int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                          TypeNote& ABrute, bool ASansRechercheClasse,
                                          bool AAvecServicesRattaches, bool AAvecSousServices,
                                          uint32_t AEleveRang);
void CalculerMoyennesGeneralesClasseCourantePeriode(TBaseXi& ABase, uint32_t AProfesseur,
                                                    uint32_t APeriode, TypeNote& ABrute,
                                                    TypeNote& AHyper, TypeNote& ANette);
// The pupil's annual service average, periods from the last.
void CalculerMoyennesEleveServiceAnnee(TBaseXi& ABase, uint32_t AEleve, uint32_t AService,
                                       uint32_t AProfesseur, TypeNote& AHyper, TypeNote& ANette,
                                       TypeNote& ABrute, TypeTableauDeNotes* ATable,
                                       uint32_t AClasse);
void CalculerMoyennesGeneralesAnnuellesDeLEleve(TBaseXi& ABase, uint32_t AEleve,
                                                uint32_t AProfesseur, uint32_t AClasse,
                                                TypeTableauDeNotes* ATable, TypeNote& AHyper,
                                                TypeNote& ANette, TypeNote& ABrute,
                                                TDateTime ADatePublication);

}  // namespace calvane
