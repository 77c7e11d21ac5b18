/*
 * Keeps the planned sessions of a punishment: creation, field changes, postponement, deletion, and
 * entry from a selection on the timetable grid. Grid entry is the central path: it compares the
 * selected hours with the sessions they touch, then trims, splits, extends or removes those, adds
 * a new session if needed, and merges neighbours that meet. It closes by enforcing the
 * single-session rule and filling in a missing punishment length. The steps reuse the public
 * methods inside one transaction, and several of these open their own, so transactions nest. A
 * punishment of a programmable nature keeps a last, emptied row when removal goes through
 * SupprimerSousCondition.
 */
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Punition.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceReportPunition.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleProgrammationRetenue.h"

namespace calvane {

namespace {

// Clock times compared within a millisecond.
bool MemeHeure(TDateTime AGauche, TDateTime ADroite) {
  // Times are counted in days, so the bound is one day divided by its 86,400,000 milliseconds. It
  // absorbs the rounding error left by computing the same hour in two ways.
  return std::fabs(AGauche - ADroite) < 1.0 / 86400000;
}

// Whole minutes from one clock time to another, as a length.
TypeDuree DureeEntre(TDateTime ADebut, TDateTime AFin) {
  // A day has 1440 minutes: 9:00 to 10:30 is 0.0625 day, which gives 90. Rounding keeps a result
  // such as 89.9999 from becoming a broken length. An end before the start gives a negative
  // length, so callers pass the hours in order.
  return TypeDuree::Minutes(std::round((AFin - ADebut) * 1440));
}

int64_t MinutesDe(const TypeDuree& ADuree) {
  // Rounds to the nearest whole minute and does not truncate, so lengths can be added without
  // losing a minute to floating-point error.
  return std::llround(ADuree.EnUnites(1440));
}

// Who supervises: the teacher when there is one, else the staff member; (false, 0) for none.
std::pair<bool, uint32_t> Surveillant(const TypeProgrammationPunition& AProgrammation) {
  // The flag is part of the identity: teacher 12 and staff member 12 share a number but compare as
  // different supervisors. The teacher wins if both fields are filled.
  if (AProgrammation.NumeroProfesseurSurveillant != 0)
    return {true, AProgrammation.NumeroProfesseurSurveillant};
  return {false, AProgrammation.NumeroPersonnelSurveillant};
}

bool EstProgrammationVide(const TypeProgrammationPunition& AProgrammation) {
  // Length, state, comment and report are not looked at. A row that holds only those still counts
  // as empty, and grid entry may overwrite it.
  return AProgrammation.DateExecution <= 0 && AProgrammation.PlaceExecution == 0 &&
         AProgrammation.NumeroLieuDossier == 0 && AProgrammation.NumeroPersonnelSurveillant == 0 &&
         AProgrammation.NumeroProfesseurSurveillant == 0;
}

}  // namespace

TXiProgrammationPunition& TServiceProgrammationPunition::Programmations() const {
  return TableDeBase<TXiProgrammationPunition>(Base());
}

TXiPunition& TServiceProgrammationPunition::Punitions() const {
  return TableDeBase<TXiPunition>(Base());
}

TRequetesPunition& TServiceProgrammationPunition::Requetes() const {
  // The cast to a reference throws if the base is of another type, and missing queries raise the
  // exception below, so callers never get a null.
  TRequetesPunition* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesPunition>();
  if (!requetes) throw Exception("Requêtes absentes TRequetesPunition");
  return *requetes;
}

TypeInfosProgrammationRetenue TServiceProgrammationPunition::Creneau(
    uint32_t AProgrammation) const {
  TypeInfosProgrammationRetenue creneau;
  // Works out the start and end hours from the stored row at the moment of the call. After a
  // change of place or length the slot must be asked for again.
  Requetes().HorairesDeSeance(AProgrammation, false, creneau);
  return creneau;
}

std::vector<uint32_t> TServiceProgrammationPunition::ProgrammationsDePunition(
    uint32_t APunition) const {
  // Returns its own list, so callers can delete or merge rows while walking it. Numbers whose row
  // no longer exists are dropped, which lets callers read each row and rely on the count.
  std::vector<uint32_t> programmations;
  for (const uint32_t numero : Programmations().NumerosDePunition(APunition))
    if (Programmations().ArticleExiste(numero)) programmations.push_back(numero);
  return programmations;
}

void TServiceProgrammationPunition::CreerSurModele(
    TypeProgrammationPunition& AProgrammationPunition, uint32_t& ANumeroCree) {
  // Nothing is checked here beyond what the table itself does; the model must already carry its
  // punishment number.
  ANumeroCree = Programmations().Creer(AProgrammationPunition);
}

void TServiceProgrammationPunition::Creer(uint32_t ANumeroPunition, uint32_t& ANumeroCree) {
  // Zero is set first because a punishment whose nature cannot be programmed ends the call without
  // an exception. The caller recognises that case by the 0.
  ANumeroCree = 0;
  Punitions().VerifierArticleExiste(ANumeroPunition, false);
  if (!Punitions().NatureEstProgrammable(ANumeroPunition)) return;
  TypeProgrammationPunition programmation = Programmations().NouvelArticle();
  programmation.NumeroPunition = ANumeroPunition;
  ANumeroCree = Programmations().Creer(programmation);
}

void TServiceProgrammationPunition::GererSaisieProgrammationRetenue(uint32_t ANumeroPunition,
                                                                    TDateTime ADate,
                                                                    int32_t APlaceJourDebut,
                                                                    const TypeDuree& ADuree) {
  Punitions().VerifierArticleExiste(ANumeroPunition, false);
  // A punishment that cannot be programmed makes the entry a silent no-op. This is a different
  // test from the one on nature alone used by Creer.
  if (!Punitions().EstProgrammable(ANumeroPunition)) return;
  const TypeGenrePunition genre = Punitions().GenrePunition(ANumeroPunition);
  // Only these two kinds may hold several sessions. For the others, a split is refused and a new
  // session takes the place of the old one.
  const bool plusieurs = genre == GP_Retenues || genre == GP_TIG;
  const uint32_t placesParJour = ParametresDeBase<TParametresGrille>(Base()).GetPlacesParJour();
  // The analysis, the edits, the merge and the final checks form one unit. Some checks can only be
  // made on the result, so they throw after rows have already been changed.
  EnTransaction([&]() -> TRef<IResultat> {
    TUtilitaireMrvSaisieProgrammationRetenue analyseur(dynamic_cast<TBaseXiMrv&>(Base()));
    analyseur.Analyse(ANumeroPunition, ADate, APlaceJourDebut, ADuree);
    const TypeInfosProgrammationRetenue nouvelle = analyseur.SaisieProg();
    std::vector<uint32_t> impactees = analyseur.ProgrammationsImpacteesParLaNouvelleProgrammation();
    // Sorted by date, then by place in the day. The order matters because each pass of the loop
    // below resets the decision to create, so the last session touched settles it.
    std::sort(impactees.begin(), impactees.end(), [&](uint32_t AGauche, uint32_t ADroite) {
      const TypeProgrammationPunition& gauche = Programmations().Donnees(AGauche);
      const TypeProgrammationPunition& droite = Programmations().Donnees(ADroite);
      return std::pair(gauche.DateExecution, gauche.PlaceExecution) <
             std::pair(droite.DateExecution, droite.PlaceExecution);
    });
    // Removals are gathered and done after the loop, so that each impacted row is still there when
    // its hours are read.
    std::set<uint32_t> aSupprimer;
    bool creer = true;
    const TDateTime debut = nouvelle.HoraireDebut, fin = nouvelle.HoraireFin;
    for (const uint32_t numero : impactees) {
      const TypeInfosProgrammationRetenue existante = Creneau(numero);
      const TDateTime debutE = existante.HoraireDebut, finE = existante.HoraireFin;
      // Touching an existing session normally means editing it, so no new one is made. Only a
      // selection that overflows it on both sides turns creation back on.
      creer = false;
      if (MemeHeure(debut, debutE) && MemeHeure(fin, finE)) {
        // Selecting exactly an existing session removes it, so the same selection made twice adds
        // and then takes away.
        aSupprimer.insert(numero);
      } else if (debut > debutE && fin < finE && !MemeHeure(debut, debutE) &&
                 !MemeHeure(fin, finE)) {
        // The selection falls inside: what it leaves on each side stays.
        if (!plusieurs) throw TExceptionSaisieProgrammationRetenue(tEsPR_MonoSeance);
        // Copied before the edits, since the row is shortened next while its date, location and
        // supervisor are still needed. For a session from 9:00 to 12:00 and a selection from 10:00
        // to 11:00, the old row keeps 9:00 to 10:00 and a new row takes 11:00 to 12:00.
        const TypeProgrammationPunition ligne = Programmations().Donnees(numero);
        ModifierDureeExecution(numero, DureeEntre(debutE, debut));
        if (nouvelle.PlaceFin + 1 <= placesParJour) {
          TypeProgrammationPunition reste = Programmations().NouvelArticle();
          reste.NumeroPunition = ANumeroPunition;
          reste.DateExecution = ligne.DateExecution;
          // PlaceFin is the last selected place counted from 0, while stored places count from 1,
          // with 0 for none. If PlaceFin is 7, that place is stored as 8 and the remainder starts
          // at 9.
          reste.PlaceExecution = nouvelle.PlaceFin + 2;
          reste.DureeExecution = DureeEntre(fin, finE);
          reste.NumeroLieuDossier = ligne.NumeroLieuDossier;
          // Only one kind of supervisor is copied, with the same priority to the teacher as in
          // Surveillant. State, completion date, comment and report are not carried over to the
          // remainder.
          if (ligne.NumeroProfesseurSurveillant != 0)
            reste.NumeroProfesseurSurveillant = ligne.NumeroProfesseurSurveillant;
          else
            reste.NumeroPersonnelSurveillant = ligne.NumeroPersonnelSurveillant;
          uint32_t cree = 0;
          CreerSurModele(reste, cree);
        }
      } else if (debut < debutE && fin > finE && !MemeHeure(debut, debutE) &&
                 !MemeHeure(fin, finE)) {
        // The selection covers the session with room on both sides: 10:00 to 11:00 under 9:00 to
        // 12:00 is removed, and one session for the whole selection is created instead.
        aSupprimer.insert(numero);
        creer = true;
      } else if (debut < debutE && !MemeHeure(debut, debutE)) {
        // The selection starts earlier and does not pass the end, so the session is stretched
        // backwards. With 10:00 to 12:00 stored and 9:00 to 11:00 selected, it becomes 9:00 to
        // 12:00. The start goes from a place counted from 0 to one counted from 1.
        ModifierPlaceExecution(numero, nouvelle.PlaceDebut + 1);
        ModifierDureeExecution(numero, DureeEntre(debut, finE));
      } else if (MemeHeure(debut, debutE)) {
        if (finE <= fin) {
          // Same start, and the selection reaches at least the end, so nothing of the session is
          // left: 9:00 to 10:00 disappears under 9:00 to 11:00.
          aSupprimer.insert(numero);
        } else if (nouvelle.PlaceFin + 1 <= placesParJour) {
          // The selected beginning is cut off.
          ModifierPlaceExecution(numero, nouvelle.PlaceFin + 2);
          // The length is counted from the end of the selection. For 9:00 to 12:00 with 9:00 to
          // 10:00 selected, the row moves to 10:00 and lasts 120 minutes. Both fields must change
          // together, or the end would shift.
          ModifierDureeExecution(numero, DureeEntre(fin, finE));
        }
      } else {
        // The selection starts inside the session and reaches or passes its end, so only the part
        // before it stays: 9:00 to 11:00 with 10:00 to 12:00 selected becomes 9:00 to 10:00.
        ModifierDureeExecution(numero, DureeEntre(debutE, debut));
      }
    }
    // The remaining rows are counted again at each call. If the two rows of a programmable
    // punishment are both listed, the first is deleted and the second is only emptied, ready to be
    // filled below.
    for (const uint32_t numero : aSupprimer) SupprimerSousCondition(numero);
    bool ligneCreee = false;
    uint32_t nouvelleProgrammation = 0;
    if (creer) {
      TypeProgrammationPunition ligne = analyseur.GetDatasNouvelleProgrammation();
      uint32_t vide = 0;
      // An empty row is filled before a new one is added. Otherwise the row left by Creer or by
      // the removal above would stay beside the new session and count as a second one.
      for (const uint32_t numero : ProgrammationsDePunition(ANumeroPunition))
        if (EstProgrammationVide(Programmations().Donnees(numero))) {
          vide = numero;
          break;
        }
      if (vide != 0) {
        // The new data replaces the whole row, so the row's own Ident is put back first to keep
        // its identity.
        ligne.Ident = Programmations().Donnees(vide).Ident;
        Programmations().Modifier(vide, ligne);
        nouvelleProgrammation = vide;
      } else {
        CreerSurModele(ligne, nouvelleProgrammation);
        // Records that a row was really added. Filling an empty row does not add one, and the
        // single-session check below needs the difference.
        ligneCreee = true;
      }
    }
    // Merging comes before the count, so that two sessions that meet, such as 9:00 to 10:00 and
    // 10:00 to 11:00, are judged as one.
    FusionnerContigues(ANumeroPunition);
    const std::vector<uint32_t> toutes = ProgrammationsDePunition(ANumeroPunition);
    if (plusieurs) {
      // The flag is only ever raised here, through the punishment's own service; falling back to
      // one session does not clear it.
      if (toutes.size() > 1 && !Punitions().RetenueMultiple(ANumeroPunition))
        ServiceDe<IServicePunition>(*this)->ModifierRetenueMultiple(ANumeroPunition, true);
    } else if (toutes.size() > 1) {
      // Several sessions can be resolved only when one of them has just been added, since that one
      // is kept. Without it there is no telling which should win, and the entry is refused.
      if (!(creer && ligneCreee)) throw TExceptionSaisieProgrammationRetenue(tEsPR_MonoSeance);
      std::vector<uint32_t> autres;
      for (const uint32_t numero : toutes) {
        if (numero == nouvelleProgrammation) continue;
        // A session already carried out may not be replaced. The test runs over all the others
        // before any is deleted.
        if (Programmations().EstRealisee(numero))
          throw TExceptionSaisieProgrammationRetenue(tEsPR_MonoSeanceRealise);
        autres.push_back(numero);
      }
      // The new programmation replaces the old one.
      SupprimerTableau(autres, OOT_AnnulerSiErreur);
    }
    // Read after all the edits, so the total reflects the final sessions. A punishment that
    // already has a length keeps it.
    if (Requetes().DureeDePunitionEnMinutes(ANumeroPunition) == 0) {
      int64_t total = 0;
      for (const uint32_t numero : ProgrammationsDePunition(ANumeroPunition))
        total += MinutesDe(Programmations().Donnees(numero).DureeExecution);
      // Rounded down to whole half hours by integer division: 100 minutes gives 3 times 30, so 90.
      // A total under 30 would give 0 and is not written.
      if (total >= 30)
        ServiceDe<IServicePunition>(*this)->ModifierDuree(ANumeroPunition,
                                                          static_cast<uint32_t>(total / 30 * 30));
    }
    return {};
  });
}

void TServiceProgrammationPunition::FusionnerContigues(uint32_t APunition) {
  if (!Punitions().EstProgrammable(APunition)) return;
  const std::vector<uint32_t> programmations = ProgrammationsDePunition(APunition);
  if (programmations.empty()) return;
  // The row that absorbs the following ones. It stays the same after a merge and is read again on
  // each pass, so 9:00 to 10:00, 10:00 to 11:00 and 11:00 to 12:00 all end up in the first row.
  uint32_t courante = programmations.front();
  for (size_t rang = 1; rang < programmations.size(); ++rang) {
    const uint32_t suivante = programmations[rang];
    const TypeProgrammationPunition c = Programmations().Donnees(courante);
    const TypeProgrammationPunition f = Programmations().Donnees(suivante);
    const auto surveillantC = Surveillant(c), surveillantF = Surveillant(f);
    // Only neighbours in the list are compared, and the second must start where the first ends.
    // Postponed sessions are left alone, and the date, completion date and state must match.
    // Location and supervisor may differ only when one side has none, so no choice is overwritten
    // by another.
    const bool fusion =
        c.NumeroPunition == f.NumeroPunition && c.NumeroReportPunition == 0 &&
        f.NumeroReportPunition == 0 && c.DateExecution == f.DateExecution && c.DateExecution > 0 &&
        c.PlaceExecution != 0 && f.PlaceExecution != 0 && c.DateRealisation == f.DateRealisation &&
        c.Etat == f.Etat &&
        (c.NumeroLieuDossier == f.NumeroLieuDossier || c.NumeroLieuDossier == 0 ||
         f.NumeroLieuDossier == 0) &&
        (surveillantC == surveillantF || surveillantC.second == 0 || surveillantF.second == 0) &&
        MemeHeure(Creneau(suivante).HoraireDebut, Creneau(courante).HoraireFin);
    if (!fusion) {
      courante = suivante;
      continue;
    }
    TypeProgrammationPunition jointe = c;
    // Adds the two lengths in whole minutes: 60 and 90 give 150. The start stays that of the first
    // row, and so do the fields not set below, such as the comment.
    jointe.DureeExecution = TypeDuree::Minutes(
        static_cast<double>(MinutesDe(c.DureeExecution) + MinutesDe(f.DureeExecution)));
    // The test above lets through equal locations or one that is missing, so this takes the second
    // row's location only where the first had none.
    if (f.NumeroLieuDossier != 0 && f.NumeroLieuDossier != c.NumeroLieuDossier)
      jointe.NumeroLieuDossier = f.NumeroLieuDossier;
    if ((f.NumeroPersonnelSurveillant != 0 &&
         f.NumeroPersonnelSurveillant != c.NumeroPersonnelSurveillant) ||
        (f.NumeroProfesseurSurveillant != 0 &&
         f.NumeroProfesseurSurveillant != c.NumeroProfesseurSurveillant)) {
      // Both fields are copied as a pair, so the joined row does not mix a staff member from one
      // session with a teacher from the other.
      jointe.NumeroPersonnelSurveillant = f.NumeroPersonnelSurveillant;
      jointe.NumeroProfesseurSurveillant = f.NumeroProfesseurSurveillant;
    }
    // The joined length is stored before the absorbed row goes. Neither row has a report at this
    // point, so deleting the second removes no postponement.
    Programmations().Modifier(courante, jointe);
    Supprimer(suivante);
  }
}

// Setters.

void TServiceProgrammationPunition::ModifierDateExecution(uint32_t ANumeroProgrammationPunition,
                                                          TDateTime ADateExecution) {
  ModifierChampService(
      *this, Programmations(), ANumeroProgrammationPunition,
      [&](TypeProgrammationPunition& ALigne) { ALigne.DateExecution = ADateExecution; });
}

void TServiceProgrammationPunition::ModifierPlaceExecution(uint32_t ANumeroProgrammationPunition,
                                                           uint32_t APlaceExecution) {
  ModifierChampService(
      *this, Programmations(), ANumeroProgrammationPunition,
      [&](TypeProgrammationPunition& ALigne) { ALigne.PlaceExecution = APlaceExecution; });
}

void TServiceProgrammationPunition::ModifierDureeExecution(uint32_t ANumeroProgrammationPunition,
                                                           const TypeDuree& ADureeExecution) {
  ModifierChampService(
      *this, Programmations(), ANumeroProgrammationPunition,
      [&](TypeProgrammationPunition& ALigne) { ALigne.DureeExecution = ADureeExecution; });
}

void TServiceProgrammationPunition::ModifierLieu(uint32_t ANumeroProgrammationPunition,
                                                 uint32_t ANumeroLieu) {
  // An unknown location is refused before the session is changed.
  TableDeBase<TXiLieuDossier>(Base()).VerifierArticleExiste(ANumeroLieu, true);
  ModifierChampService(
      *this, Programmations(), ANumeroProgrammationPunition,
      [&](TypeProgrammationPunition& ALigne) { ALigne.NumeroLieuDossier = ANumeroLieu; });
}

void TServiceProgrammationPunition::ModifierSurveillants(uint32_t ANumeroProgrammationPunition,
                                                         uint32_t ANumeroPersonnelSurveillant,
                                                         uint32_t ANumeroProfesseurSurveillant) {
  ModifierChampService(
      *this, Programmations(), ANumeroProgrammationPunition,
      [&](TypeProgrammationPunition& ALigne) {
        // Both numbers are written in the same change, so naming a teacher with 0 for the staff
        // member also clears the previous staff member.
        ALigne.NumeroPersonnelSurveillant = ANumeroPersonnelSurveillant;
        ALigne.NumeroProfesseurSurveillant = ANumeroProfesseurSurveillant;
      },
      true);
}

TRef<IResultat> TServiceProgrammationPunition::ModifierSurveillantsTableau(
    const std::vector<uint32_t>& ATableauProgrammationsPunition,
    uint32_t ANumeroPersonnelSurveillant, uint32_t ANumeroProfesseurSurveillant,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauProgrammationsPunition, AOption, Programmations(),
                                [&](uint32_t AProgrammation) {
                                  ModifierSurveillants(AProgrammation, ANumeroPersonnelSurveillant,
                                                       ANumeroProfesseurSurveillant);
                                });
}

void TServiceProgrammationPunition::ModifierDateRealisation(uint32_t ANumeroProgrammationPunition,
                                                            TDateTime ADateRealisation) {
  ModifierChampService(*this, Programmations(), ANumeroProgrammationPunition,
                       [&](TypeProgrammationPunition& ALigne) {
                         ALigne.DateRealisation = ADateRealisation;
                         // Giving a completion date marks the session as done. Clearing the date
                         // leaves the state as it was, so undoing it also takes a call to
                         // ModifierEtat.
                         if (ADateRealisation > 0) ALigne.Etat = TE_Oui;
                       });
}

void TServiceProgrammationPunition::ModifierEtat(uint32_t ANumeroProgrammationPunition,
                                                 Type3Etats AEtat) {
  ModifierChampService(*this, Programmations(), ANumeroProgrammationPunition,
                       [&](TypeProgrammationPunition& ALigne) { ALigne.Etat = AEtat; });
}

void TServiceProgrammationPunition::ModifierCommentaire(uint32_t ANumeroProgrammationPunition,
                                                        const std::string& ACommentaire) {
  ModifierChampService(
      *this, Programmations(), ANumeroProgrammationPunition,
      [&](TypeProgrammationPunition& ALigne) { ALigne.Commentaire = ACommentaire; });
}

void TServiceProgrammationPunition::ModifierReportPunition(uint32_t ANumeroProgrammationPunition,
                                                           uint32_t ANumeroReportPunition) {
  ModifierChampService(
      *this, Programmations(), ANumeroProgrammationPunition,
      [&](TypeProgrammationPunition& ALigne) {
        ALigne.NumeroReportPunition = ANumeroReportPunition;
      },
      true);
}

void TServiceProgrammationPunition::ReporterLaProgrammationPunition(
    uint32_t ANumeroProgrammationPunition) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Programmations(), ANumeroProgrammationPunition);
    const TypeProgrammationPunition ligne = Programmations().Donnees(ANumeroProgrammationPunition);
    // A session already postponed, one without a date, or one whose punishment is not a
    // programmable detention is left as it is, without an error. A second call therefore creates
    // no second report.
    if (ligne.NumeroReportPunition != 0 ||
        !Punitions().EstRetenueProgrammable(ligne.NumeroPunition) || ligne.DateExecution <= 0)
      return {};
    uint32_t report = 0;
    // The report is created first because its number is what the session then stores. The shared
    // transaction ties the two writes together.
    ServiceDe<IServiceReportPunition>(*this)->Creer(0, report);
    ModifierReportPunition(ANumeroProgrammationPunition, report);
    return {};
  });
}

void TServiceProgrammationPunition::Supprimer(uint32_t ANumeroProgrammationPunition) {
  EnTransaction([&]() -> TRef<IResultat> {
    Programmations().VerifierArticleExiste(ANumeroProgrammationPunition, false);
    // The report's number is known only from this row, so it is read and the report deleted while
    // the row still exists.
    if (const uint32_t report =
            Programmations().Donnees(ANumeroProgrammationPunition).NumeroReportPunition)
      ServiceDe<IServiceReportPunition>(*this)->Supprimer(report);
    Programmations().Supprimer(ANumeroProgrammationPunition);
    return {};
  });
}

TRef<IResultat> TServiceProgrammationPunition::SupprimerTableau(
    const std::vector<uint32_t>& ATableauProgrammationsPunition,
    TypeOptionOperationTableau AOption) {
  // Each session goes through Supprimer, so its report is removed with it.
  return SupprimerTableauService(ATableauProgrammationsPunition, AOption, Programmations(),
                                 [&](uint32_t AProgrammation) { Supprimer(AProgrammation); });
}

void TServiceProgrammationPunition::SupprimerSousCondition(uint32_t ANumeroProgrammationPunition) {
  EnTransaction([&]() -> TRef<IResultat> {
    Programmations().VerifierArticleExiste(ANumeroProgrammationPunition, false);
    const uint32_t punition =
        Programmations().PunitionDeProgrammation(ANumeroProgrammationPunition);
    // A programmable punishment keeps one programmation, emptied, for the next grid entry.
    if (Punitions().NatureEstProgrammable(punition) &&
        ProgrammationsDePunition(punition).size() < 2)
      ViderProgrammation(ANumeroProgrammationPunition);
    else
      Supprimer(ANumeroProgrammationPunition);
    return {};
  });
}

void TServiceProgrammationPunition::ViderProgrammation(uint32_t ANumeroProgrammationPunition) {
  EnTransaction([&]() -> TRef<IResultat> {
    Programmations().VerifierArticleExiste(ANumeroProgrammationPunition, false);
    const TypeProgrammationPunition ligne = Programmations().Donnees(ANumeroProgrammationPunition);
    // The report goes first, since blanking the row erases the only number that leads to it.
    if (ligne.NumeroReportPunition != 0)
      ServiceDe<IServiceReportPunition>(*this)->Supprimer(ligne.NumeroReportPunition);
    TypeProgrammationPunition vide = Programmations().NouvelArticle();
    // The row keeps its number, Ident and punishment; the other fields return to the table's
    // defaults. It thus stays attached to its punishment and can be filled again.
    vide.Ident = ligne.Ident;
    vide.NumeroPunition = ligne.NumeroPunition;
    Programmations().Modifier(ANumeroProgrammationPunition, vide);
    return {};
  });
}

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceProgrammationPunition() {
  // Built once, on the first call, and shared afterwards by reference.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "ProgrammationPunition"},
        {"Creer", "ANumeroPunition", "Punition"},
        {"Creer", "ANumeroCree", "ProgrammationPunition"},
        {"GererSaisieProgrammationRetenue", "ANumeroPunition", "Punition"},
        {"ModifierLieu", "ANumeroLieu", "LieuDossier"},
        {"ModifierSurveillants", "ANumeroPersonnelSurveillant", "Personnel"},
        {"ModifierSurveillants", "ANumeroProfesseurSurveillant", "Professeur"},
        {"ModifierSurveillantsTableau", "ATableauProgrammationsPunition.Elements",
         "ProgrammationPunition"},
        {"ModifierSurveillantsTableau", "ANumeroPersonnelSurveillant", "Personnel"},
        {"ModifierSurveillantsTableau", "ANumeroProfesseurSurveillant", "Professeur"},
        {"ModifierReportPunition", "ANumeroReportPunition", "ReportPunition"},
        {"SupprimerTableau", "ATableauProgrammationsPunition.Elements", "ProgrammationPunition"},
    };
    // These methods take the session number under the same parameter name, so their entries are
    // generated. A new method with that parameter belongs in this list; its other article numbers
    // go in the one above.
    static const char* const kAvecNumero[] = {"ModifierDateExecution",
                                              "ModifierPlaceExecution",
                                              "ModifierDureeExecution",
                                              "ModifierLieu",
                                              "ModifierSurveillants",
                                              "ModifierDateRealisation",
                                              "ModifierEtat",
                                              "ModifierCommentaire",
                                              "ModifierReportPunition",
                                              "ReporterLaProgrammationPunition",
                                              "Supprimer",
                                              "SupprimerSousCondition",
                                              "ViderProgrammation"};
    for (const char* methode : kAvecNumero)
      liste.push_back({methode, "ANumeroProgrammationPunition", "ProgrammationPunition"});
    return liste;
  }();
  return numeros;
}

void TServiceProgrammationPunition::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceProgrammationPunition>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Every kind named in the list has its table here. Sessions and punishments are required, while
  // the other four tables may be absent from the base and are then passed as null.
  DeclarerNumerosArticles(description, NumerosArticlesServiceProgrammationPunition(), RuzBase(),
                          {{"ProgrammationPunition", &Programmations()},
                           {"Punition", &Punitions()},
                           {"LieuDossier", TableDeBaseSiPresente<TXiLieuDossier>(Base())},
                           {"Personnel", TableDeBaseSiPresente<TXiPersonnel>(Base())},
                           {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())},
                           {"ReportPunition", TableDeBaseSiPresente<TXiReportPunition>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AProgrammationPunition", RuzBase(),
                         &Programmations());
}

}  // namespace calvane
