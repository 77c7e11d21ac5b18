#pragma once

// The stored form of the table "PUNITION". Bases before 22 kept either a
// request date or a requested place: after the load a converter computes the
// one from the other.

#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <string>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzPunition {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentNaturePunition = 0;
  TDateTime DateDemande = 0;
  uint32_t PlaceDemandee = 0;
  bool HorsCours = false;
  uint32_t IdentPersonnelDemandeur = 0;
  uint32_t IdentProfesseurDemandeur = 0;
  uint32_t IdentObjetDossier = 0;
  std::string Circonstance;
  std::string CommentaireDemande;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  bool PublicationWeb = false;
  uint32_t IdentMatiere = 0;
  uint32_t DureePunition = 0;
  bool RetenueMultiple = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPunition, (),
                      (Ident, IdentEleve, IdentNaturePunition, DateDemande, PlaceDemandee,
                       HorsCours, IdentPersonnelDemandeur, IdentProfesseurDemandeur,
                       IdentObjetDossier, Circonstance, CommentaireDemande, IdentLettreType,
                       IdentSMSType, LettreEnvoyee, SMSEnvoye, PublicationWeb, IdentMatiere,
                       DureePunition, RetenueMultiple))

struct TypeRuzPunitionAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentNaturePunition = 0;
  TDateTime DateDemande = 0;
  uint32_t IdentPersonnelDemandeur = 0;
  uint32_t IdentProfesseurDemandeur = 0;
  uint32_t IdentObjetDossier = 0;
  std::string Circonstance;
  std::string CommentaireDemande;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  uint32_t PlaceDemandee = 0;
  uint32_t IdentMatiere = 0;
  uint32_t DureePunition = 0;
  bool RetenueMultiple = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPunitionAvant22_0_0, (),
                      (Ident, IdentEleve, IdentNaturePunition, DateDemande, IdentPersonnelDemandeur,
                       IdentProfesseurDemandeur, IdentObjetDossier, Circonstance,
                       CommentaireDemande, IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye,
                       PlaceDemandee, IdentMatiere, DureePunition, RetenueMultiple))

class TRuzPunition : public TRuzXiMrvType<TXiPunition, TypeRuzPunition> {
  CALVANE_CLASSE(TRuzPunition, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPunition& ARuz, TypePunition& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePunition& AArticle, TypeRuzPunition& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Publishes on the web the punishments tied to a file object, and hands
// every row to the date-and-place converter.
class TRuzPunitionAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiPunition, TypeRuzPunitionAvant22_0_0> {
  CALVANE_CLASSE(TRuzPunitionAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzPunitionAvant22_0_0& ARuz, TypePunition& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Gives each collected punishment the place of its date, or the date of its
// place; a place beyond the year's last becomes 0 and out of lessons. The
// punishments' service is not in this program: rows are changed on the
// table itself.
class TConvertisseurPunitionCvlAvant22_0_0 : public TObjetInterfacable,
                                             public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurPunitionCvlAvant22_0_0, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  static constexpr const char* kNom = "ModificationDatePlaceDesPunitions";

  explicit TConvertisseurPunitionCvlAvant22_0_0(TBaseXi& ABase) : FBase(ABase) {}
  void AjouterIdent(uint32_t AIdent) { FIdents.insert(AIdent); }
  const std::set<uint32_t>& Idents() const { return FIdents; }
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  TBaseXi& FBase;
  std::set<uint32_t> FIdents;
};

TRuzXi* InstancierTableStockee(const TXiPunition*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
