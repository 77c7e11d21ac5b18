#pragma once

// The media of school-life follow-up actions (telephone, letter, fax,
// e-mail, interview, SMS), each for sending or for receiving.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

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
  TXiMedia();

  void InitialiserNouvelArticle(TypeMedia& AArticle) const override;
  // The twelve media every base holds can be neither changed nor deleted.
  bool ArticleModifiable(uint32_t AMedia) override;
  bool ArticleSupprimable(uint32_t AMedia) override { return ArticleModifiable(AMedia); }

  static bool EstPredefinie(TypeOrigineCreationMedia AOrigine) {
    return AOrigine >= OCM_Pre_Telephone && AOrigine <= OCM_Pre_SMS;
  }
  // The predefined medium of that origin and direction; 0 for a user origin or when missing.
  uint32_t MediaDOrigine(TypeOrigineCreationMedia AOrigine, bool AEnvoi);
  // 0 when no medium of that direction bears that label.
  uint32_t MediaDeLibelle(const std::string& ALibelle, bool AEnvoi);
  // By label.
  std::vector<uint32_t> MediasEnvoi() { return MediasDeSens(true); }
  std::vector<uint32_t> MediasReception() { return MediasDeSens(false); }
  // Empty, or OCM_Utilisateur, when missing.
  std::string Libelle(uint32_t AMedia) const {
    return ArticleExiste(AMedia) ? Donnees(AMedia).Libelle : std::string();
  }
  std::string Code(uint32_t AMedia) const {
    return ArticleExiste(AMedia) ? Donnees(AMedia).Code : std::string();
  }
  TypeOrigineCreationMedia OrigineCreation(uint32_t AMedia) const {
    return ArticleExiste(AMedia) ? Donnees(AMedia).OrigineCreation : OCM_Utilisateur;
  }

 private:
  int32_t PredicatIndexOrigine(const TypeMedia& AMedia) const;
  std::vector<uint32_t> MediasDeSens(bool AEnvoi);

  TIndex* FIndexLibelleEnvoi;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
