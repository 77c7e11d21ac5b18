#pragma once

// The stored form of the table "METAMATIERE", the subjects as report cards
// show them: the current record, the reader of bases below 24.0.0.0 (which
// knew the meta-subject "not designated" only by its label) and the thirty
// predefined meta-subjects with their competence pillars.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "storage/tables/ConversionReferences.h"
#include "storage/tables/matieres/ServicesMatieresLocaux.h"

namespace calvane {

struct TypeRuzMetaMatiere {
  uint32_t Ident = 0;
  TypeOrigineCreationMetaMatiere OrigineCreation = OCMM_Utilisateur;
  std::string Libelle;
  std::string LibelleLong;
  TColor CouleurMeta = 0;
  uint32_t IdentPilierDeCompetence = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMetaMatiere, (),
                      (Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta,
                       IdentPilierDeCompetence))

class TRuzMetaMatiere : public TRuzXiMrvGenerique<TXiMetaMatiere, TypeRuzMetaMatiere> {
  CALVANE_CLASSE(TRuzMetaMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Same record; the first row labelled "Matière non désignée" becomes the
// meta-subject "not designated". Read only.
class TRuzMetaMatiereAvant2400 : public TRuzMetaMatiere {
  CALVANE_CLASSE(TRuzMetaMatiereAvant2400, TRuzMetaMatiere)

 public:
  using TRuzMetaMatiere::TRuzMetaMatiere;

 protected:
  void RuzVersArticle(const TypeRuzMetaMatiere& ARuz, TypeMetaMatiere& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void EcrireLigne(IFormatter& AFormateur) override;
  void ConvertirArticleVersRuz(const void* AArticle, TRef<IErreur>& AErreur,
                               uint32_t ANumero) override;
};

// Keeps the thirty predefined meta-subjects: by origin, else adopted by
// label, else created with the pillar of their code.
class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxMetaMatiere(TXiMetaMatiere& ATable, TXiPilierDeCompetence* APiliers,
                                           const TBaseXi* ABase = nullptr)
      : FTable(ATable), FPiliers(APiliers), FServices(nullptr, &ATable, ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  const TServicesMatieresLocaux& Services() const { return FServices; }

 private:
  TXiMetaMatiere& FTable;
  TXiPilierDeCompetence* FPiliers;
  TServicesMatieresLocaux FServices;
};

// The label, long label and pillar code of a predefined origin (1 to 30).
struct TMetaMatierePredefinie {
  std::string Libelle;
  std::string LibelleLong;
  std::string CodePilier;
};
TMetaMatierePredefinie MetaMatierePredefinie(TypeOrigineCreationMetaMatiere AOrigine);

// The table is read by the base's version, given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiMetaMatiere*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_MetaMatiere();

}  // namespace calvane
