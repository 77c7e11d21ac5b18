#pragma once

// A pupil's lateness: when, why, how long, and the letters or SMS sent about
// it.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineCompacte.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiLettreType;
class TXiMotifRetard;
class TXiProfesseur;
class TXiPunition;
class TXiSMSType;

// Laid in memory by alignment (its date and text, its numbers, then its flags), without padding,
// as a pupil's absences are; the description keeps the order in which the row is sent and shown.
struct TypeRetard {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  TDateTime DateEcheance = 0;
  TChaineCompacte Justification;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroLettreTypeEntreprise = 0;
  uint32_t NumeroSMSType = 0;
  uint32_t Duree = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPunition = 0;
  uint32_t NumeroMotifParent = 0;
  bool Regle = false;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  bool EnvoyerSMS = false;
};
BOOST_DESCRIBE_STRUCT(TypeRetard, (),
                      (Ident, Place, NumeroEleve, NumeroMotif, Regle, NumeroLettreType,
                       EnvoyerLettre, NumeroLettreTypeEntreprise, EnvoyerLettreEntreprise,
                       DateEcheance, NumeroSMSType, EnvoyerSMS, Duree, NumeroProfesseur,
                       Justification, NumeroPunition, NumeroMotifParent))
template <>
inline constexpr bool kDispositionPropre<TypeRetard> = true;

class TXiRetard : public TXiMrv<TypeRetard> {
  CALVANE_CLASSE(TXiRetard, TXiMrv<TypeRetard>)

 public:
  static std::unique_ptr<TXiRetard> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiRetard(TXiEleve& AEleves, TXiLettreType& ALettresTypes, TXiMotifRetard& AMotifs,
            TXiProfesseur& AProfesseurs, TXiPunition& APunitions, TXiSMSType& ASMSTypes);

  void DeclarerReferencements() override;
  // A new lateness waits for its reason: the predefined reason not yet known.
  void InitialiserNouvelArticle(TypeRetard& AArticle) const override;

  // By place.
  std::vector<uint32_t> RetardsDEleve(uint32_t AEleve);
  // The pupil's row at that place; 0 when none.
  uint32_t RetardDEleveALaPlace(uint32_t AEleve, uint32_t APlace);
  std::vector<uint32_t> RetardsDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> RetardsDeLettreTypeEntreprise(uint32_t ALettreType);
  std::vector<uint32_t> RetardsDeMotif(uint32_t AMotif);
  std::vector<uint32_t> RetardsDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> RetardsDePunition(uint32_t APunition);
  std::vector<uint32_t> RetardsDeSMSType(uint32_t ASMSType);

  // 0 or false when the lateness is missing.
  uint32_t Place(uint32_t ARetard) const;
  uint32_t Duree(uint32_t ARetard) const;
  uint32_t NumeroMotif(uint32_t ARetard) const;
  bool Regle(uint32_t ARetard) const;
  // Its reason is not the one not yet known; false when missing.
  bool EstMotifConnu(uint32_t ARetard);

  // The pupil's rows whose Regle is ARegle, by place.
  std::vector<uint32_t> RetardsDEleveRegles(uint32_t AEleve, bool ARegle);
  // The pupil's rows with APremiere <= Place <= ADerniere, by place.
  std::vector<uint32_t> RetardsDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                 uint32_t ADerniere);
  // Every pupil's rows with APremiere <= Place < ADerniere (the last place
  // left out), by place.
  std::vector<uint32_t> RetardsEntrePlaces(uint32_t APremiere, uint32_t ADerniere);
  // The pupil's row of the greatest place and that place; 0 when none.
  uint32_t DernierRetardDEleve(uint32_t AEleve);
  uint32_t PlaceDernierRetardDEleve(uint32_t AEleve);
  // The lateness rows of those pupils at the place, in the pupils' order, without repeats.
  std::vector<uint32_t> RetardsDElevesALaPlace(const std::vector<uint32_t>& AEleves,
                                               uint32_t APlace);
  // Whether every pupil of the list has the same reason (or duration) at the
  // place, a pupil without lateness there counting as its own value; the
  // common value is 0 when it is not a positive one. False for an empty list.
  bool MotifCommunALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace, uint32_t& AMotif);
  bool DureeCommuneALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace,
                            uint32_t& ADuree);

 private:
  std::vector<uint32_t> NumerosSelon(TIndex* AIndex, uint32_t TypeRetard::*AChamp,
                                     uint32_t AValeur);
  bool ValeurCommuneALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace,
                             uint32_t TypeRetard::*AChamp, uint32_t& AValeur);

  TXiEleve& FEleves;
  TXiLettreType& FLettresTypes;
  TXiMotifRetard& FMotifs;
  TXiProfesseur& FProfesseurs;
  TXiPunition& FPunitions;
  TXiSMSType& FSMSTypes;
  TIndex* FIndexEleve;
  TIndex* FIndexPlace;
  TIndex* FIndexLettreType;
  TIndex* FIndexLettreTypeEntreprise;
  TIndex* FIndexMotif;
  TIndex* FIndexProfesseur;
  TIndex* FIndexPunition;
  TIndex* FIndexSMSType;
};

}  // namespace calvane
