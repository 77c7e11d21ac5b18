/*
 * Links a pupil and a service to a meta-subject and a kind of teaching for the school record book.
 * The creating methods all end in Creer, which holds the conditions and skips quietly when one
 * fails, so the bulk methods can offer it candidates without filtering them first. They look for
 * existing rows themselves, because Creer does not. CreerSupprimer replaces rows in one
 * transaction, and the class-wide creation repeats the pupil one. Changes and deletions by list go
 * through their single forms.
 */
#include "services/notation/ImplServiceMrv_CorrespondanceLivretScolaire.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// The grading periods of the service; a class share of a group counts those of the group's
// service.
size_t NombrePeriodesNotees(TBaseXi& ABase, uint32_t AService) {
  auto& services = TableDeBase<TXiService>(ABase);
  // Without this switch, a class share would be counted on its own number instead of the group
  // service's, and Creer could turn it down for having no periods.
  const uint32_t service = services.EstUnServiceDeClasseEtDeGroupe(AService)
                               ? services.ServiceDeGroupeCorrespondant(AService)
                               : AService;
  return TableDeBase<TXiRelationPeriodeNotationService>(ABase)
      .ListerPeriodesDuService(service)
      .size();
}

}  // namespace

TXiCorrespondanceLivretScolaire& TServiceCorrespondanceLivretScolaire::Correspondances() const {
  return TableDeBase<TXiCorrespondanceLivretScolaire>(Base());
}

void TServiceCorrespondanceLivretScolaire::Creer(uint32_t ANumeroMetaMatiere,
                                                 TypeGenreEnseignement AGenreEnseignement,
                                                 uint32_t ANumeroService, uint32_t ANumeroEleve,
                                                 uint32_t& ANumeroCree) {
  // Set to 0 first, so a caller can tell a skipped creation from a real one: each early return
  // below leaves 0 without throwing.
  ANumeroCree = 0;
  TBaseXi& base = Base();
  auto& eleves = TableDeBase<TXiEleve>(base);
  // Must come before the pupil's row is read for its NumeroFiliere.
  if (!eleves.ArticleExiste(ANumeroEleve)) return;
  // The track comes from the pupil's own row, not from the caller. The combination of track,
  // meta-subject and kind must have a teaching in the record book.
  if (TableDeBase<TXiEnseignementLivretScolaire>(base).ChercherEnseignement(
          eleves.Donnees(ANumeroEleve).NumeroFiliere, ANumeroMetaMatiere, AGenreEnseignement) == 0)
    return;
  // The whole school year is the range, from its first to its last date, so the pupil's attendance
  // is not judged on today's date.
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  if (!RequetesExigeesDeBaseMrv<TRequetesServiceNotation>(base).EleveSuitLeServiceEntreDates(
          ANumeroEleve, ANumeroService, annee.GetPremiereDate(), annee.GetDerniereDate(), 0))
    return;
  // A service with no grading period gets no link.
  if (NombrePeriodesNotees(base, ANumeroService) == 0) return;
  TypeCorrespondanceLivretScolaire correspondance = Correspondances().NouvelArticle();
  correspondance.NumeroMetaMatiere = ANumeroMetaMatiere;
  correspondance.GenreEnseignement = AGenreEnseignement;
  correspondance.NumeroService = ANumeroService;
  correspondance.NumeroEleve = ANumeroEleve;
  ANumeroCree = Correspondances().Creer(correspondance);
}

void TServiceCorrespondanceLivretScolaire::CreerSupprimer(
    const std::vector<uint32_t>& ATableauServicesPourSuppression, uint32_t ANumeroMetaMatiere,
    TypeGenreEnseignement AGenreEnseignement,
    const std::vector<uint32_t>& ATableauServicesPourCreation,
    const std::vector<uint32_t>& ATableauEleves) {
  // Deletion and creation share one transaction, since the rows to replace are removed before the
  // new ones exist.
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> anciennes =
        Correspondances()
            .CorrespondancesDeServicesEtEleves(ANumeroMetaMatiere, AGenreEnseignement,
                                               ATableauServicesPourSuppression, ATableauEleves)
            .Items();
    // An empty list is not submitted. The deletion runs before the services are read below, so a
    // service named in both lists loses its old row and is then created afresh.
    if (!anciennes.empty()) SupprimerTableau(anciennes, OOT_AnnulerSiErreur);
    std::vector<uint32_t> services = ATableauServicesPourCreation;
    // Sorting brings equal numbers together, which unique needs: {7, 3, 7} becomes {3, 7, 7}, then
    // {3, 7}. The set read per pupil below is not updated by the creations, so a repeated service
    // would otherwise be created twice.
    std::sort(services.begin(), services.end());
    services.erase(std::unique(services.begin(), services.end()), services.end());
    for (const uint32_t eleve : ATableauEleves) {
      // Read again for each pupil, after the deletion, so it holds the services still linked and
      // not those just removed.
      const TypeEnsembleCardinal restants =
          Correspondances().ServicesDeLEleve(ANumeroMetaMatiere, AGenreEnseignement, eleve);
      for (const uint32_t service : services) {
        // Already linked services are passed over: with {3} remaining and {3, 7} asked for, only 7
        // goes to Creer.
        if (restants.Contains(service)) continue;
        // The number is not used afterwards; a 0 only means that Creer's conditions were not met,
        // and the loop goes on.
        uint32_t creee = 0;
        Creer(ANumeroMetaMatiere, AGenreEnseignement, service, eleve, creee);
      }
    }
    return {};
  });
}

// Offers Creer each service the pupil has in each meta-subject. Running it again adds no second
// row for a link already there.
void TServiceCorrespondanceLivretScolaire::
    CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
        uint32_t ANumeroFiliere, uint32_t ANumeroEleve, uint32_t ANumeroClasse,
        const std::vector<uint32_t>& ATableauMetaMatieres) {
  TBaseXi& base = Base();
  auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(base);
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesServiceNotation>(base);
  for (const uint32_t meta : ATableauMetaMatieres) {
    TypeGenreEnseignement genre = EnsCommun;
    // The call fills genre and returns false when it has none for this track; that meta-subject is
    // then skipped, so the initial EnsCommun is never used as a fallback.
    if (!enseignements.GenreDeMetaMatiereDansFiliere(meta, ANumeroFiliere, genre)) continue;
    for (const uint32_t service :
         requetes.ListerServicesDeMetaMatiereDeLEleve(ANumeroEleve, meta, ANumeroClasse).Items()) {
      // The search uses all four values of the link, so a row under another kind of teaching does
      // not prevent this one.
      if (Correspondances().ChercherCorrespondance(meta, genre, service, ANumeroEleve) != 0)
        continue;
      uint32_t creee = 0;
      // The kind was found with ANumeroFiliere, but Creer checks it against the pupil's own track.
      // When the two differ, a link is made only if that track has the same teaching too.
      Creer(meta, genre, service, ANumeroEleve, creee);
    }
  }
}

void TServiceCorrespondanceLivretScolaire::CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(
    uint32_t ANumeroFiliere, uint32_t ANumeroClasse,
    const std::vector<uint32_t>& ATableauMetaMatieres) {
  // Pupils are taken from the class over the year, and each then goes through the single-pupil
  // method with its checks. A class without pupils creates nothing.
  for (const uint32_t eleve : RequetesExigeesDeBaseMrv<TRequetesEleve>(Base())
                                  .ElevesDontClasseSurAnnee(ANumeroClasse)
                                  .Items())
    CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
        ANumeroFiliere, eleve, ANumeroClasse, ATableauMetaMatieres);
}

void TServiceCorrespondanceLivretScolaire::Supprimer(uint32_t ANumeroCorrespondanceLivretScolaire) {
  // Whether the row may be deleted is settled before the table is touched, and lists pass here
  // too.
  VerifierArticleSupprimable(*this, Correspondances(), ANumeroCorrespondanceLivretScolaire);
  Correspondances().Supprimer(ANumeroCorrespondanceLivretScolaire);
}

TRef<IResultat> TServiceCorrespondanceLivretScolaire::SupprimerTableau(
    const std::vector<uint32_t>& ATableauCorrespondancesLivretScolaire,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauCorrespondancesLivretScolaire, AOption, Correspondances(),
                                 [&](uint32_t ACorrespondance) { Supprimer(ACorrespondance); });
}

void TServiceCorrespondanceLivretScolaire::ModifierGenreEnseignement(
    uint32_t ANumeroCorrespondanceLivretScolaire, TypeGenreEnseignement AGenreEnseignement) {
  auto& correspondances = Correspondances();
  // An unknown number is ignored rather than refused, so in a list it does not count as an error
  // raised by this method.
  if (!correspondances.ArticleExiste(ANumeroCorrespondanceLivretScolaire)) return;
  // A copy is edited, so the stored row changes only through Modifier below.
  TypeCorrespondanceLivretScolaire correspondance =
      correspondances.Donnees(ANumeroCorrespondanceLivretScolaire);
  // A kind that is already right causes no write.
  if (correspondance.GenreEnseignement == AGenreEnseignement) return;
  correspondance.GenreEnseignement = AGenreEnseignement;
  correspondances.Modifier(ANumeroCorrespondanceLivretScolaire, correspondance);
}

TRef<IResultat> TServiceCorrespondanceLivretScolaire::ModifierGenreEnseignementTableau(
    const std::vector<uint32_t>& ATableauCorrespondancesLivretScolaire,
    TypeGenreEnseignement AGenreEnseignement, TypeOptionOperationTableau AOption) {
  // The same kind is applied to every row the helper passes on, and AOption goes to the helper
  // with the list.
  return ModifierTableauService(ATableauCorrespondancesLivretScolaire, AOption, Correspondances(),
                                [&](uint32_t ACorrespondance) {
                                  ModifierGenreEnseignement(ACorrespondance, AGenreEnseignement);
                                });
}

void TServiceCorrespondanceLivretScolaire::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCorrespondanceLivretScolaire>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* correspondances = &Correspondances();
  const TXiClientServeur_* metas = TableDeBaseSiPresente<TXiMetaMatiere>(base);
  const TXiClientServeur_* services = TableDeBaseSiPresente<TXiService>(base);
  const TXiClientServeur_* eleves = TableDeBaseSiPresente<TXiEleve>(base);
  const TXiClientServeur_* filieres = TableDeBaseSiPresente<TXiFiliere>(base);
  const TXiClientServeur_* classes = TableDeBaseSiPresente<TXiClasse>(base);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroMetaMatiere", RuzBase(), metas);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroService", RuzBase(), services);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(), eleves);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), correspondances);
  // Both lists hold service numbers, one for removal and one for creation, so they are tied to the
  // same table. The Elements suffix points at the numbers inside the list.
  for (const char* parametre :
       {"ATableauServicesPourSuppression.Elements", "ATableauServicesPourCreation.Elements"})
    DeclarerNumeroArticleService(description, "CreerSupprimer", parametre, RuzBase(), services);
  DeclarerNumeroArticleService(description, "CreerSupprimer", "ANumeroMetaMatiere", RuzBase(),
                               metas);
  DeclarerNumeroArticleService(description, "CreerSupprimer", "ATableauEleves.Elements", RuzBase(),
                               eleves);
  // The two bulk creations share these three parameters; ANumeroEleve exists only on the first, so
  // it is declared after the loop.
  for (const char* methode : {"CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere",
                              "CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroFiliere", RuzBase(), filieres);
    DeclarerNumeroArticleService(description, methode, "ANumeroClasse", RuzBase(), classes);
    DeclarerNumeroArticleService(description, methode, "ATableauMetaMatieres.Elements", RuzBase(),
                                 metas);
  }
  DeclarerNumeroArticleService(
      description, "CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere",
      "ANumeroEleve", RuzBase(), eleves);
  for (const char* methode : {"Supprimer", "ModifierGenreEnseignement"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCorrespondanceLivretScolaire",
                                 RuzBase(), correspondances);
  // The list forms name their parameter differently from the single ones above, though both refer
  // to the same table.
  for (const char* methode : {"SupprimerTableau", "ModifierGenreEnseignementTableau"})
    DeclarerNumeroArticleService(description, methode,
                                 "ATableauCorrespondancesLivretScolaire.Elements", RuzBase(),
                                 correspondances);
}

}  // namespace calvane
