/*
 * Defines two row layouts for the same in-memory article, a stored class for each, and the manager
 * of the predefined natures. InstancierTableStockee ties them together: it attaches the class that
 * suits the base and registers the manager. Articles have one form in memory, so the difference
 * between the layouts ends in the RuzVersArticle overrides.
 */
#pragma once

// The stored form of the table "NATUREPUNITION" and the reader of bases
// below 24, which had no programmable flag.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzNaturePunition {
  uint32_t Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation = OCNP_Utilisateur;
  std::string Libelle;
  TypeGenrePunition GenrePunition = GP_ExclusionCours;
  // Reference to the letter template in its stored form; the conversion turns it into
  // NumeroLettreType.
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool Programmable = false;
};
// Lists the members for Boost.Describe reflection. A field added to the struct but not here stays
// invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzNaturePunition, (),
                      (Ident, OrigineCreation, Libelle, GenrePunition, IdentLettreType,
                       IdentSMSType, Programmable))

struct TypeRuzNaturePunitionAvant24_0_0 {
  uint32_t Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation = OCNP_Utilisateur;
  std::string Libelle;
  TypeGenrePunition GenrePunition = GP_ExclusionCours;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
};
// Same list as above without Programmable. It describes rows already written in old bases, so it
// must not follow later changes to the current layout.
BOOST_DESCRIBE_STRUCT(TypeRuzNaturePunitionAvant24_0_0, (),
                      (Ident, OrigineCreation, Libelle, GenrePunition, IdentLettreType,
                       IdentSMSType))

class TRuzNaturePunition : public TRuzXiMrvType<TXiNaturePunition, TypeRuzNaturePunition> {
  CALVANE_CLASSE(TRuzNaturePunition, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzNaturePunition& ARuz, TypeNaturePunition& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeNaturePunition& AArticle, TypeRuzNaturePunition& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Overrides the reading direction only; this class defines no conversion from an article back to
// the old layout.
class TRuzNaturePunitionAvant24_0_0
    : public TRuzXiMrvTypeAncien<TXiNaturePunition, TypeRuzNaturePunitionAvant24_0_0> {
  CALVANE_CLASSE(TRuzNaturePunitionAvant24_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzNaturePunitionAvant24_0_0& ARuz, TypeNaturePunition& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The four predefined punishments, ensured on every load where creation is
// allowed.
class TGestionnaireArticlesInitiauxNaturePunition : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxNaturePunition(TXiNaturePunition& ATable)
      : FTable(ATable) {}

  // Runs through the hook for mandatory articles, unlike the example places, which use the hook
  // for default ones.
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  // Returns a reference to the manager's own list, valid only while the manager exists.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  // Not owned: the table must outlive the manager.
  TXiNaturePunition& FTable;
  // Handed to AssurerLigneFixe for each nature and not cleared between calls.
  std::vector<std::string> FJournal;
};

// The first parameter is unnamed and its value unused; its type selects this overload among those
// of the other tables.
TRuzXi* InstancierTableStockee(const TXiNaturePunition*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_NaturePunition();

}  // namespace calvane
