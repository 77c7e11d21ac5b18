#pragma once

// The stored form of the SMS models ("SMSTYPE"): every field copied both ways;
// bases before 23 may hold user models labelled like the predefined models,
// which are renamed as they are read. The predefined models are made or
// repaired through the SMS model service.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzXi.h"
#include "foundation/objet/Interface.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzSMSTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  int32_t _GenreDestinataire = 0;
  int32_t _Categorie = 0;
  std::string Libelle;
  std::string Texte;
  bool ProposeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSMSTypeCP, (),
                      (Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte,
                       ProposeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite))

// The older record holds the same fields.
using TypeRuzSMSTypeMrvAvant23_0_0 = TypeRuzSMSTypeCP;

class TRuzSMSTypeCP : public TRuzXiMrvGenerique<TXiSMSType, TypeRuzSMSTypeCP> {
  CALVANE_CLASSE(TRuzSMSTypeCP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzSMSType : public TRuzSMSTypeCP {
  CALVANE_CLASSE(TRuzSMSType, TRuzSMSTypeCP)

 public:
  using TRuzSMSTypeCP::TRuzSMSTypeCP;
};

// Appends " (2)" to a user model of an older base labelled like one of six
// predefined models (letters A-Z in any case), so that it does not clash
// with the predefined model the manager then adds.
class TActionRennomageLibelleIdemInitiaux : public TActionPostLectureArticle {
 public:
  explicit TActionRennomageLibelleIdemInitiaux(TXiSMSType& AModeles) : FModeles(AModeles) {}

 protected:
  void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) override;

 private:
  TXiSMSType& FModeles;
};

class TRuzSMSTypeMrvAvant23_0_0
    : public TRuzXiMrvTypeAncien<TXiSMSType, TypeRuzSMSTypeMrvAvant23_0_0> {
  CALVANE_CLASSE(TRuzSMSTypeMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;
  // Armed after each row converted; owned by the table's list of actions.
  void SetActionRenommage(TActionRennomageLibelleIdemInitiaux* AAction) {
    FActionRenommage = AAction;
  }

 protected:
  void RuzVersArticle(const TypeRuzSMSTypeMrvAvant23_0_0& ARuz, TypeSMSTypeCP& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;

 private:
  TActionRennomageLibelleIdemInitiaux* FActionRenommage = nullptr;
};

// What the default models ask of the SMS models: kept on the loaded table itself, apart from
// the school's SMS-template service.
struct IServiceSMSTypeArticlesInitiaux : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{BDE6FF0D-AF59-4127-9914-BC21E725A22E}");
  virtual uint32_t Creer(int32_t AOrigine, int32_t AGenre, int32_t ACategorie,
                         const std::string& ALibelle, const std::string& ATexte,
                         const TypeProduitsMessage& AProduits, uint32_t AOptionsVisibilite) = 0;
  virtual void ModifierLibelle(uint32_t ANumero, const std::string& ALibelle) = 0;
  virtual void ModifierOrigineCreation(uint32_t ANumero, int32_t AOrigine) = 0;
};

// The SMS model service acting on the loaded table itself.
class TServiceSMSTypeLocal : public TObjetInterfacable,
                             public virtual IServiceSMSTypeArticlesInitiaux {
  CALVANE_CLASSE(TServiceSMSTypeLocal, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSMSTypeArticlesInitiaux)

 public:
  explicit TServiceSMSTypeLocal(TXiSMSType& AModeles) : FModeles(AModeles) {}
  uint32_t Creer(int32_t AOrigine, int32_t AGenre, int32_t ACategorie, const std::string& ALibelle,
                 const std::string& ATexte, const TypeProduitsMessage& AProduits,
                 uint32_t AOptionsVisibilite) override;
  void ModifierLibelle(uint32_t ANumero, const std::string& ALibelle) override;
  void ModifierOrigineCreation(uint32_t ANumero, int32_t AOrigine) override;

 private:
  TXiSMSType& FModeles;
};

// One predefined model.
struct TypeSMSTypeInitial {
  TypeOrigineCreationSMSType Origine = OCSMST_Utilisateur;
  TypeGenreIndividu Genre = GI_Professeur;
  TypeCategorieMessage Categorie = CM_AbsenceEtRetard;
  uint32_t OptionsVisibilite = 0;
  std::string Libelle;
  std::string Texte;
  TypeProduitsMessage Produits;
};

// The predefined SMS models, for the product the program runs as (not the
// product of the base).
class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxSMSType, TGestionnaireArticlesInitiaux)

 public:
  TGestionnaireArticlesInitiauxSMSType(TXiSMSType& AModeles,
                                       TRef<IServiceSMSTypeArticlesInitiaux> AService,
                                       TypeProduitQuelmSorbalint AProduitApplication)
      : FModeles(AModeles),
        FService(std::move(AService)),
        FProduitApplication(AProduitApplication) {}

  // The predefined models, recorded in the table.
  void InitialiserArticlesObligatoires(bool AInterdireCreation) override;
  // "Bonne rentrée" in a table that was empty.
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override;

  // Found, repaired or made; 0 when none.
  uint32_t AssurerModele(bool AInterdireCreation, const TypeSMSTypeInitial& AModele);

  static std::vector<TypeSMSTypeInitial> ModelesPredefinis();
  static TypeSMSTypeInitial ModeleBonneRentree();

 private:
  TXiSMSType& FModeles;
  TRef<IServiceSMSTypeArticlesInitiaux> FService;
  TypeProduitQuelmSorbalint FProduitApplication;
};

TRuzXi* InstancierTableStockee(const TXiSMSType*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the texts of the SMS models.
void EnregistrerRuzTableMrv_SMSType();

}  // namespace calvane
