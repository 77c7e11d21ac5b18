#pragma once

// The stored forms of the teaching modalities: the school's ("MODALITE"),
// with its two fixed rows (the empty modality and "CG"), and the national
// staffing application's ("MODALITEGEP"). Current format only.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzModalite {
  uint32_t Ident = 0;
  TypeOrigineCreationModalite OrigineCreation = OCMod_Utilisateur;
  uint32_t IdentModaliteGEP = 0;
  std::string Code;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzModalite, (),
                      (Ident, OrigineCreation, IdentModaliteGEP, Code, Libelle))

// Stored with Traite before CoEns, unlike the in-memory row.
struct TypeRuzModaliteGEP {
  uint32_t Ident = 0;
  std::string Code;
  bool Traite = false;
  bool CoEns = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzModaliteGEP, (), (Ident, Code, Traite, CoEns))

class TRuzModalite : public TRuzXiMrvType<TXiModalite, TypeRuzModalite> {
  CALVANE_CLASSE(TRuzModalite, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzModalite& ARuz, TypeModalite& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeModalite& AArticle, TypeRuzModalite& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzModaliteGEP : public TRuzXiMrvGenerique<TXiModaliteGEP, TypeRuzModaliteGEP> {
  CALVANE_CLASSE(TRuzModaliteGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Keeps the empty modality and the "CG" one, found by their origin only (a
// user's modality coded "CG" is not the fixed one), created unless creation
// is forbidden, and records their numbers in the table. The modality services
// are not in this program yet: creations go to the table itself and are
// recorded.
class TGestionnaireArticlesInitiauxModalite : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxModalite(TXiModalite& ATable) : FTable(ATable) {}

  void InitialiserArticlesReference(bool ACreationInterdite) override {
    CreerArticlesPrealables(ACreationInterdite);
  }
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesPrealables(bool ACreationInterdite);
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" lines, in the order of the creations.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  uint32_t Assurer(TypeOrigineCreationModalite AOrigine, const std::string& ACode,
                   bool ACreationInterdite);

  TXiModalite& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiModalite*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

TRuzModaliteGEP RuzDeTable(const TXiModaliteGEP*);

}  // namespace calvane
