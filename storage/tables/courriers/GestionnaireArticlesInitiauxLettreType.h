#pragma once

// The predefined letter templates of a school base: found by origin, label or
// model file, repaired when an older base left them wrong, created from the
// original models the product ships when missing. Changes go through the
// letter-template and external-file services.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"
#include "storage/tables/fichiers/ServicesFichierExterneLocaux.h"

namespace calvane {

class TBaseXi;
class TMemoryStream;

// One predefined template.
struct TypeLettreTypeInitiale {
  std::string Libelle;
  std::string NomFichier;
  uint32_t Options = 0;  // bit n: visibility option n
  TypeProduitsMessage Produits;
  TypeOrigineCreationLettreType Origine = OCLT_Utilisateur;
  TypeCategorieMessage Categorie = CM_AbsenceEtRetard;
  TypeGenreIndividu Cible = GI_Professeur;
  TypeGenreIndividu Destinataire = GI_Professeur;
};

class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxLettreType, TGestionnaireArticlesInitiaux)

 public:
  TGestionnaireArticlesInitiauxLettreType(TBaseXi& ABase, TXiLettreType& ALettres,
                                          TypeProduitQuelmSorbalint AProduitApplication);

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  // The templates of the running product, in order; each one found or made
  // is protected in the table.
  void CreerArticlesSysteme(bool ACreationInterdite);
  uint32_t CreerLettreTypeInitiale(bool ACreationInterdite, const TypeLettreTypeInitiale& ALettre);

  // The 44 predefined templates: the first 9 for the timetabling product and
  // this one, the others for this one only.
  static const std::vector<TypeLettreTypeInitiale>& LettresTypesInitiales();

  // A model from the letter-model folder (made when missing), else from the
  // originals; the name matches whatever its case. Null when neither has it.
  std::unique_ptr<TMemoryStream> ChargerModele(std::string_view ANomFichier) const;
  bool ChargerModeleOriginal(std::string_view ANomFichier, TMemoryStream& AFlux) const;
  bool ModeleExiste(std::string_view ANomFichier) const;

  TypeProduitQuelmSorbalint ProduitApplication() const { return FProduitApplication; }
  // The changes made, in order, as the file services recorded them.
  const std::vector<std::string>& Journal() const { return FServicesFichiers.Journal(); }

 private:
  uint32_t Remplacer(uint32_t AStray, const TypeLettreTypeInitiale& ALettre);
  uint32_t CreerDepuisOriginal(const TypeLettreTypeInitiale& ALettre);
  uint32_t ParOrigine(int32_t AOrigine) const;
  uint32_t ParLibelle(std::string_view ALibelle, const TypeLettreTypeInitiale& ALettre) const;
  uint32_t ParFichier(uint32_t ANumeroFichier) const;
  void RenommerFichierDeRemplacement(uint32_t AFichier, const std::string& ALibelle,
                                     TypeGenreIndividu AGenre);
  TypeCreationLettreType Creation(const TypeLettreTypeInitiale& ALettre) const;

  TBaseXi& FBase;
  TXiLettreType& FLettres;
  TypeProduitQuelmSorbalint FProduitApplication;
  TServicesFichierExterneLocaux FServicesFichiers;
  TServicesLettreTypeLocaux FServicesLettres;
};

}  // namespace calvane
