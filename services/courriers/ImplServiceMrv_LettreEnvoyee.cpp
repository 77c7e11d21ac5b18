#include "services/courriers/ImplServiceMrv_LettreEnvoyee.h"

#include "foundation/basestockee/ResultatBaseContexteIncorrect.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "services/courriers/NouveauFichierCourrier.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/cours/ServiceInfosDemandeRemplacement.h"
#include "services/interfaces/viescolaire/ServiceCommunication.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// The journal's communications that name the letter go with it.
void SupprimerCommunications(const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
  ServiceDe<IServiceCommunication>(AService)->SupprimerTableau(ALignes, OOT_ContinuerSiErreur);
}

// The replacement requests sent with the letter keep their request and forget the letter.
void OublierDansDemandesRemplacement(const TServiceBase& AService,
                                     const std::vector<uint32_t>& ALignes) {
  ServiceDe<IServiceInfosDemandeRemplacement>(AService)->ModifierLettreEnvoyeeTableau(
      ALignes, 0, OOT_ContinuerSiErreur);
}

}  // namespace

const std::vector<TNettoyageReferences>& TServiceLettreEnvoyee::Nettoyages() {
  static const std::vector<TNettoyageReferences> nettoyages = {
      {&LignesReferencant<TXiLettreEnvoyee, TXiCommunication>, &SupprimerCommunications},
      {&LignesReferencant<TXiLettreEnvoyee, TXiInfosDemandeRemplacement>,
       &OublierDansDemandesRemplacement},
  };
  return nettoyages;
}

TServiceLettreEnvoyee::TServiceLettreEnvoyee(TListeProxiesServicesInvocables& AListe,
                                             TRuzBase& ARuzBase, TBaseXi& ABase)
    : TServicePaireEcoleLettreEnvoyee(AListe, ABase, TableDeBase<TXiLettreType>(ABase),
                                      TableDeBase<TXiFichierExterne>(ABase),
                                      TableDeBase<TXiLettreEnvoyee>(ABase), &ARuzBase) {}

TypeLettreEnvoyeeCP TServiceLettreEnvoyee::Ligne(
    TypeGenreIndividu AGenreDestinataire, const std::string& ANomDestinataire,
    uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible, const std::string& ANomCible,
    const std::string& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
    TDateTime ADateEnvoi, const std::string& ALibelleLettreType, uint32_t ANumeroLettreType,
    TypeMediaLettreEnvoyee AMedia, TypeProduitQuelmSorbalint AProduitEnvoyeur) {
  TypeLettreEnvoyeeCP lettre = LettresEnvoyees().NouvelArticle();
  lettre._GenreDestinataire = TXiLettreType::OrdinalGenreIndividu(AGenreDestinataire);
  lettre.NomDestinataire = ANomDestinataire;
  lettre.NumeroDestinataire = ANumeroDestinataire;
  lettre._GenreCible = TXiLettreType::OrdinalGenreIndividu(AGenreCible);
  lettre.NomCible = ANomCible;
  lettre.NomClasseCible = ANomClasseCible;
  lettre.NumeroCible = ANumeroCible;
  lettre._Categorie = TXiLettreType::OrdinalCategorie(ACategorie);
  lettre.DateEnvoi = ADateEnvoi;
  lettre.LibelleLettreType = ALibelleLettreType;
  lettre.NumeroLettreType = ANumeroLettreType;
  lettre.Media = AMedia;
  lettre.ProduitEnvoyeur = static_cast<uint8_t>(AProduitEnvoyeur);
  return lettre;
}

TRef<IResultat> TServiceLettreEnvoyee::Creer(
    const std::string& ANomFichier, const std::vector<uint8_t>& AStreamFichier,
    TypeGenreIndividu AGenreDestinataire, const std::string& ANomDestinataire,
    uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible, const std::string& ANomCible,
    const std::string& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
    TDateTime ADateEnvoi, const std::string& ALibelleLettreType, uint32_t ANumeroLettreType,
    uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia,
    TypeProduitQuelmSorbalint AProduitEnvoyeur, uint32_t& ANumeroCree) {
  // The name is the caller's: one that would leave the kind's folder is no name.
  if (ANomFichier.empty() || !TXiFichierExterne::CheminRelatifAccepte(ANomFichier))
    calvane::Creer<TResultatBaseContexteIncorrect>()->CreerException()->Lever();
  return EnTransaction([&]() -> TRef<IResultat> {
    AvecNouveauFichierCourrier(
        *this, ANomFichier, kGenreFichierLettreEnvoyee, AStreamFichier, [&](uint32_t AFichier) {
          TypeLettreEnvoyeeCP lettre =
              Ligne(AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible,
                    ANomCible, ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi,
                    ALibelleLettreType, ANumeroLettreType, AMedia, AProduitEnvoyeur);
          lettre.NumeroFichierExterne = AFichier;
          lettre.NumeroEntete = ANumeroEntete;
          LettresEnvoyees().VerifierReferences(&lettre);
          ANumeroCree = LettresEnvoyees().Creer(lettre);
        });
    return {};
  });
}

TRef<IResultat> TServiceLettreEnvoyee::CreerSansFichier(
    TypeGenreIndividu AGenreDestinataire, const std::string& ANomDestinataire,
    uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible, const std::string& ANomCible,
    const std::string& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
    TDateTime ADateEnvoi, const std::string& ALibelleLettreType, uint32_t ANumeroLettreType,
    TypeMediaLettreEnvoyee AMedia, TypeProduitQuelmSorbalint AProduitEnvoyeur,
    uint32_t& ANumeroCree) {
  // The label names the file: one that would leave the kind's folder is no name.
  if (!TXiFichierExterne::CheminRelatifAccepte(ALibelleLettreType + "_SansFichier_1"))
    calvane::Creer<TResultatBaseContexteIncorrect>()->CreerException()->Lever();
  return EnTransaction([&]() -> TRef<IResultat> {
    // The first free name of the series, a deleted letter's freed name taken again.
    std::string chemin;
    for (uint32_t rang = 1;; ++rang) {
      chemin = ALibelleLettreType + "_SansFichier_" + std::to_string(rang);
      if (!Fichiers().ExisteParNom(kGenreFichierLettreEnvoyee, chemin)) break;
    }
    uint32_t fichier = 0;
    ServiceDe<IServiceFichierExterne>(*this)->CreerEnregistrement(
        chemin, kGenreFichierLettreEnvoyee, 0, "", fichier);
    TypeLettreEnvoyeeCP lettre =
        Ligne(AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible, ANomCible,
              ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi, ALibelleLettreType,
              ANumeroLettreType, AMedia, AProduitEnvoyeur);
    lettre.NumeroFichierExterne = fichier;
    lettre.NumeroEntete = 0;
    LettresEnvoyees().VerifierReferences(&lettre);
    ANumeroCree = LettresEnvoyees().Creer(lettre);
    return {};
  });
}

void TServiceLettreEnvoyee::GererSuppressionCibleOuDestinataire(
    TypeGenreIndividu AGenreCibleOuDestinataire, uint32_t ANumeroCibleOuDestinataire) {
  // The names, class name and kinds stay: the letter still says to whom it went.
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t lettre : LettresEnvoyees().LettresDeDestinataire(ANumeroCibleOuDestinataire,
                                                                         AGenreCibleOuDestinataire))
      ModifierChampService(*this, LettresEnvoyees(), lettre,
                           [](TypeLettreEnvoyeeCP& ALettre) { ALettre.NumeroDestinataire = 0; });
    for (const uint32_t lettre :
         LettresEnvoyees().LettresDeCible(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire))
      ModifierChampService(*this, LettresEnvoyees(), lettre,
                           [](TypeLettreEnvoyeeCP& ALettre) { ALettre.NumeroCible = 0; });
    return {};
  });
}

void TServiceLettreEnvoyee::TraiterAvantSuppression(uint32_t ANumero) {
  AppliquerNettoyages(Nettoyages(), *this, ANumero);
}

void TServiceLettreEnvoyee::DeclarerProxies() {
  TServicePaireEcoleLettreEnvoyee::DeclarerProxies();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceLettreEnvoyeeServeur>(false, kTypesDeClientServiceEcole);
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"RecupererStreamFichier", "ANumeroLettreEnvoyee", "LettreEnvoyee"},
  };
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, *RuzBaseNumeros(),
                          {{"LettreEnvoyee", &LettresEnvoyees()}});
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceLettreEnvoyeeLocal::IID));
}

void TServiceLettreEnvoyee::DeclarerParametresEcole(IInfoServiceInvocable& ADescription) {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroLettreType", "LettreType"},
      {"Creer", "ANumeroEntete", "Entete"},
      {"Creer", "ANumeroCree", "LettreEnvoyee"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(),
                          {{"LettreEnvoyee", &LettresEnvoyees()},
                           {"LettreType", &LettresTypes()},
                           {"Entete", &TableDeBase<TXiEntete>(Base())}});
  const std::vector<const TXiClientServeur_*> tables = TablesDeGenreIndividu(Base());
  if (tables.empty()) return;
  static const std::vector<TNumeroArticleParametre> numerosSelonGenre = {
      {"Creer", "ANumeroDestinataire", "TypeGenreIndividu", "AGenreDestinataire"},
      {"Creer", "ANumeroCible", "TypeGenreIndividu", "AGenreCible"},
      {"GererSuppressionCibleOuDestinataire", "ANumeroCibleOuDestinataire", "TypeGenreIndividu",
       "AGenreCibleOuDestinataire"},
  };
  DeclarerNumerosArticlesSelonGenre(ADescription, numerosSelonGenre, *RuzBaseNumeros(),
                                    "TypeGenreIndividu", tables);
}

}  // namespace calvane
