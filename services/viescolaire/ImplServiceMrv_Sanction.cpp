/*
 * Applies the rules for pupils' sanctions on top of the stored rows: dates and length,
 * suspensions, planned absences from school meals, files and the links between sanctions. A change
 * that can move a meal takes the planned absences off with the old row, stores the new one, then
 * adds absences from what was stored, so the order of these steps matters. The day toggle is built
 * from the same public operations, splitting, shrinking, extending or merging neighbouring
 * sanctions. Deletion clears what refers to a sanction before its row goes. At the end the service
 * declares which parameters carry row numbers, and of which table.
 */
#include "services/viescolaire/ImplServiceMrv_Sanction.h"

#include <cmath>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/Requetes_RegimeEleve.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "schooldata/viescolaire/TableMrv_StructureAccueil.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceRelationSanctionSanctionsPrecedentes.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/DureeSanction.h"
#include "services/viescolaire/SuppressionEvenementVS.h"

namespace calvane {

namespace {

// Tells DateFinSanction whether the sanction is a temporary exclusion. A permanent exclusion is
// not one of these kinds: AppliquerExclusionDefinitive sets its end instead.
bool EstExclusionTemporaire(TypeGenreSanction AGenre) {
  return AGenre == GS_ExclusionTemporaireEtablissement || AGenre == GS_ExclusionTemporaireClasse ||
         AGenre == GS_Autre_Exclusion || AGenre == GS_ExclusionInternat || AGenre == GS_ExclusionDP;
}

// The kinds of exclusion that keep a meal: lunch an exclusion from the school or the
// half-board, dinner those and a boarding exclusion.
std::vector<TypeGenreSanction> GenresCouvrantRepas(TypeGenreRepasEleve ARepas) {
  if (ARepas == RepasMidi) return {GS_ExclusionTemporaireEtablissement, GS_ExclusionDP};
  return {GS_ExclusionTemporaireEtablissement, GS_ExclusionDP, GS_ExclusionInternat};
}

// The same mapping as GenresCouvrantRepas read the other way, so a kind added to one has to be
// added to the other. A kind that gives an empty list, such as an exclusion from class, makes
// SynchroniserRepas stop without touching a meal.
std::vector<TypeGenreRepasEleve> RepasDuGenre(TypeGenreSanction AGenre) {
  if (AGenre == GS_ExclusionTemporaireEtablissement || AGenre == GS_ExclusionDP)
    return {RepasMidi, RepasSoir};
  if (AGenre == GS_ExclusionInternat) return {RepasSoir};
  return {};
}

}  // namespace

TXiSanction& TServiceSanction::Sanctions() const {
  return TableDeBase<TXiSanction>(Base());
}

TXiRelationSanctionSanctionsPrecedentes& TServiceSanction::Liens() const {
  return TableDeBase<TXiRelationSanctionSanctionsPrecedentes>(Base());
}

// The query object is looked up at each call and its absence is an error here, whereas
// SynchroniserRepas tolerates a base without the regime queries.
TRequetesSanction& TServiceSanction::Requetes() const {
  TRequetesSanction* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesSanction>();
  if (!requetes) throw Exception("Requêtes absentes TRequetesSanction");
  return *requetes;
}

// The time of day is cut off so that today compares equal to a date stored as a whole day:
// 45000.75 becomes 45000. Without it, today's meals would count as past in SynchroniserRepas.
TDateTime TServiceSanction::Aujourdhui() const {
  return std::floor(FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant());
}

TDateTime TServiceSanction::PremiereDate() const {
  return ParametresDeBase<TParametresAnnee>(Base()).GetPremiereDate();
}

TDateTime TServiceSanction::DerniereDate() const {
  return ParametresDeBase<TParametresAnnee>(Base()).GetDerniereDate();
}

// Adds up the suspended days of the previous sanctions linked to this one, which it brings back
// into force: links to 2 and 1.5 suspended days give 3.5. Links to rows that no longer exist are
// passed over, and no link gives 0.
float TServiceSanction::SursisRevoques(uint32_t ASanction, bool* AEncoreSuspendue) const {
  float total = 0;
  const std::vector<uint32_t> precedentes = Liens().PrecedentesDeSanction(ASanction);
  for (const uint32_t precedente : precedentes)
    if (Sanctions().ArticleExiste(precedente)) total += Sanctions().Donnees(precedente).DureeSursis;
  // Only the first linked sanction decides whether the suspension still holds. With no link, or
  // when that row is gone, the answer is false.
  if (AEncoreSuspendue)
    *AEncoreSuspendue = !precedentes.empty() && Sanctions().ArticleExiste(precedentes.front()) &&
                        Sanctions().Donnees(precedentes.front()).Sursis != GSU_SursisLeve;
  return total;
}

// Works on the caller's copy of the row and stores nothing, so the caller must write it back. The
// kind and the revoked days are looked up by number in the tables, not taken from ALigne.
void TServiceSanction::RecalculerDateFin(uint32_t ASanction, TypeSanction& ALigne) const {
  TypeDureeSanction duree;
  duree.ExclusionTemporaire = EstExclusionTemporaire(Sanctions().GenreSanction(ASanction));
  duree.DateDebut = ALigne.DateDebut;
  duree.DateFin = ALigne.DateFin;
  duree.NombreDeJours = ALigne.NombreDeJours;
  duree.DureeSursis = ALigne.DureeSursis;
  duree.SursisRevoques = SursisRevoques(ASanction);
  duree.DerniereDate = DerniereDate();
  ALigne.DateFin = DateFinSanction(duree);
}

// Adds or removes the planned meal absences that one state of the row implies. ALigne is passed
// apart from the number because a removal must be given the row as it was before the change, and
// an addition the row as stored after it.
void TServiceSanction::SynchroniserRepas(uint32_t ASanction, const TypeSanction& ALigne,
                                         TypeGenreActionEtatAbsenceRepas AAction) {
  auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(Base());
  // One managed meal, lunch or dinner, is enough to go on. A base without this configuration has
  // nothing to synchronise.
  if (!configuration || (!configuration->GetActivationGestionDemiPension(RepasMidi) &&
                         !configuration->GetActivationGestionDemiPension(RepasSoir)))
    return;
  auto* natures = TableDeBaseSiPresente<TXiNatureSanction>(Base());
  // A start of 0 means the sanction is not carried out, so it holds no meal. ModifierSursis and
  // ModifierDureeSursis count on this when they clear the dates of a total suspension.
  if (!natures || !natures->ArticleExiste(ALigne.NumeroNatureSanction) || ALigne.DateDebut <= 0)
    return;
  const TypeGenreSanction genre = natures->Donnees(ALigne.NumeroNatureSanction).GenreSanction;
  const std::vector<TypeGenreRepasEleve> repas = RepasDuGenre(genre);
  if (repas.empty()) return;
  bool encoreSuspendue = false;
  // The days really served: 5 days with 4 suspended leave 1, and 2 revoked days bring that to 3.
  // The figure is used only to recognise a one-day sanction; longer ones take their days from the
  // two dates.
  float jours = ALigne.NombreDeJours;
  if (ALigne.Sursis == GSU_SursisPartiel || ALigne.Sursis == GSU_SursisTotal)
    jours -= ALigne.DureeSursis;
  const float revoques = SursisRevoques(ASanction, &encoreSuspendue);
  // An addition leaves the revoked days out while the first previous sanction is still suspended.
  // A removal counts them in either case.
  if (AAction != tGEAR_Ajoute || !encoreSuspendue) jours += revoques;
  std::vector<TDateTime> dates;
  // One day served gives the start date alone, even if the end is later. Otherwise each day from
  // start to end counts, both included: 100 to 102 gives 100, 101 and 102. Without an end date the
  // list stays empty.
  if (jours == 1)
    dates.push_back(ALigne.DateDebut);
  else if (ALigne.DateFin > 0)
    for (TDateTime date = std::floor(ALigne.DateDebut); date <= ALigne.DateFin; date += 1)
      dates.push_back(date);
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  TRequetesRegimeEleve* regimes = base.Requetes<TRequetesRegimeEleve>();
  auto* controles = TableDeBaseSiPresente<TXiControleDemiPension>(Base());
  const TDateTime aujourdhui = Aujourdhui();
  for (const TDateTime date : dates)
    for (const TypeGenreRepasEleve unRepas : repas) {
      // Only a pupil enrolled for this meal on this very day gets or loses a planned absence, so
      // the test is made for each date and meal, not once for the sanction.
      if (!regimes || !regimes->EstInscritAuRepas(ALigne.NumeroEleve, unRepas, date)) continue;
      if (AAction == tGEAR_Enleve) {
        // Before an absence is removed, the other kinds that keep the same meal are looked up for
        // that day. Taking off a half-board exclusion thus leaves lunch planned as missed if an
        // exclusion from the school covers the date too.
        bool couvert = false;
        for (const TypeGenreSanction autre : GenresCouvrantRepas(unRepas))
          if (autre != genre &&
              Requetes().SanctionDEleveALaDate(ALigne.NumeroEleve, autre,
                                               TypeDemiJournees{Matin, ApresMidi}, date) != 0)
            couvert = true;
        if (couvert) continue;
      }
      // Past days and days whose half-board control has already been made are left as they are.
      // Today still counts as open until it has a control.
      if (date < aujourdhui || (controles && controles->ControleDuJour(date) != 0)) continue;
      try {
        ServiceDe<IServiceAbsenceRepas>(*this)->CreerSupprimerOuModifierPourEleveNumeroALaDate(
            ALigne.NumeroEleve, date, unRepas, EAR_Prevue, AAction, true);
      } catch (const Exception&) {
        // The canteen refusing a planned absence leaves the sanction as it is.
      }
    }
}

// The common path for changes that may move meals. The removal needs the old dates, nature and
// pupil, so it comes before AChangement, which works on a copy; the addition comes after the row
// is stored.
void TServiceSanction::ModifierAvecRepas(uint32_t ASanction,
                                         const std::function<void(TypeSanction&)>& AChangement,
                                         bool AVerifierModifiable) {
  if (AVerifierModifiable) VerifierArticleModifiable(*this, Sanctions(), ASanction);
  TypeSanction ligne;
  Sanctions().LireArticle(ASanction, ligne);
  SynchroniserRepas(ASanction, ligne, tGEAR_Enleve);
  AChangement(ligne);
  Sanctions().Modifier(ASanction, ligne);
  // The row is read again from the table, so the absences follow what was stored and not the local
  // copy.
  SynchroniserRepas(ASanction, Sanctions().Donnees(ASanction), tGEAR_Ajoute);
}

// A permanent exclusion starting within the school year runs to its last day, and the pupil's
// leaving date becomes its start. A start of 0 clears the end and passes 0 as the leaving date.
// Any other start outside the year changes nothing.
void TServiceSanction::AppliquerExclusionDefinitive(uint32_t ASanction) {
  if (Sanctions().GenreSanction(ASanction) != GS_ExclusionDefinitive) return;
  const TypeSanction& ligne = Sanctions().Donnees(ASanction);
  // Start and pupil are copied out first, because ModifierDateFin below rewrites the row that
  // ligne refers to.
  const TDateTime debut = ligne.DateDebut;
  const uint32_t eleve = ligne.NumeroEleve;
  TDateTime fin = 0;
  if (debut >= PremiereDate() && debut <= DerniereDate())
    fin = DerniereDate();
  else if (debut != 0)
    return;
  ServiceDe<IServiceSanction>(*this)->ModifierDateFin(ASanction, fin);
  ServiceDe<IServiceEleve>(*this)->ModifierDateSortieEtablissement(eleve, debut, true, false);
}

// Publication is only ever switched on here. An object that is not published leaves the sanction's
// own flag alone, even if an earlier object had switched it on.
void TServiceSanction::PublierSelonObjetDossier(uint32_t ASanction, uint32_t AObjetDossier) {
  auto* objets = TableDeBaseSiPresente<TXiObjetDossier>(Base());
  if (objets && objets->ArticleExiste(AObjetDossier) &&
      objets->Donnees(AObjetDossier).PublicationWeb)
    ModifierPublicationWeb(ASanction, true);
}

// Sets the length from the dates, counting the days with at least one worked half-day: from a
// Friday to a Monday with a closed weekend gives 2. Call it after the dates have been stored,
// since it reads them from the table.
void TServiceSanction::RecompterJours(uint32_t ASanction) {
  const TypeSanction& ligne = Sanctions().Donnees(ASanction);
  TRequetesPlaces& places = *dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesPlaces>();
  int32_t jours = 0;
  for (TDateTime date = std::floor(ligne.DateDebut); date <= ligne.DateFin; date += 1)
    if (places.DemiJourneeOuvreeDeDate(0, true, date) ||
        places.DemiJourneeOuvreeDeDate(1, true, date))
      ++jours;
  // The length is never below 1, even if no day in the range is worked. The end date is not
  // recalculated, as the count has just been derived from it.
  ModifierNombreDeJour(ASanction, static_cast<float>(std::max(jours, 1)), false);
}

void TServiceSanction::RetirerDesDossiers(uint32_t ASanction) {
  SupprimerElementsDossierDEvenement(*this, GE_Sanction, ASanction);
}

// ASanction is completed in place, so the caller also sees the templates and the length filled in
// here.
void TServiceSanction::Creer(TypeSanction& ASanction, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    Sanctions().VerifierReferences(&ASanction);
    if (ASanction.NumeroNatureSanction != 0) {
      TypeNatureSanction nature;
      TableDeBase<TXiNatureSanction>(Base()).LireArticle(ASanction.NumeroNatureSanction, nature);
      // The nature supplies the letter and SMS templates only where the caller left them at 0; a
      // template chosen by the caller is kept.
      if (ASanction.NumeroLettreType == 0) ASanction.NumeroLettreType = nature.NumeroLettreType;
      if (ASanction.NumeroSMSType == 0) ASanction.NumeroSMSType = nature.NumeroSMSType;
    }
    // A missing length comes from the dates, both ends included: 100 to 104 gives 5. These are
    // calendar days, closed ones too, which is why the day toggle calls RecompterJours after
    // creating a range.
    if (ASanction.NombreDeJours == 0 && ASanction.DateFin > 0 && ASanction.DateDebut > 0)
      ASanction.NombreDeJours =
          static_cast<float>(std::trunc(ASanction.DateFin - ASanction.DateDebut) + 1);
    // The row has to be stored before the next three steps, which all work from its number and
    // read it back from the table.
    ANumeroCree = Sanctions().Creer(ASanction);
    SynchroniserRepas(ANumeroCree, Sanctions().Donnees(ANumeroCree), tGEAR_Ajoute);
    AppliquerExclusionDefinitive(ANumeroCree);
    PublierSelonObjetDossier(ANumeroCree, Sanctions().Donnees(ANumeroCree).NumeroObjetDossier);
    return {};
  });
}

// ANumeroObjetDossier goes to the file only. The row keeps the object already set in ASanction, so
// a caller that wants the two to agree must set both.
void TServiceSanction::CreerAvecDossier(TypeSanction& ASanction, uint32_t ANumeroObjetDossier,
                                        uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The file element refers to the sanction by number, so the row is created first.
    Creer(ASanction, ANumeroCree);
    uint32_t dossier = 0;
    ServiceDe<IServiceDossier>(*this)->CreerPourElementDeGenre(
        GE_Sanction, ANumeroCree, ANumeroObjetDossier, ANumeroProfesseur, 0, dossier);
    return {};
  });
}

// The whole row is replaced except Ident, which is taken from the stored row so that a value in
// ASanction cannot change it.
void TServiceSanction::Modifier(uint32_t ANumeroSanction, TypeSanction& ASanction) {
  ModifierAvecRepas(ANumeroSanction, [&](TypeSanction& ALigne) {
    const uint32_t ident = ALigne.Ident;
    ALigne = ASanction;
    ALigne.Ident = ident;
  });
}

void TServiceSanction::ModifierIndividu(uint32_t ANumeroSanction,
                                        TypeGenreIndividuAuteur AGenreIndividu,
                                        uint32_t ANumeroIndividu) {
  ModifierChampService(
      *this, Sanctions(), ANumeroSanction,
      [&](TypeSanction& ALigne) {
        // Kind and number are written together because the number is a row of the table that the
        // kind designates; one without the other would point to the wrong person.
        ALigne.GenreIndividu = AGenreIndividu;
        ALigne.NumeroIndividu = ANumeroIndividu;
      },
      true);
}

void TServiceSanction::ModifierDateEffective(uint32_t ANumeroSanction, TDateTime ADate) {
  ModifierAvecRepas(ANumeroSanction, [&](TypeSanction& ALigne) { ALigne.DateEffective = ADate; });
}

void TServiceSanction::ModifierLettreType(uint32_t ANumeroSanction, uint32_t ANumeroLettreType) {
  // The template is checked before the sanction is touched. The setter that follows changes no
  // date or nature, so the meals need no synchronising.
  TableDeBase<TXiLettreType>(Base()).VerifierArticleExiste(ANumeroLettreType, true);
  ModifierChampService(*this, Sanctions(), ANumeroSanction,
                       [&](TypeSanction& ALigne) { ALigne.NumeroLettreType = ANumeroLettreType; });
}

void TServiceSanction::ModifierSMSType(uint32_t ANumeroSanction, uint32_t ANumeroSMSType) {
  TableDeBase<TXiSMSType>(Base()).VerifierArticleExiste(ANumeroSMSType, true);
  ModifierChampService(*this, Sanctions(), ANumeroSanction,
                       [&](TypeSanction& ALigne) { ALigne.NumeroSMSType = ANumeroSMSType; });
}

// The array forms call the single form for each sanction, so they keep its checks, and leave the
// handling of errors to AOption.
#define CALVANE_SANCTION_TABLEAU(Nom, Type, Parametre, Unitaire)                                \
  TRef<IResultat> TServiceSanction::Nom(const std::vector<uint32_t>& ATableauSanctions,         \
                                        Type Parametre, TypeOptionOperationTableau AOption) {   \
    return ModifierTableauService(ATableauSanctions, AOption, Sanctions(),                      \
                                  [&](uint32_t ASanction) { Unitaire(ASanction, Parametre); }); \
  }
CALVANE_SANCTION_TABLEAU(ModifierLettreTypeTableau, uint32_t, ANumeroLettreType, ModifierLettreType)
CALVANE_SANCTION_TABLEAU(ModifierSMSTypeTableau, uint32_t, ANumeroSMSType, ModifierSMSType)
CALVANE_SANCTION_TABLEAU(ModifierEtatLettreEnvoyeeDuTableau, bool, ALettreEnvoyee,
                         ModifierEtatLettreEnvoyee)
CALVANE_SANCTION_TABLEAU(ModifierEtatSMSEnvoyeDuTableau, bool, ASMSEnvoye, ModifierEtatSMSEnvoye)
CALVANE_SANCTION_TABLEAU(ModifierPublicationWebTableau, bool, APublicationWeb,
                         ModifierPublicationWeb)
#undef CALVANE_SANCTION_TABLEAU

// A setter of one field: the modifiable check where asked, no transaction.
#define CALVANE_SANCTION_SETTER(Nom, Type, Parametre, Champ, Modifiable)      \
  void TServiceSanction::Nom(uint32_t ANumeroSanction, Type Parametre) {      \
    ModifierChampService(                                                     \
        *this, Sanctions(), ANumeroSanction,                                  \
        [&](TypeSanction& ALigne) { ALigne.Champ = Parametre; }, Modifiable); \
  }
CALVANE_SANCTION_SETTER(ModifierPersonnel, uint32_t, ANumeroPersonnel, NumeroPersonnel, false)
CALVANE_SANCTION_SETTER(ModifierDateDemande, TDateTime, ADate, DateDemande, true)
CALVANE_SANCTION_SETTER(ModifierCommentaire, const std::string&, ACommentaire, Commentaire, false)
CALVANE_SANCTION_SETTER(ModifierEtatLettreEnvoyee, bool, ALettreEnvoyee, LettreEnvoyee, false)
CALVANE_SANCTION_SETTER(ModifierEtatSMSEnvoye, bool, ASMSEnvoye, SMSEnvoye, false)
CALVANE_SANCTION_SETTER(ModifierCirconstances, const std::string&, ACirconstance, Circonstances,
                        true)
CALVANE_SANCTION_SETTER(ModifierStructureAccueil, uint32_t, ANumeroStructureAccueil,
                        NumeroStructureAccueil, true)
CALVANE_SANCTION_SETTER(ModifierPublicationWeb, bool, APublicationWeb, PublicationWeb, true)
#undef CALVANE_SANCTION_SETTER

void TServiceSanction::ModifierObjetDossier(uint32_t ANumeroSanction,
                                            uint32_t ANumeroObjetDossier) {
  // The files that contain the sanction are moved to the new object along with the row, so that
  // both name the same one. A base without file elements just changes the row.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeSanction ligne;
    Sanctions().LireArticle(ANumeroSanction, ligne);
    if (auto* elements = TableDeBaseSiPresente<TXiElementDossier>(Base()))
      if (const std::vector<uint32_t> dossiers =
              elements->DossiersDEvenement(ANumeroSanction, GE_Sanction);
          !dossiers.empty())
        ServiceDe<IServiceDossier>(*this)->ModifierObjetDossierTableau(
            dossiers, ANumeroObjetDossier, OOT_AnnulerSiErreur);
    ligne.NumeroObjetDossier = ANumeroObjetDossier;
    Sanctions().Modifier(ANumeroSanction, ligne);
    TableDeBase<TXiObjetDossier>(Base()).VerifierArticleExiste(ANumeroObjetDossier, false);
    // Done last because it writes the publication flag through its own setter: storing the copy in
    // ligne after it would bring the old flag back.
    PublierSelonObjetDossier(ANumeroSanction, ANumeroObjetDossier);
    return {};
  });
}

// The nature decides which meals are kept. Going from a half-board to a boarding exclusion first
// takes off lunch and dinner with the old nature, then plans dinner alone with the new one.
void TServiceSanction::ModifierNature(uint32_t ANumeroSanction, uint32_t ANumeroNatureSanction) {
  ModifierAvecRepas(ANumeroSanction, [&](TypeSanction& ALigne) {
    ALigne.NumeroNatureSanction = ANumeroNatureSanction;
  });
}

// Takes the end as given and leaves NombreDeJours alone. The day toggle therefore calls
// RecompterJours after it.
void TServiceSanction::ModifierDateFin(uint32_t ANumeroSanction, TDateTime ADate) {
  ModifierAvecRepas(ANumeroSanction, [&](TypeSanction& ALigne) { ALigne.DateFin = ADate; });
}

// ARecalculDateDeFin applies to kinds other than GS_Responsabilisation. For that kind, an end left
// before the new start moves by the same number of days, up to the last day of the year: 100 to
// 104 moved to 110 ends on 114.
void TServiceSanction::ModifierDateDebut(uint32_t ANumeroSanction, TDateTime ADate,
                                         bool ARecalculDateDeFin) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeSanction ligne;
    Sanctions().LireArticle(ANumeroSanction, ligne);
    SynchroniserRepas(ANumeroSanction, ligne, tGEAR_Enleve);
    // The old start is needed below to work out by how many days the end moves.
    const TDateTime ancienDebut = ligne.DateDebut;
    ligne.DateDebut = ADate;
    // Without a start there can be no end either, so both are cleared together and no meal stays
    // planned.
    if (ADate == 0) {
      ligne.DateFin = 0;
    } else if (Sanctions().GenreSanction(ANumeroSanction) == GS_Responsabilisation) {
      // A measure keeps its length: its end moves with its start.
      if (ligne.DateFin > 0 && ligne.DateFin < ADate)
        ligne.DateFin = std::min(DerniereDate(), ligne.DateFin + ADate - ancienDebut);
    } else if (ARecalculDateDeFin) {
      // A missing or overtaken end first gets a value from the length: 3 days from 110 end on 112,
      // and less than a day ends on the start itself. RecalculerDateFin then passes it on with the
      // suspension and the revoked days.
      if (ligne.DateFin == 0 || ligne.DateFin < ADate)
        ligne.DateFin = ligne.NombreDeJours >= 1 ? ADate + ligne.NombreDeJours - 1 : ADate;
      RecalculerDateFin(ANumeroSanction, ligne);
    }
    Sanctions().Modifier(ANumeroSanction, ligne);
    // Reads the start from the table, so it must follow the write above. It may itself change the
    // end date, so the meals below are planned from the row read again.
    AppliquerExclusionDefinitive(ANumeroSanction);
    SynchroniserRepas(ANumeroSanction, Sanctions().Donnees(ANumeroSanction), tGEAR_Ajoute);
    return {};
  });
}

// ARecalculDateDeFin is false when the length was itself counted from the dates, as in
// RecompterJours; recalculating there could move the end that was just set.
void TServiceSanction::ModifierNombreDeJour(uint32_t ANumeroSanction, float ANombredeJours,
                                            bool ARecalculDateDeFin) {
  ModifierAvecRepas(
      ANumeroSanction,
      [&](TypeSanction& ALigne) {
        ALigne.NombreDeJours = ANombredeJours;
        if (ARecalculDateDeFin) RecalculerDateFin(ANumeroSanction, ALigne);
      },
      true);
}

void TServiceSanction::ModifierDemiJourneeDebut(uint32_t ANumeroSanction,
                                                TypeDemiJournee ADemiJourneeDebut) {
  ModifierChampService(*this, Sanctions(), ANumeroSanction, [&](TypeSanction& ALigne) {
    ALigne.DemiJourneeDebut = ADemiJourneeDebut;
    RecalculerDateFin(ANumeroSanction, ALigne);
  });
}

// Lifting a suspension leaves this sanction's meals alone. The other values take them off with the
// old row and plan them again with the new one.
void TServiceSanction::ModifierSursis(uint32_t ANumeroSanction, TypeGenreSursis ASursis) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Sanctions(), ANumeroSanction);
    TypeSanction ligne;
    Sanctions().LireArticle(ANumeroSanction, ligne);
    if (ASursis != GSU_SursisLeve) SynchroniserRepas(ANumeroSanction, ligne, tGEAR_Enleve);
    // No suspension means no suspended days and no date at which it ends; both are reset so that
    // no stale duration is subtracted later.
    if (ASursis == GSU_SansSursis) {
      ligne.DureeSursis = 0;
      ligne.DateDeFinDeSursis = 0;
    } else if (ASursis == GSU_SursisTotal) {
      // The exclusion is not carried out.
      ligne.DureeSursis = ligne.NombreDeJours + SursisRevoques(ANumeroSanction);
      // With the start at 0, the call that plans the meals at the end adds nothing, so the
      // absences removed above stay removed.
      ligne.DateDebut = 0;
      ligne.DateFin = 0;
    }
    ligne.Sursis = ASursis;
    // A total suspension has just cleared the dates, and recalculating could give the sanction an
    // end again.
    if (ligne.DateDebut > 0) RecalculerDateFin(ANumeroSanction, ligne);
    Sanctions().Modifier(ANumeroSanction, ligne);
    // The same condition as for the removal above: the two calls go as a pair, or absences would
    // be taken off without being planned again.
    if (ASursis != GSU_SursisLeve)
      SynchroniserRepas(ANumeroSanction, Sanctions().Donnees(ANumeroSanction), tGEAR_Ajoute);
    return {};
  });
}

// The kind of suspension follows from its length. With 5 days and 2 revoked the total is 7: a
// suspension of 7 or more is total and stored as 7, 3 is partial, and 0 means none.
void TServiceSanction::ModifierDureeSursis(uint32_t ANumeroSanction, float ADureeSursis) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Sanctions(), ANumeroSanction);
    TypeSanction ligne;
    Sanctions().LireArticle(ANumeroSanction, ligne);
    // The revoked days count towards the total, since they are served with this sanction and must
    // be suspended too before nothing is left to carry out.
    const float total = ligne.NombreDeJours + SursisRevoques(ANumeroSanction);
    SynchroniserRepas(ANumeroSanction, ligne, tGEAR_Enleve);
    if (ADureeSursis >= total) {
      ligne.Sursis = GSU_SursisTotal;
      ligne.DureeSursis = total;
      ligne.DateDebut = 0;
      ligne.DateFin = 0;
    } else if (ADureeSursis != 0) {
      ligne.Sursis = GSU_SursisPartiel;
      ligne.DureeSursis = ADureeSursis;
    } else {
      ligne.Sursis = GSU_SansSursis;
      ligne.DureeSursis = 0;
    }
    if (ligne.DateDebut > 0) RecalculerDateFin(ANumeroSanction, ligne);
    Sanctions().Modifier(ANumeroSanction, ligne);
    SynchroniserRepas(ANumeroSanction, Sanctions().Donnees(ANumeroSanction), tGEAR_Ajoute);
    return {};
  });
}

// A suspension cannot end before the sanction was asked for: with a request dated 200, an end of
// 199 is stored as 0, while 200 is kept.
void TServiceSanction::ModifierDateDeFinDeSursis(uint32_t ANumeroSanction,
                                                 TDateTime ADateDeFinDeSursis) {
  ModifierChampService(
      *this, Sanctions(), ANumeroSanction,
      [&](TypeSanction& ALigne) {
        ALigne.DateDeFinDeSursis =
            ADateDeFinDeSursis >= ALigne.DateDemande ? ADateDeFinDeSursis : 0;
      },
      true);
}

// Toggles one day for a pupil. A day already held by the same nature and object is freed; a day
// held by another sanction of that kind is taken from it and given to the new one; a free day is
// added, joined to a matching neighbour where there is one.
void TServiceSanction::AjouterModifierOuSupprimerDeLEleveALaDate(uint32_t ANumeroEleve,
                                                                 TDateTime ADate,
                                                                 uint32_t ANumeroNatureSanction,
                                                                 uint32_t ANumeroObjetDossier,
                                                                 uint32_t ANumeroProfesseur) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& natures = TableDeBase<TXiNatureSanction>(Base());
    // A nature that does not exist is looked up as GS_Autre_Sanction.
    const TypeGenreSanction genre = natures.ArticleExiste(ANumeroNatureSanction)
                                        ? natures.Donnees(ANumeroNatureSanction).GenreSanction
                                        : GS_Autre_Sanction;
    TRequetesPlaces& places = *dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesPlaces>();
    const TDateTime premiere = PremiereDate(), derniere = DerniereDate();
    // The neighbour is the previous open day, so that a sanction can be joined across a closed
    // weekend. If the search gives back ADate itself, the day before is used; precedent stays
    // equal to ADate only on the first day of the year, meaning no neighbour.
    TDateTime precedent = ADate > premiere ? places.DateJourOuvreValide(true, ADate - 1) : ADate;
    if (precedent == ADate && premiere != ADate) precedent = ADate - 1;
    // The same on the other side: suivant stays equal to ADate only on the last day of the year.
    TDateTime suivant = ADate < derniere ? places.DateJourOuvreValide(false, ADate + 1) : ADate;
    if (suivant == ADate && derniere != ADate) suivant = ADate + 1;
    const TypeDemiJournees journee{Matin, ApresMidi};
    // The search goes by kind, and several natures may share one kind. That is why meme then
    // compares nature and object before a sanction is treated as the same.
    const auto couvrant = [&](TDateTime ADateCouverte) {
      return Requetes().SanctionDEleveALaDate(ANumeroEleve, genre, journee, ADateCouverte);
    };
    // The day and its two neighbours are looked up before anything is changed, as the edits below
    // move the ranges these searches rely on.
    const uint32_t actuelle = couvrant(ADate);
    const uint32_t avant = precedent != ADate ? couvrant(precedent) : 0;
    const uint32_t apres = suivant != ADate ? couvrant(suivant) : 0;
    const auto meme = [&](uint32_t ASanction) {
      return ASanction != 0 &&
             Sanctions().Donnees(ASanction).NumeroNatureSanction == ANumeroNatureSanction &&
             Sanctions().Donnees(ASanction).NumeroObjetDossier == ANumeroObjetDossier;
    };
    // Worked out now because the block below may delete the row that meme reads.
    const bool memeActuelle = meme(actuelle);
    if (actuelle != 0) {
      // A copy, not a reference: the calls below rewrite or delete the stored row while its old
      // dates and numbers are still needed.
      const TypeSanction ligne = Sanctions().Donnees(actuelle);
      if (ligne.NombreDeJours == 1) {
        Supprimer(actuelle);
      } else if (ligne.DateDebut < ADate && ADate < ligne.DateFin) {
        // A day in the middle splits the sanction. For 10 to 14 with day 12 removed and all days
        // open, the existing row ends on 11 and a second one runs from 13 to 14.
        ModifierDateFin(actuelle, precedent);
        RecompterJours(actuelle);
        // The second part takes over the pupil, nature, object and request date; its other fields
        // start from the defaults of a new row.
        TypeSanction suite = Sanctions().NouvelArticle();
        suite.NumeroEleve = ligne.NumeroEleve;
        suite.NumeroNatureSanction = ligne.NumeroNatureSanction;
        suite.NumeroObjetDossier = ligne.NumeroObjetDossier;
        suite.DateDemande = ligne.DateDemande;
        suite.DateDebut = suivant;
        suite.DateFin = ligne.DateFin;
        uint32_t creee = 0;
        CreerAvecDossier(suite, ligne.NumeroObjetDossier, ANumeroProfesseur, creee);
        // Creer filled in the length in calendar days, so it is counted again in worked days.
        RecompterJours(creee);
      } else if (ADate == ligne.DateDebut) {
        // Taking off the first day moves the start to the next open day. The recalculation is off
        // so that the end stays where it was.
        ModifierDateDebut(actuelle, places.DateJourOuvreValide(false, ligne.DateDebut + 1), false);
        RecompterJours(actuelle);
      } else if (ADate == ligne.DateFin) {
        // Taking off the last day moves the end back to the previous open day.
        ModifierDateFin(actuelle, places.DateJourOuvreValide(true, ligne.DateFin - 1));
        RecompterJours(actuelle);
      }
    }
    // If the day already had this nature and object, freeing it was the whole request. Otherwise
    // the day still has to be given to the new sanction.
    if (!memeActuelle) {
      // Filling the gap between two matching sanctions joins them: 10 to 11 and 13 to 15, with day
      // 12 added, become 10 to 15. The end of the later one is read before that row is deleted.
      if (avant != 0 && apres != 0 && avant != apres && meme(avant) && meme(apres)) {
        ModifierDateFin(avant, Sanctions().Donnees(apres).DateFin);
        Supprimer(apres);
        RecompterJours(avant);
      } else if (avant != 0 && avant != apres && meme(avant)) {
        // Only the earlier neighbour matches: its end is extended to the day.
        ModifierDateFin(avant, ADate);
        RecompterJours(avant);
      } else if (apres != 0 && apres != avant && meme(apres)) {
        // Only the later neighbour matches: its start is brought forward to the day, with the end
        // left alone.
        ModifierDateDebut(apres, ADate, false);
        RecompterJours(apres);
      } else {
        // No neighbour to join, so the day gets a row of its own. Its length is not set here
        // because Creer derives 1 from the two equal dates.
        TypeSanction nouvelle = Sanctions().NouvelArticle();
        nouvelle.NumeroEleve = ANumeroEleve;
        nouvelle.NumeroNatureSanction = ANumeroNatureSanction;
        nouvelle.NumeroObjetDossier = ANumeroObjetDossier;
        nouvelle.DateDebut = ADate;
        nouvelle.DateFin = ADate;
        // A new sanction is requested today, unlike the second half of a split, which keeps the
        // request date of the original.
        nouvelle.DateDemande = Aujourdhui();
        uint32_t creee = 0;
        CreerAvecDossier(nouvelle, ANumeroObjetDossier, ANumeroProfesseur, creee);
      }
    }
    return {};
  });
}

// The row is kept without its pupil. It leaves the files first, and the planned meals are taken
// off while the row still holds the pupil's number.
void TServiceSanction::DepersonnaliserTableau(const std::vector<uint32_t>& ATableauSanctions,
                                              TypeOptionOperationTableau /*AOption*/) {
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t sanction : ATableauSanctions) {
      RetirerDesDossiers(sanction);
      ModifierAvecRepas(sanction, [](TypeSanction& ALigne) { ALigne.NumeroEleve = 0; });
    }
    return {};
  });
}

// The row goes last: the files, links and meals are found through it or its number, and would
// otherwise be left pointing at a sanction that no longer exists.
void TServiceSanction::Supprimer(uint32_t ANumeroSanction) {
  EnTransaction([&]() -> TRef<IResultat> {
    Sanctions().VerifierArticleExiste(ANumeroSanction, false);
    RetirerDesDossiers(ANumeroSanction);
    // The links that name it, as the sanction and as a previous one.
    std::vector<uint32_t> liens = Liens().RelationsDeSanction(ANumeroSanction);
    // A sanction can stand on either side of a link, so both lists are joined and deleted in one
    // call.
    for (const uint32_t lien : Liens().RelationsDePrecedente(ANumeroSanction))
      liens.push_back(lien);
    if (!liens.empty())
      ServiceDe<IServiceRelationSanctionSanctionsPrecedentes>(*this)->SupprimerTableau(
          liens, OOT_AnnulerSiErreur);
    // The removal reads the nature, dates and pupil from the stored row, so it has to run before
    // the row is deleted.
    SynchroniserRepas(ANumeroSanction, Sanctions().Donnees(ANumeroSanction), tGEAR_Enleve);
    AvantSuppressionEvenementVS(*this, GEVS_Sanction, ANumeroSanction);
    Sanctions().Supprimer(ANumeroSanction);
    return {};
  });
}

// Each row goes through Supprimer, so files, links and meals are cleaned up as for a single
// deletion.
TRef<IResultat> TServiceSanction::SupprimerTableau(const std::vector<uint32_t>& ATableauSanctions,
                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauSanctions, AOption, Sanctions(),
                                 [&](uint32_t ASanction) { Supprimer(ASanction); });
}

TRef<IResultat> TServiceSanction::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTousService(AOption, Sanctions(),
                              [&](uint32_t ASanction) { Supprimer(ASanction); });
}

// The purge goes by DateEffective, not by the start or the request date. A sanction dated exactly
// on the limit is included.
void TServiceSanction::SupprimerToutesLesSanctionsDePlusDUnAn() {
  const TDateTime limite = JourUnAnEtUnJourAvant(Aujourdhui());
  // The numbers are gathered first and deleted after the loop, so the table does not change while
  // it is being read.
  std::vector<uint32_t> anciennes;
  for (const uint32_t sanction : Sanctions().ListeNumeros()) {
    const TDateTime date = Sanctions().Donnees(sanction).DateEffective;
    if (date >= 0 && date <= limite) anciennes.push_back(sanction);
  }
  // One sanction that cannot be deleted should not hold back the rest of the purge, hence the
  // option to continue. The result is not passed on to the caller.
  SupprimerTableau(anciennes, OOT_ContinuerSiErreur);
}

// Describes the interface to the generic proxy: which parameters are row numbers and which table
// they belong to. Methods and parameters are named by plain strings, so renaming one in the
// interface means changing it here too; the compiler will not notice.
void TServiceSanction::DeclarerProxies() {
  // Built once and shared by all instances. This works because the list holds only names; the
  // tables, which depend on the base, are attached below at each call.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste;
    for (const char* methode : {"Modifier",
                                "ModifierIndividu",
                                "ModifierDateEffective",
                                "ModifierLettreType",
                                "ModifierSMSType",
                                "ModifierObjetDossier",
                                "ModifierNature",
                                "ModifierPersonnel",
                                "ModifierDateDemande",
                                "ModifierDateDebut",
                                "ModifierDateFin",
                                "ModifierCommentaire",
                                "ModifierEtatLettreEnvoyee",
                                "ModifierEtatSMSEnvoye",
                                "ModifierNombreDeJour",
                                "ModifierDemiJourneeDebut",
                                "ModifierSursis",
                                "ModifierDureeSursis",
                                "ModifierDateDeFinDeSursis",
                                "ModifierCirconstances",
                                "ModifierStructureAccueil",
                                "ModifierPublicationWeb",
                                "Supprimer"})
      liste.push_back({methode, "ANumeroSanction", "Sanction"});
    // Here the numbers are the elements of an array, hence the suffix on the parameter name.
    for (const char* methode :
         {"ModifierLettreTypeTableau", "ModifierSMSTypeTableau",
          "ModifierEtatLettreEnvoyeeDuTableau", "ModifierEtatSMSEnvoyeDuTableau",
          "DepersonnaliserTableau", "ModifierPublicationWebTableau", "SupprimerTableau"})
      liste.push_back({methode, "ATableauSanctions.Elements", "Sanction"});
    liste.insert(
        liste.end(),
        {{"Creer", "ANumeroCree", "Sanction"},
         {"CreerAvecDossier", "ANumeroCree", "Sanction"},
         {"CreerAvecDossier", "ANumeroObjetDossier", "ObjetDossier"},
         {"CreerAvecDossier", "ANumeroProfesseur", "Professeur"},
         {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
         {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
         {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
         {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"},
         {"ModifierObjetDossier", "ANumeroObjetDossier", "ObjetDossier"},
         {"ModifierNature", "ANumeroNatureSanction", "NatureSanction"},
         {"ModifierPersonnel", "ANumeroPersonnel", "Personnel"},
         {"ModifierStructureAccueil", "ANumeroStructureAccueil", "StructureAccueil"},
         {"AjouterModifierOuSupprimerDeLEleveALaDate", "ANumeroEleve", "Eleve"},
         {"AjouterModifierOuSupprimerDeLEleveALaDate", "ANumeroNatureSanction", "NatureSanction"},
         {"AjouterModifierOuSupprimerDeLEleveALaDate", "ANumeroObjetDossier", "ObjetDossier"},
         {"AjouterModifierOuSupprimerDeLEleveALaDate", "ANumeroProfesseur", "Professeur"}});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceSanction>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  // Links each name used in the list to the table of this base. Several tables are fetched in the
  // form that allows for their absence, so a base without them can still declare its proxies.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Sanction", &Sanctions()},
                           {"ObjetDossier", TableDeBaseSiPresente<TXiObjetDossier>(Base())},
                           {"Professeur", base.TableDeGenreIndividu(GI_Professeur)},
                           {"LettreType", TableDeBaseSiPresente<TXiLettreType>(Base())},
                           {"SMSType", TableDeBaseSiPresente<TXiSMSType>(Base())},
                           {"NatureSanction", TableDeBaseSiPresente<TXiNatureSanction>(Base())},
                           {"StructureAccueil", TableDeBaseSiPresente<TXiStructureAccueil>(Base())},
                           {"Eleve", base.TableDeGenreIndividu(GI_Eleve)},
                           {"Personnel", TableDeBaseSiPresente<TXiPersonnel>(Base())}});
  // The table for ANumeroIndividu is not fixed: it depends on the kind passed beside it in
  // AGenreIndividu, so it is declared apart from the others.
  static const std::vector<TNumeroArticleParametre> auteurs = {
      {"ModifierIndividu", "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"}};
  DeclarerNumerosArticlesSelonGenre(description, auteurs, RuzBase(), "TypeGenreIndividuAuteur",
                                    TablesDuGenre<TypeGenreIndividuAuteur>(Base()));
  // These three methods receive a whole sanction row, not a number, so the parameter is declared
  // as an article of the sanction table.
  DeclarerArticleService(description, "Creer", "ASanction", RuzBase(), &Sanctions());
  DeclarerArticleService(description, "CreerAvecDossier", "ASanction", RuzBase(), &Sanctions());
  DeclarerArticleService(description, "Modifier", "ASanction", RuzBase(), &Sanctions());
}

}  // namespace calvane
