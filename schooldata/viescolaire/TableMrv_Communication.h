#pragma once

// The school's contacts with a pupil's family (telephone, letter, e-mail,
// interview, SMS...), each made through a medium and possibly carried by a
// sent letter or an SMS template.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleve;
class TXiLettreEnvoyee;
class TXiMedia;
class TXiPersonnel;
class TXiSMSType;

struct TypeCommunication {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime Date = 0;
  uint32_t NumeroMedia = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroLettreEnvoyee = 0;
  uint32_t NumeroSMSType = 0;
  std::string Interlocuteur;
  std::string Commentaire;
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeCommunication, (),
                      (Ident, NumeroEleve, Date, NumeroMedia, NumeroPersonnel, NumeroLettreEnvoyee,
                       NumeroSMSType, Interlocuteur, Commentaire, PublicationWeb))
TReferences<TReference<&TypeCommunication::NumeroEleve, TXiEleve>,
            TReference<&TypeCommunication::NumeroMedia, TXiMedia, false>,
            TReference<&TypeCommunication::NumeroPersonnel, TXiPersonnel, false>,
            TReference<&TypeCommunication::NumeroLettreEnvoyee, TXiLettreEnvoyee, false>,
            TReference<&TypeCommunication::NumeroSMSType, TXiSMSType, false>>
ReferencesArticle(const TypeCommunication*);

class TXiCommunication : public TXiMrv<TypeCommunication> {
  CALVANE_CLASSE(TXiCommunication, TXiMrv<TypeCommunication>)

 public:
  static std::unique_ptr<TXiCommunication> CreerDansBase(TBaseXi& ABase);
  TXiCommunication(TXiEleve& AEleves, TXiSMSType& ASMSTypes, TXiPersonnel& APersonnels,
                   TXiMedia& AMedias, TXiLettreEnvoyee& ALettresEnvoyees);

  void DeclarerReferencements() override;

  // By sent letter, then date.
  std::vector<uint32_t> CommunicationsDEleve(uint32_t AEleve);
  std::vector<uint32_t> CommunicationsDeLettreEnvoyee(uint32_t ALettreEnvoyee);
  std::vector<uint32_t> CommunicationsDeMedia(uint32_t AMedia);
  std::vector<uint32_t> CommunicationsDePersonnel(uint32_t APersonnel);
  // True when the communication and its medium exist and the medium is
  // incoming.
  bool EstRecue(uint32_t ACommunication) const;

 private:
  TXiEleve& FEleves;
  TXiSMSType& FSMSTypes;
  TXiPersonnel& FPersonnels;
  TXiMedia& FMedias;
  TXiLettreEnvoyee& FLettresEnvoyees;
  TIndex* FIndexEleveLettre;
  TIndex* FIndexLettre;
  TIndex* FIndexMedia;
  TIndex* FIndexPersonnel;
};

}  // namespace calvane
