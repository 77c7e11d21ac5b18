/*
 * Declares two record layouts for one table, a class for each, and the manager that runs on the
 * table's initial rows. The current class converts both ways, while the older one overrides
 * reading alone and carries the services it needs to supply a missing meta-subject. The manager
 * works on the same table by reference and has services of its own.
 */
#pragma once

// The stored form of the table "MATIERE", the subjects: the current record,
// the reader of bases below 24.0.0.0 (no creation origin: the predefined
// subjects are recognised by their texts) and the manager of the empty
// subject.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/matieres/ServicesMatieresLocaux.h"

namespace calvane {

// Each field here is copied by name in both conversions of TRuzMatiere, so a new one needs a line
// in each, and an entry in the description below.
struct TypeRuzMatiere {
  uint32_t Ident = 0;
  // The one field the older record lacks; its reader has to deduce the value.
  TypeOrigineCreationMatiere OrigineCreation = OCMa_Utilisateur;
  std::string Code;
  std::string Libelle;
  std::string LibelleLong;
  TColor CouleurMatiere = 0;
  uint32_t EffectifParGroupe = 0;
  // Identifier of an optional meta-subject, turned into a row number on reading.
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentDiscipline = 0;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
// This list is what Boost.Describe exposes; a member left out is not seen by code that relies on
// it.
BOOST_DESCRIBE_STRUCT(TypeRuzMatiere, (),
                      (Ident, OrigineCreation, Code, Libelle, LibelleLong, CouleurMatiere,
                       EffectifParGroupe, IdentMetaMatiere, IdentDiscipline, EstSpecialite, EstLVE))

struct TypeRuzMatiereAvant2400 {
  uint32_t Ident = 0;
  std::string Code;
  std::string Libelle;
  std::string LibelleLong;
  TColor CouleurMatiere = 0;
  uint32_t EffectifParGroupe = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentDiscipline = 0;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
// Describes the layout of bases already written, so it must stay as it is when the current record
// changes.
BOOST_DESCRIBE_STRUCT(TypeRuzMatiereAvant2400, (),
                      (Ident, Code, Libelle, LibelleLong, CouleurMatiere, EffectifParGroupe,
                       IdentMetaMatiere, IdentDiscipline, EstSpecialite, EstLVE))

class TRuzMatiere : public TRuzXiMrvType<TXiMatiere, TypeRuzMatiere> {
  CALVANE_CLASSE(TRuzMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMatiere& ARuz, TypeMatiere& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMatiere& AArticle, TypeRuzMatiere& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Handles reading only: no conversion from row to record is declared here.
class TRuzMatiereAvant2400 : public TRuzXiMrvTypeAncien<TXiMatiere, TypeRuzMatiereAvant2400> {
  CALVANE_CLASSE(TRuzMatiereAvant2400, TRuzXiMrv)

 public:
  // Not inherited, because FServices must be built from the table and the base as well.
  TRuzMatiereAvant2400(TRuzBaseMrv& ABase, const std::string& ANom,
                       const TypeVersion& APremiereVersion, TXiMatiere* AXi);

  const TServicesMatieresLocaux& Services() const { return FServices; }

 protected:
  void RuzVersArticle(const TypeRuzMatiereAvant2400& ARuz, TypeMatiere& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;

 private:
  // Used during reading to find or create the undesignated meta-subject.
  TServicesMatieresLocaux FServices;
};

// Keeps the empty subject and records its number in the subjects table.
class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxMatiere(TXiMatiere& ATable, TXiMetaMatiere* AMetaMatieres,
                                       const TBaseXi* ABase = nullptr)
      : FTable(ATable), FServices(&ATable, AMetaMatieres, ABase) {}

  // Both entry points lead to the same work, which tolerates being run more than once.
  void InitialiserArticlesReference(bool ACreationInterdite) override {
    CreerArticlesPrealables(ACreationInterdite);
  }
  void CreerArticlesPrealables(bool ACreationInterdite);

  const TServicesMatieresLocaux& Services() const { return FServices; }

 private:
  // A reference, not a copy: the table must outlive the manager.
  TXiMatiere& FTable;
  TServicesMatieresLocaux FServices;
};

// The table is read by the base's version, given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiMatiere*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
