/*
 * Carries out the operations on agenda events and on the links between events and their publics,
 * working on tables reached through Base(). Creations go straight to the table, while field
 * changes pass through shared helpers such as ModifierChampService. The batch methods call the
 * single-item method for each number, so a rule added to the single method also holds in a batch.
 * Deleting an event calls on other services for its links and documents, and removes the event
 * itself last, in one transaction. DeclarerProxies describes the parameters by name, so renaming a
 * method or parameter means changing its string there too.
 */
#include "services/internet/ImplServiceMrv_InternetEvenement.h"

#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceMrv_DocJointEtablissement.h"
#include "services/administration/ServiceMrv_InternetRelationDocJointEtablissement.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/internet/LiensPublicsInternet.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The table is looked up through Base() at each call rather than held in a member of the service.
TXiInternetEvenement& TServiceInternetEvenement::Evenements() const {
  return TableDeBase<TXiInternetEvenement>(Base());
}

// The caller supplies the whole record, including fields that Creer fills by itself. ANumeroCree
// is assigned once the table's Creer has returned, so an exception leaves the caller's variable
// unchanged.
void TServiceInternetEvenement::CreerSurModele(TypeInternetEvenement& AInternetEvenement,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = Evenements().Creer(AInternetEvenement);
}

void TServiceInternetEvenement::Creer(const std::string& ATitre, TDateTime ADateDeDebut,
                                      TDateTime ADateDeFin, TDateTime AHeureDeDebut,
                                      TDateTime AHeureDeFin, bool ASansHoraire, TColor ACouleur,
                                      const std::string& ACommentaire,
                                      TypeListeInternetPublics AListePublics, bool APublie,
                                      TypeGenreInternetEvenement AGenre, uint32_t AIdentZAVSession,
                                      TypeGenreIndividuAuteur AGenreIndividu,
                                      uint32_t ANumeroIndividu, bool AVerrouille,
                                      uint32_t& ANumeroCree) {
  // Starting from the table's own new record means that a field with no parameter here keeps the
  // value NouvelArticle gave it. A field added to the record later needs a line below only if
  // callers must choose it.
  TypeInternetEvenement evenement = Evenements().NouvelArticle();
  evenement.Titre = ATitre;
  evenement.DateDeDebut = ADateDeDebut;
  evenement.DateDeFin = ADateDeFin;
  evenement.HeureDeDebut = AHeureDeDebut;
  evenement.HeureDeFin = AHeureDeFin;
  evenement.SansHoraire = ASansHoraire;
  evenement.Couleur = ACouleur;
  evenement.Commentaire = ACommentaire;
  evenement.ListePublics = AListePublics;
  evenement.Publie = APublie;
  // Genre and IdentZAVSession are chosen at creation: none of this service's setters changes them
  // afterwards.
  evenement.Genre = AGenre;
  evenement.IdentZAVSession = AIdentZAVSession;
  evenement.GenreIndividu = AGenreIndividu;
  evenement.NumeroIndividu = ANumeroIndividu;
  evenement.Verrouille = AVerrouille;
  // Set whatever NouvelArticle put there. Of the two creation methods, only CreerSurModele lets
  // the caller choose this number.
  evenement.NumeroRessourceAgenda = 0;
  ANumeroCree = Evenements().Creer(evenement);
}

// Generates one setter per field: the lambda writes the single field Champ, and
// ModifierChampService does the rest for the event whose number is given. Modifiable is handed on
// unchanged as the helper's last argument, so it must be chosen for each setter.
#define CALVANE_EVENEMENT_SETTER(Nom, Type, Parametre, Champ, Modifiable)                      \
  void TServiceInternetEvenement::Nom(uint32_t ANumeroInternetEvenement, Type Parametre) {     \
    ModifierChampService(                                                                      \
        *this, Evenements(), ANumeroInternetEvenement,                                         \
        [&](TypeInternetEvenement& AEvenement) { AEvenement.Champ = Parametre; }, Modifiable); \
  }
// Of these setters, ModifierVerrouille alone passes true; ModifierIndividu, written out below,
// does so as well. Each method generated here also needs its name in the list of DeclarerProxies.
CALVANE_EVENEMENT_SETTER(ModifierTitre, const std::string&, ATitre, Titre, false)
CALVANE_EVENEMENT_SETTER(ModifierDateDeDebut, TDateTime, ADateDeDebut, DateDeDebut, false)
CALVANE_EVENEMENT_SETTER(ModifierDateDeFin, TDateTime, ADateDeFin, DateDeFin, false)
CALVANE_EVENEMENT_SETTER(ModifierHeureDeDebut, TDateTime, AHeureDeDebut, HeureDeDebut, false)
CALVANE_EVENEMENT_SETTER(ModifierHeureDeFin, TDateTime, AHeureDeFin, HeureDeFin, false)
CALVANE_EVENEMENT_SETTER(ModifierSansHoraire, bool, ASansHoraire, SansHoraire, false)
CALVANE_EVENEMENT_SETTER(ModifierCouleur, TColor, ACouleur, Couleur, false)
CALVANE_EVENEMENT_SETTER(ModifierCommentaire, const std::string&, ACommentaire, Commentaire, false)
CALVANE_EVENEMENT_SETTER(ModifierListePublics, TypeListeInternetPublics, AListePublics,
                         ListePublics, false)
CALVANE_EVENEMENT_SETTER(ModifierPublie, bool, APublie, Publie, false)
CALVANE_EVENEMENT_SETTER(ModifierVerrouille, bool, AVerrouille, Verrouille, true)
#undef CALVANE_EVENEMENT_SETTER

TRef<IResultat> TServiceInternetEvenement::ModifierCouleurTableau(
    const std::vector<uint32_t>& ATableauInternetEvenements, TColor ACouleur,
    TypeOptionOperationTableau AOption) {
  // AOption goes both to the transaction wrapper and to the loop helper, so that the two follow
  // the same choice for the whole batch.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauInternetEvenements, AOption, Evenements(),
        [&](uint32_t AEvenement) { ModifierCouleur(AEvenement, ACouleur); });
  });
}

TRef<IResultat> TServiceInternetEvenement::ModifierPublieTableau(
    const std::vector<uint32_t>& ATableauInternetEvenements, bool APublie,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    // Each number goes through ModifierPublie, so publishing in a batch takes the same path as
    // publishing one event.
    return ModifierTableauService(
        ATableauInternetEvenements, AOption, Evenements(),
        [&](uint32_t AEvenement) { ModifierPublie(AEvenement, APublie); });
  });
}

// The selection is made once, at the time of the call: events of this genre created later are not
// published by it. The batch's result is returned as it stands.
TRef<IResultat> TServiceInternetEvenement::PublierEvenementsRessourceAgendaDeGenre(
    TypeGenreInternetEvenement AGenre, TypeOptionOperationTableau AOption) {
  return ModifierPublieTableau(Evenements().EvenementsDeGenre(AGenre), true, AOption);
}

void TServiceInternetEvenement::ModifierIndividu(uint32_t ANumeroInternetEvenement,
                                                 TypeGenreIndividuAuteur AGenreIndividu,
                                                 uint32_t ANumeroIndividu) {
  // Written by hand because the macro changes one field only. The number has meaning only together
  // with its genre, which tells the table it belongs to, so both are written in the same
  // modification and no record is stored with a new genre and an old number.
  ModifierChampService(
      *this, Evenements(), ANumeroInternetEvenement,
      [&](TypeInternetEvenement& AEvenement) {
        AEvenement.GenreIndividu = AGenreIndividu;
        AEvenement.NumeroIndividu = ANumeroIndividu;
      },
      true);
}

void TServiceInternetEvenement::Supprimer(uint32_t ANumeroInternetEvenement) {
  // The check comes before the transaction opens, so an unknown number is refused before a link or
  // document has been touched.
  Evenements().VerifierArticleExiste(ANumeroInternetEvenement, false);
  EnTransaction([&]() -> TRef<IResultat> {
    auto& publics = TableDeBase<TXiInternetRelationEvenementPublic>(Base());
    // The numbers are held in a local vector because SupprimerTableau removes rows from the very
    // table they were read from.
    const std::vector<uint32_t> liensPublics =
        publics.RelationsDEvenement(ANumeroInternetEvenement);
    // With no links, the other service isn't called at all. Otherwise the option asks for
    // cancellation on error, in keeping with a deletion that must be done whole or not at all.
    if (!liensPublics.empty())
      ServiceDe<IServiceInternetRelationEvenementPublic>(*this)->SupprimerTableau(
          liensPublics, OOT_AnnulerSiErreur);
    auto& documents = TableDeBase<TXiInternetRelationEvenementDocJointEtablissement>(Base());
    // The news items' document links may be absent from this base: the pointer is then null and
    // counts as zero uses below. The events' own link table is required, hence the reference
    // above.
    auto* documentsActualites =
        TableDeBaseSiPresente<TXiInternetRelationActualiteDocJointEtablissement>(Base());
    for (const uint32_t lien : documents.RelationsDEvenement(ANumeroInternetEvenement)) {
      const uint32_t document = documents.Donnees(lien).NumeroDocJointEtablissement;
      // Counts the document's links from events and from news items alike; the link being handled
      // is one of them, so 1 means no other use. With this event and one news item the sum is 1 +
      // 1 = 2: only the link goes and the news item keeps its document. The count is taken again
      // for each link, since earlier rounds may have changed it.
      const size_t usages =
          documents.RelationsDeDocument(document).size() +
          (documentsActualites ? documentsActualites->RelationsDeDocument(document).size() : 0);
      // A document that only this event used goes with it, its links and file with it.
      if (usages == 1)
        ServiceDe<IServiceDocJointEtablissement>(*this)->Supprimer(document);
      else
        ServiceDe<IServiceInternetRelationEvenementDocJointEtablissement>(*this)->Supprimer(lien);
    }
    // The event goes last, so that the services called above still find it while they remove what
    // refers to it.
    Evenements().Supprimer(ANumeroInternetEvenement);
    // The transaction's lambda must yield a TRef<IResultat>; an empty one will do, as Supprimer
    // gives its caller no result.
    return {};
  });
}

TRef<IResultat> TServiceInternetEvenement::SupprimerTableau(
    const std::vector<uint32_t>& ATableauInternetEvenements, TypeOptionOperationTableau AOption) {
  // Events are deleted one after the other, which matters when they share a document. If two
  // events of the array are its only users, the first finds 2 uses and drops its link, then the
  // second finds 1 and deletes the document. Supprimer opens its own transaction, which may
  // therefore run inside the batch's.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauInternetEvenements, AOption, Evenements(),
                                   [&](uint32_t AEvenement) { Supprimer(AEvenement); });
  });
}

void TServiceInternetEvenement::DeclarerProxies() {
  // Built once and shared by all instances of the service, so it holds names only. The tables
  // differ with each Base() and are supplied at the call below, where the label "Evenement" is
  // matched to its table.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste;
    for (const char* methode :
         {"ModifierTitre", "ModifierDateDeDebut", "ModifierDateDeFin", "ModifierHeureDeDebut",
          "ModifierHeureDeFin", "ModifierSansHoraire", "ModifierCouleur", "ModifierCommentaire",
          "ModifierListePublics", "ModifierPublie", "ModifierIndividu", "ModifierVerrouille",
          "Supprimer"})
      liste.push_back({methode, "ANumeroInternetEvenement", "Evenement"});
    // For an array parameter, the path ends in ".Elements": the event numbers are the elements,
    // not the parameter itself.
    for (const char* methode :
         {"ModifierCouleurTableau", "ModifierPublieTableau", "SupprimerTableau"})
      liste.push_back({methode, "ATableauInternetEvenements.Elements", "Evenement"});
    // The creation methods give the number back through ANumeroCree, which is declared as an event
    // number like the ones received.
    liste.push_back({"CreerSurModele", "ANumeroCree", "Evenement"});
    liste.push_back({"Creer", "ANumeroCree", "Evenement"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetEvenement>(false, 10);
  // The reference points into an object obtained from the proxy; the local TRef holds the proxy
  // while the declarations are added.
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"Evenement", &Evenements()}});
  // An author's number can't be tied to one fixed table: the last name in each entry is the
  // parameter whose value selects it. Creer and ModifierIndividu are the two methods that take
  // such a pair.
  static const std::vector<TNumeroArticleParametre> auteurs = {
      {"Creer", "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"},
      {"ModifierIndividu", "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"},
  };
  DeclarerNumerosArticlesSelonGenre(description, auteurs, RuzBase(), "TypeGenreIndividuAuteur",
                                    TablesDuGenre<TypeGenreIndividuAuteur>(Base()));
  // Here the parameter is a whole record rather than a number, so it is declared with the table
  // that describes its fields.
  DeclarerArticleService(description, "CreerSurModele", "AInternetEvenement", RuzBase(),
                         &Evenements());
}

TXiInternetRelationEvenementPublic& TServiceInternetRelationEvenementPublic::Relations() const {
  return TableDeBase<TXiInternetRelationEvenementPublic>(Base());
}

void TServiceInternetRelationEvenementPublic::CreerSurModele(
    TypeInternetRelationEvenementPublic& ARelation, uint32_t& ANumeroCree) {
  ANumeroCree = Relations().Creer(ARelation);
}

void TServiceInternetRelationEvenementPublic::AjouterPublicAEvenement(
    TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic, uint32_t ANumeroInternetEvenement,
    uint32_t& ANumeroCree) {
  // The helper is not specific to events: the pointer to member tells it which field of the link
  // holds the event's number, and the events' table is passed along with it. The public's own
  // table depends on AGenrePublic.
  ANumeroCree =
      AjouterLienPublicInternet(Base(), Relations(), TableDeBase<TXiInternetEvenement>(Base()),
                                &TypeInternetRelationEvenementPublic::NumeroInternetEvenement,
                                AGenrePublic, ANumeroPublic, ANumeroInternetEvenement);
}

TRef<IResultat> TServiceInternetRelationEvenementPublic::AjouterTableauPublicsAEvenement(
    TypeGenreInternetPublic AGenrePublic, const std::vector<uint32_t>& ATableauPublics,
    uint32_t ANumeroInternetEvenement, TypeOptionOperationTableau AOption) {
  // The array holds numbers of publics, not of links, so the helper receives the table of that
  // kind of public. One call handles a single genre; publics of two genres need two calls.
  return CreerTableauService(
      ATableauPublics, AOption, TableDuPublicInternet(Base(), AGenrePublic), [&](uint32_t APublic) {
        // The single-item method requires an output variable, but the numbers of the links created
        // are not passed on to the caller.
        uint32_t cree = 0;
        AjouterPublicAEvenement(AGenrePublic, APublic, ANumeroInternetEvenement, cree);
      });
}

void TServiceInternetRelationEvenementPublic::ModifierGroupe(
    uint32_t ANumeroInternetRelationEvenementPublic, uint32_t ANumeroGroupe) {
  // The helper is shared with other kinds of links; this service adds only its own table.
  ModifierGroupeLienPublicInternet(*this, Relations(), ANumeroInternetRelationEvenementPublic,
                                   ANumeroGroupe);
}

void TServiceInternetRelationEvenementPublic::ModifierGroupeTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t ANumeroGroupe,
    TypeOptionOperationTableau AOption) {
  EnTransactionSiAnnulation(*this, AOption, [&] {
    // Each link goes through ModifierGroupe, and all of them receive the same group.
    return ModifierTableauService(ATableauRelations, AOption, Relations(), [&](uint32_t ARelation) {
      ModifierGroupe(ARelation, ANumeroGroupe);
    });
  });
}

void TServiceInternetRelationEvenementPublic::Supprimer(
    uint32_t ANumeroInternetRelationEvenementPublic) {
  // Unlike an event, a link has nothing depending on it here: once its existence is checked, the
  // row is simply removed. The public and the event it joined remain.
  Relations().VerifierArticleExiste(ANumeroInternetRelationEvenementPublic, false);
  Relations().Supprimer(ANumeroInternetRelationEvenementPublic);
}

TRef<IResultat> TServiceInternetRelationEvenementPublic::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // TServiceInternetEvenement::Supprimer calls this method from within its own transaction.
  return SupprimerTableauService(ATableauRelations, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceInternetRelationEvenementPublic::DeclarerProxies() {
  // The third column is a label, matched further down to a table of the current base. A method has
  // one entry per number it carries, so AjouterPublicAEvenement appears twice: for the event
  // received and for the link created.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Relation"},
      {"AjouterPublicAEvenement", "ANumeroInternetEvenement", "Evenement"},
      {"AjouterPublicAEvenement", "ANumeroCree", "Relation"},
      {"AjouterTableauPublicsAEvenement", "ANumeroInternetEvenement", "Evenement"},
      {"ModifierGroupe", "ANumeroInternetRelationEvenementPublic", "Relation"},
      {"ModifierGroupe", "ANumeroGroupe", "Groupe"},
      {"ModifierGroupeTableau", "ATableauRelations.Elements", "Relation"},
      {"ModifierGroupeTableau", "ANumeroGroupe", "Groupe"},
      {"Supprimer", "ANumeroInternetRelationEvenementPublic", "Relation"},
      {"SupprimerTableau", "ATableauRelations.Elements", "Relation"},
  };
  // A public's number belongs to a table chosen by AGenrePublic, so it can't be given a fixed
  // label in the list above.
  static const std::vector<TNumeroArticleParametre> numerosSelonGenre = {
      {"AjouterPublicAEvenement", "ANumeroPublic", "TypeGenreInternetPublic", "AGenrePublic"},
      {"AjouterTableauPublicsAEvenement", "ATableauPublics.Elements", "TypeGenreInternetPublic",
       "AGenrePublic"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetRelationEvenementPublic>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // This service can't do without its own table, but those of the events and groups are looked up
  // as optional and may be null here.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Relation", &Relations()},
                           {"Evenement", TableDeBaseSiPresente<TXiInternetEvenement>(Base())},
                           {"Groupe", TableDeBaseSiPresente<TXiGroupe>(Base())}});
  // A vector of plain pointers doesn't convert to a vector of pointers to const, so a second one
  // is built from a range. The first needs a name because begin() and end() must come from the
  // same object.
  const std::vector<TXiClientServeur_*> publics = TablesDesPublicsInternet(Base());
  DeclarerNumerosArticlesSelonGenre(
      description, numerosSelonGenre, RuzBase(), "TypeGenreInternetPublic",
      std::vector<const TXiClientServeur_*>(publics.begin(), publics.end()));
  DeclarerArticleService(description, "CreerSurModele", "ARelation", RuzBase(), &Relations());
}

}  // namespace calvane
