/*
 * Creates, edits and deletes school-life files, whose events are attached through separate element
 * rows holding the file's number, a kind and the event's number. The file's own fields are written
 * through its table, while elements and events are changed through their own services. Deletion
 * runs in one transaction: it works out which events belong to this file alone, then removes the
 * elements, those events and lastly the file. The two purges select old files by the clock and
 * send them through that same deletion. The proxy declarations at the end tie the operations'
 * number parameters to the tables they refer to.
 */
#include "services/viescolaire/ImplServiceMrv_Dossier.h"

#include <cmath>
#include <map>
#include <string>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceCommunication.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaire.h"
#include "services/interfaces/viescolaire/ServiceElementDossier.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/SuppressionEvenementVS.h"

namespace calvane {

namespace {

TXiDossier& TableDossiers(const TServiceBase& AService) {
  return TableDeBase<TXiDossier>(AService.Base());
}
TXiElementDossier& TableElements(const TServiceBase& AService) {
  return TableDeBase<TXiElementDossier>(AService.Base());
}

// Whether the event that an element of a file designates goes with the file: only the events
// from punishments on, alone in their file, and a punishment only when its subject requires a
// file.
bool EvenementSuitLeDossier(TBaseXi& ABase, const TypeElementDossier& AElement) {
  // Supprimer has already set aside number 0, the kinds before GE_Punition and the events shared
  // with another element, so this only settles what is left. A kind with no case answers false,
  // and its event outlives the file.
  switch (AElement.GenreElement) {
    case GE_Punition: {
      auto* punitions = TableDeBaseSiPresente<TXiPunition>(ABase);
      // The table may be absent from the base and the row may be gone; either way there is no
      // event to delete. The test has to come before Donnees, which reads the row.
      if (!punitions || !punitions->ArticleExiste(AElement.NumeroElement)) return false;
      const uint32_t objet = punitions->Donnees(AElement.NumeroElement).NumeroObjetDossier;
      // For punishment 12 with subject 4, the answer is whatever subject 4 says: if it requires a
      // file the punishment goes too, otherwise only its element is removed.
      return TableDeBase<TXiObjetDossier>(ABase).DossierObligatoire(objet);
    }
    case GE_Sanction: {
      auto* sanctions = TableDeBaseSiPresente<TXiSanction>(ABase);
      // No subject is consulted from here on: for a sanction, a communication or a convocation, an
      // existing row is enough.
      return sanctions && sanctions->ArticleExiste(AElement.NumeroElement);
    }
    case GE_Communication: {
      auto* communications = TableDeBaseSiPresente<TXiCommunication>(ABase);
      return communications && communications->ArticleExiste(AElement.NumeroElement);
    }
    case GE_ConvocationVS: {
      auto* convocations = TableDeBaseSiPresente<TXiConvocationVieScolaire>(ABase);
      return convocations && convocations->ArticleExiste(AElement.NumeroElement);
    }
    default:
      return false;
  }
}

}  // namespace

// Writes the file row alone, with no element attached; CreerPourElementDeGenre is the operation
// that does both.
void TServiceDossier::CreerSurModele(TypeDossier& ADossier, uint32_t& ANumeroCree) {
  ANumeroCree = TableDossiers(*this).Creer(ADossier);
}

// Builds the file from the event it is opened for, then attaches that event as its first element.
// One transaction covers both rows, so a failure on the element does not leave an empty file
// behind.
void TServiceDossier::CreerPourElementDeGenre(TypeGenreElementDossier AGenreElementDossier,
                                              uint32_t ANumeroElementDossier,
                                              uint32_t ANumeroObjetDossier,
                                              uint32_t ANumeroProfesseur, uint32_t ANumeroPersonnel,
                                              uint32_t& ANumeroCree) {
  // Cleared first, so a failure before the file is created does not leave the caller's old value
  // in place.
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    auto& objets = TableDeBase<TXiObjetDossier>(Base());
    // Done ahead of the branches because the sanction branch reads this subject's category through
    // Donnees.
    objets.VerifierArticleExiste(ANumeroObjetDossier, false);
    TypeDossier dossier = TableDossiers(*this).NouvelArticle();
    if (AGenreElementDossier == GE_Punition) {
      TypePunition punition;
      TableDeBase<TXiPunition>(Base()).LireArticle(ANumeroElementDossier, punition);
      // The file takes the punishment's own subject: the given one only has to exist.
      dossier.GenreCategorieDossier = CD_Comportement;
      dossier.NumeroEleve = punition.NumeroEleve;
      dossier.NumeroObjetDossier = punition.NumeroObjetDossier;
      dossier.DateDossier = punition.DateDemande;
    } else if (AGenreElementDossier == GE_Sanction) {
      TypeSanction sanction;
      TableDeBase<TXiSanction>(Base()).LireArticle(ANumeroElementDossier, sanction);
      // A sanction brings only its pupil and date; the category is that of the subject given by
      // the caller.
      dossier.GenreCategorieDossier = objets.Donnees(ANumeroObjetDossier).GenreCategorieDossier;
      dossier.NumeroEleve = sanction.NumeroEleve;
      // With subject 9 given, a sanction's file gets 9, whereas a punishment whose own subject is
      // 7 gives its file 7.
      dossier.NumeroObjetDossier = ANumeroObjetDossier;
      dossier.DateDossier = sanction.DateDemande;
    }
    if (AGenreElementDossier == GE_Punition || AGenreElementDossier == GE_Sanction) {
      dossier.Deploye = true;
      dossier.NumeroProfesseur = ANumeroProfesseur;
      dossier.NumeroPersonnel = ANumeroPersonnel;
    }
    // The file has to be created before the element, which stores its number.
    ANumeroCree = TableDossiers(*this).Creer(dossier);
    TypeElementDossier element = TableElements(*this).NouvelArticle();
    element.NumeroDossier = ANumeroCree;
    element.GenreElement = AGenreElementDossier;
    element.NumeroElement = ANumeroElementDossier;
    // The element starts unpublished; ModifierPublicationWeb can publish it later along with the
    // file.
    element.PublicationWeb = false;
    uint32_t cree = 0;
    // The element's number is required by the call but not handed back: the caller receives the
    // file's number only.
    ServiceDe<IServiceElementDossier>(*this)->CreerSurModele(element, cree);
    return {};
  });
}

// Takes a whole record from the caller, where the setters below each change a single field.
void TServiceDossier::Modifier(uint32_t ANumeroDossier, TypeDossier& ADossier) {
  ModifierArticleService(*this, TableDossiers(*this), ANumeroDossier, ADossier, false);
}

// The file's flag is written first, then its elements receive the same value if asked, so
// withdrawing a file can withdraw its elements as well. Elements are handled under "continue on
// error", so that one refusal does not hold back the others.
void TServiceDossier::ModifierPublicationWeb(uint32_t ANumeroDossier, bool AEstPublie,
                                             bool APublierLesElementsDuDossier) {
  ModifierChampService(*this, TableDossiers(*this), ANumeroDossier,
                       [&](TypeDossier& ADossier) { ADossier.PublicationWeb = AEstPublie; });
  // Without the option the elements keep their own flags, which may then differ from the file's.
  if (!APublierLesElementsDuDossier) return;
  const std::vector<uint32_t> elements = TableElements(*this).ElementsDeDossier(ANumeroDossier);
  if (!elements.empty())
    ServiceDe<IServiceElementDossier>(*this)->ModifierPublicationWebTableau(elements, AEstPublie,
                                                                            OOT_ContinuerSiErreur);
}

// Generates one setter per field. The last macro argument is pasted as a member of TypeDossier, so
// it must be the exact field name, and the method's signature must match the interface. An edit
// that needs more than one assignment has to be written out by hand.
#define CALVANE_DOSSIER_SETTER(Nom, Type, Parametre, Champ)                \
  void TServiceDossier::Nom(uint32_t ANumeroDossier, Type Parametre) {     \
    ModifierChampService(                                                  \
        *this, TableDossiers(*this), ANumeroDossier,                       \
        [&](TypeDossier& ADossier) { ADossier.Champ = Parametre; }, true); \
  }
// For example, ModifierObjetDossier(12, 7) puts 7 in NumeroObjetDossier of file 12.
CALVANE_DOSSIER_SETTER(ModifierObjetDossier, uint32_t, ANumeroObjetDossier, NumeroObjetDossier)
CALVANE_DOSSIER_SETTER(ModifierPersonnel, uint32_t, ANumeroPersonnel, NumeroPersonnel)
CALVANE_DOSSIER_SETTER(ModifierProfesseur, uint32_t, ANumeroProfesseur, NumeroProfesseur)
CALVANE_DOSSIER_SETTER(ModifierLieu, uint32_t, ANumeroLieuDossier, NumeroLieuDossier)
CALVANE_DOSSIER_SETTER(ModifierVictime, uint32_t, ANumeroVictime, NumeroVictime)
CALVANE_DOSSIER_SETTER(ModifierTemoin, uint32_t, ANumeroTemoin, NumeroTemoin)
CALVANE_DOSSIER_SETTER(ModifierDeploye, bool, ADeploye, Deploye)
#undef CALVANE_DOSSIER_SETTER

TRef<IResultat> TServiceDossier::ModifierObjetDossierTableau(
    const std::vector<uint32_t>& ATableauDossiers, uint32_t ANumeroObjetDossier,
    TypeOptionOperationTableau AOption) {
  // Each file goes through the single-file setter, so a change to that setter also applies here.
  return ModifierTableauService(
      ATableauDossiers, AOption, TableDossiers(*this),
      [&](uint32_t ADossier) { ModifierObjetDossier(ADossier, ANumeroObjetDossier); });
}

TRef<IResultat> TServiceDossier::ModifierDeployeTableau(
    const std::vector<uint32_t>& ATableauDossiers, bool ADeploye,
    TypeOptionOperationTableau AOption) {
  // Under "continue on error", the rows that went through stay when another fails.
  return EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    // Under "cancel on error" the enclosing transaction covers the whole list: if the third of
    // three files fails, the first two are undone.
    return ModifierTableauService(ATableauDossiers, AOption, TableDossiers(*this),
                                  [&](uint32_t ADossier) { ModifierDeploye(ADossier, ADeploye); });
  });
}

// The order matters: the elements hold the only link used here to find the events, so the events
// are listed before any element is deleted.
void TServiceDossier::Supprimer(uint32_t ANumeroDossier) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDossiers(*this).VerifierArticleExiste(ANumeroDossier, false);
    auto& elements = TableElements(*this);
    // Grouped by kind so that each event service is called once with its full list.
    std::map<TypeGenreElementDossier, std::vector<uint32_t>> evenements;
    std::vector<uint32_t> aSupprimer;
    // This loop only reads and collects; nothing is deleted until it has ended.
    for (const uint32_t numero : elements.ElementsDeDossier(ANumeroDossier)) {
      TypeElementDossier element;
      if (!elements.LireArticleSiExistant(numero, element)) continue;
      // Recorded before the tests below, because an element goes with its file even when its event
      // stays.
      aSupprimer.push_back(numero);
      // The count includes the element at hand, so 1 means the event is in no other element. If
      // sanction 30 is in files 5 and 8, deleting file 5 finds 2 and keeps the sanction; deleting
      // file 8 afterwards finds 1 and lets it go.
      if (element.NumeroElement == 0 || element.GenreElement < GE_Punition ||
          elements.ElementsDEvenement(element.NumeroElement, element.GenreElement).size() > 1)
        continue;
      if (EvenementSuitLeDossier(Base(), element))
        evenements[element.GenreElement].push_back(element.NumeroElement);
    }
    // The elements go before the events, so the events are no longer designated by this file when
    // their services delete them.
    if (!aSupprimer.empty())
      ServiceDe<IServiceElementDossier>(*this)->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
    for (const auto& [genre, numeros] : evenements) {
      switch (genre) {
        case GE_Punition:
          ServiceDe<IServicePunition>(*this)->SupprimerTableau(numeros, OOT_AnnulerSiErreur);
          break;
        case GE_Sanction:
          ServiceDe<IServiceSanction>(*this)->SupprimerTableau(numeros, OOT_AnnulerSiErreur);
          break;
        case GE_Communication:
          ServiceDe<IServiceCommunication>(*this)->SupprimerTableau(numeros, OOT_AnnulerSiErreur);
          break;
        case GE_ConvocationVS:
          // This service's list deletion has a name of its own, SupprimerTableauVS.
          ServiceDe<IServiceConvocationVieScolaire>(*this)->SupprimerTableauVS(numeros,
                                                                               OOT_AnnulerSiErreur);
          break;
        // Not reached with the four kinds that EvenementSuitLeDossier accepts. A kind added there
        // needs a case here too, or its events would silently stay.
        default:
          break;
      }
    }
    // The file is itself treated as an event here, under GEVS_DossierVS, and this runs while its
    // row still exists.
    AvantSuppressionEvenementVS(*this, GEVS_DossierVS, ANumeroDossier);
    // The list is read again rather than reused, to catch any element still tied to the file after
    // the steps above, such as one the loop could not read.
    const std::vector<uint32_t> restants = elements.ElementsDeDossier(ANumeroDossier);
    if (!restants.empty())
      ServiceDe<IServiceElementDossier>(*this)->SupprimerTableau(restants, OOT_AnnulerSiErreur);
    // Last, so that no element is left pointing at a file that is gone.
    TableDossiers(*this).Supprimer(ANumeroDossier);
    return {};
  });
}

TRef<IResultat> TServiceDossier::SupprimerTableau(const std::vector<uint32_t>& ATableauDossiers,
                                                  TypeOptionOperationTableau AOption) {
  // Each file gets the full deletion with its elements and events, not a mere row removal.
  return SupprimerTableauService(ATableauDossiers, AOption, TableDossiers(*this),
                                 [&](uint32_t ADossier) { Supprimer(ADossier); });
}

// The table decides which files are old enough; this only supplies the day and deletes the result.
void TServiceDossier::SupprimerDossiersComportementDePlusDUnAn() {
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // A TDateTime counts days, with the time as the fraction, so floor turns 45292.75 (18:00) into
  // 45292. The purge thus selects by the same reference at any hour of the day.
  const std::vector<uint32_t> anciens =
      TableDossiers(*this).DossiersComportementDePlusDUnAn(std::floor(maintenant));
  // One file that cannot be deleted does not stop the purge of the others.
  if (!anciens.empty()) SupprimerTableau(anciens, OOT_ContinuerSiErreur);
}

// Same course as the purge above, but with the table's selection that is not limited to behaviour
// files.
void TServiceDossier::SupprimerTousLesDossiersDePlusDUnAn() {
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  const std::vector<uint32_t> anciens =
      TableDossiers(*this).TousLesDossiersDePlusDUnAn(std::floor(maintenant));
  if (!anciens.empty()) SupprimerTableau(anciens, OOT_ContinuerSiErreur);
}

void TServiceDossier::DeclarerProxies() {
  // Built on the first call and shared by all instances, so it holds names only; the tables depend
  // on the base and are looked up below at each call. Each entry gives a method, a parameter and
  // the key of a table.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "Dossier"},
        {"CreerPourElementDeGenre", "ANumeroObjetDossier", "ObjetDossier"},
        {"CreerPourElementDeGenre", "ANumeroProfesseur", "Professeur"},
        {"CreerPourElementDeGenre", "ANumeroPersonnel", "Personnel"},
        {"CreerPourElementDeGenre", "ANumeroCree", "Dossier"},
        {"ModifierObjetDossier", "ANumeroObjetDossier", "ObjetDossier"},
        {"ModifierObjetDossierTableau", "ATableauDossiers.Elements", "Dossier"},
        {"ModifierObjetDossierTableau", "ANumeroObjetDossier", "ObjetDossier"},
        {"ModifierPersonnel", "ANumeroPersonnel", "Personnel"},
        {"ModifierProfesseur", "ANumeroProfesseur", "Professeur"},
        {"ModifierLieu", "ANumeroLieuDossier", "LieuDossier"},
        {"ModifierVictime", "ANumeroVictime", "ActeurDossier"},
        {"ModifierTemoin", "ANumeroTemoin", "ActeurDossier"},
        {"ModifierDeployeTableau", "ATableauDossiers.Elements", "Dossier"},
        {"SupprimerTableau", "ATableauDossiers.Elements", "Dossier"}};
    // These methods share the parameter name ANumeroDossier. A new operation on a single file
    // belongs in this list.
    for (const char* methode :
         {"Modifier", "ModifierPublicationWeb", "ModifierObjetDossier", "ModifierPersonnel",
          "ModifierProfesseur", "ModifierLieu", "ModifierVictime", "ModifierTemoin",
          "ModifierDeploye", "Supprimer"})
      liste.push_back({methode, "ANumeroDossier", "Dossier"});
    return liste;
  }();
  // This number has no fixed table: the value of AGenreElementDossier chooses it, so GE_Punition
  // leads to the punishments.
  static const std::vector<TNumeroArticleParametre> numerosSelonGenre = {
      {"CreerPourElementDeGenre", "ANumeroElementDossier", "TypeGenreElementDossier",
       "AGenreElementDossier"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceDossier>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  // The keys must match the table names used in the list above. The file table is required, while
  // the others may be null when the base does not have them.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Dossier", &TableDossiers(*this)},
                           {"ObjetDossier", TableDeBaseSiPresente<TXiObjetDossier>(base)},
                           {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(base)},
                           {"Personnel", TableDeBaseSiPresente<TXiPersonnel>(base)},
                           {"LieuDossier", TableDeBaseSiPresente<TXiLieuDossier>(base)},
                           {"ActeurDossier", TableDeBaseSiPresente<TXiActeurDossier>(base)}});
  // The tables of the element kinds, in the kinds' order.
  DeclarerNumerosArticlesSelonGenre(
      description, numerosSelonGenre, RuzBase(), "TypeGenreElementDossier",
      {TableDeBaseSiPresente<TXiAbsenceEleve>(base), TableDeBaseSiPresente<TXiRetard>(base),
       TableDeBaseSiPresente<TXiDispense>(base), TableDeBaseSiPresente<TXiPunition>(base),
       TableDeBaseSiPresente<TXiSanction>(base), TableDeBaseSiPresente<TXiCommunication>(base),
       TableDeBaseSiPresente<TXiConvocationVieScolaire>(base),
       TableDeBaseSiPresente<TXiAbsenceRepas>(base),
       TableDeBaseSiPresente<TXiAbsenceInternat>(base),
       TableDeBaseSiPresente<TXiPassageInfirmerie>(base)});
  // These two operations take a whole record instead of a number, hence a separate declaration.
  DeclarerArticleService(description, "CreerSurModele", "ADossier", RuzBase(),
                         &TableDossiers(*this));
  DeclarerArticleService(description, "Modifier", "ADossier", RuzBase(), &TableDossiers(*this));
}

}  // namespace calvane
