#pragma once

// General averages over the subject lines of one meta-subject (a pole of
// subjects) or of a set of them: of the current pupil, of the current class,
// of the current level's classes, and the exam average of a meta-subject.
// Main thread only; rows and context are put back.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/notes/Note.h"

namespace calvane {

// The current pupil's subject lines of the context dates whose subject is of
// the meta-subject (AParLiensEleve: through his own links to it when he has
// any) and, with AProfesseur, that the teacher teaches.
TypeEnsembleCardinal ServicesMetaMatieresDeLEleve(TBaseXi& ABase,
                                                  const TypeEnsembleCardinal& AMetaMatieres,
                                                  uint32_t AProfesseur, uint32_t AClasse,
                                                  bool AParLiensEleve = false);
// The current pupil's average over those lines; -1 when none.
void CalculerMoyennesGeneralesMetaMatieres(TBaseXi& ABase,
                                           const TypeEnsembleCardinal& AMetaMatieres,
                                           uint32_t AProfesseur, uint32_t AClasse, TypeNote& AHyper,
                                           TypeNote& ANette, TypeNote& ABrute,
                                           TDateTime ADatePublication, bool AParLiensEleve = false);
void CalculerMoyennesGeneralesMetaMatiere(TBaseXi& ABase, uint32_t AMetaMatiere,
                                          uint32_t AProfesseur, uint32_t AClasse, TypeNote& AHyper,
                                          TypeNote& ANette, TypeNote& ABrute,
                                          TDateTime ADatePublication);
void CalculerMoyennesGeneralesMetaMatiereBrevet(TBaseXi& ABase, uint32_t AMetaMatiere,
                                                uint32_t AProfesseur, uint32_t AClasse,
                                                TypeNote& AHyper, TypeNote& ANette,
                                                TypeNote& ABrute, TDateTime ADatePublication);
// The same with each service average annual.
void CalculerMoyennesGeneralesMetaMatiereAnnee(TBaseXi& ABase, uint32_t AMetaMatiere,
                                               uint32_t AProfesseur, uint32_t AClasse,
                                               TypeNote& AHyper, TypeNote& ANette, TypeNote& ABrute,
                                               TDateTime ADatePublication);
void CalculerMoyennesGeneralesMetaMatiereBrevetAnnee(TBaseXi& ABase, uint32_t AMetaMatiere,
                                                     uint32_t AProfesseur, uint32_t AClasse,
                                                     TypeNote& AHyper, TypeNote& ANette,
                                                     TypeNote& ABrute, TDateTime ADatePublication);
// The plain mean of the current class's pupils' meta-subject averages; -1
// when the class has no service of the meta-subjects (taught by AProfesseur).
void CalculerMoyennesMetaMatieresClasse(TBaseXi& ABase, const TypeEnsembleCardinal& AMetaMatieres,
                                        uint32_t AProfesseur, TypeNote& ABrute, TypeNote& AHyper,
                                        TypeNote& ANette, TDateTime ADatePublication);
void CalculerMoyennesMetaMatiereClasse(TBaseXi& ABase, uint32_t AMetaMatiere, uint32_t AProfesseur,
                                       TypeNote& ABrute, TypeNote& AHyper, TypeNote& ANette,
                                       TDateTime ADatePublication);
// The plain mean of the class averages of the current level's classes.
void CalculerMoyennesMetaMatiereNiveau(TBaseXi& ABase, uint32_t AMetaMatiere, uint32_t AProfesseur,
                                       TypeNote& ABrute, TypeNote& AHyper, TypeNote& ANette,
                                       TDateTime ADatePublication);
// The current pupil's exam average of the meta-subject, rounded as the exam
// settings say: the sport average for sport (but in the agricultural
// vocational series), else the annual meta-subject average.
void CalculerMoyenneBrevetMetaMatiere(TBaseXi& ABase, TypeNote& AMoyenne, uint32_t AMetaMatiere,
                                      uint32_t AClasse, TDateTime ADatePublication);

}  // namespace calvane
