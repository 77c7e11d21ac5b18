/*
 * Implements the homework-book service: an entry ties a course and its weeks to contents,
 * homeworks and visas, and may be moved, merged, detached from its course or attached again.
 * Numbers are checked first, then writes run inside EnTransaction, with elements and visas handled
 * by their own services. Creation and copying meet in CopierContenu, while merging, year changes
 * and detachment upkeep end in Supprimer, which also frees a detachment left without entries. A
 * detached entry has course 0 and may point to a detachment row that keeps the place, weeks,
 * subject and resources the course had. Methods call one another inside open transactions, so
 * EnTransaction has to nest.
 */
#include "services/cahierdetexte/ImplServiceMrv_CahierDeTexte.h"

#include <algorithm>
#include <map>
#include <set>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "platform/dossiers/Dossiers.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/calendrier/Requetes_JourFerie.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/OptionsCahierDeTexte.h"
#include "services/cahierdetexte/RequetesServicesCDT.h"
#include "services/cahierdetexte/ServiceMrv_ContenuDeCours.h"
#include "services/cahierdetexte/ServiceMrv_RelationCahierDeTexteElement.h"
#include "services/cahierdetexte/ServiceMrv_VisaCahierDeTexte.h"
#include "services/cahierdetexte/UtilitaireMrv_RattachementCahiersDeTextes.h"
#include "services/interfaces/cahierdetexte/ServiceRelationTravailAFaireEleve.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"

namespace calvane {

namespace {

TypeDomaine SemaineSeule(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

// Every week a set can hold, in ascending order.
constexpr int32_t KDerniereSemaineStockee = 55;

// Builds the creation-impossible result with the table's class name and raises it as an exception.
// It does not return, so callers can go straight on to the creation after their test.
[[noreturn]] void LeverCreationImpossible(TXiCahierDeTexte& ACahiers) {
  calvane::Creer<TResultatBaseCreationImpossible>(std::string(ACahiers.Classe().Nom), std::string())
      ->CreerException()
      ->Lever();
}

}  // namespace

// This accessor and the four below look the table up at each call and keep no reference. They are
// const but hand out a table that can be written.
TXiCahierDeTexte& TServiceCahierDeTexte::Cahiers() const {
  return TableDeBase<TXiCahierDeTexte>(Base());
}
TXiCours& TServiceCahierDeTexte::TableCours() const {
  return TableDeBase<TXiCours>(Base());
}
TXiDetachementCDT& TServiceCahierDeTexte::Detachements() const {
  return TableDeBase<TXiDetachementCDT>(Base());
}
TXiRelationDetachementCDTRessource& TServiceCahierDeTexte::RessourcesDetachements() const {
  return TableDeBase<TXiRelationDetachementCDTRessource>(Base());
}
TXiRelationCahierDeTexteElement& TServiceCahierDeTexte::Elements() const {
  return TableDeBase<TXiRelationCahierDeTexteElement>(Base());
}

// Returns 0 when there is no entry, and also for course 0 or a course that no longer exists.
// Detached entries all carry course 0, so without the first test they could be taken for entries
// of one same course.
uint32_t TServiceCahierDeTexte::CahierDeCoursEtSemaine(uint32_t ACours, int32_t ASemaine) const {
  if (ACours == 0 || !TableCours().ArticleExiste(ACours)) return 0;
  return Cahiers().CahierDeCoursEtSemaine(ACours, ASemaine);
}

// Creation.

void TServiceCahierDeTexte::CreerSurModele(TypeCahierDeTexte& ACahierDeTexte,
                                           uint32_t& ANumeroCree) {
  // The clash is looked for on the first week of the model: for weeks 5 to 7, the lookup is made
  // with week 5. The course is not checked here, and a model with course 0 passes the test, since
  // the lookup then answers 0.
  if (CahierDeCoursEtSemaine(ACahierDeTexte.NumeroCours,
                             ACahierDeTexte.Domaine.PremiereSemaine()) != 0)
    LeverCreationImpossible(Cahiers());
  ANumeroCree = Cahiers().Creer(ACahierDeTexte);
}

void TServiceCahierDeTexte::Creer(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                  uint32_t& ANumeroCree) {
  // Unlike creation from a model, the course must exist. Checking it first matters because the
  // lookup below answers 0 for an absent course, which would read as a free week.
  TableCours().VerifierArticleExiste(ANumeroCours, false);
  if (CahierDeCoursEtSemaine(ANumeroCours, ADomaine.PremiereSemaine()) != 0)
    LeverCreationImpossible(Cahiers());
  TypeCahierDeTexte cahier = Cahiers().NouvelArticle();
  cahier.NumeroCours = ANumeroCours;
  cahier.Domaine = ADomaine;
  ANumeroCree = Cahiers().Creer(cahier);
}

void TServiceCahierDeTexte::CreerAvecContenu(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                             uint32_t ANumeroCategorie, const std::string& ATitre,
                                             const std::string& ALibelle,
                                             uint32_t& ANumeroContenuCree, uint32_t& ANumeroCree) {
  // The link comes last because it needs the numbers of both the entry and the content. One
  // transaction covers the three rows, so that a failure of the content or the link does not leave
  // an empty entry behind. The outputs are filled along the way and mean nothing if the call
  // raises.
  EnTransaction([&]() -> TRef<IResultat> {
    Creer(ANumeroCours, ADomaine, ANumeroCree);
    ServiceDe<IServiceContenuDeCours>(*this)->Creer(ANumeroCategorie, ATitre, ALibelle,
                                                    ANumeroContenuCree);
    uint32_t lien = 0;
    ServiceDe<IServiceRelationCahierDeTexteElement>(*this)->Creer(
        ANumeroCree, tGECDT_ContenuDeCours, ANumeroContenuCree, lien);
    return {};
  });
}

void TServiceCahierDeTexte::CreerAvecTravailAFaire(uint32_t ANumeroCours,
                                                   const TypeDomaine& ADomaine, TDateTime ADate,
                                                   const std::string& ALibelle,
                                                   TypeGenreTravailAFaire AGenreTAF,
                                                   uint32_t& ANumeroTAFCree,
                                                   uint32_t& ANumeroCree) {
  // Same order as for a content: entry, homework, then the link that joins them. An entry already
  // present for that course and week makes Creer raise before any homework is made.
  EnTransaction([&]() -> TRef<IResultat> {
    Creer(ANumeroCours, ADomaine, ANumeroCree);
    ServiceDe<IServiceTravailAFaire>(*this)->Creer(ALibelle, ADate, AGenreTAF, ANumeroTAFCree);
    uint32_t lien = 0;
    ServiceDe<IServiceRelationCahierDeTexteElement>(*this)->Creer(ANumeroCree, tGECDT_TravailAFaire,
                                                                  ANumeroTAFCree, lien);
    return {};
  });
}

// Content copy, merge and direct changes.

void TServiceCahierDeTexte::CopierContenu(uint32_t ASource, uint32_t ADestination, bool AAvecVisa,
                                          bool AActualiserDateTAF, bool ACopierRelationTAFEleve) {
  // Adds to the destination without replacing what it has. The callers in this class are already
  // in a transaction when they come here, and both entries are checked again inside it.
  EnTransaction([&]() -> TRef<IResultat> {
    Cahiers().VerifierArticleExiste(ASource, false);
    Cahiers().VerifierArticleExiste(ADestination, false);
    // Both rows are taken by value, because the changes below write to the same table and the
    // tests must see the state from before.
    const TypeCahierDeTexte source = Cahiers().Donnees(ASource);
    const TypeCahierDeTexte destination = Cahiers().Donnees(ADestination);
    // Publication can be switched on by a copy but not off, and a private comment is filled in
    // when the destination has none. A published destination stays published whatever the source
    // says.
    if (source.Publie && !destination.Publie) ModifierPublication(ADestination, true);
    if (!source.CommentairePrive.empty() && destination.CommentairePrive.empty())
      ModifierCommentairePrive(ADestination, source.CommentairePrive);

    const std::vector<uint32_t> contenus =
        Elements().ElementsDeCahierDeTexte(ASource, tGECDT_ContenuDeCours);
    if (!contenus.empty()) {
      const TRef<IServiceContenuDeCours> service = ServiceDe<IServiceContenuDeCours>(*this);
      for (const uint32_t contenu : contenus) {
        uint32_t copie = 0;
        service->CopierSurCahierDeTexte(contenu, ADestination, copie);
      }
    }
    std::vector<uint32_t> travaux =
        Elements().ElementsDeCahierDeTexte(ASource, tGECDT_TravailAFaire);
    // Sorting and removing duplicates makes a homework linked twice to the source come out once:
    // 9, 4, 9 gives copies of 4 then 9.
    std::sort(travaux.begin(), travaux.end());
    travaux.erase(std::unique(travaux.begin(), travaux.end()), travaux.end());
    if (!travaux.empty()) {
      const TRef<IServiceTravailAFaire> service = ServiceDe<IServiceTravailAFaire>(*this);
      for (const uint32_t travail : travaux) {
        uint32_t copie = 0;
        service->CopierSurCahierDeTexte(travail, ADestination, false, ACopierRelationTAFEleve,
                                        copie);
      }
      // Refreshing waits until the copies are in place and applies to the destination as a whole,
      // so it is not limited to the homeworks just copied. A source without homework triggers no
      // refresh.
      if (AActualiserDateTAF) service->ActualiserDatesTAFDeCahierDeTexte(ADestination);
    }

    if (AAvecVisa) {
      auto& visas = TableDeBase<TXiVisaCahierDeTexte>(Base());
      const std::vector<uint32_t> aCopier = visas.VisasDeCahier(ASource);
      if (!aCopier.empty()) {
        const TRef<IServiceVisaCahierDeTexte> service = ServiceDe<IServiceVisaCahierDeTexte>(*this);
        for (const uint32_t numero : aCopier) {
          // Taken by value, since its entry number is changed below and the source's own visa must
          // stay as it is.
          TypeVisaCahierDeTexte visa = visas.Donnees(numero);
          bool memeAuteur = false;
          bool nonInspecteur = false;
          // The destination's visas are read again for each candidate, so one carried over a
          // moment ago counts. If the source has two non-inspector visas and the destination none,
          // the first is copied and the second refused. Inspector visas are held back by the
          // same-author test alone.
          for (const uint32_t present : visas.VisasDeCahier(ADestination)) {
            const TypeVisaCahierDeTexte& autre = visas.Donnees(present);
            memeAuteur |= autre.GenreIndividu == visa.GenreIndividu &&
                          autre.NumeroIndividu == visa.NumeroIndividu;
            nonInspecteur |= autre.GenreIndividu != GIA_Inspecteur;
          }
          // One non-inspector visa at most is carried over.
          if (memeAuteur || (visa.GenreIndividu != GIA_Inspecteur && nonInspecteur)) continue;
          visa.NumeroCahierDeTexte = ADestination;
          uint32_t cree = 0;
          service->CreerSurModele(visa, cree);
        }
      }
    }
    return {};
  });
}

// Takes homework away from pupils who do not follow the entry's course on the homework's date. It
// compares against the entry's present course, so it has to run after the entry has been attached,
// and a detached entry is left alone because it has no course to compare with.
void TServiceCahierDeTexte::ElaguerEleves(uint32_t ACahier) {
  if (Cahiers().EstDetache(ACahier)) return;
  const uint32_t cours = Cahiers().NumeroCours(ACahier);
  auto& eleves = TableDeBase<TXiRelationTravailAFaireEleve>(Base());
  auto& travaux = TableDeBase<TXiTravailAFaire>(Base());
  auto* coursDEleve = BaseMrvDeService(Base()).Requetes<TRequetesCoursDEleve>();
  std::vector<uint32_t> liens;
  for (const uint32_t travail : Elements().ElementsDeCahierDeTexte(ACahier, tGECDT_TravailAFaire)) {
    const std::vector<uint32_t> donnes = eleves.ElevesDeTravailAFaire(travail);
    // A homework with no pupil links has nothing to prune. Without the course queries there is no
    // way to tell who follows the course, so the links are kept.
    if (donnes.empty() || !coursDEleve) continue;
    const TDateTime date = travaux.Date(travail);
    // The same date at both ends asks for a single day. A pupil who left the course the week
    // before the homework is due is absent from the set and loses the link.
    const TypeEnsembleCardinal suivent = coursDEleve->ElevesDeCoursEntreDates(cours, 0, date, date);
    for (const uint32_t eleve : donnes)
      if (!suivent.Contains(eleve))
        liens.push_back(eleves.RelationDeTravailAFaireEtEleve(travail, eleve));
  }
  // Most entries have nothing to prune: no transaction for them.
  if (liens.empty()) return;
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceRelationTravailAFaireEleve> service =
        ServiceDe<IServiceRelationTravailAFaireEleve>(*this);
    for (const uint32_t lien : liens) service->Supprimer(lien);
    return {};
  });
}

void TServiceCahierDeTexte::CopierSurCoursEtDomaine(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                                                    const TypeDomaine& ADomaine, bool AAvecVisa,
                                                    bool AActualiserDateTAF,
                                                    bool ACopierRelationTAFEleve,
                                                    uint32_t& ANumeroCree) {
  Cahiers().VerifierArticleExiste(ANumeroCahier, false);
  TableCours().VerifierArticleExiste(ANumeroCours, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // An entry already on the first week of the domain receives the copy and keeps its own weeks;
    // the requested domain is used as a whole when a new entry has to be made.
    uint32_t destination = CahierDeCoursEtSemaine(ANumeroCours, ADomaine.PremiereSemaine());
    if (destination == 0) Creer(ANumeroCours, ADomaine, destination);
    CopierContenu(ANumeroCahier, destination, AAvecVisa, AActualiserDateTAF,
                  ACopierRelationTAFEleve);
    // Set after the copy has succeeded, whether the entry was found or created, so the caller gets
    // the entry that holds the result in both cases.
    ANumeroCree = destination;
    return {};
  });
}

void TServiceCahierDeTexte::Fusionner(uint32_t ANumeroCahierSrce, uint32_t ANumeroCahierDest,
                                      bool AAvecVisa, bool AActualiserDateTAF,
                                      bool ACopierRelationTAFEleve) {
  // The source is deleted at the end, so the two numbers must differ; RattacherAuCoursEtSemaine
  // tests this before calling. Pruning comes after the copy because it works on the destination's
  // homeworks, with their dates already refreshed if that was asked.
  EnTransaction([&]() -> TRef<IResultat> {
    Cahiers().VerifierArticleExiste(ANumeroCahierSrce, false);
    Cahiers().VerifierArticleExiste(ANumeroCahierDest, false);
    CopierContenu(ANumeroCahierSrce, ANumeroCahierDest, AAvecVisa, AActualiserDateTAF,
                  ACopierRelationTAFEleve);
    ElaguerEleves(ANumeroCahierDest);
    // The deletion is asked to leave external files alone, the opposite of what the year changes
    // do.
    Supprimer(ANumeroCahierSrce, false);
    return {};
  });
}

void TServiceCahierDeTexte::Modifier(uint32_t ANumeroCahierDeTexte,
                                     TypeCahierDeTexte& ACahierDeTexte) {
  ModifierArticleService(*this, Cahiers(), ANumeroCahierDeTexte, ACahierDeTexte, false);
}

void TServiceCahierDeTexte::ModifierCours(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCours) {
  TableCours().VerifierArticleExiste(ANumeroCours, false);
  // Changes the course number alone: the weeks and the detachment number stay as they were.
  // RattacherCours is the one that sets course and weeks together.
  ModifierChampService(*this, Cahiers(), ANumeroCahierDeTexte,
                       [&](TypeCahierDeTexte& ACahier) { ACahier.NumeroCours = ANumeroCours; });
}

void TServiceCahierDeTexte::DetacherCoursTemporairement(uint32_t ANumeroCahier,
                                                        const TypeDomaine& ADomaine,
                                                        uint32_t& ANumeroCahierDetache) {
  Cahiers().VerifierArticleExiste(ANumeroCahier, false);
  const TypeCahierDeTexte cahier = Cahiers().Donnees(ANumeroCahier);
  // The comparison tests inclusion. An entry on week 12 with a domain of 10 to 14 is detached in
  // place and its own number is returned; an entry on weeks 12 and 13 with a domain of 12 takes
  // the copy path below. Neither path creates a detachment row, unlike DetacherCDTsDuCours.
  if (cahier.Domaine <= ADomaine) {
    ModifierChampService(*this, Cahiers(), ANumeroCahier,
                         [](TypeCahierDeTexte& ACahier) { ACahier.NumeroCours = 0; });
    ANumeroCahierDetache = ANumeroCahier;
    return;
  }
  // Part of its weeks only: a copy without course takes those weeks, the entry keeps its own.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeCahierDeTexte copie = Cahiers().NouvelArticle();
    copie.Domaine = ADomaine;
    ANumeroCahierDetache = Cahiers().Creer(copie);
    // Visas and pupil links follow the copy, but homework dates are not refreshed, as the copy has
    // no course at this point.
    CopierContenu(ANumeroCahier, ANumeroCahierDetache, true, false, true);
    return {};
  });
}

void TServiceCahierDeTexte::RattacherCours(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                                           const TypeDomaine& ADomaine) {
  Cahiers().VerifierArticleExiste(ANumeroCahier, false);
  TableCours().VerifierArticleExiste(ANumeroCours, false);
  // Course and weeks are written in one change of the row, so no state exists with the new course
  // and the old weeks. The detachment number is not touched.
  ModifierChampService(*this, Cahiers(), ANumeroCahier, [&](TypeCahierDeTexte& ACahier) {
    ACahier.NumeroCours = ANumeroCours;
    ACahier.Domaine = ADomaine;
  });
}

void TServiceCahierDeTexte::ModifierPublication(uint32_t ANumeroCahierDeTexte, bool APublie) {
  ModifierChampService(*this, Cahiers(), ANumeroCahierDeTexte,
                       [&](TypeCahierDeTexte& ACahier) { ACahier.Publie = APublie; });
}

void TServiceCahierDeTexte::ModifierCommentairePrive(uint32_t ANumeroCahierDeTexte,
                                                     const std::string& ACommentairePrive) {
  ModifierChampService(
      *this, Cahiers(), ANumeroCahierDeTexte,
      [&](TypeCahierDeTexte& ACahier) { ACahier.CommentairePrive = ACommentairePrive; }, true);
}

// Year changes.

void TServiceCahierDeTexte::ModifierDomaineSurModificationPremierLundi(
    uint32_t ANumeroCahierDeTexte, int32_t ADecalageDomaine, const TypeDomaine& ADomaineAnnee) {
  // Moves the entry by the given number of weeks, or deletes it when the new week does not suit.
  // An entry already gone is ignored, which lets a caller work through a list where earlier
  // deletions have taken some.
  TypeCahierDeTexte cahier;
  if (!Cahiers().LireArticleSiExistant(ANumeroCahierDeTexte, cahier)) return;
  // Counted from the entry's first week: week 10 with a shift of -2 becomes 8, and week 2 with the
  // same shift becomes 0, which the test below turns down.
  const int32_t semaine = cahier.Domaine.PremiereSemaine() + ADecalageDomaine;
  TypeDomaine semainesDuCours;
  uint32_t detachement = 0;
  // A detached entry is held to the weeks of its detachment, an attached one to those of its
  // course without its substitutions. If neither can be found the set stays empty, no week fits,
  // and the entry is deleted.
  if (Cahiers().DetachementDeCahier(ANumeroCahierDeTexte, detachement))
    semainesDuCours = Detachements().DomaineDetachement(detachement);
  else if (auto* substituts = BaseMrvDeService(Base()).Requetes<TRequetesSubstituts>();
           substituts && TableCours().ArticleExiste(cahier.NumeroCours))
    semainesDuCours = substituts->DomaineCoursHorsSubstitutions(cahier.NumeroCours);
  if (semaine >= 1 && semaine <= ADomaineAnnee.DerniereSemaine() &&
      semainesDuCours.Contient(semaine)) {
    // The entry comes out with a single week, even if its set held several before the shift.
    cahier.Domaine = SemaineSeule(semaine);
    Modifier(ANumeroCahierDeTexte, cahier);
    return;
  }
  // No valid week is left for it, so the entry goes with its elements, external files included.
  Supprimer(ANumeroCahierDeTexte, true);
}

TRef<IResultat> TServiceCahierDeTexte::VerifierTableauSurModificationDerniereDate(
    const std::vector<uint32_t>& ATableauCahierDeTexte, const TypeDomaine& ADomaineAnnee,
    TypeOptionOperationTableau AOption) {
  // Numbers that no longer exist are dropped beforehand, so they count neither as successes nor as
  // errors.
  std::vector<uint32_t> vivants;
  for (const uint32_t cahier : ATableauCahierDeTexte)
    if (Cahiers().ArticleExiste(cahier)) vivants.push_back(cahier);
  // Only the entries left without a week of the year are changed, and counted.
  const TRef<TResultatOperationTableau> resultat =
      calvane::Creer<TResultatBaseModificationTableauPartielle>();
  resultat->FixerTable(&Cahiers());
  for (const uint32_t cahier : vivants) {
    try {
      // The product is the intersection of the two week sets. With a year ending in week 48, an
      // entry on week 50 gives an empty set and is deleted, while one on weeks 48 and 50 is kept
      // unchanged.
      if (!(Cahiers().Donnees(cahier).Domaine * ADomaineAnnee).EstVide()) continue;
      Supprimer(cahier, true);
      resultat->AjouterSucces();
    } catch (const std::exception& e) {
      // The error is recorded against its entry together with the caller's option, and the final
      // result is built from what was gathered.
      resultat->AjouterExceptionArticle(e, cahier, AOption);
    }
  }
  return resultat->ResultatFinal(AOption);
}

// Deletion.

void TServiceCahierDeTexte::LibererDetachement(uint32_t ACahier) {
  // Deletes the detachment when this entry is the last one using it. It finds the row through the
  // entry's own detachment number, so callers have to come here before clearing that number or
  // deleting the entry.
  const uint32_t detachement = Cahiers().NumeroDetachementCDT(ACahier);
  if (detachement == 0 || !Detachements().ArticleExiste(detachement)) return;
  const std::vector<uint32_t> cahiers = Cahiers().CahiersDeDetachement(detachement);
  // With entries 8 and 9 on one detachment, freeing it for 8 changes nothing, since 9 still needs
  // its resources and weeks. Once 8 is gone, the same call for 9 removes it.
  if (cahiers.size() != 1 || cahiers.front() != ACahier) return;
  EnTransaction([&]() -> TRef<IResultat> {
    // Whatever refers to the detachment goes first: its resource links, then the number held by
    // the entry, and the row itself last. That way no row points at a detachment that has been
    // deleted.
    for (const uint32_t lien : RessourcesDetachements().RelationsDeDetachement(detachement))
      RessourcesDetachements().Supprimer(lien);
    for (const uint32_t cahier : cahiers)
      ModifierChampService(*this, Cahiers(), cahier,
                           [](TypeCahierDeTexte& ALigne) { ALigne.NumeroDetachementCDT = 0; });
    Detachements().Supprimer(detachement);
    return {};
  });
}

// Deletes an entry and what it holds, from the outside in: links, contents and homeworks, visas,
// the detachment if it was the last user, then the row. The other deleting paths of this class
// come through here.
void TServiceCahierDeTexte::Supprimer(uint32_t ANumeroCahierDeTexte,
                                      bool ASuppressionFichierExterne) {
  EnTransaction([&]() -> TRef<IResultat> {
    Cahiers().VerifierArticleExiste(ANumeroCahierDeTexte, false);
    // Element numbers are collected before anything is deleted, because they are found through the
    // links, and the links are the first to go.
    const std::vector<uint32_t> contenus =
        Elements().ElementsDeCahierDeTexte(ANumeroCahierDeTexte, tGECDT_ContenuDeCours);
    const std::vector<uint32_t> travaux =
        Elements().ElementsDeCahierDeTexte(ANumeroCahierDeTexte, tGECDT_TravailAFaire);
    std::vector<uint32_t> liens =
        Elements().RelationsDeCahierDeTexte(ANumeroCahierDeTexte, tGECDT_ContenuDeCours);
    for (const uint32_t lien :
         Elements().RelationsDeCahierDeTexte(ANumeroCahierDeTexte, tGECDT_TravailAFaire))
      liens.push_back(lien);
    if (!liens.empty())
      ServiceDe<IServiceRelationCahierDeTexteElement>(*this)->SupprimerTableau(liens,
                                                                               OOT_AnnulerSiErreur);
    if (!contenus.empty())
      ServiceDe<IServiceContenuDeCours>(*this)->SupprimerTableau(
          contenus, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    if (!travaux.empty())
      ServiceDe<IServiceTravailAFaire>(*this)->SupprimerTableau(travaux, ASuppressionFichierExterne,
                                                                OOT_AnnulerSiErreur);
    const std::vector<uint32_t> visas =
        TableDeBase<TXiVisaCahierDeTexte>(Base()).VisasDeCahier(ANumeroCahierDeTexte);
    if (!visas.empty())
      ServiceDe<IServiceVisaCahierDeTexte>(*this)->SupprimerTableau(visas, OOT_AnnulerSiErreur);
    // Must come before the row is deleted, since it reads the detachment number from it and counts
    // the entry among the detachment's users.
    LibererDetachement(ANumeroCahierDeTexte);
    Cahiers().Supprimer(ANumeroCahierDeTexte);
    return {};
  });
}

TRef<IResultat> TServiceCahierDeTexte::SupprimerTableau(
    const std::vector<uint32_t>& ATableauCahierDeTexte, bool ASuppressionFichierExterne,
    TypeOptionOperationTableau AOption) {
  // Each entry goes through the single deletion above, so the cleaning up is the same, and the
  // option decides how errors are treated.
  return SupprimerTableauService(ATableauCahierDeTexte, AOption, Cahiers(), [&](uint32_t ANumero) {
    Supprimer(ANumero, ASuppressionFichierExterne);
  });
}

// Detachment.

uint32_t TServiceCahierDeTexte::CreerDetachement(uint32_t ACours, const TypeDomaine& ADomaine) {
  // Stays 0 if the course no longer exists, which DetacherCDTsDuCours takes as a sign to skip that
  // course. Otherwise the new row is a snapshot of the course, able to outlive it.
  uint32_t detachement = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    TypeCours cours;
    if (!TableCours().LireArticleSiExistant(ACours, cours)) return {};
    auto& liensCours = TableDeBase<TXiRelationCoursRessource>(Base());
    TypeDomaine domaine = ADomaine;
    std::vector<uint32_t> liens = liensCours.NumerosDeCoursDansDomaine(ACours, domaine);
    // No resource is linked to the course in the weeks asked for, so the whole range of weeks is
    // taken instead. The wider set then replaces the requested one in the rest of the method, for
    // the detachment's weeks as well as for its resources.
    if (liens.empty()) {
      domaine = TypeDomaine::Plein();
      liens = liensCours.NumerosDeCoursDansDomaine(ACours, domaine);
    }
    std::sort(liens.begin(), liens.end());
    TypeDomaine semainesDuCours = cours.DomaineCours;
    // The course's own weeks serve as a fallback when the base has no substitution queries.
    if (auto* substituts = BaseMrvDeService(Base()).Requetes<TRequetesSubstituts>())
      semainesDuCours = substituts->DomaineCoursHorsSubstitutions(ACours);
    TypeDetachementCDT ligne = Detachements().NouvelArticle();
    ligne.Place = TableCours().PlaceReelle(cours);
    ligne.Duree = cours.Duree;
    ligne.Periode = cours.Periode;
    ligne.NumeroMatiere = cours.NumeroMatiere;
    // Weeks 10 to 14 asked for a course that runs on 1 to 12 give 10 to 12. For a course that runs
    // on 20 to 30 the intersection is empty, and the next line keeps 10 to 14, so the detachment
    // does not end up without weeks.
    ligne.DomaineDetachement = domaine * semainesDuCours;
    if (ligne.DomaineDetachement.EstVide()) ligne.DomaineDetachement = domaine;
    // Both roll-call sets are cut to the same weeks. ReporterSemaineAppelDansDomaineAppelCours
    // later reads them back to carry the roll over to another course.
    ligne.DomaineAppel = domaine * cours.DomaineAppel;
    ligne.DomaineAppelSaisieProf = domaine * cours.DomaineAppelSaisieProf;
    detachement = Detachements().Creer(ligne);
    for (const uint32_t lien : liens) {
      TypeRelationCoursRessource source;
      if (!liensCours.LireArticleSiExistant(lien, source)) continue;
      TypeRelationDetachementCDTRessource ressource = RessourcesDetachements().NouvelArticle();
      ressource.NumeroDetachementCDT = detachement;
      ressource.NumeroRessource = source.NumeroRessource;
      ressource.GenreRessource = source.GenreRessource;
      // The resource is kept for the weeks it shares with the detachment: a teacher on weeks 1 to
      // 11 of the course, for a domain of 10 to 14, is recorded on 10 and 11.
      ressource.DomaineRelation = domaine * source.DomaineRelation;
      ressource.NumeroMatiere = source.NumeroMatiere;
      RessourcesDetachements().Creer(ressource);
    }
    return {};
  });
  return detachement;
}

void TServiceCahierDeTexte::DetacherCDTsDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                std::vector<uint32_t>& ATableauCahierDeTexte) {
  // Emptied first and filled at the very end, so a call that raises leaves the caller with an
  // empty list and not a partial one.
  ATableauCahierDeTexte.clear();
  EnTransaction([&]() -> TRef<IResultat> {
    TableCours().VerifierArticleExiste(ANumeroCours, false);
    std::vector<uint32_t> cours{ANumeroCours};
    // A parent course brings its child courses with it, and the numbers are then sorted so that
    // they are handled in ascending order.
    if (TableCours().EstCoursPere(ANumeroCours))
      for (const uint32_t fils : TableCours().NumerosCoursFils(ANumeroCours)) cours.push_back(fils);
    std::sort(cours.begin(), cours.end());
    std::vector<uint32_t> detaches;
    for (const uint32_t unCours : cours) {
      std::vector<uint32_t> cahiers = Cahiers().CahiersDeCoursDansDomaine(unCours, ADomaine);
      // Tested before the detachment is created; otherwise a course without entries in those weeks
      // would leave a detachment that no entry uses and that LibererDetachement would not reach.
      if (cahiers.empty()) continue;
      // One detachment is shared by the entries of one course. A parent and two children that have
      // entries in the domain make three detachments.
      const uint32_t detachement = CreerDetachement(unCours, ADomaine);
      if (detachement == 0) continue;
      std::sort(cahiers.begin(), cahiers.end());
      for (const uint32_t cahier : cahiers) {
        Detachements().VerifierArticleExiste(detachement, false);
        // Detachment number and course are changed together, so the entry goes straight from
        // attached to detached. Course 0 is what takes it out of later lookups by course and week.
        ModifierChampService(*this, Cahiers(), cahier, [&](TypeCahierDeTexte& ALigne) {
          ALigne.NumeroDetachementCDT = detachement;
          ALigne.NumeroCours = 0;
        });
        detaches.push_back(cahier);
      }
    }
    std::sort(detaches.begin(), detaches.end());
    ATableauCahierDeTexte = std::move(detaches);
    return {};
  });
}

// Attachment.

void TServiceCahierDeTexte::RattacherAuCours(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                                             bool AActualiserDateTAF) {
  Cahiers().VerifierArticleExiste(ANumeroCahier, false);
  // Keeps the entry on the week it already has; checks on whether the attachment can be made are
  // left to the method called.
  RattacherAuCoursEtSemaine(ANumeroCahier, ANumeroCours, Cahiers().Semaine(ANumeroCahier),
                            AActualiserDateTAF);
}

void TServiceCahierDeTexte::RattacherAuCoursEtSemaine(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                                                      int32_t ANumeroSemaine,
                                                      bool AActualiserDateTAF) {
  Cahiers().VerifierArticleExiste(ANumeroCahier, false);
  TableCours().VerifierArticleExiste(ANumeroCours, false);
  // What is not done changes nothing: the transaction opens for a change only.
  if (!RattachementPossible(BaseMrvDeService(Base()), ANumeroCours, ANumeroSemaine)) return;
  // An entry without a detachment, or a week of 0 or less, is passed over silently. Entries
  // detached by DetacherCoursTemporairement are given no detachment number there, so
  // RattacherCours is the way back for them.
  if (Cahiers().NumeroDetachementCDT(ANumeroCahier) == 0 || ANumeroSemaine <= 0) return;
  EnTransaction([&]() -> TRef<IResultat> {
    // Has to run while the entry still carries its detachment number. Once the number is cleared
    // below, or the entry merged away, the detachment could no longer be found from it.
    LibererDetachement(ANumeroCahier);
    const uint32_t existant = CahierDeCoursEtSemaine(ANumeroCours, ANumeroSemaine);
    // The week is already taken by another entry: the content, visas and pupil links move into
    // that one, and the number passed in no longer exists afterwards. The second test prevents an
    // entry from being merged with itself and then deleted.
    if (existant != 0 && existant != ANumeroCahier) {
      Fusionner(ANumeroCahier, existant, true, AActualiserDateTAF, true);
      return {};
    }
    ModifierChampService(*this, Cahiers(), ANumeroCahier, [&](TypeCahierDeTexte& ALigne) {
      ALigne.NumeroCours = ANumeroCours;
      ALigne.NumeroDetachementCDT = 0;
      // The weeks are rewritten when the first one differs. An entry on weeks 12 and 13 attached
      // at week 12 keeps both; attached at week 14 it holds 14 alone.
      if (ANumeroSemaine != ALigne.Domaine.PremiereSemaine())
        ALigne.Domaine = SemaineSeule(ANumeroSemaine);
    });
    // Dates are refreshed before pruning, because ElaguerEleves decides who stays from the date of
    // each homework.
    if (AActualiserDateTAF)
      ServiceDe<IServiceTravailAFaire>(*this)->ActualiserDatesTAFDeCahierDeTexte(ANumeroCahier);
    ElaguerEleves(ANumeroCahier);
    return {};
  });
}

void TServiceCahierDeTexte::RattacherAutomatiquementLesCDTs(
    const std::vector<uint32_t>& ACDTsDetaches, const TypeDomaine& ADomaineImport,
    std::vector<uint32_t>& ACDTsEnEchec) {
  ACDTsEnEchec.clear();
  EnTransaction([&]() -> TRef<IResultat> {
    // The options may be missing, and the trace is then off. With the trace off, the folder and
    // the file name are both passed as empty strings.
    const IOptionsCahierDeTexte* options = OptionsCahierDeTexte();
    const bool trace = options && options->TraceRattachementsCDTsAuto();
    TUtilitaireMrvRattachementCahiersDeTextes utilitaire(
        BaseMrvDeService(Base()), trace ? DossierDonneesApplication() : std::string(),
        trace ? options->NomFichierDeBase(RuzBase()) : std::string(), {});
    // Entries that could not be attached are returned in the last argument, which was cleared on
    // entry so that it holds nothing from an earlier call.
    utilitaire.LancerTraitementAuto(ACDTsDetaches, ADomaineImport, ACDTsEnEchec);
    return {};
  });
}

// Keeping detachments up to date.

void TServiceCahierDeTexte::MAJDetachementSurSuppressionRessource(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& ressources = RessourcesDetachements();
    // Maps each detachment that loses the resource to its entries. It is filled before the links
    // are deleted, as they are the way from the resource to its detachments. The map and the sets
    // also remove duplicates when one detachment has several links to the resource.
    std::map<uint32_t, std::set<uint32_t>> notes;
    for (const uint32_t lien : ressources.RelationsDeRessource(AGenreRessource, ANumeroRessource)) {
      const uint32_t detachement = ressources.NumeroDetachementCDT(lien);
      if (detachement != 0) {
        std::set<uint32_t>& cahiers = notes[detachement];
        for (const uint32_t cahier : Cahiers().CahiersDeDetachement(detachement))
          cahiers.insert(cahier);
      }
      ressources.Supprimer(lien);
    }
    // Losing a room has no effect on the entries, so deleting the links is enough.
    if (AGenreRessource == Salle) return {};
    if (AGenreRessource == Professeur) {
      // First pass for a teacher: a detachment with no teacher left in any week loses its entries,
      // external files included. It is taken out of the map so the second pass does not meet it
      // again, and erase supplies the next position because the current iterator is no longer
      // valid.
      for (auto it = notes.begin(); it != notes.end();) {
        if (ressources
                .RelationsDeDetachementEtGenreDansDomaine(it->first, Professeur,
                                                          TypeDomaine::Plein())
                .empty()) {
          const std::vector<uint32_t> cahiers(it->second.begin(), it->second.end());
          SupprimerTableau(cahiers, true, OOT_AnnulerSiErreur);
          it = notes.erase(it);
        } else {
          ++it;
        }
      }
      // Second pass, for detachments that still have a teacher in some weeks. If the remaining one
      // covers week 10 only, the entry of week 10 stays and that of week 12 is deleted, this time
      // without asking for external files to go.
      for (const auto& [detachement, cahiers] : notes)
        for (const uint32_t cahier : cahiers) {
          if (!Cahiers().ArticleExiste(cahier)) continue;
          if (ressources
                  .RelationsDeDetachementEtGenreDansDomaine(detachement, Professeur,
                                                            Cahiers().Donnees(cahier).Domaine)
                  .empty())
            Supprimer(cahier, false);
        }
      return {};
    }
    // A group, a class or a class part: the pupils given a homework must still meet the
    // detachment's groups, classes and parts on its date.
    auto& eleves = TableDeBase<TXiRelationTravailAFaireEleve>(Base());
    auto& travaux = TableDeBase<TXiTravailAFaire>(Base());
    TRequetesEleve* requetesEleve = BaseMrvDeService(Base()).RequetesEleve();
    const TRef<IServiceRelationTravailAFaireEleve> service =
        ServiceDe<IServiceRelationTravailAFaireEleve>(*this);
    for (const auto& [detachement, cahiers] : notes)
      for (const uint32_t cahier : cahiers) {
        // The entry may have been deleted since it was noted, and reading its row would then fail.
        if (!Cahiers().ArticleExiste(cahier)) continue;
        const std::vector<uint32_t> devoirs =
            Elements().ElementsDeCahierDeTexte(cahier, tGECDT_TravailAFaire);
        if (devoirs.empty()) continue;
        // Read after the links of the deleted resource have gone, and for the entry's own week, so
        // what comes back is what really remains for that homework.
        const TypeEnsemblesRessources restantes = ressources.RessourcesDeDetachementParGenre(
            detachement, SemaineSeule(Cahiers().Semaine(cahier)));
        const bool avecEleves =
            NombreRessources(restantes, {Groupe, TypeGenreRessource::Classe, PartieDivision}) > 0;
        for (const uint32_t travail : devoirs) {
          std::vector<uint32_t> liens;
          for (const uint32_t eleve : eleves.ElevesDeTravailAFaire(travail)) {
            // A pupil is kept as soon as one of their groups, classes or parts on the homework's
            // date is among those left. A pupil in both a deleted group and a remaining class
            // keeps the homework.
            bool garde = false;
            for (const TypeGenreRessource genre :
                 {Groupe, TypeGenreRessource::Classe, PartieDivision}) {
              if (!avecEleves || !requetesEleve || restantes[genre].Count() == 0) continue;
              for (const uint32_t ressource :
                   requetesEleve->RessourcesDEleveALaDate(genre, eleve, 0, travaux.Date(travail)))
                garde |= restantes[genre].Contains(ressource);
            }
            if (!garde) liens.push_back(eleves.RelationDeTravailAFaireEtEleve(travail, eleve));
          }
          if (liens.empty()) continue;
          // With no group, class or part left, nobody can have been kept, so the list holds the
          // homework's whole set of pupils and is deleted in one call. Otherwise the pupils
          // concerned are taken off one by one.
          if (avecEleves) {
            for (const uint32_t lien : liens) service->Supprimer(lien);
          } else {
            service->SupprimerTableau(liens, OOT_AnnulerSiErreur);
          }
        }
      }
    return {};
  });
}

void TServiceCahierDeTexte::MAJDetachementSurChangementMatiere(uint32_t ANumeroMatiere1,
                                                               uint32_t ANumeroMatiere2) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& matieres = TableDeBase<TXiMatiere>(Base());
    matieres.VerifierArticleExiste(ANumeroMatiere1, false);
    // The second subject is checked with the other flag because 0 has a meaning for it: there is
    // no replacement, and the branch below deletes entries instead of changing the subject.
    matieres.VerifierArticleExiste(ANumeroMatiere2, true);
    // Listed before any change, since giving a detachment its new subject takes it out of the
    // answer to this query.
    const std::vector<uint32_t> detachements =
        Detachements().DetachementsDeMatiere(ANumeroMatiere1);
    if (ANumeroMatiere2 != 0) {
      for (const uint32_t detachement : detachements)
        ModifierChampService(*this, Detachements(), detachement, [&](TypeDetachementCDT& ALigne) {
          ALigne.NumeroMatiere = ANumeroMatiere2;
        });
    } else {
      // Without a replacement, the entries of the detachments on that subject are deleted.
      // Supprimer frees a detachment along with its last entry, so these rows go without being
      // deleted here.
      std::vector<uint32_t> cahiers;
      for (const uint32_t detachement : detachements)
        for (const uint32_t cahier : Cahiers().CahiersDeDetachement(detachement))
          cahiers.push_back(cahier);
      if (!cahiers.empty()) SupprimerTableau(cahiers, true, OOT_AnnulerSiErreur);
    }
    // A resource link is not left with subject 0: when there is no replacement it gets the empty
    // subject of the table. The links are queried after the deletions above, so those of freed
    // detachments are no longer among them.
    const uint32_t remplacante = ANumeroMatiere2 != 0 ? ANumeroMatiere2 : matieres.MatiereVide();
    for (const uint32_t lien : RessourcesDetachements().RelationsDeMatiere(ANumeroMatiere1))
      ModifierChampService(
          *this, RessourcesDetachements(), lien,
          [&](TypeRelationDetachementCDTRessource& ALigne) { ALigne.NumeroMatiere = remplacante; });
    return {};
  });
}

void TServiceCahierDeTexte::ModifierPlaceEtDureeSurConversion(uint32_t ANumeroDetachement,
                                                              uint32_t ANouvellePlace,
                                                              uint32_t ANouvelleDuree) {
  // Place and duration go into a single change of the row, so the detachment is not seen with a
  // new place and its old length.
  ModifierChampService(*this, Detachements(), ANumeroDetachement, [&](TypeDetachementCDT& ALigne) {
    ALigne.Place = ANouvellePlace;
    ALigne.Duree = ANouvelleDuree;
  });
}

// Gives the weeks, among those passed in, in which the course falls on a bank holiday. The course
// must exist, because its row is read directly; the caller has checked it. Without the holiday
// queries, or with no weeks, the answer is empty.
TypeDomaine TServiceCahierDeTexte::SemainesFerieesDuCours(uint32_t ACours,
                                                          const TypeDomaine& ASemaines) const {
  auto* feries = BaseMrvDeService(Base()).Requetes<TRequetesJourFerie>();
  if (!feries || ASemaines.EstVide()) return {};
  const TypeCours& cours = TableCours().Donnees(ACours);
  const TypePlaceEtDuree place{TableCours().PlaceReelle(cours), cours.Duree, cours.Periode,
                               ASemaines};
  const TRef<TAssociationCardinalDomaine> parJour = calvane::Creer<TAssociationCardinalDomaine>();
  TypeDomaine semaines;
  if (!feries->EstSurJourFerie(place, parJour.get(), false)) return semaines;
  uint32_t jour = 0;
  TypeDomaine touchees;
  // The holidays come back as one week set per day, and the sets are merged because the day does
  // not matter here. Weeks 10 for one day and 10 and 30 for another give 10 and 30.
  for (bool paire = parJour->PremierePaire(jour, touchees); paire;
       paire = parJour->PaireSuivante(jour, touchees))
    semaines.AjouterDomaine(touchees);
  return semaines;
}

// Carries roll-call weeks recorded on a detachment over to a course, for one week or up to the end
// of the year. The set is narrowed step by step before any write: weeks of the course, minus
// cancelled ones and holidays, within the asked range and the school year, minus those the course
// already has.
void TServiceCahierDeTexte::ReporterSemaineAppelDansDomaineAppelCours(uint32_t ANumeroDetachement,
                                                                      int32_t ANumeroSemaine,
                                                                      uint32_t ANumeroCours,
                                                                      bool AJusquALaFinDAnnee) {
  Detachements().VerifierArticleExiste(ANumeroDetachement, false);
  TableCours().VerifierArticleExiste(ANumeroCours, false);
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  const auto derniere = static_cast<int32_t>(annee.GetNumeroDerniereSemaine());
  // A week outside 1 to the last week of the year is ignored without an error.
  if (ANumeroSemaine < 1 || ANumeroSemaine > derniere) return;
  TypeDomaine appel;
  TypeDomaine appelProf;
  Detachements().DomainesAppel(ANumeroDetachement, appel, appelProf);
  if (appel.EstVide()) return;
  TypeDomaine semainesDuCours = TableCours().DomaineCours(ANumeroCours);
  if (auto* substituts = BaseMrvDeService(Base()).Requetes<TRequetesSubstituts>()) {
    semainesDuCours = substituts->DomaineCoursHorsSubstitutions(ANumeroCours);
    // The cancelled weeks are worked out from the course's weeks without substitutions, so this
    // must follow the line that sets them.
    semainesDuCours.EnleverDomaine(
        substituts->DomaineAnnuleCours(ANumeroCours, semainesDuCours, {cacHistorique}));
  }
  // Nor is the roll taken in a week whose day of the course is a bank holiday.
  semainesDuCours.EnleverDomaine(SemainesFerieesDuCours(ANumeroCours, semainesDuCours));
  TypeDomaine reportees;
  // The interval holds a single week unless the rest of the year is asked for: starting at 11 in a
  // year of 44 weeks, it is 11 to 11 or 11 to 44.
  reportees.AjouterIntervalle(ANumeroSemaine, AJusquALaFinDAnnee ? derniere : ANumeroSemaine);
  reportees.Intersecter(annee.GetDomaineAnneeScolaire() * semainesDuCours);
  appel.Intersecter(reportees);
  appelProf.Intersecter(reportees);
  // Weeks the course already has are left as they are. With roll weeks 10 to 14, a start at 11 up
  // to the year's end, and a course meeting on 1 to 13 that already has 12, weeks 11 and 13
  // remain.
  appel.EnleverDomaine(TableCours().Donnees(ANumeroCours).DomaineAppel);
  // Nothing to carry over, nothing to write: no transaction.
  if (appel.EstVide()) return;
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceCours> service = ServiceDe<IServiceCours>(*this);
    // The course service takes one week per call, with a flag telling whether the detachment had
    // that week in its teacher-entry set too. That set was not trimmed of the weeks already
    // present, which does no harm as it is consulted just for weeks still in the roll set.
    for (int32_t semaine = 1; semaine <= KDerniereSemaineStockee; ++semaine)
      if (appel.Contient(semaine))
        service->ModifierSemaineDansDomaineAppel(ANumeroCours, semaine,
                                                 appelProf.Contient(semaine));
    return {};
  });
}

// Registers the interface for invocation, then tells which table the row numbers in its parameters
// refer to. Methods and parameters are named by strings that the compiler does not check, so
// renaming one in the interface means changing it here as well.
void TServiceCahierDeTexte::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCahierDeTexte>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  const TXiCahierDeTexte* cahiers = &Cahiers();
  for (const char* methode : {"CreerSurModele", "Creer", "CreerAvecContenu",
                              "CreerAvecTravailAFaire", "CopierSurCoursEtDomaine"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, cahiers);
  // The course table is fetched in the form that may return null, unlike the entry table, which
  // the service cannot work without.
  for (const char* methode :
       {"Creer", "CreerAvecContenu", "CreerAvecTravailAFaire", "CopierSurCoursEtDomaine",
        "ModifierCours", "RattacherCours", "DetacherCDTsDuCours", "RattacherAuCours",
        "RattacherAuCoursEtSemaine", "ReporterSemaineAppelDansDomaineAppelCours"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCours", image,
                                 TableDeBaseSiPresente<TXiCours>(Base()));
  DeclarerNumeroArticleService(description, "CreerAvecContenu", "ANumeroCategorie", image,
                               TableDeBaseSiPresente<TXiCategorieCahierDeTexte>(Base()));
  DeclarerNumeroArticleService(description, "CreerAvecContenu", "ANumeroContenuCree", image,
                               TableDeBaseSiPresente<TXiContenuDeCours>(Base()));
  DeclarerNumeroArticleService(description, "CreerAvecTravailAFaire", "ANumeroTAFCree", image,
                               TableDeBaseSiPresente<TXiTravailAFaire>(Base()));
  for (const char* methode : {"CopierSurCoursEtDomaine", "DetacherCoursTemporairement",
                              "RattacherCours", "RattacherAuCours", "RattacherAuCoursEtSemaine"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCahier", image, cahiers);
  DeclarerNumeroArticleService(description, "DetacherCoursTemporairement", "ANumeroCahierDetache",
                               image, cahiers);
  DeclarerNumeroArticleService(description, "Fusionner", "ANumeroCahierSrce", image, cahiers);
  DeclarerNumeroArticleService(description, "Fusionner", "ANumeroCahierDest", image, cahiers);
  for (const char* methode :
       {"Modifier", "ModifierCours", "ModifierPublication", "ModifierCommentairePrive",
        "ModifierDomaineSurModificationPremierLundi", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCahierDeTexte", image, cahiers);
  // The suffix designates the items of an array parameter, so the table is tied to each number
  // inside it and not to the array. It applies to lists passed in and to the one
  // DetacherCDTsDuCours fills.
  for (const char* methode :
       {"VerifierTableauSurModificationDerniereDate", "SupprimerTableau", "DetacherCDTsDuCours"})
    DeclarerNumeroArticleService(description, methode, "ATableauCahierDeTexte.Elements", image,
                                 cahiers);
  DeclarerNumeroArticleService(description, "RattacherAutomatiquementLesCDTs",
                               "ACDTsDetaches.Elements", image, cahiers);
  DeclarerNumeroArticleService(description, "RattacherAutomatiquementLesCDTs",
                               "ACDTsEnEchec.Elements", image, cahiers);
  auto* matieres = TableDeBaseSiPresente<TXiMatiere>(Base());
  DeclarerNumeroArticleService(description, "MAJDetachementSurChangementMatiere", "ANumeroMatiere1",
                               image, matieres);
  DeclarerNumeroArticleService(description, "MAJDetachementSurChangementMatiere", "ANumeroMatiere2",
                               image, matieres);
  for (const char* methode :
       {"ModifierPlaceEtDureeSurConversion", "ReporterSemaineAppelDansDomaineAppelCours"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDetachement", image,
                                 TableDeBaseSiPresente<TXiDetachementCDT>(Base()));
  // These two methods exchange a whole row and not a number, hence the other declaration.
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "ACahierDeTexte", image, cahiers);
}

}  // namespace calvane
