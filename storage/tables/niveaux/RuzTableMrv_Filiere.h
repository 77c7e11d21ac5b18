#pragma once

// The stored form of the table "FILIERE", the curricula: from 24 the row as it
// stands, the record of bases below 24 (whose origins stop at 40; six curricula were
// renamed since), the 42 predefined curricula every base holds, and the
// converter that fills the school-booklet teachings when that table is empty.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The origins 0 to 40 mean the same curricula as today.
struct TypeRuzFiliereMrvAvant24 {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  TypeGenreFiliere Genre = College;
  std::string LibelleCourt;
  std::string LibelleLong;
  bool Visible = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzFiliereMrvAvant24, (),
                      (Ident, OrigineCreation, Genre, LibelleCourt, LibelleLong, Visible))

// Gives the renamed predefined curricula of an older base their labels of
// today.
class TActionRenommageLibelleArticleInitiaux : public TActionPostLectureArticle {
 public:
  explicit TActionRenommageLibelleArticleInitiaux(TXiFiliere& ATable) : FTable(ATable) {}

 protected:
  void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) override;

 private:
  TXiFiliere& FTable;
};

class TRuzFiliereMrvAvant24 : public TRuzXiMrvTypeAncien<TXiFiliere, TypeRuzFiliereMrvAvant24> {
  CALVANE_CLASSE(TRuzFiliereMrvAvant24, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

  TActionRenommageLibelleArticleInitiaux* ActionRenommage = nullptr;

 protected:
  void RuzVersArticle(const TypeRuzFiliereMrvAvant24& ARuz, TypeFiliere& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The 42 predefined curricula: by origin, else a row of the same kind and
// short label, else (when allowed) a new one.
class TGestionnaireArticlesInitiauxFiliere : public TGestionnaireArticlesInitiaux {
 public:
  // With the base, missing curricula are asked of its curriculum service
  // when the base lists one.
  explicit TGestionnaireArticlesInitiauxFiliere(TXiFiliere& ATable, const TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" (on the table) and "Service n" (by the service) lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiFiliere& FTable;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

// The kind of a predefined curriculum.
TypeGenreFiliere GenreFilierePredefinie(TypeOrigineCreationFiliere AOrigine);

// After the load: an empty table of school-booklet teachings is filled from
// the official reference list by the booklet service of the base; a base
// that lists no such service keeps the table empty.
class TLecteurFilieresOfficielles : public TObjetInterfacable,
                                    public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TLecteurFilieresOfficielles, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  static constexpr const char* kNom = "Cvt_EnseignementLivretScolaire";

  explicit TLecteurFilieresOfficielles(TBaseXi& ABase) : FBase(ABase) {}

  void Executer(TRef<IErreur>& AErreur) override;

  // "SynchroniserBaseDepuisXml" for each call of the service.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TBaseXi& FBase;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiFiliere*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
