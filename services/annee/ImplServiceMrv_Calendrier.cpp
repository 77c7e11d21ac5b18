/*
 * Manages the calendars together with what hangs on them: periods, alternation links, the
 * preferred calendar of classes, the calendar of courses, and publications. Calendar rows are
 * written directly, while changes to the other tables mostly go through their own services inside
 * a transaction. The calendar of rank 1 has a special role: it takes over classes and courses that
 * have none. Supprimer and ChangerModele share SupprimerSansCompacter; the first then closes the
 * gap in the ranks, the second fills it with a new calendar.
 */
#include "services/annee/ImplServiceMrv_Calendrier.h"

#include <algorithm>
#include <string>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/interfaces/ressources/ServicePublication.h"
#include "services/notation/CouleurNouvellePeriode.h"
#include "services/structure/ServiceMrv_PeriodeCalendrier.h"
#include "services/structure/ServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/calendrier/ServiceAlternance.h"
#include "timetable/caches/NotifieurCSCache.h"

namespace calvane {

namespace {

using TLiensCalendrier = TXiRelationAlternancePeriodeCalendrierCalendrier;

// The calendar's periods, the predefined whole year left out.
std::vector<uint32_t> PeriodesDe(TBaseXi& ABase, uint32_t ACalendrier) {
  return TableDeBase<TLiensCalendrier>(ABase).PeriodesDeCalendrier(ACalendrier, 1);
}

// Raises when the service is not registered, so callers can use the result without a null test.
TRef<IServiceCours> FacadeCoursDesCalendriers(TBaseXi& ABase) {
  const TRef<IServiceCours> cours = ServiceDeBase<IServiceCours>(&ABase);
  if (!cours) throw Exception("Service non recensé " + IServiceCours::IID.Texte());
  return cours;
}

// The last two characters, not bytes, of a text.
std::string DeuxDerniersCaracteres(const std::string& ATexte) {
  size_t debut = ATexte.size();
  // Walks back byte by byte and does not count UTF-8 continuation bytes, those of the form
  // 10xxxxxx. For "1é", three bytes long, the last byte is passed over, then the lead byte and "1"
  // are counted, and all three bytes are returned. A text of fewer than two characters comes back
  // whole.
  for (int caracteres = 0; caracteres < 2 && debut > 0;) {
    --debut;
    if ((static_cast<unsigned char>(ATexte[debut]) & 0xC0) != 0x80) ++caracteres;
  }
  return ATexte.substr(debut);
}

struct TSuffixe {
  std::string Libelle;
  std::string Abreviation;
};

// A label ending in a digit takes a letter, any other a digit; an abbreviation "E" takes the
// same, any other is cut from the new label.
TSuffixe Suffixer(const std::string& ALibelle, const std::string& AAbreviation, bool APremier) {
  // "Trimestre 1" becomes "Trimestre 1A" for the first part and "Trimestre 1B" for the second,
  // with abbreviations "1A" and "1B"; "Semestre" becomes "Semestre1" and "Semestre2". An empty
  // label counts as not ending in a digit and gives "1" or "2".
  const bool chiffre = !ALibelle.empty() && ALibelle.back() >= '0' && ALibelle.back() <= '9';
  const std::string suffixe = chiffre ? (APremier ? "A" : "B") : (APremier ? "1" : "2");
  std::string libelle = ALibelle + suffixe;
  // Strips leading underscores. The suffix has already been added and is not an underscore, so at
  // least that character remains.
  libelle.erase(0, libelle.find_first_not_of('_') == std::string::npos
                       ? libelle.size()
                       : libelle.find_first_not_of('_'));
  return {libelle, AAbreviation == "E" ? AAbreviation + suffixe : DeuxDerniersCaracteres(libelle)};
}

}  // namespace

TXiCalendrier& TServiceCalendrier::Calendriers() const {
  return TableDeBase<TXiCalendrier>(Base());
}

void TServiceCalendrier::Creer(const std::string& ALibelle, TypeModeleCalendrier AModele,
                               uint32_t ARang, uint32_t& ANumeroCree) {
  TypeCalendrier calendrier = Calendriers().NouvelArticle();
  calendrier.Libelle = ALibelle;
  calendrier.ModeleCalendrier = AModele;
  // Rank 0 asks for the place after the last one: with three calendars, the new one gets rank 4.
  // This relies on ranks running without gaps, which Supprimer restores after a deletion.
  calendrier.Rang = ARang != 0 ? ARang : static_cast<uint32_t>(Calendriers().NombreArticles()) + 1;
  ANumeroCree = Calendriers().Creer(calendrier);
  // Needs the number just assigned, so it can't come before the creation.
  ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this)->CreerAnnuellesCalendrier(
      ANumeroCree);
}

// Gives this calendar to the classes and courses whose calendar number is 0. It is called when a
// calendar is created at rank 1 or moves up to it.
void TServiceCalendrier::AdopterSansCalendrier(uint32_t ANumeroCalendrier) {
  auto& classes = TableDeBase<TXiClasse>(Base());
  std::vector<uint32_t> sansCalendrier;
  // The numbers are gathered first because the service call changes the very table being walked.
  // The empty class is left without a calendar.
  for (const uint32_t classe : classes)
    if (classe != classes.NumeroClasseVide &&
        classes.Donnees(classe).NumeroCalendrierPreferentiel == 0)
      sansCalendrier.push_back(classe);
  if (!sansCalendrier.empty())
    ServiceDe<IServiceClasse>(*this)->ModifierCalendrierPreferentielTableau(
        sansCalendrier, ANumeroCalendrier, OOT_ContinuerSiErreur);
  auto& cours = TableDeBase<TXiCours>(Base());
  // One course without a calendar is enough: the replacement is asked for by calendar number, not
  // by course. Leaving the loop at once also avoids walking on through a table that has just been
  // changed.
  for (const uint32_t numero : cours)
    if (cours.Donnees(numero).NumeroCalendrier == 0) {
      FacadeCoursDesCalendriers(Base())->RemplacerCalendrier(0, ANumeroCalendrier);
      break;
    }
}

void TServiceCalendrier::CreerCalendrierEtPeriodes(TypeModeleCalendrier AModele, uint32_t ARang,
                                                   uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    std::string libelle = StrModeleCalendrier(AModele);
    // Personalised calendars are told apart by a final digit. The first gets "1"; once some
    // personalised label ends in "1", the next gets "2".
    if (AModele == Personnalise) {
      bool premierPris = false;
      for (const uint32_t calendrier : Calendriers()) {
        const TypeCalendrier& lu = Calendriers().Donnees(calendrier);
        if (lu.ModeleCalendrier == Personnalise && !lu.Libelle.empty() && lu.Libelle.back() == '1')
          premierPris = true;
      }
      libelle += premierPris ? "2" : "1";
    }
    Creer(libelle, AModele, ARang, ANumeroCree);
    const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
    // The periods are laid out from the start of the first week to the end of the last week of the
    // school year.
    ServiceDe<IServicePeriodeCalendrier>(*this)->CreerPourCalendrier(
        AModele, ANumeroCree, annee.GetDateDebutPremiereSemaine(),
        annee.GetDateFinDerniereSemaine(), annee.GetDomaineFrequence(H));
    // The rank is read from the stored row, not from ARang, which may be 0: in a base without
    // calendars, Creer turns that 0 into rank 1.
    if (Calendriers().Donnees(ANumeroCree).Rang == 1) AdopterSansCalendrier(ANumeroCree);
    return {};
  });
}

void TServiceCalendrier::ModifierLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) {
  ModifierChampService(*this, Calendriers(), ANumeroCalendrier,
                       [&](TypeCalendrier& ACalendrier) { ACalendrier.Libelle = ALibelle; });
}

void TServiceCalendrier::ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier,
                                               TDateTime APremiereDate, TDateTime ADerniereDate,
                                               const TDomaineDynArray& ADomainesFrequences) {
  // Other models are refused before anything is touched. The calvane:: prefix on Creer is needed
  // because the bare name would find this class's own method.
  if (AModeleCalendrier != Trimestriel && AModeleCalendrier != Semestriel &&
      AModeleCalendrier != Hebdomadaire)
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationElementImpossible>()));
  const uint32_t calendrier = Calendriers().CalendrierDeModele(AModeleCalendrier);
  if (calendrier == 0)
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseArticleInexistant>()));
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServicePeriodeCalendrier> periodes = ServiceDe<IServicePeriodeCalendrier>(*this);
    const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens =
        ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this);
    // The list leaves out the whole-year period, which therefore survives the reset. Each listed
    // period is detached from the other calendars before the group is deleted.
    const std::vector<uint32_t> anciennes = PeriodesDe(Base(), calendrier);
    for (const uint32_t periode : anciennes)
      periodes->DetacherDesAutresCalendriers(periode, calendrier);
    if (!anciennes.empty()) periodes->SupprimerTableau(anciennes, OOT_AnnulerSiErreur);
    // Read after the periods are deleted, so that the list holds just the links still present.
    const std::vector<uint32_t> restants =
        TableDeBase<TLiensCalendrier>(Base()).RelationsDeCalendrier(calendrier);
    if (!restants.empty()) liens->SupprimerTableau(restants, OOT_AnnulerSiErreur);
    // Just the first frequency domain is used; an empty array stands for an empty TypeDomaine.
    periodes->CreerPourCalendrier(
        AModeleCalendrier, calendrier, APremiereDate, ADerniereDate,
        ADomainesFrequences.empty() ? TypeDomaine() : ADomainesFrequences.front());
    liens->CreerAnnuellesCalendrier(calendrier);
    // Has to come after the old links are gone: an alternation still named by a period link counts
    // as referenced and would be kept.
    ServiceDe<IServiceAlternance>(*this)->SupprimerpourCalendrierhebdoInutilisees();
    return {};
  });
}

void TServiceCalendrier::MettreAJourHebdomadaireSurChangementFrequences() {
  const uint32_t hebdo = Calendriers().CalendrierDeModele(Hebdomadaire);
  // Without a weekly calendar there is nothing to update, and that is not an error.
  if (hebdo == 0) return;
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServicePeriodeCalendrier> periodes = ServiceDe<IServicePeriodeCalendrier>(*this);
    for (const uint32_t periode : PeriodesDe(Base(), hebdo))
      periodes->MettreAJourHebdoSelonFrequence(periode);
    return {};
  });
}

// Removes a calendar and settles everything that refers to it, but leaves its rank vacant. It
// opens no transaction of its own; both callers run it inside theirs.
void TServiceCalendrier::SupprimerSansCompacter(uint32_t ANumeroCalendrier) {
  // Copied out now because the model is needed further down.
  TypeCalendrier calendrier;
  Calendriers().LireArticle(ANumeroCalendrier, calendrier);
  uint32_t remplacant = 0;
  // Picks the other calendar with the lowest rank: deleting rank 1 of 1, 2, 3 picks rank 2, and
  // deleting rank 3 picks rank 1. Going one past the count allows for a single gap in the ranks.
  // When no other calendar exists the result stays 0, and classes and courses are left without one
  // until a calendar of rank 1 adopts them.
  for (uint32_t rang = 1; rang <= Calendriers().NombreArticles() + 1 && remplacant == 0; ++rang) {
    const uint32_t candidat = Calendriers().CalendrierDeRang(rang);
    if (candidat != 0 && candidat != ANumeroCalendrier) remplacant = candidat;
  }
  // Runs while the calendar's periods and links are still in place.
  ServiceDe<IServiceDisponibilite>(*this)->SupprimerAvantSuppressionPeriode(ANumeroCalendrier);
  auto& liens = TableDeBase<TLiensCalendrier>(Base());
  // A period another calendar still shows stays for it; only this calendar's links go.
  std::vector<uint32_t> propres = liens.PeriodesExclusivesDeCalendrier(ANumeroCalendrier);
  // The whole-year period is predefined, so it must survive even when this calendar is the last to
  // use it.
  std::erase(propres, TableDeBase<TXiPeriodeCalendrier>(Base()).PeriodeAnneeComplete());
  if (!propres.empty())
    ServiceDe<IServicePeriodeCalendrier>(*this)->SupprimerTableau(propres, OOT_AnnulerSiErreur);
  // Taken after the periods are deleted, so it covers what is left, such as links to shared
  // periods and to the whole year.
  const std::vector<uint32_t> restants = liens.RelationsDeCalendrier(ANumeroCalendrier);
  if (!restants.empty())
    ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this)->SupprimerTableau(
        restants, OOT_AnnulerSiErreur);
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  // The predefined alternations of the terms go back to 0, so that none of these origins keeps
  // naming an alternation of the deleted calendar. The semester model does the same below; other
  // models have nothing to reset.
  if (calendrier.ModeleCalendrier == Trimestriel)
    for (const TypeOrigineCreationAlternance origine :
         {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12,
          OCA_PreSiTrim_T13, OCA_PreSiTrim_T23})
      alternances.DefinirAlternancePredefinie(origine, 0);
  if (calendrier.ModeleCalendrier == Semestriel)
    for (const TypeOrigineCreationAlternance origine : {OCA_PreSiSem_S1, OCA_PreSiSem_S2})
      alternances.DefinirAlternancePredefinie(origine, 0);
  auto& classes = TableDeBase<TXiClasse>(Base());
  // Gathered before the call, which changes the table being walked.
  std::vector<uint32_t> preferant;
  for (const uint32_t classe : classes)
    if (classes.Donnees(classe).NumeroCalendrierPreferentiel == ANumeroCalendrier)
      preferant.push_back(classe);
  if (!preferant.empty())
    ServiceDe<IServiceClasse>(*this)->ModifierCalendrierPreferentielTableau(preferant, remplacant,
                                                                            OOT_ContinuerSiErreur);
  auto& cours = TableDeBase<TXiCours>(Base());
  // As in AdopterSansCalendrier, the first match triggers one replacement for the calendar number
  // and ends the walk.
  for (const uint32_t numero : cours)
    if (cours.Donnees(numero).NumeroCalendrier == ANumeroCalendrier) {
      FacadeCoursDesCalendriers(Base())->RemplacerCalendrier(ANumeroCalendrier, remplacant);
      break;
    }
  const std::vector<uint32_t> publications =
      TableDeBase<TXiPublication>(Base()).PublicationsDeCalendrier(ANumeroCalendrier);
  if (!publications.empty())
    ServiceDe<IServicePublication>(*this)->SupprimerTableau(publications, OOT_AnnulerSiErreur);
  // Comes last, once periods, links, classes, courses and publications have been dealt with.
  Calendriers().Supprimer(ANumeroCalendrier);
}

void TServiceCalendrier::Supprimer(uint32_t ANumeroCalendrier) {
  Calendriers().VerifierArticleExiste(ANumeroCalendrier, false);
  // Kept now, since the row is gone by the time the ranks are closed up.
  const uint32_t rangLibere = Calendriers().Donnees(ANumeroCalendrier).Rang;
  EnTransaction([&]() -> TRef<IResultat> {
    SupprimerSansCompacter(ANumeroCalendrier);
    // The ranks close up behind the deleted one.
    std::vector<std::pair<uint32_t, uint32_t>> parRang;
    for (const uint32_t calendrier : Calendriers())
      parRang.emplace_back(Calendriers().Donnees(calendrier).Rang, calendrier);
    std::sort(parRang.begin(), parRang.end());
    uint32_t libere = rangLibere;
    // Each later calendar takes the rank vacated before it, then leaves its own old rank to the
    // next. Deleting rank 2 of 1, 2, 3, 4 skips 1, moves 3 to 2 and then 4 to 3. The sort is what
    // makes this work, and rang is the rank noted before any change.
    for (const auto& [rang, calendrier] : parRang) {
      if (rang <= libere) continue;
      ModifierChampService(*this, Calendriers(), calendrier,
                           [&](TypeCalendrier& ACalendrier) { ACalendrier.Rang = libere; });
      // A calendar that reaches rank 1 takes over the classes and courses that have none.
      if (libere == 1) AdopterSansCalendrier(calendrier);
      libere = rang;
    }
    return {};
  });
}

// Replaces the calendar by a new one of another model at the same rank; the number changes, and
// the new one is returned in ANumeroCree.
void TServiceCalendrier::ChangerModele(uint32_t ANumeroCalendrier,
                                       TypeModeleCalendrier AModeleCalendrier,
                                       uint32_t& ANumeroCree) {
  if (!Calendriers().ArticleExiste(ANumeroCalendrier))
    throw EArgumentInvalide("Erreur calendrier inexistant");
  const uint32_t rang = Calendriers().Donnees(ANumeroCalendrier).Rang;
  EnTransaction([&]() -> TRef<IResultat> {
    // The closed weeks are set by rank, not by calendar number, so the new calendar would
    // otherwise come under its predecessor's. A base of another type, or one without these
    // requests, skips the step.
    if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base()))
      if (auto* domaines = base->Requetes<TRequetesDomaines>())
        domaines->SetSemainesPeriodesCloturees(rang, TypeDomaine());
    // The ranks are not closed up, as the new calendar takes the vacant one. Classes and courses
    // moved to a replacement calendar stay there; just those left at 0 can be adopted by the new
    // one, if its rank is 1.
    SupprimerSansCompacter(ANumeroCalendrier);
    CreerCalendrierEtPeriodes(AModeleCalendrier, rang, ANumeroCree);
    return {};
  });
}

// The calvane:: prefix reaches the free function of the same name; without it the name would
// resolve to this method.
uint32_t TServiceCalendrier::CouleurNouvellePeriode(uint32_t ANumeroCalendrier,
                                                    const TypeDomaine& ADomaine) {
  // Nothing more to leave out than the neighbours' colours.
  return calvane::CouleurNouvellePeriode(Base(), ANumeroCalendrier, 0, ADomaine);
}

void TServiceCalendrier::ScinderNouvellePeriode(uint32_t ANumeroCalendrier,
                                                const std::string& ALibelle,
                                                const TypeDomaine& ADomaine,
                                                uint32_t& ANumeroPeriodeCreee) {
  if (ADomaine.EstVide()) throw EArgumentInvalide("Le domaine spécifié est vide");
  if (ANumeroCalendrier == 0) throw EArgumentInvalide("Le calendrier est obligatoire");
  Calendriers().VerifierArticleExiste(ANumeroCalendrier, false);
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
  const std::vector<uint32_t> existantes = PeriodesDe(Base(), ANumeroCalendrier);
  uint32_t source = 0;
  // Finds the first period whose domain contains the requested one. If the two are equal, cutting
  // would leave the source empty, so that is refused below. Finding none is accepted just when the
  // calendar has no period besides the whole year.
  for (const uint32_t periode : existantes)
    if (periodes.Donnees(periode).DomainePeriode >= ADomaine) {
      source = periode;
      break;
    }
  if (source != 0 && periodes.Donnees(source).DomainePeriode == ADomaine)
    throw EArgumentInvalide("La période spécifiée existe déjà sur ce calendrier");
  if (source == 0 && !existantes.empty())
    throw EArgumentInvalide("Le domaine spécifié n'est pas une scission de période existante");
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServicePeriodeCalendrier> service = ServiceDe<IServicePeriodeCalendrier>(*this);
    auto& liens = TableDeBase<TLiensCalendrier>(Base());
    // With no period to cut, a clone of the whole year becomes the source. Its colour is chosen
    // for what it will keep, the school year less ADomaine.
    if (source == 0) {
      service->CreerCloneAnneeComplete(
          ANumeroCalendrier,
          CouleurNouvellePeriode(
              ANumeroCalendrier,
              ParametresDeBase<TParametresAnnee>(Base()).GetDomaineAnneeScolaire() - ADomaine),
          source);
    } else if (liens.CalendriersDePeriode(source).size() > 1) {
      // Shared with another calendar: this one cuts its own copy.
      uint32_t copie = 0;
      // From here on source names the copy, so the cut and the renaming don't touch the period the
      // other calendar shows.
      service->Dupliquer(source, ANumeroCalendrier, false, copie);
      source = copie;
    }
    // A copy by value: the domain and labels from before the cut are still needed after the source
    // has been changed.
    const TypePeriodeCalendrier origine = periodes.Donnees(source);
    // The source gives up the weeks before the new period receives them, so the two don't overlap.
    // A source of weeks 1 to 12 cut by 5 to 8 keeps 1 to 4 and 9 to 12.
    service->ForcerModifierDomaine(source, origine.DomainePeriode - ADomaine);
    TypePeriodeCalendrier nouvelle = periodes.NouvelArticle();
    nouvelle.OrigineCreation = OCPC_Utilisateur;
    nouvelle.DomainePeriode = ADomaine;
    nouvelle.EstCloturee = false;
    nouvelle.Couleur = CouleurNouvellePeriode(ANumeroCalendrier, ADomaine);
    // A given label names the new period and leaves the source's names alone. Without one, the new
    // period takes the first suffix and the source the second, further down.
    if (!ALibelle.empty()) {
      nouvelle.Libelle = ALibelle;
      nouvelle.LibelleRacine = ALibelle;
      nouvelle.Abreviation = DeuxDerniersCaracteres(ALibelle);
    } else {
      const TSuffixe premier = Suffixer(origine.Libelle, origine.Abreviation, true);
      nouvelle.Libelle = premier.Libelle;
      nouvelle.LibelleRacine = Suffixer(origine.LibelleRacine, origine.Abreviation, true).Libelle;
      nouvelle.Abreviation = premier.Abreviation;
    }
    service->ForcerCreerSurModele(nouvelle, ANumeroCalendrier, ANumeroPeriodeCreee);
    // Needs both periods to exist, hence its place after the creation.
    ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this)->Copier(
        ANumeroCalendrier, source, ANumeroPeriodeCreee);
    if (ALibelle.empty()) {
      // Built from the names saved in origine, so both halves derive from the same original label.
      const TSuffixe second = Suffixer(origine.Libelle, origine.Abreviation, false);
      service->ModifierLibelle(source, second.Libelle);
      service->ModifierAbreviation(source, second.Abreviation);
    }
    return {};
  });
  // The caches are told once the transaction is over, so they see the finished cut; an exception
  // raised inside it skips this call.
  Base()
      .Invocateurs()
      .InvocateurDe<INotifieurCSCache>()
      ->Invocateur<INotifieurCSCache>()
      ->ApresModificationPeriodes();
}

void TServiceCalendrier::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCalendrier>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // ChangerModele appears in both lists because it takes the old calendar's number and returns the
  // new one's.
  for (const char* methode : {"Creer", "CreerCalendrierEtPeriodes", "ChangerModele"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), &Calendriers());
  for (const char* methode :
       {"ModifierLibelle", "Supprimer", "ChangerModele", "ScinderNouvellePeriode"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCalendrier", RuzBase(),
                                 &Calendriers());
  // This number belongs to the periods' table, unlike the others declared here, which belong to
  // the calendars.
  DeclarerNumeroArticleService(description, "ScinderNouvellePeriode", "ANumeroPeriodeCreee",
                               RuzBase(), &TableDeBase<TXiPeriodeCalendrier>(Base()));
}

}  // namespace calvane
