#pragma once

// The grade of a pupil in an assessment.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;
class TXiDevoir;
class TXiEleve;

struct TypeNoteDEleve {
  uint32_t Ident = 0;
  uint16_t Note = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroDevoir = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNoteDEleve, (), (Ident, Note, NumeroEleve, NumeroDevoir))
TReferences<TReference<&TypeNoteDEleve::NumeroEleve, TXiEleve>,
            TReference<&TypeNoteDEleve::NumeroDevoir, TXiDevoir>>
ReferencesArticle(const TypeNoteDEleve*);

class TXiNoteDEleve : public TXiMrv<TypeNoteDEleve> {
  CALVANE_CLASSE(TXiNoteDEleve, TXiMrv<TypeNoteDEleve>)

 public:
  static std::unique_ptr<TXiNoteDEleve> CreerDansBase(TBaseXi& ABase);
  // Grades by assessment then pupil. Not unique: two grades whose references
  // were lost on reading both keep (0, 0) and must still load.
  TXiNoteDEleve(TXiEleve& AEleves, TXiDevoir& ADevoirs);

  // A grade whose pupil or assessment could not be found when read keeps 0.
  void DeclarerReferencements() override {
    DeclarerReferencement("NumeroEleve", &FEleves, true);
    DeclarerReferencement("NumeroDevoir", &FDevoirs, true);
  }

  TIndex& IndexDevoirEleve() const { return *FIndexDevoirEleve; }

  // The grade row of the pair; 0 when none.
  uint32_t ChercherNote(uint32_t ADevoir, uint32_t AEleve);
  std::vector<uint32_t> ListerNotesDuDevoir(uint32_t ADevoir);
  std::vector<uint32_t> ListerNotesDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerElevesDuDevoir(uint32_t ADevoir);
  std::vector<uint32_t> ListerDevoirsDeLEleve(uint32_t AEleve);
  // The grade as a signed value; -2 (no grade) for a missing row.
  int16_t GetNote(uint32_t ANote) const;
  uint32_t GetDevoir(uint32_t ANote) const;
  // The date of its assessment; 0 when either is missing.
  TDateTime DateDeLaNote(uint32_t ANote) const;
  // Absent (-3) or not graded (-5).
  bool EstAbsentOuNonNote(uint32_t ANote) const;
  bool EstNoteNumerique(uint32_t ANote) const;
  // The pupils of the assessment's grades that are neither absent nor not graded, sorted.
  std::vector<uint32_t> ListerElevesNotesSansAbsence(uint32_t ADevoir);
  // The pupil's grades in assessments dated within the bounds; none when ADateFin <= 0.
  std::vector<uint32_t> ListerNotesDeLEleveEntreDates(uint32_t AEleve, TDateTime ADateDebut,
                                                      TDateTime ADateFin);
  // The pupil's grade in each assessment the service owns, sorted.
  std::vector<uint32_t> ListerNotesDeLEleveDansService(uint32_t AService, uint32_t AEleve);
  // The latest and the earliest date of the grades given that are not
  // absences and fall within the bounds: 0, and 2^63, when none.
  TDateTime DateDerniereNoteDeNotesSansAbsenceEntreLesDates(const std::vector<uint32_t>& ANotes,
                                                            TDateTime ADateDebut,
                                                            TDateTime ADateFin) const;
  TDateTime DatePremiereNoteDeNotesSansAbsenceEntreLesDates(const std::vector<uint32_t>& ANotes,
                                                            TDateTime ADateDebut,
                                                            TDateTime ADateFin) const;
  TDateTime DateDerniereNoteDeLEleve(uint32_t AEleve, TDateTime ADateDebut, TDateTime ADateFin);
  TDateTime DatePremiereNoteDeLEleve(uint32_t AEleve, TDateTime ADateDebut, TDateTime ADateFin);

  // The pupil's assessments published by ADateLimite, the most recently
  // published first, at most ANombreMax; with ANumeriquesSeulement only
  // those of a numeric grade, with AVisiblesDansReleve only those the
  // class's transcript shows.
  std::vector<uint32_t> ListerDerniersDevoirsDeLEleve(uint32_t AEleve, uint32_t AClasse,
                                                      bool ANumeriquesSeulement,
                                                      bool AVisiblesDansReleve, int32_t ANombreMax,
                                                      TDateTime ADateLimite);

  // What the earliest-date questions answer when there is no date.
  static constexpr TDateTime kAucuneDate = 9223372036854775808.0;

 private:
  // The dates of the grades given that are not absences and fall within the bounds.
  std::vector<TDateTime> DatesSansAbsence(const std::vector<uint32_t>& ANotes, TDateTime ADateDebut,
                                          TDateTime ADateFin) const;

  TXiEleve& FEleves;
  TXiDevoir& FDevoirs;
  TIndex* FIndexDevoirEleve;
  TIndex* FIndexEleveDevoir;
};

}  // namespace calvane
