#pragma once

// Walks over the current school base: each row met is made current and the
// action called with the base and its argument; an action answering true
// stops the walk, whose result is the last answer. Every walk restores the
// current rows it moved on every exit, an exception included. Main thread
// only.

#include <cstdint>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/notation/BaseCouranteNotes.h"

namespace calvane {

// Pupils whose class membership of the current class meets [ADepuis,
// AJusquA]: during the index walk when ADirect, else in ascending number.
bool PourChaqueEleveDeClasse(TBaseXi& ABase, const TypeActionBaseCourante& AAction, void* ADonnees,
                             bool ADirect, TDateTime AJusquA, TDateTime ADepuis);
bool PourChaqueClasseDeLEleve(TBaseXi& ABase, uint32_t AEleve,
                              const TypeActionBaseCourante& AAction, void* ADonnees, bool ADirect,
                              TDateTime AJusquA, TDateTime ADepuis);
// The classes of the current level.
bool PourChaqueClasseDuNiveau(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                              void* ADonnees);
// Through the (class, group) index; without group services the walk ends at
// the first service that has a group.
bool PourChaqueServiceDeClasse(TBaseXi& ABase, uint32_t AClasse,
                               const TypeActionBaseCourante& AAction, void* ADonnees,
                               bool AAvecServicesDeGroupe);
bool PourChaqueServiceDeClasseCourante(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                       void* ADonnees, bool AAvecServicesDeGroupe);
bool PourChaqueServiceDeGroupe(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                               void* ADonnees);
// Every sub-subject service below the current service, at any depth.
bool PourChaqueSousService(TBaseXi& ABase, const TypeActionBaseCourante& AAction, void* ADonnees);
// The children of the current service of its own genre.
bool PourChaqueServiceFrere(TBaseXi& ABase, const TypeActionBaseCourante& AAction, void* ADonnees);
std::vector<uint32_t> ListerSousServices(TBaseXi& ABase, uint32_t AService);
// The services of the current pupil's classes and groups over the span, in
// ascending number.
bool PourChaqueServiceDeLEleve(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                               void* ADonnees, bool ASansHistoireDesArts, TDateTime AJusquA,
                               TDateTime ADepuis);
bool PourChaqueEleveDuService(TBaseXi& ABase, const TypeActionBaseCourante& AAction, void* ADonnees,
                              TDateTime AJusquA, TDateTime ADepuis);
// The service links of the current assessment, the link's service current.
bool PourChaqueRelationDevoirDuDevoir(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                      void* ADonnees);
// The assessments of the current service, its sub-services and its attached
// services that count for the grading context, each once however the walks
// nest; with AProfesseurs, only of the services of those teachers; with
// AUniquementDeMatiere, without the sub-subject services.
bool PourChaqueDevoirDuService(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                               void* ADonnees, const TypeEnsembleCardinal* AProfesseurs,
                               bool AUniquementDeMatiere);

// Over PourChaqueDevoirDuService of the service, for the current pupil (the
// assessments given while he was in the service's class): the assessments
// where he has a grade row, a numeric grade, or each special code.
int32_t NombreDevoirsNotesEleve(TBaseXi& ABase, uint32_t AService,
                                const TypeEnsembleCardinal* AProfesseurs);
int32_t NombreDevoirsNoteNumeriqueEleve(TBaseXi& ABase, uint32_t AService,
                                        const TypeEnsembleCardinal* AProfesseurs);
int32_t NombreDevoirsAbsentEleve(TBaseXi& ABase, uint32_t AService,
                                 const TypeEnsembleCardinal* AProfesseurs);
int32_t NombreDevoirsDispenseEleve(TBaseXi& ABase, uint32_t AService,
                                   const TypeEnsembleCardinal* AProfesseurs);
int32_t NombreDevoirsNonNoteEleve(TBaseXi& ABase, uint32_t AService,
                                  const TypeEnsembleCardinal* AProfesseurs);
int32_t NombreDevoirsInapteEleve(TBaseXi& ABase, uint32_t AService,
                                 const TypeEnsembleCardinal* AProfesseurs);
int32_t NombreDevoirsNonRenduEleve(TBaseXi& ABase, uint32_t AService,
                                   const TypeEnsembleCardinal* AProfesseurs);
int32_t NombreDevoirsService(TBaseXi& ABase, uint32_t AService,
                             const TypeEnsembleCardinal* AProfesseurs);
// All the counts above in one walk, for a caller that needs several of them; Devoirs is
// NombreDevoirsService's.
struct TypeDevoirsEleve {
  int32_t Devoirs = 0;
  int32_t Notes = 0;
  int32_t NotesNumeriques = 0;
  int32_t Absents = 0;
  int32_t Dispenses = 0;
  int32_t NonNotes = 0;
  int32_t Inaptes = 0;
  int32_t NonRendus = 0;
};
TypeDevoirsEleve DevoirsEleve(TBaseXi& ABase, uint32_t AService,
                              const TypeEnsembleCardinal* AProfesseurs);
uint32_t PremierDevoirService(TBaseXi& ABase, uint32_t AService,
                              const TypeEnsembleCardinal* AProfesseurs);
// The link of the assessment to the service when there is exactly one, else 0.
uint32_t DevoirDuServiceDeLaRelation(TBaseXi& ABase, uint32_t ADevoir, uint32_t AService);

// A step of a bounded walk: counts one more and answers whether the count is
// still below the limit.
struct TypeEtatCompteur {
  int32_t Compteur = 0;
  int32_t Limite = 0;
};
bool CompteurSuivant(TypeEtatCompteur& AEtat);

// The 9-bit display mask of a line from its flags.
uint16_t CodeMasqueAffichage(uint8_t ADrapeaux);

}  // namespace calvane
