#include "storage/tables/personnels/RuzTableMrv_Personnel.h"

#include <array>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/personnels/ServicePersonnel.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kRSPersonnelChefDEtab{"RuzTableMrv_Personnel_RS_ChefDEtab", 85500,
                                                 "Chef d'établissement"};
constexpr TChaineRessource kRSPersonnelCPE{"RuzTableMrv_Personnel_RS_CPE", 85501, "CPE"};
constexpr TChaineRessource kRSPersonnelAssSociale{"RuzTableMrv_Personnel_RS_AssSociale", 85502,
                                                  "Ass. sociale"};
constexpr TChaineRessource kRSPersonnelSurveillant{"RuzTableMrv_Personnel_RS_Surveillant", 85503,
                                                   "Surveillant"};
constexpr TChaineRessource kRSPersonnelConseilDiscipline{
    "RuzTableMrv_Personnel_RS_ConseilDiscipline", 85504, "Conseil de discipline"};
constexpr TChaineRessource kRSPersonnelFonctionProviseur{
    "RuzTableMrv_Personnel_RS_FonctionProviseur", 85505, "Proviseur"};
constexpr TChaineRessource kRSPersonnelFonctionCPE{"RuzTableMrv_Personnel_RS_FonctionCPE", 85506,
                                                   "CPE"};
constexpr TChaineRessource kRSPersonnelFonctionAssSociale{
    "RuzTableMrv_Personnel_RS_FonctionAssSociale", 85507, "Assistante sociale"};
constexpr TChaineRessource kRSPersonnelFonctionSurveillant{
    "RuzTableMrv_Personnel_RS_FonctionSurveillant", 85508, "Surveillant"};

struct TPersonnelParDefaut {
  TypeOrigineCreationPersonnel Origine;
  const TChaineRessource& Nom;
  const TChaineRessource* Fonction;  // null: no function
};

constexpr std::array<TPersonnelParDefaut, 5> kPersonnelsParDefaut = {{
    {OCPe_Expl_ChefDEtab, kRSPersonnelChefDEtab, &kRSPersonnelFonctionProviseur},
    {OCPe_Expl_CPE, kRSPersonnelCPE, &kRSPersonnelFonctionCPE},
    {OCPe_Expl_AssSociale, kRSPersonnelAssSociale, &kRSPersonnelFonctionAssSociale},
    {OCPe_Expl_Surveillant, kRSPersonnelSurveillant, &kRSPersonnelFonctionSurveillant},
    {OCPe_Expl_ConseilDiscipline, kRSPersonnelConseilDiscipline, nullptr},
}};

// Every stored form of a staff row, the fields an older form lacks staying
// at their cleared value.
template <class TRuz>
void PersonnelDepuisRuz(const TRuzXiMrv& ATable, const TRuz& ARuz, TypePersonnel& AArticle,
                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  TXiClientServeur_* authentifiants = base.TableDeClasse<TXiAuthentifiant>();
  const auto numero = [&](TXiClientServeur_* ATableCible, uint32_t AIdent,
                          bool AObligatoire = false) {
    return ATable.IdentVersNumero(ATableCible, AIdent, AObligatoire, AErreur);
  };
  const auto login = [&](uint32_t AIdent, bool AObligatoire = false) {
    return ATable.IdentVersNumero(authentifiants, AIdent, AObligatoire, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationPersonnel>(ARuz.OrigineCreation & 0xFF);
  AArticle.NumeroCivilite = numero(base.TableDeClasse<TXiCivilite>(), ARuz.IdentCivilite);
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenom = ARuz.Prenom;
  AArticle.NumeroFonction = numero(base.TableDeClasse<TXiFonctionPersonnel>(), ARuz.IdentFonction);
  AArticle.NumeroAuthentifiant = login(ARuz.IdentAuthentifiant, true);
  AArticle.NumeroAuthentifiantENT = login(ARuz.IdentAuthentifiantENT, true);
  AArticle.NumeroAuthentifiantCAS = login(ARuz.IdentAuthentifiantCAS);
  AArticle.NumeroAuthentifiantImportENT = 0;
  if constexpr (requires { ARuz.IdentAuthentifiantImportENT; })
    AArticle.NumeroAuthentifiantImportENT = login(ARuz.IdentAuthentifiantImportENT);
  AArticle.NumeroCoordonnees = numero(base.TableDeClasse<TXiCoordonnees>(), ARuz.IdentCoordonnees);
  AArticle.NumeroAutorisation =
      numero(base.TableDeClasse<TXiAutorisationPersonnel>(), ARuz.IdentAutorisation);
  AArticle.AutoriseSanction = ARuz.AutoriseSanction;
  AArticle.PresidentConseil = ARuz.PresidentConseil;
  AArticle.DestinataireInfosGenerales = ARuz.DestinataireInfosGenerales;
  AArticle.DestinataireInfosParent = ARuz.DestinataireInfosParent;
  AArticle.EstExtrait = false;
  AArticle.NumeroLiveEdu = 0;
  AArticle.NumeroCopieUtilisateur = 0;
  AArticle.EtatLienUtilisateur = ELU_NonDetermine;
  if constexpr (requires { ARuz.IdentLiveEdu; }) {
    AArticle.NumeroLiveEdu = numero(base.TableDeClasse<TXiLiveEdu>(), ARuz.IdentLiveEdu);
    AArticle.NumeroCopieUtilisateur =
        numero(base.TableDeClasse<TXiCopieUtilisateur>(), ARuz.IdentCopieUtilisateur);
    AArticle.EtatLienUtilisateur =
        static_cast<TypeEtatLienUtilisateur>(ARuz.EtatLienUtilisateur & 0xFF);
  }
  AArticle.NumeroFichierExternePhoto = 0;
  if constexpr (requires { ARuz.IdentFichierExternePhoto; })
    AArticle.NumeroFichierExternePhoto =
        numero(base.TableDeClasse<TXiFichierExterne>(), ARuz.IdentFichierExternePhoto);
}

// The first staff row of that origin; 0 when none.
uint32_t PersonnelParDefautDOrigine(TXiPersonnel& APersonnels,
                                    TypeOrigineCreationPersonnel AOrigine) {
  for (uint32_t numero : APersonnels.ListeNumeros())
    if (APersonnels.Donnees(numero).OrigineCreation == AOrigine) return numero;
  return 0;
}

}  // namespace

void TRuzPersonnel::RuzVersArticle(const TypeRuzPersonnel& ARuz, TypePersonnel& AArticle, uint8_t,
                                   TRef<IErreur>& AErreur) {
  PersonnelDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzPersonnelAvant21::RuzVersArticle(const TypeRuzPersonnelAvant21& ARuz,
                                          TypePersonnel& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  PersonnelDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzPersonnelAvant22::RuzVersArticle(const TypeRuzPersonnelAvant22& ARuz,
                                          TypePersonnel& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  PersonnelDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzPersonnelAvant23::RuzVersArticle(const TypeRuzPersonnelAvant23& ARuz,
                                          TypePersonnel& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  PersonnelDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzPersonnel::ArticleVersRuz(const TypePersonnel& AArticle, TypeRuzPersonnel& ARuz, uint8_t,
                                   uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  TXiClientServeur_* authentifiants = base.TableDeClasse<TXiAuthentifiant>();
  const auto ident = [&](TXiClientServeur_* ATableCible, uint32_t ANumero) {
    return NumeroVersIdent(ATableCible, ANumero, false, AErreur);
  };
  const auto login = [&](uint32_t ANumero, bool AObligatoire = false) {
    return NumeroVersIdent(authentifiants, ANumero, AObligatoire, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = static_cast<uint32_t>(AArticle.OrigineCreation);
  ARuz.IdentCivilite = ident(base.TableDeClasse<TXiCivilite>(), AArticle.NumeroCivilite);
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenom = AArticle.Prenom;
  ARuz.IdentFonction = ident(base.TableDeClasse<TXiFonctionPersonnel>(), AArticle.NumeroFonction);
  ARuz.IdentAuthentifiant = login(AArticle.NumeroAuthentifiant, true);
  ARuz.IdentAuthentifiantENT = login(AArticle.NumeroAuthentifiantENT, true);
  ARuz.IdentAuthentifiantCAS = login(AArticle.NumeroAuthentifiantCAS);
  ARuz.IdentAuthentifiantImportENT = login(AArticle.NumeroAuthentifiantImportENT);
  ARuz.IdentCoordonnees = ident(base.TableDeClasse<TXiCoordonnees>(), AArticle.NumeroCoordonnees);
  ARuz.IdentAutorisation =
      ident(base.TableDeClasse<TXiAutorisationPersonnel>(), AArticle.NumeroAutorisation);
  ARuz.AutoriseSanction = AArticle.AutoriseSanction;
  ARuz.PresidentConseil = AArticle.PresidentConseil;
  ARuz.DestinataireInfosGenerales = AArticle.DestinataireInfosGenerales;
  ARuz.DestinataireInfosParent = AArticle.DestinataireInfosParent;
  ARuz.IdentLiveEdu = ident(base.TableDeClasse<TXiLiveEdu>(), AArticle.NumeroLiveEdu);
  ARuz.IdentCopieUtilisateur =
      ident(base.TableDeClasse<TXiCopieUtilisateur>(), AArticle.NumeroCopieUtilisateur);
  ARuz.EtatLienUtilisateur = static_cast<uint32_t>(AArticle.EtatLienUtilisateur);
  ARuz.IdentFichierExternePhoto =
      ident(base.TableDeClasse<TXiFichierExterne>(), AArticle.NumeroFichierExternePhoto);
}

uint32_t TServicesPersonnelsLocaux::Creer(const std::string& ANom, const std::string& APrenom) {
  if (const TRef<IServicePersonnel> service = ServiceDeBase<IServicePersonnel>(&FBase)) {
    uint32_t numero = 0;
    service->Creer(ANom, APrenom, numero);
    FJournal.push_back("Creer " + std::to_string(numero));
    // A number that names no row would become a default staff row of nothing.
    if (!FPersonnels.ArticleExiste(numero)) throw EExceptionArticleInexistant(nullptr, numero);
    return numero;
  }
  TRequetesAuthentifiantPersonnel comptes(
      FAuthentifiants, ParametresDeBase<TParametresConfiguration>(FBase), FPersonnels);
  TypePersonnel personnel = FPersonnels.NouvelArticle();
  personnel.Nom = ANom;
  personnel.Prenom = APrenom;
  personnel.NumeroAuthentifiant = comptes.CreerCompteParDefaut(ANom, APrenom, GAut_Morvex);
  personnel.NumeroAuthentifiantENT = comptes.CreerCompteParDefaut(ANom, APrenom, GAut_ENT);
  const uint32_t numero = FPersonnels.Creer(personnel);
  FJournal.push_back("Creer " + std::to_string(numero));
  return numero;
}

void TServicesPersonnelsLocaux::ModifierFonction(uint32_t ANumeroPersonnel,
                                                 uint32_t ANumeroFonction) {
  if (const TRef<IServicePersonnel> service = ServiceDeBase<IServicePersonnel>(&FBase)) {
    service->ModifierFonction(ANumeroPersonnel, ANumeroFonction);
    FJournal.push_back("ModifierFonction " + std::to_string(ANumeroPersonnel) + " " +
                       std::to_string(ANumeroFonction));
    return;
  }
  TypePersonnel personnel = FPersonnels.Donnees(ANumeroPersonnel);
  personnel.NumeroFonction = ANumeroFonction;
  FPersonnels.Modifier(ANumeroPersonnel, personnel);
  FJournal.push_back("ModifierFonction " + std::to_string(ANumeroPersonnel) + " " +
                     std::to_string(ANumeroFonction));
}

void TGestionnaireArticlesInitiauxPersonnel::CreerArticlesParDefaut(uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  for (const TPersonnelParDefaut& defaut : kPersonnelsParDefaut) {
    if (PersonnelParDefautDOrigine(FTable, defaut.Origine) != 0) continue;
    const std::string nom = ChaineRessource(defaut.Nom);
    const std::vector<uint32_t> homonymes = FTable.PersonnelsDeNomPrenom(nom, "");
    uint32_t numero = homonymes.empty() ? 0 : homonymes.front();
    if (numero == 0) {
      try {
        numero = FServices.Creer(nom, "");
        if (defaut.Fonction != nullptr) {
          const uint32_t fonction = FFonctions.FonctionDeNom(ChaineRessource(*defaut.Fonction));
          if (fonction != 0) FServices.ModifierFonction(numero, fonction);
        }
      } catch (const std::exception&) {
        // The row stays without its function, or missing.
      }
    }
    if (numero == 0 || !FTable.ArticleExiste(numero)) continue;
    TypePersonnel personnel = FTable.Donnees(numero);
    personnel.OrigineCreation = defaut.Origine;
    FTable.TCustomXi::Modifier(numero, &personnel);
  }
}

TRuzXi* InstancierTableStockee(const TXiPersonnel*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  TRuzXi* table = nullptr;
  if (VersionAvant(version, TypeVersion{21}))
    table = ARuzBase.AjouterTable<TRuzPersonnelAvant21, TXiPersonnel>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{22}))
    table = ARuzBase.AjouterTable<TRuzPersonnelAvant22, TXiPersonnel>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{23}))
    table = ARuzBase.AjouterTable<TRuzPersonnelAvant23, TXiPersonnel>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzPersonnel, TXiPersonnel>(APremiereVersion, ANom);
  TBaseXi& base = ARuzBase.BaseXi();
  auto* personnels =
      dynamic_cast<TXiPersonnel*>(base.GetTableFromType(TXiPersonnel::ClasseStatique()));
  auto* fonctions = dynamic_cast<TXiFonctionPersonnel*>(
      base.GetTableFromType(TXiFonctionPersonnel::ClasseStatique()));
  auto* authentifiants =
      dynamic_cast<TXiAuthentifiant*>(base.GetTableFromType(TXiAuthentifiant::ClasseStatique()));
  if (personnels && fonctions && authentifiants)
    base.DeclarerGestionnaireArticlesInitiaux(TXiPersonnel::ClasseStatique(),
                                              Creer<TGestionnaireArticlesInitiauxPersonnel>(
                                                  base, *personnels, *fonctions, *authentifiants));
  return table;
}

void EnregistrerRuzTableMrv_Personnel() {
  static constexpr TChaineRessource chaines[] = {
      kRSPersonnelChefDEtab,          kRSPersonnelCPE,
      kRSPersonnelAssSociale,         kRSPersonnelSurveillant,
      kRSPersonnelConseilDiscipline,  kRSPersonnelFonctionProviseur,
      kRSPersonnelFonctionCPE,        kRSPersonnelFonctionAssSociale,
      kRSPersonnelFonctionSurveillant};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
