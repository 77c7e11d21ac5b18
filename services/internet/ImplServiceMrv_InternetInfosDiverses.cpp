/*
 * Carries out the operations on the web spaces' news items, which may also ask a question and
 * gather answers. Category and enumeration numbers given to Creer or to their own setters are
 * checked against their tables before the item is written. Field changes go through
 * ModifierChampService, and whole records through ModifierArticleService. Supprimer first removes
 * the links to publics, the documents or their links, and the answers, then the item, in one
 * transaction. DeclarerProxies ties each number in the parameters to its table by method and
 * parameter name, so those strings must follow any renaming.
 */
#include "services/internet/ImplServiceMrv_InternetInfosDiverses.h"

#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceMrv_DocJointEtablissement.h"
#include "services/administration/ServiceMrv_InternetRelationDocJointEtablissement.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/internet/ServicesInternetQuestionnaires.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"

namespace calvane {

TXiInternetInfosDiverses& TServiceInternetInfosDiverses::Infos() const {
  return TableDeBase<TXiInternetInfosDiverses>(Base());
}

void TServiceInternetInfosDiverses::CreerSurModele(
    TypeInternetInfosDiverses& AInternetInfosDiverses, uint32_t& ANumeroCree) {
  // The number is assigned after the table has accepted the record; if Creer throws, ANumeroCree
  // keeps its earlier value.
  ANumeroCree = Infos().Creer(AInternetInfosDiverses);
}

void TServiceInternetInfosDiverses::Creer(
    uint32_t ANumeroCategorie, uint32_t ANumeroEnumere, const std::string& ATitre,
    const std::string& ATitreQuestion, const std::string& ASignataire,
    TypeGenreReponseInternetInfosDiverses AGenreReponse, TDateTime ADateCreation,
    TDateTime ADateDePublicationDebut, TDateTime ADateDePublicationFin, bool AInfoPubliee,
    const std::string& ATexteQuestion, uint32_t ATailleReponse,
    TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu, uint32_t& ANumeroCree) {
  // Both references are checked before the record is prepared, so a refused number leaves no item
  // behind.
  TableDeBase<TXiInternetCategorie>(Base()).VerifierArticleExiste(ANumeroCategorie, false);
  TableDeBase<TXiInternetEnumere>(Base()).VerifierArticleExiste(ANumeroEnumere, true);
  // ListePublics has no parameter here and keeps what NouvelArticle gave it, until
  // ModifierListePublics changes it.
  TypeInternetInfosDiverses info = Infos().NouvelArticle();
  info.NumeroCategorie = ANumeroCategorie;
  info.NumeroEnumere = ANumeroEnumere;
  info.Titre = ATitre;
  info.TitreQuestion = ATitreQuestion;
  info.Signataire = ASignataire;
  info.GenreReponse = AGenreReponse;
  // The creation date has no setter of its own; after this, it changes in this service only
  // through Modifier, which takes a whole record.
  info.DateCreation = ADateCreation;
  info.DateDePublicationDebut = ADateDePublicationDebut;
  info.DateDePublicationFin = ADateDePublicationFin;
  info.InfoPubliee = AInfoPubliee;
  info.TexteQuestion = ATexteQuestion;
  info.TailleReponse = ATailleReponse;
  info.GenreIndividu = AGenreIndividu;
  info.NumeroIndividu = ANumeroIndividu;
  ANumeroCree = Infos().Creer(info);
}

void TServiceInternetInfosDiverses::Modifier(uint32_t ANumeroInternetInfosDiverses,
                                             TypeInternetInfosDiverses& AInternetInfosDiverses) {
  // Takes a complete record, so a caller wanting to change one field should prefer its setter: a
  // record read earlier would carry old values for the other fields.
  ModifierArticleService(*this, Infos(), ANumeroInternetInfosDiverses, AInternetInfosDiverses,
                         false);
}

void TServiceInternetInfosDiverses::ModifierEnumere(uint32_t ANumeroInternetInfosDiverses,
                                                    uint32_t ANumeroEnumere) {
  // Same check, with the same second argument, as in Creer, so both ways of setting the
  // enumeration accept the same numbers. It runs before the modification begins.
  TableDeBase<TXiInternetEnumere>(Base()).VerifierArticleExiste(ANumeroEnumere, true);
  ModifierChampService(
      *this, Infos(), ANumeroInternetInfosDiverses,
      [&](TypeInternetInfosDiverses& AInfo) { AInfo.NumeroEnumere = ANumeroEnumere; });
}

// Generates the setters that need no check beforehand: the lambda writes the single field Champ. A
// field that refers to another table, such as NumeroCategorie, gets a handwritten method instead,
// with the check before the change.
#define CALVANE_INFOS_SETTER(Nom, Type, Parametre, Champ)                                          \
  void TServiceInternetInfosDiverses::Nom(uint32_t ANumeroInternetInfosDiverses, Type Parametre) { \
    ModifierChampService(*this, Infos(), ANumeroInternetInfosDiverses,                             \
                         [&](TypeInternetInfosDiverses& AInfo) { AInfo.Champ = Parametre; });      \
  }
// Each name generated here must also appear in the list at the start of DeclarerProxies, which
// ties its first parameter to the items' table.
CALVANE_INFOS_SETTER(ModifierTitre, const std::string&, ATitre, Titre)
CALVANE_INFOS_SETTER(ModifierTitreQuestion, const std::string&, ATitreQuestion, TitreQuestion)
CALVANE_INFOS_SETTER(ModifierTexteQuestion, const std::string&, ATexteQuestion, TexteQuestion)
CALVANE_INFOS_SETTER(ModifierSignataire, const std::string&, ASignataire, Signataire)
CALVANE_INFOS_SETTER(ModifierGenreReponse, TypeGenreReponseInternetInfosDiverses, AGenreReponse,
                     GenreReponse)
CALVANE_INFOS_SETTER(ModifierDateDePublicationDebut, TDateTime, ADateDePublicationDebut,
                     DateDePublicationDebut)
CALVANE_INFOS_SETTER(ModifierDateDePublicationFin, TDateTime, ADateDePublicationFin,
                     DateDePublicationFin)
CALVANE_INFOS_SETTER(ModifierInfoPubliee, bool, AInfoPubliee, InfoPubliee)
CALVANE_INFOS_SETTER(ModifierTailleReponse, uint32_t, ATailleReponse, TailleReponse)
CALVANE_INFOS_SETTER(ModifierListePublics, TypeListeInternetPublics, AListePublics, ListePublics)
#undef CALVANE_INFOS_SETTER

void TServiceInternetInfosDiverses::ModifierCategorieActualite(
    uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroCategorie) {
  // The category must exist before the item is pointed at it, as in Creer; on failure the item
  // keeps its former category.
  TableDeBase<TXiInternetCategorie>(Base()).VerifierArticleExiste(ANumeroCategorie, false);
  ModifierChampService(
      *this, Infos(), ANumeroInternetInfosDiverses,
      [&](TypeInternetInfosDiverses& AInfo) { AInfo.NumeroCategorie = ANumeroCategorie; });
}

void TServiceInternetInfosDiverses::ModifierNumeroIndividu(uint32_t ANumeroInternetInfosDiverses,
                                                           TypeGenreIndividuAuteur AGenreIndividu,
                                                           uint32_t ANumeroIndividu) {
  // Genre and number are written together, since the genre tells which table the number belongs
  // to. This is the one call in this service that gives ModifierChampService an explicit last
  // argument; the other setters leave it at its default.
  ModifierChampService(
      *this, Infos(), ANumeroInternetInfosDiverses,
      [&](TypeInternetInfosDiverses& AInfo) {
        AInfo.GenreIndividu = AGenreIndividu;
        AInfo.NumeroIndividu = ANumeroIndividu;
      },
      true);
}

void TServiceInternetInfosDiverses::Supprimer(uint32_t ANumeroInternetInfosDiverses) {
  // An unknown number is refused here, before the transaction opens and before a dependent row is
  // removed.
  Infos().VerifierArticleExiste(ANumeroInternetInfosDiverses, false);
  EnTransaction([&]() -> TRef<IResultat> {
    auto& publics = TableDeBase<TXiInternetRelationActualitePublic>(Base());
    // A local vector keeps the numbers, as the call below deletes the rows they were read from.
    const std::vector<uint32_t> liensPublics =
        publics.RelationsDActualite(ANumeroInternetInfosDiverses);
    if (!liensPublics.empty())
      ServiceDe<IServiceInternetRelationActualitePublic>(*this)->SupprimerTableau(
          liensPublics, OOT_AnnulerSiErreur);
    auto& documents = TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(Base());
    // The events' document links are optional in a base; when their table is absent, the pointer
    // is null and adds nothing to the count.
    auto* documentsEvenements =
        TableDeBaseSiPresente<TXiInternetRelationEvenementDocJointEtablissement>(Base());
    for (const uint32_t lien : documents.RelationsDActualite(ANumeroInternetInfosDiverses)) {
      const uint32_t document = documents.Donnees(lien).NumeroDocJointEtablissement;
      // The current link is part of the sum, so 1 means that this item alone uses the document.
      // For a document shared with two events the sum is 1 + 2 = 3, and only this item's link
      // goes. The events' service counts the same way, so deleting those events in turn finds 2,
      // then 1, and the last deletion takes the document.
      const size_t usages =
          documents.RelationsDeDocument(document).size() +
          (documentsEvenements ? documentsEvenements->RelationsDeDocument(document).size() : 0);
      // A document that only this item used goes with it, its links and file with it.
      if (usages == 1)
        ServiceDe<IServiceDocJointEtablissement>(*this)->Supprimer(document);
      else
        ServiceDe<IServiceInternetRelationActualiteDocJointEtablissement>(*this)->Supprimer(lien);
    }
    // An item with a question is the questionnaire its answers refer to, hence the search by the
    // item's own number. A base without the answers' table skips this step. Each answer is removed
    // through its service rather than directly in the table.
    if (auto* reponses = TableDeBaseSiPresente<TXiInternetReponseQuest>(Base()))
      for (const uint32_t reponse : reponses->ReponsesDeQuestionnaire(ANumeroInternetInfosDiverses))
        ServiceDe<IServiceInternetReponseQuest>(*this)->Supprimer(reponse);
    // Comes last, so that the item still exists while the services above remove what refers to it.
    Infos().Supprimer(ANumeroInternetInfosDiverses);
    return {};
  });
}

void TServiceInternetInfosDiverses::DeclarerProxies() {
  // The list is built once for all instances and holds only names; the tables, which depend on the
  // base, are joined to the labels at the call below.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste;
    for (const char* methode :
         {"Modifier", "ModifierEnumere", "ModifierTitre", "ModifierTitreQuestion",
          "ModifierTexteQuestion", "ModifierSignataire", "ModifierGenreReponse",
          "ModifierDateDePublicationDebut", "ModifierDateDePublicationFin", "ModifierInfoPubliee",
          "ModifierTailleReponse", "ModifierListePublics", "ModifierCategorieActualite",
          "ModifierNumeroIndividu", "Supprimer"})
      liste.push_back({methode, "ANumeroInternetInfosDiverses", "Actualite"});
    // These entries add the numbers created and the references to other tables. Creer thus has
    // three: the item it returns, its category and its enumeration.
    liste.insert(liste.end(), {{"CreerSurModele", "ANumeroCree", "Actualite"},
                               {"Creer", "ANumeroCree", "Actualite"},
                               {"Creer", "ANumeroCategorie", "Categorie"},
                               {"Creer", "ANumeroEnumere", "Enumere"},
                               {"ModifierEnumere", "ANumeroEnumere", "Enumere"},
                               {"ModifierCategorieActualite", "ANumeroCategorie", "Categorie"}});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetInfosDiverses>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The items' own table is required, while the category and enumeration tables are looked up as
  // optional and may be null.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Actualite", &Infos()},
                           {"Categorie", TableDeBaseSiPresente<TXiInternetCategorie>(Base())},
                           {"Enumere", TableDeBaseSiPresente<TXiInternetEnumere>(Base())}});
  // The table of an author's number varies with AGenreIndividu, so these two parameters are
  // declared apart from the fixed labels above.
  static const std::vector<TNumeroArticleParametre> auteurs = {
      {"Creer", "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"},
      {"ModifierNumeroIndividu", "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"},
  };
  DeclarerNumerosArticlesSelonGenre(description, auteurs, RuzBase(), "TypeGenreIndividuAuteur",
                                    TablesDuGenre<TypeGenreIndividuAuteur>(Base()));
  DeclarerArticleService(description, "CreerSurModele", "AInternetInfosDiverses", RuzBase(),
                         &Infos());
  // Modifier takes a full record just as CreerSurModele does, so its record parameter is declared
  // in the same way; the number beside it is already in the first list.
  DeclarerArticleService(description, "Modifier", "AInternetInfosDiverses", RuzBase(), &Infos());
}

}  // namespace calvane
