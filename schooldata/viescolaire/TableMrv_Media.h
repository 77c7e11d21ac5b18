#pragma once

// The media of school-life follow-up actions (telephone, letter, fax,
// e-mail, interview, SMS), each for sending or for receiving.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeOrigineCreationMedia : uint8_t {
  OCM_Utilisateur,
  OCM_Pre_Telephone,
  OCM_Pre_Lettre,
  OCM_Pre_Fax,
  OCM_Pre_Mail,
  OCM_Pre_Entretien,
  OCM_Pre_SMS
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMedia, OCM_Utilisateur, OCM_Pre_Telephone, OCM_Pre_Lettre,
                    OCM_Pre_Fax, OCM_Pre_Mail, OCM_Pre_Entretien, OCM_Pre_SMS)

struct TypeMedia {
  uint32_t Ident = 0;
  TypeOrigineCreationMedia OrigineCreation = OCM_Utilisateur;
  std::string Code;
  std::string Libelle;
  bool Envoi = false;
  uint32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeMedia, (), (Ident, OrigineCreation, Code, Libelle, Envoi, Ordre))

class TXiMedia : public TXiMrv<TypeMedia> {
  CALVANE_CLASSE(TXiMedia, TXiMrv<TypeMedia>)

 public:
  TXiMedia() { FIndexLibelleEnvoi = CreerIndex(true, {"Libelle", "Envoi"}); }

  // 0 when no medium of that direction bears that label.
  uint32_t MediaDeLibelle(const std::string& ALibelle, bool AEnvoi) {
    TypeMedia cle;
    cle.Libelle = ALibelle;
    cle.Envoi = AEnvoi;
    return FIndexLibelleEnvoi->ChercherNumero(cle, 2);
  }

 private:
  TIndex* FIndexLibelleEnvoi;
};

void EnregistrerTableMrv_Media(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
