#include "storage/tables/personnels/RuzTableMrv_FonctionPersonnel.h"

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/personnels/ServiceFonctionPersonnel.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

using TOrigineFonctionPersonnelStockee = TypeOrigineCreationFonctionPersonnel;

constexpr TChaineRessource kRSFonctionPersonnelProfesseur{
    "Type_OrigineCreationFonctionPersonnel_RS_Professeur", 83501, "Professeur"};
constexpr TChaineRessource kRSFonctionPersonnelAssistanteSociale{
    "Type_OrigineCreationFonctionPersonnel_RS_AssistanteSociale", 83502, "Assistante sociale"};
constexpr TChaineRessource kRSFonctionPersonnelProviseur{
    "Type_OrigineCreationFonctionPersonnel_RS_Proviseur", 83503, "Proviseur"};
constexpr TChaineRessource kRSFonctionPersonnelSurveillant{
    "Type_OrigineCreationFonctionPersonnel_RS_Surveillant", 83504, "Surveillant"};
constexpr TChaineRessource kRSFonctionPersonnelCPE{"Type_OrigineCreationFonctionPersonnel_RS_CPE",
                                                   83505, "CPE"};
constexpr TChaineRessource kRSFonctionPersonnelUtilisateur{
    "Type_OrigineCreationFonctionPersonnel_RS_Utilisateur", 83506, "Utilisateur"};

struct TFonctionPersonnelPredefinie {
  TypeOrigineCreationFonctionPersonnel Origine;
  const TChaineRessource& Nom;
  TypeGenreFonctionPersonnel Genre;
};

constexpr TFonctionPersonnelPredefinie kFonctionsPersonnelPredefinies[] = {
    {TOrigineFonctionPersonnelStockee::OCFP_Professeur, kRSFonctionPersonnelProfesseur, FP_Autre},
    {TOrigineFonctionPersonnelStockee::OCFP_AssistanteSociale,
     kRSFonctionPersonnelAssistanteSociale, FP_Administratif},
    {TOrigineFonctionPersonnelStockee::OCFP_Proviseur, kRSFonctionPersonnelProviseur, FP_Direction},
    {TOrigineFonctionPersonnelStockee::OCFP_Surveillant, kRSFonctionPersonnelSurveillant,
     FP_Encadrement},
    {TOrigineFonctionPersonnelStockee::OCFP_CPE, kRSFonctionPersonnelCPE, FP_VieScolaire},
};

}  // namespace

TypeGenreFonctionPersonnel GenreFonctionPersonnelDepuisAvant21(uint8_t AGenre) {
  switch (AGenre) {
    case FPAvant21_Direction:
      return FP_Direction;
    case FPAvant21_VieScolaire:
      return FP_VieScolaire;
    case FPAvant21_Encadrement:
      return FP_Encadrement;
    case FPAvant21_Autre:
      return FP_Autre;
    case FPAvant21_Administratif:
      return FP_Administratif;
    default:
      return FP_Aucune;
  }
}

void TRuzFonctionPersonnelMrvAvant2100::RuzVersArticle(
    const TypeRuzFonctionPersonnelMrvAvant2100& ARuz, TypeFonctionPersonnel& AArticle, uint8_t,
    TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.Nom = ARuz.Nom;
  AArticle.GenreFonction = GenreFonctionPersonnelDepuisAvant21(ARuz.GenreFonction);
  // Older bases filed the social worker under another kind.
  if (ARuz.OrigineCreation == TOrigineFonctionPersonnelStockee::OCFP_AssistanteSociale)
    AArticle.GenreFonction = FP_Autre;
}

void TGestionnaireArticlesInitiauxFonctionPersonnel::CreerArticlesSysteme(bool ACreationInterdite) {
  for (const TFonctionPersonnelPredefinie& predefinie : kFonctionsPersonnelPredefinies) {
    uint32_t numero = 0;
    for (uint32_t n : FTable)
      if (FTable.Donnees(n).OrigineCreation == predefinie.Origine) {
        numero = n;
        break;
      }
    const std::string nom = ChaineRessource(predefinie.Nom);
    // A user's row of that name is adopted as it stands.
    if (numero == 0) numero = FTable.FonctionDeNom(nom);
    if (numero == 0 && !ACreationInterdite) {
      try {
        TypeFonctionPersonnel fonction = FTable.NouvelArticle();
        fonction.OrigineCreation = predefinie.Origine;
        fonction.Nom = nom;
        fonction.GenreFonction = predefinie.Genre;
        if (const TRef<IServiceFonctionPersonnel> service =
                ServiceDeBase<IServiceFonctionPersonnel>(FBase)) {
          service->CreerSurModele(fonction, numero);
          // A number that names no row would protect nothing.
          if (!FTable.ArticleExiste(numero)) numero = 0;
        } else {
          numero = FTable.Creer(fonction);
        }
        if (numero != 0) FJournal.push_back("CreerSurModele " + std::to_string(numero));
      } catch (const std::exception&) {
        numero = 0;
      }
    }
    if (numero != 0) FTable.ProtegerFonction(numero);
  }
}

TRuzXi* InstancierTableStockee(const TXiFonctionPersonnel*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21}))
    table = ARuzBase.AjouterTable<TRuzFonctionPersonnelMrvAvant2100, TXiFonctionPersonnel>(
        APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiFonctionPersonnel>, TXiFonctionPersonnel>(
        APremiereVersion, ANom);
  if (auto* fonctions = dynamic_cast<TXiFonctionPersonnel*>(
          ARuzBase.BaseXi().GetTableFromType(TXiFonctionPersonnel::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiFonctionPersonnel::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxFonctionPersonnel>(*fonctions, &ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_FonctionPersonnel() {
  static constexpr TChaineRessource chaines[] = {
      kRSFonctionPersonnelProfesseur, kRSFonctionPersonnelAssistanteSociale,
      kRSFonctionPersonnelProviseur,  kRSFonctionPersonnelSurveillant,
      kRSFonctionPersonnelCPE,        kRSFonctionPersonnelUtilisateur};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
