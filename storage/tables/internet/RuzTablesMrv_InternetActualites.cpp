/*
 * Converts news items, their categories, the answers to them and their audience links between
 * stored rows and articles. Fields with the same name on both sides are copied together, then each
 * reference is translated between ident and number through its table. For authors and audiences, a
 * kind in the row chooses the table. The file also attaches the category and news tables to a
 * base, and declares the manager that makes sure the four predefined categories exist.
 */
#include "storage/tables/internet/RuzTablesMrv_InternetActualites.h"

#include <array>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/internet/ServiceInternetCategorie.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

namespace calvane {

// The position in the array is the kind's value, so the order must follow the audience enum and a
// new kind can only be added at the end.
const TClasse* ClasseTablePublicInternet(uint8_t AGenre) {
  static const TClasse* const kClasses[] = {&TXiClasse::ClasseStatique(),
                                            &TXiGroupe::ClasseStatique(),
                                            &TXiProfesseur::ClasseStatique(),
                                            &TXiResponsable::ClasseStatique(),
                                            &TXiEleve::ClasseStatique(),
                                            &TXiMaitreDeStage::ClasseStatique(),
                                            &TXiInspecteurPedagogique::ClasseStatique(),
                                            &TXiPersonnel::ClasseStatique()};
  // Kind 0 gives classes, 3 gives responsables and 7 gives staff; 8 is the first value to give
  // null.
  return AGenre < std::size(kClasses) ? kClasses[AGenre] : nullptr;
}

namespace {

// The entries are used by position: 0 is the error text for a refused author, 1 to 4 are the names
// of the predefined categories. Inserting an entry in the middle would shift those uses.
constexpr std::array<TChaineRessource, 5> kChainesInternetActualites = {{
    {"RuzInternet_SIndividuInexistant", 91010, "Individu inexistant"},
    {"RuzInternet_SCategorieSorties", 91011, "Sorties"},
    {"RuzInternet_SCategorieSports", 91012, "Sports"},
    {"RuzInternet_SCategorieArts", 91013, "Arts"},
    {"RuzInternet_SCategorieDivers", 91014, "Divers"},
}};

// The administrative kind is not accepted here because both callers deal with it before asking.
bool AuteurInternetAccepte(TypeGenreIndividuAuteur AGenre, bool AInspecteurAccepte) {
  return AGenre == GIA_Personnel || AGenre == GIA_Professeur ||
         (AInspecteurAccepte && AGenre == GIA_Inspecteur);
}

TXiClientServeur_* TableInternet(const TRuzXiMrv& ATable, const TClasse& AClasse) {
  return ATable.BaseXiMrv().GetTableDeClasseOuDescendante(AClasse);
}

// The audience's table; null for a kind past the staff's.
TXiClientServeur_* TablePublicInternet(const TRuzXiMrv& ATable, TypeGenreInternetPublic AGenre,
                                       bool& AConnu) {
  // AConnu tells only whether the kind is listed, whatever the table lookup then returns. Callers
  // test it, not the pointer, to decide whether to convert.
  const TClasse* classe = ClasseTablePublicInternet(AGenre);
  AConnu = classe != nullptr;
  return AConnu ? ATable.BaseXiMrv().GetTableFromType(*classe) : nullptr;
}

// Shared by the current form and the one below 21. The author is left out because the two forms
// treat it differently, so each caller must set it afterwards.
template <class Ruz>
void InfosDiversesDepuisRuz(const TRuzXiMrv& ATable, const Ruz& ARuz,
                            TypeInternetInfosDiverses& AArticle, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  // Only the low byte is kept, so 0x0103 would be read as 3. This comes after the common copy so
  // that the masked value is the one that stays.
  AArticle.GenreReponse =
      static_cast<TypeGenreReponseInternetInfosDiverses>(ARuz.GenreReponse & 0xFF);
  AArticle.NumeroCategorie =
      ATable.IdentVersNumero(TableInternet(ATable, TXiInternetCategorie::ClasseStatique()),
                             ARuz.IdentCategorie, true, AErreur);
  // The category passes true and the enumerated value passes false; ArticleVersRuz passes the same
  // flags when writing.
  AArticle.NumeroEnumere =
      ATable.IdentVersNumero(TableInternet(ATable, TXiInternetEnumere::ClasseStatique()),
                             ARuz.IdentEnumere, false, AErreur);
}

}  // namespace

// Gives 0 both for the administrative author and for a refused kind; only the refused kind adds an
// error, so the number alone does not tell them apart.
uint32_t AuteurInternetVersNumero(const TRuzXiMrv& ATable, TypeGenreIndividuAuteur AGenre,
                                  uint32_t AIdent, bool AInspecteurAccepte,
                                  TRef<IErreur>& AErreur) {
  // The administrative author has no row to point to. Returning before the acceptance test
  // matters, as that test would refuse the kind and add an error.
  if (AGenre == GIA_Administratif) return 0;
  if (!AuteurInternetAccepte(AGenre, AInspecteurAccepte)) {
    AjouterErreurGenreConversion(true, ATable.GetXi(),
                                 ChaineRessource(kChainesInternetActualites[0]), AErreur);
    return 0;
  }
  // Reached only for staff, teachers and, when the caller allows them, inspectors.
  return ATable.IdentVersNumero(TableIndividuAuteur(ATable.RuzBaseMrv(), AGenre), AIdent, true,
                                AErreur);
}

// Mirrors AuteurInternetVersNumero, with the same order of tests and the same zeros, so an
// administrative author keeps 0 in both directions. The false given to the error call marks the
// writing direction, where reading gives true.
uint32_t AuteurInternetVersIdent(const TRuzXiMrv& ATable, TypeGenreIndividuAuteur AGenre,
                                 uint32_t ANumero, bool AInspecteurAccepte,
                                 TRef<IErreur>& AErreur) {
  if (AGenre == GIA_Administratif) return 0;
  if (!AuteurInternetAccepte(AGenre, AInspecteurAccepte)) {
    AjouterErreurGenreConversion(false, ATable.GetXi(),
                                 ChaineRessource(kChainesInternetActualites[0]), AErreur);
    return 0;
  }
  return ATable.NumeroVersIdent(TableIndividuAuteur(ATable.RuzBaseMrv(), AGenre), ANumero, true,
                                AErreur);
}

void TRuzInternetCategorie::RuzVersArticle(const TypeRuzInternetCategorie& ARuz,
                                           TypeInternetCategorie& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  // The file reference is IdentFichierExterne in the row and NumeroFichierExterne in the article.
  // The names differ because the values do, so it is converted separately after the common copy.
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.NumeroFichierExterne =
      IdentVersNumero(TableInternet(*this, TXiFichierExterne::ClasseStatique()),
                      ARuz.IdentFichierExterne, false, AErreur);
}

void TRuzInternetCategorie::ArticleVersRuz(const TypeInternetCategorie& AArticle,
                                           TypeRuzInternetCategorie& ARuz, uint8_t, uint32_t,
                                           TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentFichierExterne =
      NumeroVersIdent(TableInternet(*this, TXiFichierExterne::ClasseStatique()),
                      AArticle.NumeroFichierExterne, false, AErreur);
}

void TRuzInternetInfosDiverses::RuzVersArticle(const TypeRuzInternetInfosDiverses& ARuz,
                                               TypeInternetInfosDiverses& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  InfosDiversesDepuisRuz(*this, ARuz, AArticle, AErreur);
  // The false refuses inspectors as authors of news: such a row is read with number 0 and an error
  // is added.
  AArticle.NumeroIndividu =
      AuteurInternetVersNumero(*this, ARuz.GenreIndividu, ARuz.IdentIndividu, false, AErreur);
}

void TRuzInternetInfosDiverses::ArticleVersRuz(const TypeInternetInfosDiverses& AArticle,
                                               TypeRuzInternetInfosDiverses& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  // Stored without a mask, since the article already holds the enum value.
  ARuz.GenreReponse = AArticle.GenreReponse;
  ARuz.IdentCategorie =
      NumeroVersIdent(TableInternet(*this, TXiInternetCategorie::ClasseStatique()),
                      AArticle.NumeroCategorie, true, AErreur);
  ARuz.IdentEnumere = NumeroVersIdent(TableInternet(*this, TXiInternetEnumere::ClasseStatique()),
                                      AArticle.NumeroEnumere, false, AErreur);
  // Inspectors are refused here as in reading; accepting them on one side only would let rows be
  // written that cannot be read back with their author.
  ARuz.IdentIndividu = AuteurInternetVersIdent(*this, AArticle.GenreIndividu,
                                               AArticle.NumeroIndividu, false, AErreur);
}

void TRuzInternetInfosDiversesMorvexAvant21_0_0::RuzVersArticle(
    const TypeRuzInternetInfosDiversesMorvexAvant21_0_0& ARuz, TypeInternetInfosDiverses& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  InfosDiversesDepuisRuz(*this, ARuz, AArticle, AErreur);
  // Every row of this form is given the administrative author, whose number is 0 in
  // AuteurInternetVersNumero too. It is set after the shared helper, so nothing copied there can
  // replace it.
  AArticle.GenreIndividu = GIA_Administratif;
  AArticle.NumeroIndividu = 0;
}

void TRuzInternetReponseQuest::RuzVersArticle(const TypeRuzInternetReponseQuest& ARuz,
                                              TypeInternetReponseQuest& AArticle, uint8_t,
                                              TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  // An answer needs both its news item and its pupil, and both conversions pass true. The news
  // item is looked up through TableInternet, which also accepts a descendant class of table.
  AArticle.NumeroInternetInfosDiverses =
      IdentVersNumero(TableInternet(*this, TXiInternetInfosDiverses::ClasseStatique()),
                      ARuz.IdentInternetInfosDiverses, true, AErreur);
  AArticle.NumeroEleve =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
}

void TRuzInternetReponseQuest::ArticleVersRuz(const TypeInternetReponseQuest& AArticle,
                                              TypeRuzInternetReponseQuest& ARuz, uint8_t, uint32_t,
                                              TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentInternetInfosDiverses =
      NumeroVersIdent(TableInternet(*this, TXiInternetInfosDiverses::ClasseStatique()),
                      AArticle.NumeroInternetInfosDiverses, true, AErreur);
  ARuz.IdentEleve =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
}

void TRuzInternetRelationActualitePublic::RuzVersArticle(
    const TypeRuzInternetRelationActualitePublic& ARuz,
    TypeInternetRelationActualitePublic& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.NumeroInternetActualite =
      IdentVersNumero(TableInternet(*this, TXiInternetInfosDiverses::ClasseStatique()),
                      ARuz.IdentInternetActualite, true, AErreur);
  // The audience kind decides where the ident is looked up: the same ident with kind 0 means a
  // class and with kind 4 a pupil.
  bool connu = false;
  TXiClientServeur_* table = TablePublicInternet(*this, ARuz.GenrePublic, connu);
  // A kind outside the list gives 0, and no error is added here; the kind itself is still copied
  // to the article.
  AArticle.NumeroPublic = connu ? IdentVersNumero(table, ARuz.IdentPublic, true, AErreur) : 0;
}

void TRuzInternetRelationActualitePublic::ArticleVersRuz(
    const TypeInternetRelationActualitePublic& AArticle,
    TypeRuzInternetRelationActualitePublic& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentInternetActualite =
      NumeroVersIdent(TableInternet(*this, TXiInternetInfosDiverses::ClasseStatique()),
                      AArticle.NumeroInternetActualite, true, AErreur);
  bool connu = false;
  TXiClientServeur_* table = TablePublicInternet(*this, AArticle.GenrePublic, connu);
  // Same rule as in reading: an unlisted kind is stored with ident 0.
  ARuz.IdentPublic = connu ? NumeroVersIdent(table, AArticle.NumeroPublic, true, AErreur) : 0;
}

const std::vector<TypeInternetCategorieInitiale>&
TGestionnaireArticlesInitiauxInternetCategorie::CategoriesInitiales() {
  // Built once, on the first call, and shared afterwards. The names are asked of ChaineRessource
  // at that moment only, so the strings must be ready before then.
  static const std::vector<TypeInternetCategorieInitiale> categories = {
      {OCIC_Pre_Sorties, ChaineRessource(kChainesInternetActualites[1]), "ActualiteSortie"},
      {OCIC_Pre_EvenementsSportifs, ChaineRessource(kChainesInternetActualites[2]),
       "ActualiteSport"},
      {OCIC_Pre_EvenementsArtistiques, ChaineRessource(kChainesInternetActualites[3]),
       "ActualiteArts"},
      {OCIC_Pre_Divers, ChaineRessource(kChainesInternetActualites[4]), "ActualiteDivers"},
  };
  return categories;
}

// Goes through the predefined categories one at a time. For each it looks for the origin, then for
// the name, and creates a row only when both fail.
void TGestionnaireArticlesInitiauxInternetCategorie::CreerArticlesSysteme(bool ACreationInterdite) {
  for (const TypeInternetCategorieInitiale& initiale : CategoriesInitiales()) {
    // With creation forbidden nothing is changed at all: a user category that bears the right name
    // is not adopted either.
    if (FCategories.CategorieDOrigine(initiale.Origine) != 0 || ACreationInterdite) continue;
    // The try is inside the loop, so a failure ends only the current category and the next ones
    // are still handled.
    try {
      uint32_t numero = FCategories.CategorieDeNom(initiale.Nom);
      if (numero == 0) {
        // The service is used when the base offers one; otherwise the row is made on the table
        // itself, published and open to answers.
        if (const TRef<IServiceInternetCategorie> service =
                ServiceDeBase<IServiceInternetCategorie>(FBase)) {
          service->Creer(initiale.Nom, true, true, numero);
        } else {
          TypeInternetCategorie categorie = FCategories.NouvelArticle();
          categorie.Nom = initiale.Nom;
          categorie.AvecReponse = true;
          categorie.Publiee = true;
          numero = FCategories.Creer(categorie);
        }
        // Both ways of creating write the same line. A created category 12 leaves "Creer 12" then
        // "ModifierOrigine 12", while an adopted category 7 leaves only "ModifierOrigine 7".
        FJournal.push_back("Creer " + std::to_string(numero));
      }
      // A user category of that name becomes the predefined one; the origin is the table's to
      // change, the service has no operation for it.
      TypeInternetCategorie categorie = FCategories.Donnees(numero);
      // The row is read again and only its origin is changed, so an adopted category keeps the
      // user's other settings. From then on CategorieDOrigine finds it and the loop skips it.
      categorie.OrigineCreation = initiale.Origine;
      FCategories.Modifier(numero, categorie);
      FJournal.push_back("ModifierOrigine " + std::to_string(numero));
    } catch (const std::exception&) {
    }
    // The pictures are resources of the desktop programs; this server
    // carries none, so its categories keep no picture, and nothing is said.
  }
}

// The unnamed pointer only selects the overload. The stored table has a single form here, whatever
// the base's version.
TRuzXi* InstancierTableStockee(const TXiInternetCategorie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzInternetCategorie, TXiInternetCategorie>(APremiereVersion, ANom);
  // The manager needs the category table itself, so it is declared only if the base has one. It
  // also receives the base, from which it asks for the category service.
  if (auto* categories = dynamic_cast<TXiInternetCategorie*>(
          ARuzBase.BaseXi().GetTableFromType(TXiInternetCategorie::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiInternetCategorie::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxInternetCategorie>(
            *categories, ARuzBase.ProduitLu() == PQS_MORVEX, &ARuzBase.BaseXi()));
  return table;
}

TRuzXi* InstancierTableStockee(const TXiInternetInfosDiverses*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // The version alone decides, not the product: a base at 20 gets the older form, whose authors
  // all become administrative, and a base at 21 gets the current one.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21}))
    return ARuzBase
        .AjouterTable<TRuzInternetInfosDiversesMorvexAvant21_0_0, TXiInternetInfosDiverses>(
            APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzInternetInfosDiverses, TXiInternetInfosDiverses>(
      APremiereVersion, ANom);
}

// Declares the error text and the category names as one block, from the same array that the code
// above reads by position.
void EnregistrerRuzTablesMrv_InternetActualites() {
  DeclarerChainesRessources(kChainesInternetActualites);
}

}  // namespace calvane
