#pragma once

// The stored form of the table "ENTREPRISE", the internship companies: the
// current record and the record of bases below 22, whose responsible person
// lived in the company row. In bases of this product that person becomes an
// internship tutor of the company after the load.

#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzEntreprise {
  uint32_t Ident = 0;
  uint32_t IdentCoordonnees = 0;
  std::string Raisonsociale;
  uint32_t IdentDomaineProfessionnel = 0;
  std::string Commentaire;
  std::string NoSIRET;
  std::string NoURSSAF;
  std::string NoAPE;
  uint32_t IdentCompagnieAssurance = 0;
  std::string PoliceAssurance;
  bool Hebergement = false;
  std::string IndicatifMobileResponsable;
  uint32_t IdentSiegeSocial = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEntreprise, (),
                      (Ident, IdentCoordonnees, Raisonsociale, IdentDomaineProfessionnel,
                       Commentaire, NoSIRET, NoURSSAF, NoAPE, IdentCompagnieAssurance,
                       PoliceAssurance, Hebergement, IndicatifMobileResponsable, IdentSiegeSocial))

struct TypeRuzEntrepriseCVLAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentCoordonnees = 0;
  std::string Raisonsociale;
  uint32_t IdentDomaineProfessionnel = 0;
  uint32_t IdentCiviliteResponsable = 0;
  std::string NomResponsable;
  std::string PrenomResponsable;
  uint32_t IdentFonctionResponsable = 0;
  std::string TelephoneFixeResponsable;
  std::string FaxResponsable;
  std::string EmailResponsable;
  std::string Commentaire;
  std::string NoSIRET;
  std::string NoURSSAF;
  std::string NoAPE;
  uint32_t IdentCompagnieAssurance = 0;
  std::string PoliceAssurance;
  bool Hebergement = false;
  std::string NumeroMobileReponsable;
  std::string IndicatifMobileResponsable;
  uint32_t IdentSiegeSocial = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEntrepriseCVLAvant22_0_0, (),
                      (Ident, IdentCoordonnees, Raisonsociale, IdentDomaineProfessionnel,
                       IdentCiviliteResponsable, NomResponsable, PrenomResponsable,
                       IdentFonctionResponsable, TelephoneFixeResponsable, FaxResponsable,
                       EmailResponsable, Commentaire, NoSIRET, NoURSSAF, NoAPE,
                       IdentCompagnieAssurance, PoliceAssurance, Hebergement,
                       NumeroMobileReponsable, IndicatifMobileResponsable, IdentSiegeSocial))

// The responsible person of one company of an older base.
struct TypeInfosResponsableEntreprise {
  uint32_t NumeroCiviliteResponsable = 0;
  uint32_t NumeroFonctionResponsable = 0;
  uint32_t NumeroCoordonnees = 0;
  std::string Nom;
  std::string Prenom;
  std::string TelephoneFixeResponsable;
  std::string EmailResponsable;
  std::string IndicatifMobileResponsable;
  std::string NumeroMobileReponsable;
  std::string FaxResponsable;
};

class TRuzEntreprise : public TRuzXiMrvType<TXiEntreprise, TypeRuzEntreprise> {
  CALVANE_CLASSE(TRuzEntreprise, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzEntreprise& ARuz, TypeEntreprise& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeEntreprise& AArticle, TypeRuzEntreprise& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzEntrepriseCVLAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiEntreprise, TypeRuzEntrepriseCVLAvant22_0_0> {
  CALVANE_CLASSE(TRuzEntrepriseCVLAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzEntrepriseCVLAvant22_0_0& ARuz, TypeEntreprise& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// After the load: each responsible person kept from an older company record
// becomes, or is merged into, a tutor of that company flagged responsible.
class TConvertisseurEntrepriseCvlAvant22_0_0 : public TObjetInterfacable,
                                               public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurEntrepriseCvlAvant22_0_0, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  static constexpr const char* kNom = "TransfertResponsableEntrepriseVersMaitreDeStage";

  explicit TConvertisseurEntrepriseCvlAvant22_0_0(TBaseXi& ABase) : FBase(ABase) {}

  void AjouterResponsable(uint32_t AIdentEntreprise, TypeInfosResponsableEntreprise AInfos) {
    FResponsables[AIdentEntreprise] = std::move(AInfos);
  }
  const std::map<uint32_t, TypeInfosResponsableEntreprise>& Responsables() const {
    return FResponsables;
  }
  void Executer(TRef<IErreur>& AErreur) override;

  // What the tutor services did, then "EntrepriseInexistante ident" for each
  // responsible person whose company is missing.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  void TransfererResponsable(uint32_t AIdentEntreprise,
                             const TypeInfosResponsableEntreprise& AInfos);

  TBaseXi& FBase;
  std::map<uint32_t, TypeInfosResponsableEntreprise> FResponsables;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiEntreprise*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_Entreprise();

}  // namespace calvane
