/*
 * Creates, copies, dates and deletes homework, and keeps it tied to homework-book entries,
 * progression folders, pupils, documents and QCM executions. Creer writes the bare row;
 * CreerDeCahierDeTexte and CreerDeDossierProgression add the link to an entry or a folder, and the
 * copying methods build on those two before they carry over documents. AffecterAuCoursEtDomaine
 * follows the same path from a folder to lessons, through callbacks. Supprimer goes the other way
 * and removes what hangs on the homework before its row. Methods that write several tables do so
 * inside EnTransaction, and those calls nest.
 */
#include "services/cahierdetexte/ImplServiceMrv_TravailAFaire.h"

#include <cmath>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/DistributionProgression.h"
#include "services/cahierdetexte/ElementsAttachesCDT.h"
#include "services/cahierdetexte/RequetesServicesCDT.h"
#include "services/cahierdetexte/ServiceMrv_RelationCahierDeTexteElement.h"
#include "services/cahierdetexte/ServiceMrv_RelationDossierProgressionElement.h"
#include "services/interfaces/cahierdetexte/ServiceRelationTravailAFaireEleve.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

TXiTravailAFaire& TServiceTravailAFaire::Travaux() const {
  return TableDeBase<TXiTravailAFaire>(Base());
}

void TServiceTravailAFaire::Creer(const std::string& ALibelle, TDateTime ADate,
                                  TypeGenreTravailAFaire AGenreTAF, uint32_t& ANumeroCree) {
  TypeTravailAFaire travail = Travaux().NouvelArticle();
  travail.Libelle = ALibelle;
  // The whole part of a TDateTime is the day and its fraction the time, so 45000.75 is stored as
  // 45000.
  travail.Date = std::trunc(ADate);
  travail.GenreTAF = AGenreTAF;
  ANumeroCree = Travaux().Creer(travail);
}

void TServiceTravailAFaire::CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte,
                                                 TypeGenreTravailAFaire AGenreTAF,
                                                 const std::string& ALibelle, TDateTime ADate,
                                                 uint32_t& ANumeroCree,
                                                 uint32_t& ANumeroRelationCreee) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The entry is checked before Creer, so a wrong entry number is met before a homework row is
    // written.
    TableDeBase<TXiCahierDeTexte>(Base()).VerifierArticleExiste(ANumeroCahierDeTexte, false);
    Creer(ALibelle, ADate, AGenreTAF, ANumeroCree);
    // This must follow Creer, which fills ANumeroCree. The link number goes back to the caller as
    // well, since CopierSurCahierDeTexte needs it to attach QCM executions.
    ServiceDe<IServiceRelationCahierDeTexteElement>(*this)->Creer(
        ANumeroCahierDeTexte, tGECDT_TravailAFaire, ANumeroCree, ANumeroRelationCreee);
    // The lambda has to give a TRef, but there is no result to report, so the reference is empty.
    return {};
  });
}

void TServiceTravailAFaire::CreerDeDossierProgression(uint32_t ANumeroDossierProgression,
                                                      uint32_t ANumeroProfesseur,
                                                      TypeGenreTravailAFaire AGenreTAF,
                                                      const std::string& ATitre,
                                                      uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiDossierProgression>(Base()).VerifierArticleExiste(ANumeroDossierProgression,
                                                                     false);
    // The homework starts with an empty label and date 0. Creer has no title parameter, so the
    // title is set by a second call, once the number is known.
    Creer("", 0, AGenreTAF, ANumeroCree);
    ModifierTitre(ANumeroCree, ATitre);
    // The link service requires this output, but the number is not passed on to the caller.
    uint32_t lien = 0;
    ServiceDe<IServiceRelationDossierProgressionElement>(*this)->Creer(
        ANumeroDossierProgression, tGECDT_TravailAFaire, ANumeroCree, ANumeroProfesseur, lien);
    return {};
  });
}

void TServiceTravailAFaire::CopierSurCahierDeTexte(uint32_t ANumeroTravail, uint32_t ANumeroCahier,
                                                   bool AActualiserDate,
                                                   bool ACopierRelationTAFEleve,
                                                   uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    Travaux().VerifierArticleExiste(ANumeroTravail, false);
    TableDeBase<TXiCahierDeTexte>(Base()).VerifierArticleExiste(ANumeroCahier, false);
    // This is a copy of the row, taken before the creation below writes to the same table.
    const TypeTravailAFaire travail = Travaux().Donnees(ANumeroTravail);
    // The refreshed date is worked out from the target entry, not from an entry that already holds
    // the source homework.
    const TDateTime date = AActualiserDate
                               ? DateProchainCoursDeCahier(BaseMrvDeService(Base()), ANumeroCahier)
                               : travail.Date;
    uint32_t lien = 0;
    CreerDeCahierDeTexte(ANumeroCahier, travail.GenreTAF, travail.Libelle, date, ANumeroCree, lien);
    // QCM executions hang on the link to the entry, whereas documents hang on the homework itself.
    // If homework 12 is copied as 40 with link 7, the executions of 12 go to 7 and its documents
    // to 40.
    if (ANumeroCree != 0) {
      CopierExecutionsQCM(Base(), tGECDT_TravailAFaire, ANumeroTravail, lien);
      CopierDocuments(Base(), tGECDT_TravailAFaire, ANumeroTravail, ANumeroCree);
    }
    if (ANumeroCree != 0 && ACopierRelationTAFEleve) {
      auto& eleves = TableDeBase<TXiRelationTravailAFaireEleve>(Base());
      const TRef<IServiceRelationTravailAFaireEleve> service =
          ServiceDe<IServiceRelationTravailAFaireEleve>(*this);
      // The walk goes from pupil to link number to link row, because the row holds the date that
      // the new link must repeat.
      for (const uint32_t eleve : eleves.ElevesDeTravailAFaire(ANumeroTravail)) {
        const uint32_t relation = eleves.RelationDeTravailAFaireEtEleve(ANumeroTravail, eleve);
        TypeRelationTravailAFaireEleve ligne;
        // A pupil whose link row cannot be read is left out, and the copy goes on with the next
        // one.
        if (!eleves.LireArticleSiExistant(relation, ligne)) continue;
        uint32_t cree = 0;
        // The pupil's DateRealisation is carried over unchanged, even when the due date of the
        // copy was recomputed above.
        service->Creer(ligne.NumeroEleve, ANumeroCree, ligne.DateRealisation, cree);
      }
    }
    return {};
  });
}

void TServiceTravailAFaire::CopierSurDossierProgression(uint32_t ANumeroTravail,
                                                        uint32_t ANumeroDossierProgression,
                                                        uint32_t ANumeroProfesseur,
                                                        uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    Travaux().VerifierArticleExiste(ANumeroTravail, false);
    TableDeBase<TXiDossierProgression>(Base()).VerifierArticleExiste(ANumeroDossierProgression,
                                                                     false);
    const TypeTravailAFaire travail = Travaux().Donnees(ANumeroTravail);
    // Only the genre and the title pass through the creation, which leaves the label empty and the
    // date at 0. The label is set just after; the source's date, pupil links and QCM executions
    // are not carried into a folder.
    CreerDeDossierProgression(ANumeroDossierProgression, ANumeroProfesseur, travail.GenreTAF,
                              travail.Titre, ANumeroCree);
    if (ANumeroCree != 0) {
      ModifierLibelle(ANumeroCree, travail.Libelle);
      CopierDocuments(Base(), tGECDT_TravailAFaire, ANumeroTravail, ANumeroCree);
    }
    return {};
  });
}

void TServiceTravailAFaire::ActualiserDatesTAFDeCahierDeTexte(uint32_t ANumeroCahier) {
  TableDeBase<TXiCahierDeTexte>(Base()).VerifierArticleExiste(ANumeroCahier, false);
  const std::vector<uint32_t> travaux =
      TableDeBase<TXiRelationCahierDeTexteElement>(Base()).ElementsDeCahierDeTexte(
          ANumeroCahier, tGECDT_TravailAFaire);
  // An entry without homework needs no date, so the search for the next lesson is spared.
  if (travaux.empty()) return;
  // The date depends on the entry alone, so it is computed once and given to all its homework.
  const TDateTime date = DateProchainCoursDeCahier(BaseMrvDeService(Base()), ANumeroCahier);
  for (const uint32_t travail : travaux) ModifierDate(travail, date);
}

// Spreads one homework over lessons by filling a set of callbacks and handing them to
// DistribuerAuxCoursEtDomaines. The callbacks capture locals and parameters by reference, so they
// must not be kept beyond this call.
void TServiceTravailAFaire::AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur,
                                                     uint32_t ANumeroElement,
                                                     const TypeCoursDomaine& ATableauCoursDomaine) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeTravailAFaire travail;
    Travaux().LireArticle(ANumeroElement, travail);
    // The homework's first link to a folder serves as the origin: the entry link of a copy is
    // pointed back at it further down.
    const uint32_t relation =
        TableDeBase<TXiRelationDossierProgressionElement>(Base()).PremiereRelationDElement(
            ANumeroElement, tGECDT_TravailAFaire);
    auto& tableCours = TableDeBase<TXiCours>(Base());
    TBaseXiMrv& base = BaseMrvDeService(Base());
    TDistributionProgression distribution;
    distribution.Relation = relation;
    distribution.Genre = tGECDT_TravailAFaire;
    // A withdrawn copy goes through the full Supprimer, with its links and documents, and with the
    // removal of external files switched on.
    distribution.SupprimerCopie = [&](uint32_t ATravail) { Supprimer(ATravail, true); };
    distribution.VerifierCours = [&](uint32_t ACours) {
      // The state is read on the parent lesson. If lesson 31 is a child of 30, the state of 30
      // decides; a lesson that is not a child answers for itself.
      const uint32_t pere =
          tableCours.EstCoursFils(ACours) ? tableCours.NumeroCoursPere(ACours) : ACours;
      const TypeEtatCours etat = tableCours.EtatCours(pere);
      // Both states count as not placed, and homework cannot be assigned to such a lesson.
      if (etat == EnEchec || etat == APoser)
        throw EArgumentInvalide("TAF affecté à cours non placé");
    };
    distribution.Distribuer = [&](uint32_t ACours, int32_t ASemaine, uint32_t ACahier) {
      TDateTime date = DateHeureProchainCoursProfesseur(base, ANumeroProfesseur, ACours, ASemaine);
      // A date of 0 means that no next lesson was found for the teacher. The fallback asks for the
      // date of the lesson itself in that week; if the base offers no TRequetesCours, the date
      // stays 0. Whatever time of day comes back is cut off later by Creer.
      if (date == 0)
        if (auto* requetes = base.Requetes<TRequetesCours>())
          date = requetes->DateHeureDeCoursEnSemaine(ACours, ASemaine, true, false);
      uint32_t nouveau = 0, lien = 0;
      CreerDeCahierDeTexte(ACahier, travail.GenreTAF, travail.Libelle, date, nouveau, lien);
      // Without an entry link there is nothing to tie back to the folder. The return ends this one
      // call of the callback, not the whole distribution.
      if (lien == 0) return;
      // The entry link is created first and only then receives the folder link, since
      // CreerDeCahierDeTexte has no parameter for it.
      ServiceDe<IServiceRelationCahierDeTexteElement>(*this)
          ->ModifierRelationDossierProgressionElement(lien, relation);
      CopierDocuments(Base(), tGECDT_TravailAFaire, ANumeroElement, nouveau);
    };
    DistribuerAuxCoursEtDomaines(Base(), ATableauCoursDomaine, distribution);
    return {};
  });
}

void TServiceTravailAFaire::Modifier(uint32_t ANumeroTravailAFaire,
                                     TypeTravailAFaire& ATravailAFaire) {
  ModifierArticleService(*this, Travaux(), ANumeroTravailAFaire, ATravailAFaire, false);
}

void TServiceTravailAFaire::ModifierLibelle(uint32_t ANumeroTravailAFaire,
                                            const std::string& ALibelle) {
  ModifierChampService(*this, Travaux(), ANumeroTravailAFaire,
                       [&](TypeTravailAFaire& ATravail) { ATravail.Libelle = ALibelle; });
}

// Cuts the date to the day just as Creer does, so callers such as
// ActualiserDatesTAFDeCahierDeTexte may pass a date with its time.
void TServiceTravailAFaire::ModifierDate(uint32_t ANumeroTravailAFaire, TDateTime ADate) {
  ModifierChampService(*this, Travaux(), ANumeroTravailAFaire,
                       [&](TypeTravailAFaire& ATravail) { ATravail.Date = std::trunc(ADate); });
}

void TServiceTravailAFaire::ModifierTitre(uint32_t ANumeroTravailAFaire,
                                          const std::string& ATitre) {
  ModifierChampService(
      *this, Travaux(), ANumeroTravailAFaire,
      [&](TypeTravailAFaire& ATravail) { ATravail.Titre = ATitre; }, true);
}

void TServiceTravailAFaire::Supprimer(uint32_t ANumeroTravailAFaire,
                                      bool ASuppressionFichierExterne) {
  Travaux().VerifierArticleExiste(ANumeroTravailAFaire, false);
  EnTransaction([&]() -> TRef<IResultat> {
    auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(Base());
    // This list is read before any deletion, because the QCM executions, the entries about to
    // become empty and the links themselves are all found from it.
    const std::vector<uint32_t> liensCahiers =
        liens.RelationsDElement(tGECDT_TravailAFaire, ANumeroTravailAFaire);
    // The executions are reached through the entry links, so they go while those links still
    // exist.
    SupprimerExecutionsQCMDeLiens(Base(), liensCahiers);
    SupprimerDocumentsDElement(Base(), tGECDT_TravailAFaire, ANumeroTravailAFaire,
                               ASuppressionFichierExterne);
    SupprimerLiensProgressionDElement(Base(), tGECDT_TravailAFaire, ANumeroTravailAFaire);
    auto& eleves = TableDeBase<TXiRelationTravailAFaireEleve>(Base());
    // The link numbers are gathered first and deleted afterwards, so the table does not change
    // during the walk over the pupils.
    std::vector<uint32_t> liensEleves;
    for (const uint32_t eleve : eleves.ElevesDeTravailAFaire(ANumeroTravailAFaire))
      liensEleves.push_back(eleves.RelationDeTravailAFaireEtEleve(ANumeroTravailAFaire, eleve));
    if (!liensEleves.empty())
      ServiceDe<IServiceRelationTravailAFaireEleve>(*this)->SupprimerTableau(liensEleves,
                                                                             OOT_AnnulerSiErreur);
    // This has to run before the links are deleted, since it picks the entries whose single
    // element is this homework. An entry 5 that holds nothing else is listed, while an entry 6
    // that also holds another element is not and survives.
    const std::vector<uint32_t> cahiersVides = CahiersDUnSeulElement(Base(), liensCahiers);
    if (!liensCahiers.empty())
      ServiceDe<IServiceRelationCahierDeTexteElement>(*this)->SupprimerTableau(liensCahiers,
                                                                               OOT_AnnulerSiErreur);
    // By now the links are gone, so deleting these entries does not meet this homework again.
    if (!cahiersVides.empty())
      ServiceDe<IServiceCahierDeTexte>(*this)->SupprimerTableau(
          cahiersVides, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    // The row goes last, because the steps above find their data by its number.
    Travaux().Supprimer(ANumeroTravailAFaire);
    return {};
  });
}

TRef<IResultat> TServiceTravailAFaire::SupprimerTableau(
    const std::vector<uint32_t>& ATableauTravailAFaire, bool ASuppressionFichierExterne,
    TypeOptionOperationTableau AOption) {
  // The lambda sends a number through the full Supprimer, so homework deleted in a list also loses
  // its links, its documents and the entries it leaves empty.
  return SupprimerTableauService(ATableauTravailAFaire, AOption, Travaux(), [&](uint32_t ANumero) {
    Supprimer(ANumero, ASuppressionFichierExterne);
  });
}

// Tells the proxy which table the numbers in the parameters refer to. The names are strings that
// the compiler does not check: a method or parameter renamed in the interface must be renamed here
// as well.
void TServiceTravailAFaire::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceTravailAFaire>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  for (const char* methode : {"Creer", "CreerDeCahierDeTexte", "CreerDeDossierProgression",
                              "CopierSurCahierDeTexte", "CopierSurDossierProgression"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, &Travaux());
  for (const char* methode :
       {"Modifier", "ModifierLibelle", "ModifierDate", "ModifierTitre", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroTravailAFaire", image, &Travaux());
  // The copying methods come up in several loops, once per parameter: the source and the created
  // homework are both numbers of the same table.
  for (const char* methode : {"CopierSurCahierDeTexte", "CopierSurDossierProgression"})
    DeclarerNumeroArticleService(description, methode, "ANumeroTravail", image, &Travaux());
  DeclarerNumeroArticleService(description, "AffecterAuCoursEtDomaine", "ANumeroElement", image,
                               &Travaux());
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauTravailAFaire.Elements",
                               image, &Travaux());
  // Tables other than the homework's own are fetched as pointers with TableDeBaseSiPresente and
  // passed on untested, where TableDeBase would give a reference.
  auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(Base());
  DeclarerNumeroArticleService(description, "CreerDeCahierDeTexte", "ANumeroCahierDeTexte", image,
                               cahiers);
  for (const char* methode : {"CopierSurCahierDeTexte", "ActualiserDatesTAFDeCahierDeTexte"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCahier", image, cahiers);
  DeclarerNumeroArticleService(description, "CreerDeCahierDeTexte", "ANumeroRelationCreee", image,
                               TableDeBaseSiPresente<TXiRelationCahierDeTexteElement>(Base()));
  auto* dossiers = TableDeBaseSiPresente<TXiDossierProgression>(Base());
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(Base());
  for (const char* methode : {"CreerDeDossierProgression", "CopierSurDossierProgression"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroDossierProgression", image,
                                 dossiers);
    DeclarerNumeroArticleService(description, methode, "ANumeroProfesseur", image, professeurs);
  }
  DeclarerNumeroArticleService(description, "AffecterAuCoursEtDomaine", "ANumeroProfesseur", image,
                               professeurs);
  // The lesson numbers sit inside a structure, so the name is a path: the parameter, its Cours
  // member, then the elements of that.
  DeclarerNumeroArticleService(description, "AffecterAuCoursEtDomaine",
                               "ATableauCoursDomaine.Cours.Elements", image,
                               TableDeBaseSiPresente<TXiCours>(Base()));
  // Modifier receives a whole article besides its number, so it needs this second kind of
  // declaration.
  DeclarerArticleService(description, "Modifier", "ATravailAFaire", image, &Travaux());
}

}  // namespace calvane
