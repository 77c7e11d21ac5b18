#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesMessage;
class TRequetesVisuPersonnel;
class TXiCommunication;
class TXiLettreEnvoyee;
class TXiMedia;

// The texts of the communications with the families.
class TRequetesVisuCommunication : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuCommunication, TRequetesVisu)

 public:
  // The message query may be absent: the label of a sent letter is read from its row.
  TRequetesVisuCommunication(TXiCommunication& ACommunications, TXiMedia& AMedias,
                             TRequetesMessage* AMessages, TXiLettreEnvoyee& ALettresEnvoyees,
                             const TRequetesVisuPersonnel& APersonnels)
      : FCommunications(ACommunications),
        FMedias(AMedias),
        FMessages(AMessages),
        FLettresEnvoyees(ALettresEnvoyees),
        FPersonnels(APersonnels) {}

  // Each text is empty for a missing communication.
  std::string DateCommunication(uint32_t ANumero) const;
  std::string InterlocuteurCommunication(uint32_t ANumero) const;
  // Line breaks become spaces.
  std::string CommentaireCommunication(uint32_t ANumero) const;
  // The label of the sent letter when there is one, else the label of the medium.
  std::string MediaCommunication(uint32_t ANumero) const;

 private:
  TXiCommunication& FCommunications;
  TXiMedia& FMedias;
  TRequetesMessage* FMessages;
  TXiLettreEnvoyee& FLettresEnvoyees;
  const TRequetesVisuPersonnel& FPersonnels;
};

}  // namespace calvane
