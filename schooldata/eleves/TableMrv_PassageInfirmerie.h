#pragma once

// The pupils' visits to the school infirmary: when they left and came back,
// who went with them, the kind of intervention, its outcome, and how
// confidential the visit is.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiEleve;
class TXiIssueInterventionInfirmerie;

struct TypePassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime HeureDepart = 0;
  TDateTime HeureRetour = 0;
  uint32_t NumeroAccompagnateur = 0;
  std::string Commentaire;
  bool HorsCours = false;
  uint32_t NumeroTypeIntervention = 0;
  uint32_t NumeroIssueIntervention = 0;
  bool CommentaireConfidentiel = false;
  bool PublicationWeb = false;
  bool Confidentiel = false;
};
BOOST_DESCRIBE_STRUCT(TypePassageInfirmerie, (),
                      (Ident, NumeroEleve, HeureDepart, HeureRetour, NumeroAccompagnateur,
                       Commentaire, HorsCours, NumeroTypeIntervention, NumeroIssueIntervention,
                       CommentaireConfidentiel, PublicationWeb, Confidentiel))

class TXiPassageInfirmerie : public TXiMrv<TypePassageInfirmerie> {
  CALVANE_CLASSE(TXiPassageInfirmerie, TXiMrv<TypePassageInfirmerie>)

 public:
  static std::unique_ptr<TXiPassageInfirmerie> CreerDansBase(TBaseXi& ABase);
  TXiPassageInfirmerie(TBaseXi& ABase, TXiEleve& AEleves, TXiIssueInterventionInfirmerie& AIssues);

  // The table of intervention kinds is looked up once every table exists.
  void DeclarerReferencements() override;

  // The visit of that pupil that left at exactly that time; 0 when none.
  uint32_t PassageDEleveALHeure(uint32_t ANumeroEleve, TDateTime AHeureDepart);
  // The pupil's visits by increasing departure.
  std::vector<uint32_t> PassagesDEleve(uint32_t ANumeroEleve);
  // The visits in which the pupil went along with another.
  std::vector<uint32_t> PassagesAccompagnesPar(uint32_t ANumeroEleve);
  std::vector<uint32_t> PassagesDIssue(uint32_t ANumeroIssue);
  std::vector<uint32_t> PassagesDeTypeIntervention(uint32_t ANumeroType);
  // All the pupil's visits, or only those not confidential, by departure.
  std::vector<uint32_t> PassagesDEleveVisibles(uint32_t ANumeroEleve, bool AAvecConfidentiels);
  // The pupil's visits that left before AFin and came back after ADebut.
  std::vector<uint32_t> PassagesDEleveChevauchant(uint32_t ANumeroEleve, TDateTime ADebut,
                                                  TDateTime AFin);
  // The pupil's visits that left on or after the day of ADebut and came back
  // on or before the day of AFin.
  std::vector<uint32_t> PassagesDEleveSurPeriode(uint32_t ANumeroEleve, TDateTime ADebut,
                                                 TDateTime AFin);
  // Of the visible visits, those that touch a day from ADebut to AFin.
  std::vector<uint32_t> PassagesDEleveSurDates(uint32_t ANumeroEleve, bool AAvecConfidentiels,
                                               TDateTime ADebut, TDateTime AFin);
  // The pupil's visits that left on the day of ADate.
  std::vector<uint32_t> PassagesDEleveDuJour(uint32_t ANumeroEleve, TDateTime ADate);
  // Every pupil's visits by departure whose day is before the day of ADate
  // (or on it, with AInclus).
  std::vector<uint32_t> PassagesAvant(bool AInclus, TDateTime ADate);
  // The visits that left before the day a year before AAujourdhui.
  std::vector<uint32_t> PassagesDePlusDUnAn(TDateTime AAujourdhui);

 private:
  TBaseXi& FBase;
  TXiEleve& FEleves;
  TXiIssueInterventionInfirmerie& FIssues;
  TIndex* FIndexEleveDepart;
  TIndex* FIndexDepart;
  TIndex* FIndexConfidentielEleve;
  TIndex* FIndexAccompagnateur;
  TIndex* FIndexIssue;
  TIndex* FIndexType;
};

}  // namespace calvane
