#pragma once

// The punishments given to pupils: their nature, who asked for them, when, and whether the letter
// or SMS about them was sent.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiNaturePunition;

struct TypePunition {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNaturePunition = 0;
  TDateTime DateDemande = 0;
  // 0: none; with HorsCours, the punishment falls outside the year's places.
  uint32_t PlaceDemandee = 0;
  bool HorsCours = false;
  uint32_t NumeroPersonnelDemandeur = 0;
  uint32_t NumeroProfesseurDemandeur = 0;
  uint32_t NumeroObjetDossier = 0;
  std::string Circonstance;
  std::string CommentaireDemande;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  bool PublicationWeb = false;
  uint32_t NumeroMatiere = 0;
  uint32_t DureePunition = 0;
  bool RetenueMultiple = false;
};
BOOST_DESCRIBE_STRUCT(TypePunition, (),
                      (Ident, NumeroEleve, NumeroNaturePunition, DateDemande, PlaceDemandee,
                       HorsCours, NumeroPersonnelDemandeur, NumeroProfesseurDemandeur,
                       NumeroObjetDossier, Circonstance, CommentaireDemande, NumeroLettreType,
                       NumeroSMSType, LettreEnvoyee, SMSEnvoye, PublicationWeb, NumeroMatiere,
                       DureePunition, RetenueMultiple))

class TXiPunition : public TXiMrv<TypePunition> {
  CALVANE_CLASSE(TXiPunition, TXiMrv<TypePunition>)

 public:
  // Keeps the natures for its whole life.
  explicit TXiPunition(TXiNaturePunition& ANatures);

  // A pupil's punishments by request date.
  TIndex& IndexEleveDate() const { return *FIndexEleveDate; }

  // The genre of its nature; GP_Autre when the punishment or its nature is missing.
  TypeGenrePunition GenrePunition(uint32_t APunition) const;
  bool NatureEstProgrammable(uint32_t APunition) const;
  // Of a genre served in sessions (detention, community work, other) and of a
  // nature that may be scheduled.
  bool EstProgrammable(uint32_t APunition) const;
  bool EstRetenueOuTIGProgrammable(uint32_t APunition) const;
  bool EstRetenueProgrammable(uint32_t APunition) const;

 private:
  TXiNaturePunition& FNatures;
  TIndex* FIndexEleveDate;
};

void EnregistrerTableMrv_Punition(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
