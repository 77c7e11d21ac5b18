#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/valeurs/UtilitairesCalculFraction.h"

namespace calvane {

class TBaseXiMrv;

enum TypeQualificatifReponse : uint8_t { qrBonne, qrBonnePartielle, qrFausse, qrSansReponse };

struct TypeInfosReponse {
  TFraction Note;
  TypeQualificatifReponse Qualificatif = qrSansReponse;
};

// One run and one pupil concerned by it.
struct TypeLigneResultat {
  int32_t ChampTri = 0;
  uint32_t NumeroExecutionQCM = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroClasse = 0;
  std::string NomPrenomEleve;
  std::string ClasseEleve;
  TDateTime DateExeQCM = 0;
  int32_t Ressenti = -1;
  std::map<int32_t, TypeInfosReponse> InfosReponseParQuestion;
  // -1/1 while no answer was given.
  TFraction NoteQCM{-1, 1};
  int32_t DureeDeReponseMinutes = 0;
};

// The results of quiz runs, one row per run and pupil concerned, with per-question counters
// and the averages of the set. Lives for one request; main thread only.
class TAffichageResultatsQCM {
 public:
  using TElevesConcernes = std::function<std::vector<uint32_t>(uint32_t AExecution)>;

  // AElevesConcernes gives the pupils of a run (by default those the quiz queries give);
  // ARessentiAvecEtoiles averages the feelings instead of counting the positive ones.
  TAffichageResultatsQCM(TBaseXiMrv& ABase, bool ARessentiAvecEtoiles,
                         TElevesConcernes AElevesConcernes = {});

  // Whether the runs can be shown together; AMessage tells why not.
  bool VerifierSelection(const std::vector<uint32_t>& AExecutions, std::string& AMessage) const;
  void Remplir(const std::vector<uint32_t>& AExecutions);

  // Orders the rows and numbers them in ChampTri: mode 0 by the run's date, then the pupil in
  // the pupil table's order (names, then birth date); 1 by the run's date, then the class in
  // the class table's order; 2 by the score of question AQuestion, highest first, a missing
  // answer counting -1; 3 by the total score, highest first (no answer: -1); 4 by the answering
  // time, shortest first; 5 by the feeling, highest first. Equal rows keep their order; another
  // mode changes nothing. Remplir orders in mode 0.
  void Trier(int32_t AMode, int32_t AQuestion = 0);
  int32_t ModeTri() const { return FModeTri; }
  // The question of mode 2.
  int32_t QuestionTri() const { return FQuestionTri; }

  const std::vector<TypeLigneResultat>& Lignes() const { return FLignes; }
  // Per question of the quiz, the count of each qualifier.
  const std::vector<std::array<int32_t, 4>>& TotauxParQuestion() const { return FTotaux; }
  const std::vector<uint16_t>& PointsParQuestion() const { return FPoints; }
  double MoyenneNote() const { return FMoyenneNote; }
  int32_t MoyenneDuree() const { return FMoyenneDuree; }
  int32_t Ressenti() const { return FRessenti; }
  int32_t DureeMaxMinutes() const { return FDureeMaxMinutes; }
  int32_t NombrePoints() const { return FNombrePoints; }
  int32_t NombreEleves() const { return FNombreEleves; }
  bool PlusieursClasses() const { return FPlusieursClasses; }
  bool AvecRessenti() const { return FAvecRessenti; }
  // Whether the run is graded (its mode is not "no grade").
  bool EstNotee(uint32_t AExecution) const;

 private:
  void Vider();

  TBaseXiMrv& FBase;
  bool FRessentiAvecEtoiles;
  TElevesConcernes FElevesConcernes;
  std::vector<TypeLigneResultat> FLignes;
  std::vector<std::array<int32_t, 4>> FTotaux;
  std::vector<uint16_t> FPoints;
  double FMoyenneNote = 0;
  int32_t FMoyenneDuree = 0;
  int32_t FRessenti = 0;
  int32_t FDureeMaxMinutes = 0;
  int32_t FNombrePoints = 0;
  int32_t FNombreEleves = 0;
  bool FPlusieursClasses = false;
  bool FAvecRessenti = false;
  int32_t FModeTri = 0;
  int32_t FQuestionTri = 0;
};

// Whole minutes from the start to the stop, seconds dropped: days x 1440 + hours x 60 + minutes.
int32_t DureeEnMinutesQCM(TDateTime ADebut, TDateTime AFin);
// The exact sum of fractions gathered by denominator: over the product of the denominators.
TFraction SommeFractionsExacte(const TDictionnaireFractions& ATermes);

}  // namespace calvane
