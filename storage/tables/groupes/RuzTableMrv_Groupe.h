#pragma once

// The stored form of the table "GROUPE", the groups of pupils: the current
// record, the reader of bases below 21, and the empty group every base holds.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzGroupe {
  uint32_t Ident = 0;
  TypeOrigineCreationGroupe OrigineCreation = OCGr_Utilisateur;
  std::string NomZAV;
  std::string NomCALVANE;
  bool CreeDansZAV = false;
  uint32_t Effectif = 0;
  bool CreeParRepartition = false;
  uint32_t IdentNiveau = 0;
  uint32_t IdentContrat = 0;
  TypeGenreNotation GenreNotation = Aucun;
  uint32_t IdentGroupeGEP = 0;
  std::string NomGroupeGEP;
  bool MAJAutoDepuisZAV = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzGroupe, (),
                      (Ident, OrigineCreation, NomZAV, NomCALVANE, CreeDansZAV, Effectif,
                       CreeParRepartition, IdentNiveau, IdentContrat, GenreNotation, IdentGroupeGEP,
                       NomGroupeGEP, MAJAutoDepuisZAV))

// Bases below 21: no automatic update from the timetabling product.
struct TypeRuzGroupeAvant21 {
  uint32_t Ident = 0;
  TypeOrigineCreationGroupe OrigineCreation = OCGr_Utilisateur;
  std::string NomZAV;
  std::string NomCALVANE;
  bool CreeDansZAV = false;
  uint32_t Effectif = 0;
  bool CreeParRepartition = false;
  uint32_t IdentNiveau = 0;
  uint32_t IdentContrat = 0;
  TypeGenreNotation GenreNotation = Aucun;
  uint32_t IdentGroupeGEP = 0;
  std::string NomGroupeGEP;
};
BOOST_DESCRIBE_STRUCT(TypeRuzGroupeAvant21, (),
                      (Ident, OrigineCreation, NomZAV, NomCALVANE, CreeDansZAV, Effectif,
                       CreeParRepartition, IdentNiveau, IdentContrat, GenreNotation, IdentGroupeGEP,
                       NomGroupeGEP))

class TRuzGroupe : public TRuzXiMrvType<TXiGroupe, TypeRuzGroupe> {
  CALVANE_CLASSE(TRuzGroupe, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzGroupe& ARuz, TypeGroupe& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeGroupe& AArticle, TypeRuzGroupe& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzGroupeAvant21 : public TRuzXiMrvTypeAncien<TXiGroupe, TypeRuzGroupeAvant21> {
  CALVANE_CLASSE(TRuzGroupeAvant21, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzGroupeAvant21& ARuz, TypeGroupe& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Finds, adopts or creates the empty group and hands it to the group table.
// The group services are not in this program yet: a missing group is created
// on the table itself and recorded.
class TGestionnaireArticlesInitiauxGroupe : public TGestionnaireArticlesInitiaux {
 public:
  // With the base, the empty group is asked of its group service when the
  // base lists one.
  explicit TGestionnaireArticlesInitiauxGroupe(TXiGroupe& ATable, const TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesReference(bool ACreationInterdite) override {
    CreerArticlesPrealables(ACreationInterdite);
  }
  void CreerArticlesPrealables(bool ACreationInterdite);

  // "Creer n" (on the table) and "Service n" (by the service) lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiGroupe& FTable;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

// The groups from 21 on, and from their previous form below; the base's
// initial groups are made by the groups' manager.
TRuzXi* InstancierTableStockee(const TXiGroupe*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
