/*
 * Keeps the ordered links between a progression folder and its elements, and copies chosen
 * elements into the homework book of a course and week. Orders run within one folder: a new or
 * moved link goes last, and FermerTrou closes the place it leaves. The hand-out first removes
 * earlier copies from the target entry, then finds or creates that entry, then creates the copies
 * through the content and homework services. Each copy's link in the book records the progression
 * link it came from; the next hand-out finds old copies by that record, and Supprimer clears it
 * before the link goes.
 */
#include "services/cahierdetexte/ImplServiceMrv_RelationDossierProgressionElement.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/ElementsAttachesCDT.h"
#include "services/cahierdetexte/OrdreProgression.h"
#include "services/cahierdetexte/RequetesServicesCDT.h"
#include "services/cahierdetexte/ServiceMrv_ContenuDeCours.h"
#include "services/cahierdetexte/ServiceMrv_RelationCahierDeTexteElement.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"

namespace calvane {

// Fetched from the base at each use, so no reference to the table is held between calls.
TXiRelationDossierProgressionElement& TServiceRelationDossierProgressionElement::Liens() const {
  return TableDeBase<TXiRelationDossierProgressionElement>(Base());
}

// Stores the caller's row as given. Unlike Creer it works out no order, so the model must already
// carry the folder, the element and the place wanted.
void TServiceRelationDossierProgressionElement::CreerSurModele(
    TypeRelationDossierProgressionElement& ARelationDossierProgressionElement,
    uint32_t& ANumeroCree) {
  ANumeroCree = Liens().Creer(ARelationDossierProgressionElement);
}

// The element is named by a pair: ANumeroElementCDT has a meaning only together with
// AGenreElementCDT, which says in which table to look for it.
void TServiceRelationDossierProgressionElement::Creer(uint32_t ANumeroDossierProgression,
                                                      TypeGenreElementCDT AGenreElementCDT,
                                                      uint32_t ANumeroElementCDT,
                                                      uint32_t ANumeroProfesseur,
                                                      uint32_t& ANumeroCree) {
  TypeRelationDossierProgressionElement lien = Liens().NouvelArticle();
  lien.NumeroDossierProgression = ANumeroDossierProgression;
  lien.GenreElementCDT = AGenreElementCDT;
  lien.NumeroElementCDT = ANumeroElementCDT;
  lien.NumeroProfesseur = ANumeroProfesseur;
  // Places the element behind those already in the folder: a highest order of 7 gives 8.
  lien.Ordre = Liens().OrdreMaximum(ANumeroDossierProgression) + 1;
  ANumeroCree = Liens().Creer(lien);
}

// The flag chooses between moving the link with its neighbours adjusted and writing this one order
// alone. The second form is also the one the renumbering helpers call for each link they shift.
void TServiceRelationDossierProgressionElement::ModifierOrdre(
    uint32_t ANumeroRelationDossierProgressionElement, int32_t AOrdre,
    bool AGestionContinuiteOrdre) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Liens(), ANumeroRelationDossierProgressionElement);
    const TypeRelationDossierProgressionElement lien =
        Liens().Donnees(ANumeroRelationDossierProgressionElement);
    // Nothing to write when the link is already at that place; this also spares the renumbering of
    // the folder.
    if (lien.Ordre == AOrdre) return {};
    if (!AGestionContinuiteOrdre)
      ModifierChampService(
          *this, Liens(), ANumeroRelationDossierProgressionElement,
          [&](TypeRelationDossierProgressionElement& ALigne) { ALigne.Ordre = AOrdre; });
    else
      ReordonnerAvecContinuite(
          Liens().RelationsDeDossier(lien.NumeroDossierProgression),
          ANumeroRelationDossierProgressionElement, AOrdre,
          [&](uint32_t ALien, int32_t AOrdreLien) { ModifierOrdre(ALien, AOrdreLien, false); });
    return {};
  });
}

// To be called after the link has left ADossier, with the order it had there. The reader given to
// the helper goes to the table for each link, so it sees orders already rewritten during the pass.
void TServiceRelationDossierProgressionElement::FermerTrou(uint32_t ADossier, int32_t AOrdre) {
  EnTransaction([&]() -> TRef<IResultat> {
    FermerTrouOrdre(
        Liens().RelationsDeDossier(ADossier), AOrdre,
        [&](uint32_t ALien) { return Liens().Donnees(ALien).Ordre; },
        [&](uint32_t ALien, int32_t AOrdreLien) { ModifierOrdre(ALien, AOrdreLien, false); });
    return {};
  });
}

// Touches one field of one row and has no effect on orders, so no other link has to follow and no
// transaction is opened here.
void TServiceRelationDossierProgressionElement::ModifierPublic(
    uint32_t ANumeroRelationDossierProgressionElement, bool AEstPublic) {
  ModifierChampService(
      *this, Liens(), ANumeroRelationDossierProgressionElement,
      [&](TypeRelationDossierProgressionElement& ALigne) { ALigne.EstPublic = AEstPublic; }, true);
}

// Moves the link to the end of another folder. The element itself and any copies already handed
// out are not touched, as they are tied to the link's number, which does not change.
void TServiceRelationDossierProgressionElement::ChangerNumeroDossierProgression(
    uint32_t ANumeroRelationDossierProgressionElement, uint32_t ANumeroNouveauDossierProgression) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Liens(), ANumeroRelationDossierProgressionElement);
    const TypeRelationDossierProgressionElement lien =
        Liens().Donnees(ANumeroRelationDossierProgressionElement);
    // Without this exit, a move to the same folder would send the link to the end of its own list.
    if (lien.NumeroDossierProgression == ANumeroNouveauDossierProgression) return {};
    ModifierChampService(*this, Liens(), ANumeroRelationDossierProgressionElement,
                         [&](TypeRelationDossierProgressionElement& ALigne) {
                           ALigne.NumeroDossierProgression = ANumeroNouveauDossierProgression;
                           // The order is set together with the folder, as the old one was a place
                           // in another list. If the new folder's orders reach 3, the link gets 4.
                           ALigne.Ordre =
                               Liens().OrdreMaximum(ANumeroNouveauDossierProgression) + 1;
                         });
    // The copy read above still names the old folder and place; the row itself no longer does.
    FermerTrou(lien.NumeroDossierProgression, lien.Ordre);
    return {};
  });
}

// Both links are checked before either is written, so a refusal on the target cannot come after a
// change to the source.
void TServiceRelationDossierProgressionElement::EchangerOrdre(uint32_t ANumeroRelationSource,
                                                              uint32_t ANumeroRelationTarget) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Liens(), ANumeroRelationSource);
    VerifierArticleModifiable(*this, Liens(), ANumeroRelationTarget);
    const TypeRelationDossierProgressionElement source = Liens().Donnees(ANumeroRelationSource);
    const TypeRelationDossierProgressionElement cible = Liens().Donnees(ANumeroRelationTarget);
    // Two places in different folders cannot be exchanged; the call then ends with both rows
    // unchanged.
    if (source.NumeroDossierProgression != cible.NumeroDossierProgression) return {};
    ModifierChampService(
        *this, Liens(), ANumeroRelationSource,
        [&](TypeRelationDossierProgressionElement& ALigne) { ALigne.Ordre = cible.Ordre; });
    // Needs the copy of the source, whose row was overwritten just above. Orders 1 and 4 become 4
    // and 1.
    ModifierChampService(
        *this, Liens(), ANumeroRelationTarget,
        [&](TypeRelationDossierProgressionElement& ALigne) { ALigne.Ordre = source.Ordre; });
    return {};
  });
}

// Works in two passes over the same links, first removing, then creating. The order matters:
// removing after creating would also find the new copies, since they carry the same link number.
// ANumeroProfesseur serves only the existence check. ADateProchainCours is the date given to
// homework, 0 meaning that it is to be worked out.
void TServiceRelationDossierProgressionElement::AffecterAuCoursEtSemaine(
    uint32_t ANumeroProfesseur, uint32_t ANumeroCours, int32_t ANumeroSemaine,
    TDateTime ADateProchainCours, TypeOptionTitreContenu AOptionTitre,
    const std::vector<uint32_t>& ATableauRelationsDossierProgressionElement) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, false);
    TableDeBase<TXiCours>(Base()).VerifierArticleExiste(ANumeroCours, false);
    // Comes after the two checks, so a wrong teacher or course is looked at even when there is
    // nothing to hand out, and before the entry is created, so an empty list does not leave an
    // empty entry behind.
    if (ATableauRelationsDossierProgressionElement.empty()) return {};
    auto& cahiers = TableDeBase<TXiCahierDeTexte>(Base());
    auto& elementsCahier = TableDeBase<TXiRelationCahierDeTexteElement>(Base());
    const TRef<IServiceContenuDeCours> contenus = ServiceDe<IServiceContenuDeCours>(*this);
    const TRef<IServiceTravailAFaire> travaux = ServiceDe<IServiceTravailAFaire>(*this);
    // A result of 0 means that this course has no entry for the week yet, and so no earlier copies
    // to remove from it.
    uint32_t cahier = cahiers.CahierDeCoursEtSemaine(ANumeroCours, ANumeroSemaine);
    if (cahier != 0) {
      // An earlier hand-out of the same element goes.
      for (const uint32_t lien : ATableauRelationsDossierProgressionElement) {
        // Links that no longer exist are passed over here and again in the second pass, so one
        // stale number does not stop the others.
        if (!Liens().ArticleExiste(lien)) continue;
        for (const uint32_t ancien :
             elementsCahier.RelationsDeRelationDossierProgressionElement(lien)) {
          const TypeRelationCahierDeTexteElement element = elementsCahier.Donnees(ancien);
          // The same element may have been handed out to other courses or weeks; those copies
          // belong to other entries and stay.
          if (element.NumeroCahierDeTexte != cahier) continue;
          // The number to remove is that of the copied element, not of its link, and the kind
          // decides which service owns it. Whatever is not course content is treated as homework,
          // as in the second pass.
          if (element.GenreElementCDT == tGECDT_ContenuDeCours)
            contenus->Supprimer(element.NumeroElementCDT, true);
          else
            travaux->Supprimer(element.NumeroElementCDT, true);
        }
      }
      // The entry may have gone with its last element.
      cahier = cahiers.CahierDeCoursEtSemaine(ANumeroCours, ANumeroSemaine);
    }
    // True when there was no entry at first, or when removing the old copies took it away. The new
    // entry covers just the one week, and its number is put in cahier for the copies below.
    if (cahier == 0) {
      TypeDomaine semaine;
      semaine.AjouterSemaine(ANumeroSemaine);
      ServiceDe<IServiceCahierDeTexte>(*this)->Creer(ANumeroCours, semaine, cahier);
    }
    TBaseXiMrv& base = BaseMrvDeService(Base());
    for (const uint32_t lien : ATableauRelationsDossierProgressionElement) {
      TypeRelationDossierProgressionElement source;
      // Reads and tests in one step; source is filled only if the link is still there.
      if (!Liens().LireArticleSiExistant(lien, source)) continue;
      // Declared inside the loop so that both are 0 for each link; a number left from the previous
      // element would defeat the test on lienCahier further down.
      uint32_t nouveau = 0, lienCahier = 0;
      if (source.GenreElementCDT == tGECDT_ContenuDeCours) {
        TypeContenuDeCours contenu;
        // A link can outlive its element. Then there is nothing to copy and the loop goes on to
        // the next link.
        if (!TableDeBase<TXiContenuDeCours>(Base()).LireArticleSiExistant(source.NumeroElementCDT,
                                                                          contenu))
          continue;
        // The queries may be absent from the base. The title is then the one stored in the
        // content, and AOptionTitre has no effect.
        auto* requetes = base.Requetes<TRequetesCahierDeTexte>();
        const std::string titre =
            requetes ? requetes->LibelleContenu(source.NumeroElementCDT, AOptionTitre)
                     : contenu.Titre;
        contenus->CreerDeCahierDeTexte(cahier, contenu.NumeroCategorie, titre, contenu.Libelle,
                                       nouveau, lienCahier);
      } else {
        TypeTravailAFaire travail;
        if (!TableDeBase<TXiTravailAFaire>(Base()).LireArticleSiExistant(source.NumeroElementCDT,
                                                                         travail))
          continue;
        // A date from the caller wins. If it is 0, the course queries are asked for the date of
        // the course in that week; without those queries the date stays 0 and is passed on as
        // such.
        TDateTime date = ADateProchainCours;
        if (date == 0)
          if (auto* requetes = base.Requetes<TRequetesCours>())
            date = requetes->DateHeureDeCoursEnSemaine(ANumeroCours, ANumeroSemaine, true, false);
        travaux->CreerDeCahierDeTexte(cahier, travail.GenreTAF, travail.Libelle, date, nouveau,
                                      lienCahier);
      }
      // Without a link in the book there is no row to mark and no copy to receive documents.
      if (lienCahier == 0) continue;
      // Records the origin of the copy. The removal pass finds earlier copies by this number, so
      // without it a second hand-out would add a copy beside the first.
      ServiceDe<IServiceRelationCahierDeTexteElement>(*this)
          ->ModifierRelationDossierProgressionElement(lienCahier, lien);
      // One kind serves for both ends, since the copy is made in the same branch as its source. It
      // has to wait until nouveau holds the number of the copy.
      CopierDocuments(Base(), source.GenreElementCDT, source.NumeroElementCDT, nouveau);
    }
    return {};
  });
}

// The check comes before the transaction, so a refused removal changes nothing, neither the link
// nor the copies that point to it.
void TServiceRelationDossierProgressionElement::Supprimer(
    uint32_t ANumeroRelationDossierProgressionElement) {
  VerifierArticleSupprimable(*this, Liens(), ANumeroRelationDossierProgressionElement);
  EnTransaction([&]() -> TRef<IResultat> {
    const TypeRelationDossierProgressionElement lien =
        Liens().Donnees(ANumeroRelationDossierProgressionElement);
    // A list of its own, taken before the loop: clearing the references changes the very relation
    // this list was selected by.
    const std::vector<uint32_t> distribues =
        TableDeBase<TXiRelationCahierDeTexteElement>(Base())
            .RelationsDeRelationDossierProgressionElement(ANumeroRelationDossierProgressionElement);
    if (!distribues.empty()) {
      const TRef<IServiceRelationCahierDeTexteElement> service =
          ServiceDe<IServiceRelationCahierDeTexteElement>(*this);
      // 0 stands for no origin. The references are cleared while the link still exists, so no copy
      // names a link that is gone.
      for (const uint32_t distribue : distribues)
        service->ModifierRelationDossierProgressionElement(distribue, 0);
    }
    Liens().Supprimer(ANumeroRelationDossierProgressionElement);
    // After the removal, so that the link no longer counts among those of the folder; its folder
    // and order come from the copy.
    FermerTrou(lien.NumeroDossierProgression, lien.Ordre);
    return {};
  });
}

// Going through Supprimer gives each link the full treatment: copies detached, row removed, gap
// closed. Removing rows straight from the table would skip the first and the last.
TRef<IResultat> TServiceRelationDossierProgressionElement::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsDossierProgressionElement,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsDossierProgressionElement, AOption, Liens(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// Tells the invocation layer which table each number parameter belongs to. The names are plain
// strings, so a method or parameter renamed in the interface has to be renamed here by hand.
void TServiceRelationDossierProgressionElement::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationDossierProgressionElement>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  auto* dossiers = TableDeBaseSiPresente<TXiDossierProgression>(Base());
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, &Liens());
  DeclarerNumeroArticleService(description, "Creer", "ANumeroDossierProgression", image, dossiers);
  DeclarerNumeroArticleService(description, "ChangerNumeroDossierProgression",
                               "ANumeroNouveauDossierProgression", image, dossiers);
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(Base());
  for (const char* methode : {"Creer", "AffecterAuCoursEtSemaine"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProfesseur", image, professeurs);
  DeclarerNumeroArticleService(description, "AffecterAuCoursEtSemaine", "ANumeroCours", image,
                               TableDeBaseSiPresente<TXiCours>(Base()));
  for (const char* methode :
       {"ModifierOrdre", "ModifierPublic", "ChangerNumeroDossierProgression", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationDossierProgressionElement",
                                 image, &Liens());
  for (const char* parametre : {"ANumeroRelationSource", "ANumeroRelationTarget"})
    DeclarerNumeroArticleService(description, "EchangerOrdre", parametre, image, &Liens());
  for (const char* methode : {"AffecterAuCoursEtSemaine", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode,
                                 "ATableauRelationsDossierProgressionElement.Elements", image,
                                 &Liens());
  // This parameter is a whole row and not a number, hence a different declaration from the ones
  // above.
  DeclarerArticleService(description, "CreerSurModele", "ARelationDossierProgressionElement", image,
                         &Liens());
  // The table behind ANumeroElementCDT is not fixed: it depends on the value of AGenreElementCDT
  // in the same call, so the pair is declared together with the tables of each kind.
  DeclarerNumerosArticlesSelonGenre(
      description, {{"Creer", "ANumeroElementCDT", "TypeGenreElementCDT", "AGenreElementCDT"}},
      image, "TypeGenreElementCDT", TablesDuGenre<TypeGenreElementCDT>(Base()));
}

}  // namespace calvane
