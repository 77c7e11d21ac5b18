/*
 * Creates, changes, copies and deletes assessments, along with what hangs on them: service links,
 * grades, the correction file and QCM executions. The assessment row is written through its table,
 * while dependent rows are changed through their own services, obtained from ServiceDe. Average,
 * spreads and coefficient also feed a statistics row shared by a teacher, a metaMatiere and a
 * niveau, which holds weighted sums. CalculerMoyenneEtEcartType and ModifierCoefficient keep those
 * sums in step by taking out the assessment's former share and adding the new one, so both need
 * the stored values as they were before the change. The Tableau variants run the single operation
 * on each number of a list.
 */
#include "services/notation/ImplServiceMrv_Devoir.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceExecutionQCM.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/notation/ServiceMrv_RelationDevoirService.h"
#include "services/notation/ServiceMrv_RelationProfMetaMatiere.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

// The kind of external file that holds correction documents.
constexpr uint32_t KGenreFichierCorrige = 14;

// The whole part of a date is its day and the fraction its time, so 45000.75 becomes 45000.
// Assessment dates are cut this way before they are stored, which lets Modifier compare two of
// them with a plain inequality.
TDateTime JourDe(TDateTime ADate) {
  return std::trunc(ADate);
}

// (X - AAncien) + ANouveau, with the grade arithmetic of the sums.
TypeLongNote Remplacer(TypeLongNote ASomme, TypeLongNote AAncien, TypeLongNote ANouveau) {
  // With a sum of 60, an old share of 12 and a new one of 15, this gives 60 - 12 + 15 = 63. The
  // old share must be exactly the one that went into the sum, otherwise the difference stays in it
  // for good.
  return AjouterLongNotes(EcartLongNotes(ASomme, AAncien), ANouveau);
}

}  // namespace

TXiDevoir& TServiceDevoir::Devoirs() const {
  return TableDeBase<TXiDevoir>(Base());
}
TXiNoteDEleve& TServiceDevoir::Notes() const {
  return TableDeBase<TXiNoteDEleve>(Base());
}
TXiMasqueNote& TServiceDevoir::Masques() const {
  return TableDeBase<TXiMasqueNote>(Base());
}
TXiRelationDevoirService& TServiceDevoir::Liens() const {
  return TableDeBase<TXiRelationDevoirService>(Base());
}
// The base must be a TBaseXiMrv: the cast to a reference throws std::bad_cast on another kind of
// base, and a base without these requests raises the exception below. Callers can therefore use
// the result without a test.
TRequetesServiceNotation& TServiceDevoir::RequetesNotation() const {
  auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesServiceNotation>();
  if (!requetes) throw Exception("Requêtes de notation absentes");
  return *requetes;
}

// Gives the number of the statistics row the assessment counts in, or 0 when there is none. A
// false AAvecCreation does not forbid creation: it only answers 0 when the teacher, the
// metaMatiere or the niveau is missing, where true goes on to Creer regardless. A caller passing
// false must be ready for 0.
uint32_t TServiceDevoir::StatistiquesDuDevoir(uint32_t ADevoir, bool AAvecCreation) {
  uint32_t service = 0;
  uint32_t relation = RequetesNotation().RelationProfMetaMatiereDuDevoir(ADevoir, service);
  auto& services = TableDeBase<TXiService>(Base());
  // The request also fills in the service. A row already found is returned at once; if the service
  // does not exist, the relation is 0 here and that 0 is the answer, since the references below
  // are read from the service.
  if (relation != 0 || !services.ArticleExiste(service)) return relation;
  const uint32_t professeur = services.GetProfesseur(service);
  const uint32_t metaMatiere = services.GetMetaMatiere(service);
  const uint32_t niveau = RequetesNotation().GetNiveauDuService(service);
  // Without its three references the row cannot be made: the statistics have no row to read.
  if (!AAvecCreation && (!TableDeBase<TXiProfesseur>(Base()).ArticleExiste(professeur) ||
                         !TableDeBase<TXiMetaMatiere>(Base()).ArticleExiste(metaMatiere) ||
                         !TableDeBase<TXiNiveau>(Base()).ArticleExiste(niveau)))
    return 0;
  ServiceDe<IServiceRelationProfMetaMatiere>(*this)->Creer(professeur, metaMatiere, niveau,
                                                           relation);
  return relation;
}

// The model is changed in place: after the call the caller's own ADevoir carries the date without
// its time. Its other fields go to the table as they are, so whoever copies an existing assessment
// must first reset what the copy may not share, as DupliquerDevoirsVersServiceEtPeriode does.
void TServiceDevoir::CreerSurModele(TypeDevoir& ADevoir, uint32_t& ANumeroCree) {
  ADevoir.DateDevoir = JourDe(ADevoir.DateDevoir);
  ANumeroCree = Devoirs().Creer(ADevoir);
}

void TServiceDevoir::CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir,
                                 TypeNote ACoefficient, bool AVerrouille, bool AFacultatif,
                                 bool ABonus, const std::string& ACommentaire, TypeNote ABareme,
                                 bool ARamenerSur20, TDateTime ADatePublication, bool AAPSABrevet,
                                 uint32_t& ANumeroCree) {
  TableDeBase<TXiService>(Base()).VerifierArticleExiste(ANumeroService, false);
  // Starting from NouvelArticle leaves the fields that are not set below, such as the average or
  // the correction file, at the table's own initial values.
  TypeDevoir devoir = Devoirs().NouvelArticle();
  devoir.NumeroService = ANumeroService;
  devoir.DateDevoir = JourDe(ADateDevoir);
  devoir.Coefficient = ACoefficient;
  devoir.Verrouille = AVerrouille;
  devoir.Facultatif = AFacultatif;
  devoir.Bonus = ABonus;
  devoir.Commentaire = ACommentaire;
  devoir.Bareme = ABareme;
  devoir.RamenerSur20 = ARamenerSur20;
  devoir.DatePublication = ADatePublication;
  devoir.APSABrevet = AAPSABrevet;
  devoir.DateCreation = Devoirs().Maintenant();
  // Must come after the date is stamped and before the row is written, since it works on the date
  // held in the article.
  Devoirs().RendreDateCreationUnique(devoir, 0);
  ANumeroCree = Devoirs().Creer(devoir);
}

// Creates the assessment and links it to the first ANombreServices services, the three arrays
// being read in parallel: position k gives a service, its main period and its second one. Elements
// beyond the count are ignored, so a count of 2 with arrays of 3 makes two links.
void TServiceDevoir::Creer(uint32_t ANumeroService, TDateTime ADateDevoir, TypeNote ACoefficient,
                           bool AVerrouille, bool AFacultatif, bool ABonus,
                           const std::string& ACommentaire, TypeNote ABareme, bool ARamenerSur20,
                           TDateTime ADatePublication, bool AAPSABrevet, int32_t ANombreServices,
                           const std::vector<uint32_t>& ATableauServices,
                           const std::vector<uint32_t>& ATableauPeriodesNotation1,
                           const std::vector<uint32_t>& ATableauPeriodesNotation2,
                           uint32_t& ANumeroCree) {
  // A negative count is taken as 0 before the conversion to size_t, which would otherwise turn it
  // into a huge number. With 0 the assessment is created without links.
  const size_t nombre = ANombreServices > 0 ? static_cast<size_t>(ANombreServices) : 0;
  // The count is the caller's: arrays shorter than it cannot be read.
  if (ATableauServices.size() < nombre || ATableauPeriodesNotation1.size() < nombre ||
      ATableauPeriodesNotation2.size() < nombre)
    throw EArgumentInvalide("Nombre de services supérieur aux tableaux");
  // The row, its links and its average are written in one transaction. CalculerMoyenneEtEcartType
  // opens its own inside this one, so EnTransaction is entered nested here.
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiService>(Base()).VerifierArticleExiste(ANumeroService, false);
    CreerSimple(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus,
                ACommentaire, ABareme, ARamenerSur20, ADatePublication, AAPSABrevet, ANumeroCree);
    const TRef<IServiceRelationDevoirService> liens =
        ServiceDe<IServiceRelationDevoirService>(*this);
    for (size_t k = 0; k < nombre; ++k) {
      uint32_t lien = 0;
      liens->AffecterDevoirAuService(ANumeroCree, ATableauServices[k], ATableauPeriodesNotation1[k],
                                     ATableauPeriodesNotation2[k], lien);
    }
    CalculerMoyenneEtEcartType(ANumeroCree);
    return {};
  });
}

// Replaces the correction file. An unknown assessment or empty content is ignored without an
// error, and empty content leaves an existing correction in place: removing one is the work of
// SupprimerCorrige.
void TServiceDevoir::AffecterCorrige(uint32_t ANumeroDevoir, const std::string& ALibelleCorrige,
                                     const std::vector<uint8_t>& AStreamCorrige) {
  if (!Devoirs().ArticleExiste(ANumeroDevoir) || AStreamCorrige.empty()) return;
  EnTransaction([&]() -> TRef<IResultat> {
    // The former file goes first, while the row still gives its number; once the new number is
    // stored, nothing here would lead to the old file any more.
    if (Devoirs().Donnees(ANumeroDevoir).NumeroFichierExterneCorrige != 0)
      SupprimerCorrige(ANumeroDevoir);
    TypeDevoir devoir;
    // Read only after the removal above, because SupprimerCorrige writes the row: a copy taken
    // earlier would be out of date.
    Devoirs().LireArticle(ANumeroDevoir, devoir);
    uint32_t fichier = 0;
    // The file is named after the assessment's GUID. The string is built from both iterators, so
    // zero bytes in the content are kept. The number received in fichier must be known before the
    // row can refer to it.
    ServiceDe<IServiceFichierExterne>(*this)->CreerFichier(
        devoir.IdentifiantGUID.Texte(), KGenreFichierCorrige,
        std::string(AStreamCorrige.begin(), AStreamCorrige.end()), fichier);
    devoir.NumeroFichierExterneCorrige = fichier;
    devoir.LibelleCorrige = ALibelleCorrige;
    Devoirs().Modifier(ANumeroDevoir, devoir);
    return {};
  });
}

// Writes a whole assessment, but the identity and the creation date always come from the stored
// row, whatever the caller sends. The work is done on a copy, so the caller's ADevoir stays as it
// was.
void TServiceDevoir::Modifier(uint32_t ANumeroDevoir, TypeDevoir& ADevoir) {
  TypeDevoir stocke;
  Devoirs().LireArticle(ANumeroDevoir, stocke);
  TypeDevoir devoir = ADevoir;
  devoir.Ident = stocke.Ident;
  devoir.DateCreation = stocke.DateCreation;
  devoir.DateDevoir = JourDe(devoir.DateDevoir);
  // A real change of day cancels an antedating. The test relies on the time having been cut off
  // just above: with a stored day of 45010, an incoming 45010.6 counts as unchanged and keeps the
  // origin sent, while 45012 resets it to 0.
  if (stocke.DateOrigine > 0 && devoir.DateDevoir != stocke.DateDevoir) devoir.DateOrigine = 0;
  Devoirs().Modifier(ANumeroDevoir, devoir);
}

// Moves the assessment to another service. Its own service number changes in both cases; the flag
// only decides whether the links follow, in the same transaction.
void TServiceDevoir::ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService,
                                     bool AMettreAJourRelationsDevoirService) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& services = TableDeBase<TXiService>(Base());
    services.VerifierArticleExiste(ANumeroService, false);
    ModifierChampService(*this, Devoirs(), ANumeroDevoir,
                         [&](TypeDevoir& ADevoir) { ADevoir.NumeroService = ANumeroService; });
    if (!AMettreAJourRelationsDevoirService) return {};
    const TRef<IServiceRelationDevoirService> liens =
        ServiceDe<IServiceRelationDevoirService>(*this);
    for (const uint32_t lien : Liens().ListerRelationsDuDevoir(ANumeroDevoir)) {
      // A service with a group is replaced by the service of its subject in the class, so that the
      // link does not point at the group's service. When the search answers 0, the link is left
      // where it is.
      const uint32_t cible = services.GetGroupe(ANumeroService) != 0
                                 ? services.ChercherServiceDeMatiereDansClasse(
                                       ANumeroService, services.GetClasse(ANumeroService))
                                 : ANumeroService;
      if (cible != 0) liens->ModifierService(lien, cible);
    }
    return {};
  });
}

// Sets a new date for good: the origin kept by Antidate is dropped, and the publication is pushed
// forward if it would precede the new date. For a date of 45010.5 and a publication of 45008, the
// day stored is 45010 and the publication becomes 45010.5. A later publication is left alone.
void TServiceDevoir::ModifierDate(uint32_t ANumeroDevoir, TDateTime ADate) {
  ModifierChampService(*this, Devoirs(), ANumeroDevoir, [&](TypeDevoir& ADevoir) {
    ADevoir.DateDevoir = JourDe(ADate);
    ADevoir.DateOrigine = 0;
    if (ADevoir.DatePublication < ADate) ADevoir.DatePublication = ADate;
  });
}

void TServiceDevoir::Antidate(uint32_t ANumeroDevoir, TDateTime ADate) {
  ModifierChampService(*this, Devoirs(), ANumeroDevoir, [&](TypeDevoir& ADevoir) {
    // The origin is saved before the date is overwritten, and only if none is held. Antedating
    // from 45010 to 45005 and then to 45003 thus keeps 45010, the date before the first
    // antedating; 0 means not antedated.
    if (ADevoir.DateOrigine == 0) ADevoir.DateOrigine = ADevoir.DateDevoir;
    ADevoir.DateDevoir = JourDe(ADate);
  });
}

TRef<IResultat> TServiceDevoir::AntidateTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                TDateTime ADate,
                                                TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauDevoirs, AOption, Devoirs(),
                                [&](uint32_t ADevoir) { Antidate(ADevoir, ADate); });
}

void TServiceDevoir::ModifierDatePublication(uint32_t ANumeroDevoir, TDateTime ADatePublication) {
  ModifierChampService(*this, Devoirs(), ANumeroDevoir,
                       [&](TypeDevoir& ADevoir) { ADevoir.DatePublication = ADatePublication; });
}

// Takes both dates as given and writes them in one change. Unlike ModifierDate, it neither pushes
// the publication forward nor resets the origin date.
void TServiceDevoir::ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir,
                                                         TDateTime ADateDevoir,
                                                         TDateTime ADatePublication) {
  ModifierChampService(
      *this, Devoirs(), ANumeroDevoir,
      [&](TypeDevoir& ADevoir) {
        ADevoir.DateDevoir = JourDe(ADateDevoir);
        ADevoir.DatePublication = ADatePublication;
      },
      true);
}

// Changes the coefficient and moves the assessment's weight in the statistics row. The row holds
// sums of average times coefficient, the same for both spreads, and the sum of the coefficients.
// If the assessment may not be modified or the value is the same, nothing is written and no error
// is raised.
void TServiceDevoir::ModifierCoefficient(uint32_t ANumeroDevoir, TypeNote ACoefficient) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeDevoir devoir;
    Devoirs().LireArticle(ANumeroDevoir, devoir);
    if (!RequetesNotation().EstDevoirModifiable(ANumeroDevoir) ||
        ACoefficient == devoir.Coefficient)
      return {};
    // Without grades or a numeric average the assessment has no share in the sums, as
    // CalculerMoyenneEtEcartType adds one only for a numeric average. Then only its own
    // coefficient changes.
    if (!Notes().ListerNotesDuDevoir(ANumeroDevoir).empty() && EstNoteNumerique(devoir.Moyenne)) {
      const uint32_t numero = StatistiquesDuDevoir(ANumeroDevoir, true);
      auto& statistiques = TableDeBase<TXiRelationProfMetaMatiere>(Base());
      TypeRelationProfMetaMatiere ligne;
      statistiques.LireArticle(numero, ligne);
      const TypeNote k0 = devoir.Coefficient, k1 = ACoefficient;
      // When its coefficient equals the whole sum, the assessment carries all the weight of the
      // row. The sums are then set afresh from it instead of being corrected by difference:
      // average 12 going from coefficient 1 to 2 gives 24 over 2.
      if (k0 == ligne.Coefficients) {
        ligne.Moyennes = MultiplierNotesReel(devoir.Moyenne, k1);
        ligne.EcartsSup = MultiplierNotesReel(devoir.EcartSup, k1);
        ligne.EcartsInf = MultiplierNotesReel(devoir.EcartInf, k1);
        ligne.Coefficients = k1;
      } else {
        // Otherwise the share weighted by k0 is exchanged for the one weighted by k1. With sums of
        // 60 over 5, an average of 12 and a coefficient going from 1 to 2, the row becomes 60 - 12
        // + 24 = 72 over 5 - 1 + 2 = 6, and the overall average stays 12.
        auto deplacer = [&](TypeLongNote& ASomme, TypeNote AValeur) {
          ASomme =
              Remplacer(ASomme, MultiplierNotesReel(AValeur, k0), MultiplierNotesReel(AValeur, k1));
        };
        deplacer(ligne.Moyennes, devoir.Moyenne);
        deplacer(ligne.EcartsSup, devoir.EcartSup);
        deplacer(ligne.EcartsInf, devoir.EcartInf);
        ligne.Coefficients = Remplacer(ligne.Coefficients, k0, k1);
      }
      ServiceDe<IServiceRelationProfMetaMatiere>(*this)->Modifier(numero, ligne);
    }
    // The assessment's coefficient is replaced only now, the sums above having needed the former
    // one.
    devoir.Coefficient = ACoefficient;
    Devoirs().Modifier(ANumeroDevoir, devoir);
    return {};
  });
}

void TServiceDevoir::ModifierCommentaire(uint32_t ANumeroDevoir, const std::string& ACommentaire) {
  ModifierChampService(*this, Devoirs(), ANumeroDevoir,
                       [&](TypeDevoir& ADevoir) { ADevoir.Commentaire = ACommentaire; });
}

// Changes the maximum grade. Existing grades are not rescaled, only capped: going from 20 to 10, a
// 14 becomes 10 and an 8 stays 8.
void TServiceDevoir::ModifierBareme(uint32_t ANumeroDevoir, TypeNote ABareme) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeDevoir devoir;
    Devoirs().LireArticle(ANumeroDevoir, devoir);
    const TRef<IServiceNoteDEleve> service = ServiceDe<IServiceNoteDEleve>(*this);
    for (const uint32_t note : Notes().ListerNotesDuDevoir(ANumeroDevoir)) {
      const TypeNote valeur = Notes().Donnees(note).Note;
      // Non-numeric grades have no size to compare and are kept as they are. A grade equal to the
      // new maximum needs no write.
      if (!EstNoteNumerique(valeur) || valeur <= ABareme) continue;
      // Only the value changes: the grade's present mask is read and handed back with it. The
      // grades are lowered before the new maximum is stored, so the row never holds a maximum
      // below a numeric grade seen here.
      service->ModifierValeur(note, ABareme, Masques().ValeurMasqueDeNote(note), false);
    }
    ModifierChampService(*this, Devoirs(), ANumeroDevoir,
                         [&](TypeDevoir& ADevoir) { ADevoir.Bareme = ABareme; });
    return {};
  });
}

void TServiceDevoir::ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) {
  ModifierChampService(*this, Devoirs(), ANumeroDevoir,
                       [&](TypeDevoir& ADevoir) { ADevoir.RamenerSur20 = ARamenerSur20; });
}

void TServiceDevoir::ModifierModificationClient(uint32_t ANumeroDevoir, bool AModificationClient) {
  ModifierChampService(*this, Devoirs(), ANumeroDevoir, [&](TypeDevoir& ADevoir) {
    ADevoir.ModificationClient = AModificationClient;
  });
}

TRef<IResultat> TServiceDevoir::ModifierModificationClientTableau(
    const std::vector<uint32_t>& ATableauDevoirs, bool AModificationClient,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauDevoirs, AOption, Devoirs(), [&](uint32_t ADevoir) {
    ModifierModificationClient(ADevoir, AModificationClient);
  });
}

void TServiceDevoir::ModifierFaculatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) {
  ModifierChampService(*this, Devoirs(), ANumeroDevoir, [&](TypeDevoir& ADevoir) {
    ADevoir.Facultatif = AFacultatif;
    ADevoir.Bonus = AEstBonus;
  });
}

TRef<IResultat> TServiceDevoir::ModifierFacultatifTableau(
    const std::vector<uint32_t>& ATableauDevoirs, bool AFacultatif, bool AEstBonus,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauDevoirs, AOption, Devoirs(), [&](uint32_t ADevoir) {
    ModifierFaculatif(ADevoir, AFacultatif, AEstBonus);
  });
}

void TServiceDevoir::ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller) {
  ModifierChampService(*this, Devoirs(), ANumeroDevoir,
                       [&](TypeDevoir& ADevoir) { ADevoir.Verrouille = AVerrouiller; });
}

TRef<IResultat> TServiceDevoir::ModifierVerrouillageTableau(
    const std::vector<uint32_t>& ATableauDevoirs, bool AVerrouiller,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauDevoirs, AOption, Devoirs(), [&](uint32_t ADevoir) {
    ModifierVerrouillage(ADevoir, AVerrouiller);
  });
}

// The periods are held by the links between the assessment and its services, not by its own row,
// so the change is applied to each link. A locked assessment is left untouched without an error,
// and the Tableau variant inherits this.
void TServiceDevoir::ModifierPeriode(uint32_t ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                                     uint32_t ANumeroPeriodeNotation) {
  TypeDevoir devoir;
  Devoirs().LireArticle(ANumeroDevoir, devoir);
  if (devoir.Verrouille) return;
  const TRef<IServiceRelationDevoirService> liens = ServiceDe<IServiceRelationDevoirService>(*this);
  for (const uint32_t lien : Liens().ListerRelationsDuDevoir(ANumeroDevoir)) {
    if (AEstPeriodeNotationPrincipale)
      liens->ModifierPeriodePrincipale(lien, ANumeroPeriodeNotation);
    else
      liens->ModifierPeriodeSecondaire(lien, ANumeroPeriodeNotation);
  }
}

TRef<IResultat> TServiceDevoir::ModifierPeriodeTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                       bool AEstPeriodeNotationPrincipale,
                                                       uint32_t ANumeroPeriodeNotation,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauDevoirs, AOption, Devoirs(), [&](uint32_t ADevoir) {
    ModifierPeriode(ADevoir, AEstPeriodeNotationPrincipale, ANumeroPeriodeNotation);
  });
}

void TServiceDevoir::ModifierAPSABrevet(uint32_t ANumeroDevoir, bool AAPSABrevet) {
  TypeDevoir devoir;
  Devoirs().LireArticle(ANumeroDevoir, devoir);
  // The mark can be set only if the assessment's service qualifies for it: asking for true
  // elsewhere stores false, without an error. Clearing it needs no look at the service.
  devoir.APSABrevet = AAPSABrevet && RequetesNotation().EstServiceAPSABrevet(devoir.NumeroService);
  Devoirs().Modifier(ANumeroDevoir, devoir);
}

TRef<IResultat> TServiceDevoir::ModifierAPSABrevetTableau(
    const std::vector<uint32_t>& ATableauDevoirs, bool AAPSABrevet,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauDevoirs, AOption, Devoirs(), [&](uint32_t ADevoir) {
    ModifierAPSABrevet(ADevoir, AAPSABrevet);
  });
}

void TServiceDevoir::ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir,
                                         TypeNote ACoefficient, bool AVerrouille, bool AFacultatif,
                                         bool ABonus, const std::string& ACommentaire,
                                         TypeNote ABareme, bool ARamenerSur20,
                                         TDateTime ADatePublication, bool AAPSABrevet,
                                         const std::vector<uint32_t>& ATableauServices,
                                         const std::vector<uint32_t>& ATableauPeriodesNotation1,
                                         const std::vector<uint32_t>& ATableauPeriodesNotation2) {
  // The coefficient first: it is judged against the lock the assessment had before the call.
  ModifierCoefficient(ANumeroDevoir, ACoefficient);
  // From here on the new lock state is stored. A step that refuses locked assessments would judge
  // by it, so the place of each call in this sequence matters.
  ModifierVerrouillage(ANumeroDevoir, AVerrouille);
  ModifierFaculatif(ANumeroDevoir, AFacultatif, ABonus);
  ModifierCommentaire(ANumeroDevoir, ACommentaire);
  ModifierRamenerSur20(ANumeroDevoir, ARamenerSur20);
  // The date comes before the publication date, because ModifierDate may push the publication
  // forward; the later call to ModifierDatePublication then stores the caller's value, which
  // prevails.
  ModifierDate(ANumeroDevoir, ADateDevoir);
  ModifierBareme(ANumeroDevoir, ABareme);
  ModifierDatePublication(ANumeroDevoir, ADatePublication);
  ModifierAPSABrevet(ANumeroDevoir, AAPSABrevet);
  ServiceDe<IServiceRelationDevoirService>(*this)->ModifierPeriodesDuDevoirNumeroPourTableau(
      ATableauServices, ANumeroDevoir, ATableauPeriodesNotation1, ATableauPeriodesNotation2,
      OOT_ContinuerSiErreur);
  // Last, so that the average takes in the grades that ModifierBareme may have capped and is
  // weighted with the coefficient set at the start.
  CalculerMoyenneEtEcartType(ANumeroDevoir);
}

// Recomputes the average and the spreads from the grades, stores them, then carries the difference
// into the statistics row. The sums must contain this assessment exactly when its average is
// numeric; the cases below follow from whether it was numeric before and whether it is now.
void TServiceDevoir::CalculerMoyenneEtEcartType(uint32_t ANumeroDevoir) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeDevoir devoir;
    Devoirs().LireArticle(ANumeroDevoir, devoir);
    // The former values are kept before they are overwritten: they are what the sums contain and
    // what must be taken out again.
    const TypeNote m0 = devoir.Moyenne, s0 = devoir.EcartSup, i0 = devoir.EcartInf;
    auto* calcul = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesCalculMoyenne>();
    if (!calcul) throw Exception("Calculateur de moyennes absent");
    TypeTableauDeNotes tableau;
    tableau.ViderTableauDeNotes();
    // Each grade enters with the same weight, KNoteUn. The assessment's own coefficient plays no
    // part here and comes in only when its average is added to the sums.
    for (const uint32_t note : Notes().ListerNotesDuDevoir(ANumeroDevoir))
      calcul->AjouterNote(tableau, Notes().Donnees(note).Note, KNoteUn, false, false, false,
                          calcul->BaremeCalcul(), false);
    devoir.Moyenne =
        calcul->CalculerMoyenne(tableau, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
    // The spreads go back to 0 first, so an assessment that has lost its last numeric grade does
    // not keep those of its former average.
    devoir.EcartSup = devoir.EcartInf = 0;
    if (EstNoteNumerique(devoir.Moyenne))
      calcul->CalculerEcartsMoyens(tableau, devoir.Moyenne, TypeArrondiNote::PasDArrondi,
                                   devoir.EcartSup, devoir.EcartInf);
    TypeDevoir ecrit = devoir;
    Modifier(ANumeroDevoir, ecrit);

    const TypeNote m = devoir.Moyenne, s = devoir.EcartSup, i = devoir.EcartInf;
    const bool change = m != m0 || s != s0 || i != i0;
    // Nothing to carry over if the three values are the same, or if the average was not numeric
    // and still is not, in which case the sums never held it.
    if (!change || (!EstNoteNumerique(m0) && !EstNoteNumerique(m))) return {};
    const uint32_t numero = StatistiquesDuDevoir(ANumeroDevoir, false);
    auto& statistiques = TableDeBase<TXiRelationProfMetaMatiere>(Base());
    TypeRelationProfMetaMatiere ligne;
    // A number of 0 or a missing row means there are no sums to correct. The new average is
    // already written to the assessment, so leaving here loses nothing of it.
    if (!statistiques.LireArticleSiExistant(numero, ligne)) return {};
    const TypeNote k = devoir.Coefficient;
    auto produit = [k](TypeNote AValeur) { return MultiplierNotesReel(AValeur, k); };
    // First numeric average: the assessment enters the sums along with its coefficient. With 60
    // over 5, an average of 12 and a coefficient of 1, the row becomes 72 over 6.
    if (!EstNoteNumerique(m0)) {
      ligne.Moyennes = AjouterLongNotes(ligne.Moyennes, produit(m));
      ligne.EcartsSup = AjouterLongNotes(ligne.EcartsSup, produit(s));
      ligne.EcartsInf = AjouterLongNotes(ligne.EcartsInf, produit(i));
      ligne.Coefficients = AjouterLongNotes(ligne.Coefficients, k);
    } else if (!EstNoteNumerique(m) && k == ligne.Coefficients) {
      // The average has gone and this assessment carried the whole weight, so the sums are set to
      // exactly 0 and no remainder of a subtraction is left behind.
      ligne.Moyennes = ligne.EcartsSup = ligne.EcartsInf = ligne.Coefficients = 0;
    } else if (!EstNoteNumerique(m)) {
      // The average has gone but others remain: the share is taken out with the former values, as
      // the new ones are no longer numeric. 72 over 6 goes back to 60 over 5.
      ligne.Moyennes = EcartLongNotes(ligne.Moyennes, produit(m0));
      ligne.EcartsSup = EcartLongNotes(ligne.EcartsSup, produit(s0));
      ligne.EcartsInf = EcartLongNotes(ligne.EcartsInf, produit(i0));
      ligne.Coefficients = EcartLongNotes(ligne.Coefficients, k);
    } else if (k == ligne.Coefficients) {
      // Numeric before and after, and alone in the row: the sums are simply its own products. The
      // coefficients already equal k and need no change.
      ligne.Moyennes = produit(m);
      ligne.EcartsSup = produit(s);
      ligne.EcartsInf = produit(i);
    } else {
      // Numeric before and after, among others: only the products are exchanged. An average going
      // from 12 to 15 with coefficient 1 turns 60 over 5 into 63 over 5, the weight staying the
      // same.
      ligne.Moyennes = Remplacer(ligne.Moyennes, produit(m0), produit(m));
      ligne.EcartsSup = Remplacer(ligne.EcartsSup, produit(s0), produit(s));
      ligne.EcartsInf = Remplacer(ligne.EcartsInf, produit(i0), produit(i));
    }
    ServiceDe<IServiceRelationProfMetaMatiere>(*this)->Modifier(numero, ligne);
    return {};
  });
}

// Detaches and deletes the correction file. An unknown assessment or one without a file is
// accepted quietly, which lets Supprimer call this without a test.
void TServiceDevoir::SupprimerCorrige(uint32_t ANumeroDevoir) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeDevoir devoir;
    if (!Devoirs().LireArticleSiExistant(ANumeroDevoir, devoir) ||
        devoir.NumeroFichierExterneCorrige == 0)
      return {};
    const uint32_t fichier = devoir.NumeroFichierExterneCorrige;
    // The reference is cleared and stored before the file is deleted, so the row does not point at
    // a file already gone. The number is kept aside for that deletion.
    devoir.NumeroFichierExterneCorrige = 0;
    Devoirs().Modifier(ANumeroDevoir, devoir);
    ServiceDe<IServiceFichierExterne>(*this)->SupprimerFichier(fichier, true);
    return {};
  });
}

void TServiceDevoir::RecupererCorrige(uint32_t ANumeroDevoir,
                                      std::vector<uint8_t>& AStreamCorrige) {
  // The output is emptied first: an empty result then means that there is no file or no stream,
  // never bytes left from an earlier call.
  AStreamCorrige.clear();
  const uint32_t fichier = Devoirs().GetFichierCorrige(ANumeroDevoir);
  if (fichier == 0) return;
  std::unique_ptr<TMemoryStream> flux;
  ServiceDe<IServiceFichierExterne>(*this)->GetStreamFichier(fichier, flux);
  if (!flux) return;
  // The view only refers to the stream's memory, so the bytes are copied out while flux is still
  // alive.
  const std::string_view octets = flux->Octets();
  AStreamCorrige.assign(octets.begin(), octets.end());
}

// Deletes the assessment and all that depends on it in one transaction, the row itself last, since
// the earlier steps still find the dependents and the correction file through its number.
void TServiceDevoir::Supprimer(uint32_t ANumeroDevoir) {
  EnTransaction([&]() -> TRef<IResultat> {
    Devoirs().VerifierArticleExiste(ANumeroDevoir, false);
    // The lock is lifted first, so that the deletions that follow act on an unlocked assessment.
    ModifierVerrouillage(ANumeroDevoir, false);
    // The QCM executions table may be absent from the base, hence the pointer test. The service
    // for it is asked for only if there are executions to delete.
    if (auto* executions = TableDeBaseSiPresente<TXiExecutionQCM>(Base()))
      if (const std::vector<uint32_t> runs = executions->ExecutionsDeDevoir(ANumeroDevoir);
          !runs.empty()) {
        const TRef<IServiceExecutionQCM> service = ServiceDe<IServiceExecutionQCM>(*this);
        for (const uint32_t execution : runs) service->Supprimer(execution);
      }
    const TRef<IServiceRelationDevoirService> liens =
        ServiceDe<IServiceRelationDevoirService>(*this);
    for (const uint32_t lien : Liens().ListerRelationsDuDevoir(ANumeroDevoir))
      liens->Supprimer(lien);
    const TRef<IServiceNoteDEleve> notes = ServiceDe<IServiceNoteDEleve>(*this);
    for (const uint32_t note : Notes().ListerNotesDuDevoir(ANumeroDevoir))
      notes->Supprimer(note, false);
    SupprimerCorrige(ANumeroDevoir);
    Devoirs().Supprimer(ANumeroDevoir);
    return {};
  });
}

TRef<IResultat> TServiceDevoir::SupprimerTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauDevoirs, AOption, Devoirs(),
                                 [&](uint32_t ADevoir) { Supprimer(ADevoir); });
}

// Copies assessments, with the grades of the pupils concerned, to another service for one period.
// Each source is judged separately and may be skipped without an error, so fewer copies than
// sources can result.
void TServiceDevoir::DupliquerDevoirsVersServiceEtPeriode(
    const std::vector<uint32_t>& ANumerosDevoirs, uint32_t ANumeroServiceDest,
    uint32_t ANumeroPeriodeDest) {
  auto& services = TableDeBase<TXiService>(Base());
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  auto& clotures = TableDeBase<TXiRelationPeriodeNotationClasse>(Base());
  TRequetesServiceNotation& requetes = RequetesNotation();
  // A destination without a class is replaced by its sub-services; one with a class stands alone.
  // The list serves twice, to find the pupils and then to link the copy.
  const std::vector<uint32_t> cibles = services.GetClasse(ANumeroServiceDest) == 0
                                           ? services.ListerSousServices(ANumeroServiceDest)
                                           : std::vector<uint32_t>{ANumeroServiceDest};
  for (const uint32_t source : ANumerosDevoirs) {
    TypeDevoir devoir;
    Devoirs().LireArticle(source, devoir);
    const std::vector<uint32_t> periodesSource = Liens().ListerPeriodesDuDevoir(source);
    // Only sources already linked to the destination period are copied. A period of 0 skips them
    // all.
    if (ANumeroPeriodeDest == 0 || std::find(periodesSource.begin(), periodesSource.end(),
                                             ANumeroPeriodeDest) == periodesSource.end())
      continue;
    std::set<uint32_t> candidats;
    for (const uint32_t cible : cibles) {
      // A target supplies pupils only if no other service is attached to it, grading is not closed
      // for its class in the period and it is active then.
      if (!services.ListerServicesRattachesA(cible).empty() ||
          clotures.EstNoteCloturee(services.GetClasse(cible), ANumeroPeriodeDest) ||
          !requetes.EstServiceActifSurPeriode(ANumeroPeriodeDest, cible))
        continue;
      // Pupils are those of the service between the start and the end of the period. The set keeps
      // one entry for a pupil found in several targets, who must receive a single grade.
      for (const uint32_t eleve :
           requetes.ListerElevesDuService(cible, periodes.GetDateDebut(ANumeroPeriodeDest),
                                          periodes.GetDateFin(ANumeroPeriodeDest)))
        candidats.insert(eleve);
    }
    // Keeps the pupils who both have a grade in the source and belong to a target: with source
    // pupils 3, 5, 8 and candidates 5, 8, 9, pupils 5 and 8 remain. If none remains, no empty copy
    // is made.
    std::vector<uint32_t> retenus;
    for (const uint32_t eleve : Notes().ListerElevesDuDevoir(source))
      if (candidats.count(eleve) != 0) retenus.push_back(eleve);
    if (retenus.empty()) continue;
    // Sorted so that the grades are created in the order of the pupils' numbers, whatever order
    // the table listed them in.
    std::sort(retenus.begin(), retenus.end());
    TypeDevoir copie = devoir;
    copie.NumeroService = ANumeroServiceDest;
    // The copy needs its own GUID, all the more as AffecterCorrige names the correction file after
    // it.
    copie.IdentifiantGUID = TGUID::Nouveau();
    // The copy's average is its own grades': starting from the source's, the first grade would
    // take from the teacher's sums an average they never held. Nor does it share the source's
    // correction file, which the deletion of either would take from the other.
    copie.Moyenne = KNoteSansValeur;
    copie.EcartSup = copie.EcartInf = 0;
    copie.NumeroFichierExterneCorrige = 0;
    uint32_t nouveau = 0;
    CreerSurModele(copie, nouveau);
    const TRef<IServiceRelationDevoirService> liens =
        ServiceDe<IServiceRelationDevoirService>(*this);
    // The copy is linked to its services before any grade is created, with the destination as main
    // period and 0 for the second one.
    for (const uint32_t cible : cibles) {
      uint32_t lien = 0;
      liens->AffecterDevoirAuService(nouveau, cible, ANumeroPeriodeDest, 0, lien);
    }
    const TRef<IServiceNoteDEleve> notes = ServiceDe<IServiceNoteDEleve>(*this);
    for (const uint32_t eleve : retenus) {
      // The grade is looked up in the source by pupil; its value and mask are carried over, and
      // the new grade is attached to nouveau. The source's own grades are only read.
      const uint32_t note = Notes().ChercherNote(source, eleve);
      uint32_t creee = 0;
      notes->Creer(Notes().Donnees(note).Note, Masques().ValeurMasqueDeNote(note), eleve, nouveau,
                   true, creee);
    }
  }
}

// Registers the two service interfaces and declares, parameter by parameter, which ones carry an
// assessment and which carry the number of a row, and in which table. Methods and parameters are
// matched by their text, so renaming one in the interface calls for the same change here.
void TServiceDevoir::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceDevoir>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* devoirs = &Devoirs();
  // Services and periods may be missing from the base, in which case these pointers are null and
  // are passed on as such; the assessments table is required.
  const TXiClientServeur_* services = TableDeBaseSiPresente<TXiService>(Base());
  const TXiClientServeur_* periodes = TableDeBaseSiPresente<TXiPeriodeNotation>(Base());
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "ADevoir", RuzBase(), devoirs);
  for (const char* methode : {"CreerSurModele", "CreerSimple", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), devoirs);
  for (const char* methode : {"CreerSimple", "Creer", "ModifierService"})
    DeclarerNumeroArticleService(description, methode, "ANumeroService", RuzBase(), services);
  for (const char* methode : {"Creer", "ModifierParametrage"}) {
    DeclarerNumeroArticleService(description, methode, "ATableauServices.Elements", RuzBase(),
                                 services);
    DeclarerNumeroArticleService(description, methode, "ATableauPeriodesNotation1.Elements",
                                 RuzBase(), periodes);
    DeclarerNumeroArticleService(description, methode, "ATableauPeriodesNotation2.Elements",
                                 RuzBase(), periodes);
  }
  // Goes through the interface's own method table, so a new method is covered as soon as its
  // parameter is called ANumeroDevoir or ATableauDevoirs. Other names must be declared by hand.
  for (const TMethodeTable& methode : IServiceDevoir::Table().Methodes)
    for (const auto& parametre : methode.Parametres) {
      if (parametre.Nom == "ANumeroDevoir")
        DeclarerNumeroArticleService(description, methode.Nom, "ANumeroDevoir", RuzBase(), devoirs);
      else if (parametre.Nom == "ATableauDevoirs")
        DeclarerNumeroArticleService(description, methode.Nom, "ATableauDevoirs.Elements",
                                     RuzBase(), devoirs);
    }
  for (const char* methode : {"ModifierPeriode", "ModifierPeriodeTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPeriodeNotation", RuzBase(),
                                 periodes);
  // ANumerosDevoirs is neither of the names the loop above looks for, so this list needs its own
  // declaration.
  DeclarerNumeroArticleService(description, "DupliquerDevoirsVersServiceEtPeriode",
                               "ANumerosDevoirs.Elements", RuzBase(), devoirs);
  DeclarerNumeroArticleService(description, "DupliquerDevoirsVersServiceEtPeriode",
                               "ANumeroServiceDest", RuzBase(), services);
  DeclarerNumeroArticleService(description, "DupliquerDevoirsVersServiceEtPeriode",
                               "ANumeroPeriodeDest", RuzBase(), periodes);

  // RecupererCorrige is declared on a separate interface with its own proxy, which the loop over
  // IServiceDevoir does not reach.
  const TRef<TProxyGeneriqueServiceInvocable> serveur =
      RecenserInterface<IServiceDevoirServeur>(false, 10);
  DeclarerNumeroArticleService(*serveur->GetInfoServiceInvocable(), "RecupererCorrige",
                               "ANumeroDevoir", RuzBase(), devoirs);
}

}  // namespace calvane
