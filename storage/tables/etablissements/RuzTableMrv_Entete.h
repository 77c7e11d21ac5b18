#pragma once

// The stored form of the table "ENTETE": the letterheads, the principal
// letterhead every base keeps, and the converter that turns the bitmap logos
// of bases before 22 into JPEG images.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The stored record holds the row's fields, in the same order, at their widths.
using TypeRuzEnteteCP = TypeEnteteCP;

class TRuzEnteteCP : public TRuzXiMrvGenerique<TXiEntete, TypeRuzEnteteCP> {
  CALVANE_CLASSE(TRuzEnteteCP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzEntete : public TRuzEnteteCP {
  CALVANE_CLASSE(TRuzEntete, TRuzEnteteCP)

 public:
  using TRuzEnteteCP::TRuzEnteteCP;
};

// Ensures the principal letterhead. The letterhead services are not in this
// program yet: the changes are applied on the table itself and recorded.
class TGestionnaireArticlesInitiauxEntete : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxEntete, TGestionnaireArticlesInitiaux)

 public:
  // ABase (may be null) lists the header service the rows are made through, when it has one.
  explicit TGestionnaireArticlesInitiauxEntete(TXiEntete& AEntetes, TBaseXi* ABase = nullptr)
      : FEntetes(AEntetes), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "CreerSurModele n" and "ModifierSurModele n" lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiEntete& FEntetes;
  TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

// Turns every bitmap logo into a JPEG of quality 90. A logo that cannot be
// decoded keeps its bytes and is reported; the others are still converted.
class TConvertisseurEnteteAvant22 : public TObjetInterfacable,
                                    public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurEnteteAvant22, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurEnteteAvant22(TXiEntete& AEntetes) : FEntetes(AEntetes) {}
  void Executer(TRef<IErreur>& AErreur) override;

  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiEntete& FEntetes;
  std::vector<std::string> FJournal;
};

inline constexpr const char* kNomConvertisseurEntete = "ConversionEnteteAvant22_0_0";
TRuzXi* InstancierTableStockee(const TXiEntete*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
