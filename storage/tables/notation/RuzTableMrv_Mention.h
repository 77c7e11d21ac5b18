#pragma once

// The stored form of the table "MENTION": the mentions of report cards; a
// base without any gets the four usual ones.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzMention {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeOrigineCreationMention OrigineCreation = OCMent_Utilisateur;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMention, (), (Ident, Libelle, OrigineCreation))

class TRuzMention : public TRuzXiMrvType<TXiMention, TypeRuzMention> {
  CALVANE_CLASSE(TRuzMention, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMention& ARuz, TypeMention& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMention& AArticle, TypeRuzMention& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TGestionnaireArticlesInitiauxMention : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxMention(TXiMention& ATable) : FTable(ATable) {}

  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override {
    CreerArticlesParDefaut(ANombreArticlesAvant);
  }
  // Only in a table that had no row.
  void CreerArticlesParDefaut(uint32_t ANombreArticlesAvant);
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiMention& FTable;
  std::vector<std::string> FJournal;
};

struct TInstanciateurMention {
  static constexpr const char* kNomTable = "MENTION";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

void EnregistrerRuzTableMrv_Mention();

}  // namespace calvane
