#pragma once

// What the constraints that add up places per morning, afternoon and day
// share: for each start, what the course itself adds against each
// threshold, what the cousins already hold, and the refusal of the starts
// whose total would go beyond. With twin weeks, each week counts with its
// twin of the same fortnight against doubled thresholds.

#include <array>
#include <cstdint>
#include <memory>

#include "timetable/contexte/MrvInfosDemiJournees.h"
#include "timetable/contraintes/MrvContrainteCours.h"
#include "timetable/valeurs/CumulParPlace.h"

namespace calvane {

struct TypeContributionDJ {
  int32_t Matin = 0;
  int32_t Soir = 0;
  int32_t Joker = 0;
  int32_t Journee = 0;
  int32_t JokerMatin = 0;
  int32_t JokerSoir = 0;
};

class TContrainteCumulDemiJournee : public TContrainteIndirecteCours {
 public:
  TContrainteCumulDemiJournee(TBaseXiMrv* ABase, const TypeDiagnostics& ADiagnostics,
                              TypeDiagnostic ADiagnosticPourViolation,
                              bool ACumulerSemainesJumelles,
                              TContrainte* AContrainteMere = nullptr);
  ~TContrainteCumulDemiJournee() override;

  std::string StrPourTrace() const override;
  // Never twin weeks for a substitute.
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  bool CumulerSemainesJumelles() const { return FCumulerSemainesJumelles; }

 protected:
  enum TypeMesure : uint8_t { mdjMatin, mdjSoir, mdjMatinOuSoir, mdjJournee };

  virtual TypeContributionDJ ContributionCoursAEvaluer(int32_t ASemaine,
                                                       const TypeDJEmpietees& AEmpietees);
  virtual TypeContributionDJ ContributionCousin(int32_t ASemaine, uint32_t AJour,
                                                const TypeContributionDJ& ACousin);
  // Thresholds of 0 are not checked; the tolerance adds half a sequence.
  void InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir, bool ATolerance,
                         const TypeDomaine& ADomaine, uint32_t ASeuilJournee);
  void CumulerCousin(const TypeDomaine& ADomaine, bool AAvecGenants);
  void AppliquerCumuls(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                       TypeGenreDiagnostic AGenre, TypeDiagnostic ADiagMatinOuSoir,
                       TypeDiagnostic ADiagSoir, TypeDiagnostic ADiagMatin,
                       TypeDiagnostic ADiagJournee);
  // The seuils once doubled or tolerated, for tests and traces.
  uint32_t SeuilMatin() const { return FSeuilMatin; }
  bool SeuilDemiJourneeActif() const { return FSeuilMatinActif || FSeuilSoirActif; }
  bool SeuilJourneeActif() const { return FSeuilJourneeActif; }

  uint32_t FMatiere1 = 0;
  uint32_t FMatiere2 = 0;

 private:
  void Ajouter(int32_t ASemaine, uint32_t AJour, const TTableauDomaine* AGenants,
               const TypeContributionDJ& AContribution, uint32_t ACoursPere);
  int32_t Jumelle(int32_t ASemaine) const;

  std::unique_ptr<TCumulParPlace> FCumulMatin;
  std::unique_ptr<TCumulParPlace> FCumulSoir;
  std::unique_ptr<TCumulParPlace> FCumulJoker;
  std::unique_ptr<TCumulParPlace> FCumulJournee;
  std::unique_ptr<TCumulParPlace> FCumulJokerMatin;
  std::unique_ptr<TCumulParPlace> FCumulJokerSoir;
  bool FSeuilMatinActif = false;
  bool FSeuilSoirActif = false;
  bool FSeuilJourneeActif = false;
  bool FCumulerSemainesJumelles;
  uint32_t FSeuilMatin = 0;
  TypeDomaine FDomaineRechercheJumelles;
  std::array<int32_t, 53> FAutreSemaineMemeQuinzaine{};
};

// The hours of a teacher or a class per day, morning and afternoon.
class TContrainteMaxHeureRessource : public TContrainteCumulDemiJournee {
 public:
  TContrainteMaxHeureRessource(TBaseXiMrv* ABase, bool ACumulerSemainesJumelles);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

}  // namespace calvane
